#pragma once

#include "app/documents/common/SerialHook.h"
#include "platform/prompts/Prompter.h"

#include <QString>

#include <array>

namespace nv {

// The cells of the serial entry's grid: data rows 1..rowCount(), columns 1
// (serial or first serial), 2 (the linked serial's identifier), 3 (telephone or
// last serial) and 4 (ICCID).
class SerialCells {
public:
    virtual ~SerialCells() = default;
    virtual int rowCount() const = 0;
    virtual QString cell(int row, int column) const = 0;
    virtual void setCell(int row, int column, const QString& text) = 0;
};

// Brings the serial list to `count` positions a line saves: positions 1 to
// `count` unmarked (new empty ones appended), every position after them marked.
void fitSerialList(clsDetSeries& list, qint32 count);

// True for a character a serial cell takes: one of Windows-1252 codes 32 to 254.
bool typableInSerialCell(QChar c);

// The serial entry of one document line, without its window: the grid's
// layout for the article's mode, the cell checks that find, create and link
// the line's serials, the range generator and the acceptance. Messages go
// through the prompter, other failures to the error-reporting service.
class SerialEntry {
public:
    enum class Mode { Single, Data, Range };
    struct Column {
        QString header;
        int width = 0;  // twips; 0 hides the column
    };

    static constexpr int MaxTyped = 25;

    SerialEntry(LineSerials line, bool unloadByPhone);

    Mode mode() const { return m_mode; }
    bool unloadByPhone() const { return m_unloadByPhone; }
    std::array<Column, 5> layout() const;
    QString instruction() const;
    // The grid's data rows: one per unit, a single one for a range.
    int rows() const { return m_mode == Mode::Range ? 1 : m_line.MAX_ITEM_SERIES; }

    // Fits the serial list (list modes) and writes the line's serials or its range into the cells.
    void load(SerialCells& cells);
    // The check of a cell left; it runs on a cell that changed since its last check.
    void checkCell(SerialCells& cells, int row, int column);
    // F2: links rows 1 onwards to the serials from a first one asked for.
    void generateRange(SerialCells& cells);
    // Delete in the serial column: the row shows no serial and links none.
    void unlinkRow(SerialCells& cells, int row);
    // True when the line may be closed; the range is then written.
    bool accept(SerialCells& cells);

private:
    bool exitDocument() const;
    QString articleCode() const;
    QString documentWarehouse() const;
    SeriePtr linkedAt(int row) const;
    bool linkedElsewhere(int row, qint32 id) const;
    void link(SerialCells& cells, int row, const SeriePtr& serie);
    // A refusal: the message, and the cell emptied.
    void refuse(SerialCells& cells, int row, int column, const QString& text, Prompter::Icon icon);
    // The exit rules of warehouse and stock; false after a refusal.
    bool mayLeave(SerialCells& cells, int row, int column, const clsSerie& serie);
    SeriePtr findOrCreate(const QString& text);
    void checkSerial(SerialCells& cells, int row);
    void checkPhone(SerialCells& cells, int row);
    void checkRemark(SerialCells& cells, int row, int column, int remark);
    void checkRangeStart(SerialCells& cells);
    void writeRange(const QString& first, const QString& last);

    LineSerials m_line;
    bool m_unloadByPhone = false;
    Mode m_mode = Mode::Single;
};

}  // namespace nv
