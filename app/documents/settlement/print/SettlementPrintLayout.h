#pragma once

#include "runtime/Currency.h"

#include <QDate>
#include <QList>
#include <QString>

#include <vector>

namespace nv {

class clsVirtualPrinter;

// One settled line as stored.
struct SettlementPrintLine {
    QString code;
    QString name;
    Currency quantity;
    Currency discount;  // percent
    double price = 0;
};

// One cash receipt (deposit) of the salesperson's day.
struct SettlementPrintReceipt {
    QString cashAccount;  // the cash account's name
    QString number;
    QString flow;         // the cash-flow concept's name
    Currency gross;
    Currency exempt;
    Currency tax;
    Currency discount;
    QString concepto;
};

// What the settlement page shows: the stored settlement (none stored: no
// lines and zero amounts) and the day's receipts in control-key order.
struct SettlementPrintSource {
    QString companyName;
    QString warehouseName;
    QDate date;
    QList<SettlementPrintLine> lines;
    Currency gross;
    Currency discount;
    Currency exempt;
    Currency tax;
    Currency perception;
    QList<SettlementPrintReceipt> receipts;
};

enum class SettlementPrintFont {
    Header,   // bold 12
    Heading,  // bold 10
    Body,     // regular 10
};

// A text or a rule at X twips from the top and Y twips from the left.
struct SettlementPrintItem {
    enum Kind { Text, Rule };
    Kind kind = Text;
    qint32 x = 0;
    qint32 y = 0;
    QString text;
    SettlementPrintFont font = SettlementPrintFont::Body;

    bool operator==(const SettlementPrintItem&) const = default;
};

// The items of the settlement page in the order they are placed; the items
// run down one strip, which the page model splits into pages.
std::vector<SettlementPrintItem> layOutSettlement(const SettlementPrintSource& source);

// Sets the page up (letter, portrait, the margins in twips, the body font) and
// places the items on it.
void placeSettlement(clsVirtualPrinter& pages, const std::vector<SettlementPrintItem>& items, qint32 topMargin,
                     qint32 bottomMargin);

}  // namespace nv
