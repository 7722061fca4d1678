/*
 * Tests the counters that propose and store document numbers, on a year's real Correlativos table.
 * GetCorrelativo works out the next number without storing it, and UpdateCorrelativo stores the
 * number used, inside whatever transaction the caller has open. The last tests hold a transaction
 * on a second connection to force a lock conflict, and script the user's answer to the question
 * that follows.
 */
#include "datalayer/company/clsCorrelativos.h"
#include "testsupport/YearFixture.h"
#include "platform/prompts/ScriptedPrompter.h"

#include <functional>

namespace nv::test {
namespace {

class CorrelativosTest : public YearTest {
protected:
    // EXPECT is used because the fatal ASSERT macros can't be used in a constructor.
    CorrelativosTest() { EXPECT_TRUE(m_counters.connect(m_year)); }

    // Writes the row directly, past UpdateCorrelativo, so that a test can start from a null or a
    // blank-padded number.
    void storeRaw(const QString& key, const Value& number)
    {
        db::Command(*m_year.connection, u"INSERT INTO Correlativos (Codigo, Correlativo) VALUES (:k, :n)"_qs)
            .bind(u"k"_qs, Value(key))
            .bind(u"n"_qs, number)
            .execute();
    }
    QString stored(const QString& key) const
    {
        db::Recordset rows;
        rows.openStatic(db::Command(*m_year.connection, u"SELECT Correlativo FROM Correlativos WHERE Codigo = :k"_qs)
                            .bind(u"k"_qs, Value(key)));
        return rows.eof() ? u"<none>"_qs : rows.field(0).textOr();
    }

    clsCorrelativos m_counters;
};

struct NextCase {
    Value stored;  // Empty: no row
    const char16_t* next;
};

class NextNumberTest : public CorrelativosTest, public ::testing::WithParamInterface<NextCase> {};

TEST_P(NextNumberTest, AdvancesTheLastRunOfDigitsKeepingItsWidth)
{
    // An empty Value inserts no row, while Value::null() inserts a row holding null; both must
    // lead to "1".
    if (!GetParam().stored.isEmpty())
        storeRaw(u"1CAJA01"_qs, GetParam().stored);
    EXPECT_EQ(m_counters.GetCorrelativo(u"1CAJA01"_qs), QString::fromUtf16(GetParam().next));
    EXPECT_EQ(m_counters.Correlativo(), QString::fromUtf16(GetParam().next));
    EXPECT_EQ(m_counters.GetCorrelativo(u"1CAJA01"_qs), QString::fromUtf16(GetParam().next)) << "nothing is stored";
}

// The width is a minimum, not a limit: "A-0009" becomes "A-0010", while "F-9999" has no room left
// and grows to "F-10000". Leading blanks don't count as width, so a right-aligned 9 gives a plain
// "10".
INSTANTIATE_TEST_SUITE_P(Counters, NextNumberTest,
                         ::testing::Values(NextCase{Value(), u"1"}, NextCase{Value::null(), u"1"},
                                           NextCase{Value(u"9"_qs), u"10"}, NextCase{Value(u"A-0009"_qs), u"A-0010"},
                                           NextCase{Value(u"A12"_qs), u"A13"}, NextCase{Value(u"A099"_qs), u"A100"},
                                           NextCase{Value(u"00000099"_qs), u"00000100"},
                                           NextCase{Value(u"F-9999"_qs), u"F-10000"},
                                           // A document's number as stored, right-aligned in eight.
                                           NextCase{Value(u"       9"_qs), u"10"},
                                           NextCase{Value(u"      99"_qs), u"100"}));

TEST_F(CorrelativosTest, StoringANewKeyCreatesOneRowAndTheNextNumberFollowsIt)
{
    // Proposing "1" creates no row; the store that follows must insert one, since there is nothing
    // to update.
    EXPECT_EQ(m_counters.GetCorrelativo(u"20101"_qs), u"1");
    EXPECT_TRUE(m_counters.UpdateCorrelativo(u"20101"_qs, u"1"_qs));
    EXPECT_EQ(count(u"SELECT count(*) FROM Correlativos WHERE Codigo = '20101'"_qs), 1);
    EXPECT_EQ(m_counters.GetCorrelativo(u"20101"_qs), u"2");
    EXPECT_EQ(m_counters.status(), StatusObjectEnum::SONormal);
}

TEST_F(CorrelativosTest, ACounterNeverMovesBackwardsWithinItsSeries)
{
    // Workstation A proposed 10, B stored 10, C stored 11; A's late store of 10 must not undo C's.
    m_counters.UpdateCorrelativo(u"k"_qs, u"F-0010"_qs);
    m_counters.UpdateCorrelativo(u"k"_qs, u"F-0011"_qs);
    // The late store succeeds although it changes nothing: 10 is below the stored 11, and the
    // caller has no failure to handle.
    EXPECT_TRUE(m_counters.UpdateCorrelativo(u"k"_qs, u"F-0010"_qs));
    EXPECT_EQ(stored(u"k"_qs), u"F-0011");
    EXPECT_EQ(m_counters.GetCorrelativo(u"k"_qs), u"F-0012");

    // Numbers stored right-aligned are one series whatever their blanks.
    m_counters.UpdateCorrelativo(u"r"_qs, u"      10"_qs);
    EXPECT_TRUE(m_counters.UpdateCorrelativo(u"r"_qs, u"       9"_qs));
    EXPECT_EQ(stored(u"r"_qs), u"      10");

    // Another series starts over.
    m_counters.UpdateCorrelativo(u"k"_qs, u"G-0001"_qs);
    // The text before the digits tells the series. "G-" differs from "F-", so 1 may replace 11
    // here.
    EXPECT_EQ(stored(u"k"_qs), u"G-0001");
}

TEST_F(CorrelativosTest, TheStoreBelongsToTheCallersTransaction)
{
    // UpdateCorrelativo must not commit by itself: if the document is rolled back, its number has
    // to be given back with it.
    m_year.connection->beginTrans();
    m_counters.UpdateCorrelativo(u"k"_qs, u"5"_qs);
    m_year.connection->rollbackTrans();
    EXPECT_EQ(stored(u"k"_qs), u"<none>");
}

// A prompter that runs `onAsk` when asked and then answers with `answer`.
class ActingPrompter : public ScriptedPrompter {
public:
    std::function<void()> onAsk;
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override
    {
        // Runs before the answer is returned, so the conflict is already gone when the Yes leads
        // to another attempt.
        if (onAsk)
            onAsk();
        return ScriptedPrompter::message(text, title, icon, buttons);
    }
};

TEST_F(CorrelativosTest, ALockConflictAsksAndYesStoresOnceTheOtherWorkstationIsDone)
{
    const auto other = otherWorkstation();
    // The open transaction on the second connection is enough to make the store fail with a lock
    // conflict.
    other->beginTrans();
    auto prompter = std::make_shared<ActingPrompter>();
    prompter->onAsk = [&] {
        // Guards against a second question, when there would be no transaction left to commit.
        if (other->transactionLevel() > 0)
            other->commitTrans();
    };
    prompter->thenAnswer(Prompter::Answer::Yes);
    PrompterScope scope(prompter);

    EXPECT_TRUE(m_counters.UpdateCorrelativo(u"k"_qs, u"7"_qs));

    // One question means that the attempt after the Yes went through.
    ASSERT_EQ(prompter->asked().size(), 1);
    EXPECT_EQ(prompter->asked()[0].title, u"Descripcion del error");
    EXPECT_TRUE(prompter->asked()[0].text.endsWith(u"\r\nDesea intentar nuevamente?"));
    EXPECT_EQ(prompter->asked()[0].icon, Prompter::Icon::Question);
    EXPECT_EQ(stored(u"k"_qs), u"7");
    // The first attempt is reported even though the store succeeds in the end.
    ASSERT_EQ(reports().size(), 1);
    EXPECT_EQ(reports()[0].procedure, u"clsCorrelativos.UpdateCorrelativo");
}

TEST_F(CorrelativosTest, AnsweringNoRaisesTheConflictWithTheMethodAppendedToItsSource)
{
    const auto other = otherWorkstation();
    other->beginTrans();
    auto prompter = std::make_shared<ScriptedPrompter>();
    prompter->thenAnswer(Prompter::Answer::No);
    PrompterScope scope(prompter);

    const NvError error = errorOf([&] { m_counters.UpdateCorrelativo(u"k"_qs, u"7"_qs); });
    // Ended before the table is read, so the check doesn't depend on the other connection's lock.
    other->rollbackTrans();

    EXPECT_EQ(error.number(), dberr::LockConflict);
    // The method name is added after the source the error already had, so the place where it arose
    // stays readable.
    EXPECT_TRUE(error.source().endsWith(u".clsCorrelativos.UpdateCorrelativo")) << error.source().toStdString();
    // Refusing the retry leaves the object marked as cancelled, besides raising the error.
    EXPECT_EQ(m_counters.status(), StatusObjectEnum::SOProcessCancel);
    EXPECT_EQ(stored(u"k"_qs), u"<none>");
    EXPECT_EQ(reports().size(), 1) << "reported once, before the question";
}

}  // namespace
}  // namespace nv::test
