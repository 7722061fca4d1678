#include "accounting/periods/clsPROCHistory.h"

#include "datalayer/ledger/LedgerMonths.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"

namespace nv {

namespace {

const QString ClassName = QStringLiteral("clsProcHistory");

// Replaces the month's rows of `table` with the stored query's and turns empty
// amounts into 0 in every month.
void snapshot(db::Connection& connection, const QString& table, const QString& query, const QStringList& columns,
              int month, const QDate& first, const QDate& last)
{
    db::Command(connection, QStringLiteral("DELETE FROM %1 WHERE mes = :m").arg(table))
        .bind(QStringLiteral("m"), Value(month))
        .execute();
    const QString sql = db::QueryStore(connection, db::QueryStore::Layout::DataFile).sqlText(query);
    const QString names = QStringLiteral("mes, %1, ").arg(columns.first()) + columns.mid(1).join(QStringLiteral(", "));
    db::Command(connection, QStringLiteral("INSERT INTO %1 (%2) SELECT %2 FROM (%3)").arg(table, names, sql))
        .bind(QStringLiteral("mMes"), Value(month))
        .bind(QStringLiteral("mFechaI"), Value(first))
        .bind(QStringLiteral("mFechaF"), Value(last))
        .execute();
    for (const QString& column : columns.mid(1))
        connection.executeScript(QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %2 IS NULL").arg(table, column));
}

ProcResult refused()
{
    return {-1, NvError::runtime(rt::InvalidArgument, ClassName), {}};
}

}  // namespace

bool clsPROCHistory::periodInYear() const
{
    return CONNECTION.isSet() && FECHAINICIAL.isValid() && FECHAFINAL.isValid() && FECHAINICIAL <= FECHAFINAL
           && FECHAINICIAL.year() == CONNECTION.year && FECHAFINAL.year() == CONNECTION.year;
}

ProcResult clsPROCHistory::CierreMensualCuentas()
{
    if (!periodInYear())
        return refused();
    return procresult::capture(ClassName + QStringLiteral(".CierreMensualCuentas"), [&] {
        db::Transaction tx(*CONNECTION.connection);
        snapshot(*CONNECTION.connection, QStringLiteral("SaldosCuentas"), QStringLiteral("SQLCierreMensualCuentas"),
                 {QStringLiteral("Cuenta"), QStringLiteral("SaldoAnteriorC"), QStringLiteral("SaldoAnteriorP"),
                  QStringLiteral("CargosC"), QStringLiteral("CargosP"), QStringLiteral("AbonosC"),
                  QStringLiteral("AbonosP")},
                 FECHAINICIAL.month(), FECHAINICIAL, FECHAFINAL);
        tx.commit();
        return 1;
    });
}

ProcResult clsPROCHistory::CierreMensualArticulos()
{
    if (!periodInYear())
        return refused();
    return procresult::run(QStringLiteral("CierreMensualArticulos"), ClassName, true, [&] {
        db::Connection& connection = *CONNECTION.connection;
        db::Transaction tx(connection);
        const QStringList amounts = {QStringLiteral("SaldoAnterior"),  QStringLiteral("Entradas"),
                                     QStringLiteral("Salidas"),        QStringLiteral("SaldoAnteriorv"),
                                     QStringLiteral("Entradasv"),      QStringLiteral("Salidasv")};
        snapshot(connection, QStringLiteral("SaldosArticulos"), QStringLiteral("SQLCierreMensualArticulos"),
                 QStringList{QStringLiteral("CodigoArticulo")} + amounts, FECHAINICIAL.month(), FECHAINICIAL,
                 FECHAFINAL);
        // Services keep no balance, in any month; posting counts every type from 3 up as one.
        connection.executeScript(
            QStringLiteral("UPDATE SaldosArticulos SET %1 = 0 WHERE CodigoArticulo IN "
                           "(SELECT CodigoArticulo FROM Articulos WHERE Tipo >= 3)")
                .arg(amounts.join(QStringLiteral(" = 0, "))));
        tx.commit();
        return 1;
    });
}

ProcResult clsPROCHistory::CierreMensualPartidas()
{
    if (!periodInYear())
        return refused();
    return procresult::capture(ClassName + QStringLiteral(".CierreMensualPartidas"), [&] {
        rebuildLedgerMonth(*CONNECTION.connection, FECHAINICIAL, FECHAFINAL);
        return 1;
    });
}

}  // namespace nv
