#pragma once

#include "runtime/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <array>

namespace nv {

// The values of a saved document that posting reads, copied out of the
// document and its masters. A master that was never chosen has blank fields.

// A customer or supplier account.
struct LinkParty {
    QString cuenta;
    QString nombre;
    QString cuentaCliente;
    QString cuentaCliente2;
    QString cuentaProveedor;
    QString cuentaProveedor2;
};

// A master with three ledger accounts and its accounting sub-account identifier.
struct LinkMaster {
    std::array<QString, 3> cuentas;
    QString idContab;
};

struct LinkArticleLine {
    bool hasArticle = false;
    std::array<QString, 3> articleAccounts;  // the article's Cuenta1..3
    std::array<QString, 3> lineAccounts;     // its product line's Cuenta1..3
    Currency cantidad;
    double precioCosto = 0;
    double precioVenta = 0;
};

// A document a receipt or payment settles.
struct LinkAppliedDocument {
    bool hasDocument = false;
    QString numero;
    LinkParty cuenta;
    Currency valor;
};

struct LinkDocumentType {
    QString codigo;  // "00": the ordinary cash document
    QString nombre;
    bool appContabilidad = false;
    QString contab1;  // template without days of credit
    QString contab2;  // template with days of credit
    qint16 ctbTipoContab = 0;   // 1: one concentrated entry per day and entry type
    qint16 ctbTipoPartida = 0;  // entry type; 0 means 3
    QString idContab;

    bool isOrdinaryCash() const { return codigo == QStringLiteral("00"); }
    bool concentrated() const { return ctbTipoContab == 1; }
    qint16 entryType() const { return ctbTipoPartida == 0 ? qint16(3) : ctbTipoPartida; }
};

struct LinkDocument {
    LinkDocumentType type;
    QString control;
    QString numero;
    QDate fecha;
    QString nombre;
    QString referencia;
    QString concepto;
    Currency valorBruto;
    Currency valorDescuento;
    Currency valorExento;
    Currency valorImpuesto;
    Currency valorPercepcion;
    qint16 tipo = 0;  // cash document kind: 1 Efectivo, 2 Remesa, 3 Cheque, 4 Nota Abono, 5 Nota Cargo
    LinkParty cuenta;
    LinkMaster vendedor;
    LinkMaster flujo;
    qint16 flujoTipoMovimiento = 0;  // 1 income, 2 expense
    qint16 flujoEnlace = 0;          // non-zero: the concept settles documents
    LinkMaster efectivo;
    QString efectivoCodigo;  // the cash account's code
    QString efectivoCuenta;  // its bank account number
    LinkMaster bodega;
    qint16 formaPagoDias = 0;
    QList<LinkArticleLine> articulos;
    QList<LinkAppliedDocument> documentos;

    Currency total() const { return valorBruto - valorDescuento + valorExento + valorImpuesto + valorPercepcion; }
};

}  // namespace nv
