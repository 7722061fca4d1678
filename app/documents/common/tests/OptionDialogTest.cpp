/*
 * Exercises the option dialog shown before a document or report through a small subclass with two
 * required lists and an origin box. A use starts with ShowOptions, which fills the lists and may
 * refuse; "Continuar" then calls readChoice and hides the dialog, while the ways of leaving record
 * Salir and empty it. The same dialog can be used again, so several tests set up an earlier choice
 * or restriction and check that it does not leak into the next use. The default button setting and
 * the browser selection are shared by the process and are reset after each test.
 */
#include "app/documents/common/BrowserSelection.h"
#include "app/documents/common/OptionDialog.h"
#include "app/shell/MainSystem.h"
#include "platform/prompts/ScriptedPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace nv {
namespace {

// Two lists, both required; "Continuar" records the codes it read.
class TwoListDialog : public OptionDialog {
public:
    // The lists must exist before they are placed in the grid and named as required. The origin
    // box stays out of the required ones, so an empty origin does not hold back "Continuar".
    explicit TwoListDialog(Keys keys) : OptionDialog(QStringLiteral("frmTest"), QStringLiteral("Prueba"), keys, nullptr)
    {
        first = makeList(QStringLiteral("Combo1"));
        second = makeList(QStringLiteral("Combo2"));
        origin = makeOriginBox(QStringLiteral("Combo4"));
        rows()->addWidget(makeLabel(QStringLiteral("Label1"), QStringLiteral("Bodega:"), openingLabelFont()), 0, 0);
        rows()->addWidget(first, 0, 1);
        rows()->addWidget(second, 1, 1);
        rows()->addWidget(origin, 2, 1);
        setRequiredLists({first, second});
    }

    // The steps a concrete ShowOptions takes, with plain entries for the collections.
    bool ShowOptions(const QStringList& firsts, const QStringList& seconds, const QString& preset,
                     const QStringList& offered = {})
    {
        // The refusal comes before any list is touched. Its result is returned as it is, so the
        // caller sees false and does not go on to show the dialog.
        if (firsts.isEmpty())
            return refuse(QStringLiteral("No hay definida ninguna bodega para el descargo?"));
        fill(*first, firsts);
        // With no offered entries restrictTo reports false and the full list is filled in. With
        // some, it has already filled the list with just those and disabled it, so filling again
        // would undo the restriction.
        if (!restrictTo(*second, offered))
            fill(*second, seconds);
        // First entries are chosen before the preset, so a preset that is found overrides entry 0
        // and one that is not found leaves a valid selection behind.
        selectFirst({first, second});
        selectPreset(*first, preset);
        return true;
    }

    using OptionDialog::browserEntry;
    using OptionDialog::continuar;
    using OptionDialog::salir;
    using OptionDialog::showModal;

    QComboBox* first = nullptr;
    QComboBox* second = nullptr;
    QComboBox* origin = nullptr;
    QStringList read;

protected:
    // The codes go to read rather than being fetched from the lists afterwards, so a test can tell
    // whether "Continuar" got this far: read stays empty when the dialog is left or held back.
    void readChoice() override { read = {codeOf(*first), codeOf(*second)}; }
};

class OptionDialogTest : public testing::Test {
protected:
    void TearDown() override
    {
        // Both values live outside the dialog and would change how Enter works, or what a browser
        // tab offers, in whichever test runs next.
        basMainSystem().gDefaultButton = false;
        BrowserSelection::set({});
    }

    std::shared_ptr<ScriptedPrompter> prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope scope{prompter};
    const QStringList warehouses = {u"01 Central"_qs, u"05 Norte"_qs, u"07 Sur"_qs};
    const QStringList types = {u"01 Factura"_qs, u"02 Credito fiscal"_qs};
};

TEST_F(OptionDialogTest, ContinuarReadsTheCodesOfTheSelectedEntriesAndNeedsEveryList)
{
    TwoListDialog dialog(OptionDialog::Keys::DefaultButton);
    ASSERT_TRUE(dialog.ShowOptions(warehouses, types, QString()));
    // Removes the selection from a required list that does have entries. "Continuar" must then do
    // nothing: the choice stays None and no codes are read.
    dialog.second->setCurrentIndex(-1);
    dialog.continuar()->click();
    EXPECT_EQ(dialog.results.choice, OptionResults::None);
    EXPECT_TRUE(dialog.read.isEmpty());

    dialog.second->setCurrentIndex(1);
    dialog.first->setCurrentIndex(2);
    dialog.continuar()->click();
    EXPECT_TRUE(dialog.results.continued());
    EXPECT_EQ(dialog.read, QStringList({u"07"_qs, u"02"_qs}));
    // "Continuar" only hides: the lists stay as they were.
    EXPECT_EQ(dialog.first->count(), 3);
}

TEST_F(OptionDialogTest, SalirEscapeAndTheCloseBoxAllLeaveChoiceTwoAndUnload)
{
    // The three ways run through one set of checks because they must end alike. The Esc key is
    // sent to a list and not to the dialog, so it also shows that the list does not swallow it.
    const QList<std::pair<const char*, std::function<void(TwoListDialog&)>>> ways = {
        {"Salir", [](TwoListDialog& d) { d.salir()->click(); }},
        {"Esc", [](TwoListDialog& d) { QTest::keyClick(d.first, Qt::Key_Escape); }},
        {"close box", [](TwoListDialog& d) { d.close(); }},
    };
    for (const auto& [name, leave] : ways) {
        TwoListDialog dialog(OptionDialog::Keys::DefaultButton);
        // A stale Continuar left in place would make a cancelled dialog look accepted, so the test
        // starts from one.
        dialog.results.choice = OptionResults::Continuar;  // an earlier use
        // Restricting the second list disables it, which gives the unload something to undo:
        // afterwards the list must be enabled again and the origin box disabled.
        dialog.ShowOptions(warehouses, types, QString(), {u"05 Credito fiscal"_qs});
        dialog.origin->setEditText(u"Central"_qs);
        dialog.show();
        dialog.first->setFocus();
        ASSERT_FALSE(dialog.second->isEnabled());
        leave(dialog);
        EXPECT_EQ(dialog.results.choice, OptionResults::Salir) << name;
        EXPECT_FALSE(dialog.isVisible()) << name;
        EXPECT_EQ(dialog.first->count(), 0) << name;
        EXPECT_TRUE(dialog.second->isEnabled()) << name;
        EXPECT_FALSE(dialog.origin->isEnabled()) << name;
        EXPECT_TRUE(dialog.read.isEmpty()) << name;
    }
}

TEST_F(OptionDialogTest, ARefusalShowsItsMessageAndLeavesNoEarlierChoice)
{
    TwoListDialog dialog(OptionDialog::Keys::DefaultButton);
    // As with leaving the dialog, a refusal has to overwrite the earlier Continuar, because a
    // caller may look at the choice and not at the returned false.
    dialog.results.choice = OptionResults::Continuar;
    prompter->thenAnswer(Prompter::Answer::Ok);
    EXPECT_FALSE(dialog.ShowOptions({}, types, QString()));
    ASSERT_EQ(prompter->asked().size(), 1);
    EXPECT_EQ(prompter->asked().first().text, u"No hay definida ninguna bodega para el descargo?"_qs);
    EXPECT_EQ(dialog.results.choice, OptionResults::Salir);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(OptionDialogTest, APresetIsSelectedByItsCodeNeverByPosition)
{
    struct Case {
        QStringList entries;
        QString preset;
        bool fixed;  // the caller disabled the list
        int selected;
        bool enabled;
    };
    // The code at the start of the entry decides. Preset 02 is entry 0 of its list, though the
    // second position holds 05 Cinco, and B2 could not be turned into a position. Where the preset
    // is found, a list disabled by the caller stays disabled; where it is missing, the list is
    // enabled so that the user is not locked to an entry nobody asked for.
    const QList<Case> cases = {
        {warehouses, u"05"_qs, true, 1, false},
        {{u"02 Dos"_qs, u"05 Cinco"_qs}, u"02"_qs, true, 0, false},
        {{u"A1 Bodega A"_qs, u"B2 Bodega B"_qs}, u"B2"_qs, true, 1, false},
        // A preset the list lacks pins nothing: first entry, and the user may choose.
        {{u"01 Uno"_qs, u"03 Tres"_qs}, u"02"_qs, true, 0, true},
        {warehouses, QString(), false, 0, true},
    };
    for (const Case& c : cases) {
        TwoListDialog dialog(OptionDialog::Keys::DefaultButton);
        // The list is disabled before ShowOptions, since that call decides whether the lock
        // survives.
        dialog.first->setEnabled(!c.fixed);
        dialog.ShowOptions(c.entries, types, c.preset);
        EXPECT_EQ(dialog.first->currentIndex(), c.selected) << c.preset.toStdString();
        EXPECT_EQ(dialog.first->isEnabled(), c.enabled) << c.preset.toStdString();
    }
}

TEST_F(OptionDialogTest, TheBrowserTabOffersItsCodeOnlyInTheDialogsView)
{
    struct Case {
        BrowserSelection browser;
        DocumentView wanted;
        QString entry;
    };
    // The entry is the tab key without its leading i, a blank and the caption: i05 with Credito
    // fiscal gives "05 Credito fiscal". A key of another form, such as tab0, gives an empty entry,
    // and so does a false first flag or a tab that belongs to another view.
    const QList<Case> cases = {
        {{true, DocumentView::Sales, u"i05"_qs, u"Credito fiscal"_qs}, DocumentView::Sales, u"05 Credito fiscal"_qs},
        {{true, DocumentView::Sales, u"tab0"_qs, u"Todos"_qs}, DocumentView::Sales, QString()},
        {{false, DocumentView::Sales, u"i05"_qs, u"Credito fiscal"_qs}, DocumentView::Sales, QString()},
        {{true, DocumentView::Cash, u"i02"_qs, u"Banco"_qs}, DocumentView::Sales, QString()},
        {{true, DocumentView::Cash, u"i02"_qs, u"Banco"_qs}, DocumentView::Cash, u"02 Banco"_qs},
    };
    for (const Case& c : cases) {
        BrowserSelection::set(c.browser);
        EXPECT_EQ(TwoListDialog::browserEntry(c.wanted), c.entry) << c.browser.tabKey.toStdString();
    }

    // A list restricted at one use is offered in full, enabled, at the next.
    TwoListDialog dialog(OptionDialog::Keys::DefaultButton);
    dialog.ShowOptions(warehouses, types, QString(), {u"05 Credito fiscal"_qs});
    EXPECT_EQ(dialog.second->count(), 1);
    EXPECT_FALSE(dialog.second->isEnabled());
    // "Continuar" hides the dialog without emptying it, so the next ShowOptions starts with the
    // restricted entry still present. The count of 2 shows that the list was replaced; adding to
    // it would give 3.
    dialog.continuar()->click();
    dialog.ShowOptions(warehouses, types, QString());
    EXPECT_EQ(dialog.second->count(), 2);
    EXPECT_TRUE(dialog.second->isEnabled());
}

TEST_F(OptionDialogTest, EnterFollowsTheDialogsDefaultButtonRule)
{
    struct Case {
        const char* name;
        OptionDialog::Keys keys;
        bool setting;
        const char* focus;
        bool continued;
        const char* focusAfter;  // when the dialog stays
    };
    // With DefaultButton keys Enter in a list continues even when the setting is off. With Preview
    // keys the setting decides: off, Enter moves from Combo1 to Combo2; on, it continues. A
    // focused button takes Enter for itself in the cases here, so on Command2 it leaves instead of
    // continuing.
    const QList<Case> cases = {
        {"opening, list", OptionDialog::Keys::DefaultButton, false, "Combo1", true, nullptr},
        {"preview off, list", OptionDialog::Keys::Preview, false, "Combo1", false, "Combo2"},
        {"preview off, Continuar", OptionDialog::Keys::Preview, false, "Command1", true, nullptr},
        {"preview on, list", OptionDialog::Keys::Preview, true, "Combo2", true, nullptr},
        {"opening, Salir", OptionDialog::Keys::DefaultButton, false, "Command2", false, nullptr},
    };
    for (const Case& c : cases) {
        basMainSystem().gDefaultButton = c.setting;
        TwoListDialog dialog(c.keys);
        dialog.ShowOptions(warehouses, types, QString());
        dialog.show();
        // The dialog is made the active window before a control is given the focus, because Qt
        // gives keyboard focus to widgets of the active window.
        QApplication::setActiveWindow(&dialog);
        auto* focus = dialog.findChild<QWidget*>(QString::fromLatin1(c.focus));
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Return);
        EXPECT_EQ(dialog.results.continued(), c.continued) << c.name;
        if (c.focusAfter) {
            EXPECT_TRUE(dialog.isVisible()) << c.name;
            EXPECT_EQ(dialog.focusWidget()->objectName(), QString::fromLatin1(c.focusAfter)) << c.name;
        }
    }
}

// The controls Tab reaches from `from`, in order, up to `count` of them before coming back.
QStringList tabChain(QWidget* from, int count)
{
    QStringList names;
    // Qt's focus chain is a ring that also holds widgets Tab skips, such as labels and disabled
    // lists, so those are stepped over without being counted. Coming back to the start ends the
    // walk when fewer than count controls qualify.
    for (QWidget* w = from->nextInFocusChain(); w != from && names.size() < count; w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(from->window()))
            names << w->objectName();
    }
    return names;
}

TEST_F(OptionDialogTest, TheDialogOpensInItsFirstOpenListAndTabsThroughTheListsToTheButtons)
{
    struct Case {
        const char* name;
        bool firstLocked;
        const char* focus;
        QStringList chain;
    };
    const QList<Case> cases = {
        {"every list open", false, "Combo1", {u"Combo2"_qs, u"Command1"_qs, u"Command2"_qs}},
        {"warehouse locked", true, "Combo2", {u"Command1"_qs, u"Command2"_qs}},
    };
    for (const Case& c : cases) {
        TwoListDialog dialog(OptionDialog::Keys::DefaultButton);
        dialog.ShowOptions(warehouses, types, QString());
        dialog.first->setEnabled(!c.firstLocked);
        // Queued before showModal, which does not return until the dialog closes; the checks
        // therefore run inside its event loop. Capturing by reference works because the dialog and
        // the case outlive that call.
        QTimer::singleShot(0, [&] {
            QApplication::setActiveWindow(&dialog);
            QWidget* focus = dialog.focusWidget();
            // Without a focused control there is nowhere to send the keys, so the dialog is closed
            // here; otherwise showModal would wait forever.
            if (!focus) {
                ADD_FAILURE() << c.name << ": nothing has the focus";
                dialog.salir()->click();
                return;
            }
            EXPECT_EQ(focus->objectName(), QString::fromLatin1(c.focus)) << c.name;
            EXPECT_EQ(tabChain(focus, int(c.chain.size())), c.chain) << c.name;
            // An arrow key chooses in the list instead of moving on to "Salir".
            QTest::keyClick(focus, Qt::Key_Down);
            // The focus is read again after the arrow key. Had the arrow moved it to "Salir",
            // Enter would leave the dialog and the check on continued would fail.
            QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
        });
        dialog.showModal();
        EXPECT_TRUE(dialog.results.continued()) << c.name;
        // The arrow moves the focused list from entry 0 to entry 1 and leaves the other at 0: 05
        // and 01 when the first list is open, 01 and 02 when it is locked.
        EXPECT_EQ(dialog.read, c.firstLocked ? QStringList({u"01"_qs, u"02"_qs}) : QStringList({u"05"_qs, u"01"_qs}))
            << c.name;
    }
}

TEST_F(OptionDialogTest, TheResultsOutliveAModalUse)
{
    TwoListDialog dialog(OptionDialog::Keys::DefaultButton);
    dialog.ShowOptions(warehouses, types, u"07"_qs);
    // The key goes to the modal dialog that is open when the timer fires, and to the dialog itself
    // if none of its controls has the focus.
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Return);
    });
    dialog.showModal();
    EXPECT_TRUE(dialog.results.continued());
    EXPECT_EQ(dialog.read, QStringList({u"07"_qs, u"01"_qs}));

    dialog.ShowOptions(warehouses, types, QString());
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Escape);
    });
    dialog.showModal();
    EXPECT_EQ(dialog.results.choice, OptionResults::Salir);
    // Leaving does not call readChoice, so the codes of the accepted use are still there. The
    // choice has to be checked before they are used.
    EXPECT_EQ(dialog.read, QStringList({u"07"_qs, u"01"_qs}));
}

}  // namespace
}  // namespace nv
