#pragma once

#include "platform/db/ListFilter.h"
#include "runtime/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

namespace nv {

class clsTMTransacciones;
class clsTransacciones;

// A document header as the document browser lists it, with the names of its
// type, salesperson, account, cash account and cash-flow concept, and its own
// concept; read in one statement and handed over as plain values.
struct DocumentListRow {
    QString control;
    qint16 gui = 0;
    QString codigo;
    QString cuentaEfectivo;
    QDate fecha;
    QString numero;
    QString nombre;
    QString nombreCodigo;
    QString nombreVendedor;
    QString nombreCuenta;
    QString nombreEfectivo;
    QString nombreFlujo;
    Currency bruto;
    Currency exento;
    Currency impuesto;
    Currency descuento;
    Currency percepcion;
    QString concepto;
};

// The documents meeting `filter` (conditions on the columns of the stored
// query SQLTransacciones), by control key.
QList<DocumentListRow> documentListRows(const clsTransacciones& documents, const ListFilter& filter);

// The control keys of the same documents, in the same order: what a list of a
// large month keeps, reading the rows it shows by key.
QStringList documentListKeys(const clsTransacciones& documents, const ListFilter& filter);

// The latest date of the same documents; none when there is none.
QDate latestDocumentDate(const clsTransacciones& documents, const ListFilter& filter);

// The listed documents of `controls` that exist, by control key: the rows a
// list that keeps keys shows, each found by its key whatever the tab's condition.
QList<DocumentListRow> documentListRows(const clsTransacciones& documents, const QStringList& controls);

// A sale line's price for the price history: the document's date and number, the line's price.
struct SalePriceRow {
    QString codigoArticulo;
    double precioVenta = 0;
    QDate fecha;
    QString numero;
};
// The latest sales of `articulo` to `cuenta` (each matched with LIKE as
// given): lines of sales documents only (voided ones keep no lines), newest
// first, the first ten and every line that ties with the tenth. An article
// code "%" lists every article of the account, by article code instead.
QList<SalePriceRow> salePriceRows(const clsTransacciones& documents, const QString& cuenta, const QString& articulo);

// One bundle as the compound-invoice list shows it: its first document that met the condition.
struct BundleListRow {
    qint32 id = 0;
    QString typeName;  // NombreTipotm
    QDate fecha;
    QString numero;
    QString vendedor;  // the salesperson's code
    QString cliente;   // empty when the account is gone
    Currency total;    // bundleTotal() of that document
};

// What a bundle's row shows as its total: its invoice's total, the charges
// billed for other accounts (ValorAjeno) included.
struct BundleAmounts {
    Currency bruto, descuento, exento, impuesto, percepcion, ajeno;
};
Currency bundleTotal(const BundleAmounts& amounts);

// One row per bundle of the collection's list query, in one pass, in the order of the links.
QList<BundleListRow> bundleListRows(clsTMTransacciones& bundles, const ListFilter& filter);

// The condition of one month of `year` on the document date: a range an index serves.
ListFilter documentMonth(int year, int month);

}  // namespace nv
