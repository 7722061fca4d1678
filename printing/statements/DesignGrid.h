#pragma once

#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace nv::statements {

inline constexpr int DesignRows = 99;     // data rows of a design
inline constexpr int DesignColumns = 24;  // data columns of a design
inline constexpr qint32 DefaultColumnWidth = 1200;  // twips
inline constexpr int MaxCellText = 255;

// Grid alignment codes, as stored and as the statement printer reads them.
enum CellAlignment : qint16 { AlignLeft = 1, AlignCenter = 4, AlignRight = 7 };

struct CellFormat {
    // Kept as requested, never as the font that stands in for it on screen.
    QString fontName = QStringLiteral("MS Sans Serif");
    double fontSize = 9.75;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    qint16 alignment = AlignLeft;

    bool operator==(const CellFormat&) const = default;
};

struct DesignCell {
    QString text;
    CellFormat format;
    bool marked = false;  // shows the static colour

    bool operator==(const DesignCell&) const = default;
};

// A statement design as the designer edits it, without widgets: up to 99 rows
// of 24 cells, each row with its static flag, and the 24 column widths in
// twips. Rows and columns count from 1.
class DesignGrid {
public:
    DesignGrid();

    int rowCount() const { return int(m_rows.size()); }
    DesignCell& cell(int row, int column);
    const DesignCell& cell(int row, int column) const;
    qint32 staticFlag(int row) const { return m_rows.at(size_t(row - 1)).staticFlag; }
    void setStaticFlag(int row, qint32 flag) { m_rows.at(size_t(row - 1)).staticFlag = flag; }
    qint32 columnWidth(int column) const { return m_widths.at(size_t(column - 1)); }
    void setColumnWidth(int column, qint32 twips) { m_widths.at(size_t(column - 1)) = twips; }
    // The sum of the widths of the columns left of `column`.
    qint32 leftOf(int column) const;

    static bool isBlank(const QString& text) { return text.trimmed().isEmpty(); }
    // Whether a row of the grid holds a cell that would be stored.
    bool rowHoldsText(int row) const;
    // The last cell that holds text, by rows and then columns, as (row, column); (1, 1) when none does.
    std::pair<int, int> lastFilledCell() const;
    // A new empty row at `row`, the rows from there moving down. Refused
    // (false, nothing changes) when the last of 99 rows holds text.
    bool insertRow(int row);
    // Removes `row`; the grid keeps one row less. The only row is kept (false).
    bool removeRow(int row);

    bool operator==(const DesignGrid&) const = default;

private:
    struct Row {
        std::vector<DesignCell> cells = std::vector<DesignCell>(DesignColumns);
        qint32 staticFlag = 0;
        bool operator==(const Row&) const = default;
    };

    std::vector<Row> m_rows;
    std::vector<qint32> m_widths;
};

}  // namespace nv::statements
