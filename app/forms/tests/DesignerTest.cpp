/*
 * Runs the real designer window, canvas and properties dialog with simulated mouse and key input,
 * then checks the canvas model, the widgets and the rows in the company database. Control goes
 * through openAndDrive(): it queues a callback, OpenForm() blocks in the modal loop, and the
 * callback drives the window and has to close it. Questions and errors go to a scripted prompter
 * and a recording reporter, so answers are queued before the step that asks, and the reports are
 * checked once the window has closed.
 */
#include "app/forms/CtrlDesingTool.h"
#include "app/forms/clsDEFDesignForms.h"
#include "app/forms/frmDesignTool.h"
#include "app/forms/frmdlgPropertiesRC.h"
#include "app/shell/clsNorvanta.h"
#include "datalayer/company/clsEmpresa.h"
#include "library/clsParameters.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "printing/forms/LayoutStore.h"
#include "testsupport/DataFixtures.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

namespace nv::forms {
namespace {

// Canvas pixels for page twips.
QPoint px(double x, double y)
{
    // Mouse events need whole pixels, so a twip position lands up to half a pixel off; a check on
    // a dragged size needs a tolerance for that.
    return QPoint(qRound(x / CtrlDesingTool::TwipsPerPixel), qRound(y / CtrlDesingTool::TwipsPerPixel));
}

// Two names have type 2, the type a btnFormula item offers, and "Cantidad" is what such an item
// starts with. "NombreCliente" is the only name of type 3, so a btnVariable item starts with it.
// The tests count on these entries.
std::shared_ptr<clsParameters> valueList()
{
    auto values = std::make_shared<clsParameters>();
    for (const auto& [name, kind] : std::initializer_list<std::pair<const char*, qint16>>{
             {"Cantidad", 2}, {"Descripcion", 2}, {"NombreCliente", 3}, {"Pas_VentaGravada", 5}}) {
        auto entry = std::make_shared<clsParameter>();
        entry->setParName(QString::fromLatin1(name));
        entry->setParType(kind);
        values->add(entry);
    }
    return values;
}

class DesignerTest : public ::testing::Test {
protected:
    DesignerTest()
    {
        // The first flag is the one that storing a layout needs:
        // StoringWithoutTheRightKeepsTheWindowAndTheRows clears it and the store fails.
        m_company.storeRights({true, true, true});
        m_forms.setdfCompany(m_company.companyPtr());
        m_forms.setdfDesignForm(QStringLiteral("01"));
        m_forms.setdfListValues(valueList());
    }

    // Opens the designer and runs `drive` on it once it is shown; `drive` closes it.
    bool openAndDrive(const std::function<void(frmDesignTool&)>& drive)
    {
        bool shown = false;
        // Queued before OpenForm(), which does not return while the window is up; the timer fires
        // inside the modal loop.
        QTimer::singleShot(0, [&] {
            auto* window = qobject_cast<frmDesignTool*>(QApplication::activeModalWidget());
            if (!window)
                return;
            shown = true;
            drive(*window);
            // A failed ASSERT inside `drive` returns from it early and leaves the window open, and
            // OpenForm() would then never return. done(0) closes it without passing through
            // reject(), so no question is asked.
            if (window->isVisible()) {
                ADD_FAILURE() << "the designer stayed open";
                window->done(0);
            }
        });
        m_forms.OpenForm();
        return shown;
    }

    // The pointer is moved to the spot before the click, as a real mouse would arrive there.
    static void clickAt(CtrlDesingTool& canvas, QPoint at)
    {
        QTest::mouseMove(&canvas, at);
        QTest::mouseClick(&canvas, Qt::LeftButton, {}, at);
    }

    // The press point decides what is dragged: the body of an item moves it, the strip at its
    // right edge changes its width.
    static void dragFrom(CtrlDesingTool& canvas, QPoint from, QPoint to)
    {
        QTest::mouseMove(&canvas, from);
        QTest::mousePress(&canvas, Qt::LeftButton, {}, from);
        QTest::mouseMove(&canvas, to);
        QTest::mouseRelease(&canvas, Qt::LeftButton, {}, to);
    }

    // A key to whatever has the focus, as a person types it.
    static void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sending to the focus widget rather than to a named one makes a wrong focus show up as a
        // failure. ASSERT_NE leaves only this helper; the calling test goes on.
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        QTest::keyClick(at, Qt::Key(k), modifiers);
    }

    // Tab until the focus rests on `target`.
    static void tabTo(QWidget& target)
    {
        // The limit of 40 ends the loop when `target` is not in the tab order; the assertion below
        // then reports it.
        for (int i = 0; i < 40 && QApplication::focusWidget() != &target; ++i)
            key(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), &target);
    }

    // Reads from the database through a store of its own, so it shows what was written and not
    // what the canvas holds.
    std::vector<LayoutRow> stored() const { return LayoutStore(m_company.company().Database()).load(QStringLiteral("01")); }

    // Declaration order matters from here on. Each scope needs its prompter or reporter built
    // first, and the company needs the installation. Destruction runs backwards, so m_forms and
    // the company go while both scopes are still in place.
    std::shared_ptr<ScriptedPrompter> m_prompts = std::make_shared<ScriptedPrompter>();
    PrompterScope m_prompterScope{m_prompts};
    std::shared_ptr<RecordingErrorReporter> m_reports = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reports};
    test::TestInstallation m_installation;
    test::TestCompany m_company{m_installation};
    clsDEFDesignForms m_forms;
};

// Follows one layout through a whole mouse session: place, move, widen, edit, delete, change the
// page, store, then open again and compare.
TEST_F(DesignerTest, ItemsArePlacedMovedSizedEditedDeletedStoredAndReopened)
{
    ASSERT_TRUE(openAndDrive([&](frmDesignTool& window) {
        CtrlDesingTool& canvas = window.canvas();
        EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("Combo2"))->currentText(), u"Carta");
        EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText(), u"Vertical");
        auto* width = window.findChild<QLineEdit*>(QStringLiteral("Text3"));
        auto* height = window.findChild<QLineEdit*>(QStringLiteral("Text2"));
        EXPECT_EQ(width->text(), u"216");
        EXPECT_EQ(height->text(), u"278");
        EXPECT_FALSE(width->isEnabled());

        window.findChild<QAction*>(QStringLiteral("btnFormula"))->trigger();
        EXPECT_EQ(canvas.Status(), 2);
        // With the kind button down, a click places an item. The corner does not land at 1005, 495
        // but at 960, 480, both multiples of 120.
        clickAt(canvas, px(1005, 495));
        ASSERT_EQ(canvas.model().highestItem(), 1);
        EXPECT_EQ(canvas.model().item(1).left, 960);
        EXPECT_EQ(canvas.model().item(1).top, 480);
        EXPECT_EQ(canvas.model().item(1).value, u"Cantidad");
        EXPECT_TRUE(window.findChild<QLineEdit*>(QStringLiteral("Text1"))->text().startsWith(u"Pos "));

        // Pressed 600 twips in and 150 down from the corner, so inside the body; the 120 twips of
        // travel are added to left, 960 to 1080, and top stays.
        dragFrom(canvas, px(960 + 600, 480 + 150), px(960 + 720, 480 + 150));  // 120 twips right
        EXPECT_EQ(canvas.model().item(1).left, 1080);
        EXPECT_EQ(canvas.model().item(1).top, 480);
        // Pressed 1430 twips from the left edge, in the strip, so left stays and the width follows
        // the pointer to 2010.
        dragFrom(canvas, px(1080 + 1430, 480 + 150), px(1080 + 2010, 480 + 150));  // the right strip
        EXPECT_NEAR(canvas.model().item(1).width, 2010, CtrlDesingTool::TwipsPerPixel);

        // The double-click below blocks while the dialog is up, so the code that fills in the
        // dialog has to be queued first.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmdlgPropertiesRC*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* names = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
            EXPECT_EQ(names->count(), 2);
            EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->text(), u"Valor del detalle");
            EXPECT_FALSE(dialog->findChild<QCheckBox*>(QStringLiteral("chkCangrow"))->isHidden());
            // Only the text is set, not the list index; value() returns the text, so this is
            // enough.
            names->setEditText(QStringLiteral("Descripcion"));
            dialog->findChild<QCheckBox*>(QStringLiteral("chkCangrow"))->setChecked(true);
            dialog->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        });
        QTest::mouseDClick(&canvas, Qt::LeftButton, {}, px(1080 + 300, 480 + 150));
        EXPECT_EQ(canvas.model().item(1).value, u"Descripcion");
        EXPECT_TRUE(canvas.model().growFlag(1));

        // The button is a toggle: the first trigger arms the kind, the second releases it and
        // Status() returns to 0. Only then does a click on the canvas select an item instead of
        // placing one.
        window.findChild<QAction*>(QStringLiteral("btnVariable"))->trigger();
        clickAt(canvas, px(3000, 3000));
        window.findChild<QAction*>(QStringLiteral("btnVariable"))->trigger();  // released again
        EXPECT_EQ(canvas.Status(), 0);
        ASSERT_EQ(canvas.model().highestItem(), 2);
        EXPECT_EQ(canvas.model().item(2).value, u"NombreCliente");
        clickAt(canvas, px(3000 + 300, 3000 + 150));
        QTest::keyClick(&canvas, Qt::Key_Delete);
        // A deleted item keeps its number and is only made invisible; it does not reach the stored
        // rows, as the count of one below shows.
        EXPECT_FALSE(canvas.model().item(2).visible);

        auto* sizes = window.findChild<QComboBox*>(QStringLiteral("Combo2"));
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so the test emits it itself.
        sizes->setCurrentIndex(1);
        emit sizes->activated(1);
        EXPECT_EQ(height->text(), u"356");
        // 356 mm at 56.7 twips to the millimetre is 20185.2, kept as 20185.
        EXPECT_EQ(canvas.PageHeight(), 20185);

        window.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // nothing left to ask about
    }));
    // No answer was queued in this test; storing cleared the changes, so closing had nothing to
    // ask.
    EXPECT_TRUE(m_prompts->asked().isEmpty());
    const auto rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].valueobj, u"Descripcion");
    EXPECT_EQ(rows[0].linetype, KindDetail);
    EXPECT_TRUE(rows[0].cangrow);
    // The page settings are stored with the item's row: size kind, width, height and orientation.
    EXPECT_EQ(rows[0].page, (LayoutPage{PageLegal, 12247, 20185, PagePortrait}));

    ASSERT_TRUE(openAndDrive([&](frmDesignTool& window) {
        // Reopening has to rebuild exactly the stored rows, so a load followed by a store changes
        // nothing.
        EXPECT_EQ(window.canvas().model().rows(), rows);
        EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("Combo2"))->currentText(), u"Oficio");
        EXPECT_EQ(window.findChild<QLineEdit*>(QStringLiteral("Text2"))->text(), u"356");
        window.reject();
    }));
    EXPECT_TRUE(m_reports->reports().isEmpty());
}

// Repeats the place, edit, move, size, delete and store cycle with keys alone, which makes the
// focus part of what is tested.
TEST_F(DesignerTest, APersonAtTheKeyboardLaysOutAFormWithoutTheMouse)
{
    ASSERT_TRUE(openAndDrive([&](frmDesignTool& window) {
        CtrlDesingTool& canvas = window.canvas();
        // QApplication::focusWidget() is null unless a window of the program is active, and key()
        // depends on it.
        QApplication::setActiveWindow(&window);
        auto* kinds = window.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        // The focus rests on the button the toolbar made for the action, not on the action, so the
        // button is the thing to tab to.
        QWidget* detail = kinds->widgetForAction(window.findChild<QAction*>(QStringLiteral("btnFormula")));
        tabTo(*detail);
        key(Qt::Key_Space);
        EXPECT_EQ(canvas.Status(), 2);
        tabTo(canvas);
        // With a kind armed, Enter on the canvas places an item, the counterpart of the mouse
        // click.
        key(Qt::Key_Return);
        ASSERT_EQ(canvas.model().highestItem(), 1);
        EXPECT_EQ(canvas.model().item(1).value, u"Cantidad");

        // F2 edits the item as a double-click does; Enter in the dialog is "Cerrar".
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<frmdlgPropertiesRC*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QApplication::setActiveWindow(dialog);
            auto* names = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
            // The box is editable, so the focus may be on its inner line edit rather than on the
            // box itself.
            EXPECT_TRUE(QApplication::focusWidget() == names || names->isAncestorOf(QApplication::focusWidget()));
            // Selects the present name so that the typed one replaces it instead of being added to
            // it.
            key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Descripcion"));
            key(Qt::Key_Return);
            EXPECT_FALSE(dialog->isVisible());
        });
        key(Qt::Key_F2);
        // The dialog was the active window; the designer has to be active again before its focus
        // can be checked.
        QApplication::setActiveWindow(&window);
        EXPECT_EQ(QApplication::focusWidget(), &canvas) << "the focus comes back to the canvas";
        EXPECT_EQ(canvas.model().item(1).value, u"Descripcion");
        EXPECT_EQ(canvas.model().item(1).background, CanvasModel::Background::Selected);

        key(Qt::Key_Insert);  // the next item beside it on its line, with the same name
        ASSERT_EQ(canvas.model().highestItem(), 2);
        EXPECT_EQ(QPointF(canvas.model().item(2).left, canvas.model().item(2).top), QPointF(2640, 1080));
        EXPECT_EQ(canvas.model().item(2).value, u"Descripcion");

        // Ctrl+Shift+Tab goes back to item 1; Tab alone still leaves the canvas.
        key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(canvas.model().currentItem(), 1);
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        key(Qt::Key_Down, Qt::ShiftModifier);
        // The two plain Right presses moved the item to 1440, while Shift+Down changed its height
        // and left top alone: the row stored below still has top 1080.
        EXPECT_EQ(canvas.model().item(1).left, 1440);
        EXPECT_EQ(canvas.model().item(1).height, 405);
        key(Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), &canvas);
        key(Qt::Key_Tab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), &canvas);
        key(Qt::Key_Tab, Qt::ControlModifier);
        EXPECT_EQ(canvas.model().currentItem(), 2);
        key(Qt::Key_Delete);
        EXPECT_FALSE(canvas.model().item(2).visible);

        // Ctrl+G stores the layout and clears the modified mark, so the Escape that follows closes
        // without a question.
        key(Qt::Key_G, Qt::ControlModifier);
        EXPECT_FALSE(canvas.model().modified());
        key(Qt::Key_Escape);  // stored: nothing to ask
    }));
    EXPECT_TRUE(m_prompts->asked().isEmpty());
    const auto rows = stored();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].valueobj, u"Descripcion");
    EXPECT_EQ(rows[0].linetype, KindDetail);
    EXPECT_EQ(QPointF(rows[0].left, rows[0].top), QPointF(1440, 1080));
    EXPECT_EQ(rows[0].height, 405);
    EXPECT_TRUE(m_reports->reports().isEmpty());
}

// Checks what the user sees rather than the model alone: the tab order, the notes in the foot line
// and the pixels of the frame.
TEST_F(DesignerTest, TheCurrentItemWearsAFrameAndTheFootLineSaysWhereInsertPlacedItAndTheKeysInTheirOrder)
{
    ASSERT_TRUE(openAndDrive([&](frmDesignTool& window) {
        CtrlDesingTool& canvas = window.canvas();
        QApplication::setActiveWindow(&window);
        auto* keys = window.findChild<QLabel*>(QStringLiteral("lblTeclas"));
        ASSERT_NE(keys, nullptr);
        // Tab goes the way the foot line names it: kind buttons, orientation, size, Guardar, Cerrar, the page.
        EXPECT_TRUE(keys->text().contains(u"Tab: botones de tipo, orientación, tamaño, Guardar, Cerrar y la página"_qs));
        auto* kinds = window.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        QWidget* first = kinds->widgetForAction(window.findChild<QAction*>(QStringLiteral("btnText")));
        tabTo(*first);
        QStringList order;
        // Collects each stop of the focus until the canvas is reached; the limit of 12 stops the
        // loop if it never is.
        for (int i = 0; i < 12 && QApplication::focusWidget() != &canvas; ++i) {
            key(Qt::Key_Tab);
            QWidget* at = QApplication::focusWidget();
            // Toolbar buttons without an object name are recorded as "kind" and dropped
            // afterwards, so the expected order does not depend on how many kind buttons there
            // are.
            order << (at->objectName().isEmpty() ? u"kind"_qs : at->objectName());
        }
        order.removeAll(u"kind"_qs);
        EXPECT_EQ(order, QStringList({u"Combo1"_qs, u"Combo2"_qs, u"Command3"_qs, u"Command2"_qs, u"CtrlDesingTool1"_qs}));

        window.findChild<QAction*>(QStringLiteral("btnFormula"))->trigger();
        key(Qt::Key_Return);
        EXPECT_TRUE(keys->text().contains(u"primer elemento"_qs)) << keys->text().toStdString();
        key(Qt::Key_Insert);
        ASSERT_EQ(canvas.model().highestItem(), 2);
        EXPECT_EQ(canvas.model().item(2).top, canvas.model().item(1).top);
        EXPECT_TRUE(keys->text().contains(u"Colocado al lado, en la misma línea."_qs)) << keys->text().toStdString();
        // As wide as the line allows: the next Insert finds no room and starts the next line, and says so.
        for (int i = 0; i < 200; ++i)
            key(Qt::Key_Right, Qt::ShiftModifier);
        // Item 2 now fills its line, so item 3 has to go below it, which the check on top
        // confirms.
        key(Qt::Key_Insert);
        ASSERT_EQ(canvas.model().highestItem(), 3);
        EXPECT_GT(canvas.model().item(3).top, canvas.model().item(2).top);
        EXPECT_TRUE(keys->text().contains(u"la línea siguiente"_qs)) << keys->text().toStdString();

        // Only the current item looks current, by its frame: an item placed after a selected one
        // leaves that one selected in the model, never on screen.
        key(Qt::Key_Tab, Qt::ControlModifier);
        // Item 3 was current and the highest, so Ctrl+Tab wrapped round to item 1.
        ASSERT_EQ(canvas.model().currentItem(), 1);
        key(Qt::Key_Insert);
        const int placed = canvas.model().currentItem();
        ASSERT_EQ(placed, 4);
        // The model still marks item 1 as selected although item 4 is current; the pixel checks
        // below exist for this difference.
        ASSERT_EQ(canvas.model().item(1).background, CanvasModel::Background::Selected);
        const QImage shown = canvas.grab().toImage();
        const QColor frame = canvas.palette().color(QPalette::Highlight);
        // Looks at the three pixels just left of the item's rectangle, at half its height, for the
        // highlight colour. The frame is therefore expected outside the rectangle, not on it.
        const auto framed = [&](int number) {
            const QRect box = canvas.itemRect(number);
            for (int x = box.left() - 3; x < box.left(); ++x)
                if (shown.pixelColor(x, box.center().y()) == frame)
                    return true;
            return false;
        };
        EXPECT_TRUE(framed(placed));
        EXPECT_FALSE(framed(1));
        const QRect one = canvas.itemRect(1);
        // One pixel inside the corner must have the plain base colour, so no selection fill is
        // painted.
        EXPECT_EQ(shown.pixelColor(one.left() + 1, one.top() + 1), canvas.palette().color(QPalette::Base))
            << "an item selected before shows as any other";

        key(Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(keys->text().contains(u"Formulario 01 guardado."_qs)) << keys->text().toStdString();
        // Moving the item after the store makes the layout modified again, which is why an answer
        // is queued for the Escape below.
        key(Qt::Key_Right);
        EXPECT_FALSE(keys->text().contains(u"guardado"_qs)) << "a change takes the note away";
        m_prompts->thenAnswer(Prompter::Answer::No);
        key(Qt::Key_Escape);
    }));
    EXPECT_TRUE(m_reports->reports().isEmpty());
}

// Covers the three answers: Cancel keeps the window, No closes and drops the changes, Yes stores
// and closes.
TEST_F(DesignerTest, ClosingAsksAboutChangesNotStored)
{
    // Answers are used up in this order: Cancel by the "Cerrar" button, No by reject(). Both ways
    // of closing ask.
    m_prompts->thenAnswer(Prompter::Answer::Cancel).thenAnswer(Prompter::Answer::No);
    ASSERT_TRUE(openAndDrive([&](frmDesignTool& window) {
        window.findChild<QAction*>(QStringLiteral("btnText"))->trigger();
        clickAt(window.canvas(), px(1000, 1000));
        window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        EXPECT_TRUE(window.isVisible());  // cancelled
        window.reject();                   // the close box: discarded
    }));
    EXPECT_EQ(m_prompts->asked().size(), 2);
    EXPECT_TRUE(stored().empty());

    m_prompts->thenAnswer(Prompter::Answer::Yes);
    ASSERT_TRUE(openAndDrive([&](frmDesignTool& window) {
        window.findChild<QAction*>(QStringLiteral("btnText"))->trigger();
        clickAt(window.canvas(), px(1000, 1000));
        window.reject();
    }));
    // The first session stored nothing, so the single row can only come from the Yes.
    EXPECT_EQ(stored().size(), 1u);
}

// A refused store must lose nothing: the changes stay modified on the canvas and the error is
// reported once.
TEST_F(DesignerTest, StoringWithoutTheRightKeepsTheWindowAndTheRows)
{
    m_company.storeRights({false, true, true});
    // For the question reject() asks, since the failed store leaves the changes pending.
    m_prompts->thenAnswer(Prompter::Answer::No);
    ASSERT_TRUE(openAndDrive([&](frmDesignTool& window) {
        window.findChild<QAction*>(QStringLiteral("btnText"))->trigger();
        clickAt(window.canvas(), px(1000, 1000));
        window.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        EXPECT_TRUE(window.canvas().model().modified());
        window.reject();
    }));
    ASSERT_EQ(m_reports->reports().size(), 1);
    // The literal does not fit a signed 32-bit integer, so the cast gives the negative value that
    // the reported number is compared with.
    EXPECT_EQ(m_reports->reports().front().number, qint32(0x80040208));
    EXPECT_TRUE(stored().empty());
}

TEST_F(DesignerTest, CustomPagesTakeTypedMillimetresFromTheMinimumUp)
{
    ASSERT_TRUE(openAndDrive([&](frmDesignTool& window) {
        CtrlDesingTool& canvas = window.canvas();
        auto* sizes = window.findChild<QComboBox*>(QStringLiteral("Combo2"));
        auto* width = window.findChild<QLineEdit*>(QStringLiteral("Text3"));
        sizes->setCurrentIndex(2);
        emit sizes->activated(2);
        EXPECT_TRUE(width->isEnabled());
        // Switching to the custom size keeps the sides of the page before it, here 12247 wide.
        EXPECT_EQ(canvas.PageWidth(), 12247);
        struct Case {
            const char* typed;
            qint32 width;
        };
        // "100" is refused and the width stays at 12247, so this case has to run first. "101" is
        // accepted: 101 x 56.7 = 5726.7, rounded to 5727. "250" gives 14175 exactly.
        for (const Case& c : {Case{"100", 12247}, Case{"101", 5727}, Case{"250", 14175}}) {
            width->setFocus();
            width->selectAll();
            QTest::keyClicks(width, QString::fromLatin1(c.typed));
            QTest::keyClick(width, Qt::Key_Return);  // Enter moves on and the box is taken
            EXPECT_FALSE(width->hasFocus()) << c.typed;
            EXPECT_EQ(canvas.PageWidth(), c.width) << c.typed;
        }
        auto* orientation = window.findChild<QComboBox*>(QStringLiteral("Combo1"));
        orientation->setCurrentIndex(1);
        emit orientation->activated(1);
        EXPECT_EQ(canvas.PageWidth(), 14175);  // a custom page is not turned
        EXPECT_EQ(canvas.PageOrientation(), 2);
        sizes->setCurrentIndex(0);
        emit sizes->activated(0);
        // The orientation chosen for the custom page still holds, so "Carta" comes back turned,
        // with its long side as the width.
        EXPECT_EQ(canvas.PageWidth(), 15819);
        EXPECT_FALSE(width->isEnabled());
        m_prompts->thenAnswer(Prompter::Answer::No);
        window.reject();
    }));
}

// Checks the program's own list of value names, not the short one from valueList(); no window is
// opened.
TEST_F(DesignerTest, TheProgramOffersTheDocumentValueNamesByKind)
{
    const clsNorvanta norvanta(m_installation.paths());
    const auto& values = norvanta.ItemsDocument();
    ASSERT_NE(values, nullptr);
    const std::pair<const char*, qint16> expected[] = {{"NombreCliente", 3}, {"TotalGeneral", 3}, {"Pagina", 3},
                                                       {"Cantidad", 2},      {"DescripRefConcep", 2},
                                                       {"Pas_VentaGravada", 5}, {"Vie_VentaGravada", 4}};
    for (const auto& [name, kind] : expected) {
        const auto entry = values->Item(QString::fromLatin1(name));
        // Stops at the first name that is not in the list, before its type is read through a null
        // pointer.
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->ParType(), kind) << name;
    }
}

// Blanks count as a name, unlike the null string in NothingOpensWithoutANameOrValueNames: the
// window opens as "SinNombre", but "Guardar" writes no row.
TEST_F(DesignerTest, ANameOfBlanksOpensACanvasThatStoresNothing)
{
    m_forms.setdfDesignForm(QStringLiteral("  "));
    ASSERT_TRUE(openAndDrive([&](frmDesignTool& window) {
        EXPECT_EQ(window.canvas().layoutName(), u"SinNombre");
        window.findChild<QAction*>(QStringLiteral("btnText"))->trigger();
        clickAt(window.canvas(), px(1000, 1000));
        window.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        window.findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // nothing to ask about
    }));
    EXPECT_TRUE(m_prompts->asked().isEmpty());
    // Looks at the whole table, because stored() would find only rows under "01".
    EXPECT_TRUE(test::column(m_company.path(), QStringLiteral("SELECT \"Report\" FROM frmReport")).isEmpty());
}

// Either gap is enough to keep the window from opening: a null form name with a list of values, or
// a name with an empty list.
TEST_F(DesignerTest, NothingOpensWithoutANameOrValueNames)
{
    m_forms.setdfDesignForm(QString());
    EXPECT_FALSE(openAndDrive([](frmDesignTool& window) { window.reject(); }));
    clsDEFDesignForms bare;
    bare.setdfCompany(m_company.companyPtr());
    bare.setdfDesignForm(QStringLiteral("01"));
    // Without a list set, the getter still gives a list object, an empty one.
    EXPECT_EQ(bare.dfListValues()->Count(), 0);
    bool opened = false;
    // openAndDrive() works on m_forms, so the probe is written out here for `bare`. A window that
    // did open would be closed by it, and OpenForm() could return.
    QTimer::singleShot(0, [&] {
        if (auto* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    bare.OpenForm();
    // When OpenForm() returns at once, no event loop has run yet; this lets the queued timer fire
    // before `opened` is read.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
}

}  // namespace
}  // namespace nv::forms
