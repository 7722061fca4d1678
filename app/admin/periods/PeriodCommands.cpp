/*
 * Runs the period commands: closing months, recalculating balances, closing a year, carrying it
 * forward, copying masters and creating years. Each command checks the rights first, puts its
 * questions through the host, and does the work in a block whose Restore ends the busy or wait
 * state before the final message. The steps in the workers return a ProcResult; succeeded shows a
 * failure, and the command then stops, with nothing here taking back the steps already done.
 * YearPeriodWorkers only passes the calls on to the accounting classes.
 */
#include "app/admin/periods/PeriodCommands.h"

#include "accounting/periods/CarryForward.h"
#include "accounting/periods/clsPROCCONTAB.h"
#include "accounting/periods/clsPROCCalc.h"
#include "accounting/periods/clsPROCHistory.h"

#include <functional>

namespace nv {

namespace {

// Undoes a host state on every way out of a command.
class Restore {
public:
    // Must be bound to a named variable: an unnamed temporary would run the undo at the end of its
    // own statement. The undo must not be empty, since the destructor calls it without a test.
    explicit Restore(std::function<void()> undo) : m_undo(std::move(undo)) {}
    ~Restore() { m_undo(); }
    // Not copyable, so the undo runs once.
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    std::function<void()> m_undo;
};

}  // namespace

ProcResult YearPeriodWorkers::closeMonth(MonthStep step, const YearRef& year, const QDate& first, const QDate& last)
{
    clsPROCHistory worker;
    worker.CONNECTION = year;
    worker.FECHAINICIAL = first;
    worker.FECHAFINAL = last;
    switch (step) {
    case MonthStep::Articulos:
        return worker.CierreMensualArticulos();
    case MonthStep::Cuentas:
        return worker.CierreMensualCuentas();
    case MonthStep::Partidas:
        break;
    }
    // Reached for Partidas, and for a value outside the three steps.
    return worker.CierreMensualPartidas();
}

ProcResult YearPeriodWorkers::recalculate(const YearRef& year)
{
    return clsPROCCalc().ReActualizar(year);
}

ProcResult YearPeriodWorkers::copyChartCatalogs(const YearRef& source, const YearRef& target)
{
    return clsPROCCalc().SINC_CAT_CONTABLE(source, target);
}

// Loss comes before profit. The five texts share one type, so the compiler would not notice two of
// them swapped.
ProcResult YearPeriodWorkers::liquidate(const YearRef& year, const QString& pyg, const QString& loss,
                                        const QString& profit, const QString& creditType, const QString& debitType)
{
    return clsPROCCONTAB().GEN_PDA_LIQ(year, pyg, loss, profit, creditType, debitType);
}

ProcResult YearPeriodWorkers::closeAndOpen(const YearRef& year, const YearRef& next, const QString& creditType,
                                           const QString& debitType)
{
    return clsPROCCONTAB().GEN_PDA_CIEAPE(year, next, {creditType, debitType});
}

ProcResult YearPeriodWorkers::carryForward(const YearRef& source, const YearRef& target)
{
    clsPROCCalc workers;
    return CarryForward(workers).run(source, target);
}

ProcResult YearPeriodWorkers::copyMasters(const YearRef& source, const YearRef& target)
{
    return clsPROCCalc().SINC_CAT_INVENTAR(source, target);
}

bool YearPeriodWorkers::hasEntries(const YearRef& year, const QString& prefix)
{
    return clsPROCCONTAB::hasEntries(year, prefix);
}

bool YearPeriodWorkers::ledgerMonthsKept(const YearRef& year)
{
    return clsPROCHistory::ledgerMonthsKept(year);
}

// Stops at the first right that is missing; the later ones are not asked for.
bool PeriodCommands::checkRights(const QStringList& actions)
{
    for (const QString& action : actions)
        if (!m_host.checkRight(action))
            return false;
    return true;
}

// Turns a result into go on or stop, and tells the user why on a stop. A refusal is shown alone as
// one message; without one, the host lists the notices and the error.
bool PeriodCommands::succeeded(const ProcResult& result)
{
    if (!result.failed())
        return true;
    if (!result.refusal.isEmpty())
        m_host.refuse(result.refusal);
    else
        m_host.showFailure(result);
    return false;
}

// Closes one period in three steps, in this order. The counter belongs to the caller and runs on
// across periods: with two months the total is 6, the first month moves it from 0 to 3 and the
// second from 3 to 6.
bool PeriodCommands::closeOneMonth(const YearRef& year, const QDate& first, const QDate& last, int& done, int total)
{
    using Step = PeriodWorkers::MonthStep;
    for (Step step : {Step::Articulos, Step::Cuentas, Step::Partidas}) {
        if (!succeeded(m_workers.closeMonth(step, year, first, last)))
            return false;
        // Counted only after the step succeeded, so a failed step does not move the bar.
        m_host.showProgress(++done, total);
    }
    return true;
}

// Finds the following year without creating it, so it can run before the user is asked anything.
// An open year is returned in next; with neither an open year nor a file, create is set; a file
// that is not open is refused and gives false.
bool PeriodCommands::nextYear(const YearRef& year, YearRef& next, bool& create)
{
    next = m_host.openYear(year.year + 1);
    create = next.year == 0;
    if (create && m_host.yearFileExists(year.year + 1)) {
        m_host.refuse(QStringLiteral("El año siguiente existe pero no esta abierto, cierre el archivo y vuelva a abrirlo"));
        return false;
    }
    return true;
}

// Creates the following year with the masters carried over. On failure it has already told the
// user and returns an empty YearRef, so callers test only for year 0 and show nothing more.
YearRef PeriodCommands::createNextYear(const YearRef& year)
{
    const YearCreation creation = m_host.createYear(year.year + 1, true);
    switch (creation.outcome) {
    case YearCreation::Outcome::Opened:
        return creation.year;
    case YearCreation::Outcome::NotCreated:
        // The cause goes with it (a full disk names the file): the person may need to act on it first.
        m_host.refuse((QStringList(QStringLiteral("No se ha podido crear el nuevo año, intente crearlo manualmente"))
                       + creation.errors)
                          .join(QStringLiteral("\r\n")));
        break;
    case YearCreation::Outcome::NotOpened:
        m_host.refuse(QStringLiteral(
            "Se creo el nuevo periodo, pero fue imposible accesarlo, cierre el archivo y vuelva a abrirlo"));
        break;
    }
    return {};
}

void PeriodCommands::CierreMensual()
{
    if (!m_host.checkRight(QStringLiteral("Edit")))
        return;
    const YearRef year = m_host.currentYear();
    const MonthCloseChoice choice =
        m_host.askMonthClose(QStringLiteral("Actualizacion de Saldos Año: ") + QString::number(year.year));
    if (!choice.accepted)
        return;
    // The periods to close: the date range, or each month of the range ascending
    // (a first month after the last closes none).
    QList<std::pair<QDate, QDate>> periods;
    if (choice.byDates) {
        // An invalid date leaves the list empty, and the command ends below without a message.
        if (choice.first.isValid() && choice.last.isValid())
            periods.append({choice.first, choice.last});
    } else {
        // The dialog's months count from 0, QDate's from 1. In 2024, firstMonth 0 and lastMonth 1
        // give 1 to 31 January and 1 to 29 February.
        for (int month = choice.firstMonth + 1; month <= choice.lastMonth + 1; ++month) {
            const QDate first(year.year, month, 1);
            periods.append({first, first.addDays(first.daysInMonth() - 1)});
        }
    }
    if (periods.isEmpty())
        return;
    {
        m_host.setBusy(true);
        // Made after setBusy(true), so the cursor and the owner are given back on success and on
        // the early return alike.
        Restore idle([this] { m_host.setBusy(false); });
        const int total = 3 * int(periods.size());
        int done = 0;
        m_host.showProgress(done, total);
        // A period is finished before the next begins, so after a failure the earlier periods stay
        // closed.
        for (const auto& [first, last] : periods)
            if (!closeOneMonth(year, first, last, done, total))
                return;
    }
    m_host.inform(QStringLiteral("Proceso finalizado"));
}

void PeriodCommands::RecalcularSaldos()
{
    if (!m_host.checkRight(QStringLiteral("Edit")))
        return;
    if (!m_host.askRecalculation())
        return;
    // The warning asks that nobody else uses the company: where the program knows, it says so.
    const YearRef year = m_host.currentYear();
    if (m_host.openByOthers(year)) {
        m_host.warn(QStringLiteral("Otra estacion de trabajo tiene abierta esta empresa; los saldos no se "
                                   "recalcularon.\r\nCierre la empresa en las demas estaciones e intente de nuevo"));
        return;
    }
    // Declared outside the block so that the wait has ended, and the owner is enabled again,
    // before a failure or the final message is shown.
    ProcResult result;
    {
        m_host.showWait(QStringLiteral("Working"), QStringLiteral("Recalculando los saldos"));
        Restore stop([this] { m_host.stopWait(); });
        result = m_workers.recalculate(year);
    }
    if (succeeded(result))
        m_host.inform(QStringLiteral("Proceso finalizado"));
}

void PeriodCommands::CierreContable()
{
    if (!checkRights({QStringLiteral("Add"), QStringLiteral("Del")}))
        return;
    const YearRef year = m_host.currentYear();
    YearRef next;
    bool create = false;
    // Comes before the dialog, so the user is not asked for accounts when the next year cannot be
    // used.
    if (!nextYear(year, next, create))
        return;
    const YearCloseChoice choice = m_host.askYearClose();
    if (!choice.accepted)
        return;
    // Closing before liquidating carries the result accounts open into the next year.
    if (choice.closeAndOpen && !m_workers.hasEntries(year, QStringLiteral("LIQ")) &&
        !m_host.ask(QStringLiteral("No se han liquidado las cuentas de resultado, desea continuar?")))
        return;
    // Read before this run writes entries, so it tells of those left by an earlier run.
    const bool closingStale = choice.liquidate && m_workers.hasEntries(year, QStringLiteral("CIE1"));
    {
        m_host.setBusy(true);
        Restore idle([this] { m_host.setBusy(false); });
        // December's balances are rebuilt before and after the entries where the
        // file does not keep them; where it does, every posting (the entries'
        // own too) has moved them already and a rebuild would write nothing.
        const bool kept = m_workers.ledgerMonthsKept(year);
        // Gives true without touching the file when the months are kept, so the steps below can
        // chain it in either case.
        const auto december = [&] {
            return kept || succeeded(m_workers.closeMonth(PeriodWorkers::MonthStep::Partidas, year,
                                                          QDate(year.year, 12, 1), QDate(year.year, 12, 31)));
        };
        // A failure here stops the command before the next year is created.
        if (!december())
            return;
        // The assignment inside the test fills next for the steps below; the refusal was already
        // shown by createNextYear.
        if (create && (next = createNextYear(year)).year == 0)
            return;
        // Runs whichever of the two options was chosen, and before the entries are made.
        if (!succeeded(m_workers.copyChartCatalogs(year, next)))
            return;
        // Must stay ahead of closeAndOpen, which would otherwise carry the result accounts open
        // into the next year. December is rebuilt only after the liquidation succeeded.
        if (choice.liquidate && !(succeeded(m_workers.liquidate(year, choice.pyg, choice.loss, choice.profit,
                                                                choice.creditType, choice.debitType)) &&
                                  december()))
            return;
        if (choice.closeAndOpen &&
            !(succeeded(m_workers.closeAndOpen(year, next, choice.creditType, choice.debitType)) && december()))
            return;
    }
    m_host.inform(QStringLiteral("Proceso finalizado"));
    // Shown last, once the work is done and the owner takes input again.
    if (closingStale)
        m_host.warn(QStringLiteral("Debe generar de nuevo la partida de cierre"));
}

void PeriodCommands::CierreInventarios()
{
    if (!checkRights({QStringLiteral("Add"), QStringLiteral("Del")}))
        return;
    const YearRef year = m_host.currentYear();
    if (!m_host.ask(QStringLiteral("Esta Seguro de Cerrar el AÑO: %1 y trasladar los saldos\nAl siguiente periodo AÑO: %2")
                        .arg(year.year)
                        .arg(year.year + 1)))
        return;
    {
        m_host.setBusy(true);
        Restore idle([this] { m_host.setBusy(false); });
        YearRef next;
        bool create = false;
        // Asked only after the confirmation, unlike in CierreContable, where it comes before the
        // dialog.
        if (!nextYear(year, next, create))
            return;
        if (create && (next = createNextYear(year)).year == 0)
            return;
        if (!succeeded(m_workers.carryForward(year, next)))
            return;
        // Only after a successful carry, and still inside the busy block.
        m_host.refreshYear(next);
    }
    m_host.inform(QStringLiteral("Proceso finalizado"));
}

void PeriodCommands::ActualizaMaestros()
{
    if (!m_host.checkRight(QStringLiteral("Add")))
        return;
    const YearRef year = m_host.currentYear();
    if (!m_host.ask(QStringLiteral("Esta Seguro de Actualizar los maestros del año ") + QString::number(year.year)))
        return;
    // Kept in a variable because the answer is a position in this very list; fetching it again
    // could bring in a year made elsewhere and shift the positions.
    const QList<int> years = m_host.openYears();
    const int chosen = m_host.askSourceYear(years);
    // A cancel gives -1. With 2022, 2023 and 2024 open, answer 1 copies from 2023.
    if (chosen < 0 || chosen >= years.size())
        return;
    {
        m_host.setBusy(true);
        Restore idle([this] { m_host.setBusy(false); });
        if (!succeeded(m_workers.copyMasters(m_host.openYear(years.at(chosen)), year)))
            return;
    }
    m_host.inform(QStringLiteral("Proceso finalizado"));
}

void PeriodCommands::CreateNewYear()
{
    if (!m_host.checkRight(QStringLiteral("Add")))
        return;
    const NewYearChoice choice = m_host.askNewYear();
    if (!choice.accepted)
        return;
    YearCreation creation;
    {
        m_host.showWait(QStringLiteral("Working"), QStringLiteral("Creando el nuevo periodo"));
        Restore stop([this] { m_host.stopWait(); });
        // The dialog asks whether to initialise the masters, the host whether to carry them, hence
        // the negation.
        creation = m_host.createYear(choice.year, !choice.initialiseMasters);
    }
    // An opened year gets no message. A year made but not opened has no error lines, so it gets a
    // fixed text; a failed creation lists its reasons.
    if (creation.outcome == YearCreation::Outcome::NotOpened)
        m_host.refuse(QStringLiteral("Se creo el nuevo periodo, pero fue imposible accesarlo"));
    else if (creation.outcome == YearCreation::Outcome::NotCreated)
        m_host.showErrors(creation.errors);
}

}  // namespace nv
