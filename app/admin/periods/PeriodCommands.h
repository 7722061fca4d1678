#pragma once

#include "accounting/periods/ProcResult.h"
#include "accounting/periods/YearRef.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace nv {

// The month-close dialog's answer.
struct MonthCloseChoice {
    bool accepted = false;
    // A date range inside one month, or a range of whole months (0 January .. 11 December).
    bool byDates = true;
    QDate first;
    QDate last;
    int firstMonth = 0;
    int lastMonth = 0;
};

// The accounting-close dialog's answer; the accounts come normalised and
// checked against the closing year's chart. The types come with a closing too.
struct YearCloseChoice {
    bool accepted = false;
    bool liquidate = false;
    bool closeAndOpen = false;
    QString pyg;
    QString profit;
    QString loss;
    // Two-character account type codes.
    QString creditType;
    QString debitType;
};

// The new-year chooser's answer.
struct NewYearChoice {
    bool accepted = false;
    int year = 0;
    // The new year starts with default masters instead of the latest year's.
    bool initialiseMasters = false;
};

// How the making of a year ended; the failure's texts when it was not made.
struct YearCreation {
    enum class Outcome { Opened, NotCreated, NotOpened };
    Outcome outcome = Outcome::NotCreated;
    YearRef year;
    QStringList errors;
};

// What the period commands need from the program: the current company and
// year, the working date, the user's rights, the dialogs and the wait services.
class PeriodHost {
public:
    virtual ~PeriodHost() = default;
    virtual YearRef currentYear() const = 0;
    virtual QDate workingDate() const = 0;
    // Tells the user when the right is missing.
    virtual bool checkRight(const QString& action) = 0;

    // The company's open years in their order, and one of them (year 0 when not open).
    virtual QList<int> openYears() const = 0;
    virtual YearRef openYear(int year) const = 0;
    // A file of the year lies beside the company file.
    virtual bool yearFileExists(int year) const = 0;
    // Makes the year's file, opens it and adds it to the company's years.
    virtual YearCreation createYear(int year, bool carryMasters) = 0;
    // The year's open collections read its rows again.
    virtual void refreshYear(const YearRef& year) = 0;

    virtual MonthCloseChoice askMonthClose(const QString& caption) = 0;
    virtual bool askRecalculation() = 0;
    // True when another workstation has the company or `year` open.
    virtual bool openByOthers(const YearRef& year) const = 0;
    virtual YearCloseChoice askYearClose() = 0;
    // The position in `years` of the year chosen, or -1.
    virtual int askSourceYear(const QList<int>& years) = 0;
    virtual NewYearChoice askNewYear() = 0;
    // The Yes/No question before a process runs: No is the default, so that Enter starts nothing.
    virtual bool ask(const QString& question) = 0;
    virtual void inform(const QString& text) = 0;
    virtual void warn(const QString& text) = 0;
    virtual void refuse(const QString& text) = 0;
    virtual void showErrors(const QStringList& lines) = 0;

    // Busy pointer with the main window taking no input, and the main window's
    // progress bar running; all off again on every way out.
    virtual void setBusy(bool busy) = 0;
    // While busy: `done` of `total` steps of the process have ended.
    virtual void showProgress(int done, int total) = 0;
    virtual void showWait(const QString& clip, const QString& message) = 0;
    virtual void stopWait() = 0;
    virtual void showFailure(const ProcResult& result) = 0;
};

// The workers the commands run; each call works on its own fresh worker.
class PeriodWorkers {
public:
    enum class MonthStep { Articulos, Cuentas, Partidas };
    virtual ~PeriodWorkers() = default;
    virtual ProcResult closeMonth(MonthStep step, const YearRef& year, const QDate& first, const QDate& last) = 0;
    virtual ProcResult recalculate(const YearRef& year) = 0;
    virtual ProcResult copyChartCatalogs(const YearRef& source, const YearRef& target) = 0;
    // The worker takes the loss account before the profit account.
    virtual ProcResult liquidate(const YearRef& year, const QString& pyg, const QString& loss, const QString& profit,
                                 const QString& creditType, const QString& debitType) = 0;
    // The result types are those the dialog holds: the liquidation's, as far as this workstation knows.
    virtual ProcResult closeAndOpen(const YearRef& year, const YearRef& next, const QString& creditType,
                                    const QString& debitType) = 0;
    // Masters, opening stock, receivables and payables, cash and the
    // recalculation of the target, as one unit.
    virtual ProcResult carryForward(const YearRef& source, const YearRef& target) = 0;
    virtual ProcResult copyMasters(const YearRef& source, const YearRef& target) = 0;
    // The year holds journal entries whose key starts with `prefix`.
    virtual bool hasEntries(const YearRef& year, const QString& prefix) = 0;
    // The year's ledger month balances follow every posting: a December close would write nothing.
    virtual bool ledgerMonthsKept(const YearRef& year) = 0;
};

// The workers of accounting/periods.
class YearPeriodWorkers : public PeriodWorkers {
public:
    ProcResult closeMonth(MonthStep step, const YearRef& year, const QDate& first, const QDate& last) override;
    ProcResult recalculate(const YearRef& year) override;
    ProcResult copyChartCatalogs(const YearRef& source, const YearRef& target) override;
    ProcResult liquidate(const YearRef& year, const QString& pyg, const QString& loss, const QString& profit,
                         const QString& creditType, const QString& debitType) override;
    ProcResult closeAndOpen(const YearRef& year, const YearRef& next, const QString& creditType,
                            const QString& debitType) override;
    ProcResult carryForward(const YearRef& source, const YearRef& target) override;
    ProcResult copyMasters(const YearRef& source, const YearRef& target) override;
    bool hasEntries(const YearRef& year, const QString& prefix) override;
    bool ledgerMonthsKept(const YearRef& year) override;
};

// The period commands of the menus. A command checks its rights first, asks
// its dialog, then runs its steps; a step is done only when its worker says
// so, and the first failure is shown and ends the command.
class PeriodCommands {
public:
    PeriodCommands(PeriodHost& host, PeriodWorkers& workers) : m_host(host), m_workers(workers) {}

    void CierreMensual();
    void RecalcularSaldos();
    void CierreContable();
    void CierreInventarios();
    void ActualizaMaestros();
    void CreateNewYear();

private:
    bool checkRights(const QStringList& actions);
    // False after showing the failure.
    // Counts its three steps in `done` of `total` on the progress bar.
    bool closeOneMonth(const YearRef& year, const QDate& first, const QDate& last, int& done, int total);
    bool succeeded(const ProcResult& result);
    // The year after `year` when it is open, or its file absent (`create`
    // then says to make it); false after telling why it cannot receive.
    bool nextYear(const YearRef& year, YearRef& next, bool& create);
    // Makes and opens the year after `year`; year 0 after telling the failure.
    YearRef createNextYear(const YearRef& year);

    PeriodHost& m_host;
    PeriodWorkers& m_workers;
};

}  // namespace nv
