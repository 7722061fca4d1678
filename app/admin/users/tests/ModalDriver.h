#pragma once

#include <QObject>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>

namespace nv::test {

// Drives modal windows from a test: each step waits until a modal window with
// its object name is the active one, then acts on it (set texts, click). Steps
// also run inside the nested event loops that their own clicks open. A window
// no step waits for is closed after a while, failing the test instead of hanging it.
class ModalDriver : public QObject {
public:
    ModalDriver();
    ~ModalDriver() override;

    ModalDriver& then(const QString& windowName, std::function<void(QWidget&)> action);
    bool finished() const { return m_steps.empty(); }

    // Helpers for steps.
    template <class T>
    static T& child(QWidget& window, const QString& name)
    {
        T* found = window.findChild<T*>(name);
        if (!found)
            throw std::runtime_error("no child " + name.toStdString());
        return *found;
    }
    static void click(QWidget& window, const QString& button);

private:
    struct Step {
        QString window;
        std::function<void(QWidget&)> action;
    };
    void poll();

    std::deque<Step> m_steps;
    int m_idlePolls = 0;
    bool m_stopped = false;
};

}  // namespace nv::test
