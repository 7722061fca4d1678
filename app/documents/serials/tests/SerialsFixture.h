#pragma once

#include "app/documents/serials/SerialEntry.h"
#include "app/documents/serials/SerialServices.h"
#include "datalayer/documents/tests/DocumentsFixture.h"
#include "platform/prompts/Prompter.h"

#include <QList>
#include <array>
#include <list>
#include <utility>

namespace nv::test {

// The cells of a serial grid in memory.
class MemoryCells : public SerialCells {
public:
    explicit MemoryCells(int rows) : m_rows(rows) {}
    int rowCount() const override { return m_rows.size(); }
    QString cell(int row, int column) const override { return m_rows.at(row - 1).at(size_t(column)); }
    void setCell(int row, int column, const QString& text) override { m_rows[row - 1][size_t(column)] = text; }
    // Columns 1 to 4 of a row joined by "|" (the remarks without the blanks they are stored with).
    QString row(int row) const;

private:
    QList<std::array<QString, 5>> m_rows;
};

// A line's serial entry with its cells, loaded.
struct OpenLine {
    OpenLine(const LineSerials& serials, bool byPhone) : line(serials), entry(serials, byPhone), cells(entry.rows())
    {
        entry.load(cells);
    }

    LineSerials line;
    SerialEntry entry;
    MemoryCells cells;
};

// Records every message and input; answers Ok, Yes/No/Cancel from `answers` (Yes
// when none is left) and inputs from `typed` (Cancel when none is left).
class RecordingPrompter : public Prompter {
public:
    QStringList asked;
    QList<Answer> answers;
    QList<std::optional<QString>> typed;

    Answer message(const QString& text, const QString&, Icon, Buttons buttons) override
    {
        asked << text;
        if (buttons != Buttons::YesNo && buttons != Buttons::NoYes && buttons != Buttons::YesNoCancel)
            return Answer::Ok;
        return answers.isEmpty() ? Answer::Yes : answers.takeFirst();
    }
    std::optional<QString> inputText(const QString& prompt, const QString&, const QString&, bool) override
    {
        asked << prompt;
        return typed.isEmpty() ? std::nullopt : typed.takeFirst();
    }
    std::optional<QString> openFile(const FileDialog&) override { return std::nullopt; }
    std::optional<QString> saveFile(const FileDialog&) override { return std::nullopt; }
};

// The posting year (serials S1 in stock in 01 and S2 out of stock of the
// article SER) with a scripted prompter and the services of the serial windows.
class SerialsTest : public DocumentsTest {
protected:
    SerialsTest();

    clsSeries& series() { return m_documents.Articulos().Series(); }
    // The article SER in serial mode `mode`.
    ArticuloPtr serialArticle(qint16 mode);
    // A new document of type "01" (exit) or "03" (entry) in warehouse 01.
    TransaccionPtr exitDocument() { return document(u"01"_qs, u"       9"_qs); }
    TransaccionPtr entryDocument() { return document(u"03"_qs, u"       9"_qs); }
    LineSerials line(qint16 mode, const TransaccionPtr& doc, qint32 units);
    // The messages and input prompts shown since the last call.
    QStringList takeAsked();
    QString serialRow(const QString& serie) const;
    // A serial entry on the line that lives as long as the test.
    OpenLine& openLine(const LineSerials& serials, bool byPhone) { return m_open.emplace_back(serials, byPhone); }
    // Puts the text into the cell and leaves it.
    static void type(SerialEntry& entry, MemoryCells& cells, int row, int column, const QString& text)
    {
        cells.setCell(row, column, text);
        entry.checkCell(cells, row, column);
    }
    SerialServices services();

    std::shared_ptr<RecordingPrompter> m_prompter = std::make_shared<RecordingPrompter>();
    PrompterScope m_prompterScope{m_prompter};
    std::list<OpenLine> m_open;
};

}  // namespace nv::test
