#include "controls/dialogs/frmShowWaitClip.h"

#include "controls/widgets/OleColor.h"
#include "controls/widgets/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace nv {

namespace {

QPointer<frmShowWaitClip>& instance()
{
    static QPointer<frmShowWaitClip> window;
    return window;
}

}  // namespace

frmShowWaitClip::frmShowWaitClip()
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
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
    window->show();
    window->raise();
    QCoreApplication::processEvents();  // paint before the caller's long work starts
}

void frmShowWaitClip::message(const QString& text)
{
    frmShowWaitClip* window = load();
    window->m_label->setText(text);
    window->m_label->repaint();
}

void frmShowWaitClip::stopClip()
{
    delete instance();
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
    if (area.isValid())
        move(area.center() - rect().center());
}

}  // namespace nv
