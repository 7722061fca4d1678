/*
 * Prepares the customer and supplier account reports: ageing, statements, documents, payments and
 * month balances. Most functions copy one stored query unchanged, while the two statement
 * functions copy theirs and then have a running balance worked out in the new table. The
 * statements and monthly reports also depend on month balances kept in the year file, so
 * registerAccountMonthSteps ties a step that refreshes them to those four procedure names.
 */
#include "reports/prep/ReceivablesData.h"

#include "accounting/periods/SnapshotMonths.h"
#include "platform/db/Connection.h"

#include "reports/engine/ScratchStore.h"
#include "reports/prep/PrepSupport.h"
#include "reports/prep/RowWalks.h"

namespace nv::report {

namespace {

// Statement balances restart whenever this column changes from one row to the next, so the queries
// must return an account's rows together; a split account would start again from its opening.
const QString StatementKey = QStringLiteral("Cuenta");

}  // namespace

void bringAccountMonthsCurrent(const ReportCommand& command, db::Connection& year, const char* monthParameter,
                               int offset)
{
    const ReportParameter* parameter = command.find(QString::fromLatin1(monthParameter));
    if (!parameter)
        return;
    // With mMesSaldo 2 and an offset of 1, the month passed on is 3. A result outside 1 to 12,
    // such as 12 + 1, names no month of the year file and leaves the balances as they are.
    const int month = int(parameter->value.toInt64()) + offset;
    if (month < 1 || month > 12)
        return;
    // A year file is named after its company file, "_" and the four-digit year.
    snapshots::bringCurrent(year, year.path().right(4).toInt(), snapshots::Table::Accounts, month);
}

void registerAccountMonthSteps(ReportRegistry& registry)
{
    // Both lambdas capture nothing, so the registry may hold them after this function has
    // returned.
    const auto statements = [](const ReportCommand& command, db::Connection& year) {
        bringAccountMonthsCurrent(command, year, "mMesSaldo", 1);
    };
    const auto months = [](const ReportCommand& command, db::Connection& year) {
        bringAccountMonthsCurrent(command, year, "mMes");
    };
    registry.addProgramStep(QStringLiteral("EstadoCuentaCXC"), statements);
    registry.addProgramStep(QStringLiteral("EstadoCuentaCXP"), statements);
    registry.addProgramStep(QStringLiteral("SaldosMensualesCxc"), months);
    registry.addProgramStep(QStringLiteral("SaldosMensualesCxp"), months);
}

PreparedData Antiguedadcxc(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                           const PrepContext&)
{
    // A value other than 1 gives the code order.
    const bool alphabetical = dialogOption(parameters, QStringLiteral("OrdenAlfabetico")) == 1;
    return plainCopy(alphabetical ? "SQLRepCxcAntiguedadOrdenAlfa" : "SQLRepCxcAntiguedadClientes", command, scratch);
}

// The month balances the statements and monthly balances read are brought current by their program steps.
PreparedData EstadoCuentaCXC(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    const QString table = scratch.copyQuery(QStringLiteral("SQLRepCxcEstadoCuenta"), command);
    // The balance is written in place, so the copy must exist first and must already have the
    // Saldo column as well as SaldoAnterior, Cargos and Abonos.
    RunningBalanceCxc(scratch, table, StatementKey);
    return {{table}, {}};
}

PreparedData EstadoCuentaCXP(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    const QString table = scratch.copyQuery(QStringLiteral("SQLRepCxpEstadoCuenta"), command);
    // Same columns as for customers, but Abonos raise the balance here and Cargos lower it.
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
