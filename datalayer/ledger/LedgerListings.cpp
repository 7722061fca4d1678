#include "datalayer/ledger/LedgerListings.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/ledger/clsTipoPartidas.h"
#include "platform/db/Catalogue.h"
#include "platform/db/ColumnTexts.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <algorithm>
#include <array>
#include <vector>

namespace nv {

namespace {

// Keys whose characters the collation weighs by their codes (after a prefix
// they share), put in that order; false, untouched, when a key has other
// characters. Keys of up to a few dozen such characters (the program's own)
// are sorted as numbers made of their bytes, side by side, far faster than as
// strings apart; a character of code zero, which would sort as the padding,
// leaves them to the strings' own order.
bool sortPlainKeys(QStringList& keys, qsizetype prefix)
{
    constexpr qsizetype Words = 3;
    constexpr qsizetype Width = Words * 8;
    struct Packed {
        std::array<quint64, Words> words;  // the bytes in order, the first the highest
        qsizetype at;
    };
    std::vector<Packed> packed;
    packed.reserve(size_t(keys.size()));
    bool packable = true;
    for (qsizetype at = 0; at < keys.size(); ++at) {
        const QStringView key = QStringView(keys[at]).sliced(prefix);
        if (!db::collatesAsCodeUnits(key))
            return false;
        packable = packable && key.size() <= Width;
        if (!packable)
            continue;
        Packed entry{{}, at};
        for (qsizetype i = 0; i < Width; ++i) {
            const char16_t unit = i < key.size() ? key[i].unicode() : 0;
            packable = packable && (unit != 0 || i >= key.size());
            entry.words[size_t(i / 8)] = entry.words[size_t(i / 8)] << 8 | unit;
        }
        packed.push_back(entry);
    }
    if (!packable) {
        std::sort(keys.begin(), keys.end());
        return true;
    }
    std::sort(packed.begin(), packed.end(), [](const Packed& a, const Packed& b) { return a.words < b.words; });
    QStringList sorted;
    sorted.reserve(keys.size());
    for (const Packed& entry : packed)
        sorted.append(std::move(keys[entry.at]));
    keys = std::move(sorted);
    return true;
}

// A comparison that keeps a part of the column's values (an index can serve it).
bool narrows(ListFilter::Operator op)
{
    switch (op) {
    case ListFilter::Equal:
    case ListFilter::Less:
    case ListFilter::LessOrEqual:
    case ListFilter::Greater:
    case ListFilter::GreaterOrEqual: return true;
    default: return false;
    }
}

QString textOf(const db::Recordset& rows, const QString& field)
{
    const Value value = rows.field(field);
    return value.isNull() ? QString() : value.toString();
}

}  // namespace

QList<ChartAccountRow> accountListRows(const clsCollCuenta& chart)
{
    QList<ChartAccountRow> result;
    db::Recordset rows = chart.GetRecordSet();
    for (; !rows.eof(); rows.moveNext()) {
        const Value kind = rows.field(QStringLiteral("TipoMovimiento"));
        result.append({textOf(rows, QStringLiteral("CodigoCuenta")), textOf(rows, QStringLiteral("NombreCuenta")),
                       textOf(rows, QStringLiteral("TipoCuenta")),
                       static_cast<qint16>(kind.isNull() ? 0 : kind.toInt32())});
    }
    return result;
}

QList<EntryListRow> entryListRows(const clsPartidas& journal, const ListFilter& filter)
{
    QList<EntryListRow> result;
    db::Recordset rows = journal.GetRecordSet(filter);
    for (; !rows.eof(); rows.moveNext()) {
        const Value fecha = rows.field(QStringLiteral("Fecha"));
        result.append({textOf(rows, QStringLiteral("Control")), textOf(rows, QStringLiteral("NombreTipo")),
                       textOf(rows, QStringLiteral("Tipo")), textOf(rows, QStringLiteral("Partida")),
                       fecha.isNull() ? QDate() : fecha.toDate(), textOf(rows, QStringLiteral("Congra")),
                       storedAmount(rows.field(QStringLiteral("Cargos"))),
                       storedAmount(rows.field(QStringLiteral("Abonos")))});
    }
    return result;
}

QStringList entryListKeys(const clsPartidas& journal, const ListFilter& filter, const QString& prefix)
{
    db::Connection& connection = *journal.catalogo().Connection();
    const db::Catalogue catalogue(connection);
    // A condition on the entries' own columns takes the keys from the entries
    // alone: the view adds the type's name, and its join looks at every type
    // for every entry.
    const QStringList entryColumns = catalogue.fieldNames(QStringLiteral("Partidas"));
    const QList<ListFilter::Condition>& conditions = filter.conditions();
    const bool ownColumns = std::all_of(conditions.cbegin(), conditions.cend(), [&](const auto& condition) {
        return !condition.column.isEmpty() && entryColumns.contains(condition.column, Qt::CaseInsensitive);
    });
    QString sql = ownColumns ? QStringLiteral("SELECT p.CONTROL FROM Partidas AS p")
                             : QStringLiteral("SELECT p.Control FROM SQLPartidas AS p");
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ")
               + filter.sql(ownColumns ? entryColumns : catalogue.fieldNames(QStringLiteral("SQLPartidas")));
    const auto read = [&](const QString& order) {
        db::Command select(connection, sql + order);
        filter.bind(select);
        return db::columnTexts(select, prefix);
    };
    const bool byDate = std::any_of(conditions.cbegin(), conditions.cend(), [](const auto& condition) {
        return condition.column.compare(QLatin1String("Fecha"), Qt::CaseInsensitive) == 0 && !condition.datePart
               && narrows(condition.op);
    });
    if (!byDate)
        return read(QStringLiteral(" ORDER BY p.CONTROL"));
    // Keys narrowed by date come faster through the date index and one sort
    // than by walking every key of the year in order. The program's keys
    // (digits and blanks) sort here as plain text, as the collation would;
    // others are sorted by the collation ("+" keeps the key index out of the
    // ordering; the order and its collation stay the same).
    QStringList keys = read({});
    if (!sortPlainKeys(keys, prefix.size()))
        return read(QStringLiteral(" ORDER BY +p.CONTROL"));
    return keys;
}

ListFilter entryMonth(const clsPartidas& journal, int month)
{
    db::Command bounds(*journal.catalogo().Connection(),
                       QStringLiteral("SELECT (SELECT min(Fecha) FROM Partidas), (SELECT max(Fecha) FROM Partidas)"));
    db::Recordset rows;
    rows.openStatic(bounds);
    const QString first = rows.eof() ? QString() : rows.field(0).textOr();
    const QString last = rows.eof() ? QString() : rows.field(1).textOr();
    bool ok = false;
    const int year = first.left(4).toInt(&ok);
    ListFilter condition;
    if (ok && first.size() >= 10 && last.left(4) == first.left(4)) {
        const QDate from(year, month, 1);
        condition.where(QStringLiteral("Fecha"), ListFilter::GreaterOrEqual, Value(from.toString(Qt::ISODate)))
            .where(QStringLiteral("Fecha"), ListFilter::Less, Value(from.addMonths(1).toString(Qt::ISODate)));
    } else {
        condition.whereExpression(QStringLiteral("Month(Fecha)"), ListFilter::Equal, Value(qint64(month)));
    }
    return condition;
}

int latestEntryMonth(const clsPartidas& journal)
{
    db::Command latest(*journal.catalogo().Connection(), QStringLiteral("SELECT max(Fecha) FROM Partidas"));
    db::Recordset rows;
    rows.openStatic(latest);
    const QDate date = rows.eof() || rows.field(0).isNull() ? QDate() : rows.field(0).toDate();
    return date.isValid() ? date.month() : 0;
}

bool hasSubAccounts(const clsCollCuenta& chart, const QString& code)
{
    const QString prefix = accountCode(code).trimmed();
    db::Command select(*chart.Connection(),
                       QStringLiteral("SELECT 1 FROM Catalogo WHERE substr(CodigoCuenta, 1, :n) = :prefix "
                                      "AND length(rtrim(CodigoCuenta)) > :n LIMIT 1"));
    select.bind(QStringLiteral("n"), Value(qint64(prefix.size())));
    select.bind(QStringLiteral("prefix"), Value(prefix));
    db::Recordset rows;
    rows.openStatic(select);
    return !rows.eof();
}

QList<EntryTypeRow> entryTypeRows(const clsTipoPartidas& types)
{
    QList<EntryTypeRow> result;
    db::Recordset rows = types.GetRecordSet();
    for (; !rows.eof(); rows.moveNext())
        result.append({textOf(rows, QStringLiteral("TipoPartida")), textOf(rows, QStringLiteral("Nombre"))});
    return result;
}

}  // namespace nv
