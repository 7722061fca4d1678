#include "controls/widgets/DateBox.h"

#include "platform/prompts/Prompter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace nv {

namespace {

constexpr int DateDigits = 8;

}  // namespace

const QString DateBox::InvalidDateText = QStringLiteral("La fecha no es válida");

DateBox::DateBox(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
}

// The box's own day-by-day parsing would keep the old month's length while the
// day is typed (31 in a box showing November becomes 30): a date typed from
// the start is collected here and read once it is whole.
void DateBox::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool digit = text.size() == 1 && text[0].isDigit()
                       && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (!typing() && digit && currentSection() == QDateTimeEdit::DaySection && !isReadOnly()
        && (lineEdit()->hasSelectedText() || lineEdit()->cursorPosition() == 0)) {
        m_typed = 0;
        m_digits.clear();
    }
    if (!typing()) {
        QDateEdit::keyPressEvent(event);
        return;
    }
    if (digit) {
        m_digits += text;
        ++m_typed;
        if (m_typed == DateDigits)
            finishTyping();
        else
            showTyped();
    } else if (text == QStringLiteral("/") || text == QStringLiteral("-") || text == QStringLiteral(".")) {
        // Separators are written by the box itself.
    } else if (event->key() == Qt::Key_Backspace) {
        if (!m_digits.isEmpty()) {
            m_digits.chop(1);
            --m_typed;
        }
        showTyped();
    } else if (event->key() == Qt::Key_Escape) {
        m_typed = -1;
        setDate(date());
        lineEdit()->setText(textFromDateTime(dateTime()));
    } else {
        // Any other key (Enter, Tab, an arrow) ends the typed date first.
        if (finishTyping())
            QDateEdit::keyPressEvent(event);
    }
}

void DateBox::focusInEvent(QFocusEvent* event)
{
    QDateEdit::focusInEvent(event);
    if (event->reason() == Qt::BacktabFocusReason)
        setCurrentSection(QDateTimeEdit::DaySection);
}

bool DateBox::focusNextPrevChild(bool next)
{
    return QWidget::focusNextPrevChild(next);
}

void DateBox::focusOutEvent(QFocusEvent* event)
{
    if (typing())
        finishTyping();
    QDateEdit::focusOutEvent(event);
}

void DateBox::showTyped()
{
    QString shown = QStringLiteral("__/__/____");
    for (int i = 0, at = 0; i < m_digits.size(); ++i, ++at) {
        if (shown[at] == u'/')
            ++at;
        shown[at] = m_digits[i];
    }
    const QSignalBlocker quiet(lineEdit());
    lineEdit()->setText(shown);
    lineEdit()->setCursorPosition(int(m_digits.size() + (m_digits.size() >= 4 ? 2 : m_digits.size() >= 2 ? 1 : 0)));
}

bool DateBox::finishTyping()
{
    const QString digits = m_digits;
    m_typed = -1;
    m_digits.clear();
    const QDate typed = QDate::fromString(digits, QStringLiteral("ddMMyyyy"));
    const bool whole = digits.size() == DateDigits && typed.isValid() && typed >= minimumDate() && typed <= maximumDate();
    {
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(textFromDateTime(dateTime()));
    }
    if (!whole) {
        if (!digits.isEmpty())
            prompter()->message(InvalidDateText, QString(), Prompter::Icon::Warning);
        lineEdit()->selectAll();
        return false;
    }
    setDate(typed);
    lineEdit()->setText(textFromDateTime(dateTime()));
    return true;
}

}  // namespace nv
