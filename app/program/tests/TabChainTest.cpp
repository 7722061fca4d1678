// The Tab walk of the layout check, on small windows made to fail it.
#include "app/program/tests/TabChain.h"

#include "controls/widgets/ListCurrentRow.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A box that keeps Tab for itself, saying why when `says` is given.
class KeepingBox : public QLineEdit {
public:
    // An empty `says` is accepted: event() tests it before the call, so KeepingBox({}) keeps Tab
    // in silence.
    explicit KeepingBox(std::function<void()> says) : m_says(std::move(says)) {}

protected:
    bool event(QEvent* event) override
    {
        // Taken in event() because QWidget::event() moves the focus on Tab before keyPressEvent()
        // would see the key. Shift+Tab arrives as Key_Backtab and still works as in a plain line
        // edit.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Tab) {
            if (m_says)
                m_says();
            return true;
        }
        return QLineEdit::event(event);
    }

private:
    std::function<void()> m_says;
};

// Eats the arrows, as a list whose current row stands where they cannot move it.
class ArrowEater : public QObject {
protected:
    // Runs ahead of the list it is installed on, and true ends the event there: Down and Up do not
    // reach the list, while Tab and the rest pass through.
    bool eventFilter(QObject*, QEvent* event) override
    {
        return event->type() == QEvent::KeyPress && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down ||
                                                     static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up);
    }
};

QTableWidget* rowList(bool hiddenFirstColumn)
{
    auto* list = new QTableWidget(3, 3);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // With cell navigation on, Tab would step from cell to cell inside the table; off, it goes on
    // to the next control. One case below turns it on again to get the fault.
    list->setTabKeyNavigation(false);
    list->setColumnHidden(0, hiddenFirstColumn);
    return list;
}

TEST(TabChain, FindsAControlTabDoesNotLeaveAndAListTheArrowsDoNotMove)
{
    installListCurrentRow();
    // Declared outside the loop so that it outlives the list it filters, which dies with its
    // window at the end of a pass.
    ArrowEater eater;
    qsizetype told = 0;
    const struct {
        const char* name;
        std::function<QWidget*()> control;
        const char* fault;  // the start of the one fault; none when empty
    } cases[] = {
        {"a box that keeps Tab without a word", [] { return new KeepingBox({}); }, "Tab does not move on from"},
        {"a box that keeps Tab and says why", [&told] { return new KeepingBox([&told] { ++told; }); }, ""},
        {"a list of rows that walks its cells by Tab",
         [] {
             QTableWidget* list = rowList(false);
             list->setTabKeyNavigation(true);
             return list;
         },
         "Tab does not move on from"},
        {"a list with its first column hidden", [] { return rowList(true); }, ""},
        {"a list that eats the arrows",
         [&eater] {
             QTableWidget* list = rowList(false);
             list->installEventFilter(&eater);
             return list;
         },
         "in the list"},
    };
    for (const auto& c : cases) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* first = new QLineEdit;
        layout->addWidget(first);
        // Made without a parent; addWidget() hands it to the window, which deletes it.
        QWidget* control = c.control();
        control->setObjectName(QStringLiteral("control"));
        layout->addWidget(control);
        // A box after the control gives Tab somewhere to go when it leaves.
        layout->addWidget(new QLineEdit);
        window.show();
        QApplication::setActiveWindow(&window);
        first->setFocus();
        // Delivers the pending show and focus events, so that the walk starts from `first`.
        QApplication::processEvents();
        const QStringList faults = test::tabChainFaults(window, QStringLiteral("w"), [&told] { return told; });
        if (QString::fromLatin1(c.fault).isEmpty()) {
            EXPECT_TRUE(faults.isEmpty()) << c.name << ": " << faults.join(u'\n').toStdString();
        } else {
            // Fatal, because front() below needs an entry. The text expected starts like "w: Tab
            // does not move on from".
            ASSERT_EQ(faults.size(), 1) << c.name << ": " << faults.join(u'\n').toStdString();
            EXPECT_TRUE(faults.front().startsWith(QStringLiteral("w: ") + QString::fromLatin1(c.fault)))
                << c.name << ": " << faults.front().toStdString();
        }
    }
}

}  // namespace
}  // namespace nv
