#include "controls/widgets/FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A child window with two boxes, the second one focused by the test.
QWidget* twoBoxes(const QString& name)
{
    auto* window = new QWidget;
    window->setObjectName(name);
    auto* layout = new QVBoxLayout(window);
    for (const char* box : {"first", "second"}) {
        auto* edit = new QLineEdit(window);
        edit->setObjectName(name + QLatin1String(box));
        layout->addWidget(edit);
    }
    return window;
}

QLineEdit* box(QWidget* window, const char* which)
{
    return window->findChild<QLineEdit*>(window->objectName() + QLatin1String(which));
}

struct Main {
    QMainWindow window;
    QMdiArea* area = new QMdiArea(&window);

    Main()
    {
        FocusReturn::install();
        window.setCentralWidget(area);
        window.resize(800, 600);
        window.show();
        QApplication::setActiveWindow(&window);
    }

    QMdiSubWindow* child(QWidget* widget)
    {
        QMdiSubWindow* sub = area->addSubWindow(widget);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->show();
        area->setActiveSubWindow(sub);
        return sub;
    }
};

// A dialog over the main window, shown and active, with the focus in the
// second of its two boxes.
struct BoxesDialog {
    QDialog dialog;
    QLineEdit* first = new QLineEdit(&dialog);
    QLineEdit* second = new QLineEdit(&dialog);

    explicit BoxesDialog(QWidget& parent) : dialog(&parent)
    {
        auto* layout = new QVBoxLayout(&dialog);
        layout->addWidget(first);
        layout->addWidget(second);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        second->setFocus();
    }
};

// Shows the box modally; it is accepted as soon as it is up.
void execAccepted(QMessageBox& box)
{
    QTimer::singleShot(0, &box, [&box] { box.accept(); });
    box.exec();
}

// A message box over a dialog that is itself over the main window: the window
// system activates the main window once the box is gone (as the window
// manager did), and the focus must come back to the dialog's box.
TEST(FocusReturn, AMessageBoxGivesTheFocusBackToTheControlThatHadIt)
{
    Main main;
    BoxesDialog boxes(main.window);
    ASSERT_EQ(QApplication::focusWidget(), boxes.second);

    QMessageBox box(&boxes.dialog);
    box.setText(QStringLiteral("La partida no cuadra"));
    execAccepted(box);
    QApplication::setActiveWindow(&main.window);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), boxes.second);
    EXPECT_EQ(QApplication::activeWindow(), &boxes.dialog);
}

// A question, then at once the outcome (as a correction asks and then tells):
// the outcome box opens before the window system has given the dialog back,
// parented to no window, and still gives the focus back to the dialog's box.
TEST(FocusReturn, ABoxOpenedRightAfterAnotherGivesTheFocusBackWhereTheFirstDid)
{
    Main main;
    BoxesDialog boxes(main.window);
    ASSERT_EQ(QApplication::focusWidget(), boxes.second);

    for (const char* text : {"desea crearla?", "se completo exitosamente"}) {
        QMessageBox box(QApplication::activeWindow());
        box.setText(QString::fromLatin1(text));
        execAccepted(box);
    }
    // The window manager activates the main window; the answers to what that
    // starts come in turn, a round of events each.
    main.window.activateWindow();
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), boxes.second);
    EXPECT_EQ(QApplication::activeWindow(), &boxes.dialog);
}

// The code after the message may put the focus on the field it refused: that wins.
TEST(FocusReturn, AControlTheWindowFocusesAfterTheMessageKeepsTheFocus)
{
    Main main;
    QWidget* editor = twoBoxes(QStringLiteral("editor"));
    main.child(editor);
    box(editor, "second")->setFocus();
    QMessageBox message(&main.window);
    QTimer::singleShot(0, &message, [&message] { message.accept(); });
    message.exec();
    box(editor, "first")->setFocus();
    QApplication::setActiveWindow(&main.window);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), box(editor, "first"));
}

// A dialog's code that puts the focus on another box after its message (the
// box the message names) keeps it there, also when the window system
// activates the main window before the dialog again.
TEST(FocusReturn, ADialogBoxFocusedAfterTheMessageKeepsTheFocusWhenTheDialogComesBack)
{
    Main main;
    QDialog dialog(&main.window);
    auto* layout = new QVBoxLayout(&dialog);
    auto* refused = new QLineEdit(&dialog);
    auto* named = new QLineEdit(&dialog);
    layout->addWidget(refused);
    layout->addWidget(named);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    refused->setFocus();
    QMessageBox box(&dialog);
    box.setText(QStringLiteral("No ha definido Un Tipo de flujo para este codigo"));
    QTimer::singleShot(0, &box, [&box] { box.accept(); });
    box.exec();
    named->setFocus();
    QApplication::setActiveWindow(&main.window);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), named);
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
}

// A list opened from an editor (an entry's chart of accounts), shown over a list
// made before the editor: closing it brings the editor back, with the focus
// in the box it left, not the list made first.
TEST(FocusReturn, AChildWindowHandsTheAreaBackToTheWindowItWasOpenedFrom)
{
    Main main;
    QWidget* older = twoBoxes(QStringLiteral("older"));
    QMdiSubWindow* olderSub = main.child(older);
    box(older, "first")->setFocus();
    QWidget* editor = twoBoxes(QStringLiteral("editor"));
    QMdiSubWindow* editorSub = main.child(editor);
    box(editor, "second")->setFocus();
    ASSERT_EQ(main.area->activeSubWindow(), editorSub);

    QWidget* pick = twoBoxes(QStringLiteral("pick"));
    QMdiSubWindow* pickSub = main.child(pick);
    box(pick, "first")->setFocus();
    ASSERT_EQ(main.area->activeSubWindow(), pickSub);
    pickSub->hide();
    EXPECT_EQ(main.area->activeSubWindow(), editorSub);
    EXPECT_EQ(QApplication::focusWidget(), box(editor, "second"));

    // Without the window it came from, the last one active takes over.
    pickSub->show();
    main.area->setActiveSubWindow(pickSub);
    editorSub->hide();
    pickSub->hide();
    EXPECT_EQ(main.area->activeSubWindow(), olderSub);
    EXPECT_TRUE(olderSub->isAncestorOf(QApplication::focusWidget()));
}

// An editor opened from a list while nothing held the focus (a dialog had
// just closed): saved and hidden, it hands the keyboard back to the control
// the list last had, not to the list's frame; and when the window manager
// then activates the main window and the list's frame takes the focus, the
// control gets it back.
TEST(FocusReturn, AnEditorGivesTheKeyboardBackToTheControlItsListLastHad)
{
    Main main;
    QWidget* list = twoBoxes(QStringLiteral("list"));
    main.child(list);
    box(list, "second")->setFocus();
    box(list, "second")->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);

    QWidget* editor = twoBoxes(QStringLiteral("editor"));
    QMdiSubWindow* editorSub = main.child(editor);
    box(editor, "first")->setFocus();
    editorSub->hide();
    EXPECT_EQ(QApplication::focusWidget(), box(list, "second"));

    list->setFocus();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&main.window, &activate);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), box(list, "second"));
}

}  // namespace
}  // namespace nv
