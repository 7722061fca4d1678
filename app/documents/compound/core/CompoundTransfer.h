#pragma once

#include "datalayer/documents/clsTMTransaccion.h"
#include "datalayer/documents/clsTransaccion.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <functional>
#include <memory>

namespace nv {

class clsArticulo;
class clsCuentaCliente;
class clsFormaPago;
class clsVendedor;

// The invoice's header boxes, as texts and combo picks, apart from any widget.
struct CompoundHeaderForm {
    int vendedorIndex = -1;   // selected entry of cmbVendedor, -1 none
    int formaPagoIndex = -1;  // selected entry of cmbFormaPago
    QDate fecha;
    QString documento;
    QString cuenta;
    QString subCliente;
    QString sucursal;
    QString nombre;
    QString direccion;
    QString referencia;
    QString numeroFin;
    QString concepto;
    QString valorNeto;
    QString descuento;
    QString valorExento;
    QString valorImpuesto;
    QString valorPercepcion;
    QString total;
    QString saldo;
    QString totalB;  // the charges total, kept by the charges routines
};

// What the transfer looks up in the year's collections. A lookup answers none
// for a code or position that names nothing.
struct CompoundLookups {
    std::function<std::shared_ptr<clsCuentaCliente>(const QString& code)> account;
    std::function<std::shared_ptr<clsFormaPago>(int position)> paymentTerm;  // from 1
    std::function<std::shared_ptr<clsVendedor>(int position)> salesperson;   // from 1
    std::function<std::shared_ptr<clsArticulo>(const QString& code)> article;
    QStringList salespersonNames;  // the combos' entries, in collection order
    QStringList paymentTermNames;
};

// The account code that takes the name typed on the invoice.
inline const QString FinalConsumerAccount = QStringLiteral("FF");
constexpr int FinalConsumerNameWidth = 50;

// The header boxes for `document`; the account boxes keep `shown` when the
// document holds no account.
CompoundHeaderForm showCompoundHeader(const clsTransaccion& document, const CompoundHeaderForm& shown,
                                      const CompoundLookups& lookups);

enum class CompoundReadResult { Read, Incomplete };

// The boxes back into the document, amounts as shown. An unknown account or
// branch, or no payment term, answers Incomplete and writes nothing; a blank
// branch stores none.
CompoundReadResult readCompoundHeader(const CompoundHeaderForm& form, clsTransaccion& document,
                                      const CompoundLookups& lookups);

// One article-grid row as texts, columns 1 to 8.
struct CompoundGridRow {
    QString code;
    QString reference;
    QString name;
    QString quantity;
    QString discount;
    QString price;
    QString total;
    QString marker;  // "1" taxed, "0" exempt

    bool isBlank() const { return code.isEmpty(); }
};

// Which stored line each grid row shows; rows never move while a document is open.
class CompoundRowMap {
public:
    void clear() { m_positions.clear(); }
    void set(int row, qint32 position) { m_positions.insert(row, position); }
    // 0 for a row that shows no stored line.
    qint32 position(int row) const { return m_positions.value(row, 0); }

private:
    QMap<int, qint32> m_positions;
};

constexpr int CompoundGridRows = 25;

// The rows for the document's lines (at least the grid's 25), the map filled.
QList<CompoundGridRow> showCompoundLines(const clsTransaccion& document, CompoundRowMap& map);

// The rows back into the document's lines: kept lines rewritten, new ones
// appended and mapped (so a second save after a refusal rewrites them),
// emptied ones marked for deletion. Positions never move.
void saveCompoundLines(const QList<CompoundGridRow>& rows, CompoundRowMap& map, clsTransaccion& document,
                       const CompoundLookups& lookups);

// One row of the charges grid: a charge document of the bundle.
struct CompoundChargeRow {
    qint32 id = 0;       // the entry's link ID ("ID")
    QString cuenta;      // "Cuenta"
    QString nombre;      // "Nombre de la cuenta"
    QString concepto;    // "Concepto movimiento"
    QString total;       // "Total", its ValorBruto
};

inline const QString CompoundChargeFormat = QStringLiteral("#,##0.00;(#,##0.00); ");
constexpr int CompoundChargeBlankRows = 4;

// The rows of entries 2 onwards, in order.
QList<CompoundChargeRow> compoundChargeRows(const clsTMTransaccion& bundle);

}  // namespace nv
