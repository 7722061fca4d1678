/*
 * Moves a cash document's applied lines between the stored collection and the grid. The link
 * between them is rowKeys, which holds for each grid row the 1-based position of its line, or 0
 * for none. showAppliedLines rebuilds it and writeAppliedLines reads and updates it, so the same
 * vector has to be kept from showing to saving.
 */
#include "app/documents/cash/AppliedLines.h"

#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"

namespace nv {

using Col = AppliedLinesValidator::Column;

int appliedRowCount(int lines)
{
    // Row 0 holds no data, so 25 lines give 30 rows, 29 of them for data and 4 spare; 40 lines
    // give 45 rows.
    return lines < 25 ? 30 : lines + 5;
}

void showAppliedLines(const clsDetDocumentos& lines, AppliedCells& cells, QVector<int>& rowKeys)
{
    rowKeys = QVector<int>(cells.rowCount() + 1, 0);
    int row = 0;
    for (int position = 1; position <= lines.Count() && row + 1 < cells.rowCount(); ++position) {
        const DetDocumentoPtr line = lines.Item(position);
        if (!line || line->isRemoved())
            continue;
        const clsTransaccion& paid = *line->Numero();
        ++row;
        cells.setCell(row, Col::Type, paid.Codigo() ? paid.Codigo()->Codigo() : QString());
        cells.setCell(row, Col::Number, paid.Numero());
        cells.setCell(row, Col::Account, paid.Cuenta() ? paid.Cuenta()->Cuenta() : QString());
        cells.setCell(row, Col::Name, paid.Cuenta() ? paid.Cuenta()->Nombre() : QString());
        cells.setCell(row, Col::Balance, AppliedLinesValidator::amountText(line->Saldo()));
        cells.setCell(row, Col::Amount, AppliedLinesValidator::amountText(line->Valor()));
        cells.setCell(row, Col::Control, paid.CONTROL());
        rowKeys[row] = position;
    }
}

void writeAppliedLines(const AppliedCells& cells, QVector<int>& rowKeys, clsDetDocumentos& lines,
                       const QString& control, const QDate& date,
                       const std::function<TransaccionPtr(const QString&)>& header)
{
    if (rowKeys.size() < cells.rowCount() + 1)
        rowKeys.resize(cells.rowCount() + 1);
    for (const AppliedLine& row : AppliedLinesValidator::lines(cells)) {
        DetDocumentoPtr line = rowKeys[row.row] ? lines.Item(rowKeys[row.row]) : nullptr;
        if (!line) {
            line = std::make_shared<clsDetDocumento>();
            lines.add(line);
            rowKeys[row.row] = lines.Count();
        }
        line->setCONTROL(control);
        line->setFecha(date);
        line->setSaldo(row.balance);
        line->setValor(row.amount);
        line->setNumero(header(row.control));
    }
    // lines() leaves out rows with a blank type, so removals need their own pass. The other keys
    // are not renumbered, which relies on Remove leaving the remaining positions as they were.
    for (int row = 1; row < cells.rowCount(); ++row) {
        if (cells.cell(row, Col::Type).isEmpty() && rowKeys[row]) {
            lines.Remove(rowKeys[row]);
            rowKeys[row] = 0;
        }
    }
}

}  // namespace nv
