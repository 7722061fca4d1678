#include "controls/widgets/EditorFrame.h"

#include "controls/widgets/ButtonKeys.h"
#include "controls/widgets/ChildWindowKeys.h"
#include "controls/widgets/FocusMark.h"
#include "controls/widgets/FocusReturn.h"
#include "controls/widgets/ReadingOrder.h"
#include "controls/widgets/ShownText.h"
#include "controls/widgets/TabKeys.h"
#include "controls/widgets/UiErrors.h"
#include "controls/widgets/UnsavedQuestion.h"
#include "platform/prompts/Prompter.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

namespace nv {

const QString EditorFrame::UnsavedQuestion = QStringLiteral("¿Desea guardar los cambios?");

namespace {

const char* const WatchedProperty = "nvEditorWatched";

bool isEnter(const QKeyEvent* event)
{
    return event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
}

// A field that moves the focus within itself on Tab (the grid) takes Enter to
// its next cell as well: Enter there never moves on to the window's buttons.
bool movesWithinItself(const QWidget& frame, QWidget* focus)
{
    for (QWidget* w = focus; w && frame.isAncestorOf(w); w = w->parentWidget()) {
        if (auto* check = dynamic_cast<DepartureCheck*>(w))
            return check->handlesTab();
    }
    return false;
}

bool plainKey(const QKeyEvent* event)
{
    return (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Ctrl with a letter in a box that takes text (select all, copy, paste, undo):
// the box's own, never a menu command of the main window.
bool isTextBoxKey(const QWidget* focus, const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::ControlModifier || event->key() < Qt::Key_A || event->key() > Qt::Key_Z)
        return false;
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QPlainTextEdit*>(focus)
           || qobject_cast<const QAbstractSpinBox*>(focus);
}

// The keys a text box uses for itself: in an editor they stay the editor's
// wherever its focus is (on an option, a list), never a command of the main
// window's menus; Ctrl+A, the menu's "Abrir", opened a company file.
bool isEditingKey(const QKeyEvent* event)
{
    for (const QKeySequence::StandardKey editing : {QKeySequence::SelectAll, QKeySequence::Copy, QKeySequence::Paste,
                                                    QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo})
        if (event->matches(editing))
            return true;
    return false;
}

}  // namespace

bool FieldCheck::allows(const QString& field)
{
    if (!m_check || m_checking)
        return true;
    m_checking = true;
    bool allowed = false;
    runGuarded(field, [&] { allowed = m_check(); });
    m_checking = false;
    return allowed;
}

EditorFrame::EditorFrame(QWidget* parent) : QWidget(parent)
{
    ValidationGate::install();
    ButtonKeys::install();
    FocusReturn::install();
    FocusMarkStyle::install();
    TextFromStart::install();
    qApp->installEventFilter(this);
}

EditorFrame::~EditorFrame() = default;

void EditorFrame::attachTo(QMdiArea* area)
{
    if (m_sub || !area)
        return;
    m_sub = area->addSubWindow(this, Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                         | Qt::WindowCloseButtonHint);
    // Reused for the next record: closing only hides it.
    m_sub->setAttribute(Qt::WA_DeleteOnClose, false);
    releaseSystemMenuKeys(*m_sub);
    m_sub->hide();
}

QMdiSubWindow* EditorFrame::subWindow() const
{
    return m_sub;
}

void EditorFrame::showCentred()
{
    trackChanges();
    addTabStripKeys();
    QWidget* frame = m_sub ? static_cast<QWidget*>(m_sub) : this;
    if (m_sub && m_sub->mdiArea()) {
        m_sub->adjustSize();
        // A window of fixed size gets exactly that room inside the frame (the child window's margins): the
        // child window's own wish takes the larger of the editor's wish and its minimum, which left a band.
        if (minimumSize() == maximumSize())
            m_sub->resize(maximumSize().grownBy(m_sub->contentsMargins()));
        const QSize inner = m_sub->mdiArea()->viewport()->size();
        frame->move(std::max(0, (inner.width() - frame->width()) / 2),
                    std::max(0, (inner.height() - frame->height()) / 2));
    }
    frame->show();
    show();
    frame->raise();
    if (m_sub && m_sub->mdiArea())
        m_sub->mdiArea()->setActiveSubWindow(m_sub);
    // A window shown without the focus in it would let Enter, Esc and Ctrl+G
    // reach the window the person came from. A menu that opened it gives the
    // focus back to where it was once the command returns: look again then.
    focusFirstControl();
    QMetaObject::invokeMethod(this, &EditorFrame::focusFirstControl, Qt::QueuedConnection);
}

void EditorFrame::focusFirstControl()
{
    if (!isShown() || isAncestorOf(QApplication::focusWidget()))
        return;
    if (QWidget* opening = openingControl(); opening && opening->isEnabled() && opening->isVisible()) {
        opening->setFocus(Qt::TabFocusReason);
        return;
    }
    for (QWidget* next = nextInFocusChain(); next && next != this; next = next->nextInFocusChain()) {
        if (isAncestorOf(next) && next->isEnabled() && next->isVisible() && (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Once, at the first showing: the derived window has built its controls by then.
void EditorFrame::addTabStripKeys()
{
    if (m_tabStripKeys)
        return;
    m_tabStripKeys = true;
    if (auto* pages = findChild<QTabWidget*>()) {
        addTabSwitchKeys(*pages->tabBar(), *this, [this, pages] { pageTurned(*pages); });
        return;
    }
    for (QTabBar* strip : findChildren<QTabBar*>()) {
        if (!qobject_cast<QTabWidget*>(strip->parentWidget())) {
            addTabSwitchKeys(*strip, *this);
            return;
        }
    }
    addTabLeaveKeys(*this);
}

void EditorFrame::pageTurned(QTabWidget& pages)
{
    focusPage(pages);
}

bool EditorFrame::isShown() const
{
    return m_sub ? m_sub->isVisible() && isVisible() : isVisible();
}

void EditorFrame::hideWindow()
{
    // The focus goes back to the window it came from (FocusReturn).
    const bool wasShown = isShown();
    if (m_sub)
        m_sub->hide();
    else
        hide();
    if (wasShown)
        emit hidden();
}

void EditorFrame::disposeLater()
{
    if (m_sub)
        m_sub->deleteLater();
    else
        deleteLater();
}

void EditorFrame::markDirty()
{
    if (!m_loading)
        m_dirty = true;
}

bool EditorFrame::saveThroughGate()
{
    if (!focusedFieldAllowsDeparture())
        return false;
    if (!save())
        return false;
    markClean();
    return true;
}

bool EditorFrame::closeEditor()
{
    if (!settleUnsaved())
        return false;
    hideWindow();
    return true;
}

void EditorFrame::setCloseButton(QAbstractButton& button)
{
    ValidationGate::letClose(button);
    connect(&button, &QAbstractButton::clicked, this, [this] { runGuarded(objectName(), [this] { closeEditor(); }); });
}

bool EditorFrame::settleUnsaved()
{
    if (!m_dirty || !isShown() || !holdsWork())
        return true;
    switch (askAboutUnsaved()) {
    case UnsavedChoice::Save: return saveThroughGate();
    case UnsavedChoice::Discard:
        markClean();
        discard();
        return true;
    case UnsavedChoice::Keep: return false;
    }
    return false;
}

bool EditorFrame::mayLeave(const QString& question) const
{
    return !m_dirty || prompter()->askNoFirst(question, QString());
}

void EditorFrame::trackChanges()
{
    const auto mark = [this] { markDirty(); };
    for (QWidget* child : findChildren<QWidget*>()) {
        if (child->property(WatchedProperty).toBool())
            continue;
        child->setProperty(WatchedProperty, true);
        if (auto* line = qobject_cast<QLineEdit*>(child))
            connect(line, &QLineEdit::textEdited, this, mark);
        else if (auto* plain = qobject_cast<QPlainTextEdit*>(child))
            connect(plain, &QPlainTextEdit::textChanged, this, mark);
        else if (auto* combo = qobject_cast<QComboBox*>(child))
            connect(combo, &QComboBox::activated, this, mark);
        else if (auto* date = qobject_cast<QDateTimeEdit*>(child))
            connect(date, &QDateTimeEdit::dateTimeChanged, this, mark);
        else if (auto* button = qobject_cast<QAbstractButton*>(child); button && button->isCheckable())
            connect(button, &QAbstractButton::clicked, this, mark);
    }
}

bool EditorFrame::ownsEnterAndEsc(QWidget*) const
{
    return true;
}

bool EditorFrame::isWindowKey(const QKeyEvent*) const
{
    return false;
}

void EditorFrame::windowKey(QKeyEvent*) {}

void EditorFrame::closeEvent(QCloseEvent* event)
{
    // The close box, or the main window closing its children: the window is
    // reused, so it only hides once unsaved work is settled.
    bool settled = true;
    if (isShown())
        runGuarded(objectName(), [&] { settled = settleUnsaved(); });
    if (!settled) {
        event->ignore();
        return;
    }
    event->accept();
    hideWindow();
}

bool EditorFrame::isCtrlKey(const QKeyEvent* event, int key)
{
    return event->key() == key && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

bool EditorFrame::belongsHere(QObject* object) const
{
    auto* widget = qobject_cast<QWidget*>(object);
    return widget && (widget == this || isAncestorOf(widget));
}

bool EditorFrame::focusedFieldAllowsDeparture(bool* redirected) const
{
    if (redirected)
        *redirected = false;
    for (QWidget* w = QApplication::focusWidget(); w && belongsHere(w); w = w->parentWidget()) {
        if (auto* check = dynamic_cast<DepartureCheck*>(w))
            return ValidationGate::leave(*check, redirected);
    }
    return true;
}

void EditorFrame::moveToNextControl()
{
    // Enter goes no further than where the field's rule sent the person, and
    // never from the last control round to the first (from the lines or the
    // boxes below them back to the header, where typing goes on unseen).
    bool redirected = false;
    QWidget* focus = QApplication::focusWidget();
    if (focusedFieldAllowsDeparture(&redirected) && !redirected && !(focus && isLastInTabOrder(*focus)))
        focusNextChild();
}

bool EditorFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::ShortcutOverride) || QApplication::activePopupWidget()
        || watched != QApplication::focusWidget() || !belongsHere(watched) || !isShown())
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    auto* focus = static_cast<QWidget*>(watched);
    const bool saveKey = isCtrlKey(key, Qt::Key_G);
    // Enter on a push button presses it (ButtonKeys), it does not move on; a
    // field that moves within itself (the grid) takes Enter to its next cell.
    const bool fieldEnter = isEnter(key) && (qobject_cast<QPushButton*>(focus) || movesWithinItself(*this, focus));
    const bool enterOrEsc = (isEnter(key) || key->key() == Qt::Key_Escape) && plainKey(key) && !fieldEnter
                            && ownsEnterAndEsc(focus);
    if (type == QEvent::ShortcutOverride) {
        // The window's keys, and those of its text boxes, win over the main window's menu shortcuts.
        if (saveKey || enterOrEsc || isWindowKey(key) || isTextBoxKey(focus, key) || isEditingKey(key)) {
            event->accept();
            return true;
        }
        return false;
    }
    if (!isWindowKey(key) && !saveKey && !enterOrEsc)
        return false;
    runGuarded(objectName(), [&] {
        if (isWindowKey(key))
            windowKey(key);
        else if (saveKey)
            saveThroughGate();
        else if (key->key() == Qt::Key_Escape)
            closeEditor();
        else
            moveToNextControl();
    });
    return true;
}

}  // namespace nv
