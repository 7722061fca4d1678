#pragma once

#include "datalayer/documents/clsTransaccion.h"
#include "runtime/Currency.h"

#include <QString>
#include <functional>

class QWidget;

namespace nv {

class Grid;
class SalesArticleLine;
class SalesGridLines;
class clsEmpresa;
struct SalesSettings;

// The rules of the sales grid's cells as a line is entered: the article code
// looked up and priced, the quantity checked against the stock, the discount
// and the price kept within their bounds, and the grid's own keys.
class SalesLineEntry {
public:
    // What line entry reads of the editor it serves.
    struct Window {
        QWidget* widget;  // the parent of its lists and dialogs
        std::function<TransaccionPtr()> document;
        std::function<clsEmpresa&()> company;
        std::function<bool()> storedDocument;
        std::function<bool()> readOnly;
        std::function<QString()> customerCode;
        std::function<Currency()> taxableGross;
        // A row changed its figures: the totals are worked again.
        std::function<void()> totalsChanged;
        // The person changed the document.
        std::function<void()> changed;
    };

    SalesLineEntry(Grid& grid, SalesGridLines& lines, SalesArticleLine& articleLine, const SalesSettings& settings,
                   Window window);

    void gotFocusCell(qint16 row, qint16 col);
    void validCell(qint16 row, qint16 col, bool& cancel);
    void gridKey(qint16 row, qint16 col, qint16 keyCode, qint16 shift);
    // The customer decides every line's tax.
    void recomputeTaxFlags();
    void RemoveTaxFromPrices();

private:
    void articleCodeLeft(qint16 row, bool& cancel);
    void quantityLeft(qint16 row);
    void discountLeft(qint16 row);
    void priceLeft(qint16 row);
    void previousPrice(qint16 row);
    void editCellText(qint16 row, qint16 col);
    bool lineTaxed(bool articleExempt) const;

    Grid& m_grid;
    SalesGridLines& m_lines;
    SalesArticleLine& m_articleLine;
    const SalesSettings& m_settings;
    Window m_window;
    // The code cell's text when it took the focus.
    QString m_cellText;
};

}  // namespace nv
