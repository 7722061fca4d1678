#include "reports/prep/ReceivablesData.h"

#include "reports/engine/ScratchStore.h"
#include "reports/prep/PrepSupport.h"
#include "reports/prep/RowWalks.h"

namespace nv::report {

namespace {

const QString StatementKey = QStringLiteral("Cuenta");

}  // namespace

PreparedData Antiguedadcxc(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                           const PrepContext&)
{
    const bool alphabetical = dialogOption(parameters, QStringLiteral("OrdenAlfabetico")) == 1;
    return plainCopy(alphabetical ? "SQLRepCxcAntiguedadOrdenAlfa" : "SQLRepCxcAntiguedadClientes", command, scratch);
}

PreparedData EstadoCuentaCXC(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    const QString table = scratch.copyQuery(QStringLiteral("SQLRepCxcEstadoCuenta"), command);
    RunningBalanceCxc(scratch, table, StatementKey);
    return {{table}, {}};
}

PreparedData EstadoCuentaCXP(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    const QString table = scratch.copyQuery(QStringLiteral("SQLRepCxpEstadoCuenta"), command);
    RunningBalanceCxp(scratch, table, StatementKey);
    return {{table}, {}};
}

PreparedData CXCDocumentos(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return plainCopy("SQLRepCxcDocumentos", command, scratch);
}

PreparedData ReporteCobros(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return plainCopy("SQLRepCxcCobros", command, scratch);
}

PreparedData SaldosMensualesCxc(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return plainCopy("SQLRepCxcSaldosMensuales", command, scratch);
}

PreparedData Antiguedadcxp(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return plainCopy("SQLRepCxpAntiguedad", command, scratch);
}

PreparedData SaldosMensualesCxp(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return plainCopy("SQLRepCxpSaldosMensuales", command, scratch);
}

PreparedData ReportePagos(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return plainCopy("SQLRepCxpPagos", command, scratch);
}

}  // namespace nv::report
