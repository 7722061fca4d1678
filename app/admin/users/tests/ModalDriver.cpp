#include "app/admin/users/tests/ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace nv::test {

namespace {
constexpr int PollMs = 5;
constexpr int StuckPolls = 1000;
constexpr int ReactivatePolls = 20;
}  // namespace

ModalDriver::ModalDriver()
{
    QTimer::singleShot(PollMs, this, [this] { poll(); });
}

ModalDriver::~ModalDriver()
{
    m_stopped = true;
}

ModalDriver& ModalDriver::then(const QString& windowName, std::function<void(QWidget&)> action)
{
    m_steps.push_back(Step{windowName, std::move(action)});
    return *this;
}

void ModalDriver::click(QWidget& window, const QString& button)
{
    child<QAbstractButton>(window, button).click();
}

void ModalDriver::poll()
{
    if (m_stopped)
        return;
    // A fresh single-shot timer each time: Qt never re-enters a timer whose
    // handler is still running, and a step's click may open a nested loop.
    QTimer::singleShot(PollMs, this, [this] { poll(); });
    QWidget* window = QApplication::activeModalWidget();
    if (!window || !window->isVisible())
        return;
    // A person's keys reach a window once the window system has made it the
    // active one: a step acts then, not on a window still on its way.
    const bool active = window->isActiveWindow();
    if (!active || m_steps.empty() || window->objectName() != m_steps.front().window) {
        ++m_idlePolls;
        // A window manager gives the activation back to a dialog whose own
        // dialog closed; the offscreen platform does not, so ask for it as
        // the window system would, and act once its answer has arrived.
        if (!active && m_idlePolls % ReactivatePolls == 0)
            window->activateWindow();
        if (m_idlePolls > StuckPolls) {
            ADD_FAILURE() << "modal window " << window->objectName().toStdString()
                          << (active ? " left open by the script" : " never became active");
            m_idlePolls = 0;
            if (auto* dialog = qobject_cast<QDialog*>(window))
                dialog->done(QDialog::Rejected);
        }
        return;
    }
    m_idlePolls = 0;
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    try {
        step.action(*window);
    } catch (const std::exception& error) {
        ADD_FAILURE() << "step on " << step.window.toStdString() << " failed: " << error.what();
    }
}

}  // namespace nv::test
