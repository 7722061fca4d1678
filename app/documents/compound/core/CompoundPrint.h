#pragma once

#include "app/documents/common/DocumentPrint.h"
#include "runtime/Currency.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <optional>

namespace nv {

class clsTMTransaccion;
class clsTransaccion;
class clsDetArticulo;
class clsTransacciones;
class PrintBag;

// What a printed compound invoice takes from outside the bundle. The name
// box and the additional values count only for the bundle under edit; a
// reprint from the list passes none.
struct CompoundPrintContext {
    QString companyPlace;      // Municipio
    QString companyName;
    QString currencyWord;      // empty when the company's currency is out of the list
    QString userLogin;
    Currency taxRate;
    QTime printedAt;
    std::shared_ptr<db::Connection> database;
    // The stored name of the "FF" account's invoice (txtNombre at save time).
    std::optional<QString> finalConsumerName;
    Currency freight;
    Currency netWeight;
    Currency grossWeight;
    // The customer's receivable balance, read again at print time.
    Currency customerBalance;
};

// The editor's "Valores Adicionales": never stored, they count only for the bundle under edit.
struct CompoundPrintExtras {
    Currency freight;
    Currency netWeight;
    Currency grossWeight;
};

// Formats of the printed compound invoice.
namespace compoundprint {
inline const QString Amount = QStringLiteral("#,##0.00;(#,##0.00); ");
inline const QString Price = QStringLiteral("#,##0.0000");
inline const QString Registration = QStringLiteral("@@@@@@@@@-@");
constexpr int ConceptWidth = 50;
constexpr int ConceptRows = 4;
}  // namespace compoundprint

// The header bag of the invoice.
void addCompoundPrintHeader(PrintBag& header, const clsTransaccion& invoice, const CompoundPrintContext& context);
// The values of article line `row` (from 1).
void addCompoundPrintLine(PrintBag& details, int row, const clsDetArticulo& line, const clsTransaccion& invoice,
                          Currency taxRate);
// The values of charge document `row` (from 1).
void addCompoundPrintCharge(PrintBag& details, int row, const clsTransaccion& charge);

// The form of the bundle on its invoice type's layout; none for no bundle,
// no invoice or an invoice type without code.
std::optional<PrintedForm> compoundPrintForm(const clsTMTransaccion* bundle, const CompoundPrintContext& context);

// Prints the bundle on its invoice type's layout through the installed
// document printer, for the company that owns `documents`'s year, with the
// customer's balance read again; nothing for a bundle compoundPrintForm refuses.
void printCompoundBundle(const clsTMTransaccion& bundle, clsTransacciones& documents,
                         const CompoundPrintExtras& extras = {});

}  // namespace nv
