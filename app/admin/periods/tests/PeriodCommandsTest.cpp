/*
 * Drives the period commands against a host spy and a worker spy that write into one shared log,
 * and compares that log with the exact sequence of questions, calls and messages expected. The
 * host spy answers from public fields a test fills beforehand; the worker spy turns a procedure
 * call into a line of text and can make one call fail by its number. Log, spies and commands live
 * for a whole test, so a test that runs several commands clears the log itself, while answers,
 * settings and the worker's call count carry on from run to run.
 */
#include "app/admin/periods/PeriodCommands.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace nv {
namespace {

// One log for the host and the workers, so the order between them shows.
struct Log {
    // An event is a leading word followed by its arguments, and the tests compare whole lines, so
    // a changed wording in a spy also changes the expectations and the filter in calls().
    QStringList events;
};

QString yearText(const YearRef& year) { return QString::number(year.year); }

// Years stand for themselves: a YearRef carries only its number here.
class SpyHost : public PeriodHost {
public:
    explicit SpyHost(Log& log) : m_log(log) {}

    // The current year stays 2024 whatever `open` holds, so a test that replaces `open` keeps 2024
    // in it. It is a leap year, hence the 29 February in the expected periods.
    YearRef currentYear() const override { return YearRef{nullptr, 2024}; }
    QDate workingDate() const override { return QDate(2024, 3, 15); }
    // A right is logged before it is answered, so a refused one shows up too. What is not listed
    // in refusedRights is granted.
    bool checkRight(const QString& action) override
    {
        m_log.events << u"right "_qs + action;
        return !refusedRights.contains(action);
    }

    QList<int> openYears() const override { return open; }
    YearRef openYear(int year) const override { return open.contains(year) ? YearRef{nullptr, year} : YearRef{}; }
    // Together with openYear this separates three states: open (a filled YearRef), present but
    // unopened (an empty YearRef, yet true here) and absent (an empty YearRef and false).
    bool yearFileExists(int year) const override { return open.contains(year) || files.contains(year); }
    // Hands out the prepared creation without adding the year to `open`: openYear would still
    // answer with an empty YearRef afterwards, so the year to go on with is the one in the
    // returned value.
    YearCreation createYear(int year, bool carryMasters) override
    {
        m_log.events << u"create %1 carry %2"_qs.arg(year).arg(int(carryMasters));
        YearCreation made = creation;
        // A creation that did not end in an opened year keeps the year the test put in, which is
        // an empty one in the cases below.
        if (made.outcome == YearCreation::Outcome::Opened)
            made.year = YearRef{nullptr, year};
        return made;
    }
    void refreshYear(const YearRef& year) override { m_log.events << u"refresh "_qs + yearText(year); }

    MonthCloseChoice askMonthClose(const QString& caption) override
    {
        m_log.events << u"ask "_qs + caption;
        return monthChoice;
    }
    bool askRecalculation() override
    {
        m_log.events << u"ask recalculation"_qs;
        return recalculate;
    }
    // The method is const but may still log, because m_log is a reference and constness does not
    // reach the object behind it.
    bool openByOthers(const YearRef& year) const override
    {
        m_log.events << u"others "_qs + yearText(year);
        return othersHaveIt;
    }
    YearCloseChoice askYearClose() override
    {
        m_log.events << u"ask year close"_qs;
        return yearClose;
    }
    // Answers a position in the offered list, not a year: with 2023,2024 offered, 0 means 2023.
    // The default of -1 stands for a cancelled choice.
    int askSourceYear(const QList<int>& years) override
    {
        QStringList texts;
        for (int year : years)
            texts << QString::number(year);
        m_log.events << u"ask source "_qs + texts.join(u',');
        return sourcePosition;
    }
    NewYearChoice askNewYear() override
    {
        m_log.events << u"ask new year"_qs;
        return newYear;
    }
    bool ask(const QString& question) override
    {
        m_log.events << u"ask "_qs + question;
        // Answers are used up from the front, and an empty list means No. A question a test did
        // not prepare for therefore stops the command instead of letting it run on, and a second
        // run needs its answer put in again.
        return answers.isEmpty() ? false : answers.takeFirst();
    }
    void inform(const QString& text) override { m_log.events << u"inform "_qs + text; }
    void warn(const QString& text) override { m_log.events << u"warn "_qs + text; }
    void refuse(const QString& text) override { m_log.events << u"refuse "_qs + text; }
    void showErrors(const QStringList& lines) override { m_log.events << u"errors "_qs + lines.join(u'|'); }

    void setBusy(bool busy) override { m_log.events << (busy ? u"busy"_qs : u"idle"_qs); }
    void showProgress(int done, int total) override { m_log.events << u"progress %1/%2"_qs.arg(done).arg(total); }
    void showWait(const QString& clip, const QString& message) override
    {
        m_log.events << u"wait "_qs + clip + u" "_qs + message;
    }
    void stopWait() override { m_log.events << u"stop wait"_qs; }
    void showFailure(const ProcResult& result) override
    {
        // A result without an error would be logged as the bare word with an empty text; a refusal
        // has no error and is expected through refuse instead.
        m_log.events << u"failure "_qs + (result.error ? result.error->description() : QString());
    }

    QStringList refusedRights;
    // Left as it is, this choice counts as not accepted, and the cancel test relies on that.
    MonthCloseChoice monthChoice;
    bool recalculate = true;
    bool othersHaveIt = false;
    YearCloseChoice yearClose;
    int sourcePosition = -1;
    NewYearChoice newYear;
    QList<bool> answers;
    // The default leaves out 2025, so a process that needs the year after 2024 has to create it
    // unless the test opens it here.
    QList<int> open = {2023, 2024};
    // Years whose file exists although they are not open; the years in `open` need not be
    // repeated.
    QList<int> files;
    // The year inside stays empty on purpose, as createYear fills in the number it was asked for.
    // The last member carries the texts that explain a failed creation.
    YearCreation creation{YearCreation::Outcome::Opened, {}, {}};

private:
    // Held by reference, so the log has to be built before the spy and outlive it.
    Log& m_log;
};

// The procedures all pass through answer(), which counts them and can fail them. The two queries,
// hasEntries and ledgerMonthsKept, only log and answer, so they do not shift the number a test
// gives in failingCall.
class SpyWorkers : public PeriodWorkers {
public:
    explicit SpyWorkers(Log& log) : m_log(log) {}

    ProcResult closeMonth(MonthStep step, const YearRef& year, const QDate& first, const QDate& last) override
    {
        // Indexed by the numeric value of the step, so the order of the names has to follow the
        // order of MonthStep. A reordered or extended enum would give wrong names or read past the
        // end.
        static const char16_t* const names[] = {u"Articulos", u"Cuentas", u"Partidas"};
        return answer(QString::fromUtf16(names[static_cast<int>(step)]) + u" "_qs + QString::number(year.year) +
                      u" "_qs + first.toString(Qt::ISODate) + u".."_qs + last.toString(Qt::ISODate));
    }
    ProcResult recalculate(const YearRef& year) override
    {
        return answer(u"ReActualizar "_qs + QString::number(year.year));
    }
    ProcResult copyChartCatalogs(const YearRef& source, const YearRef& target) override
    {
        return answer(u"SINC_CAT_CONTABLE "_qs + yearText(source) + u">"_qs + yearText(target));
    }
    ProcResult liquidate(const YearRef& year, const QString& pyg, const QString& loss, const QString& profit,
                         const QString& creditType, const QString& debitType) override
    {
        // The arguments are logged in the order of the signature, loss before profit. With the
        // options from closeChoice the line reads "GEN_PDA_LIQ 2024 PYG PER UTI AC DE", so two
        // swapped accounts show at once.
        return answer(QStringList({u"GEN_PDA_LIQ"_qs, yearText(year), pyg, loss, profit, creditType, debitType})
                          .join(u' '));
    }
    ProcResult closeAndOpen(const YearRef& year, const YearRef& next, const QString& creditType,
                            const QString& debitType) override
    {
        return answer(u"GEN_PDA_CIEAPE "_qs + yearText(year) + u">"_qs + yearText(next) + u" "_qs + creditType +
                      u" "_qs + debitType);
    }
    ProcResult carryForward(const YearRef& source, const YearRef& target) override
    {
        return answer(u"CarryForward "_qs + yearText(source) + u">"_qs + yearText(target));
    }
    ProcResult copyMasters(const YearRef& source, const YearRef& target) override
    {
        return answer(u"SINC_CAT_INVENTAR "_qs + yearText(source) + u">"_qs + yearText(target));
    }
    // The answer depends on the prefix alone; the year is logged but not looked at, so the log is
    // what proves the right year was asked about.
    bool hasEntries(const YearRef& year, const QString& prefix) override
    {
        m_log.events << u"has "_qs + prefix + u" "_qs + yearText(year);
        return entries.contains(prefix);
    }
    bool ledgerMonthsKept(const YearRef& year) override
    {
        m_log.events << u"kept "_qs + yearText(year);
        return monthsKept;
    }

    QStringList entries;
    // False makes the accounting close run the December close itself; true stands for a file whose
    // month balances already follow the postings.
    bool monthsKept = false;

    // The call (counted from 1) that fails; 0 for none.
    int failingCall = 0;
    // What the failing call refuses with, instead of failing with an error.
    QString refusal;

private:
    // The call is logged before its outcome is decided, so a failing call is still the last worker
    // line in the log.
    ProcResult answer(const QString& call)
    {
        m_log.events << call;
        ProcResult result;
        // The count covers the life of the fixture and is not reset between runs, and as it
        // matches once, a single call fails. After a run with one call, failingCall = 2 hits the
        // first call of the second run.
        if (++m_calls == failingCall) {
            result.code = -1;
            // A failing call carries either an error or a refusal, not both. This is what lets the
            // tests tell "failure" lines from "refuse" lines, though the code is -1 in both cases.
            if (refusal.isEmpty())
                result.error = NvError(5, u"falla"_qs);
            result.refusal = refusal;
        }
        return result;
    }

    Log& m_log;
    int m_calls = 0;
};

class PeriodCommandsTest : public testing::Test {
protected:
    // Months count from 0, so 0 is January and 11 is December. The range includes both ends:
    // months(1, 2) is February and March.
    MonthCloseChoice months(int first, int last)
    {
        MonthCloseChoice choice;
        choice.accepted = true;
        // Has to be switched off here, because the default takes the two dates instead of the
        // months, as the date range test shows.
        choice.byDates = false;
        choice.firstMonth = first;
        choice.lastMonth = last;
        return choice;
    }
    // Keeps the month closes and the recalculation and drops rights, questions, progress and
    // messages. The anchor and the blank after the name keep a question that merely mentions one
    // of the words out.
    QStringList calls() const { return log.events.filter(QRegularExpression(u"^(Articulos|Cuentas|Partidas|ReActualizar) "_qs)); }
    // The accounting close's options as the dialog hands them on.
    YearCloseChoice closeChoice(bool liquidate, bool closeAndOpen)
    {
        // The first value marks the dialog as accepted. Profit (UTI) comes before loss (PER) here,
        // while the worker takes loss first, so the liquidation cases also prove that the commands
        // map the two by meaning and not by position.
        return {true, liquidate, closeAndOpen, u"PYG"_qs, u"UTI"_qs, u"PER"_qs, u"AC"_qs, u"DE"_qs};
    }

    // Members are built in the order written and destroyed in reverse: the log has to come before
    // the spies that refer to it, and the spies before the commands that use them.
    Log log;
    SpyHost host{log};
    SpyWorkers workers{log};
    PeriodCommands commands{host, workers};
};

const QString Caption = u"ask Actualizacion de Saldos Año: 2024"_qs;

TEST_F(PeriodCommandsTest, ADateRangeRunsTheThreeClosesOnceWithTheChosenDates)
{
    // The choice by dates is the default, so only acceptance and the two dates are set. Both lie
    // inside March and must reach the workers as they are, not widened to the whole month.
    host.monthChoice.accepted = true;
    host.monthChoice.first = QDate(2024, 3, 5);
    host.monthChoice.last = QDate(2024, 3, 20);
    commands.CierreMensual();
    // The progress starts at 0/3 before the first call and moves on after each one. The pointer is
    // released before the closing message, so the message does not appear while the host is still
    // busy.
    EXPECT_EQ(log.events,
              QStringList({u"right Edit"_qs, Caption, u"busy"_qs, u"progress 0/3"_qs,
                           u"Articulos 2024 2024-03-05..2024-03-20"_qs, u"progress 1/3"_qs,
                           u"Cuentas 2024 2024-03-05..2024-03-20"_qs, u"progress 2/3"_qs,
                           u"Partidas 2024 2024-03-05..2024-03-20"_qs, u"progress 3/3"_qs, u"idle"_qs,
                           u"inform Proceso finalizado"_qs}))
        << "the close shows its progress and says when it has ended";
}

TEST_F(PeriodCommandsTest, AMonthRangeClosesEachWholeMonthAscending)
{
    struct Case {
        int first;
        int last;
        QStringList periods;
    };
    // The first case is February and March, 2 months by 3 closes, so 6 calls and a last progress
    // of 6/6. The second starts after it ends and yields no call. The third checks that December
    // ends on the 31st of the same year.
    const QList<Case> cases = {
        {1, 2, {u"2024-02-01..2024-02-29"_qs, u"2024-03-01..2024-03-31"_qs}},
        {4, 2, {}},
        {11, 11, {u"2024-12-01..2024-12-31"_qs}},
    };
    for (const Case& c : cases) {
        log.events.clear();
        host.monthChoice = months(c.first, c.last);
        commands.CierreMensual();
        QStringList expected;
        for (const QString& period : c.periods)
            for (const QString& step : {u"Articulos"_qs, u"Cuentas"_qs, u"Partidas"_qs})
                expected << step + u" 2024 "_qs + period;
        EXPECT_EQ(calls(), expected) << c.first << ".." << c.last;
        // For the reversed range only the absence of worker calls is checked, not what the person
        // is told.
        if (!expected.isEmpty()) {
            EXPECT_EQ(log.events.mid(log.events.size() - 3),
                      QStringList({u"progress %1/%1"_qs.arg(expected.size()), u"idle"_qs,
                                   u"inform Proceso finalizado"_qs}));
        }
    }
    log.events.clear();
    host.monthChoice = months(0, 11);
    commands.CierreMensual();
    // Twelve months by three closes make 36 calls.
    EXPECT_EQ(calls().size(), 36);
    EXPECT_EQ(calls().first(), u"Articulos 2024 2024-01-01..2024-01-31"_qs);
}

TEST_F(PeriodCommandsTest, TheFirstFailureIsShownAndEndsTheClose)
{
    host.monthChoice = months(0, 2);
    workers.failingCall = 5;  // the accounts close of February
    commands.CierreMensual();
    // January takes calls 1 to 3 and the stock close of February is call 4, so the fifth is the
    // accounts close. The other four of the nine calls for January to March must not follow.
    EXPECT_EQ(calls().size(), 5);
    // The busy state ends even after a failure, and it ends after the failure has been shown.
    EXPECT_EQ(log.events.mid(log.events.size() - 3),
              QStringList({u"Cuentas 2024 2024-02-01..2024-02-29"_qs, u"failure falla"_qs, u"idle"_qs}))
        << "no end message after a failure";
}

TEST_F(PeriodCommandsTest, ARefusedRightOrACancelRunsNothing)
{
    host.refusedRights = {u"Edit"_qs};
    commands.CierreMensual();
    commands.RecalcularSaldos();
    // Each command asks its right first and stops there: no dialog, no busy state.
    EXPECT_EQ(log.events, QStringList({u"right Edit"_qs, u"right Edit"_qs}));

    log.events.clear();
    host.refusedRights.clear();
    host.recalculate = false;
    // The month choice was not touched, so its dialog counts as cancelled, just as the
    // recalculation is declined by the flag above.
    commands.CierreMensual();
    commands.RecalcularSaldos();
    EXPECT_EQ(log.events, QStringList({u"right Edit"_qs, Caption, u"right Edit"_qs, u"ask recalculation"_qs}));
}

TEST_F(PeriodCommandsTest, TheRecalculationRunsAloneUnderTheWaitWindowAndSaysWhenItEnded)
{
    // The check for other workstations comes after the person agreed and before the wait window
    // opens, so a warning does not have to take a window away first.
    const QStringList run = {u"right Edit"_qs, u"ask recalculation"_qs, u"others 2024"_qs,
                             u"wait Working Recalculando los saldos"_qs, u"ReActualizar 2024"_qs, u"stop wait"_qs};
    commands.RecalcularSaldos();
    EXPECT_EQ(log.events, run + QStringList({u"inform Proceso finalizado"_qs}));

    log.events.clear();
    // The first run above was call 1, so this is the recalculation of the second run.
    workers.failingCall = 2;
    commands.RecalcularSaldos();
    // The wait window is gone before the failure is shown, in the same order as for the closing
    // message.
    EXPECT_EQ(log.events, run + QStringList({u"failure falla"_qs})) << "no end message after a failure";

    log.events.clear();
    host.othersHaveIt = true;
    commands.RecalcularSaldos();
    // Three steps and the warning: neither the wait window nor the worker may follow. The
    // failingCall left over from the run before has no effect, as no call is made.
    ASSERT_EQ(log.events.size(), 4);
    EXPECT_EQ(log.events.mid(0, 3), run.mid(0, 3));
    EXPECT_TRUE(log.events.last().startsWith(u"warn Otra estacion de trabajo tiene abierta esta empresa"_qs))
        << log.events.last().toStdString();
}

// The ledger part of the December close. The accounting close runs it before the catalog copy and
// again after a posting, so that the December balances take in the new entry.
const QString December = u"Partidas 2024 2024-12-01..2024-12-31"_qs;

TEST_F(PeriodCommandsTest, TheAccountingCloseRunsItsStepsInOrderAndEndsWithTheMessage)
{
    struct Case {
        const char* name;
        bool liquidate;
        bool closeAndOpen;
        QStringList entries;
        QList<int> open;
        QStringList expected;
        // Stands last with a default, so the cases that do not need it can leave it out of their
        // braces.
        bool monthsKept = false;
    };
    // Both rights are checked before the dialog opens in every case.
    const QStringList head = {u"right Add"_qs, u"right Del"_qs, u"ask year close"_qs};
    // The question about existing entries follows from the option: liquidation looks for CIE1,
    // closing looks for LIQ, neither looks for nothing, and it is asked before the busy state. An
    // existing CIE1 does not stop the liquidation; the warning to make the closing entry again
    // comes after the end message. With 2023 and 2024 open, 2025 is missing and is created with
    // its masters after the first December close and before the catalog copy.
    const QList<Case> cases = {
        {"neither", false, false, {}, {2024, 2025},
         head + QStringList{u"busy"_qs, u"kept 2024"_qs, December, u"SINC_CAT_CONTABLE 2024>2025"_qs, u"idle"_qs,
                            u"inform Proceso finalizado"_qs}},
        {"liquidation, loss before profit", true, false, {}, {2024, 2025},
         head + QStringList{u"has CIE1 2024"_qs, u"busy"_qs, u"kept 2024"_qs, December, u"SINC_CAT_CONTABLE 2024>2025"_qs,
                            u"GEN_PDA_LIQ 2024 PYG PER UTI AC DE"_qs, December, u"idle"_qs,
                            u"inform Proceso finalizado"_qs}},
        {"liquidation over a closing entry", true, false, {u"CIE1"_qs}, {2024, 2025},
         head + QStringList{u"has CIE1 2024"_qs, u"busy"_qs, u"kept 2024"_qs, December, u"SINC_CAT_CONTABLE 2024>2025"_qs,
                            u"GEN_PDA_LIQ 2024 PYG PER UTI AC DE"_qs, December, u"idle"_qs,
                            u"inform Proceso finalizado"_qs, u"warn Debe generar de nuevo la partida de cierre"_qs}},
        {"close into a year made for it", false, true, {u"LIQ"_qs}, {2023, 2024},
         head + QStringList{u"has LIQ 2024"_qs, u"busy"_qs, u"kept 2024"_qs, December, u"create 2025 carry 1"_qs,
                            u"SINC_CAT_CONTABLE 2024>2025"_qs, u"GEN_PDA_CIEAPE 2024>2025 AC DE"_qs, December,
                            u"idle"_qs, u"inform Proceso finalizado"_qs}},
        // Where the file keeps December's balances through every posting, no December close is run.
        {"close where the month balances follow the postings", false, true, {u"LIQ"_qs}, {2024, 2025},
         head + QStringList{u"has LIQ 2024"_qs, u"busy"_qs, u"kept 2024"_qs,
                            u"SINC_CAT_CONTABLE 2024>2025"_qs, u"GEN_PDA_CIEAPE 2024>2025 AC DE"_qs, u"idle"_qs,
                            u"inform Proceso finalizado"_qs},
         true},
    };
    for (const Case& c : cases) {
        log.events.clear();
        // The spies keep their settings from case to case, so each case sets all four inputs
        // again. No answer is prepared, because none of these cases leads to a question.
        host.open = c.open;
        host.yearClose = closeChoice(c.liquidate, c.closeAndOpen);
        workers.entries = c.entries;
        workers.monthsKept = c.monthsKept;
        commands.CierreContable();
        EXPECT_EQ(log.events, c.expected) << c.name;
    }
}

TEST_F(PeriodCommandsTest, TheAccountingCloseAsksBeforeClosingUnliquidatedAccounts)
{
    host.open = {2024, 2025};
    host.yearClose = closeChoice(false, true);
    // No LIQ entry is set up, so the closing asks first. On No the question is the last event:
    // nothing became busy and no worker was called.
    host.answers = {false};
    commands.CierreContable();
    EXPECT_EQ(log.events.last(), u"ask No se han liquidado las cuentas de resultado, desea continuar?"_qs);

    log.events.clear();
    host.answers = {true};
    commands.CierreContable();
    EXPECT_TRUE(log.events.contains(u"GEN_PDA_CIEAPE 2024>2025 AC DE"_qs));
    EXPECT_EQ(log.events.last(), u"inform Proceso finalizado"_qs);
}

TEST_F(PeriodCommandsTest, TheReceivingYearIsExactlyTheNextOne)
{
    const QString unopened =
        u"refuse El año siguiente existe pero no esta abierto, cierre el archivo y vuelva a abrirlo"_qs;
    // A later year open does not receive; a next year whose file is there unopened is refused.
    host.open = {2024, 2026};
    // Now 2025 has a file but is not open, while 2026 is open. Taking the next open year would
    // close into 2026; the tests demand a refusal about 2025 instead.
    host.files = {2025};
    host.yearClose = closeChoice(false, false);
    commands.CierreContable();
    // The accounting close finds this out before its dialog, so the person does not fill in
    // options for nothing.
    EXPECT_EQ(log.events, QStringList({u"right Add"_qs, u"right Del"_qs, unopened}));

    log.events.clear();
    host.answers = {true};
    commands.CierreInventarios();
    // The first three events are the two rights and the question. Here the check comes after the
    // person agreed, inside the busy state, so idle has to follow the refusal.
    EXPECT_EQ(log.events.mid(3), QStringList({u"busy"_qs, unopened, u"idle"_qs}));
}

TEST_F(PeriodCommandsTest, AYearThatCannotBeMadeOrOpenedStopsTheCloseWithItsText)
{
    struct Case {
        YearCreation::Outcome outcome;
        QString text;
    };
    // A year not made says why as well.
    const QString cause = u"El disco está lleno: no se pudo escribir el archivo /datos/Empresa_2025"_qs;
    // When the year was not made, the cause follows the fixed text after a line break. When it was
    // made but not opened, only the fixed text is shown, although the creation below carries a
    // cause in both cases.
    const QList<Case> cases = {
        {YearCreation::Outcome::NotCreated,
         u"refuse No se ha podido crear el nuevo año, intente crearlo manualmente\r\n"_qs + cause},
        {YearCreation::Outcome::NotOpened,
         u"refuse Se creo el nuevo periodo, pero fue imposible accesarlo, cierre el archivo y vuelva a abrirlo"_qs},
    };
    for (const Case& c : cases) {
        host.creation = {c.outcome, {}, {cause}};
        log.events.clear();
        host.yearClose = closeChoice(true, false);
        commands.CierreContable();
        // The creation is followed straight by the refusal and the release: no catalog copy and no
        // liquidation may run against a year that is not there.
        EXPECT_EQ(log.events.mid(log.events.size() - 3), QStringList({u"create 2025 carry 1"_qs, c.text, u"idle"_qs}));

        log.events.clear();
        // The carry-forward asks for confirmation, and the run before used up its answer, so each
        // round needs a new one.
        host.answers = {true};
        commands.CierreInventarios();
        EXPECT_EQ(log.events.mid(log.events.size() - 3), QStringList({u"create 2025 carry 1"_qs, c.text, u"idle"_qs}));
    }
}

TEST_F(PeriodCommandsTest, AFailingStepEndsTheYearProcessWithoutTheClosingMessage)
{
    host.open = {2024, 2025};
    // The liquidation is chosen but not reached: the December close is call 1 and the catalog copy
    // fails as call 2.
    host.yearClose = closeChoice(true, false);
    workers.failingCall = 2;  // the catalog copy
    commands.CierreContable();
    EXPECT_EQ(log.events.mid(log.events.size() - 3),
              QStringList({u"SINC_CAT_CONTABLE 2024>2025"_qs, u"failure falla"_qs, u"idle"_qs}));

    log.events.clear();
    host.answers = {true};
    // The count stood at 2 after the failed close, and this process makes no worker call before
    // its carry-forward, so that one is call 3.
    workers.failingCall = 3;  // the carry-forward
    commands.CierreInventarios();
    EXPECT_EQ(log.events.mid(log.events.size() - 3),
              QStringList({u"CarryForward 2024>2025"_qs, u"failure falla"_qs, u"idle"_qs}));

    // A closing the worker refuses (the liquidation no longer clears a result
    // account) says why in a plain message, and ends the close.
    log.events.clear();
    host.yearClose = closeChoice(false, true);
    // With a liquidation entry present the closing does not ask whether to go on; otherwise the
    // empty answer list would say No and end the run before the sixth call.
    workers.entries = {u"LIQ"_qs};
    workers.failingCall = 6;  // the closing: the calls of the runs above, its month close and catalog copy came first
    workers.refusal = u"Debe liquidar de nuevo las cuentas de resultado antes de la partida de cierre"_qs;
    commands.CierreContable();
    EXPECT_EQ(log.events.mid(log.events.size() - 3),
              QStringList({u"GEN_PDA_CIEAPE 2024>2025 AC DE"_qs, u"refuse "_qs + workers.refusal, u"idle"_qs}));
}

TEST_F(PeriodCommandsTest, TheCarryForwardRunsAsOneUnitIntoTheNextYear)
{
    host.open = {2024, 2025};
    host.answers = {false};
    commands.CierreInventarios();
    // A No leaves just the two rights and the question, which names both years so the person sees
    // where the balances go.
    EXPECT_EQ(log.events,
              QStringList({u"right Add"_qs, u"right Del"_qs,
                           u"ask Esta Seguro de Cerrar el AÑO: 2024 y trasladar los saldos\nAl siguiente periodo AÑO: 2025"_qs}));

    log.events.clear();
    host.answers = {true};
    commands.CierreInventarios();
    // The receiving year is read again after the carry-forward and before the busy state ends.
    EXPECT_EQ(log.events.mid(3), QStringList({u"busy"_qs, u"CarryForward 2024>2025"_qs, u"refresh 2025"_qs, u"idle"_qs,
                                              u"inform Proceso finalizado"_qs}));
}

TEST_F(PeriodCommandsTest, TheMasterUpdateCopiesFromTheChosenYearIntoTheCurrentOne)
{
    const QStringList head = {u"right Add"_qs, u"ask Esta Seguro de Actualizar los maestros del año 2024"_qs};
    host.answers = {true};
    // Position 0 of the offered 2023,2024 is 2023, which becomes the source; the target is the
    // current year.
    host.sourcePosition = 0;
    commands.ActualizaMaestros();
    EXPECT_EQ(log.events, head + QStringList({u"ask source 2023,2024"_qs, u"busy"_qs, u"SINC_CAT_INVENTAR 2023>2024"_qs,
                                              u"idle"_qs, u"inform Proceso finalizado"_qs}));

    log.events.clear();
    host.answers = {true};
    host.sourcePosition = -1;
    commands.ActualizaMaestros();
    // A cancelled source choice ends the command before it becomes busy, even though the question
    // before it was answered with Yes.
    EXPECT_EQ(log.events, head + QStringList({u"ask source 2023,2024"_qs}));
}

TEST_F(PeriodCommandsTest, TheNewYearIsMadeUnderTheWaitWindowAndItsFailureShown)
{
    struct Case {
        bool initialise;
        YearCreation::Outcome outcome;
        QStringList after;
    };
    // To initialise a year means not to carry the masters, so the flag reaches the host inverted:
    // false gives "carry 1", true gives "carry 0". A successful creation ends without a message,
    // hence the empty list in the first case.
    const QList<Case> cases = {
        {false, YearCreation::Outcome::Opened, {}},
        {true, YearCreation::Outcome::NotOpened, {u"refuse Se creo el nuevo periodo, pero fue imposible accesarlo"_qs}},
        {false, YearCreation::Outcome::NotCreated, {u"errors Base de datos ya existe"_qs}},
    };
    for (const Case& c : cases) {
        log.events.clear();
        // The year 2026 is not the one after the current 2024: this command takes the year chosen
        // in the dialog as it is, unlike the closes.
        host.newYear = {true, 2026, c.initialise};
        host.creation = {c.outcome, {}, {u"Base de datos ya existe"_qs}};
        commands.CreateNewYear();
        // The wait window closes before any message in all three cases, so an error is not hidden
        // behind it.
        EXPECT_EQ(log.events,
                  QStringList({u"right Add"_qs, u"ask new year"_qs, u"wait Working Creando el nuevo periodo"_qs,
                               u"create 2026 carry %1"_qs.arg(int(!c.initialise)), u"stop wait"_qs}) +
                      c.after);
    }
}

TEST_F(PeriodCommandsTest, EachYearProcessAsksNothingWithoutItsRights)
{
    struct Case {
        void (PeriodCommands::*command)();
        QString refused;
        QStringList asked;
    };
    // The accounting close is refused its second right, which shows that both are asked and in
    // which order. The others are refused the first, after which the second must not be asked.
    const QList<Case> cases = {
        {&PeriodCommands::CierreContable, u"Del"_qs, {u"right Add"_qs, u"right Del"_qs}},
        {&PeriodCommands::CierreInventarios, u"Add"_qs, {u"right Add"_qs}},
        {&PeriodCommands::ActualizaMaestros, u"Add"_qs, {u"right Add"_qs}},
        {&PeriodCommands::CreateNewYear, u"Add"_qs, {u"right Add"_qs}},
    };
    for (const Case& c : cases) {
        log.events.clear();
        host.refusedRights = {c.refused};
        (commands.*c.command)();
        EXPECT_EQ(log.events, c.asked);
    }
    // Cancelled dialogs run nothing either.
    host.refusedRights.clear();
    log.events.clear();
    // A choice built from empty braces is not accepted, the same as leaving the dialog by its
    // cancel button.
    host.yearClose = {};
    commands.CierreContable();
    host.newYear = {};
    commands.CreateNewYear();
    // Both runs share one log: three events of the accounting close, then two of the new year.
    EXPECT_EQ(log.events, QStringList({u"right Add"_qs, u"right Del"_qs, u"ask year close"_qs, u"right Add"_qs,
                                       u"ask new year"_qs}));
}

}  // namespace
}  // namespace nv
