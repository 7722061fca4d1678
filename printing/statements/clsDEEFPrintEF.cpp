/*
 * Lays out a stored design with account balances on a virtual printer page and opens the preview.
 * The PrintPreview() that takes a recordset turns it into Balances and passes on to the other,
 * which loads the cells and has compose() place them before the preview. On the page X runs down
 * and Y runs across. compose() evaluates one design row at a time and closes up empty lines column
 * by column until a fixed part begins. A failure while reading balances or cells is reported and
 * ends the call without a preview.
 */
#include "printing/statements/clsDEEFPrintEF.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"
#include "runtime/NvError.h"

#include <array>

namespace nv::statements {

namespace {

const QString Procedure = QStringLiteral("clsDEEFPrintEF.PrintPreview");
constexpr qint32 HeadingTop = 600;

// Each call makes a new font object, so cells do not share one that a later change could alter for
// all of them.
FontRef fontOf(const CellFormat& format)
{
    auto font = std::make_shared<StdFont>();
    font->Name = format.fontName;
    font->Size = format.fontSize;
    font->Bold = format.bold;
    font->Italic = format.italic;
    font->Underline = format.underline;
    return font;
}

QString textField(const db::Recordset& rows, const char* name)
{
    const Value value = rows.field(QLatin1String(name));
    return value.isNull() ? QString() : value.toString();
}

// The cells of one row, with whether each counts as empty: a cell is empty
// only when its whole block (adjacent stored cells) is, so a blank amount
// beside a printed caption moves no column.
std::vector<bool> emptiness(const std::vector<const StoredCell*>& cells, const std::vector<CellText>& texts)
{
    // Needs the cells in column order. Columns 1, 2 and 4 with the texts "Caja", "" and "" form
    // the blocks 1-2 and 4, so only column 4 counts as empty.
    std::vector<bool> empty(cells.size());
    size_t start = 0;
    while (start < cells.size()) {
        size_t end = start + 1;
        while (end < cells.size() && cells[end]->column == cells[end - 1]->column + 1)
            ++end;
        bool blockEmpty = true;
        for (size_t i = start; i < end; ++i)
            blockEmpty = blockEmpty && texts[i].text.isEmpty();
        for (size_t i = start; i < end; ++i)
            empty[i] = blockEmpty;
        start = end;
    }
    return empty;
}

}  // namespace

const QString clsDEEFPrintEF::ComponentName = QStringLiteral("VelorDesignEF.clsDEEFPrintEF");

clsDEEFPrintEF::clsDEEFPrintEF(QObject* parent) : clsDEEFPrintEF(PrintServices::standard(), parent) {}

clsDEEFPrintEF::clsDEEFPrintEF(PrintServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services))
{
}

Balances clsDEEFPrintEF::readBalances(db::Recordset& rows)
{
    std::vector<BalanceRow> balances;
    // An empty set returns before moveFirst(), so the cursor is not moved in a recordset without
    // rows.
    if (rows.recordCount() == 0)
        return Balances();
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        BalanceRow row;
        row.code = textField(rows, "CodigoCuenta");
        row.name = textField(rows, "NombreCuenta");
        row.balance = storedAmount(rows.field(QStringLiteral("Saldos")));
        row.previous = storedAmount(rows.field(QStringLiteral("salant")));
        balances.push_back(std::move(row));
    }
    return Balances(std::move(balances));
}

void clsDEEFPrintEF::PrintPreview(const QString& xFileName, const std::shared_ptr<db::Connection>& xCnRT,
                                  db::Recordset& xRsData, const QString& xHeader, EnumVPOrientation xOrientation)
{
    Balances balances;
    try {
        balances = readBalances(xRsData);
    } catch (const NvError& error) {
        errorReporter()->report(error, Procedure, false);
        return;
    }
    PrintPreview(xFileName, xCnRT, balances, xHeader, xOrientation);
}

void clsDEEFPrintEF::PrintPreview(const QString& xFileName, const std::shared_ptr<db::Connection>& xCnRT,
                                  const Balances& balances, const QString& xHeader, EnumVPOrientation xOrientation)
{
    std::vector<StoredCell> cells;
    // The cells are read before a page exists, so a design that cannot be loaded leaves nothing
    // half composed.
    try {
        cells = DesignStore(xCnRT).cells(xFileName);
    } catch (const NvError& error) {
        errorReporter()->report(error, Procedure, false);
        return;
    }
    clsVirtualPrinter page(m_services);
    page.setDocumentName(m_documentName);
    compose(page, cells, balances, xHeader, xOrientation);
    page.Preview();
}

void clsDEEFPrintEF::compose(clsVirtualPrinter& page, const std::vector<StoredCell>& cells, const Balances& balances,
                             const QString& header, EnumVPOrientation orientation) const
{
    const bool landscape = orientation == VPOrientationLandscape;
    // Line height, orientation and scale are set before the first item is placed, since all
    // positions below are given in twips.
    page.setHeightRow(LineHeight);
    page.setOrientation(landscape ? VPOrientationLandscape : VPOrientationPortrait);
    page.setScaleMode(VPScaleTwips);

    const qint32 headingBox = landscape ? 15000 : 10000;
    if (!m_companyName.trimmed().isEmpty()) {
        auto companyFont = std::make_shared<StdFont>();
        companyFont->Name = QStringLiteral("Courier");
        companyFont->Bold = true;
        companyFont->Size = 10;
        page.Display(m_companyName.trimmed(), HeadingTop - LineHeight, 0, companyFont, headingBox, AlignCenter);
    }
    auto headingFont = std::make_shared<StdFont>();
    headingFont->Name = QStringLiteral("Courier");
    headingFont->Italic = true;
    headingFont->Size = 10;
    // The heading is displayed even when blank, but then, or when no item comes back, the lines
    // start at 0 and leave no room for it.
    const ItemRef heading = page.Display(header.trimmed(), HeadingTop, 0, headingFont, headingBox, AlignCenter);
    // The statement's lines start under its heading, a line apart from it.
    const qint32 origin = header.trimmed().isEmpty() || !heading
                              ? 0
                              : HeadingTop + std::max(LineHeight, heading->TextHeight);

    const StatementEvaluator evaluator(balances);
    // Counts, for each column, the lines it has moved up because of empty cells above. The index
    // is the column number itself, starting at 1.
    std::array<qint32, DesignColumns + 2> shift{};
    bool pendingEmpty = false;
    qint32 previousRow = 0;
    // Once set, this stays set: from the first static row on, the rest of the statement keeps its
    // line spacing. With m_clearEmptyRow at 0 that holds from the first cell.
    bool fixed = false;
    bool fixedStarted = false;
    qint32 nextLine = origin > 0 ? origin + LineHeight : 0;

    const auto place = [&](const StoredCell& cell, const CellText& text, qint32 X) {
        // A direct cell's own width takes precedence over the column's; its offset moves it
        // sideways, not down.
        const qint32 box = text.boxWidth.value_or(cell.columnWidth);
        const qint32 Y = cell.currentY + text.offset;
        const FontRef font = fontOf(cell.format);
        if (!text.amount) {
            page.Display(text.text, X, Y, font, box, cell.format.alignment);
            return;
        }
        // An amount is never cut: it ends at the box's right edge and grows left.
        if (const ItemRef item = page.Display(text.text, X, Y, font, 0, 0); item && box > 0) {
            // The width of the text is known only after it has been displayed, so the item is
            // moved afterwards. At Y 1000 with a box of 2000 and a text 600 wide, right alignment
            // gives 2400 and centring 1700.
            if (cell.format.alignment == AlignRight)
                item->Y = Y + box - item->TextWidth;
            else if (cell.format.alignment == AlignCenter)
                item->Y = Y + (box - item->TextWidth) / 2;
        }
    };

    size_t first = 0;
    while (first < cells.size()) {
        size_t last = first;
        std::vector<const StoredCell*> row;
        std::vector<CellText> texts;
        // Collects neighbouring cells with the same row number, which works because DesignStore
        // delivers them sorted. The texts are needed for the whole row before any cell can be
        // judged empty.
        for (; last < cells.size() && cells[last].row == cells[first].row; ++last) {
            row.push_back(&cells[last]);
            texts.push_back(evaluator.evaluate(cells[last].valuecell));
        }
        const std::vector<bool> empty = emptiness(row, texts);
        for (size_t i = 0; i < row.size(); ++i) {
            const StoredCell& cell = *row[i];
            // The pending state belongs to one row. Shifts that were not taken back stay, so the
            // rows below move up as well.
            if (cell.row != previousRow)
                pendingEmpty = false;
            if (cell.staticFlag == 1 || m_clearEmptyRow == 0)
                fixed = true;
            if (fixed) {
                // The first fixed cell takes nextLine as it stands; later rows advance by their
                // distance in the design, so going from row 10 to 12 moves two lines and keeps the
                // gap.
                if (cell.row != previousRow && fixedStarted)
                    nextLine += (cell.row - previousRow) * LineHeight;
                place(cell, texts[i], nextLine);
                fixedStarted = true;
            } else if (empty[i]) {
                if (!pendingEmpty) {
                    // The columns to the right move up as well, for now; the next cell with
                    // content takes the shift back from its own column on. If columns 1-3 are
                    // empty and 4 is not, only 1-3 end up shifted. pendingEmpty keeps a row from
                    // counting twice.
                    for (int c = cell.column; c <= DesignColumns; ++c)
                        ++shift[size_t(c)];
                    pendingEmpty = true;
                }
            } else {
                if (pendingEmpty) {
                    for (int c = cell.column; c <= DesignColumns; ++c)
                        --shift[size_t(c)];
                    pendingEmpty = false;
                }
                // In design row 5, a column shifted by 2 prints three line heights below the
                // origin.
                const qint32 X = origin + (cell.row - shift[size_t(cell.column)]) * LineHeight;
                place(cell, texts[i], X);
                // Remembers the line below the cell placed last, where a fixed part would begin.
                nextLine = X + LineHeight;
            }
            previousRow = cell.row;
        }
        first = last;
    }
}

}  // namespace nv::statements
