/*
 * Exercises the wait window and the error list through their public calls, finding inner widgets
 * by the object names their constructors set. The wait-window tests share one process-wide window,
 * so each calls stopClip to leave neither window nor override cursor to the next. They need a
 * running QApplication and a window system that exposes and activates windows.
 */
#include "controls/dialogs/frmDlgShowError.h"
#include "controls/dialogs/frmShowWaitClip.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(frmShowWaitClip, ShowsMessageAndIndicatorUntilStopped)
{
    frmShowWaitClip::showClip(QStringLiteral("Working"));  // no clip file exists: shown all the same
    frmShowWaitClip* window = frmShowWaitClip::loaded();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Procesando..."));
    EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    const auto* animation = window->findChild<QProgressBar*>(QStringLiteral("Animation1"));
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->maximum(), 0) << "a running indicator";

    frmShowWaitClip::message(QStringLiteral("Creando la nueva empresa..."));
    EXPECT_EQ(window->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("Creando la nueva empresa..."));

    // close returns false because closeEvent ignores the event; the window must then be still
    // loaded and visible.
    EXPECT_FALSE(window->close()) << "the close box does nothing";
    EXPECT_TRUE(window->isVisible());

    frmShowWaitClip::stopClip();
    // The local pointer dangles from here on, so the check goes through loaded, which reads null
    // once the window is deleted.
    EXPECT_EQ(frmShowWaitClip::loaded(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The caller's long work processes no events: the window and its message
// must be painted before showClip and message return.
TEST(frmShowWaitClip, PaintsItsMessageBeforeTheLongWorkStarts)
{
    struct PaintWatch : QObject {
        QStringList painted;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            // A filter sees the event before the label does, so this records the text the label is
            // about to draw. The cast holds because the watch is installed on a QLabel only.
            if (event->type() == QEvent::Paint)
                painted << static_cast<QLabel*>(watched)->text();
            return false;
        }
    } watch;
    frmShowWaitClip::showClip(QStringLiteral("Working"));
    frmShowWaitClip* window = frmShowWaitClip::loaded();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_TRUE(window->windowHandle()->isExposed());
    // Installed after showClip, so that the first paint of the empty label is not recorded.
    window->findChild<QLabel*>(QStringLiteral("Label1"))->installEventFilter(&watch);
    frmShowWaitClip::message(QStringLiteral("Creando el nuevo periodo"));
    // No events are processed in between: a paint that was merely queued would leave the list
    // empty, and a second paint would add an entry.
    EXPECT_EQ(watch.painted, QStringList{QStringLiteral("Creando el nuevo periodo")});
    frmShowWaitClip::stopClip();
}

// It has nothing to type into: once it is gone the keyboard is back in the
// window the person works in, also where the window system activated it.
TEST(frmShowWaitClip, LeavesTheKeyboardWhereItWas)
{
    QWidget owner;
    auto* box = new QLineEdit(&owner);
    owner.show();
    QApplication::setActiveWindow(&owner);
    box->setFocus();
    // Precondition of the test: without the focus here at the start, finding it here at the end
    // would prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), box);
    frmShowWaitClip::showClip(QStringLiteral("Working"));
    EXPECT_TRUE(frmShowWaitClip::loaded()->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    QApplication::processEvents();  // the window system's answer to the showing
    frmShowWaitClip::stopClip();
    // Lets the activation that stopClip may have requested take effect before the focus is read.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &owner);
    EXPECT_EQ(QApplication::focusWidget(), box);
}

// Covers stopping with nothing loaded, a message before any showing, and two showings in a row;
// each step starts from the state the one before left.
TEST(frmShowWaitClip, OperationsInAnyOrderRaiseNoError)
{
    frmShowWaitClip::stopClip();
    EXPECT_EQ(frmShowWaitClip::loaded(), nullptr);

    frmShowWaitClip::message(QStringLiteral("Reparando la base de datos..."));
    ASSERT_NE(frmShowWaitClip::loaded(), nullptr);
    EXPECT_FALSE(frmShowWaitClip::loaded()->isVisible()) << "loaded, not shown";
    frmShowWaitClip::showClip(QStringLiteral("Waiting"));
    // The second call finds the cursor flag already set and pushes no other cursor, so the single
    // restoration empties the stack.
    frmShowWaitClip::showClip(QStringLiteral("Waiting"));
    frmShowWaitClip::stopClip();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "one pointer change, one restoration";
}

TEST(frmDlgShowError, ListsTheErrorsUnderItsHeading)
{
    frmDlgShowError dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Norvanta"));
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("han ocurrido los siguientes errores en la operación efectuada:"));
    auto* list = dialog.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    ASSERT_NE(list, nullptr);
    // The 26 blanks are part of the caption itself, not an effect of the layout.
    EXPECT_EQ(list->headerItem()->text(0), QString(26, u' ') + QStringLiteral("Lista de errores"));

    dialog.setErrors({});
    EXPECT_EQ(list->topLevelItemCount(), 0);
    dialog.setErrors({QStringLiteral("uno"), QStringLiteral("dos")});
    // Two rows followed by a call with one text must leave one row: setErrors replaces, it does
    // not append.
    dialog.setErrors({QStringLiteral("El año 2024 ya existe")});
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("El año 2024 ya existe"));
}

TEST(frmDlgShowError, CerrarEndsTheModalWindow)
{
    bool shown = false;
    // Queued before showErrors blocks, so it is the dialog's own modal loop that runs it and
    // presses the button; without that press exec would not return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmDlgShowError*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        shown = dialog->isVisible();
        dialog->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    frmDlgShowError::showErrors({QStringLiteral("No se pudo crear el año")});
    // Still false if the lambda never ran or found the dialog hidden, so it proves the window was
    // really on screen.
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace nv
