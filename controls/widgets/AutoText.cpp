/*
 * Runs a text field that keeps its raw text in m_raw apart from what the edit box displays. The
 * inner edit box passes its events to the control: keys and pastes are filtered before they are
 * inserted, entering the field brings the raw text back, and leaving it writes the masked form. A
 * departure raises `valid` either through allowDeparture, before the focus moves, or through
 * handleFocusOut, after it has moved. Both share m_acceptedRaw and m_raisingValid, which keep one
 * departure from being checked twice.
 */
#include "controls/widgets/AutoText.h"

#include "controls/widgets/FilteredLineEdit.h"
#include "controls/widgets/PatternFormat.h"
#include "controls/widgets/ReadingOrder.h"
#include "controls/widgets/UiErrors.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>

namespace nv {

namespace {

const QString ControlName = QStringLiteral("ctrlAutoText");

// Set while a refused field takes the focus back, so that the control it
// takes the focus from does not run its own check for that move.
bool restoringFocus = false;

}  // namespace

// The edit box: hands its keys, focus changes, clicks and pastes to the control.
class AutoTextEdit : public FilteredLineEdit {
public:
    explicit AutoTextEdit(AutoText* owner) : FilteredLineEdit(owner), m_owner(owner) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (!m_owner->handleKey(event))
            QLineEdit::keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent* event) override
    {
        // The visit begins before the base class runs because it may replace the masked text with
        // the raw one; selecting comes last so that it covers the final text. On return from
        // another window nothing is selected here.
        const bool entering = m_owner->beginVisit();
        QLineEdit::focusInEvent(event);
        if (entering)
            selectAll();
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        QLineEdit::focusOutEvent(event);
        m_owner->handleFocusOut(event->reason());
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        FilteredLineEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            m_owner->handleClick();
    }

    QString filterInput(const QString& text) const override { return m_owner->filterInput(text); }
    void pasteText(const QString& text) override { m_owner->pasteFiltered(text); }

private:
    AutoText* m_owner;
};

AutoText::AutoText(QWidget* parent) : QWidget(parent), m_edit(new AutoTextEdit(this))
{
    ValidationGate::install();
    m_edit->setObjectName(QStringLiteral("Text1"));
    // Dropped text would reach the box without passing through handleKey or pasteFiltered.
    m_edit->setAcceptDrops(false);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_edit);
    setFocusProxy(m_edit);
    setFocusPolicy(m_edit->focusPolicy());
    setSizePolicy(m_edit->sizePolicy());
    connect(m_edit, &QLineEdit::textChanged, this, [this] { handleEditChanged(); });
    if (isEnabled())
        applyColours(m_enabledBack, m_enabledFore);
    else
        applyColours(m_disableBack, m_disableFore);
}

AutoText::~AutoText() = default;

QLineEdit* AutoText::editBox() const
{
    return m_edit;
}

void AutoText::setBackColor(quint32 color)
{
    m_enabledBack = color;
    applyColours(color, m_fore);
}

void AutoText::setForeColor(quint32 color)
{
    m_enabledFore = color;
    applyColours(m_back, color);
}

void AutoText::applyColours(quint32 back, quint32 fore)
{
    // These hold the pair on display, so that setting one colour can pass the other through
    // unchanged.
    m_back = back;
    m_fore = fore;
    QPalette palette = m_edit->palette();
    // All three groups get the same colours; otherwise the palette's own would show in an inactive
    // window or a disabled box.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, oleColor(back));
        palette.setColor(group, QPalette::Text, oleColor(fore));
    }
    m_edit->setPalette(palette);
}

void AutoText::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::EnabledChange)
        return;
    // The event also comes when a parent is enabled or disabled, so the state is read from
    // isEnabled().
    if (isEnabled())
        applyColours(m_enabledBack, m_enabledFore);
    else
        applyColours(m_disableBack, m_disableFore);
}

void AutoText::setAlignment(qint16 alignment)
{
    static constexpr Qt::Alignment Horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    if (alignment < 0 || alignment > 2)
        throw NvError::runtime(rt::InvalidArgument, ControlName);
    m_alignment = alignment;
    m_edit->setAlignment(Horizontal[alignment] | Qt::AlignVCenter);
}

float AutoText::fontSize() const
{
    return static_cast<float>(font().pointSizeF());
}

void AutoText::setFontSize(float points)
{
    if (points <= 0)
        throw NvError::runtime(rt::InvalidArgument, ControlName);
    QFont sized = font();
    sized.setPointSizeF(points);
    setFont(sized);
}

bool AutoText::locked() const
{
    return m_edit->isReadOnly();
}

void AutoText::setLocked(bool locked)
{
    m_edit->setReadOnly(locked);
}

void AutoText::setMaxLength(int length)
{
    if (length < 0)
        throw NvError::runtime(rt::InvalidArgument, ControlName);
    // Applied in insertTyped and not through QLineEdit's own limit, which would also cut the
    // masked display.
    m_maxLength = length;
}

int AutoText::selStart() const
{
    return m_edit->hasSelectedText() ? m_edit->selectionStart() : m_edit->cursorPosition();
}

void AutoText::setSelStart(int start)
{
    // Moving the cursor drops the selection, so a caller sets the start first and the length after
    // it.
    m_edit->setCursorPosition(start);
}

int AutoText::selLength() const
{
    return m_edit->selectionLength();
}

void AutoText::setSelLength(int length)
{
    const int start = selStart();
    // The length is cut to what follows the start: with 10 characters, start 7 and length 5 select
    // 3.
    m_edit->setSelection(start, std::clamp(length, 0, static_cast<int>(m_edit->text().size()) - start));
}

QString AutoText::selText() const
{
    return m_edit->selectedText();
}

void AutoText::setSelText(const QString& text)
{
    // Replaces the selection, or inserts at the cursor; the key filter and m_maxLength do not
    // apply.
    m_edit->insert(text);
}

void AutoText::setText(const QString& text)
{
    m_edit->setText(text);
    // Needed although handleEditChanged also stores the raw text: if the box already displays
    // "1,500.00" for raw "1500" and the program sets "1,500.00", no textChanged comes and m_raw
    // would stay "1500".
    m_raw = m_edit->text();
    writeFormatted();
}

std::optional<Currency> AutoText::amount() const
{
    return Currency::parse(m_raw);
}

void AutoText::setAmount(Currency amount)
{
    setText(amount.toString());
}

void AutoText::refresh()
{
    m_edit->repaint();
}

void AutoText::writeFormatted()
{
    if (m_mask.trimmed().isEmpty())
        return;
    const QString shown = formatByPattern(m_raw, m_mask);
    if (shown == m_edit->text())
        return;
    // The flag makes handleEditChanged leave m_raw alone, or the masked text would become the raw
    // text. `change` is still emitted, so one setText can raise it twice.
    const QScopedValueRollback<bool> formatting(m_formatting, true);
    m_edit->setText(shown);
}

void AutoText::handleEditChanged()
{
    if (!m_formatting)
        m_raw = m_edit->text();
    runGuarded(ControlName, [this] { emit change(); });
}

void AutoText::handleClick()
{
    runGuarded(ControlName, [this] { emit click(); });
}

// Returns true when the handler refuses the departure. The flag stops a handler that itself moves
// the focus from raising `valid` again.
bool AutoText::raiseValid()
{
    bool cancel = false;
    {
        const QScopedValueRollback<bool> raising(m_raisingValid, true);
        runGuarded(ControlName, [&] { emit valid(cancel); });
    }
    // Taken after the handler has run, so a text the handler sets is the one that counts as
    // accepted.
    if (!cancel)
        m_acceptedRaw = m_raw;
    return cancel;
}

bool AutoText::allowDeparture()
{
    // An unset m_acceptedRaw equals no text, not even an empty one, so an untouched field is still
    // checked once per visit.
    if (!m_edit->isEnabled() || m_raisingValid || m_acceptedRaw == m_raw)
        return true;
    return !raiseValid();
}

bool AutoText::beginVisit()
{
    if (m_inside)
        return false;  // back from another window: the visit goes on
    m_inside = true;
    m_acceptedRaw.reset();
    if (m_edit->text() != m_raw)
        m_edit->setText(m_raw);
    return true;
}

void AutoText::handleFocusOut(Qt::FocusReason reason)
{
    // Another window (or a pop-up) taking the activation ends no visit.
    QWidget* next = QApplication::focusWidget();
    // focusWidget() already names the receiver of the focus here. Returning early leaves m_inside
    // set, so beginVisit later sees the same visit going on.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || !next ||
        formOf(next) != formOf(this))
        return;
    // Cleared before `valid` is raised, so a refused field that gets the focus back starts a new
    // visit and is checked again on the next departure.
    m_inside = false;
    writeFormatted();
    // A control being hidden (its window closing) is not left by the user.
    if (!m_edit->isEnabled() || !isVisible() || m_raisingValid || restoringFocus || m_acceptedRaw == m_raw)
        return;
    if (!raiseValid())
        return;
    // Waits until the current focus change is over, since taking the focus back inside it would
    // interfere with it. By then the window may have closed or the field been disabled, hence the
    // second look.
    QTimer::singleShot(0, this, [this] {
        if (!isVisible() || !m_edit->isEnabled())
            return;
        const QScopedValueRollback<bool> restoring(restoringFocus, true);
        m_edit->setFocus(Qt::OtherFocusReason);
    });
}

// Returns 0 for a refused character. Under a number mask "7" and "." pass, "-" (45) and "A" (65)
// give 0, and codes below the space, such as Backspace (8), pass.
int AutoText::filteredCode(int code) const
{
    if (code == u'.' || (code >= u'0' && code <= u'9') || m_mask.isEmpty())
        return code;
    if (code == u'/' && isDatePattern(m_mask))  // dates are typed with their separator
        return code;
    const bool punctuation = code >= u' ' && code <= u'/';
    return code >= u':' || punctuation ? 0 : code;
}

QString AutoText::filterInput(const QString& text) const
{
    return FilteredLineEdit::filterText(text, [this](int code) { return filteredCode(code); });
}

void AutoText::insertTyped(const QString& text)
{
    m_edit->insertTyped(text, m_maxLength);
}

// Pasted text meets the same filter and length limit as typed text, but raises no keyPress.
void AutoText::pasteFiltered(const QString& text)
{
    insertTyped(filterInput(text));
}

bool AutoText::handleKey(QKeyEvent* event)
{
    // Tested before the modifiers: Ctrl+V would otherwise return false below and be pasted by
    // QLineEdit itself, unfiltered.
    if (event->matches(QKeySequence::Paste)) {
        m_edit->pasteClipboard();
        return true;
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter && ((event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ||
                   event->text().size() != 1))
        return false;  // editing keys and shortcuts of the edit box
    const int typed = enter ? 13 : event->text().at(0).unicode();
    // Enter reaches the handler as 0, and what the handler writes there is not used.
    int code = enter ? 0 : filteredCode(typed);
    runGuarded(ControlName, [&] { emit keyPress(code); });
    if (enter) {
        bool redirected = false;
        // Enter moves on, never from the window's last control round to its first.
        if (ValidationGate::leave(*this, &redirected) && !redirected && !isLastInTabOrder(*m_edit))
            focusNextChild();
        return true;
    }
    // The handler may have changed the code. Backspace left at 8 goes on to QLineEdit; set to 0 it
    // is swallowed, as is a refused letter. An "a" turned into "A" is inserted as "A" without a
    // second filtering.
    if (code == typed && code < u' ')
        return false;  // Backspace, Esc and the other control keys
    if (code >= u' ')
        insertTyped(QString(QChar(code)));
    return true;
}

}  // namespace nv
