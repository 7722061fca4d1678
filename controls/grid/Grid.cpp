/*
 * Runs an editable table: a QTableView draws the cells of a GridModel, and one line editor per
 * column after the fixed column 0 is laid over the current row. Row 0 holds the headers, so grid
 * row 1 is row 0 of the view, while column numbers agree. m_row and m_col name the current cell; a
 * move of the view's own index reaches gridCellEntered, which copies it or treats it as a click.
 * Leaving a cell raises ValidCell, which can refuse, then LostFocusCell, and GotFocusCell follows
 * the move. Host code behind these signals may itself move cell or focus, so callers compare
 * before and after. Scoped flags silence handlers during the grid's own steps.
 */
#include "controls/grid/Grid.h"

#include "controls/grid/GridEditor.h"
#include "controls/grid/GridErrors.h"
#include "controls/grid/GridHeader.h"
#include "controls/grid/GridKeys.h"
#include "controls/grid/GridModel.h"
#include "controls/widgets/OleColor.h"
#include "controls/widgets/PlainTextDelegate.h"
#include "controls/widgets/Twips.h"
#include "runtime/NvError.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <initializer_list>

namespace nv {

namespace {

// A twip is 1/1440 inch: at 96 dots per inch 315 twips come to 21 pixels and 50 twips to a little
// over 3.
constexpr int FixedColumnTwips = 250;
constexpr int RowTwips = 315;
constexpr int EditorMarginTwips = 50;

// The result tells whether the step ran to its end; AddColumn and setColType stop when it is
// false.
bool trapped(const std::function<void()>& step)
{
    return griderrors::trap(griderrors::GridModule, step);
}

// Failures of handlers that go on with their next step.
void ignoringFailures(const std::function<void()>& step)
{
    // Catches NvError alone: an exception of another type still leaves the handler.
    try {
        step();
    } catch (const NvError&) {
    }
}

[[noreturn]] void outOfRange()
{
    throw NvError::runtime(rt::SubscriptOutOfRange, griderrors::GridModule);
}

}  // namespace

Grid::Grid(QWidget* parent)
    : QWidget(parent), m_view(new QTableView(this)), m_model(new GridModel(this)), m_rowHeight(twips(RowTwips))
{
    // The order below matters in places: the header is replaced before its options are set, and
    // the model is set before selectionModel() is connected, because setModel gives the view a new
    // selection model.
    ValidationGate::install();
    setFocusPolicy(Qt::TabFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setObjectName(QStringLiteral("Grid"));
    m_view->setHorizontalHeader(new GridHeader(m_view));
    m_view->setModel(m_model);
    // With no focus by click or Tab on the view, the keyboard focus goes to the grid and from
    // there to an editor, which keeps typing in one place.
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    m_view->setAutoScroll(false);  // the grid keeps its current row in view itself
    // A row is one line of text high: a cell's text is elided, not wrapped.
    m_view->setWordWrap(false);
    m_view->setItemDelegate(new PlainTextDelegate(m_view));
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The minimum is lowered before the default size is set, as a style's minimum above the row
    // height would otherwise win.
    m_view->verticalHeader()->setMinimumSectionSize(1);
    m_view->verticalHeader()->setDefaultSectionSize(m_rowHeight);
    // Hidden columns are shown with width 0, which a larger minimum would not allow.
    m_view->horizontalHeader()->setMinimumSectionSize(0);
    m_view->horizontalHeader()->setSectionsClickable(false);
    m_view->horizontalHeader()->setHighlightSections(false);
    m_view->viewport()->installEventFilter(this);
    m_font = m_view->font();

    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] { gridCellEntered(); });
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { gridScrolled(); });
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { gridScrolled(); });
    connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { placeEditors(); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { followFocus(now); });

    // The settings table must exist before ResetGrid, which applies the settings of column 1. Size
    // 2 gives entries 0 to 2, one more than the two columns the grid starts with.
    ResizeColumnAttributes(2);
    ResetGrid();
    m_row = 1;
    m_col = 1;
    {
        // With the flag set, the change of the inner cell is copied to m_row and m_col and not
        // handled as a click.
        const QScopedValueRollback<bool> settingGridColGuard(settingGridCol, true);
        setInnerCell(1, 1);
    }
    // From here on followFocus keeps this flag in step with the application's focus changes.
    m_hasFocus = true;
}

Grid::~Grid() = default;

void Grid::InitProperties()
{
    // Both counts include the fixed part: 2 and 2 mean the fixed column plus one, and the header
    // row plus one.
    m_columnCount = 2;
    m_rowCount = 2;
    m_lineInit = 0;
    // Takes the application's font family alone, so the size and weight already in m_font stay.
    m_font.setFamily(QApplication::font().family());
    setFont(m_font);
}

// ---------------------------------------------------------------- columns

GridColumn& Grid::column(qint16 index)
{
    // Valid indexes run from 0, the fixed column, to the last entry of the settings table. That
    // table can be longer than the number of columns shown, so passing this check does not prove
    // that an editor exists.
    if (index < 0 || static_cast<size_t>(index) >= m_columns.size())
        outOfRange();
    return m_columns[static_cast<size_t>(index)];
}

const GridColumn& Grid::column(qint16 index) const
{
    // Shares the range check of the other overload; the result is handed out as const again.
    return const_cast<Grid*>(this)->column(index);
}

GridEditor* Grid::editorAt(qint16 index) const
{
    // Editors start at column 1, so column 1 is at position 0 of m_editors. Column 0 throws like
    // an index past the end; editor() answers the same cases with null.
    if (index < 1 || static_cast<size_t>(index) > m_editors.size())
        outOfRange();
    return m_editors[static_cast<size_t>(index) - 1];
}

QLineEdit* Grid::editor(qint16 index) const
{
    if (index < 1 || static_cast<size_t>(index) > m_editors.size())
        return nullptr;
    return m_editors[static_cast<size_t>(index) - 1];
}

// The fixed first column has no editor: its settings are only kept.
void Grid::withEditor(qint16 index, const std::function<void(GridEditor&)>& apply)
{
    if (index == 0)
        return;
    // The lookup comes before the test of apply, so an empty function still checks that the column
    // has an editor and throws if not. setColFont relies on this.
    GridEditor* edit = editorAt(index);
    if (apply)
        apply(*edit);
}

void Grid::applyColours(qint16 index)
{
    const GridColumn& attributes = column(index);
    withEditor(index, [&](GridEditor& e) { e.setColours(attributes.ColBackcolor, attributes.ColforeColor); });
}

bool Grid::isEditable(int col) const
{
    // isHidden tells whether the editor itself was hidden, so a column counts as editable even
    // while the window is not on screen; isVisible would be false then. Column 0 has no editor and
    // gives false.
    const QLineEdit* edit = editor(static_cast<qint16>(col));
    return edit && edit->isEnabled() && !edit->isHidden();
}

int Grid::firstEditableColumn() const
{
    // Column 0 is left out, so the result 0 can mean that no column is editable.
    for (int c = 1; c < m_columnCount; ++c) {
        if (isEditable(c))
            return c;
    }
    return 0;
}

void Grid::ResizeColumnAttributes(int n)
{
    if (n < 0)
        outOfRange();
    // The table gets one entry more than n, for the fixed column. Growing keeps the settings
    // already made, but entries from 1 up whose ColType is 0, among them the newly added ones, are
    // replaced by the defaults.
    m_columns.resize(static_cast<size_t>(n) + 1);
    for (size_t i = 1; i < m_columns.size(); ++i) {
        if (m_columns[i].ColType == 0)
            m_columns[i] = GridColumn::defaults();
    }
}

void Grid::ResetGrid()
{
    // Leaves the smallest grid: the fixed column, column 1 with its editor, the header row and one
    // row. The settings table is not touched, so applyColumnAttributes(1) puts back what was set
    // for column 1.
    m_model->setGridColumns(2);
    m_model->setGridRows(2);
    UnloadColumnEditors(1, static_cast<int>(m_editors.size()));
    m_view->setColumnWidth(0, twips(FixedColumnTwips));
    LoadColumnEditor();
    applyColumnAttributes(1);
}

void Grid::LoadColumnEditor()
{
    // The editor's column number is fixed here from its place in the list. It stays right because
    // editors are added and removed at the end. The viewport is the parent, so the coordinates
    // used in placeEditors are those of the view's cells, and allowDeparture uses that parent to
    // recognise the grid's own editors.
    auto* edit = new GridEditor(this, static_cast<int>(m_editors.size()) + 1, m_view->viewport());
    edit->setFont(m_font);
    edit->setFixedHeight(m_rowHeight);
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { editorTextChanged(edit); });
    m_editors.push_back(edit);
}

void Grid::UnloadColumnEditors(int first, int last)
{
    // Goes from the last position down, so that an erase does not shift the positions still to be
    // visited.
    for (int position = last; position >= first && position >= 1; --position) {
        if (static_cast<size_t>(position) > m_editors.size())
            continue;
        GridEditor* edit = m_editors[static_cast<size_t>(position) - 1];
        // The pointer leaves the list before the editor is deleted, because deleting one that has
        // the focus can run focus handlers that walk m_editors. The two flags keep that loss of
        // focus from raising ValidCell or LostFocusCell.
        m_editors.erase(m_editors.begin() + position - 1);
        const QScopedValueRollback<bool> skipEditorLostFocusGuard(skipEditorLostFocus, true);
        const QScopedValueRollback<bool> skipEditorValidateGuard(skipEditorValidate, true);
        delete edit;
    }
}

quint64 Grid::contentRevision() const
{
    return m_model->revision();
}

void Grid::applyColumnAttributes(int col)
{
    const GridColumn& attributes = column(static_cast<qint16>(col));
    GridEditor* edit = editorAt(static_cast<qint16>(col));
    edit->setColours(attributes.ColBackcolor, attributes.ColforeColor);
    // The stored width is set first and then overridden with 0 for a hidden column, so colWidth
    // keeps its value while the column is out of sight.
    ApplyColumnWidth(static_cast<qint16>(col), attributes.colWidth);
    m_model->setCell(0, col, attributes.ColHeader);
    edit->setEnabled(attributes.ColEnabled);
    edit->setVisible(attributes.ColVisible);
    if (!attributes.ColVisible)
        m_view->setColumnWidth(col, 0);
    applyAlignment(col);
    edit->setLimit(attributes.MaxLength);
    placeEditors();
}

void Grid::applyAlignment(int col)
{
    static constexpr Qt::Alignment Horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    // Codes 0, 1 and 2 mean left, right and centre. Another code stays stored in the settings but
    // changes neither the editor nor the cells.
    const qint16 code = column(static_cast<qint16>(col)).ColAling;
    if (code < 0 || code > 2)
        return;
    if (QLineEdit* edit = editor(static_cast<qint16>(col)))
        edit->setAlignment(Horizontal[code] | Qt::AlignVCenter);
    m_model->setColumnAlignment(col, Horizontal[code] | Qt::AlignVCenter);
}

void Grid::ChangeColumns(qint16 xcolumns)
{
    trapped([&] {
        // Rebuilds from the smallest grid. For xcolumns = 5, ResetGrid leaves columns 0 and 1, the
        // settings table grows to entries 0 to 5, and the loop runs for i = 3, 4 and 5, adding
        // columns 2, 3 and 4. The table has to grow first, since AddColumn refuses a column that
        // has no entry.
        ResetGrid();
        if (xcolumns <= 2)
            return;
        ResizeColumnAttributes(xcolumns);
        for (int i = 3; i <= xcolumns; ++i)
            AddColumn(1, m_columns[static_cast<size_t>(i) - 1].ColType);
        // ResetGrid cut the grid to two rows; this brings back the stored row count.
        setBgRowCount(m_rowCount);
    });
}

void Grid::AddColumn(qint16 xCol, qint16 /*xType: every column is edited as text*/)
{
    for (int n = 0; n < xCol; ++n) {
        // The range check comes before the model or the editors change, so a column without
        // settings leaves the grid as it was and ends the loop. With 3 entries and 2 columns, one
        // more column fits and the next one fails.
        if (!trapped([&] {
                const int c = m_model->gridColumns();
                column(static_cast<qint16>(c));  // the table must hold the new column
                m_model->setGridColumns(c + 1);
                LoadColumnEditor();
                applyColumnAttributes(c);
            }))
            return;
    }
}

void Grid::RemoveColumn(qint16 xCol)
{
    trapped([&] {
        // Columns are taken from the right. With 5 columns and xCol = 2, columns 0 to 2 remain,
        // the editors at positions 3 and 4 are deleted, and a current column of 3 or 4 becomes 2.
        // The current column does not go below 1.
        const int remaining = m_model->gridColumns() - xCol;
        m_model->setGridColumns(remaining);
        UnloadColumnEditors(remaining, static_cast<int>(m_editors.size()));
        if (m_col >= remaining)
            m_col = static_cast<qint16>(std::max(1, remaining - 1));
    });
}

void Grid::AddRow(qint16 xcount)
{
    trapped([&] {
        if (xcount > 0)
            m_model->setGridRows(m_model->gridRows() + xcount);
        // The count is read back from the model, so m_rowCount also becomes right when xcount is 0
        // or negative and nothing is added.
        m_rowCount = static_cast<qint16>(m_model->gridRows());
        emit PropertyChanged(QStringLiteral("bgRowCount"));
    });
}

void Grid::SetGridRowCount(qint16 n)
{
    const int difference = n - m_model->gridRows();
    // Shrinking goes straight to the model. Growing goes through AddRow, which also updates
    // m_rowCount and reports the property.
    if (difference < 0)
        m_model->setGridRows(n);
    else if (difference > 0)
        AddRow(static_cast<qint16>(difference));
    placeEditors();
}

void Grid::ApplyColumnWidth(qint16 col, qint16 width)
{
    m_view->setColumnWidth(col, twips(std::max<int>(0, width)));
    placeEditors();
}

void Grid::RebuildColumns()
{
    ChangeColumns(m_columnCount);
}

void Grid::ApplyStoredLayout()
{
    // ChangeColumns returns early for a count of 2 or less and then leaves two rows, so the stored
    // row count is applied separately here.
    ChangeColumns(m_columnCount);
    trapped([&] { m_model->setGridRows(m_rowCount); });
    m_col = static_cast<qint16>(std::max(1, innerColumn()));
    // Keeps the current row within the new grid: row 7 in a grid of 5 rows, header included,
    // becomes row 4.
    m_row = static_cast<qint16>(std::clamp<int>(m_row, 1, std::max(1, m_model->gridRows() - 1)));
    const QScopedValueRollback<bool> settingGridColGuard(settingGridCol, true);
    // Filling the editors must not count as typing, or editorTextChanged would write the texts
    // back and raise ChangeCell.
    const QScopedValueRollback<bool> loadingRowGuard(loadingRow, true);
    setInnerCell(m_row, m_col);
    LoadRowIntoEditors();
    placeEditors();
}

// ---------------------------------------------------------------- the inner table

int Grid::innerRow() const
{
    const QModelIndex current = m_view->currentIndex();
    // Adds the header row that the view does not count; 0 means that there is no current cell.
    return current.isValid() ? current.row() + 1 : 0;
}

int Grid::innerColumn() const
{
    const QModelIndex current = m_view->currentIndex();
    return current.isValid() ? current.column() : 0;
}

void Grid::setInnerCell(int row, int col)
{
    // The header row is refused too, since row - 1 would be no row of the view. The caller's flags
    // decide how gridCellEntered answers the change: copied under settingGridCol, ignored under
    // inGridCellEnter, a click otherwise. Setting the cell that is already current raises no
    // change.
    if (!m_model->contains(row, col) || row < 1)
        throw NvError(30009, QStringLiteral("Valor de fila o columna no válido"), griderrors::GridModule);
    m_view->selectionModel()->setCurrentIndex(m_model->index(row - 1, col), QItemSelectionModel::NoUpdate);
}

int Grid::rowTop(int row) const
{
    // For no row the result lies more than two rows above the viewport. It therefore counts as out
    // of view and is also too far away for the one-row nudge in RefreshGrid.
    return row >= 1 ? m_view->rowViewportPosition(row - 1) : -1 - m_rowHeight * 2;
}

int Grid::lowestRowTop() const
{
    // The largest top at which a whole row still fits. It is negative while the viewport is lower
    // than one row.
    return m_view->viewport()->height() - m_rowHeight;
}

void Grid::scrollOneRow(int step)
{
    // The view scrolls by items, so one step of the bar is one row. The flag makes gridScrolled
    // return at once, which leaves placing the editors to the caller.
    const QScopedValueRollback<bool> refreshingGridGuard(refreshingGrid, true);
    QScrollBar* bar = m_view->verticalScrollBar();
    bar->setValue(bar->value() + step);
}

void Grid::showRowAtTop(int row)
{
    // The bar's value is the view's row number at the top, hence row - 1: grid row 1 is value 0.
    m_view->verticalScrollBar()->setValue(row - 1);
}

// The program's own scrolling raises no Scroll event.
void Grid::bringRowIntoView(int row)
{
    const int top = rowTop(row);
    if (top < 0 || top > lowestRowTop()) {
        const QScopedValueRollback<bool> scrolling(refreshingGrid, true);
        showRowAtTop(row);
    }
}

// Editors out of view stay where the focus is, only out of sight, so that the
// typing goes on in the cell being edited.
void Grid::hideEditorsFromView()
{
    // Hiding an editor would take its focus away, so it is moved up instead. An editor can be two
    // rows high; with a row height of 21 its top goes to -52 and its bottom ends near -10, still
    // above the viewport.
    for (GridEditor* edit : m_editors)
        edit->move(edit->x(), -2 * m_rowHeight - 10);
}

void Grid::placeEditors()
{
    // Follows the inner cell, not m_row, so it is right to call this after the inner cell or the
    // scroll position has changed. A row that does not fit whole counts as out of view.
    const int top = rowTop(innerRow());
    if (top < 0 || top > lowestRowTop()) {
        hideEditorsFromView();
        return;
    }
    for (GridEditor* edit : m_editors) {
        const int col = edit->column();
        if (!m_columns[static_cast<size_t>(col)].ColVisible)
            continue;
        edit->setGeometry(m_view->columnViewportPosition(col), top, m_view->columnWidth(col), edit->height());
        edit->raise();
    }
}

void Grid::RefreshGrid()
{
    trapped([&] {
        // A grid not laid out yet (its window not shown since it was built)
        // holds no whole row: a nudge would leave the row out of view once the
        // grid has its size.
        const int top = rowTop(innerRow());
        // Scrolls by one row at most. With rows of 20 and a viewport of 100, the lowest top is 80:
        // a top of -20 scrolls back one row and a top of 100 forward one, while -40 or 120 is left
        // alone and the editors go out of sight.
        if (lowestRowTop() >= 0) {
            if (top < 0 && top + m_rowHeight >= 0)
                scrollOneRow(-1);
            else if (top > lowestRowTop() && top - m_rowHeight <= lowestRowTop())
                scrollOneRow(1);
        }
        placeEditors();
    });
}

void Grid::Refresh()
{
    trapped([&] {
        m_view->viewport()->update();
        update();
    });
}

void Grid::LoadRowIntoEditors()
{
    const QScopedValueRollback<bool> loadingRowGuard(loadingRow, true);
    // Reads row m_row, so the current cell must be updated before this is called; otherwise the
    // editors would show the old row.
    for (GridEditor* edit : m_editors)
        edit->setText(m_model->cell(m_row, edit->column()));
}

void Grid::ScrollRow(qint16 count)
{
    trapped([&] {
        // Moves the inner cell while gridCellEntered stays silent, so no cell events are raised.
        // The move ends at the last row of the model.
        const QScopedValueRollback<bool> inGridCellEnterGuard(inGridCellEnter, true);
        for (int n = 0; n < count; ++n) {
            if (innerRow() >= m_model->gridRows() - 1)
                return;
            setInnerCell(innerRow() + 1, 1);
        }
        RefreshGrid();
    });
}

// ---------------------------------------------------------------- events

bool Grid::raiseValidCell(qint16& row, qint16& col)
{
    bool cancel = false;
    // While the flag is set, a host that calls SetFocusCell from its ValidCell handler moves at
    // once, and the cell being checked is not checked again.
    const QScopedValueRollback<bool> raisingValidCellGuard(raisingValidCell, true);
    emit ValidCell(row, col, cancel);
    return cancel;
}

void Grid::raiseLostFocusCell(qint16& row, qint16& col)
{
    // Under this flag SetFocusCell skips both ValidCell and LostFocusCell, so a host can choose
    // another cell while this one is being left.
    const QScopedValueRollback<bool> raisingLostFocusCellGuard(raisingLostFocusCell, true);
    emit LostFocusCell(row, col);
}

void Grid::raiseGotFocusCell()
{
    emit GotFocusCell(m_row, m_col);
}

void Grid::yieldToEventLoop()
{
    // Lets waiting events run in the middle of a move but leaves keys and clicks in the queue, so
    // that user input does not reach a half-finished move. Other handlers may still change the
    // cell, so callers compare it again afterwards.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void Grid::StartAtCell(qint16 Row, qint16 Col)
{
    if (!isVisible()) {
        // Its editor would take the focus from the box the window starts in.
        const GridColumn& target = column(Col);
        if (!target.ColVisible || !target.ColEnabled)
            return;
        // The column goes first, because setRow enters the row at m_col. No focus is set here;
        // focusInEvent later hands it to the editor of this cell.
        m_col = Col;
        setRow(Row);
        return;
    }
    // Both flags together make SetFocusCell treat the old cell as already left: it raises
    // GotFocusCell for the new cell but neither ValidCell nor LostFocusCell for the old one.
    const QScopedValueRollback<bool> unchecked(raisingValidCell, true);
    const QScopedValueRollback<bool> unleft(raisingLostFocusCell, true);
    SetFocusCell(Row, Col);
}

void Grid::SetFocusCell(qint16 Row, qint16 Col)
{
    // A column outside the table throws to the caller, as this method does not trap its failures.
    // A hidden or disabled column is a request without effect, and no event is raised for it.
    const GridColumn& target = column(Col);
    if (!target.ColVisible || !target.ColEnabled)
        return;
    if (!raisingValidCell && !raisingLostFocusCell && raiseValidCell(m_row, m_col))
        return;
    if (!raisingLostFocusCell)
        raiseLostFocusCell(m_row, m_col);
    {
        // The four flags cover the whole move, including the events handled while yielding: the
        // inner cell is copied and not taken for a click, and the editors' focus changes raise
        // nothing. GotFocusCell is raised once, after the block.
        const QScopedValueRollback<bool> settingGridColGuard(settingGridCol, true);
        const QScopedValueRollback<bool> skipEditorGotFocusGuard(skipEditorGotFocus, true);
        const QScopedValueRollback<bool> skipEditorLostFocusGuard(skipEditorLostFocus, true);
        const QScopedValueRollback<bool> skipEditorValidateGuard(skipEditorValidate, true);
        // A row past the end means leaving the grid. With m_rowCount = 5 the rows are 1 to 4, so
        // row 5 sends Tab to the next control, and the current cell stays as it was.
        if (Row > m_rowCount - 1 || Row >= m_model->gridRows()) {
            griderrors::SendTabKey(this);
            yieldToEventLoop();
            return;
        }
        m_col = Col;
        m_row = Row;
        setInnerCell(Row, Col);
        // The row is scrolled into view before its editor gets the focus, so that typing does not
        // start in an editor out of sight.
        bringRowIntoView(Row);
        yieldToEventLoop();
        if (isEditable(Col)) {
            editorAt(Col)->setFocus(Qt::OtherFocusReason);
            yieldToEventLoop();
        }
        {
            const QScopedValueRollback<bool> refreshing(refreshingGrid, true);
            RefreshGrid();
        }
        LoadRowIntoEditors();
    }
    raiseGotFocusCell();
}

void Grid::SetFocusCol(qint16 index)
{
    trapped([&] {
        GridEditor* edit = editorAt(index);
        if (!edit->isEnabled() || edit->isHidden())
            return;
        // The focus change is not silenced here, so editorFocusIn makes this column current and
        // raises GotFocusCell. The later call of setInnerCell only has an effect if the inner cell
        // is elsewhere by then, and inGridCellEnter keeps it from counting as a click.
        edit->setFocus(Qt::OtherFocusReason);
        const QScopedValueRollback<bool> inGridCellEnterGuard(inGridCellEnter, true);
        setInnerCell(innerRow(), index);
    });
}

void Grid::MoveNextCell(qint16 index)
{
    trapped([&] {
        const QScopedValueRollback<bool> moving(settingGridCol, true);
        int targetRow = m_row;
        int target = 0;
        // Looks to the right in the same row first. With columns 1 and 3 editable, column 1 leads
        // to 3 in the same row, and column 3 finds nothing, so the search wraps to column 1 of the
        // next row.
        for (int c = m_col + 1; c < m_columnCount && !target; ++c) {
            if (isEditable(c))
                target = c;
        }
        const qint16 row = m_row;
        const qint16 col = m_col;
        // A handler may have moved the current cell itself. Its choice then stands and this move
        // is dropped.
        const auto unchanged = [&] { return m_row == row && m_col == col; };
        // Nothing further right on the last row: the grid is left by Tab, after the same ValidCell
        // and LostFocusCell as for a move within it.
        if (!target && m_row >= m_rowCount - 1) {
            if (raiseValidCell(m_row, m_col) || !unchanged() || !m_hasFocus)
                return;
            raiseLostFocusCell(m_row, m_col);
            if (unchanged() && m_hasFocus) {
                griderrors::SendTabKey(this);
                yieldToEventLoop();
            }
            return;
        }
        if (!target) {
            for (int c = 1; c < m_col && !target; ++c) {
                if (isEditable(c))
                    target = c;
            }
            if (!target)
                target = index;
            targetRow = m_row + 1;
        }
        // The result is kept while waiting events run, because these too can move the cell before
        // the answer is used.
        const bool cancel = raiseValidCell(m_row, m_col);
        yieldToEventLoop();
        if (cancel || !unchanged())
            return;
        raiseLostFocusCell(m_row, m_col);
        if (!unchanged() || !m_hasFocus)
            return;
        // An empty first editable cell ends the entry of lines: KeyExit is raised in place of the
        // move. It comes after ValidCell and LostFocusCell, so the host has already accepted that
        // the cell is left.
        if (m_model->cell(m_row, m_col).trimmed().isEmpty() && m_col == firstEditableColumn()) {
            {
                // If the host answers by calling SetFocusCell, the flag keeps it from raising
                // ValidCell and LostFocusCell for this cell a second time.
                const QScopedValueRollback<bool> leaving(raisingLostFocusCell, true);
                emit KeyExit(m_row, m_col);
            }
            yieldToEventLoop();
            // A host that takes the focus nowhere leaves it to Tab, as past the last cell: the grid never keeps it.
            if (unchanged() && m_hasFocus) {
                griderrors::SendTabKey(this);
                yieldToEventLoop();
            }
            return;
        }
        GridEditor* next = editorAt(static_cast<qint16>(target));
        next->setFocus(Qt::OtherFocusReason);
        yieldToEventLoop();
        // Under settingGridCol this also sets m_row and m_col, through gridCellEntered.
        // LoadRowIntoEditors and GotFocusCell below depend on those new values.
        setInnerCell(targetRow, target);
        {
            const QScopedValueRollback<bool> refreshing(refreshingGrid, true);
            RefreshGrid();
        }
        LoadRowIntoEditors();
        raiseGotFocusCell();
        // Loading the row calls setText, which clears a selection, so the text is selected again
        // for the next key to replace it.
        if (QLineEdit* current = editor(m_col))
            current->selectAll();
    });
}

// ---------------------------------------------------------------- editor reactions

bool Grid::editorKeyDown(GridEditor* edit, QKeyEvent* event)
{
    // A true result means that the editor must not handle the key itself. It stays true if a step
    // fails, so a key whose handling broke off is not typed as well.
    bool handled = true;
    trapped([&] {
        const int key = event->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            // The release of this key may reach the editor of another row or cell. The flag makes
            // editorKeyUp swallow it, so the host sees no KeyUpCell for a key that moved the cell.
            skipEditorKeyUp = true;
            const int row = innerRow();
            if (key == Qt::Key_Up && row > 1)
                moveRow(edit, row - 1);
            else if (key == Qt::Key_Down && row < m_rowCount - 1 && row < m_model->gridRows() - 1)
                moveRow(edit, row + 1);
            return;
        }
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            skipEditorKeyUp = true;
            moveToNextCell(edit);
            return;
        }
        const qint16 typedCode = gridkeys::virtualKey(event);
        qint16 keyCode = typedCode;
        qint16 shift = gridkeys::shiftState(event->modifiers());
        emit KeyDownCell(m_row, m_col, keyCode, shift);
        // The host takes a key by setting its code to 0. A key that has no code starts at 0, so
        // the first test keeps it from being mistaken for one that was taken.
        if (typedCode != 0 && keyCode == 0)
            return;  // the host took the key
        if (key == Qt::Key_Escape) {
            handled = false;  // the window's key: it leaves the window, from the lines as from any box
            return;
        }
        // Unlike Enter, Tab gets here after KeyDownCell, so the host can stop it.
        if (key == Qt::Key_Tab) {
            skipEditorKeyUp = true;
            moveToNextCell(edit);
            return;
        }
        if (event->matches(QKeySequence::Paste)) {
            edit->pasteClipboard();
            return;
        }
        const int code = gridkeys::character(event);
        if (code < 0) {
            handled = false;  // caret keys, Delete, copy: the editor's own
            return;
        }
        editorCharacter(edit, code);
    });
    return handled;
}

void Grid::editorCharacter(GridEditor* edit, int code)
{
    qint16 keyAscii = static_cast<qint16>(code);
    // Backspace, Escape and the full stop pass without the column's mask; other characters go
    // through maskFilter, which may replace them.
    if (code != gridkeys::Backspace && code != gridkeys::Escape && code != u'.')
        keyAscii = static_cast<qint16>(gridkeys::maskFilter(code, m_columns[static_cast<size_t>(edit->column())].ColInputMask));
    qint16 keyChange = 0;
    emit KeyPressCell(m_row, m_col, keyAscii, keyChange);
    // Acts on the code as it is after KeyPressCell, so the host can change or drop the character.
    // A code below the space other than Backspace inserts nothing: 0, for example, drops the key.
    if (keyAscii == gridkeys::Backspace)
        edit->backspace();
    else if (keyAscii >= u' ')
        edit->insertTyped(QString(QChar(keyAscii)), edit->limit());
}

void Grid::editorKeyUp(GridEditor* /*edit*/, QKeyEvent* event)
{
    // Repeats of a held key must not use up skipEditorKeyUp, which is meant for the final release.
    if (event->isAutoRepeat())
        return;
    if (skipEditorKeyUp) {
        skipEditorKeyUp = false;
        return;
    }
    trapped([&] {
        qint16 keyCode = gridkeys::virtualKey(event);
        qint16 shift = gridkeys::shiftState(event->modifiers());
        emit KeyUpCell(m_row, m_col, keyCode, shift);
    });
}

void Grid::growEditor(GridEditor* edit, int marginTwips)
{
    // A text that needs more than the editor's width gets two rows of height: with a width of 100,
    // a text of 98 and a margin of 3 need 101. A margin of 0, used when the focus arrives, can
    // enlarge the editor but does not shrink it.
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text()) + twips(marginTwips);
    if (needed > edit->width())
        edit->setFixedHeight(2 * m_rowHeight);
    else if (marginTwips > 0)
        edit->setFixedHeight(m_rowHeight);
}

void Grid::editorTextChanged(GridEditor* edit)
{
    // A row being loaded is no change by the user: without this test its texts would be written
    // back to the model and ChangeCell raised for them.
    if (loadingRow)
        return;
    // An earlier consent to leave was given for the old text, so the cell has to be checked again.
    departureValidated = false;
    trapped([&] {
        if (m_multiline)
            growEditor(edit, EditorMarginTwips);
        const int col = edit->column();
        // The model gets the text as the mask renders it, while the editor keeps what was typed.
        // textmatrix and the editor can therefore differ until the row is loaded again.
        m_model->setCell(m_row, col, gridkeys::maskRendering(edit->text(), m_columns[static_cast<size_t>(col)].ColInputMask));
        emit ChangeCell(m_row, m_col);
    });
}

void Grid::moveToNextCell(GridEditor* edit)
{
    // MoveNextCell raises the cell events itself, so the focus changes it causes must not raise
    // them again from the editors' handlers.
    const QScopedValueRollback<bool> settingGridColGuard(settingGridCol, true);
    const QScopedValueRollback<bool> skipEditorGotFocusGuard(skipEditorGotFocus, true);
    const QScopedValueRollback<bool> skipEditorLostFocusGuard(skipEditorLostFocus, true);
    const QScopedValueRollback<bool> skipEditorValidateGuard(skipEditorValidate, true);
    MoveNextCell(static_cast<qint16>(edit->column()));
}

void Grid::moveRow(GridEditor* edit, int target)
{
    const qint16 row = m_row;
    const qint16 col = m_col;
    const auto unchanged = [&] { return m_row == row && m_col == col; };
    qint16 editorCol = static_cast<qint16>(edit->column());
    // Checks the editor's own column. editorCol is a copy passed by reference; it is read again
    // below, so a value changed during this signal does not carry over into LostFocusCell.
    if (raiseValidCell(m_row, editorCol) || !unchanged())
        return;
    edit->deselect();
    // The editor may have grown to two rows and must be one row high before it is placed over the
    // target row.
    edit->setFixedHeight(m_rowHeight);
    editorCol = static_cast<qint16>(edit->column());
    raiseLostFocusCell(m_row, editorCol);
    if (!unchanged() || !m_hasFocus)
        return;
    {
        const QScopedValueRollback<bool> skipEditorGotFocusGuard(skipEditorGotFocus, true);
        const QScopedValueRollback<bool> skipEditorLostFocusGuard(skipEditorLostFocus, true);
        const QScopedValueRollback<bool> skipEditorValidateGuard(skipEditorValidate, true);
        const QScopedValueRollback<bool> settingGridColGuard(settingGridCol, true);
        // The copy made in gridCellEntered changes m_row, which has to happen before
        // LoadRowIntoEditors reads it. The column stays the same, so the editor keeps the focus
        // and moves with the row.
        setInnerCell(target, edit->column());
        {
            const QScopedValueRollback<bool> refreshing(refreshingGrid, true);
            RefreshGrid();
        }
        LoadRowIntoEditors();
        edit->selectAll();
    }
    raiseGotFocusCell();
}

void Grid::editorFocusIn(GridEditor* edit)
{
    ignoringFailures([&] {
        edit->selectAll();
        if (m_multiline)
            growEditor(edit, 0);
        // The move in progress sets the cell and raises GotFocusCell itself; only the selection
        // and the height are handled in that case.
        if (skipEditorGotFocus)
            return;
        {
            const QScopedValueRollback<bool> settingGridColGuard(settingGridCol, true);
            // Without a current cell innerRow is 0, the header; row 1 is entered then.
            setInnerCell(std::max(1, innerRow()), edit->column());
        }
        // A grid laid out while its window was hidden may have scrolled its
        // first row away; the typing that follows must show over its row.
        bringRowIntoView(innerRow());
        placeEditors();
        raiseGotFocusCell();
    });
}

bool Grid::editorValidate(GridEditor* edit)
{
    const qint16 row = m_row;
    const qint16 col = m_col;
    qint16 editorCol = static_cast<qint16>(edit->column());
    const bool cancel = raiseValidCell(m_row, editorCol);
    // After a refusal the inner cell is put back on the current one, unless the handler moved the
    // cell or the focus elsewhere, in which case its choice stands.
    if (cancel && m_row == row && m_col == col && m_hasFocus) {
        const QScopedValueRollback<bool> settingGridColGuard(settingGridCol, true);
        setInnerCell(m_row, m_col);
    }
    return !cancel;
}

bool Grid::allowDeparture()
{
    auto* edit = dynamic_cast<GridEditor*>(QApplication::focusWidget());
    // Other editors, including those of another grid, are not this grid's concern and may be left.
    // The flags cover a move that has its own check and a ValidCell handler still running, and
    // departureValidated an answer already given.
    if (!edit || edit->parentWidget() != m_view->viewport() || skipEditorValidate || raisingValidCell ||
        departureValidated)
        return true;
    // If the check fails with an NvError, the value stays true and the focus is allowed to leave.
    bool allowed = true;
    ignoringFailures([&] { allowed = editorValidate(edit); });
    // Remembered so that editorFocusOut, which follows when the focus really moves, does not raise
    // ValidCell a second time.
    departureValidated = allowed;
    return allowed;
}

void Grid::editorFocusOut(GridEditor* edit, QWidget* next)
{
    edit->deselect();
    edit->setFixedHeight(m_rowHeight);
    // Another window taking the activation is no departure.
    if (!next || formOf(next) != formOf(this))
        return;
    ignoringFailures([&] {
        if (!skipEditorValidate && !departureValidated && !raisingValidCell && !editorValidate(edit)) {
            // The focus is given back once the present change has finished, as setting it inside
            // the handler would interfere with that change. The editor is the timer's context, so
            // the call is dropped if the editor is deleted first. The flags make the return
            // silent.
            QTimer::singleShot(0, edit, [this, edit] {
                const QScopedValueRollback<bool> skipEditorValidateGuard(skipEditorValidate, true);
                const QScopedValueRollback<bool> skipEditorLostFocusGuard(skipEditorLostFocus, true);
                const QScopedValueRollback<bool> skipEditorGotFocusGuard(skipEditorGotFocus, true);
                edit->setFocus(Qt::OtherFocusReason);
            });
            return;
        }
        // A consent covers one departure; the next time this or another editor loses the focus,
        // ValidCell is asked again.
        departureValidated = false;
        if (!skipEditorLostFocus && !raisingLostFocusCell)
            raiseLostFocusCell(m_row, m_col);
    });
}

void Grid::keepFocusFrom(GridEditor& edit)
{
    // Qt passes the focus on when a focused widget is disabled or hidden, which could take it out
    // of the grid. Giving it to the view first keeps it inside, so this must run before the editor
    // is changed. The window's focus widget is asked, which also works while the window is
    // inactive.
    if (edit.window()->focusWidget() == &edit)
        m_view->setFocus(Qt::OtherFocusReason);
}

void Grid::followFocus(QWidget* now)
{
    if (!now)
        return;  // another application took the activation
    const bool inside = now == this || isAncestorOf(now);
    // The release of a key that led out of the grid goes to another control. A flag left set would
    // swallow the first release after the focus comes back.
    if (m_hasFocus && !inside)
        skipEditorKeyUp = false;
    m_hasFocus = inside;
}

void Grid::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    m_hasFocus = true;
    ignoringFailures([&] {
        if (m_col < 1)
            m_col = 1;
        if (m_row < 1)
            m_row = 1;
        // The remembered column may have been hidden or disabled since; the first editable one
        // replaces it. If there is none, the grid keeps the focus itself.
        if (!isEditable(m_col) && firstEditableColumn() > 0)
            m_col = static_cast<qint16>(firstEditableColumn());
        {
            const QScopedValueRollback<bool> settingGridColGuard(settingGridCol, true);
            setInnerCell(m_row, m_col);
        }
        // Passes the focus on to the editor, whose editorFocusIn then raises GotFocusCell.
        if (isEditable(m_col))
            editorAt(m_col)->setFocus(event->reason());
    });
}

void Grid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeEditors();
}

// The inner table's current cell changed: by the grid's own moves (copied into
// the current cell) or by a click on a cell.
void Grid::gridCellEntered()
{
    // Tested before inGridCellEnter, so a move that a host makes from within a click's events is
    // still copied to the current cell.
    if (settingGridCol) {
        m_row = static_cast<qint16>(innerRow());
        m_col = static_cast<qint16>(innerColumn());
        return;
    }
    if (inGridCellEnter)
        return;
    trapped([&] {
        const QScopedValueRollback<bool> entering(inGridCellEnter, true);
        // The view has already moved to the clicked cell here, while m_row and m_col still name
        // the one being left. The steps below depend on this difference.
        const int col = innerColumn();
        const auto backToCurrent = [&] {
            const QScopedValueRollback<bool> settingGridColGuard(settingGridCol, true);
            // Both are saved first, because the nested call caused by setInnerCell writes m_row
            // and m_col from the inner cell.
            const qint16 row = m_row;
            const qint16 current = m_col;
            setInnerCell(row, current);
            m_row = row;
            m_col = current;
        };
        // Column 0, hidden and disabled columns cannot be entered: a click there returns to the
        // current cell without raising ValidCell.
        const bool enterable = col >= 1 && static_cast<size_t>(col) < m_columns.size() &&
                               m_columns[static_cast<size_t>(col)].ColVisible &&
                               m_columns[static_cast<size_t>(col)].ColEnabled;
        // A click on another cell leaves the cell being edited: it is checked first.
        if (!enterable || (!skipEditorValidate && raiseValidCell(m_row, m_col))) {
            backToCurrent();
            if (isEditable(m_col))
                editorAt(m_col)->setFocus(Qt::OtherFocusReason);
            return;
        }
        // The cell was checked above and its events are raised here, so the focus moving between
        // editors must not repeat them.
        const QScopedValueRollback<bool> skipEditorGotFocusGuard(skipEditorGotFocus, true);
        const QScopedValueRollback<bool> skipEditorLostFocusGuard(skipEditorLostFocus, true);
        const QScopedValueRollback<bool> skipEditorValidateGuard(skipEditorValidate, true);
        const qint16 row = m_row;
        const qint16 current = m_col;
        // A click on a cell while the focus is elsewhere in the window (a button) also enters it;
        // only a host that takes the focus away while the cell is left stops the move.
        const bool hadFocus = m_hasFocus;
        raiseLostFocusCell(m_row, m_col);
        if (m_row != row || m_col != current || (hadFocus && !m_hasFocus))
            return;
        // The row is read from the view only now, after the handlers have run without moving the
        // cell. It must be stored before the row is loaded.
        m_row = static_cast<qint16>(innerRow());
        m_col = static_cast<qint16>(col);
        {
            const QScopedValueRollback<bool> refreshing(refreshingGrid, true);
            RefreshGrid();
        }
        LoadRowIntoEditors();
        if (isEditable(m_col)) {
            editorAt(m_col)->setFocus(Qt::MouseFocusReason);
            yieldToEventLoop();
        }
        raiseGotFocusCell();
    });
}

void Grid::gridScrolled()
{
    // The grid's own scrolling is silent: under refreshingGrid its caller places the editors, and
    // under inGridScroll setRow calls this method once it has finished.
    if (inGridScroll || refreshingGrid)
        return;
    {
        const QScopedValueRollback<bool> inGridScrollGuard(inGridScroll, true);
        placeEditors();
    }
    trapped([&] { emit Scroll(); });
}

bool Grid::eventFilter(QObject* watched, QEvent* event)
{
    // The viewport can change its size while the grid does not, for instance when a scroll bar
    // appears, so resizeEvent alone would miss it.
    if (watched == m_view->viewport() && event->type() == QEvent::Resize)
        placeEditors();
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- grid-wide properties

void Grid::setFont(const QFont& font)
{
    trapped([&] {
        m_font = font;
        m_view->setFont(font);
        for (GridEditor* edit : m_editors)
            edit->setFont(font);
        emit PropertyChanged(QStringLiteral("Font"));
    });
}

QString Grid::textmatrix(qint16 Row, qint16 Col) const
{
    // Editors read every cell of every row at each total: a cell in range is read straight.
    if (m_model->contains(Row, Col))
        return m_model->cell(Row, Col);
    QString text;
    // An index out of range lands here; if the read fails, the text stays empty.
    trapped([&] { text = m_model->cell(Row, Col); });
    return text;
}

void Grid::setTextmatrix(qint16 Row, qint16 Col, const QString& value)
{
    QString rendered;
    const bool renderedOk = griderrors::skip(griderrors::GridModule, [&] {
        // Looking up the mask also checks the column, so a column outside the table writes
        // nothing.
        rendered = gridkeys::maskRendering(value, column(Col).ColInputMask);
    });
    if (!renderedOk)
        return;
    griderrors::skip(griderrors::GridModule, [&] { m_model->setCell(Row, Col, rendered); });
    // Three separate steps, so that one failing leaves the others standing: column 0 has no
    // editor, yet its cell is written. In the current row a different text also reaches
    // editorTextChanged, which raises ChangeCell unless a row is being loaded.
    if (Row == innerRow())
        griderrors::skip(griderrors::GridModule, [&] { editorAt(Col)->setText(rendered); });
}

std::optional<Currency> Grid::amount(qint16 Row, qint16 Col) const
{
    return Currency::parse(textmatrix(Row, Col));
}

qint16 Grid::Row() const
{
    // Gives the view's row, which can differ from m_row, for example after ScrollRow.
    return static_cast<qint16>(innerRow());
}

void Grid::setRow(qint16 Row)
{
    trapped([&] {
        // With m_rowCount = 5 the rows 1 to 4 are accepted, as row 0 is the header and the model
        // must hold the row too.
        if (Row < 1 || Row > m_rowCount - 1 || Row >= m_model->gridRows())
            throw NvError(30009, QStringLiteral("Valor de fila o columna no válido"), griderrors::GridModule);
        {
            const QScopedValueRollback<bool> settingGridColGuard(settingGridCol, true);
            setInnerCell(Row, std::max<int>(1, m_col));
        }
        // Stated explicitly because setInnerCell raises no change when that cell was already the
        // view's current one.
        m_row = Row;
        {
            const QScopedValueRollback<bool> scrolling(inGridScroll, true);
            showRowAtTop(Row);
        }
        LoadRowIntoEditors();
    });
    // The flag above silenced the scrolling, so the editors are placed and Scroll is raised here,
    // even if the bar did not move.
    gridScrolled();
}

QString Grid::text(qint16 index) const
{
    QString text;
    trapped([&] { text = editorAt(index)->text(); });
    return text;
}

QString Grid::ToolTipText() const
{
    return m_view->toolTip();
}

void Grid::setToolTipText(const QString& text)
{
    m_view->setToolTip(text);
    emit PropertyChanged(QStringLiteral("ToolTipText"));
}

void Grid::setBgColumnCount(qint16 count)
{
    // The count and its signal come before the rebuild, so a listener runs while the old columns
    // are still in place.
    m_columnCount = count;
    emit PropertyChanged(QStringLiteral("bgColumnCount"));
    ChangeColumns(count);
}

void Grid::setBgRowCount(qint16 count)
{
    m_rowCount = count;
    trapped([&] { SetGridRowCount(count); });
    emit PropertyChanged(QStringLiteral("bgRowCount"));
}

void Grid::setBgLineInit(qint16 line)
{
    m_lineInit = line;
    emit PropertyChanged(QStringLiteral("bgLineInit"));
}

// ---------------------------------------------------------------- column properties

template <typename T>
T Grid::readColumn(qint16 index, T GridColumn::*field) const
{
    T value{};
    // An index out of range leaves the type's empty value: 0, false or an empty string.
    trapped([&] { value = column(index).*field; });
    return value;
}

template <typename T>
void Grid::writeColumn(qint16 index, T GridColumn::*field, const T& value, const QString& name,
                       const std::function<void()>& apply)
{
    if (index < 0 || static_cast<size_t>(index) >= m_columns.size()) {
        trapped([] { outOfRange(); });
        return;
    }
    // The value is stored and reported before it is applied, so it stays even if applying fails.
    // With 5 columns the table has entries 0 to 5: setting column 5 is kept for later, although it
    // has no editor yet and the apply step throws.
    m_columns[static_cast<size_t>(index)].*field = value;
    emit PropertyChanged(name);
    if (apply)
        trapped(apply);
}

qint32 Grid::MaxLength(qint16 index) const { return readColumn(index, &GridColumn::MaxLength); }
void Grid::setMaxLength(qint16 index, qint32 value)
{
    writeColumn(index, &GridColumn::MaxLength, value, QStringLiteral("MaxLength"),
                [this, index, value] { withEditor(index, [value](GridEditor& e) { e.setLimit(value); }); });
}
qint16 Grid::Style(qint16 index) const { return readColumn(index, &GridColumn::Style); }
void Grid::setStyle(qint16 index, qint16 value) { writeColumn(index, &GridColumn::Style, value, QStringLiteral("Style")); }
bool Grid::Sorted(qint16 index) const { return readColumn(index, &GridColumn::Sorted); }
void Grid::setSorted(qint16 index, bool value) { writeColumn(index, &GridColumn::Sorted, value, QStringLiteral("Sorted")); }
qint16 Grid::ListIndex(qint16 index) const { return readColumn(index, &GridColumn::ListIndex); }
void Grid::setListIndex(qint16 index, qint16 value)
{
    writeColumn(index, &GridColumn::ListIndex, value, QStringLiteral("ListIndex"));
}
QString Grid::List(qint16 index) const { return readColumn(index, &GridColumn::List); }
void Grid::setList(qint16 index, const QString& value) { writeColumn(index, &GridColumn::List, value, QStringLiteral("List")); }
qint16 Grid::ListCount(qint16 index) const { return readColumn(index, &GridColumn::ListCount); }
void Grid::setListCount(qint16 index, qint16 value)
{
    writeColumn(index, &GridColumn::ListCount, value, QStringLiteral("ListCount"));
}
QString Grid::DownPicture(qint16 index) const { return readColumn(index, &GridColumn::DownPicture); }
void Grid::setDownPicture(qint16 index, const QString& value)
{
    writeColumn(index, &GridColumn::DownPicture, value, QStringLiteral("DownPicture"));
}
QString Grid::ColInputMask(qint16 index) const { return readColumn(index, &GridColumn::ColInputMask); }
void Grid::setColInputMask(qint16 index, const QString& value)
{
    writeColumn(index, &GridColumn::ColInputMask, value, QStringLiteral("ColInputMask"));
}
qint32 Grid::ColBackcolor(qint16 index) const { return readColumn(index, &GridColumn::ColBackcolor); }
void Grid::setColBackcolor(qint16 index, qint32 value)
{
    writeColumn(index, &GridColumn::ColBackcolor, value, QStringLiteral("ColBackcolor"), [this, index] { applyColours(index); });
}
qint32 Grid::ColforeColor(qint16 index) const { return readColumn(index, &GridColumn::ColforeColor); }
void Grid::setColforeColor(qint16 index, qint32 value)
{
    writeColumn(index, &GridColumn::ColforeColor, value, QStringLiteral("ColforeColor"), [this, index] { applyColours(index); });
}
qint32 Grid::colWidth(qint16 index) const { return readColumn(index, &GridColumn::colWidth); }
void Grid::setColWidth(qint16 index, qint32 value)
{
    // The field holds 16 bits: 40000 is refused as an overflow before anything is stored, where a
    // plain cast would turn it into a negative width.
    if (value < std::numeric_limits<qint16>::min() || value > std::numeric_limits<qint16>::max()) {
        trapped([] { throw NvError::runtime(rt::Overflow, griderrors::GridModule); });
        return;
    }
    const auto width = static_cast<qint16>(value);
    writeColumn(index, &GridColumn::colWidth, width, QStringLiteral("colWidth"), [this, index, width] {
        if (index >= m_model->gridColumns())
            outOfRange();
        // A hidden column stays at width 0, while the new width is kept in the settings.
        ApplyColumnWidth(index, column(index).ColVisible ? width : qint16(0));
    });
}
QString Grid::ColType(qint16 index) const { return QString::number(readColumn(index, &GridColumn::ColType)); }
void Grid::setColType(qint16 index, const QString& value)
{
    qint16 type = 0;
    // A text that does not convert leaves the column, its signal and the layout untouched.
    if (!trapped([&] { type = gridkeys::toInt16(value); }))
        return;
    if (index < 0 || static_cast<size_t>(index) >= m_columns.size()) {
        trapped([] { outOfRange(); });
        return;
    }
    m_columns[static_cast<size_t>(index)].ColType = type;
    emit PropertyChanged(QStringLiteral("ColType"));
    // The new type takes effect through a rebuild of the columns. With more than two columns, a
    // type of 0 makes ResizeColumnAttributes replace the settings of that column with the
    // defaults, the fixed column excepted.
    RebuildColumns();
}
QString Grid::ColHeader(qint16 index) const { return readColumn(index, &GridColumn::ColHeader); }
void Grid::setColHeader(qint16 index, const QString& value)
{
    writeColumn(index, &GridColumn::ColHeader, value, QStringLiteral("ColHeader"),
                [this, index, value] { m_model->setCell(0, index, value); });
}
qint16 Grid::ColAling(qint16 index) const { return readColumn(index, &GridColumn::ColAling); }
void Grid::setColAling(qint16 index, qint16 value)
{
    // An index outside the table ends here without a signal; a code outside 0 to 2 is stored and
    // reported, but applyAlignment ignores it.
    if (!griderrors::skip(griderrors::GridModule, [&] { column(index).ColAling = value; }))
        return;
    emit PropertyChanged(QStringLiteral("ColAling"));
    griderrors::skip(griderrors::GridModule, [&] { applyAlignment(index); });
}
bool Grid::ColEnabled(qint16 index) const { return readColumn(index, &GridColumn::ColEnabled); }
void Grid::setColEnabled(qint16 index, bool value)
{
    writeColumn(index, &GridColumn::ColEnabled, value, QStringLiteral("ColEnabled"),
                [this, index, value] {
                    withEditor(index, [this, value](GridEditor& e) {
                        // The focus has to leave the editor before it is disabled, not after.
                        if (!value)
                            keepFocusFrom(e);
                        e.setEnabled(value);
                    });
                });
}
bool Grid::ColVisible(qint16 index) const { return readColumn(index, &GridColumn::ColVisible); }
void Grid::setColVisible(qint16 index, bool value)
{
    writeColumn(index, &GridColumn::ColVisible, value, QStringLiteral("ColVisible"), [this, index, value] {
        withEditor(index, [this, value](GridEditor& e) {
            if (!value)
                keepFocusFrom(e);
            e.setVisible(value);
        });
        placeEditors();
    });
    // Runs apart from the step above, which does nothing to an editor for column 0: this way the
    // fixed column can be hidden too.
    if (!value && index >= 0 && static_cast<size_t>(index) < m_columns.size())
        trapped([&] {
            if (index >= m_model->gridColumns())
                outOfRange();
            m_view->setColumnWidth(index, 0);
        });
}
qint16 Grid::ColFont(qint16 index) const { return readColumn(index, &GridColumn::ColFont); }
void Grid::setColFont(qint16 index, qint16 value)
{
    // The number is kept and saved; every editor shows the grid's font.
    writeColumn(index, &GridColumn::ColFont, value, QStringLiteral("ColFont"), [this, index] { withEditor(index, {}); });
}

}  // namespace nv
