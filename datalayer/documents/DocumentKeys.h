#pragma once

#include <QString>

namespace nv {

class clsTransacciones;

// True when a stored document of the year has the control key `control`
// (a blank key names none).
bool documentExists(const clsTransacciones& documents, const QString& control);

// The counter that numbers a document, chosen by its type's CRLO: per cash
// account and type (1), per warehouse and type (2), else the type's own. A
// sales number is unique among the documents that draw from one counter.
struct DocumentCounter {
    qint16 crlo = 0;
    qint16 tipo = 0;
    QString cashAccount;
    QString warehouse;
    QString typeCode;

    // The counter's key in Correlativos; empty for the type's own counter.
    QString key() const;
    // Whether a document of the same type, with this cash account and
    // warehouse, draws its number from this counter.
    bool numbers(const QString& otherCashAccount, const QString& otherWarehouse) const;
};

}  // namespace nv
