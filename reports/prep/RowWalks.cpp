#include "reports/prep/RowWalks.h"

#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "reports/engine/ScratchStore.h"
#include "runtime/Currency.h"

namespace nv::report {

namespace {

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
    QStringList list{QStringLiteral("rowid")};
    for (const QString& column : columns)
        list << ScratchStore::quoted(column);
    db::Recordset rows;
    rows.openStatic(db::Command(scratch.connection(), QStringLiteral("SELECT %1 FROM temp.%2 ORDER BY rowid")
                                                          .arg(list.join(QStringLiteral(", ")), ScratchStore::quoted(table))));
    return rows;
}

// An UPDATE of these columns on one row, bound as :v0, :v1 ... and :nv_row.
QString updateSql(const QString& table, const QStringList& columns)
{
    QStringList sets;
    for (int i = 0; i < columns.size(); ++i)
        sets << QStringLiteral("%1 = :v%2").arg(ScratchStore::quoted(columns.at(i))).arg(i);
    return QStringLiteral("UPDATE temp.%1 SET %2 WHERE rowid = :nv_row").arg(ScratchStore::quoted(table), sets.join(QStringLiteral(", ")));
}

}  // namespace

void runBalance(ScratchStore& scratch, const QString& table, const RunningBalance& walk)
{
    QStringList read{walk.key};
    QStringList written;
    for (const BalanceColumns& b : walk.balances) {
        read << b.opening << b.raise << b.lower;
        if (!b.before.isEmpty())
            written << b.before;
        written << b.after;
    }
    if (!walk.natureColumn.isEmpty())
        read << walk.natureColumn;
    db::Recordset rows = storedRows(scratch, table, read);
    db::Command write(scratch.connection(), updateSql(table, written));
    QStringList valueNames;
    for (int i = 0; i < written.size(); ++i)
        valueNames << QStringLiteral("v%1").arg(i);
    const QString row = QStringLiteral("nv_row");
    scratch.inSavepoint([&] {
        std::vector<Currency> balance(walk.balances.size());
        QString current;
        bool started = false;
        for (; !rows.eof(); rows.moveNext()) {
            const QString key = keyText(rows.field(1));
            if (!started || key != current) {
                started = true;
                current = key;
                for (size_t i = 0; i < walk.balances.size(); ++i)
                    balance[i] = amount(rows.field(2 + int(i) * 3));
            }
            int sign = walk.sign;
            if (!walk.natureColumn.isEmpty()) {
                const Value nature = rows.field(walk.natureColumn);
                sign = !nature.isNull() && !nature.isEmpty() && nature.toInt64() == 1 ? 1 : -1;
            }
            int v = 0;
            for (size_t i = 0; i < walk.balances.size(); ++i) {
                const BalanceColumns& b = walk.balances[i];
                if (!b.before.isEmpty())
                    write.bind(valueNames.at(v++), Value(balance[i]));
                const Currency movement = amount(rows.field(3 + int(i) * 3)) - amount(rows.field(4 + int(i) * 3));
                balance[i] = sign > 0 ? balance[i] + movement : balance[i] - movement;
                write.bind(valueNames.at(v++), Value(balance[i]));
            }
            write.bind(row, rows.field(0));
            write.execute();
        }
    });
}

void RunningBalances(ScratchStore& scratch, const QString& table)
{
    runBalance(scratch, table,
               {QStringLiteral("CodigoCuenta"),
                {{QStringLiteral("SalAnt"), QStringLiteral("Cargos"), QStringLiteral("Abonos"), QStringLiteral("SalAnt"),
                  QStringLiteral("Saldos")}},
                1,
                QStringLiteral("Naturaleza")});
}

void MarkFirstAccountRows(ScratchStore& scratch, const QString& table)
{
    db::Recordset rows = storedRows(scratch, table, {QStringLiteral("CodigoCuenta")});
    db::Command mark(scratch.connection(), updateSql(table, {QStringLiteral("IsSaldo")}));
    mark.bind(QStringLiteral("v0"), Value(qint64(1)));
    scratch.inSavepoint([&] {
        QString previous;
        for (; !rows.eof(); rows.moveNext()) {
            const QString key = keyText(rows.field(1));
            if (key != previous)
                mark.bind(QStringLiteral("nv_row"), rows.field(0)).execute();
            previous = key;
        }
    });
}

namespace {

RunningBalance statement(const QString& keyColumn, int sign)
{
    return {keyColumn,
            {{QStringLiteral("SaldoAnterior"), QStringLiteral("Cargos"), QStringLiteral("Abonos"), QString(),
              QStringLiteral("Saldo")}},
            sign,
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
    runBalance(scratch, table,
               {keyColumn,
                {{QStringLiteral("SaldoAnterior"), QStringLiteral("Entradas"), QStringLiteral("Salidas"),
                  QStringLiteral("SaldoAnterior"), QStringLiteral("SaldoActual")},
                 {QStringLiteral("SaldoAnteriorV"), QStringLiteral("EntradasV"), QStringLiteral("SalidasV"),
                  QStringLiteral("SaldoAnteriorV"), QStringLiteral("SaldoActualV")}},
                1,
                QString()});
}

}  // namespace nv::report
