#include "exchange/sync/ExchangeImport.h"

#include "datalayer/company/BasNorvanta.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "exchange/sync/ExchangeFile.h"
#include "exchange/sync/ValidarTransaccion.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Maintenance.h"
#include "platform/db/Recordset.h"
#include "platform/errors/DataErrors.h"
#include "platform/files/WriteErrors.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <array>
#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace nv {

namespace {

const QString ClassName = QStringLiteral("clsSincronizar");

// A document's date as its row shows it, dd/MM/yyyy; read once a document.
QString shownDay(const QDate& day)
{
    if (!day.isValid())
        return QString();
    const auto digits = [](int number, int width) { return QString::number(number).rightJustified(width, u'0'); };
    return digits(day.day(), 2) + u'/' + digits(day.month(), 2) + u'/' + digits(day.year(), 4);
}

QString digitsOf(const QString& text)
{
    QString digits;
    for (const QChar c : text)
        if (c.isDigit())
            digits += c;
    return digits;
}

// A document as its row shows it once its type is known: type name, date and number.
QString namedDocument(const QString& typeName, const QString& day, const QString& numero)
{
    return typeName + u' ' + day + u' ' + numero;
}

// The text a person reads of a refusal; empty for a failure that is none of ours.
// A full disk names the file alone: the closing message says what was kept and how to go on.
QString refusalText(const std::exception_ptr& failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const NvError& error) {
        if (const QStringList full = files::noRoomPaths(error); !full.isEmpty())
            return ExchangeImport::NoRoom.arg(full.join(QStringLiteral(", ")));
        return NvError::shownText(error.description());
    } catch (...) {
        return QString();
    }
}

[[noreturn]] void refuse(const QString& text)
{
    throw NvError(ExchangeImport::RefusedFile, text, ClassName);
}

// Every page of every table and index (the schema's too) read once: the
// engine refuses a page whose authentication code does not match, and the
// check refuses pages that do not hold together.
bool wholeFileSound(db::Connection& file)
{
    return db::quickCheck(file);
}

// Whether the file could be an encrypted database: whole pages, the first of
// them without a pattern. Its every byte looks random, while a text or a
// plain database file uses few byte values or starts with the engine's mark.
bool keyedPages(const QString& path)
{
    constexpr qint64 SmallestPage = 512;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0 || file.size() % SmallestPage != 0)
        return false;
    const QByteArray first = file.read(SmallestPage);
    if (first.startsWith("SQLite format 3"))
        return false;
    std::array<bool, 256> seen{};
    int distinct = 0;
    for (const char byte : first)
        distinct += !std::exchange(seen[static_cast<unsigned char>(byte)], true);
    // 512 random bytes show about 220 values; no text shows more than 128.
    return distinct > 160;
}

qint64 countOf(const db::Command& select)
{
    db::Recordset rows;
    rows.openStatic(select);
    return rows.eof() ? 0 : rows.field(0).toInt64();
}

// The documents of one transaction of the copy run. Their rows are shown once
// it commits, so that the list shows only what is stored.
class ImportGroup {
public:
    // `inYear` counts the file's documents the year holds, `sameNumber` those
    // refused for a number the year holds.
    ImportGroup(clsAnno& year, ImportRows& rows, const ImportGroupLimits& limits, qint64& inYear, qint64& sameNumber)
        : m_anno(year), m_year(*year.Connection()), m_rows(rows), m_limits(limits), m_inYear(inYear),
          m_sameNumber(sameNumber)
    {
    }

    // Opens the group's transaction unless it is open. Its documents take no
    // savepoint of the engine until one spoils the group (see replay()).
    void begin()
    {
        if (m_tx)
            return;
        m_tx.emplace(m_year);
        if (!m_careful)
            m_flat.emplace(m_year);
        // Read once a group: the company file is not read for each document.
        m_rights.emplace(m_anno);
        m_clock.start();
    }
    // A document's writes that no savepoint can undo alone: it was refused
    // after it wrote, or a write of it failed and was passed over.
    bool spoiled() const { return m_flat && m_flat->spoiled(); }
    // Rolls the spoiled group back, to be copied again from its first document
    // with savepoints, as when each document had its own; answers how many
    // documents it had copied before the one that spoiled it.
    int replay()
    {
        m_flat.reset();
        m_tx.reset();
        m_rights.reset();
        m_careful = true;
        return int(std::exchange(m_entries, {}).size());
    }
    void add(const QString& control, const QString& documento, const QString& resultado)
    {
        m_entries.push_back({control, documento, resultado});
        // A savepoint that could not be rolled back takes the whole transaction with it.
        if (m_year.transactionLevel() < m_tx->level())
            fail(NvError(dberr::CommandFailed, Lost, ClassName));
    }
    bool full() const
    {
        return int(m_entries.size()) >= m_limits.documents || m_clock.elapsed() >= m_limits.milliseconds;
    }
    // Commits the group and shows its rows.
    void commit()
    {
        if (m_tx) {
            try {
                m_flat.reset();
                m_tx->commit();
            } catch (const NvError& error) {
                fail(error);
            }
            m_tx.reset();
            m_rights.reset();
            m_careful = false;
            datafiles::reachStep(QStringLiteral("exchange.grouped"));
        }
        show(true);
    }
    // After a failure: keeps what the group stored before it when its transaction still stands.
    void keep()
    {
        if (m_tx && m_year.transactionLevel() < m_tx->level())
            return drop();
        try {
            commit();
        } catch (const NvError&) {
            // The rows already say that nothing of the group is stored.
        }
    }

private:
    struct Entry {
        QString control;
        QString documento;
        QString resultado;
    };
    inline static const QString Lost =
        QStringLiteral("La transaccion se anulo por un error anterior: el grupo de documentos no se copio");

    [[noreturn]] void fail(const NvError& error)
    {
        drop();
        throw error;
    }
    void drop()
    {
        m_flat.reset();
        m_tx.reset();
        m_rights.reset();
        m_careful = false;
        show(false);
    }
    void show(bool stored)
    {
        for (const Entry& entry : m_entries) {
            const bool copied = entry.resultado == ExchangeImport::Copied;
            m_inYear += (copied && stored) || entry.resultado == ExchangeImport::Exists;
            m_sameNumber += entry.resultado == ExchangeImport::SameNumber;
            m_rows.addRow(entry.control, entry.documento, copied && !stored ? QString() : entry.resultado);
        }
        m_entries.clear();
    }

    clsAnno& m_anno;
    db::Connection& m_year;
    ImportRows& m_rows;
    ImportGroupLimits m_limits;
    qint64& m_inYear;
    qint64& m_sameNumber;
    std::optional<db::Transaction> m_tx;
    std::optional<db::FlatLevels> m_flat;
    std::optional<clsAnno::RightsHeld> m_rights;
    bool m_careful = false;  // this group runs again, each level under a savepoint
    QElapsedTimer m_clock;
    std::vector<Entry> m_entries;
};

}  // namespace

const QString ExchangeImport::Exists = QStringLiteral("transaccion ya existe, fue previamente importada");
const QString ExchangeImport::FailedCheck = QStringLiteral("FALLO VALIDACION");
const QString ExchangeImport::SameNumber = QStringLiteral("Hay otro documento con el mismo numero, no se copio");
const QString ExchangeImport::Copied = QStringLiteral("COPIADO");
const QString ExchangeImport::NotCopied = QStringLiteral("ERROR NO SE COPIO");
const QString ExchangeImport::Finished = QStringLiteral("proceso finalizado");
const QString ExchangeImport::BlankBranch = QStringLiteral("codigo de sucursal no puede estar en blanco");
const QString ExchangeImport::Damaged = QStringLiteral("El archivo de transferencia esta dañado o incompleto");
const QString ExchangeImport::OtherCompany = QStringLiteral("El archivo de transferencia es de otra empresa");
const QString ExchangeImport::OtherYear = QStringLiteral("El archivo de transferencia no corresponde al año de trabajo");
const QString ExchangeImport::OwnTypes = QStringLiteral(
    "Cada sucursal numera aparte: usa tipos de documento propios, con codigos que la oficina no usa, y para "
    "caja y bancos (tipo 00 numerado por cuenta de efectivo) una caja propia");
const QString ExchangeImport::Imported = QStringLiteral("El archivo de transferencia ya fue importado");
const QString ExchangeImport::NoRoom = QStringLiteral("El disco está lleno: no se pudo escribir el archivo %1");

ExchangeImport::ExchangeImport(std::shared_ptr<clsAnno> year) : m_year(std::move(year)) {}

ExchangeImport::~ExchangeImport()
{
    close();
}

clsEmpresa& ExchangeImport::company() const
{
    if (!m_year || !m_year->Annos() || !m_year->Annos()->Empresa())
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    return *m_year->Annos()->Empresa();
}

void ExchangeImport::close()
{
    if (m_file)
        m_file->close();
    m_file.reset();
}

void ExchangeImport::open(const QString& path)
{
    close();
    try {
        check(path);
    } catch (...) {
        close();
        throw;
    }
}

void ExchangeImport::check(const QString& path)
{
    db::OpenOptions options;
    options.key = company().databasePassword();
    options.readOnly = true;
    options.presenceLock = false;
    try {
        m_file = db::Connection::open(path, options);
    } catch (const NvError& error) {
        // A page of the schema that does not hold together, or a file that is no
        // encrypted database at all; a first page another key wrote, or a lock,
        // keep the engine's own refusal.
        if (error.number() == dberr::CommandFailed ||
            ((error.number() == dberr::WrongPassword || error.number() == dberr::NotADatabase) && !keyedPages(path)))
            refuse(Damaged);
        throw;
    }
    db::Connection& file = *m_file;

    const SchemaFile schema(company().paths().resourceDir());
    const QStringList tables = schema.tableNames(SchemaFile::Kind::Year);
    exchange::Manifest stored;
    exchange::Manifest found;
    try {
        // Every page first, authenticated and in place, whether or not the copy would read it.
        if (!wholeFileSound(file))
            refuse(Damaged);
        // A file is data only: what it holds is checked against our own schema before a row is read.
        if (countOf(db::Command(file, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type IN ('view', 'trigger')"))) > 0)
            refuse(Damaged);
        QSet<QString> expected{exchange::ManifestTable.toLower()};
        for (const QString& table : tables)
            expected.insert(table.toLower());
        db::Recordset present;
        present.openStatic(db::Command(
            file, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'")));
        QSet<QString> names;
        for (; !present.eof(); present.moveNext())
            names.insert(present.field(0).textOr().toLower());
        if (names != expected)
            refuse(Damaged);
        const QList<std::optional<db::TableDef>> definitions = BasNorvanta::ReadTablesFromIni(schema.path(), tables);
        for (qsizetype i = 0; i < tables.size(); ++i) {
            const std::optional<db::TableDef>& definition = definitions.at(i);
            if (!definition)
                continue;
            const QStringList columns = db::Catalogue(file).fieldNames(tables.at(i));
            for (const db::FieldDef& field : definition->fields)
                if (!columns.contains(field.name, Qt::CaseSensitive))
                    refuse(Damaged);
        }
        stored = exchange::readManifest(file);
        if (stored.schemaVersion != QString::number(schema.version(QStringLiteral("Version"))))
            refuse(Damaged);
        exchange::sealTables(file, QStringLiteral("main"), tables, found);
        if (found.rows != stored.rows || found.digest != stored.digest || stored.digest.isEmpty())
            refuse(Damaged);
    } catch (const NvError& error) {
        if (error.number() == RefusedFile)
            throw;
        refuse(Damaged);
    }

    const clsEmpresa& own = company();
    const QString nit = digitsOf(stored.nit);
    const QString ownNit = digitsOf(own.Nit());
    const bool sameCompany = nit.isEmpty() || ownNit.isEmpty()
                                 ? stored.empresa.trimmed().compare(own.Nombre().trimmed(), Qt::CaseInsensitive) == 0
                                 : nit == ownNit;
    if (!sameCompany)
        refuse(OtherCompany);
    if (stored.inicio.year() != m_year->workingYear() || stored.fin.year() != m_year->workingYear())
        refuse(OtherYear);

    const qint64 documents = stored.rows.value(QStringLiteral("Transaccion"));
    if (documents > 0) {
        clsTransacciones& year = clsTransacciones::of(*m_year);
        db::Recordset keys;
        keys.openStatic(db::Command(file, QStringLiteral("SELECT Control FROM Transaccion")));
        bool allIn = true;
        for (; allIn && !keys.eof(); keys.moveNext())
            allIn = countOf(db::Command(*year.Connection(),
                                        QStringLiteral("SELECT count(*) FROM Transaccion WHERE Control = :c"))
                                .bind(QStringLiteral("c"), keys.field(0))) > 0;
        if (allIn)
            refuse(Imported);
    }
}

QString ExchangeImport::exchangeFolder() const
{
    const QString companyFile = company().FileName();
    const QString folder = exchange::folderOf(companyFile);
    return QFileInfo(folder).isDir() ? folder : QFileInfo(companyFile).absolutePath();
}

QString ExchangeImport::proposedBranch() const
{
    if (!m_file)
        return QString();
    // The branch that made the file says its code; a file without it proposes its first warehouse.
    if (const QString branch = exchange::readManifest(*m_file).sucursal.trimmed(); !branch.isEmpty())
        return branch;
    db::Recordset rows;
    rows.openStatic(db::Command(*m_file, QStringLiteral("SELECT Bodega FROM Transaccion WHERE Bodega <> '  ' AND "
                                                        "Bodega IS NOT NULL GROUP BY Bodega")));
    return rows.eof() ? QString() : rows.field(0).textOr();
}

QString ExchangeImport::finishedText(const Tally& tally)
{
    // Those the run did not reach are not copied either.
    const qint64 notCopied = tally.total - tally.inYear;
    if (notCopied <= 0 && tally.stoppedAt.isEmpty())
        return Finished;
    const QString newLine = QStringLiteral("\r\n");
    const QString count = notCopied == 1 ? QStringLiteral("1 documento no se copio")
                                         : QStringLiteral("%1 documentos no se copiaron").arg(notCopied);
    if (!tally.stoppedAt.isEmpty())
        return Finished + newLine +
               QStringLiteral("La importacion se detuvo en %1: %2").arg(tally.stoppedAt, tally.stoppedWhy) + newLine +
               count + newLine +
               QStringLiteral("Corrija la causa y elija de nuevo el archivo: los documentos ya copiados se muestran "
                              "como importados y se copian los demas");
    QString text = Finished + newLine + count + QStringLiteral(", su resultado en la lista dice por que");
    if (tally.sameNumber > 0)
        text += newLine + OwnTypes;
    return text;
}

void ExchangeImport::importar(const QString& branch, ImportRows& rows)
{
    Tally tally;
    try {
        copyRun(branch, rows, tally);
    } catch (const NvError& error) {
        // The run stops here; what was copied stays, the file must be chosen again.
        close();
        // A full disk is no fault of the program: the closing message tells it plainly.
        if (files::noRoomPaths(error).isEmpty())
            prompter()->message(QString::number(error.number()) + QStringLiteral("\r\n") + error.source() +
                                    QStringLiteral("\r\n") + NvError::shownText(error.description()),
                                QString(), Prompter::Icon::Critical);
    }
    rows.showProgress(-1, 0);
    prompter()->message(finishedText(tally), QString(), Prompter::Icon::Information);
}

void ExchangeImport::copyRun(const QString& branch, ImportRows& rows, Tally& tally)
{
    if (branch.trimmed().isEmpty()) {
        prompter()->message(BlankBranch, QString());
        return;
    }
    rows.clearRows();
    if (!m_file)
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    db::Recordset documents;
    documents.openStatic(db::Command(*m_file, QStringLiteral("SELECT * FROM Transaccion ORDER BY Control")));
    tally.total = documents.recordCount();
    const int total = int(tally.total);
    int done = 0;
    rows.showProgress(done, total);
    ImportGroup group(*m_year, rows, m_limits, tally.inYear, tally.sameNumber);
    ValidationMemo memo;
    const auto settle = [&] {
        group.commit();
        // Between groups other workstations may change the masters.
        memo.clear();
        rows.showProgress(done, total);
        rows.processEvents();
    };
    // The file's reads share one read transaction instead of locking and
    // checking the file once a statement; no one writes the file meanwhile.
    std::optional<db::ReadScope> fileReads(std::in_place, *m_file);
    const int control = documents.fieldIndex(QStringLiteral("Control"));
    const int numero = documents.fieldIndex(QStringLiteral("Numero"));
    const int fecha = documents.fieldIndex(QStringLiteral("Fecha"));
    while (!documents.eof()) {
        Outcome outcome;
        outcome.day = shownDay(documents.field(fecha).toDate());
        outcome.documento = outcome.day + u' ' + documents.field(numero).textOr();
        const QString key = documents.field(control).textOr();
        bool spoiled = false;
        try {
            group.begin();
            copyOne(documents, key, memo, outcome);
            spoiled = group.spoiled();
        } catch (...) {
            if (!group.spoiled()) {
                // The documents before this one stay; its row says why the run stopped there.
                group.keep();
                // The row's number keeps its padding; the message names the document in plain words.
                tally.stoppedAt = outcome.documento.simplified();
                tally.stoppedWhy = refusalText(std::current_exception());
                rows.addRow(key, outcome.documento, tally.stoppedWhy);
                throw;
            }
            spoiled = true;
        }
        if (spoiled) {
            const int back = group.replay();
            for (int i = 0; i < back; ++i)
                documents.movePrevious();
            done -= back;
            // What the memo read may have been written by the group rolled back.
            memo.clear();
            continue;
        }
        documents.moveNext();
        ++done;
        group.add(key, outcome.documento, outcome.resultado);
        if (!outcome.message.isEmpty()) {
            // No message box while the group's transaction is open.
            settle();
            fileReads.reset();
            prompter()->message(outcome.message, QString(), Prompter::Icon::Critical);
            fileReads.emplace(*m_file);
        } else if (group.full()) {
            settle();
        }
    }
    settle();
}

void ExchangeImport::copyOne(const db::Recordset& document, const QString& control, ValidationMemo& memo,
                             Outcome& outcome)
{
    clsTransacciones& year = clsTransacciones::of(*m_year);
    // What the check creates goes with the document: a savepoint of its own,
    // rolled back unless the document is stored. The key is sought inside the
    // group's transaction, so that no other workstation's copy comes in between.
    db::Transaction tx(*year.Connection());
    if (year.HasControl(control)) {
        // Named as a copied one is: its type from the year's types.
        if (const auto type = year.TipoTransacciones().Item(document.field(QStringLiteral("Codigo")).textOr()))
            outcome.documento = namedDocument(type->Nombre(), outcome.day, document.field(QStringLiteral("Numero")).textOr());
        outcome.resultado = Exists;
        return;
    }
    const Validation built = ValidarTransaccion(*m_file, document, year, memo);
    if (!built.document) {
        outcome.resultado = FailedCheck;
        outcome.message = built.message;
        return;
    }
    const TransaccionPtr& doc = built.document;
    outcome.documento = namedDocument(doc->Codigo()->Nombre(), outcome.day, doc->Numero());
    // The rule the sites' own saves keep: a type numbered per cash account
    // repeats a number on another cash account, as a branch with a cash box
    // of its own does.
    if (year.NumberTaken(*doc)) {
        outcome.resultado = SameNumber;
        return;
    }
    if (!year.AddOneTransaccion(doc, clsTransacciones::NumberPolicy::FoundFree)) {
        outcome.resultado = NotCopied;
        return;
    }
    datafiles::reachStep(QStringLiteral("exchange.posted"));
    tx.commit();
    outcome.resultado = Copied;
}

}  // namespace nv
