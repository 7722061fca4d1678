#include "app/documents/compound/editor/CompoundNumberCheck.h"

#include "platform/prompts/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

using Answer = Prompter::Answer;

TEST(CompoundNumberCheck, EachAnswerOfTheNumberBox)
{
    const QString blank = QStringLiteral("El documento no puede quedar en blanco");
    const QString exists = QStringLiteral("El Numero de documento ya existe");
    const QString see = QStringLiteral("El documento ya existe, Desea Verlo Nuevamente");
    struct Case {
        const char* what;
        const char* typed;
        bool adding;
        bool bundled;         // a bundle holds the stored invoice
        QList<Answer> answers;
        bool accepted;
        const char* box;
        QStringList asked;
        bool shown;
    };
    // "      15" is the invoice's own number; "      20" is stored, "      30" is free.
    const Case cases[] = {
        {"blank", "   ", true, true, {Answer::Ok}, false, "        ", {blank}, false},
        {"own number", "15", false, true, {}, true, "      15", {}, false},
        {"free number", "30", true, true, {}, true, "      30", {}, false},
        {"stored, editing", "20", false, true, {Answer::Ok}, false, "      15", {exists}, false},
        {"stored, adding, No", "20", true, true, {Answer::No}, false, "      20", {see}, false},
        {"stored, adding, Yes", "20", true, true, {Answer::Yes}, true, "      20", {see}, true},
        {"stored outside bundles", "20", true, false, {Answer::Yes, Answer::Ok}, false, "      20", {see, exists}, false},
        {"cut to eight", "123456789", true, true, {}, true, "12345678", {}, false},
    };
    for (const auto& c : cases) {
        auto prompts = std::make_shared<ScriptedPrompter>();
        PrompterScope scope(prompts);
        for (Answer a : c.answers)
            prompts->thenAnswer(a);
        TMTransaccionPtr shown;
        const auto holder = std::make_shared<clsTMTransaccion>();
        CompoundNumberCheck check({[](const QString& n) { return n == QStringLiteral("      20"); },
                                   [&](const QString&) { return c.bundled ? holder : TMTransaccionPtr(); },
                                   [&](const TMTransaccionPtr& b) { shown = b; }});
        const auto outcome = check.check(QString::fromLatin1(c.typed), QStringLiteral("      15"), c.adding);
        EXPECT_EQ(outcome.accepted, c.accepted) << c.what;
        EXPECT_EQ(outcome.box, QString::fromLatin1(c.box)) << c.what;
        QStringList asked;
        for (const auto& q : prompts->asked())
            asked << q.text;
        EXPECT_EQ(asked, c.asked) << c.what;
        EXPECT_EQ(shown == holder, c.shown) << c.what;
    }
}

}  // namespace
}  // namespace nv
