/*
 * Keeps one top-level wait window behind static calls: load creates it on demand, showClip puts it
 * on screen, message changes its text and stopClip deletes it. The shared pointer is a QPointer,
 * so it reads null again once the window is gone. showClip returns only after the window is
 * exposed, or the wait has run out, and a repaint is done, since the caller may then block the
 * event loop. The override cursor is tied to the window: the first showClip sets it and the
 * destructor restores it.
 */
#include "controls/dialogs/frmShowWaitClip.h"

#include "controls/widgets/OleColor.h"
#include "controls/widgets/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace nv {

namespace {

constexpr int MaxExposeWaitMs = 2000;

QPointer<frmShowWaitClip>& instance()
{
    static QPointer<frmShowWaitClip> window;
    return window;
}

}  // namespace

frmShowWaitClip::frmShowWaitClip()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowDoesNotAcceptFocus),
      m_animation(new QProgressBar(this)),
      m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("frmShowWaitClip"));
    setWindowTitle(QStringLiteral("Procesando..."));
    setFixedSize(twips(4515), twips(2475));
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    black.setColor(QPalette::WindowText, oleColor(olecolor::InfoBackground));
    setPalette(black);
    setAutoFillBackground(true);

    m_animation->setObjectName(QStringLiteral("Animation1"));
    m_animation->setRange(0, 0);  // running, no end known
    m_animation->setTextVisible(false);
    m_label->setObjectName(QStringLiteral("Label1"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(195), twips(300), twips(195), twips(150));
    layout->addWidget(m_animation, 1, Qt::AlignVCenter);
    layout->addWidget(m_label);
}

frmShowWaitClip::~frmShowWaitClip()
{
    // Override cursors stack in Qt, so one restore must match one set. A window loaded only by
    // message has set none and must not take away a cursor that belongs to other code.
    if (m_waitCursor)
        QApplication::restoreOverrideCursor();
}

frmShowWaitClip* frmShowWaitClip::loaded()
{
    return instance();
}

frmShowWaitClip* frmShowWaitClip::load()
{
    if (!instance())
        instance() = new frmShowWaitClip();
    return instance();
}

void frmShowWaitClip::showClip(const QString&)
{
    frmShowWaitClip* window = load();
    if (!window->m_waitCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        window->m_waitCursor = true;
    }
    window->centreOnOwner();
    // Recorded before show, and only when going from hidden to shown: on a repeated call this
    // window may itself be the active one, and the window to return to would be lost.
    if (!window->isVisible())
        window->m_cameFrom = QApplication::activeWindow();
    window->show();
    window->raise();
    window->waitUntilExposed();
    // repaint draws at once; update would only queue a paint that needs the event loop.
    window->repaint();
}

void frmShowWaitClip::message(const QString& text)
{
    frmShowWaitClip* window = load();
    window->m_label->setText(text);
    if (window->isVisible())
        window->m_label->repaint();
}

void frmShowWaitClip::stopClip()
{
    frmShowWaitClip* window = instance();
    if (!window)
        return;
    // A window system that activates every window shown (it takes no keys)
    // would leave none active once it is gone: the one before gets it back.
    const QPointer<QWidget> cameFrom = window->isActiveWindow() ? window->m_cameFrom : nullptr;
    // cameFrom is a local copy because the member dies with the window; being a QPointer, it also
    // turns null if that other window is destroyed.
    delete window;
    if (cameFrom && cameFrom->isVisible())
        cameFrom->activateWindow();
}

// The caller's long work processes no events: a window the window system has
// not mapped yet when it starts would stay an empty frame until the end.
void frmShowWaitClip::waitUntilExposed()
{
    QWindow* handle = windowHandle();
    if (!handle || handle->isExposed())
        return;
    QEventLoop loop;
    struct ExposeWatch : QObject {
        QEventLoop& loop;
        explicit ExposeWatch(QEventLoop& l) : loop(l) {}
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
                loop.quit();
            // The event is only observed: the window must still handle its own expose.
            return false;
        }
    } watch(loop);
    handle->installEventFilter(&watch);
    // A window system that never maps the window does not hold the process.
    QTimer::singleShot(MaxExposeWaitMs, &loop, &QEventLoop::quit);
    // User input stays queued during the wait, so a click or key cannot start another operation
    // inside the caller's one.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    handle->removeEventFilter(&watch);
}

void frmShowWaitClip::closeEvent(QCloseEvent* event)
{
    event->ignore();  // only stopClip ends the window
}

void frmShowWaitClip::centreOnOwner()
{
    const QWidget* owner = QApplication::activeWindow();
    QRect area;
    if (owner && owner != this)
        area = owner->frameGeometry();
    else if (const QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    // The difference of the centres is the new position: an area centred at (500, 400) and a 301
    // by 165 window, centre (150, 82), give (350, 318).
    if (area.isValid())
        move(area.center() - rect().center());
}

}  // namespace nv
