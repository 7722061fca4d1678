/*
 * Cuts a line's quantity to what the warehouse can still give and tells the user so. The two sums
 * at the end supply figures such a check needs: what the grid's other rows ask for and what the
 * stored lines already hold. checkStock returns the reduced quantity and leaves the grid
 * untouched.
 */
#include "app/documents/common/StockCheck.h"

#include "app/documents/common/EditorRoutines.h"
#include "controls/grid/Grid.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/stock/clsArticulo.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"

namespace nv {

bool stockCheckApplies(qint16 attrib6, Currency articleTipo, bool documentExits)
{
    return attrib6 == 1 && articleTipo < Currency::fromInt(3) && documentExits;
}

std::optional<Currency> checkStock(bool applies, const StockLine& line, const StockMessage& message)
{
    const Currency available = line.available();
    // With stock 5, storedOwn 2 and otherRows 4, 3 are available: 3 passes, 4 is cut to 3.
    if (!applies || line.quantity.isZero() || line.quantity <= available)
        return std::nullopt;
    const QString text = message.withAvailable ? message.text + available.toString() : message.text;
    prompter()->message(text, QString(), Prompter::Icon::Information);
    return available > Currency() ? available : Currency();
}

Currency quantityOnOtherRows(const Grid& grid, qint16 row)
{
    const QString code = grid.textmatrix(row, linecolumns::Code);
    Currency sum;
    // Without this, a row with no code would match other rows that have none.
    if (code.trimmed().isEmpty())
        return sum;
    for (qint16 other = 1; other < grid.bgRowCount(); ++other)
        if (other != row && grid.textmatrix(other, linecolumns::Code) == code)
            sum += clsLibraryString::Convert(grid.textmatrix(other, linecolumns::Quantity));
    return sum;
}

Currency storedQuantity(const clsDetArticulos* lines, const QString& articleCode)
{
    Currency sum;
    if (!lines)
        return sum;
    for (const DetArticuloPtr& line : *lines)
        if (line && line->CodigoArticulo() && line->CodigoArticulo()->CodigoArticulo() == articleCode)
            sum += line->Cantidad();
    return sum;
}

}  // namespace nv
