#include "datalayer/ledger/PartidasInternal.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/company/ControlKeys.h"
#include "datalayer/company/YearFileBuilder.h"
#include "datalayer/ledger/LedgerBalances.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/clsTipoPartidas.h"
#include "library/clsLibraryString.h"
#include "runtime/Numbers.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/errors/ErrorReporter.h"

#include <algorithm>
#include <limits>

namespace nv {

// Shared pieces of the journal.

clsPartidas::EntrySnapshot::EntrySnapshot(clsPartida& entry)
    : m_entry(entry), m_control(entry.CONTROL()), m_partida(entry.Partida()), m_bookmark(entry.Bookmark())
{
    for (const auto& line : *entry.Detalle())
        m_lines.append({line, line->Bookmark(), line->CONTROL(), line->Partida(), line->Enlace()});
}

void clsPartidas::EntrySnapshot::restore()
{
    m_entry.setCONTROL(m_control);
    restoreNumber(m_entry, m_partida);
    m_entry.setBookmark(m_bookmark);
    for (const Line& saved : m_lines) {
        saved.line->setBookmark(saved.bookmark);
        saved.line->setCONTROL(saved.control);
        saved.line->setPartida(saved.partida);
        saved.line->setEnlace(saved.enlace);
    }
    clsDetPartidas& lines = *m_entry.Detalle();
    if (m_recordset)
        lines.setDRecordset(std::move(m_recordset));
    else
        forgetRolledBackRows(lines.DRecordset(), QStringLiteral("clsPartidas"));
}

void clsPartidas::restoreNumber(clsPartida& entry, const QString& number)
{
    entry.m_partida = number;
}

namespace journal {

namespace {

QString numberAndDate(const clsPartida& entry)
{
    return QStringLiteral("Partida #") + entry.Partida() + QStringLiteral(" fecha: ") + shortDate(entry.Fecha());
}

}  // namespace

QString headerText(const clsPartida& entry)
{
    return QStringLiteral("\r\n ") + numberAndDate(entry) + QStringLiteral("\r\nConcepto: ") + entry.Congra();
}

QString lineText(const clsPartida& entry)
{
    return QStringLiteral(" ") + numberAndDate(entry) + QStringLiteral("\r\nConcepto: ") + entry.Congra();
}

QString savingText(const clsPartida& entry)
{
    return QStringLiteral("\r\n") + numberAndDate(entry) + QStringLiteral(" Concepto: ") + entry.Congra();
}

QString concentrationKey(const clsPartida& entry)
{
    return entry.Tipo() + QStringLiteral("lnk") + entry.Fecha().toString(QStringLiteral("ddMMyyyy"));
}

QString concentrationNumber(const QDate& date)
{
    return QStringLiteral("  C") + date.toString(QStringLiteral("MM-dd"));
}

qint16 typeNumber(const QString& tipo)
{
    return static_cast<qint16>(std::clamp<double>(val(tipo), std::numeric_limits<qint16>::min(),
                                                  std::numeric_limits<qint16>::max()));
}

}  // namespace journal

// Construction and connection.

clsPartidas::clsPartidas(QObject* parent)
    : QObject(parent),
      m_catalogo(std::make_unique<clsCollCuenta>()),
      m_tipoPartidas(std::make_unique<clsTipoPartidas>()),
      m_rows(std::make_unique<db::Recordset>())
{
}

clsPartidas::~clsPartidas() = default;

clsPartidas& clsPartidas::of(const YearContext& year)
{
    auto* collection = findYearCollection<clsPartidas>(year);
    if (!collection)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsPartidas"));
    return *collection;
}

YearContext& clsPartidas::yearContext()
{
    if (!m_year)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsPartidas"));
    return *m_year;
}

clsAnno& clsPartidas::Anno() const
{
    auto* year = dynamic_cast<clsAnno*>(m_year);
    if (!year)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsPartidas"));
    return *year;
}

clsEmpresa& clsPartidas::company() const
{
    clsAnnos* years = Anno().Annos();
    if (!years || !years->Empresa())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsPartidas"));
    return *years->Empresa();
}

db::Connection& clsPartidas::connection() const
{
    if (!m_connection)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsPartidas"));
    return *m_connection;
}

bool clsPartidas::connect(YearContext& year)
{
    if (m_connected)
        return true;
    try {
        // The year comes first: the chart and the types reach the connection through it.
        m_year = &year;
        m_connection = year.yearConnection();
        connection();
        if (m_catalogo->connect(*this) && m_tipoPartidas->connect(*this)) {
            ledgerbalances::ensureCurrent(*m_connection, year.workingYear());
            openJournal();
            m_connected = true;
            return true;
        }
    } catch (const NvError& e) {
        errorReporter()->report(e, QStringLiteral("clsPartidas.connect"), true);
    }
    release();
    m_status = StatusObjectEnum::SOProcessCancel;
    return false;
}

void clsPartidas::release()
{
    // A later connect starts again with a new chart and new types.
    m_catalogo = std::make_unique<clsCollCuenta>();
    m_tipoPartidas = std::make_unique<clsTipoPartidas>();
    m_rows = std::make_unique<db::Recordset>();
    m_connection.reset();
}

void clsPartidas::openJournal()
{
    if (m_rows->isOpen())
        m_rows->close();
    QString sql = QStringLiteral("SELECT * FROM Partidas");
    if (!m_filter.isEmpty())
        sql += QStringLiteral(" WHERE ") +
            m_filter.sql(db::Catalogue(connection()).fieldNames(QStringLiteral("Partidas")));
    db::Command select(connection(), sql);
    m_filter.bind(select);
    // The year opens without reading every header's row id.
    m_rows->openKeyset(select, db::Recordset::KeysetRead::WhenFirstWanted);
}

void clsPartidas::forgetRolledBackHeader()
{
    forgetRolledBackRows(*m_rows, QStringLiteral("clsPartidas"));
}

WriteEffects clsPartidas::entryEffects(const PartidaPtr& entry, const std::shared_ptr<EntrySnapshot>& snapshot,
                                       std::function<void()> announce)
{
    return WriteEffects{this, std::move(announce), [this, entry, snapshot] {
                            snapshot->restore();
                            forgetRolledBackHeader();
                        }};
}

void clsPartidas::checkMonths(WritePath& write, std::initializer_list<QDate> dates) const
{
    for (const QDate& date : dates)
        write.checkMonth(*m_year, date);
}

void clsPartidas::checkYear(WritePath& write, const QDate& date) const
{
    write.checkYear(*m_year, date);
}

// Reading entries.

qint32 clsPartidas::Count() const
{
    return static_cast<qint32>(m_rows->recordCount());
}

void clsPartidas::Filter(const ListFilter& xfilter)
{
    // A condition on an unknown column is refused before anything changes.
    xfilter.sql(db::Catalogue(connection()).fieldNames(QStringLiteral("Partidas")));
    m_filter = xfilter;
    openJournal();
}

void clsPartidas::Refresh()
{
    m_rows->requery();
    m_tipoPartidas->Refresh();
    m_catalogo->Refresh();
}

std::optional<clsPartidas::StoredHeader> clsPartidas::storedHeader(const QString& control) const
{
    db::Command select(connection(), QStringLiteral("SELECT rowid, Fecha FROM Partidas WHERE CONTROL = :control"));
    select.bind(QStringLiteral("control"), Value(control));
    const db::Recordset row = staticRows(select);
    if (row.eof())
        return std::nullopt;
    const Value fecha = row.field(1);
    return StoredHeader{row.field(0).toInt64(), fecha.isNull() ? QDate() : fecha.toDate()};
}

void clsPartidas::readHeader(clsPartida& entry, const db::Recordset& row) const
{
    // A column without a value leaves the property as a new entry has it.
    const auto read = [&row](const char16_t* column, const auto& assign) {
        if (const Value v = row.field(QString::fromUtf16(column)); !v.isNull())
            assign(v);
    };
    read(u"CONTROL", [&](const Value& v) { entry.setCONTROL(v.toString()); });
    read(u"Partida", [&](const Value& v) { entry.setPartida(v.toString()); });
    read(u"Tipo", [&](const Value& v) { entry.setTipo(v.toString()); });
    read(u"Fecha", [&](const Value& v) { entry.setFecha(v.toDate()); });
    read(u"Cargos", [&](const Value& v) { entry.setCargos(v.toCurrency()); });
    read(u"Abonos", [&](const Value& v) { entry.setAbonos(v.toCurrency()); });
    read(u"Congra", [&](const Value& v) { entry.setCongra(v.toString()); });
    read(u"Cheque", [&](const Value& v) { entry.setCheque(v.toString()); });
    read(u"CuentaCheque", [&](const Value& v) { entry.setCuentaCheque(v.toString()); });
    read(u"Style", [&](const Value& v) { entry.setStyle(v.toString()); });
    read(u"User", [&](const Value& v) { entry.setUser(v.toString()); });
    read(u"DateEdit", [&](const Value& v) { entry.setDateEdit(v.toDate()); });
    entry.setBookmark(row.bookmark());
}

std::unique_ptr<db::Recordset> clsPartidas::openLines(clsDetPartidas& lines, const QString& control,
                                                      const QString* enlace) const
{
    QString sql = QStringLiteral("SELECT * FROM Detalles WHERE Control = :control");
    if (enlace)
        sql += QStringLiteral(" AND Enlace = :enlace");
    db::Command select(connection(), sql + QStringLiteral(" ORDER BY rowid"));
    select.bind(QStringLiteral("control"), Value(control));
    if (enlace)
        select.bind(QStringLiteral("enlace"), Value(*enlace));
    auto rows = std::make_unique<db::Recordset>();
    rows->openKeyset(select);
    return lines.setDRecordset(std::move(rows));
}

void clsPartidas::readLines(clsDetPartidas& lines) const
{
    db::Recordset& rows = lines.DRecordset();
    if (rows.eof() && rows.bof())
        return;
    if (rows.eof())
        rows.moveFirst();
    // Every line is read: a column without a value reads as an empty text or 0.
    const auto text = [&rows](const char16_t* column) { return rows.field(QString::fromUtf16(column)).textOr(); };
    const auto amount = [&rows](const char16_t* column) {
        return storedAmount(rows.field(QString::fromUtf16(column)));
    };
    for (; !rows.eof(); rows.moveNext()) {
        auto line = std::make_shared<clsDetPartida>();
        line->setCONTROL(text(u"Control"));
        line->setEnlace(text(u"Enlace"));
        line->setPartida(text(u"Partida"));
        line->setCodigoCuenta(text(u"CodigoCuenta"));
        line->setTipo(text(u"Tipo"));
        line->setAbonos(amount(u"Abonos"));
        line->setCargos(amount(u"Cargos"));
        line->setConcepto(text(u"Concepto"));
        line->setBookmark(rows.bookmark());
        lines.add(line);
    }
}

clsPartidas::PartidaPtr clsPartidas::readEntry(const QString& control, const QString* enlace)
{
    db::Command select(connection(), QStringLiteral("SELECT * FROM Partidas WHERE CONTROL = :control"));
    select.bind(QStringLiteral("control"), Value(control));
    db::Recordset row;
    row.openKeyset(select);
    if (row.eof())
        return nullptr;
    auto entry = std::make_shared<clsPartida>();
    readHeader(*entry, row);
    if (enlace)
        entry->setCONTROL(*enlace);
    openLines(*entry->Detalle(), control, enlace);
    readLines(*entry->Detalle());
    return entry;
}

clsPartidas::PartidaPtr clsPartidas::Item(const QString& xItem)
{
    try {
        return readEntry(xItem, nullptr);
    } catch (const NvError& e) {
        errorReporter()->report(e, QStringLiteral("clsPartidas"), true);
        throw NvError(e.number(), e.description(), QStringLiteral("clsPartidas.item"));
    }
}

clsPartidas::PartidaPtr clsPartidas::ItemConcentracion(const QString& xItem, const QString& xEnlace)
{
    try {
        return readEntry(xItem, &xEnlace);
    } catch (const NvError& e) {
        errorReporter()->report(e, QStringLiteral("clsPartidas"), true);
        return nullptr;
    }
}

bool clsPartidas::Find(const QString& xtipo, const QString& xPartida)
{
    db::Command select(connection(),
                       QStringLiteral("SELECT 1 FROM Partidas WHERE Tipo = :tipo AND Partida = :partida LIMIT 1"));
    select.bind(QStringLiteral("tipo"), Value(xtipo)).bind(QStringLiteral("partida"), Value(xPartida));
    return !staticRows(select).eof();
}

QString clsPartidas::FindLink(const QString& xControl)
{
    db::Command select(connection(), QStringLiteral("SELECT Tipo, Partida FROM Partidas WHERE CONTROL = :control"));
    select.bind(QStringLiteral("control"), Value(xControl));
    const db::Recordset row = staticRows(select);
    return row.eof() ? QString() : row.field(0).textOr() + row.field(1).textOr();
}

QString clsPartidas::GetNewItem(qint16& xType)
{
    if (xType <= 0)
        xType = 1;
    // The greatest value comes from the index on (Tipo, value) when the file has it.
    const QString value = QString::fromUtf16(EntryNumberValueSql);
    db::Command select(connection(), QStringLiteral("SELECT %1 FROM Partidas WHERE Tipo = :tipo ORDER BY %1 DESC LIMIT 1")
                                         .arg(value));
    select.bind(QStringLiteral("tipo"), Value(QString::number(xType)));
    const db::Recordset row = staticRows(select);
    const qint64 highest = row.eof() || row.field(0).isNull() ? 0 : qRound64(row.field(0).toDouble());
    return clsLibraryString::padl(QString::number(highest + 1), EntryNumberWidth);
}

QStringList clsPartidas::GetControlsByEnlace(const QString& pEnlace)
{
    db::Command select(connection(), QStringLiteral("SELECT DISTINCT Control FROM Detalles WHERE Enlace = :enlace"));
    select.bind(QStringLiteral("enlace"), Value(pEnlace));
    QStringList keys;
    for (db::Recordset rows = staticRows(select); !rows.eof(); rows.moveNext())
        keys.append(rows.field(0).textOr());
    if (keys.isEmpty())
        keys.append(QString());
    return keys;
}

QString clsPartidas::GetCorrel()
{
    constexpr int KeyWidth = 20;
    for (;;) {
        const QString key = clsLibraryString::padl(QString::number(takeControlNumber(connection())), KeyWidth);
        if (!storedHeader(key))
            return key;
    }
}

db::Recordset clsPartidas::GetRecordSet(const ListFilter& xfilter) const
{
    const QString view = QStringLiteral("SQLPartidas");
    QString sql = QStringLiteral("SELECT * FROM SQLPartidas AS p");
    if (!xfilter.isEmpty())
        sql += QStringLiteral(" WHERE ") + xfilter.sql(db::Catalogue(connection()).fieldNames(view));
    db::Command select(connection(), sql + QStringLiteral(" ORDER BY p.Control"));
    xfilter.bind(select);
    return staticRows(select);
}

QString clsPartidas::GetCorrelativoPartida(qint16& pTipo, qint16 pMes)
{
    const QString section = QStringLiteral("Contabilidad");
    const qint32 mode = toInt32Strict(
        company().GlobalPropertyGet(section, QStringLiteral("TipoControlCorrelativoPartidas"), QStringLiteral("0")));
    if (mode < std::numeric_limits<qint16>::min() || mode > std::numeric_limits<qint16>::max())
        throw NvError::runtime(rt::Overflow);
    if (mode == 0)
        return GetNewItem(pTipo);
    const QString month = (QStringLiteral("00") + QString::number(pMes)).right(2);
    const QString last = company().GlobalPropertyGet(section, QStringLiteral("CR") + QString::number(pTipo) + month,
                                                     QStringLiteral("0"));
    if (last == QStringLiteral("0"))
        return clsLibraryString::padl(month + QStringLiteral("-001"), EntryNumberWidth);
    return clsLibraryString::padl(clsLibraryString::SumarCadena(last), EntryNumberWidth);
}

}  // namespace nv
