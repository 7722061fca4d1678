/*
 * Works on the widgets handed in and keeps no state between calls. Line amounts are read from the
 * grid's text, calculated through the amounts functions and written back as text. RowTotal is the
 * guarded form of RowHeld; a caller of RowHeld gets its failures directly, along with the answer
 * whether the total was held.
 */
#include "app/documents/common/EditorRoutines.h"

#include "app/documents/common/DocumentAmounts.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/UiErrors.h"
#include "controls/widgets/ValidationGate.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/parties/clsVendedores.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"

#include <QComboBox>
#include <QWidget>

#include <algorithm>

namespace nv {

void ClearGrid(Grid& grid, qint16 fromRow)
{
    runGuarded(QStringLiteral("ClearGrid"), [&] {
        // A fromRow of 0 is raised to 1, which keeps the header row.
        for (qint16 row = std::max<qint16>(fromRow, 1); row < grid.bgRowCount(); ++row)
            for (qint16 col = 1; col < grid.bgColumnCount(); ++col)
                grid.setTextmatrix(row, col, QString());
    });
}

void ChangeCell(Grid& grid, qint16 row, qint16 col)
{
    runGuarded(QStringLiteral("ChangeCell"), [&] {
        // The code column is exempt, so leaving it blank neither rewrites the cell nor moves the
        // focus.
        if (col == linecolumns::Code || !grid.textmatrix(row, linecolumns::Code).trimmed().isEmpty())
            return;
        grid.setTextmatrix(row, col, QString());
        grid.SetFocusCell(row, linecolumns::Code);
    });
}

void KeyExit(QWidget* txtConcepto)
{
    if (txtConcepto && txtConcepto->isEnabled() && txtConcepto->isVisible())
        txtConcepto->setFocus(Qt::OtherFocusReason);
}

void tellUser(const QString& text, Prompter::Icon icon)
{
    prompter()->message(text, QString(), icon, Prompter::Buttons::Ok);
}

void focusFirstReachable(std::initializer_list<QWidget*> candidates)
{
    for (QWidget* w : candidates) {
        if (w && w->isVisible() && w->isEnabled()) {
            ValidationGate::continueAt(*w);
            return;
        }
    }
}

QString departedNumber(const QString& typed, int width, QWidget* next)
{
    const QString number = clsLibraryString::padl(typed, width);
    // The padded text is returned even when blank, so a caller that needs a number must test it. A
    // null next is skipped by focusFirstReachable.
    if (number.trimmed().isEmpty()) {
        tellUser(QStringLiteral("El documento no puede quedar en blanco"), Prompter::Icon::Warning);
        focusFirstReachable({next});
    }
    return number;
}

void RowTotal(Grid& grid, qint16 row, int decimals)
{
    // The false of a refused total is dropped here, but the message and the zeroed price still
    // happen.
    runGuarded(QStringLiteral("RowTotal"), [&] { RowHeld(grid, row, decimals); });
}

bool RowHeld(Grid& grid, qint16 row, int decimals, Currency taxRate)
{
    const Currency quantity = clsLibraryString::Convert(grid.textmatrix(row, linecolumns::Quantity));
    const ExactDecimal price = amounts::priceOf(grid.textmatrix(row, linecolumns::Price));
    // A quantity of 3 at 0.335 makes 1.005, held as 1.01 with two decimals; no value comes back
    // when the amount, tax counted, does not fit.
    const std::optional<Currency> total = amounts::heldRowTotal(quantity, price, decimals, taxRate);
    if (!total) {
        // The price is taken back, so that neither the line nor the totals carry what no amount holds.
        tellUser(amounts::rowTooLargeText(row), Prompter::Icon::Warning);
        grid.setTextmatrix(row, linecolumns::Price, QStringLiteral("0"));
    }
    // A refused row gets a zero total beside its zero price, so the two cells agree.
    grid.setTextmatrix(row, linecolumns::Total, total.value_or(Currency()).toString());
    return total.has_value();
}

void FillCombos(QComboBox& cmbVendedor, QComboBox& cmbFormaPago, const clsVendedores& vendedores,
                const clsFormaPagos& formaPagos)
{
    FillCombos(cmbVendedor, cmbFormaPago, namesOf(vendedores), namesOf(formaPagos));
}

void FillCombos(QComboBox& cmbVendedor, QComboBox& cmbFormaPago, const QStringList& vendedores,
                const QStringList& formaPagos)
{
    runGuarded(QStringLiteral("FillCombos"), [&] {
        // Clearing first keeps a second call from doubling the names; the earlier selection goes
        // with it.
        cmbVendedor.clear();
        cmbVendedor.addItems(vendedores);
        cmbFormaPago.clear();
        cmbFormaPago.addItems(formaPagos);
    });
}

}  // namespace nv
