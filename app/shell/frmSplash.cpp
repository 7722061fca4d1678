/*
 * Builds a frameless window of centred labels inside a raised box, fits it to its contents and
 * centres it on the primary screen. The key and mouse handlers hide the window without closing or
 * deleting it.
 */
#include "app/shell/frmSplash.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace nv {

namespace {

// The parent owns the label. The size and weight go into a copy of its font, which has to be set
// back to take effect.
QLabel* label(QWidget* parent, const char* name, const QString& text, int pointSize, bool bold = false)
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(QString::fromLatin1(name));
    QFont font = shown->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    shown->setFont(font);
    shown->setAlignment(Qt::AlignCenter);
    return shown;
}

}  // namespace

frmSplash::frmSplash(QWidget* parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Raised);
    auto* inside = new QVBoxLayout(frame);
    inside->setContentsMargins(36, 24, 36, 24);
    inside->addWidget(label(frame, "lblProductName", QStringLiteral("NORVANTA"), 28, true));
    inside->addWidget(label(frame, "lblCompanyProduct", QStringLiteral("Sistema Administrativo"), 14));
    inside->addWidget(label(frame, "lblPlatform", QStringLiteral("Linux"), 11));
    // The version is read once, here, so it has to be set on the application before this window is
    // built.
    inside->addWidget(label(frame, "lblVersion",
                            QStringLiteral("Version ") + QCoreApplication::applicationVersion(), 9));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // Must come before the move, which uses the final size: 300 x 200 on a free area of 1920 x
    // 1080 at 0,0 goes to (959 - 149, 539 - 99) = (810, 440).
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void frmSplash::keyPressEvent(QKeyEvent*)
{
    hide();
}

void frmSplash::mousePressEvent(QMouseEvent*)
{
    hide();
}

}  // namespace nv
