#include "controls/widgets/DateBox.h"

#include "platform/prompts/Prompter.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace nv {

namespace {

constexpr int DateDigits = 8;
constexpr int DayDigits = 2;
constexpr int MonthDigits = 2;

// The date that digits typed from the start of the box make of the date
// shown: they fill the day, the month and the year in turn, as typed over a
// mask; a day or month of one digit is that number, the sections not reached
// keep what was shown, and a year begun is taken only when typed whole.
QDate typedDate(const QString& digits, const QDate& shown)
{
    int day = shown.day();
    int month = shown.month();
    int year = shown.year();
    if (!digits.isEmpty())
        day = digits.left(DayDigits).toInt();
    if (digits.size() > DayDigits)
        month = digits.mid(DayDigits, MonthDigits).toInt();
    if (digits.size() > DayDigits + MonthDigits) {
        if (digits.size() < DateDigits)
            return {};
        year = digits.mid(DayDigits + MonthDigits).toInt();
    }
    return QDate(year, month, day);
}

// Keeps a date box at least as wide as its whole date and calendar button,
// for its font and style as they change: a date box's own least size is a spin
// box's, and a tight row squeezed it to "30/12/202", which reads as another year.
class WholeDateWidth : public QObject {
public:
    explicit WholeDateWidth(QDateEdit& box) : QObject(&box), m_box(box)
    {
        box.installEventFilter(this);
        fit();
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
            || event->type() == QEvent::Polish)
            fit();
        return false;
    }

private:
    void fit() { m_box.setMinimumWidth(m_box.sizeHint().width()); }

    QDateEdit& m_box;
};

}  // namespace

const QString DateBox::InvalidDateText = QStringLiteral("La fecha no es válida");

DateBox::DateBox(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    new WholeDateWidth(*this);
}

// The box's own day-by-day parsing would keep the old month's length while the
// day is typed (31 in a box showing November becomes 30): a date typed from
// the start is collected here and read once it ends.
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
    // Coming back from a message or another window, the box would keep its cursor after the year, where typed
    // digits go nowhere; a click keeps the section clicked.
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::BacktabFocusReason || reason == Qt::OtherFocusReason || reason == Qt::ActiveWindowFocusReason)
        setSelectedSection(QDateTimeEdit::DaySection);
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
    // Left, the box shows the date from its day: with the cursor after the
    // year, a box a little too narrow read "3/12/2026" for the 23rd.
    lineEdit()->setCursorPosition(0);
}

void DateBox::showTyped()
{
    // The sections reached show what is typed (blanks for the digits still to
    // come); the others keep the date shown.
    QString shown = textFromDateTime(dateTime());
    const qsizetype typed = m_digits.size();
    const qsizetype sectionEnd = typed <= DayDigits                 ? DayDigits
                                 : typed <= DayDigits + MonthDigits ? DayDigits + MonthDigits
                                                                    : DateDigits;
    for (qsizetype i = 0, at = 0; i < sectionEnd; ++i, ++at) {
        if (shown[at] == u'/')
            ++at;
        shown[at] = i < typed ? m_digits[i] : u'_';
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
    const QDate typed = typedDate(digits, date());
    const bool taken = !digits.isEmpty() && typed.isValid() && typed >= minimumDate() && typed <= maximumDate();
    {
        const QSignalBlocker quiet(lineEdit());
        lineEdit()->setText(textFromDateTime(dateTime()));
    }
    if (!taken) {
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
