/*
 * Tests the clsLibraryAPI window helpers on real widgets: moving the focus, staying on top,
 * blocking the close box and changing the parent. The fixture shows and activates a window with
 * three fields before each test. Events are processed by hand where a result depends on the event
 * queue. Changing flags or the parent makes Qt hide a window, so the tests also check visibility.
 */
#include "library/clsLibraryAPI.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QSpontaneKeyEvent>
#include <QVBoxLayout>
#include <QWidget>
#include <gtest/gtest.h>

namespace nv {
namespace {

// A window with three fields in tab order, shown and active.
class WindowHelpersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* layout = new QVBoxLayout(&m_window);
        // Adding a field to the layout makes the window its parent, so the window deletes the
        // three fields and the fixture must not. The casts give the list a single element type.
        for (QWidget* field : {static_cast<QWidget*>(m_first), static_cast<QWidget*>(m_second),
                               static_cast<QWidget*>(m_third)})
            layout->addWidget(field);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        // Lets the showing and activation take effect before a test moves the focus.
        QApplication::processEvents();
    }

    // Asks the window to close as the window system does (close box, Alt+F4).
    bool closeFromWindowSystem()
    {
        QCloseEvent event;
        // The spontaneous flag marks an event as coming from outside the program. It is what
        // separates this request from a plain close() call, which a disabled close box still
        // allows.
        QSpontaneKeyEvent::setSpontaneous(&event);
        QApplication::instance()->notify(&m_window, &event);  // sendEvent() would clear the flag
        return event.isAccepted();
    }

    QWidget m_window;
    QLineEdit* m_first = new QLineEdit;
    QCheckBox* m_second = new QCheckBox;
    QLineEdit* m_third = new QLineEdit;
};

TEST_F(WindowHelpersTest, SendKeyTabMovesTheFocusAlongTheTabOrderOnceEventsRun)
{
    m_first->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), m_first);

    clsLibraryAPI::SendKeyTab();
    EXPECT_EQ(QApplication::focusWidget(), m_first);  // posted, not yet delivered
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), m_second);

    clsLibraryAPI::SendKeyTab();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), m_third);
}

TEST_F(WindowHelpersTest, AlwaysOnTopKeepsTheWindowShownAndOnTop)
{
    // A field is passed, not the window: the helper acts on the window that contains it, as the
    // next check shows.
    EXPECT_NE(clsLibraryAPI::AlwaysOnTop(m_second), 0);
    EXPECT_TRUE(m_window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a widget when its window flags are set, so the helper has to show the window again.
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_EQ(clsLibraryAPI::AlwaysOnTop(nullptr), 0);
}

TEST_F(WindowHelpersTest, DisabledCloseBoxRefusesTheWindowSystemButNotTheProgram)
{
    clsLibraryAPI::DisableXWindows(&m_window);
    clsLibraryAPI::DisableXWindows(&m_window);  // a second call changes nothing
    EXPECT_FALSE(m_window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_FALSE(closeFromWindowSystem());
    EXPECT_TRUE(m_window.isVisible());

    // Enabling must undo both effects, the missing close button flag and the refusal of outside
    // close requests.
    clsLibraryAPI::EnableXWindows(&m_window);
    EXPECT_TRUE(m_window.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(m_window.isVisible());
    EXPECT_TRUE(closeFromWindowSystem());

    m_window.show();
    clsLibraryAPI::DisableXWindows(&m_window);
    EXPECT_TRUE(m_window.close());  // the program may still close its window
    EXPECT_FALSE(m_window.isVisible());
}

TEST_F(WindowHelpersTest, EnableWithoutDisableChangesNothing)
{
    const Qt::WindowFlags before = m_window.windowFlags();
    // The window was never disabled, so there is nothing to undo and the flags must stay exactly
    // as they were.
    clsLibraryAPI::EnableXWindows(&m_window);
    EXPECT_EQ(m_window.windowFlags(), before);
    EXPECT_TRUE(closeFromWindowSystem());
}

TEST_F(WindowHelpersTest, SetParentKeepsTheWindowKindAndVisibility)
{
    QWidget owner;
    QWidget child(nullptr, Qt::Tool);
    child.show();
    // QWidget::setParent with only a parent clears the window flags and hides the widget. The
    // helper has to carry the flags over and show the child again, or it would end up embedded in
    // its owner.
    clsLibraryAPI::APISetParent(&child, &owner);
    EXPECT_EQ(child.parentWidget(), &owner);
    EXPECT_TRUE(child.isWindow());
    EXPECT_TRUE(child.isVisible());
    clsLibraryAPI::APISetParent(&child, nullptr);
    EXPECT_EQ(child.parentWidget(), nullptr);
}

}  // namespace
}  // namespace nv
