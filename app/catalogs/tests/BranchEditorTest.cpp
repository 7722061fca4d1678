// Mouse input reaches the window first, as it does from the screen.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/catalogs/frmOpenSucursales.h"
#include "app/catalogs/tests/CatalogsFixture.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/EditorFrame.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace nv {
namespace {

using Answer = Prompter::Answer;

class BranchEditor : public test::CatalogsTest {
protected:
    BranchEditor()
    {
        m_editor.setBranches(m_branches);
    }

    SucursalPtr branch(const QString& code, const QString& name = u"Tienda"_qs)
    {
        auto item = std::make_shared<clsSucursal>();
        item->setCuenta(u"       100"_qs);
        item->setSubCuenta(code);
        item->setNombre(name);
        return m_branches->add(item);
    }
    // The box's edit line, given the focus as a person would by clicking it.
    static QLineEdit* edit(QWidget& dialog, const char16_t* name)
    {
        QLineEdit* line = dialog.findChild<AutoText*>(QString::fromUtf16(name))->editBox();
        line->setFocus();
        return line;
    }
    static void press(QWidget& dialog, const char16_t* name)
    {
        QTest::mouseClick(dialog.findChild<QPushButton*>(QString::fromUtf16(name)), Qt::LeftButton);
        QApplication::processEvents();
    }

    std::shared_ptr<clsCuentaSucursales> m_branches = std::make_shared<clsCuentaSucursales>();
    QStringList m_refused;
    bool m_granted = true;
    frmOpenSucursales m_editor{[this](const QString& action) {
        if (!m_granted)
            m_refused << action;
        return m_granted;
    }};
};

TEST_F(BranchEditor, ANewBranchTakesTheProposedCodeAndTheTypedTexts)
{
    const struct {
        QStringList held;
        QString proposed;  // empty: none left, no window
    } cases[] = {
        {{}, u"001"_qs},
        {{u"001"_qs, u"003"_qs}, u"004"_qs},
        {{u"001"_qs, u"999"_qs}, u"002"_qs},
        {{}, QString()},  // every code held
    };
    for (const auto& c : cases) {
        m_branches = std::make_shared<clsCuentaSucursales>();
        m_editor.setBranches(m_branches);
        for (const QString& code : c.held)
            branch(code);
        if (c.proposed.isEmpty())
            for (int number = 1; number <= 999; ++number)
                branch(QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0')));
        QString shownCode;
        if (c.proposed.isEmpty())
            m_prompter->thenAnswer(Answer::Ok);
        else
            onModal([&](QWidget& dialog) {
                shownCode = dialog.findChild<AutoText*>(u"AutoText1"_qs)->text();
                QTest::keyClicks(edit(dialog, u"AutoText2"), u"Norte"_qs);
                QTest::keyClicks(edit(dialog, u"AutoText3"), u"Km 5"_qs);
                press(dialog, u"Command1");
            });
        const SucursalPtr added = m_editor.Add(u"       100"_qs);
        if (c.proposed.isEmpty()) {
            EXPECT_EQ(added, nullptr);
            EXPECT_EQ(messages().last(), frmOpenSucursales::NoCodesLeft);
            continue;
        }
        ASSERT_NE(added, nullptr) << c.proposed.toStdString();
        EXPECT_EQ(shownCode, c.proposed);
        EXPECT_EQ(m_branches->Item(c.proposed), added);
        EXPECT_EQ(added->Cuenta(), u"       100"_qs);
        EXPECT_EQ(added->Nombre().trimmed(), u"Norte"_qs);
        EXPECT_EQ(added->Ubicacion().trimmed(), u"Km 5"_qs);
    }
}

TEST_F(BranchEditor, ABlankNameHoldsBothButtonsAndEscAndTheCloseBoxLeave)
{
    bool stillShown = false;
    bool escLeft = false;
    onModal([&](QWidget& dialog) {
        edit(dialog, u"AutoText2");
        m_prompter->thenAnswer(Answer::Ok).thenAnswer(Answer::Ok);
        press(dialog, u"Command1");
        press(dialog, u"Command2");
        stillShown = dialog.isVisible();
        // Nothing typed: Esc leaves at once, as the close box does.
        QTest::keyClick(edit(dialog, u"AutoText2"), Qt::Key_Escape);
        escLeft = !dialog.isVisible();
        dialog.close();
    });
    EXPECT_EQ(m_editor.Add(u"       100"_qs), nullptr);
    EXPECT_TRUE(stillShown);
    EXPECT_TRUE(escLeft);
    EXPECT_EQ(messages(), (QStringList{u"No deje en blanco el nombre"_qs, u"No deje en blanco el nombre"_qs}));
    EXPECT_EQ(m_branches->Count(), 0);
}

TEST_F(BranchEditor, LeavingAfterAChangeAsksFirst)
{
    const SucursalPtr held = branch(u"001"_qs);
    // Cancel stays, No leaves the branch as it was.
    onModal([&](QWidget& dialog) {
        edit(dialog, u"AutoText2");
        QTest::keyClicks(edit(dialog, u"AutoText2"), u" Sur"_qs);
        m_prompter->thenAnswer(Answer::Cancel).thenAnswer(Prompter::enterAnswer(Prompter::Buttons::YesNoCancel));
        m_prompter->thenAnswer(Answer::No);
        press(dialog, u"Command2");
        EXPECT_TRUE(dialog.isVisible());
        // Esc asks as the close box does; Enter on the question keeps the typing.
        const QString typed = edit(dialog, u"AutoText2")->text();
        QTest::keyClick(edit(dialog, u"AutoText2"), Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(edit(dialog, u"AutoText2")->text(), typed);
        press(dialog, u"Command2");
    });
    EXPECT_EQ(m_editor.Edit(held), held);
    EXPECT_EQ(held->Nombre().trimmed(), u"Tienda"_qs);
    // Yes from the close box saves.
    onModal([&](QWidget& dialog) {
        QTest::keyClicks(edit(dialog, u"AutoText3"), u"Centro"_qs);
        m_prompter->thenAnswer(Answer::Yes);
        dialog.close();
    });
    EXPECT_EQ(m_editor.Edit(held), held);
    EXPECT_EQ(held->Ubicacion().trimmed(), u"Centro"_qs);
    EXPECT_EQ(messages(), QStringList(4, EditorFrame::UnsavedQuestion));
}

TEST_F(BranchEditor, RefusedRightsAndUnknownBranchesShowNoWindow)
{
    const SucursalPtr held = branch(u"001"_qs);
    const SucursalPtr stranger = std::make_shared<clsSucursal>();
    stranger->setSubCuenta(u"007"_qs);
    EXPECT_EQ(m_editor.Edit(stranger), nullptr);
    m_prompter->thenAnswer(Answer::Ok);
    EXPECT_TRUE(m_editor.Remove(held));
    EXPECT_EQ(m_editor.Edit(held), nullptr) << "a branch marked for deletion";

    m_granted = false;
    const SucursalPtr other = branch(u"002"_qs);
    EXPECT_EQ(m_editor.Add(u"       100"_qs), nullptr);
    EXPECT_EQ(m_editor.Edit(other), nullptr);
    EXPECT_FALSE(m_editor.Remove(other));
    EXPECT_EQ(m_refused, (QStringList{u"Add"_qs, u"Edit"_qs, u"Del"_qs}));
    EXPECT_EQ(other->SubCuenta(), u"002"_qs);
    EXPECT_FALSE(m_editor.isVisible());
}

}  // namespace
}  // namespace nv
