/*
 * Works out running balances for report rows, restarting at each change of key, by two routes. One
 * reads a filled scratch table into RowChanges and then writes balances and marks back by rowid;
 * the other, copyWithBalances, does the same arithmetic while the rows are being copied. Both have
 * to agree, so a change to the sign, restart or mark rules in balanceChanges belongs in the copy
 * step too. The ledger, statement and kardex functions at the end only describe their columns and
 * signs and leave the walking to the first route.
 */
#include "reports/prep/RowWalks.h"

#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowCopy.h"
#include "reports/engine/PlainValues.h"
#include "reports/engine/ScratchStore.h"
#include "runtime/Currency.h"

#include <algorithm>

namespace nv::report {

namespace {

// Null and empty text give the same key, so neighbouring rows that differ only in that stay in one
// run.
QString keyText(const Value& value)
{
    return value.isNull() || value.isEmpty() ? QString() : value.toString();
}

Currency amount(const Value& value)
{
    return value.isNull() || value.isEmpty() ? Currency() : value.toCurrency();
}

// The rows of a scratch table in stored order, read once.
db::Recordset storedRows(ScratchStore& scratch, const QString& table, const QStringList& columns)
{
    // The rowid is field 0 of the result, so the columns a caller asks for start at field 1.
    QStringList list{QStringLiteral("rowid")};
    for (const QString& column : columns)
        list << ScratchStore::quoted(column);
    db::Recordset rows;
    rows.openStatic(db::Command(scratch.connection(), QStringLiteral("SELECT %1 FROM temp.%2 ORDER BY rowid")
                                                          .arg(list.join(QStringLiteral(", ")), ScratchStore::quoted(table))));
    return rows;
}

}  // namespace

RowChanges balanceChanges(ScratchStore& scratch, const QString& table, const RunningBalance& walk)
{
    QStringList read{walk.key};
    RowChanges changes;
    for (const BalanceColumns& b : walk.balances) {
        read << b.opening << b.raise << b.lower;
        if (!b.before.isEmpty())
            changes.columns << b.before;
        changes.columns << b.after;
    }
    if (!walk.natureColumn.isEmpty())
        read << walk.natureColumn;
    // Fields run rowid 0, key 1, then opening, raise and lower for each balance. With one balance
    // those are 2 to 4 and the nature is field 5; with two it is field 8.
    const int natureAt = walk.natureColumn.isEmpty() ? -1 : 2 + int(walk.balances.size()) * 3;
    db::Recordset rows = storedRows(scratch, table, read);
    // A negative record count is raised to 0 first, since as a size_t it would become an enormous
    // reservation.
    const size_t count = size_t(std::max<qint64>(rows.recordCount(), 0));
    changes.rowids.reserve(count);
    changes.values.reserve(count * size_t(changes.columns.size()));
    std::vector<Currency> balance(walk.balances.size());
    QString current;
    // The flag makes the first row load its openings even when its key is empty and so equal to
    // the initial `current`.
    bool started = false;
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = keyText(rows.field(1));
        if (!started || key != current) {
            // A first key that is empty starts the walk but is no account of its own.
            if (!walk.markColumn.isEmpty() && (started || !key.isEmpty()))
                changes.marked.push_back(rows.field(0).toInt64());
            started = true;
            current = key;
            for (size_t i = 0; i < walk.balances.size(); ++i)
                balance[i] = amount(rows.field(2 + int(i) * 3));
        }
        int sign = walk.sign;
        // A nature column overrides walk.sign completely, and a Null or empty nature counts as -1.
        if (natureAt >= 0) {
            const Value nature = rows.field(natureAt);
            sign = !nature.isNull() && !nature.isEmpty() && nature.toInt64() == 1 ? 1 : -1;
        }
        // Values are added in the order `columns` was built, before then after for each balance,
        // because updateRows finds them by position alone. The before value has to be taken ahead
        // of the movement: with opening 100, raise 30 and lower 10, the row gets 100 and 120, or
        // 100 and 80 when the sign is -1.
        for (size_t i = 0; i < walk.balances.size(); ++i) {
            const BalanceColumns& b = walk.balances[i];
            if (!b.before.isEmpty())
                changes.values.emplace_back(balance[i]);
            const Currency movement = amount(rows.field(3 + int(i) * 3)) - amount(rows.field(4 + int(i) * 3));
            balance[i] = sign > 0 ? balance[i] + movement : balance[i] - movement;
            changes.values.emplace_back(balance[i]);
        }
        changes.rowids.push_back(rows.field(0).toInt64());
    }
    changes.markColumn = walk.markColumn;
    return changes;
}

namespace {

// Sets these columns of the rows given by rowid, one UPDATE a row: the engine
// rewrites each row whatever way the values come, and staging them in a
// table of their own first costs more than it saves.
void updateRows(ScratchStore& scratch, const QString& table, const QStringList& columns,
                const std::vector<qint64>& rowids, const std::vector<Value>& values)
{
    const size_t width = size_t(columns.size());
    // Runs of consecutive rowids go a few rows to a statement, as many as stay
    // within the parameters the layer binds without a table of names.
    const size_t perStatement = std::max<size_t>(1, (8 - 1) / width);
    QStringList names;
    for (size_t i = 0; i < perStatement * width; ++i)
        names << QStringLiteral("v%1").arg(i);
    // Builds the UPDATE for a block of neighbouring rows, telling them apart by their distance
    // from the first rowid. For two columns the first one reads WHEN 0 THEN :v0 WHEN 1 THEN :v2,
    // matching the row-by-row layout of `values`.
    const auto statement = [&](size_t rows) {
        QStringList sets;
        for (size_t c = 0; c < width; ++c) {
            QString set = ScratchStore::quoted(columns.at(qsizetype(c))) + QStringLiteral(" = ");
            if (rows == 1) {
                set += QLatin1Char(':') + names.at(qsizetype(c));
            } else {
                set += QStringLiteral("CASE rowid - :nv_row");
                for (size_t r = 0; r < rows; ++r)
                    set += QStringLiteral(" WHEN %1 THEN :%2").arg(r).arg(names.at(qsizetype(r * width + c)));
                set += QStringLiteral(" END");
            }
            sets << set;
        }
        return db::Command(scratch.connection(),
                           QStringLiteral("UPDATE temp.%1 SET %2 WHERE rowid BETWEEN :nv_row AND :nv_row + %3")
                               .arg(ScratchStore::quoted(table), sets.join(QStringLiteral(", ")))
                               .arg(rows - 1));
    };
    db::Command one = statement(1);
    db::Command many = statement(perStatement);
    const QString row = QStringLiteral("nv_row");
    scratch.inSavepoint([&] {
        for (size_t r = 0; r < rowids.size();) {
            // Comparing only the two ends proves there is no gap because rowids arrive ascending
            // and without repeats. For blocks of three, 5, 6, 7 differ by 2 and go together; 5, 6,
            // 8 differ by 3, so 5 is written alone and the test is repeated from 6.
            const bool run = r + perStatement <= rowids.size() && perStatement > 1
                             && rowids[r + perStatement - 1] - rowids[r] == qint64(perStatement - 1);
            const size_t rows = run ? perStatement : 1;
            db::Command& write = run ? many : one;
            for (size_t k = 0; k < rows * width; ++k)
                write.bind(names.at(qsizetype(k)), values[r * width + k]);
            write.bind(row, Value(rowids[r])).execute();
            r += rows;
        }
    });
}

void markRows(ScratchStore& scratch, const QString& table, const QString& column, const std::vector<qint64>& rowids)
{
    updateRows(scratch, table, {column}, rowids, std::vector<Value>(rowids.size(), Value(qint64(1))));
}

}  // namespace

void writeBalances(ScratchStore& scratch, const QString& table, const RowChanges& changes)
{
    updateRows(scratch, table, changes.columns, changes.rowids, changes.values);
}

void writeMarks(ScratchStore& scratch, const QString& table, const RowChanges& changes)
{
    if (!changes.markColumn.isEmpty())
        markRows(scratch, table, changes.markColumn, changes.marked);
}

namespace {

// Whether `date < from OR date > to` holds for the stored date ("YYYY-…",
// which no numeric affinity changes); Null: it does not.
bool outside(const Stored& date, const PeriodCut& cut)
{
    if (date.kind == Stored::Kind::Null)
        return false;
    // Without a dash after four characters the text is not taken for a date, and the exception
    // gives up the quick copy rather than compare it.
    if (date.kind != Stored::Kind::Text || date.text.size() < 5 || date.text.at(4) != '-')
        throw NotPlain{};
    // Bytes are compared, which for ISO text is date order. A longer text sorts after its own
    // prefix, so "2024-03-31 10:00" lies beyond a `to` of "2024-03-31".
    const std::string_view text(date.text.data(), size_t(date.text.size()));
    return text < std::string_view(cut.from.constData(), size_t(cut.from.size()))
           || text > std::string_view(cut.to.constData(), size_t(cut.to.size()));
}

// Whether `keep <> 1` holds; Null: it does not.
bool notKept(const Stored& keep)
{
    if (keep.kind == Stored::Kind::Null)
        return false;
    if (keep.kind != Stored::Kind::Integer)
        throw NotPlain{};
    return keep.integer != 1;
}

// Column positions of one balance in the copied row, looked up once by name so that the step does
// not search for them on each row.
struct BalancePlaces {
    int opening;
    int raise;
    int lower;
    int before;  // -1: not written
    int after;
};

}  // namespace

// The plan resolves names to positions and returns a step that handles one row at a time; a step
// that returns false leaves its row out. Rows must arrive in the order the table would store them,
// since the balance is carried from one to the next.
QString copyWithBalances(ScratchStore& scratch, const QString& query, const ReportCommand& command,
                         const RunningBalance& walk, const PeriodCut& cut, bool idleRowsOut)
{
    const auto plan = [&](const QList<ColumnDecl>& columns, const db::RowCopy& rows) {
        // The engine's own copy would refuse a query of other columns than it declares.
        if (rows.columnCount() != columns.size())
            throw NotPlain{};
        const int keyAt = plainColumn(columns, walk.key);
        std::vector<BalancePlaces> places;
        for (const BalanceColumns& b : walk.balances)
            places.push_back({plainColumn(columns, b.opening), plainColumn(columns, b.raise), plainColumn(columns, b.lower),
                              b.before.isEmpty() ? -1 : plainColumn(columns, b.before), plainColumn(columns, b.after)});
        const int natureAt = walk.natureColumn.isEmpty() ? -1 : plainColumn(columns, walk.natureColumn);
        const int markAt = walk.markColumn.isEmpty() ? -1 : plainColumn(columns, walk.markColumn);
        const int dateAt = cut.date.isEmpty() ? -1 : plainColumn(columns, cut.date);
        const int keepAt = cut.date.isEmpty() ? -1 : plainColumn(columns, cut.keep);
        // The walk's state, kept by the step from row to row.
        struct State {
            std::vector<Currency> balance;
            QByteArray current;
            bool started = false;
            QByteArray lastKept;
            bool anyKept = false;
        };
        auto state = std::make_shared<State>();
        state->balance.resize(places.size());
        // The state is shared, so copies of the step carry on the same balance. `walk` is held by
        // reference and must outlive the copying.
        return ScratchStore::CopyPlan{columns, ScratchStore::places(columns.size()), [=, &walk](db::RowCopy& row) {
            State& s = *state;
            // Idle rows leave before the key is examined, so they neither start a run nor supply
            // its opening. All amounts are visited even after one is found to be nonzero, because
            // the Nulls among the rest still have to become 0.
            if (idleRowsOut) {
                bool idle = true;
                for (const BalancePlaces& p : places) {
                    for (const int amountAt : {p.opening, p.raise, p.lower}) {
                        const Stored amount = row.column(amountAt);
                        if (plainAmount(amount) != Currency())
                            idle = false;
                        else if (amount.kind == Stored::Kind::Null)
                            row.replace(amountAt, Value(Currency()));
                    }
                }
                if (idle)
                    return false;
            }
            const QByteArrayView key = plainText(row.column(keyAt));
            if (!s.started || key != QByteArrayView(s.current)) {
                s.started = true;
                // The key is copied because the view refers to the current row's data, while the
                // comparison is made on a later row.
                s.current = key.toByteArray();
                for (size_t i = 0; i < places.size(); ++i)
                    s.balance[i] = plainAmount(row.column(places[i].opening));
            }
            int sign = walk.sign;
            if (natureAt >= 0) {
                const Stored nature = row.column(natureAt);
                if (nature.kind != Stored::Kind::Null && nature.kind != Stored::Kind::Integer)
                    throw NotPlain{};
                sign = nature.kind == Stored::Kind::Integer && nature.integer == 1 ? 1 : -1;
            }
            for (size_t i = 0; i < places.size(); ++i) {
                const BalancePlaces& p = places[i];
                // The opening was read above, before this replacement; in the ledger both are the
                // SalAnt column.
                if (p.before >= 0)
                    row.replace(p.before, Value(s.balance[i]));
                const Currency movement = plainAmount(row.column(p.raise)) - plainAmount(row.column(p.lower));
                s.balance[i] = sign > 0 ? s.balance[i] + movement : s.balance[i] - movement;
                row.replace(p.after, Value(s.balance[i]));
            }
            // The cut comes after the balance has moved, so a dropped row still counts: an opening
            // of 100 and a dropped raise of 40 let the next row start from 140. Date and keep are
            // both examined on every row, so an unusable value in either raises NotPlain whatever
            // the other holds.
            if (dateAt >= 0) {
                const bool dropped = outside(row.column(dateAt), cut);
                if (notKept(row.column(keepAt)) && dropped)
                    return false;
            }
            // The first row of each run of keys among the rows written; a
            // first key that is empty is no account of its own.
            if (markAt >= 0 && (s.anyKept ? key != QByteArrayView(s.lastKept) : !key.isEmpty()))
                row.replace(markAt, Value(qint64(1)));
            if (!s.anyKept || key != QByteArrayView(s.lastKept)) {
                s.lastKept = key.toByteArray();
                s.anyKept = true;
            }
            return true;
        }};
    };
    return scratch.copyRows(query, command, plan);
}

void runBalance(ScratchStore& scratch, const QString& table, const RunningBalance& walk)
{
    // Reading is finished before anything is written, so openings are the stored ones even where
    // the before column is the same column.
    const RowChanges changes = balanceChanges(scratch, table, walk);
    scratch.inSavepoint([&] {
        writeBalances(scratch, table, changes);
        writeMarks(scratch, table, changes);
    });
}

// SalAnt serves as opening and as before. For Naturaleza 1, SalAnt 100, Cargos 50 and Abonos 20
// give Saldos 130, and the account's next row gets SalAnt 130. Another nature gives 70 instead.
RunningBalance ledgerBalance(const QString& markColumn)
{
    return {QStringLiteral("CodigoCuenta"),
            {{QStringLiteral("SalAnt"), QStringLiteral("Cargos"), QStringLiteral("Abonos"), QStringLiteral("SalAnt"),
              QStringLiteral("Saldos")}},
            1,
            QStringLiteral("Naturaleza"),
            markColumn};
}

void MarkFirstAccountRows(ScratchStore& scratch, const QString& table)
{
    db::Recordset rows = storedRows(scratch, table, {QStringLiteral("CodigoCuenta")});
    std::vector<qint64> marked;
    // Starts as a null string, which equals an empty one; that is why an empty first code gets no
    // mark, while an empty code after a filled one does.
    QString previous;
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = keyText(rows.field(1));
        if (key != previous)
            marked.push_back(rows.field(0).toInt64());
        previous = key;
    }
    markRows(scratch, table, QStringLiteral("IsSaldo"), marked);
}

namespace {

RunningBalance statement(const QString& keyColumn, int sign)
{
    // The empty before column means only Saldo is written, and SaldoAnterior stays as the query
    // delivered it.
    return {keyColumn,
            {{QStringLiteral("SaldoAnterior"), QStringLiteral("Cargos"), QStringLiteral("Abonos"), QString(),
              QStringLiteral("Saldo")}},
            sign,
            QString(),
            QString()};
}

}  // namespace

void RunningBalanceCxc(ScratchStore& scratch, const QString& table, const QString& keyColumn)
{
    runBalance(scratch, table, statement(keyColumn, 1));
}

void RunningBalanceCxp(ScratchStore& scratch, const QString& table, const QString& keyColumn)
{
    runBalance(scratch, table, statement(keyColumn, -1));
}

void CalculaSaldosKardex(ScratchStore& scratch, const QString& table, const QString& keyColumn)
{
    // Units and value run side by side with openings of their own but restart together on the key.
    // An opening of 10 units with 5 in and 3 out leaves 12.
    runBalance(scratch, table,
               {keyColumn,
                {{QStringLiteral("SaldoAnterior"), QStringLiteral("Entradas"), QStringLiteral("Salidas"),
                  QStringLiteral("SaldoAnterior"), QStringLiteral("SaldoActual")},
                 {QStringLiteral("SaldoAnteriorV"), QStringLiteral("EntradasV"), QStringLiteral("SalidasV"),
                  QStringLiteral("SaldoAnteriorV"), QStringLiteral("SaldoActualV")}},
                1,
                QString(),
                QString()});
}

}  // namespace nv::report
