#pragma once

#include <QDate>
#include <QString>

namespace nv {

class clsAnno;
class clsTransacciones;

namespace test {

// A name as wide as a column allows: `start` followed by wide capitals up to `width` characters.
QString wideName(const QString& start, int width);

// Fills a working year the way a shop that has worked a while holds it, through
// the data layer, with every name as wide as its column and amounts in the
// millions: account types and a chart, a posted journal entry, a warehouse,
// articles, a customer and a supplier, concepts, payment terms, a cash box, and
// a stored document of each editor (sale, purchase, inventory entry, receipt,
// compound invoice with a charge for another account, a salesperson's
// settlement of warehouse "01", a serial sold on a document's line) dated `day`. Window checks open every window on it, so that cuts that show
// only with data show.
void fillShopData(clsAnno& year, const QDate& day);

// The masters a newcomer makes first, with codes of their own choosing and
// short names: account types and a chart, a sales type "01" and a purchase type
// "02", cash-flow concepts, a cash box, a warehouse, a salesperson, a zone, an
// article, a customer and a supplier.
void storeNewcomersMasters(clsAnno& year);

// The document collection's masters read again after rows were stored past
// them (types, cash boxes, warehouses, salespersons, payment terms, concepts,
// accounts and articles).
void rereadMasters(clsTransacciones& documents);

}  // namespace test
}  // namespace nv
