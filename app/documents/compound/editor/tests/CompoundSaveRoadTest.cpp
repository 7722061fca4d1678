#include "app/documents/compound/editor/CompoundSaveRoad.h"

#include "platform/prompts/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace nv {
namespace {

using Answer = Prompter::Answer;
using Written = CompoundSaveRoad::Written;

// Records what the road asks of the editor, in order.
class FakeEditor : public CompoundSaveRoad::Port {
public:
    QString number = QStringLiteral("      15");
    QString account = QStringLiteral("        A1");
    bool isReadOnly = false;
    bool changedByPerson = true;
    bool inUse = false;
    bool noLedger = false;
    bool fills = true;
    QList<Written> writes;  // answers of the next writes; Stored when none left
    bool cycle = false;
    CompoundSaveRoad* road = nullptr;
    QStringList log;

    QString numberText() const override { return number; }
    QString accountText() const override { return account; }
    bool readOnly() const override { return isReadOnly; }
    bool unsaved() const override { return changedByPerson; }
    bool numberInUse(const QString&) override { return inUse; }
    void proposeNextNumber() override { log << "propose"; }
    void focusNumber() override { log << "focus"; }
    bool lacksLedgerAccount() override { return noLedger; }
    bool fillBundle() override
    {
        log << "fill";
        return fills;
    }
    Written writeBundle(CompoundSaveRoad::Mode mode) override
    {
        log << (mode == CompoundSaveRoad::Adding ? "add" : "update");
        return writes.isEmpty() ? Written::Stored : writes.takeFirst();
    }
    void print() override { log << "print"; }
    bool addCycleOption() const override { return cycle; }
    void startNext() override
    {
        log << "next";
        road->setMode(CompoundSaveRoad::Adding);
    }
    void hide() override { log << "hide"; }
};

class CompoundSaveRoadTest : public ::testing::Test {
protected:
    CompoundSaveRoadTest() { editor.road = &road; }

    QStringList askedTexts() const
    {
        QStringList texts;
        for (const auto& q : prompts->asked())
            texts << q.text;
        return texts;
    }

    std::shared_ptr<ScriptedPrompter> prompts = std::make_shared<ScriptedPrompter>();
    PrompterScope scope{prompts};
    FakeEditor editor;
    CompoundSaveRoad road{editor};
};

TEST_F(CompoundSaveRoadTest, CloseAsksAndOnlyYesHides)
{
    prompts->thenAnswer(Answer::No).thenAnswer(Answer::Yes);
    road.run(CompoundSaveRoad::Close);
    EXPECT_TRUE(editor.log.isEmpty());
    road.run(CompoundSaveRoad::Close);
    EXPECT_EQ(editor.log, QStringList{"hide"});
    EXPECT_EQ(askedTexts(), QStringList(2, QStringLiteral("Esta seguro de Salir de facturacion")));
}

// Enter answers the close question: it keeps what the person changed; a
// bundle nobody changed closes at once, unasked.
TEST_F(CompoundSaveRoadTest, EnterOnTheCloseQuestionKeepsTheChanges)
{
    editor.changedByPerson = true;
    prompts->thenAnswer(Prompter::enterAnswer(Prompter::Buttons::NoYes));
    road.run(CompoundSaveRoad::Close);
    ASSERT_EQ(prompts->asked().size(), 1);
    EXPECT_EQ(prompts->asked().last().text, QStringLiteral("Esta seguro de Salir de facturacion"));
    EXPECT_EQ(prompts->asked().last().buttons, Prompter::Buttons::NoYes);
    EXPECT_FALSE(editor.log.contains(QStringLiteral("hide")));

    editor.changedByPerson = false;
    road.run(CompoundSaveRoad::Close);
    EXPECT_EQ(prompts->asked().size(), 1) << "nothing changed, nothing asked";
    EXPECT_TRUE(editor.log.contains(QStringLiteral("hide")));
}

TEST_F(CompoundSaveRoadTest, StopsBeforeWritingOnEachRefusal)
{
    struct Case { const char* what; QString number; QString account; bool inUse; Answer answer; bool fills;
                  qint16 action; QStringList log; QStringList asked; };
    const QString complete = QStringLiteral("El documento no esta completo revise");
    const QString printQ = QStringLiteral("Esta seguro de imprimir el documento");
    const QString inUseQ = QStringLiteral("El documento ya existe, desea utilizar el correlativo");
    const Case cases[] = {
        {"no number", "", "        A1", false, Answer::Ok, true, 2, {}, {complete}},
        {"no account", "      15", "", false, Answer::Ok, true, 1, {}, {complete}},
        {"print declined", "      15", "        A1", false, Answer::No, true, 1, {}, {printQ}},
        {"number in use, Yes", "      15", "        A1", true, Answer::Yes, true, 2, {"propose", "focus"}, {inUseQ}},
        {"number in use, No", "      15", "        A1", true, Answer::No, true, 2, {"focus"}, {inUseQ}},
        {"fill refused", "      15", "        A1", false, Answer::Ok, false, 2, {"fill"}, {}},
    };
    for (const auto& c : cases) {
        auto scripted = std::make_shared<ScriptedPrompter>();
        PrompterScope inner(scripted);
        if (!c.asked.isEmpty())
            scripted->thenAnswer(c.answer);
        FakeEditor fake;
        fake.number = c.number;
        fake.account = c.account;
        fake.inUse = c.inUse;
        fake.fills = c.fills;
        CompoundSaveRoad r(fake);
        r.run(c.action);
        EXPECT_EQ(fake.log, c.log) << c.what;
        QStringList asked;
        for (const auto& q : scripted->asked())
            asked << q.text;
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(r.mode(), CompoundSaveRoad::Adding) << c.what;
    }
}

TEST_F(CompoundSaveRoadTest, ARefusedWriteKeepsTheWindowAndARetryAddsOnceThenUpdates)
{
    editor.writes = {Written::Refused};
    road.run(CompoundSaveRoad::Save);
    EXPECT_EQ(editor.log, (QStringList{"fill", "add"}));
    EXPECT_EQ(road.mode(), CompoundSaveRoad::Adding);

    road.run(CompoundSaveRoad::Save);
    EXPECT_EQ(editor.log, (QStringList{"fill", "add", "fill", "add", "hide"}));
    EXPECT_EQ(road.mode(), CompoundSaveRoad::Editing);

    editor.inUse = true;  // its own number: not asked while editing
    road.run(CompoundSaveRoad::Save);
    EXPECT_EQ(editor.log.mid(5), (QStringList{"fill", "update", "hide"}));
    EXPECT_TRUE(prompts->asked().isEmpty());
}

TEST_F(CompoundSaveRoadTest, ANumberTakenInsideTheWriteBecomesTheNumberQuestion)
{
    editor.writes = {Written::NumberTaken};
    prompts->thenAnswer(Answer::Yes);
    road.run(CompoundSaveRoad::Save);
    EXPECT_EQ(editor.log, (QStringList{"fill", "add", "propose", "focus"}));
    EXPECT_EQ(road.mode(), CompoundSaveRoad::Adding);
}

TEST_F(CompoundSaveRoadTest, TheLedgerWarningDoesNotStopTheSave)
{
    editor.noLedger = true;
    prompts->thenAnswer(Answer::Ok);
    road.run(CompoundSaveRoad::Save);
    EXPECT_EQ(askedTexts(), QStringList{QStringLiteral("la cuenta contable de este cliente esta vacia")});
    EXPECT_EQ(editor.log, (QStringList{"fill", "add", "hide"}));
}

TEST_F(CompoundSaveRoadTest, TheAddCycleFollowsTheModeTheSaveBeganIn)
{
    editor.cycle = true;
    prompts->thenAnswer(Answer::Yes);
    road.run(CompoundSaveRoad::Print);
    EXPECT_EQ(editor.log, (QStringList{"fill", "add", "print", "next"}));
    EXPECT_TRUE(road.inAddCycle());
    EXPECT_EQ(road.mode(), CompoundSaveRoad::Adding);

    editor.log.clear();
    road.run(CompoundSaveRoad::Save);  // a plain save of the cycle hides, the flag stays
    EXPECT_EQ(editor.log, (QStringList{"fill", "add", "hide"}));
    EXPECT_TRUE(road.inAddCycle());

    editor.log.clear();
    prompts->thenAnswer(Answer::Yes);
    road.run(CompoundSaveRoad::Print);  // now editing: print hides
    EXPECT_EQ(editor.log, (QStringList{"fill", "update", "print", "hide"}));

    prompts->thenAnswer(Answer::Yes);
    road.run(CompoundSaveRoad::Close);
    EXPECT_FALSE(road.inAddCycle());
}

TEST_F(CompoundSaveRoadTest, AReadOnlyBundleIsPrintedWithoutWritingAndNeverSaved)
{
    editor.isReadOnly = true;
    road.setMode(CompoundSaveRoad::Editing);
    road.run(CompoundSaveRoad::Save);
    EXPECT_TRUE(editor.log.isEmpty());
    prompts->thenAnswer(Answer::No).thenAnswer(Answer::Yes);
    road.run(CompoundSaveRoad::Print);
    EXPECT_TRUE(editor.log.isEmpty());
    road.run(CompoundSaveRoad::Print);
    EXPECT_EQ(editor.log, (QStringList{"print", "hide"}));
}

}  // namespace
}  // namespace nv
