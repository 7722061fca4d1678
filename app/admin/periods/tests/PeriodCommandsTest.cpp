#include "app/admin/periods/PeriodCommands.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

namespace nv {
namespace {

// One log for the host and the workers, so the order between them shows.
struct Log {
    QStringList events;
};

class SpyHost : public PeriodHost {
public:
    explicit SpyHost(Log& log) : m_log(log) {}

    YearRef currentYear() const override { return YearRef{nullptr, 2024}; }
    QDate workingDate() const override { return QDate(2024, 3, 15); }
    bool checkRight(const QString& action) override
    {
        m_log.events << u"right "_qs + action;
        return hasRight;
    }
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
    void setBusy(bool busy) override { m_log.events << (busy ? u"busy"_qs : u"idle"_qs); }
    void showWait(const QString& clip, const QString& message) override
    {
        m_log.events << u"wait "_qs + clip + u" "_qs + message;
    }
    void stopWait() override { m_log.events << u"stop wait"_qs; }
    void showFailure(const ProcResult& result) override
    {
        m_log.events << u"failure "_qs + (result.error ? result.error->description() : QString());
    }

    bool hasRight = true;
    MonthCloseChoice monthChoice;
    bool recalculate = true;

private:
    Log& m_log;
};

class SpyWorkers : public PeriodWorkers {
public:
    explicit SpyWorkers(Log& log) : m_log(log) {}

    ProcResult closeMonth(MonthStep step, const YearRef& year, const QDate& first, const QDate& last) override
    {
        static const char16_t* const names[] = {u"Articulos", u"Cuentas", u"Partidas"};
        return answer(QString::fromUtf16(names[static_cast<int>(step)]) + u" "_qs + QString::number(year.year) +
                      u" "_qs + first.toString(Qt::ISODate) + u".."_qs + last.toString(Qt::ISODate));
    }
    ProcResult recalculate(const YearRef& year) override
    {
        return answer(u"ReActualizar "_qs + QString::number(year.year));
    }

    // The call (counted from 1) that fails; 0 for none.
    int failingCall = 0;

private:
    ProcResult answer(const QString& call)
    {
        m_log.events << call;
        ProcResult result;
        if (++m_calls == failingCall) {
            result.code = -1;
            result.error = NvError(5, u"falla"_qs);
        }
        return result;
    }

    Log& m_log;
    int m_calls = 0;
};

class PeriodCommandsTest : public testing::Test {
protected:
    MonthCloseChoice months(int first, int last)
    {
        MonthCloseChoice choice;
        choice.accepted = true;
        choice.byDates = false;
        choice.firstMonth = first;
        choice.lastMonth = last;
        return choice;
    }
    QStringList calls() const { return log.events.filter(QRegularExpression(u"^(Articulos|Cuentas|Partidas|ReActualizar) "_qs)); }

    Log log;
    SpyHost host{log};
    SpyWorkers workers{log};
    PeriodCommands commands{host, workers};
};

const QString Caption = u"ask Actualizacion de Saldos Año: 2024"_qs;

TEST_F(PeriodCommandsTest, ADateRangeRunsTheThreeClosesOnceWithTheChosenDates)
{
    host.monthChoice.accepted = true;
    host.monthChoice.first = QDate(2024, 3, 5);
    host.monthChoice.last = QDate(2024, 3, 20);
    commands.CierreMensual();
    EXPECT_EQ(log.events, QStringList({u"right Edit"_qs, Caption, u"busy"_qs, u"Articulos 2024 2024-03-05..2024-03-20"_qs,
                                       u"Cuentas 2024 2024-03-05..2024-03-20"_qs,
                                       u"Partidas 2024 2024-03-05..2024-03-20"_qs, u"idle"_qs}));
}

TEST_F(PeriodCommandsTest, AMonthRangeClosesEachWholeMonthAscending)
{
    struct Case {
        int first;
        int last;
        QStringList periods;
    };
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
        EXPECT_EQ(log.events.last(), u"idle"_qs);
    }
    log.events.clear();
    host.monthChoice = months(0, 11);
    commands.CierreMensual();
    EXPECT_EQ(calls().size(), 36);
    EXPECT_EQ(calls().first(), u"Articulos 2024 2024-01-01..2024-01-31"_qs);
}

TEST_F(PeriodCommandsTest, TheFirstFailureIsShownAndEndsTheClose)
{
    host.monthChoice = months(0, 2);
    workers.failingCall = 5;  // the accounts close of February
    commands.CierreMensual();
    EXPECT_EQ(calls().size(), 5);
    EXPECT_EQ(log.events.mid(log.events.size() - 3),
              QStringList({u"Cuentas 2024 2024-02-01..2024-02-29"_qs, u"failure falla"_qs, u"idle"_qs}));
}

TEST_F(PeriodCommandsTest, ARefusedRightOrACancelRunsNothing)
{
    host.hasRight = false;
    commands.CierreMensual();
    commands.RecalcularSaldos();
    EXPECT_EQ(log.events, QStringList({u"right Edit"_qs, u"right Edit"_qs}));

    log.events.clear();
    host.hasRight = true;
    host.recalculate = false;
    commands.CierreMensual();
    commands.RecalcularSaldos();
    EXPECT_EQ(log.events, QStringList({u"right Edit"_qs, Caption, u"right Edit"_qs, u"ask recalculation"_qs}));
}

TEST_F(PeriodCommandsTest, TheRecalculationRunsUnderTheWaitWindow)
{
    const QStringList run = {u"right Edit"_qs, u"ask recalculation"_qs, u"wait Working Recalculando los saldos"_qs,
                             u"ReActualizar 2024"_qs, u"stop wait"_qs};
    commands.RecalcularSaldos();
    EXPECT_EQ(log.events, run);

    log.events.clear();
    workers.failingCall = 2;
    commands.RecalcularSaldos();
    EXPECT_EQ(log.events, run + QStringList({u"failure falla"_qs}));
}

}  // namespace
}  // namespace nv
