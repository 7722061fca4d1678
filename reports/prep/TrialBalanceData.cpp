#include "reports/prep/TrialBalanceData.h"

#include "reports/engine/ScratchStore.h"
#include "reports/prep/PrepSupport.h"

namespace nv::report {

PreparedData BalanceSumasSaldos(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    const QString table = scratch.copyQuery(QStringLiteral("SQLRepContabBalanceComprobacion"), command);
    // Only movement accounts add into the balance columns: a title account
    // repeats its children's sums.
    scratch.execute(onTable("UPDATE %1 SET SaldoDeudor = Saldos WHERE naturaleza = 1 AND TipoMovimiento = 2", table));
    scratch.execute(onTable("UPDATE %1 SET SaldoAcreedor = Saldos WHERE naturaleza = 2 AND TipoMovimiento = 2", table));
    return {{table}, {}};
}

PreparedData BalanceSaldosCascada(ReportCommand& command, clsParameters&, ScratchStore& scratch,
                                  const PrepContext& context)
{
    const QString table = scratch.copyQuery(QStringLiteral("SQLRepContabBalanceComprobacionSal"), command);
    // Columns follow the company's level ends, so every account format fills
    // them; the first level goes to both the class column and its total.
    ReportCommand ends;
    ends.set(QStringLiteral("e0"), Value(qint64(context.levelEnd[0])), 3);
    ends.set(QStringLiteral("e1"), Value(qint64(context.levelEnd[1])), 3);
    ends.set(QStringLiteral("e2"), Value(qint64(context.levelEnd[2])), 3);
    scratch.execute(onTable("UPDATE %1 SET Nivel5 = Saldos, Nivel4 = Saldos WHERE length(trim(CodigoCuenta)) = :e0", table),
                    ends);
    scratch.execute(onTable("UPDATE %1 SET Nivel3 = Saldos WHERE length(trim(CodigoCuenta)) = :e1", table), ends);
    scratch.execute(onTable("UPDATE %1 SET Nivel2 = Saldos WHERE length(trim(CodigoCuenta)) = :e2", table), ends);
    scratch.execute(onTable("UPDATE %1 SET Nivel1 = Saldos WHERE length(trim(CodigoCuenta)) > :e2", table), ends);
    return {{table}, {}};
}

PreparedData AnexoBalance(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return {{scratch.copyQuery(QStringLiteral("SQLRepContabAnexoBalance"), command)}, {}};
}

}  // namespace nv::report
