/*
 * Exercises the closing, reopening and querying of days in a year's LockDates table. The fixture
 * connects the object under test to the year and collects its NewItem signals, so a test can
 * compare the rows stored with the days announced. Days are announced only once their rows are
 * committed, which the failure and transaction tests at the end depend on.
 */
#include "datalayer/company/clsLockDates.h"
#include "testsupport/YearFixture.h"

namespace nv::test {
namespace {

class LockDatesTest : public YearTest {
protected:
    LockDatesTest()
    {
        m_lockDates.connect(m_year);
        // The lambda runs directly inside the emitting call, so m_events is up to date as soon as
        // add or commit returns.
        QObject::connect(&m_lockDates, &clsLockDates::NewItem,
                         [this](qint32 id, const QDate& day) { m_events.append({id, day}); });
    }

    // Declared before m_lockDates and therefore destroyed after it, so the lambda never outlives
    // the list it appends to.
    QList<std::pair<qint32, QDate>> m_events;
    clsLockDates m_lockDates;
};

const QDate March1(2024, 3, 1);
const QDate March2(2024, 3, 2);
const QDate March3(2024, 3, 3);

TEST_F(LockDatesTest, ClosesEveryDayOfARangeStampedAndAnnouncesEachWithItsId)
{
    EXPECT_EQ(m_lockDates.add(March1, March3), 0);

    EXPECT_EQ(count(u"SELECT count(*) FROM LockDates WHERE User = 'ana'"_qs), 3);
    ASSERT_EQ(m_events.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m_events[i].second, March1.addDays(i));
        // The id in each signal must lead to the row of that same day, not just to some row of the
        // range.
        EXPECT_EQ(text(u"SELECT Fecha FROM LockDates WHERE ID = %1"_qs.arg(m_events[i].first)),
                  Value(March1.addDays(i)).toString());
    }
    EXPECT_FALSE(text(u"SELECT DateEdit FROM LockDates WHERE ID = %1"_qs.arg(m_events[0].first)).isEmpty());
    EXPECT_TRUE(m_lockDates.IsLock(March2));
    // Both ends of the range are closed, and the day after the last one stays open.
    EXPECT_FALSE(m_lockDates.IsLock(QDate(2024, 3, 4)));

    db::Recordset all = m_lockDates.GetRecordSet();
    EXPECT_EQ(all.recordCount(), 3);
}

TEST_F(LockDatesTest, ARangeEndingBeforeItStartsClosesNothingAndOneDayIsTheDefault)
{
    m_lockDates.add(March3, March1);
    EXPECT_EQ(count(u"SELECT count(*) FROM LockDates"_qs), 0);
    m_lockDates.add(March2);
    EXPECT_EQ(count(u"SELECT count(*) FROM LockDates"_qs), 1);
    EXPECT_EQ(m_events.size(), 1);
}

TEST_F(LockDatesTest, DaysAlreadyClosedAreSkippedQuietly)
{
    m_lockDates.add(March2);
    // Drops the signal of the first add, so that only the days of the second are counted.
    m_events.clear();
    m_lockDates.add(March1, March3);
    EXPECT_EQ(count(u"SELECT count(*) FROM LockDates"_qs), 3);
    // Three days are stored but only two are announced: March 2 was closed before and raises
    // neither a signal nor an error.
    ASSERT_EQ(m_events.size(), 2);
    EXPECT_EQ(m_events[0].second, March1);
    EXPECT_EQ(m_events[1].second, March3);
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(LockDatesTest, RemoveReopensARangeAndAnEmptyRangeChangesNothing)
{
    m_lockDates.add(March1, March3);
    m_lockDates.Remove(QDate(2024, 2, 1), QDate(2024, 2, 28));
    EXPECT_EQ(count(u"SELECT count(*) FROM LockDates"_qs), 3);
    m_lockDates.Remove(March2);
    EXPECT_FALSE(m_lockDates.IsLock(March2));
    m_lockDates.Remove(March1, March3);
    EXPECT_FALSE(m_lockDates.IsLock(March3));
    EXPECT_EQ(count(u"SELECT count(*) FROM LockDates"_qs), 0);
}

TEST_F(LockDatesTest, ADayStoredWithATimeOfDayStillCountsAsClosed)
{
    // Written by SQL to get a time of day into the column; comparing the stored text with the bare
    // date would miss this row.
    exec(u"INSERT INTO LockDates (Fecha, User) VALUES ('2024-03-02 10:30:00', 'luis')"_qs);
    EXPECT_TRUE(m_lockDates.IsLock(March2));
    m_lockDates.Remove(March2);
    EXPECT_FALSE(m_lockDates.IsLock(March2));
}

TEST_F(LockDatesTest, AFailureStoresNoDayOfTheRangeAndIsRaisedWithTheProcedureName)
{
    const auto other = otherWorkstation();
    // The open transaction of the other workstation makes add fail with a lock conflict; it is
    // rolled back before the table is counted.
    other->beginTrans();
    const NvError error = errorOf([&] { m_lockDates.add(March1, March3); });
    other->rollbackTrans();

    EXPECT_EQ(error.number(), dberr::LockConflict);
    EXPECT_EQ(error.source(), u"clsLockDates.Add");
    EXPECT_EQ(count(u"SELECT count(*) FROM LockDates"_qs), 0);
    EXPECT_TRUE(m_events.isEmpty());
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports()[0].procedure, u"clsLockDates.Add");
}

TEST_F(LockDatesTest, InsideACallersTransactionTheDaysAreAnnouncedOnlyWhenItCommits)
{
    {
        db::Transaction closing(*m_year.connection);
        // add joins the transaction already open on the year's connection, so its signals wait for
        // the outer result.
        m_lockDates.add(March1, March2);
        EXPECT_TRUE(m_events.isEmpty());
    }  // rolled back
    EXPECT_TRUE(m_events.isEmpty());
    EXPECT_FALSE(m_lockDates.IsLock(March1));

    db::Transaction closing(*m_year.connection);
    m_lockDates.add(March3);
    EXPECT_TRUE(m_events.isEmpty());
    closing.commit();
    // Only March 3 arrives: the signals of the days rolled back above were dropped, not kept for
    // the next commit.
    ASSERT_EQ(m_events.size(), 1);
    EXPECT_EQ(m_events[0].second, March3);
}

}  // namespace
}  // namespace nv::test
