#pragma once

#include "app/documents/cash/AppliedLinesValidator.h"
#include "datalayer/documents/clsTransaccion.h"

#include <QDate>
#include <QVector>
#include <functional>

namespace nv {

class clsDetDocumentos;

// Grid rows for a document with that many applications: always at least four
// empty rows below them, never fewer than 30 rows.
int appliedRowCount(int lines);

// Shows the applications from row 1; `rowKeys` (one slot per row, 0 for a
// row typed anew) receives the position of each line it shows.
void showAppliedLines(const clsDetDocumentos& lines, AppliedCells& cells, QVector<int>& rowKeys);

// The rows become the document's applications: a row that names its document
// writes its line (a new one is appended once and its position kept, so a
// save tried again stores it once); a row whose type was blanked removes the
// line it showed. `header` gives the stored header of a control key.
void writeAppliedLines(const AppliedCells& cells, QVector<int>& rowKeys, clsDetDocumentos& lines,
                       const QString& control, const QDate& date,
                       const std::function<TransaccionPtr(const QString&)>& header);

}  // namespace nv
