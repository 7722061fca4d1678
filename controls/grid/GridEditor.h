#pragma once

#include "controls/widgets/FilteredLineEdit.h"

namespace nv {

class Grid;

// The text editor of one grid column, laid over the current row. It hands its
// keys and focus changes to the grid; what it lets in by paste passes the
// column's mask filter like a typed character.
class GridEditor : public FilteredLineEdit {
public:
    GridEditor(Grid* grid, int column, QWidget* parent);

    int column() const { return m_column; }
    // Most characters the user may type or paste (0: no limit); text the
    // program sets is never cut.
    int limit() const { return m_limit; }
    void setLimit(int limit) { m_limit = std::max(0, limit); }
    void setColours(quint32 back, quint32 fore);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // The cell that takes the keys is outlined, so that it shows on an empty row too.
    void paintEvent(QPaintEvent* event) override;
    QString filterInput(const QString& text) const override;
    void pasteText(const QString& text) override;

private:
    Grid* m_grid;
    int m_column;
    int m_limit = 0;
    // The focus came with a click: its release selects the text as any entry does.
    bool m_selectOnRelease = false;
};

}  // namespace nv
