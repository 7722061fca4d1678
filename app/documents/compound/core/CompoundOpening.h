#pragma once

#include "datalayer/documents/clsTMTransaccion.h"
#include "runtime/Currency.h"

#include <QDate>
#include <algorithm>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace nv {

class Grid;
class clsFormaPago;
class clsVendedor;

// What opens a compound invoice: its defaults, its grid's shape, the proposed
// number and whether a stored one may be changed.

// The invoice type's code of a new bundle when the list shows every type.
inline const QString CompoundDefaultType = QStringLiteral("01");
inline const QString CompoundAllTypesTab = QStringLiteral("tab0");

// The compound type the list's selected type tab names ("tab0": the default).
QString compoundTypeOfTab(const QString& tabKey);

// The compound type a new bundle of the tab is made with, or, when there is
// none whose invoices are sales, the plain words of what is needed and where.
struct CompoundTypeChoice {
    std::shared_ptr<clsTipoTM> type;
    QString refusal;
};
// "tab0" (or no tab): type "01" when its invoices are sales, else the first
// such type; another tab: its own type, refused when its invoices are no sales.
CompoundTypeChoice chooseCompoundType(const QList<std::shared_ptr<clsTipoTM>>& types, const QString& tabKey);

// "facturacion.default" of Custom.ini; every code "01" when unset.
struct CompoundDefaults {
    QString bodega = QStringLiteral("01");
    QString efectivo = QStringLiteral("01");
    QString flujo = QStringLiteral("01");
};
CompoundDefaults compoundDefaults(const QString& customIni);

// A column's width after a "facturacion.grid" "colN" setting ("width" or
// "width,flag"): "*" or nothing keeps it, a positive width sets it, a width
// of 0 sets it only with the flag False. A width that is no number or a flag
// that is no Boolean raises run-time error 13. The sales editor reads the
// same section, so one setting shapes both invoice grids.
int compoundColumnWidth(const QString& setting, int designWidth);

// Custom.ini beside the program.
QString compoundCustomIni();
// The article grid's columns 1 to the last as "facturacion.grid" of
// `customIni` shapes them; a setting that cannot be read is reported and
// leaves its column as it is.
void applyCompoundColumnWidths(Grid& grid, const QString& customIni = compoundCustomIni());

// Rows of the article grid and of the charges grid for what is held.
inline int compoundLineRows(int lines) { return std::max(26, lines + 1); }
inline int compoundChargeRows(int charges) { return std::max(10, charges); }

// A paid invoice or a voided one (account "0000000000") opens read-only.
bool compoundReadOnly(Currency applied, const QString& accountCode);

// What a new bundle starts from.
struct CompoundNewBundle {
    std::shared_ptr<clsTipoTM> type;
    QDate fecha;
    std::shared_ptr<clsVendedor> vendedor;   // the first salesperson, if any
    std::shared_ptr<clsFormaPago> formaPago; // the first payment term, if any
    std::shared_ptr<clsBodega> bodega;
    std::shared_ptr<clsEfectivo> efectivo;
    std::shared_ptr<clsFlujo> flujo;
    QString numero;  // proposed by the sales counters
};

// A bundle of the type whose only entry, the invoice, is of the type's Codigo1.
TMTransaccionPtr newCompoundBundle(const CompoundNewBundle& start);

}  // namespace nv
