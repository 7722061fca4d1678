#pragma once

#include "controls/grid/GridColumn.h"
#include "controls/widgets/ValidationGate.h"
#include "runtime/Currency.h"

#include <QFont>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QTableView;

namespace nv {

class GridEditor;
class GridModel;
class PropertyBag;

// The line-entry grid: a table of text cells, and over its current row a strip
// of text editors, one per column, in which the user types. Every text typed
// is written at once into the cell, rendered by the column's input mask.
// Rows are numbered from 1 (row 0 is the header), columns from 1 (column 0 is
// the fixed first column). The host follows the editing through the cell
// events, whose arguments it may change: `Row` and `Col` are the grid's own
// current cell, `Cancel` keeps the user in the cell.
class Grid : public QWidget, public DepartureCheck {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // A grid newly placed on a window: 2 columns, 2 rows, first line 0.
    void InitProperties();

    // Methods.
    void SetFocusCell(qint16 Row, qint16 Col);
    // As SetFocusCell, on rows the window has just shown: the cell left
    // belonged to the rows shown before, and is neither checked nor left.
    // A grid out of sight (its window not shown yet) only takes the cell, so
    // that the focus coming in later lands there, whatever cell the rows
    // shown before left current.
    void StartAtCell(qint16 Row, qint16 Col);
    void ChangeColumns(qint16 xcolumns);
    void AddColumn(qint16 xCol, qint16 xType);
    void RemoveColumn(qint16 xCol);
    void AddRow(qint16 xcount);
    void SetFocusCol(qint16 index);
    void ScrollRow(qint16 count);
    void RefreshGrid();
    void Refresh();
    void MoveNextCell(qint16 index);

    // Grid-wide properties.
    QFont Font() const { return m_font; }
    void setFont(const QFont& font);
    bool Multiline() const { return m_multiline; }
    void setMultiline(bool multiline) { m_multiline = multiline; }
    QString textmatrix(qint16 Row, qint16 Col) const;
    void setTextmatrix(qint16 Row, qint16 Col, const QString& value);
    qint16 Row() const;
    void setRow(qint16 Row);
    qint16 Col() const { return m_col; }
    QString text(qint16 index) const;
    QString ToolTipText() const;
    void setToolTipText(const QString& text);
    qint16 bgColumnCount() const { return m_columnCount; }
    void setBgColumnCount(qint16 count);
    qint16 bgRowCount() const { return m_rowCount; }
    // Grows with every change of a cell's text, the rows or the columns: what
    // was worked out from the cells at one revision still holds at the same one.
    quint64 contentRevision() const;
    void setBgRowCount(qint16 count);
    qint16 bgLineInit() const { return m_lineInit; }
    void setBgLineInit(qint16 line);
    e_coltype opcoltype = Col_TextBox;  // the host's own

    // Column properties; an index outside the column table is reported.
    qint32 MaxLength(qint16 index) const;
    void setMaxLength(qint16 index, qint32 value);
    qint16 Style(qint16 index) const;
    void setStyle(qint16 index, qint16 value);
    bool Sorted(qint16 index) const;
    void setSorted(qint16 index, bool value);
    qint16 ListIndex(qint16 index) const;
    void setListIndex(qint16 index, qint16 value);
    QString List(qint16 index) const;
    void setList(qint16 index, const QString& value);
    qint16 ListCount(qint16 index) const;
    void setListCount(qint16 index, qint16 value);
    QString DownPicture(qint16 index) const;
    void setDownPicture(qint16 index, const QString& value);
    QString ColInputMask(qint16 index) const;
    void setColInputMask(qint16 index, const QString& value);
    qint32 ColBackcolor(qint16 index) const;
    void setColBackcolor(qint16 index, qint32 value);
    qint32 ColforeColor(qint16 index) const;
    void setColforeColor(qint16 index, qint32 value);
    qint32 colWidth(qint16 index) const;
    void setColWidth(qint16 index, qint32 value);
    QString ColType(qint16 index) const;
    void setColType(qint16 index, const QString& value);
    QString ColHeader(qint16 index) const;
    void setColHeader(qint16 index, const QString& value);
    qint16 ColAling(qint16 index) const;
    void setColAling(qint16 index, qint16 value);
    bool ColEnabled(qint16 index) const;
    void setColEnabled(qint16 index, bool value);
    bool ColVisible(qint16 index) const;
    void setColVisible(qint16 index, bool value);
    qint16 ColFont(qint16 index) const;
    void setColFont(qint16 index, qint16 value);

    // A cell's text read as an exact amount ("1,234.50"); none when it is no number.
    std::optional<Currency> amount(qint16 Row, qint16 Col) const;

    // The saved settings, in the window's stored definition.
    void WriteProperties(PropertyBag& bag) const;
    void ReadProperties(const PropertyBag& bag);

    // The inner table and the editor of a column (null when none), for layouts and tests.
    QTableView* innerGrid() const { return m_view; }
    QLineEdit* editor(qint16 index) const;
    int editorCount() const { return static_cast<int>(m_editors.size()); }
    // The highest column index of the column table.
    int columnTableSize() const { return static_cast<int>(m_columns.size()) - 1; }

    bool allowDeparture() override;
    bool handlesTab() const override { return true; }

signals:
    void Scroll();
    void GotFocusCell(qint16& Row, qint16& Col);
    void LostFocusCell(qint16& Row, qint16& Col);
    void ValidCell(qint16& Row, qint16& Col, bool& Cancel);
    void ChangeCell(qint16& Row, qint16& Col);
    void KeyPressCell(qint16& Row, qint16& Col, qint16& KeyAscii, qint16& KeyChange);
    void KeyDownCell(qint16& Row, qint16& Col, qint16& KeyCode, qint16& Shift);
    void KeyUpCell(qint16& Row, qint16& Col, qint16& KeyCode, qint16& Shift);
    void KeyExit(qint16& Row, qint16& Col);
    // A saved setting changed (the window's definition is to be stored again).
    void PropertyChanged(const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class GridEditor;

    // Column table and editors.
    void ResizeColumnAttributes(int n);
    void ResetGrid();
    void LoadColumnEditor();
    void UnloadColumnEditors(int first, int last);
    void SetGridRowCount(qint16 n);
    void LoadRowIntoEditors();
    void ApplyColumnWidth(qint16 col, qint16 width);
    void RebuildColumns();
    void ApplyStoredLayout();
    void applyColumnAttributes(int col);
    void applyAlignment(int col);
    template <typename T>
    T readColumn(qint16 index, T GridColumn::*field) const;
    template <typename T>
    void writeColumn(qint16 index, T GridColumn::*field, const T& value, const QString& name,
                     const std::function<void()>& apply = {});
    GridColumn& column(qint16 index);
    const GridColumn& column(qint16 index) const;
    GridEditor* editorAt(qint16 index) const;
    void withEditor(qint16 index, const std::function<void(GridEditor&)>& apply);
    void applyColours(qint16 index);
    bool isEditable(int col) const;
    int firstEditableColumn() const;

    // The inner table's current cell, in grid rows and columns.
    int innerRow() const;
    int innerColumn() const;
    void setInnerCell(int row, int col);
    int rowTop(int row) const;
    int lowestRowTop() const;
    void placeEditors();
    void hideEditorsFromView();
    void scrollOneRow(int step);
    void showRowAtTop(int row);
    // Shows the row at the top when it is out of sight.
    void bringRowIntoView(int row);

    // Reactions to the editors and the inner table.
    bool editorKeyDown(GridEditor* editor, QKeyEvent* event);
    void editorKeyUp(GridEditor* editor, QKeyEvent* event);
    void editorCharacter(GridEditor* editor, int code);
    void editorTextChanged(GridEditor* editor);
    void editorFocusIn(GridEditor* editor);
    void editorFocusOut(GridEditor* editor, QWidget* next);
    bool editorValidate(GridEditor* editor);
    void moveRow(GridEditor* editor, int target);
    void moveToNextCell(GridEditor* editor);
    void gridCellEntered();
    void gridScrolled();
    // Qt hands the focus of a control that is disabled or hidden to the next
    // control of the window, out of the grid; the grid's table keeps it
    // instead, as a disabled control kept it, until a move places it on a cell.
    void keepFocusFrom(GridEditor& edit);
    void followFocus(QWidget* now);
    void growEditor(GridEditor* editor, int margin);

    // Raising the events through their guards.
    bool raiseValidCell(qint16& row, qint16& col);
    void raiseLostFocusCell(qint16& row, qint16& col);
    void raiseGotFocusCell();
    void yieldToEventLoop();

    QTableView* m_view;
    GridModel* m_model;
    QFont m_font;
    std::vector<GridColumn> m_columns;
    std::vector<GridEditor*> m_editors;  // position k - 1 edits column k
    int m_rowHeight;

    qint16 m_columnCount = 2;
    qint16 m_rowCount = 2;
    qint16 m_lineInit = 0;
    bool m_multiline = false;
    qint16 m_row = 1;
    qint16 m_col = 1;
    bool m_hasFocus = true;

    bool loadingRow = false;
    bool settingGridCol = false;
    bool skipEditorGotFocus = false;
    bool skipEditorKeyUp = false;
    bool refreshingGrid = false;
    bool skipEditorLostFocus = false;
    bool skipEditorValidate = false;
    bool raisingValidCell = false;
    bool raisingLostFocusCell = false;
    bool inGridScroll = false;
    bool inGridCellEnter = false;
    // Set when the window's validation already asked about the current departure.
    bool departureValidated = false;
};

}  // namespace nv
