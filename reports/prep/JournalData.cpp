#include "reports/prep/JournalData.h"

#include "library/clsParameters.h"
#include "reports/engine/ScratchStore.h"
#include "reports/prep/PrepSupport.h"
#include "reports/prep/RowWalks.h"
#include "runtime/NvError.h"

namespace nv::report {

namespace {

constexpr qint32 DateType = 7;
constexpr qint32 IntegerType = 3;

void setPeriod(ReportCommand& command, const QDate& from, const QDate& to)
{
    command.set(QStringLiteral("mFecIni"), Value(from), DateType);
    command.set(QStringLiteral("mFecFin"), Value(to), DateType);
}

QDate periodBound(const clsParameters& parameters, const QString& name)
{
    const auto item = parameters.Item(name);
    const QDate date = item ? item->Value().toDate() : QDate();
    if (!date.isValid())
        throw NvError(rt::InvalidArgument, QStringLiteral("El reporte no da la fecha %1 del periodo").arg(name),
                      QStringLiteral("basReportes.LibroDiario"));
    return date;
}

// Lines whose amounts are missing count as 0; a row without opening and
// movement has nothing to print.
void dropIdleRows(ScratchStore& scratch, const QString& table)
{
    scratch.execute(onTable("UPDATE %1 SET Cargos = 0 WHERE Cargos IS NULL", table));
    scratch.execute(onTable("UPDATE %1 SET Abonos = 0 WHERE Abonos IS NULL", table));
    scratch.execute(onTable("UPDATE %1 SET SalAnt = 0 WHERE SalAnt IS NULL", table));
    scratch.execute(onTable("DELETE FROM %1 WHERE SalAnt = 0 AND Cargos = 0 AND Abonos = 0", table));
}

void appendLedgerLevel(ReportCommand& command, const PrepContext& context)
{
    command.set(QStringLiteral("NivelMayor"), Value(qint64(context.levelEnd[0])), IntegerType);
}

// The account range as the query takes it: blanks around removed, 12 at most.
void trimAccountRange(ReportCommand& command)
{
    for (const QString& name : {QStringLiteral("mNumIni"), QStringLiteral("mNumFin")}) {
        if (ReportParameter* p = command.find(name))
            p->value = Value(p->value.textOr().trimmed().left(12));
    }
}

// A ledger's rows with their running balances, the idle ones left out.
QString ledgerRows(const QString& query, const ReportCommand& command, ScratchStore& scratch,
                   const RunningBalance& walk)
{
    QString table = copyWithBalances(scratch, query, command, walk, {}, true);
    if (table.isEmpty()) {
        table = scratch.copyQuery(query, command);
        dropIdleRows(scratch, table);
        runBalance(scratch, table, walk);
    }
    return table;
}

PreparedData journalLedger(const QString& query, ReportCommand& command, ScratchStore& scratch,
                           const PrepContext& context)
{
    trimAccountRange(command);
    appendLedgerLevel(command, context);
    return {{ledgerRows(query, command, scratch, ledgerBalance(QStringLiteral("IsSaldo")))}, {}};
}

}  // namespace

PreparedData LibroDiario(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                         const PrepContext& context)
{
    const QDate start = periodBound(parameters, QStringLiteral("mFecIni"));
    const QDate end = periodBound(parameters, QStringLiteral("mFecFin"));
    const QString query = context.ledgerWithIdleAccounts ? QStringLiteral("SQLRepContabLibroDiarioSaldo")
                                                         : QStringLiteral("SQLRepContabLibroDiario");
    // Whole months for the copy, so the balances pass the days before the
    // period; the command keeps the exact period for the report afterwards.
    // The rows outside the period count in the balances and are left out.
    setPeriod(command, QDate(start.year(), start.month(), 1), QDate(end.year(), end.month(), end.daysInMonth()));
    const RunningBalance walk = ledgerBalance(QStringLiteral("IsSaldo"));
    const PeriodCut cut{QStringLiteral("Fecha"), QStringLiteral("IsSaldo"), start.toString(Qt::ISODate).toUtf8(),
                        end.toString(Qt::ISODate).toUtf8()};
    QString table;
    try {
        table = copyWithBalances(scratch, query, command, walk, cut);
        if (!table.isEmpty()) {
            setPeriod(command, start, end);
            return {{table}, {}};
        }
        table = scratch.copyQuery(query, command);
    } catch (...) {
        setPeriod(command, start, end);
        throw;
    }
    setPeriod(command, start, end);
    // The long way: the balances run over the whole months; the rows outside
    // the period go afterwards, and the marks found with the balances hold
    // unless some went.
    const RowChanges changes = balanceChanges(scratch, table, walk);
    ReportCommand period;
    setPeriod(period, start, end);
    const qint64 removed = scratch.execute(
        onTable("DELETE FROM %1 WHERE (Fecha < :mFecIni OR Fecha > :mFecFin) AND IsSaldo <> 1", table), period);
    scratch.inSavepoint([&] {
        writeBalances(scratch, table, changes);
        if (removed == 0)
            writeMarks(scratch, table, changes);
        else
            MarkFirstAccountRows(scratch, table);
    });
    return {{table}, {}};
}

PreparedData AuxiliarPartidas(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return plainCopy("SQLRepContabPartidas", command, scratch);
}

PreparedData LibroMayor(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext& context)
{
    appendLedgerLevel(command, context);
    return {{ledgerRows(QStringLiteral("SQLRepContabLibroMayor"), command, scratch, ledgerBalance({}))}, {}};
}

PreparedData LibroDiarioMayor(ReportCommand& command, clsParameters&, ScratchStore& scratch,
                              const PrepContext& context)
{
    return journalLedger(QStringLiteral("SQLRepContabLibroDiarioMayor"), command, scratch, context);
}

PreparedData LibroMayorAuxiliar(ReportCommand& command, clsParameters&, ScratchStore& scratch,
                                const PrepContext& context)
{
    return journalLedger(QStringLiteral("SQLRepContabLibroMayorAuxiliar"), command, scratch, context);
}

}  // namespace nv::report
