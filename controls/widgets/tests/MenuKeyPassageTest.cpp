/*
 * Checks which keys pressed in a modal window pass on to the main window behind it and which stay.
 * A helper builds both windows, with commands that count their runs. Its pressInModal takes one
 * key through the whole path: the passage sees the key and leaves the window through its callback,
 * and runPassedKey runs the command once exec() has returned. The counters, the active menu and
 * the window's visibility then tell where the key ended up.
 */
#include "controls/widgets/MenuKeyPassage.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A main window with two menus and a modal window with a button of its own
// letter and an edit box, shown as the program shows a modal window.
struct ModalOverMenus {
    // Must stay the first member: the initialisers below use it, and the menus, the actions and
    // the modal window belong to it and go with it.
    QMainWindow main;
    QMenu* catalogs = main.menuBar()->addMenu(QStringLiteral("&Catalogos"));
    QMenu* movements = main.menuBar()->addMenu(QStringLiteral("&Movimientos"));
    QAction* chart = catalogs->addAction(QStringLiteral("&Catalogo de cuentas"));
    QAction* disabled = catalogs->addAction(QStringLiteral("Maestro &Articulos"));
    QAction* copy = movements->addAction(QStringLiteral("&Copiar"));
    QAction* year = new QAction(&main);
    QAction* refresh = main.addToolBar(QStringLiteral("bar"))->addAction(QStringLiteral("Actualizar"));
    QDialog* window = new QDialog(&main);
    QLineEdit* box = new QLineEdit(window);
    QPushButton* close = new QPushButton(QStringLiteral("&Cerrar"), window);
    int charts = 0;
    int copies = 0;
    int years = 0;
    int refreshes = 0;
    bool closePressed = false;

    ModalOverMenus()
    {
        chart->setShortcut(QKeySequence(Qt::Key_F2));
        disabled->setShortcut(QKeySequence(Qt::Key_F6));
        disabled->setEnabled(false);
        copy->setShortcut(QKeySequence(QKeySequence::Copy));
        QObject::connect(chart, &QAction::triggered, [this] { ++charts; });
        QObject::connect(copy, &QAction::triggered, [this] { ++copies; });
        year->setShortcut(QKeySequence(Qt::Key_F12));
        // Puts the shortcut on the main window itself, without a menu entry. The refresh action
        // belongs to the tool bar instead, and the tests expect the two to be treated differently.
        main.addAction(year);
        refresh->setShortcut(QKeySequence(Qt::Key_F5));
        QObject::connect(year, &QAction::triggered, [this] { ++years; });
        QObject::connect(refresh, &QAction::triggered, [this] { ++refreshes; });
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(box);
        layout->addWidget(close);
        main.show();
        // Shortcuts and keyboard focus depend on the active window, and a test cannot count on the
        // window system to activate it.
        QApplication::setActiveWindow(&main);
    }

    // Shows the window modally, presses the key in the edit box, and ends the
    // window if the key left it open. True when the key left the window.
    bool pressInModal(Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // Has to exist before exec(), so that it is in place when the key arrives.
        MenuKeyPassage passage(*window, *main.menuBar(), [this] { window->reject(); });
        bool stayed = false;
        // Runs inside the event loop of exec(), once the window is open. The locals captured by
        // reference are still alive then, because this method is waiting in exec().
        QTimer::singleShot(0, [&] {
            QApplication::setActiveWindow(window);
            box->setFocus();
            QTest::keyClick(box, key, modifiers);
            // Read before the reject() below, which hides the window in any case and would make
            // each key look passed on.
            stayed = window->isVisible();
            closePressed = close->isDown();  // a mnemonic clicks with a short animation
            if (stayed)
                window->reject();
        });
        window->exec();
        passage.runPassedKey();
        QCoreApplication::sendPostedEvents();
        return !stayed;
    }
};

TEST(MenuKeyPassage, MenuKeysLeaveTheModalWindowAndRunOnTheMenuBar)
{
    {
        ModalOverMenus program;
        EXPECT_TRUE(program.pressInModal(Qt::Key_F2, Qt::NoModifier));
        EXPECT_EQ(program.charts, 1) << "the chart command runs once the window is left";
    }
    {
        ModalOverMenus program;
        EXPECT_TRUE(program.pressInModal(Qt::Key_M, Qt::AltModifier));
        EXPECT_EQ(program.main.menuBar()->activeAction(), program.movements->menuAction());
        program.movements->close();
    }
    {
        ModalOverMenus program;
        EXPECT_TRUE(program.pressInModal(Qt::Key_F12, Qt::NoModifier));
        EXPECT_EQ(program.years, 1) << "the main window's own key (the year list)";
        // The same window can be shown again, because reject() hides it without deleting it.
        EXPECT_FALSE(program.pressInModal(Qt::Key_F5, Qt::NoModifier)) << "a tool bar button's key";
        EXPECT_EQ(program.refreshes, 0);
    }
}

TEST(MenuKeyPassage, TheWindowsOwnKeysAndDisabledCommandsStayInTheWindow)
{
    {
        ModalOverMenus program;
        // Alt+C belongs both to the Cerrar button and to the Catalogos menu, and the window's own
        // button must win.
        EXPECT_FALSE(program.pressInModal(Qt::Key_C, Qt::AltModifier));
        EXPECT_TRUE(program.closePressed) << "Alt+C is the window's own Cerrar";
        EXPECT_EQ(program.main.menuBar()->activeAction(), nullptr);
    }
    {
        ModalOverMenus program;
        // Ctrl+C is also the shortcut of Copiar in the menu, so the counter below must stay 0.
        EXPECT_FALSE(program.pressInModal(Qt::Key_C, Qt::ControlModifier)) << "the edit box copies";
        EXPECT_EQ(program.copies, 0);
    }
    {
        ModalOverMenus program;
        EXPECT_FALSE(program.pressInModal(Qt::Key_F6, Qt::NoModifier)) << "a disabled command";
        EXPECT_FALSE(program.pressInModal(Qt::Key_F9, Qt::NoModifier)) << "no command";
    }
}

}  // namespace
}  // namespace nv
