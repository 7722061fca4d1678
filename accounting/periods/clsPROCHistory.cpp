#include "accounting/periods/clsPROCHistory.h"

#include "accounting/periods/BalanceSnapshot.h"
#include "datalayer/ledger/LedgerMonths.h"
#include "platform/db/Connection.h"

namespace nv {

namespace {

const QString ClassName = QStringLiteral("clsProcHistory");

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
        writeAccountSnapshot(*CONNECTION.connection, FECHAINICIAL.month(), FECHAINICIAL, FECHAFINAL);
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
        writeSnapshot(connection, QStringLiteral("SaldosArticulos"), QStringLiteral("SQLCierreMensualArticulos"),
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
