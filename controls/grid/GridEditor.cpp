#include "controls/grid/GridEditor.h"

#include "controls/grid/Grid.h"
#include "controls/grid/GridErrors.h"
#include "controls/grid/GridKeys.h"
#include "controls/widgets/OleColor.h"
#include "controls/widgets/ShownText.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <utility>

namespace nv {

namespace {
constexpr int CurrentCellOutline = 2;
}  // namespace

GridEditor::GridEditor(Grid* grid, int column, QWidget* parent)
    : FilteredLineEdit(parent), m_grid(grid), m_column(column)
{
    setObjectName(QStringLiteral("vcColumntxt_%1").arg(column));
    setFocusPolicy(Qt::ClickFocus);
    setFrame(false);
    setAcceptDrops(false);
    // The program fills the row's boxes (a code's name): a long text shows its first letters, not its end.
    showTextFromStart(*this);
}

void GridEditor::setColours(quint32 back, quint32 fore)
{
    QPalette colours = palette();
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        colours.setColor(group, QPalette::Base, oleColor(back));
        colours.setColor(group, QPalette::Text, oleColor(fore));
    }
    setPalette(colours);
}

bool GridEditor::event(QEvent* event)
{
    // Tab moves within the grid; Qt would hand it to the window's focus chain.
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(key);
            return true;
        }
        // Shift+Tab leaves the grid for the control before it.
        if (key->key() == Qt::Key_Backtab) {
            griderrors::SendTabKey(m_grid, false);
            return true;
        }
    }
    return FilteredLineEdit::event(event);
}

void GridEditor::keyPressEvent(QKeyEvent* event)
{
    m_selectOnRelease = false;
    if (!m_grid->editorKeyDown(this, event))
        FilteredLineEdit::keyPressEvent(event);
}

void GridEditor::keyReleaseEvent(QKeyEvent* event)
{
    FilteredLineEdit::keyReleaseEvent(event);
    m_grid->editorKeyUp(this, event);
}

void GridEditor::focusInEvent(QFocusEvent* event)
{
    FilteredLineEdit::focusInEvent(event);
    m_selectOnRelease = event->reason() == Qt::MouseFocusReason;
    m_grid->editorFocusIn(this);
}

void GridEditor::focusOutEvent(QFocusEvent* event)
{
    m_selectOnRelease = false;
    FilteredLineEdit::focusOutEvent(event);
    m_grid->editorFocusOut(this, QApplication::focusWidget());
}

void GridEditor::mouseReleaseEvent(QMouseEvent* event)
{
    FilteredLineEdit::mouseReleaseEvent(event);
    // The click that entered the cell placed the caret inside the figure, so that
    // typing would merge with it ("0.00" and "10" giving "0.0010"): the entry
    // selects the whole text instead, unless the user dragged a selection.
    if (std::exchange(m_selectOnRelease, false) && !hasSelectedText())
        selectAll();
}

void GridEditor::paintEvent(QPaintEvent* event)
{
    FilteredLineEdit::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), CurrentCellOutline));
    painter.setBrush(Qt::NoBrush);
    const int inset = CurrentCellOutline / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

QString GridEditor::filterInput(const QString& text) const
{
    const QString mask = m_grid->ColInputMask(static_cast<qint16>(m_column));
    return filterText(text, [&mask](int code) { return gridkeys::maskFilter(code, mask); });
}

void GridEditor::pasteText(const QString& text)
{
    insertTyped(filterInput(text), m_limit);
}

}  // namespace nv
