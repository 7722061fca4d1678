// Mouse input reaches the window first, as it does from the screen.
#define QTEST_QPA_MOUSE_HANDLING

#include "controls/widgets/AutoText.h"
#include "controls/widgets/UiErrors.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A window as the editing windows build it: two masked fields and a button.
class AutoTextTest : public testing::Test {
protected:
    // Every test starts with the window active, the focus in importe and nothing typed. Only
    // importe has handlers, so the counters say nothing about nombre.
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&window);
        importe = new AutoText(&window);
        importe->setObjectName(QStringLiteral("txtImporte"));
        nombre = new AutoText(&window);
        nombre->setObjectName(QStringLiteral("txtNombre"));
        guardar = new QPushButton(QStringLiteral("Guardar"), &window);
        guardar->setObjectName(QStringLiteral("cmdGuardar"));
        layout->addWidget(importe);
        layout->addWidget(nombre);
        layout->addWidget(guardar);
        QObject::connect(importe, &AutoText::change, [this] { ++changes; });
        QObject::connect(importe, &AutoText::keyPress, [this](int& code) { codes.push_back(code); });
        // The handler copies refuse at each call, so a test can start or stop refusing halfway
        // through.
        QObject::connect(importe, &AutoText::valid, [this](bool& cancel) {
            ++valids;
            cancel = refuse;
        });
        window.show();
        window.activateWindow();
        // A widget has the focus only while its window is active, so the focus check below would
        // fail without this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        importe->setFocus();
        ASSERT_TRUE(edit()->hasFocus());
    }

    QLineEdit* edit() const { return importe->editBox(); }
    // Types as a person would, one key after the other (also keys beyond ASCII).
    void type(const QString& keys)
    {
        // asciiToKey() covers ASCII only. A letter such as "ñ" is sent as Key_unknown, and the
        // event's text carries the character.
        for (QChar c : keys) {
            const Qt::Key key = c.unicode() < 128 ? QTest::asciiToKey(static_cast<char>(c.unicode())) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, edit(), key, QString(c), Qt::NoModifier);
        }
    }

    QWidget window;
    AutoText* importe = nullptr;
    AutoText* nombre = nullptr;
    QPushButton* guardar = nullptr;
    int changes = 0;
    int valids = 0;
    bool refuse = false;
    // Codes as they reach this handler. It is connected first, so it records them before a handler
    // added by a test can change them.
    std::vector<int> codes;
};

TEST_F(AutoTextTest, ShowsTheFormattedValueAwayAndTheRawValueInside)
{
    importe->setMask(QStringLiteral("###,###,##0.00"));
    type(QStringLiteral("1234.5"));
    QTest::keyClick(edit(), Qt::Key_Tab);

    EXPECT_TRUE(nombre->editBox()->hasFocus());
    EXPECT_EQ(edit()->text(), QStringLiteral("1,234.50"));
    // text() still gives the raw value while the edit box shows the formatted one; the mask
    // changes the display and not the value.
    EXPECT_EQ(importe->text(), QStringLiteral("1234.5"));
    EXPECT_EQ(importe->amount(), Currency::parse(u"1234.5"));

    // Coming back shows the raw value again, selected whole, so the next key typed would replace
    // it.
    QTest::keyClick(nombre->editBox(), Qt::Key_Backtab);
    EXPECT_TRUE(edit()->hasFocus());
    EXPECT_EQ(edit()->text(), QStringLiteral("1234.5"));
    EXPECT_EQ(edit()->selectedText(), QStringLiteral("1234.5"));
}

// Typed text waits for the departure to be formatted, but text set by the program is formatted
// while the focus is still inside.
TEST_F(AutoTextTest, SettingTheTextFormatsAtOnceEvenWithTheFocus)
{
    importe->setMask(QStringLiteral("###,###,##0.00"));
    importe->setText(QStringLiteral("1234.5"));

    EXPECT_EQ(edit()->text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(importe->text(), QStringLiteral("1234.5"));
    EXPECT_EQ(changes, 2);  // the value, then its formatted display

    // Raw currency units are ten-thousandths, so -50000 is -5; the mask adds the two decimals to
    // the display only.
    importe->setAmount(Currency::fromRaw(-50000));
    EXPECT_EQ(importe->text(), QStringLiteral("-5"));
    EXPECT_EQ(edit()->text(), QStringLiteral("-5.00"));
}

TEST_F(AutoTextTest, NumbersIgnoreTheMachineLocale)
{
    const QLocale previous;
    // In this locale the comma is the decimal sign and the point groups digits, so a field that
    // followed it would show "1.234,50". The former default is put back before the checks, so that
    // later tests do not inherit this one.
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    importe->setMask(QStringLiteral("#,##0.00"));
    importe->setText(QStringLiteral("1234.5"));
    QLocale::setDefault(previous);

    EXPECT_EQ(edit()->text(), QStringLiteral("1,234.50"));
    EXPECT_EQ(importe->amount(), Currency::fromRaw(12345000));
}

// One run of the key filter: the characters typed under a mask, the text that must remain, and one
// code for each key, with 0 standing for a character the mask refused.
struct KeyCase {
    const char* mask;
    const char* typed;
    const char* raw;
    std::vector<int> codes;  // what the keyPress handler receives
};

class AutoTextKeys : public AutoTextTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(AutoTextKeys, FilterKeepsOnlyWhatTheMaskAllows)
{
    const KeyCase& c = GetParam();
    importe->setMask(QString::fromUtf8(c.mask));
    type(QString::fromUtf8(c.typed));
    EXPECT_EQ(importe->text(), QString::fromUtf8(c.raw));
    EXPECT_EQ(codes, c.codes);
}

// In the first case the twelve keys give twelve codes: the digits and the point pass as 49 to 54
// and 46, while "-", ",", "/", the blank and "a" arrive as 0 and leave "12345.6". The empty mask
// is the contrast, as it lets all six keys through. The last case sends a letter beyond ASCII,
// which must be refused like any other.
INSTANTIATE_TEST_SUITE_P(
    Masks, AutoTextKeys,
    testing::Values(KeyCase{"###,###,##0.00", "1-2,3/4 5a.6", "12345.6", {49, 0, 50, 0, 51, 0, 52, 0, 53, 0, 46, 54}},
                    KeyCase{"", "-a,/ b", "-a,/ b", {45, 97, 44, 47, 32, 98}},
                    KeyCase{"  ", "12a", "12", {49, 50, 0}},      // blanks only: filters all the same
                    KeyCase{"dd/mm/yyyy", "1/2-", "1/2", {49, 47, 50, 0}},  // dates take their separator
                    KeyCase{"######-#", "ñ7", "7", {0, 55}}));

// Backspace is neither digit nor separator, yet the filter must not turn it into 0: the handler
// gets its code, 8, and "125" becomes "12".
TEST_F(AutoTextTest, BackspaceStillWorksUnderAMask)
{
    importe->setMask(QStringLiteral("#,##0.00"));
    type(QStringLiteral("125"));
    QTest::keyClick(edit(), Qt::Key_Backspace);
    EXPECT_EQ(importe->text(), QStringLiteral("12"));
    EXPECT_EQ(codes.back(), 8);
}

// A mask of blanks filters keys, as the cases above show, but must leave the display as typed
// after the departure.
TEST_F(AutoTextTest, BlankMaskNeverFormats)
{
    importe->setMask(QStringLiteral("   "));
    type(QStringLiteral("1234.5"));
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(edit()->text(), QStringLiteral("1234.5"));
}

TEST_F(AutoTextTest, EnterMovesOnAndNeverEntersTheText)
{
    type(QStringLiteral("ab"));
    QTest::keyClick(edit(), Qt::Key_Return);
    EXPECT_TRUE(nombre->editBox()->hasFocus());
    EXPECT_EQ(importe->text(), QStringLiteral("ab"));
    // The handler is told 0 for Enter and not 13, which is how the key is kept out of the text.
    EXPECT_EQ(codes.back(), 0);
    EXPECT_EQ(valids, 1);
}

// A QDialog presses its default button on an Enter that reaches it, which here would accept and
// hide the dialog. The field has to use up Enter and only move the focus on to the button, yet let
// Esc through.
TEST(AutoTextInDialog, EnterNeverPressesTheDefaultButtonEscStillCloses)
{
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new AutoText(&dialog);
    auto* ok = new QPushButton(QStringLiteral("Aceptar"), &dialog);
    ok->setDefault(true);
    layout->addWidget(field);
    layout->addWidget(ok);
    std::vector<int> codes;
    QObject::connect(field, &AutoText::keyPress, [&](int& code) { codes.push_back(code); });
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();

    QTest::keyClick(field->editBox(), Qt::Key_Enter);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(ok->hasFocus());

    // Enter moved the focus to the button, so it must be brought back before Esc is tried from the
    // field.
    field->setFocus();
    QTest::keyClick(field->editBox(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Enter is reported as 0 and Esc as 27; the handler sees both, whatever the dialog does with
    // them.
    EXPECT_EQ(codes, (std::vector<int>{0, 27}));
}

TEST_F(AutoTextTest, KeyPressHandlerMayChangeTheCharacter)
{
    // The code is passed by reference, and what the handler leaves in it is what gets inserted:
    // "a" is 97 and becomes 65, "A", while "1" is outside the range and stays.
    QObject::connect(importe, &AutoText::keyPress, [](int& code) {
        if (code >= 'a' && code <= 'z')
            code -= 32;
    });
    type(QStringLiteral("ab1"));
    EXPECT_EQ(importe->text(), QStringLiteral("AB1"));
}

TEST_F(AutoTextTest, MaxLengthLimitsTypingAndPastingButNotTheProgram)
{
    importe->setMaxLength(4);
    type(QStringLiteral("123456"));
    EXPECT_EQ(importe->text(), QStringLiteral("1234"));

    // The field is emptied first; otherwise the four characters already there would leave the
    // paste no room.
    importe->setText(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("abcdef"));
    QTest::keyClick(edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(importe->text(), QStringLiteral("abcd"));

    // The limit of 4 binds the user only: a longer text set by the program stays whole.
    importe->setText(QStringLiteral("0614-010190-101-3"));
    EXPECT_EQ(importe->text(), QStringLiteral("0614-010190-101-3"));
}

// Pasted text goes through the same filter as typed keys: the comma, the line break and the
// letters of the second line drop out, and "1234.50" remains.
TEST_F(AutoTextTest, PasteUnderAMaskKeepsWhatCouldBeTyped)
{
    importe->setMask(QStringLiteral("###,###,##0.00"));
    QGuiApplication::clipboard()->setText(QStringLiteral("1,234.50\nsegunda linea"));
    QTest::keyClick(edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(importe->text(), QStringLiteral("1234.50"));

    // The context menu's paste takes the same path.
    importe->setText(QString());
    QGuiApplication::clipboard()->setText(QStringLiteral("x9y"));
    // The event is sent directly, so sendEvent() has to return with the menu still open for the
    // test to find it as the active popup. A menu that ran its own loop here would block the test.
    QContextMenuEvent menuEvent(QContextMenuEvent::Keyboard, QPoint(1, 1), edit()->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(edit(), &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> actions = menu->actions();
    const auto paste = std::find_if(actions.begin(), actions.end(),
                                    [](QAction* a) { return a->text() == QStringLiteral("&Pegar"); });
    // Stops the test before the iterator is dereferenced if the menu has no such entry.
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    menu->close();
    EXPECT_EQ(importe->text(), QStringLiteral("9"));
}

TEST_F(AutoTextTest, DisabledColoursAndTheirRestoration)
{
    // Reads the palette afresh at each call, and from the Disabled group, whose colour can be
    // checked even while the field is enabled.
    const auto base = [this] { return edit()->palette().color(QPalette::Disabled, QPalette::Base); };
    importe->setBackColor(0x0000FF);  // red, in the colour numbers' byte order
    EXPECT_EQ(edit()->palette().color(QPalette::Active, QPalette::Base), QColor(255, 0, 0));

    importe->setEnabled(false);
    EXPECT_EQ(base(), QColor(0xC0, 0xC0, 0xC0));
    // While the field is disabled, backColor() reports the grey on show and not the red that was
    // set; the red must still come back on enabling.
    EXPECT_EQ(importe->backColor(), olecolor::LightGrey);

    importe->setDisableBackColor(0x00FF00);
    EXPECT_EQ(base(), QColor(0xC0, 0xC0, 0xC0)) << "stored only, until Enabled changes";

    importe->setEnabled(true);
    EXPECT_EQ(edit()->palette().color(QPalette::Active, QPalette::Base), QColor(255, 0, 0));
    // This is the first disabling since the new colour was stored, so green appears now in place
    // of the default grey.
    window.setEnabled(false);  // disabling the window disables the field too
    EXPECT_EQ(base(), QColor(0, 255, 0));
    window.setEnabled(true);
}

TEST_F(AutoTextTest, ValidIsRaisedOncePerDeparture)
{
    type(QStringLiteral("7"));
    QTest::keyClick(edit(), Qt::Key_Tab);
    EXPECT_EQ(valids, 1);
    EXPECT_TRUE(nombre->editBox()->hasFocus());

    // A click on the button validates before the focus moves, and only once.
    importe->setFocus();
    QTest::mouseClick(guardar, Qt::LeftButton);
    // A running total: one for the Tab above and one for this click. The focus change that follows
    // the click must not add a third.
    EXPECT_EQ(valids, 2);
    EXPECT_TRUE(guardar->hasFocus());
}

TEST_F(AutoTextTest, RefusedDepartureKeepsTheFocusAndHoldsTheClick)
{
    refuse = true;
    int saved = 0;
    QObject::connect(guardar, &QPushButton::clicked, [&] { ++saved; });
    auto* save = new QAction(&window);
    // The action belongs to the field's own window, so its shortcut must ask the field first,
    // although a shortcut moves no focus.
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    window.addAction(save);
    QObject::connect(save, &QAction::triggered, [&] { ++saved; });

    QTest::keyClick(edit(), Qt::Key_Tab);
    QTest::mouseClick(guardar, Qt::LeftButton);
    QTest::keyClick(edit(), Qt::Key_G, Qt::ControlModifier);
    QTest::keyClick(edit(), Qt::Key_Return);

    // Tab, click, shortcut and Enter each ask once, which makes four. Button and action share the
    // counter saved, so 0 proves that neither did its work.
    EXPECT_EQ(valids, 4);
    EXPECT_EQ(saved, 0);
    EXPECT_TRUE(edit()->hasFocus());

    // The same shortcut goes through once the field agrees, which shows that it was held by the
    // refusal and not lost for another reason.
    refuse = false;
    QTest::keyClick(edit(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(saved, 1);
}

TEST_F(AutoTextTest, ProgramMovingTheFocusGetsItBackOnRefusal)
{
    importe->setMask(QStringLiteral("#,##0.00"));
    type(QStringLiteral("1000"));
    refuse = true;
    // No input event comes before a setFocus() call, so nothing can hold it. The field is asked
    // after the focus has gone, and by then it already shows its formatted value.
    nombre->setFocus();
    EXPECT_EQ(valids, 1);
    EXPECT_EQ(edit()->text(), QStringLiteral("1,000.00"));
    // The focus comes back only when the event loop runs. The return restores the raw text and
    // must not ask again, so the count stays at 1.
    QCoreApplication::processEvents();
    EXPECT_TRUE(edit()->hasFocus());
    EXPECT_EQ(edit()->text(), QStringLiteral("1000"));
    EXPECT_EQ(valids, 1);
}

// Qt takes the focus from a widget that is disabled or hidden. The user did not leave the field in
// either case, so its check must not run.
TEST_F(AutoTextTest, DisabledOrHiddenFieldRaisesNoValid)
{
    importe->setEnabled(false);
    EXPECT_FALSE(edit()->hasFocus());
    importe->setEnabled(true);
    importe->setFocus();
    importe->hide();
    EXPECT_EQ(valids, 0);
}

TEST_F(AutoTextTest, AnotherWindowTakingTheActivationIsNoDeparture)
{
    importe->setMask(QStringLiteral("#,##0.00"));
    type(QStringLiteral("1000"));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // The focus has left the edit box, but to another window, so the check must not run; the raw
    // text must be there again on return.
    EXPECT_EQ(valids, 0);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(edit()->hasFocus());
    EXPECT_EQ(edit()->text(), QStringLiteral("1000"));
}

// Both child windows live in one top-level window, so the focus really moves between widgets
// without a change of the active window. The field must compare the child windows to see that this
// is no departure.
TEST(AutoTextInMdi, SwitchingToAnotherChildWindowIsNoDeparture)
{
    QMainWindow main;
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    auto* first = new AutoText;
    auto* second = new AutoText;
    area->addSubWindow(first)->show();
    area->addSubWindow(second)->show();
    // Tiling keeps one child from covering the other, so that the click lands on the second field.
    area->tileSubWindows();
    int valids = 0;
    QObject::connect(first, &AutoText::valid, [&](bool& cancel) {
        ++valids;
        // This handler refuses every time, so a check run by mistake would also pull the focus
        // back. The events are processed before the last checks to give such a late return time to
        // show.
        cancel = true;
    });
    main.resize(400, 300);
    main.show();
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    first->setFocus();
    ASSERT_TRUE(first->editBox()->hasFocus());

    QTest::mouseClick(second->editBox(), Qt::LeftButton);
    EXPECT_TRUE(second->editBox()->hasFocus());
    QCoreApplication::processEvents();
    EXPECT_EQ(valids, 0);
    EXPECT_TRUE(second->editBox()->hasFocus());
}

TEST_F(AutoTextTest, FailingHandlerIsReportedAndEndsNothing)
{
    QString reportedBy;
    setUiErrorHandler([&](const NvError& error, const QString& control) {
        reportedBy = control;
        EXPECT_EQ(error.number(), 3021);
    });
    // The exception must stop at the field and reach the error handler, with the departure going
    // on as if nothing had been refused.
    QObject::connect(importe, &AutoText::valid, [](bool&) { throw NvError::runtime(rt::NoCurrentRecord); });
    QTest::keyClick(edit(), Qt::Key_Tab);
    // The handler captures a local variable by reference, so it must be removed before the test
    // ends.
    setUiErrorHandler({});
    // The control is reported under the fixed name "ctrlAutoText" and not by its object name,
    // "txtImporte".
    EXPECT_EQ(reportedBy, QStringLiteral("ctrlAutoText"));
    EXPECT_TRUE(nombre->editBox()->hasFocus());
}

TEST_F(AutoTextTest, PropertiesReachTheEditBox)
{
    importe->setAlignment(1);
    EXPECT_TRUE(edit()->alignment() & Qt::AlignRight);
    // Alignment 1 is right; a number outside the accepted ones, such as 3, throws instead of being
    // ignored.
    EXPECT_THROW(importe->setAlignment(3), NvError);
    importe->setLocked(true);
    type(QStringLiteral("12"));
    EXPECT_TRUE(importe->text().isEmpty());
    importe->setLocked(false);
    importe->setFontSize(12);
    EXPECT_EQ(edit()->font().pointSizeF(), 12.0);

    importe->setText(QStringLiteral("abcdef"));
    // Positions count from 0: start 2 and length 3 in "abcdef" cover "cde", and replacing that
    // with "X" leaves "abXf".
    importe->setSelStart(2);
    importe->setSelLength(3);
    EXPECT_EQ(importe->selText(), QStringLiteral("cde"));
    importe->setSelText(QStringLiteral("X"));
    EXPECT_EQ(importe->text(), QStringLiteral("abXf"));
    EXPECT_FALSE(importe->multiLine());
}

}  // namespace
}  // namespace nv
