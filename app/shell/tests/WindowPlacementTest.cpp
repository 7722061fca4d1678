#include "app/shell/WindowPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A main window filling the screen, with a menu, a toolbar and its work area.
class WindowPlacementTest : public testing::Test {
protected:
    WindowPlacementTest()
    {
        main.menuBar()->addMenu(QStringLiteral("&Archivo"));
        main.addToolBar(QStringLiteral("Herramientas"))->addAction(QStringLiteral("Nuevo"));
        main.setCentralWidget(area);
        new WindowPlacement(*area);
        main.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
        main.show();
    }

    // A child window whose contents need `size` and may not be made smaller.
    QMdiSubWindow* child(QSize size, bool fixed)
    {
        auto* contents = new QWidget;
        auto* layout = new QVBoxLayout(contents);
        layout->addStretch();
        layout->addWidget(new QPushButton(QStringLiteral("Guardar")), 0, Qt::AlignRight);
        if (fixed)
            contents->setFixedSize(size);
        else
            contents->setMinimumSize(200, 150);
        QMdiSubWindow* window = area->addSubWindow(contents);
        window->resize(size);
        return window;
    }

    QRect room() const { return area->viewport()->rect(); }

    QMainWindow main;
    QMdiArea* area = new QMdiArea;
};

TEST_F(WindowPlacementTest, AChildWindowTallerThanTheAreaOpensInsideIt)
{
    // Placed by the program, and placed by the area beside a window already open.
    QMdiSubWindow* placed = child({900, 1000}, false);
    placed->move(100, 50);
    placed->show();
    EXPECT_TRUE(room().contains(placed->geometry())) << placed->geometry().height() << " in " << room().height();
    QMdiSubWindow* beside = child({700, 600}, false);
    beside->show();
    EXPECT_TRUE(room().contains(beside->geometry())) << beside->geometry().y() << "+" << beside->height();
}

TEST_F(WindowPlacementTest, MosaicoNeverCutsAFixedWindowAndCascadaStepsDownKeepingSizes)
{
    QList<QMdiSubWindow*> windows{child({700, 400}, true), child({600, 300}, false), child({500, 420}, true)};
    QList<QSize> sizes;
    for (QMdiSubWindow* window : windows) {
        window->show();
        sizes.append(window->size());
    }
    WindowPlacement::tile(*area);
    for (QMdiSubWindow* window : windows) {
        const QWidget* contents = window->widget();
        EXPECT_GE(contents->width(), contents->minimumWidth());
        EXPECT_GE(contents->height(), contents->minimumHeight());
        EXPECT_TRUE(room().contains(window->geometry()));
    }

    for (int i = 0; i < windows.size(); ++i)
        windows[i]->resize(sizes[i]);
    WindowPlacement::cascade(*area);
    for (int i = 0; i < windows.size(); ++i) {
        EXPECT_EQ(windows[i]->size(), sizes[i]) << i;
        if (i > 0) {
            EXPECT_GT(windows[i]->x(), windows[i - 1]->x()) << i;
            EXPECT_GT(windows[i]->y(), windows[i - 1]->y()) << i;
        }
    }
}

TEST_F(WindowPlacementTest, ADialogOpensCentredOverTheWorkAreaBelowMenuAndToolbar)
{
    QDialog dialog(&main);
    dialog.resize(300, 200);
    dialog.show();
    const QRect work(area->viewport()->mapToGlobal(QPoint(0, 0)), area->viewport()->size());
    const QPoint centre = dialog.frameGeometry().center();
    EXPECT_LE(std::abs(centre.x() - work.center().x()), 1);
    EXPECT_LE(std::abs(centre.y() - work.center().y()), 1);
    EXPECT_GE(dialog.frameGeometry().top(), work.top());
}

// A 768-pixel screen whose panel leaves 740 pixels, and windows with a 20-pixel title bar:
// the frame, title bar included, stays on the available room, as far as the window's least size allows.
TEST(WindowOnScreen, TheFrameStaysWithinTheAvailableRoom)
{
    const QRect room(0, 0, 1366, 740);
    const QMargins frame(1, 20, 1, 1);
    const struct {
        QSize size, least;
        QPoint centre;
        QRect contents;
    } cases[] = {
        {{600, 700}, {0, 0}, {683, 414}, {383, 39, 600, 700}},      // pushed up: its title bar is on the screen too
        {{600, 760}, {300, 300}, {683, 414}, {383, 20, 600, 719}},  // taller than the room: cut down
        {{600, 760}, {600, 760}, {683, 414}, {383, 20, 600, 760}},  // that cannot be cut: its top stays on the screen
        {{300, 200}, {0, 0}, {683, 414}, {533, 324, 300, 200}},     // fits: centred
    };
    for (const auto& c : cases) {
        const QRect placed = WindowPlacement::placeOnScreen(c.size, c.least, frame, c.centre, room);
        EXPECT_EQ(placed, c.contents) << c.size.width() << "x" << c.size.height();
        if (c.least.height() <= room.height() - 21) {
            EXPECT_TRUE(room.contains(placed.marginsAdded(frame)));
        }
    }
}

}  // namespace
}  // namespace nv
