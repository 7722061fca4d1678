#pragma once

#include "app/documents/sales/SalesPrintBag.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace nv {

class clsParameters;
class clsTransaccion;

// What a printed sales document takes from outside the document.
struct SalesPrintSource {
    QString companyPlace;   // "Lugar"
    QString companyName;
    QString userName;
    QString currencyWord;   // may be empty
    Currency taxRate;
    SalesPrintFormats formats;
    SalesPrintExtras extras;
    // The name typed in the editor, printed for the counter customer "FF".
    QString typedName;
    QDateTime printedAt;
};

struct SalesPrintBags {
    std::shared_ptr<clsParameters> header;
    std::shared_ptr<clsParameters> details;
};

// The header and detail bags of a stored sales document.
SalesPrintBags salesPrintBags(const clsTransaccion& document, const SalesPrintSource& source);

}  // namespace nv
