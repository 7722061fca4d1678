#pragma once

#include "runtime/Currency.h"

#include <QList>
#include <QString>

namespace nv {

// The rules of a cash document's header, apart from the widgets.

struct CashKind {
    qint16 kind;
    QString name;
};

// The kinds a document may take on an account of `accountKind` (1 cash box,
// 2 bank) under a concept of `direction` (1 income, 2 expense): a cash box
// takes "Efectivo"; a bank "Remesa" and "Nota Abono" on income, "Cheque" and
// "Nota Cargo" on expense; anything else none.
QList<CashKind> cashKinds(qint16 accountKind, qint16 direction);

// The counter of a type numbered per cash account: "1", the kind, the cash
// account's code and the type's code ("110100").
QString cashCounterKey(qint16 kind, const QString& cashCode, const QString& typeCode);

// Ctrl+D and Ctrl+Y: the total divided or multiplied by 8.75, to cents,
// halves away from zero.
Currency cashToDollars(Currency total);
Currency cashFromDollars(Currency total);

// What the window shows for a document: the grid for a concept that settles
// documents, else the compact form where the total is typed.
struct CashLayoutState {
    bool grid = false;
    bool kindEnabled = true;
    bool gridEditable = false;  // the type, number, account and amount columns
    bool collectorShown = true;
    bool nameEnabled = true;
    bool totalEnabled = true;
};
CashLayoutState cashLayout(qint16 accountKind, qint16 enlace, qint16 direction, bool adding);

// The print layout: the type's own ("00") when every cash account prints on
// one form, else "00" followed by the cash account's code.
QString cashPrintLayoutName(bool singleForm, const QString& typeCode, const QString& cashCode);

}  // namespace nv
