// Boxes the program fills for the person to read.
#include "controls/widgets/ShownText.h"

#include "controls/widgets/ApplicationFilter.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QColor>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPalette>

namespace nv {

namespace {

int textWidth(const QLineEdit& box, const QString& text)
{
    return box.fontMetrics().horizontalAdvance(text) + 8;
}

// Where the first letter of the shown text stands (blanks that pad a code or a number are no letters).
int firstLetter(const QString& text)
{
    int position = 0;
    while (position < text.size() && text.at(position).isSpace())
        ++position;
    return position < text.size() ? position : 0;
}

// Where the cursor shows the box's text from its first letter: a text padded
// with blanks in front (a right-aligned number) shows its end when what
// follows the blanks fits, since the cursor at the first letter would leave
// the letters beyond the box's right edge.
int fromFirstLetter(const QLineEdit& box)
{
    const QString shown = box.displayText();
    const int first = firstLetter(shown);
    if (first > 0 && textWidth(box, shown.mid(first)) <= box.width())
        return int(box.text().size());
    return first;
}

void showFromFirstLetter(QLineEdit& box)
{
    box.setCursorPosition(fromFirstLetter(box));
}

}  // namespace

void showTextFromStart(QLineEdit& box)
{
    // A line edit puts its cursor after a text set by code and scrolls to it,
    // so a long name would show its end and lose its first letters; it does so
    // also for the text it already holds, without a change of text.
    const auto fromStart = [&box] {
        if (!box.hasFocus() && box.cursorPosition() != fromFirstLetter(box))
            showFromFirstLetter(box);
    };
    QObject::connect(&box, &QLineEdit::textChanged, &box, fromStart);
    // A cursor the mouse moves is the person's (a selection to copy).
    QObject::connect(&box, &QLineEdit::cursorPositionChanged, &box, [fromStart] {
        if (QGuiApplication::mouseButtons() == Qt::NoButton)
            fromStart();
    });
}

namespace {

class FocusHint : public QObject {
public:
    FocusHint(QLineEdit& box, const QString& hint) : QObject(&box), m_hint(hint)
    {
        box.setPlaceholderText(box.hasFocus() ? m_hint : QString());
        box.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            static_cast<QLineEdit*>(watched)->setPlaceholderText(event->type() == QEvent::FocusIn ? m_hint : QString());
        return false;
    }

private:
    QString m_hint;
};

}  // namespace

void setFocusHint(QLineEdit& box, const QString& hint)
{
    new FocusHint(box, hint);
}

QLineEdit* programBox(QWidget* parent, const char* name, bool figure)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setReadOnly(true);
    box->setFocusPolicy(Qt::NoFocus);
    if (figure)
        box->setAlignment(Qt::AlignRight);
    else
        showTextFromStart(*box);
    return box;
}

void setTextColour(QLineEdit& box, const QColor& colour)
{
    QPalette palette = box.palette();
    palette.setColor(QPalette::Text, colour);
    box.setPalette(palette);
}

namespace {

bool inCellEditor(const QWidget& box)
{
    for (const QWidget* w = box.parentWidget(); w; w = w->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(w))
            return true;
    return false;
}

// Marks a box that shows its text from the start whenever the program fills it.
const char* const FilledByProgram = "nvFilledByProgram";

// A text the box shows whole wherever its cursor stands.
bool fits(const QLineEdit& box)
{
    return textWidth(box, box.displayText()) <= box.width();
}

}  // namespace

TextFromStart::TextFromStart(QObject* parent) : QObject(parent) {}

void TextFromStart::install()
{
    installApplicationFilter<TextFromStart>([] { return new TextFromStart(qApp); });
}

bool TextFromStart::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::FocusOut)
        return false;
    auto* box = qobject_cast<QLineEdit*>(watched);
    // Date and number boxes keep their own cursor rules; a cell's editor opens on the key typed into the cell.
    if (!box || qobject_cast<QAbstractSpinBox*>(box->parentWidget()) || inCellEditor(*box))
        return false;
    // A box the person does not type into is one the program fills, and refills while it shows.
    if (type == QEvent::Show && !box->property(FilledByProgram).toBool()
        && (box->isReadOnly() || !box->isEnabled() || box->focusPolicy() == Qt::NoFocus)) {
        box->setProperty(FilledByProgram, true);
        showTextFromStart(*box);
    }
    if (fits(*box))
        return false;
    if (type == QEvent::Show) {
        // A window fills its boxes before it shows them; a selection it made stays.
        if (!box->hasFocus() && !box->hasSelectedText())
            showFromFirstLetter(*box);
        return false;
    }
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        showFromFirstLetter(*box);
    return false;
}

}  // namespace nv
