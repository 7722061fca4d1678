// Boxes the program fills for the person to read.
#include "controls/widgets/ShownText.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace nv {

void showTextFromStart(QLineEdit& box)
{
    // A line edit puts its cursor after a text set by code and scrolls to it,
    // so a long name would show its end and lose its first letters.
    QObject::connect(&box, &QLineEdit::textChanged, &box, [&box] {
        if (!box.hasFocus())
            box.setCursorPosition(0);
    });
}

namespace {

// The box a key was last pressed in, until the events queued meanwhile have
// run: its text changes then are the person's typing (or what a box does with
// it, as a completion), not the program filling it.
QPointer<QLineEdit> typedInto;

}  // namespace

TextFromStart::TextFromStart(QObject* parent) : QObject(parent) {}

void TextFromStart::install()
{
    static QPointer<TextFromStart> filter;
    if (filter || !qApp)
        return;
    filter = new TextFromStart(qApp);
    qApp->installEventFilter(filter);
}

bool TextFromStart::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Polish && type != QEvent::Show && type != QEvent::FocusOut && type != QEvent::KeyPress &&
        type != QEvent::InputMethod)
        return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Date and number boxes keep their own cursor rules.
    if (!box || qobject_cast<QAbstractSpinBox*>(box->parentWidget()))
        return false;
    if (type == QEvent::KeyPress || type == QEvent::InputMethod) {
        typedInto = box;
        QTimer::singleShot(0, this, [] { typedInto = nullptr; });
        return false;
    }
    if (type == QEvent::Polish) {
        // Once, before the box first shows: what the program puts in it later shows from its start.
        QObject::connect(box, &QLineEdit::textChanged, box, [box] {
            if (!box->hasFocus() && typedInto != box)
                box->setCursorPosition(0);
        });
        return false;
    }
    if (type == QEvent::Show) {
        // A window fills its boxes before it shows them; a selection it made stays.
        if (!box->hasFocus() && !box->hasSelectedText())
            box->setCursorPosition(0);
        return false;
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        box->setCursorPosition(0);
    return false;
}

}  // namespace nv
