/*
 * Checks the listings used for settlements: stock of a warehouse at the end of a day, quantities
 * invoiced on a day, and present average costs by code or by held article. Documents are written
 * straight into the tables through stored(), which posts nothing, so the stock in ControlBodegas
 * stays at its seeded figures and expected values start from there. stockOf and invoicedOf flatten
 * the rows into short texts, so that one comparison covers order, codes and amounts.
 */
#include "datalayer/documents/SettlementListings.h"
#include "datalayer/documents/tests/DocumentsFixture.h"
#include "datalayer/stock/clsArticulos.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace {

class SettlementListingsTest : public DocumentsTest {
protected:
    // A stored document of `codigo` in `bodega` on `fecha` with lines "article:quantity:cost:price".
    void stored(const QString& control, const QString& codigo, const QString& fecha, const QStringList& lines,
                const QString& bodega = QStringLiteral("01"))
    {
        storeDocument(control, codigo, QStringLiteral("01"), lines, {}, 100, 0, bodega);
        // storeDocument writes a fixed date, so the wanted one is set afterwards. fecha may carry
        // a time of day, which some cases use to show that a whole day counts.
        exec(u"UPDATE Transaccion SET Fecha = '"_qs + fecha + u"' WHERE CONTROL = '"_qs + control + u"'"_qs);
    }

    QStringList stockOf(const QString& bodega, QDate day)
    {
        QStringList out;
        for (const SettlementStockRow& row : settlementStock(m_documents, bodega, day))
            out << row.codigoArticulo.trimmed() + u'=' + row.existencia.toString();
        return out;
    }

    QStringList invoicedOf(const QString& bodega, QDate day)
    {
        QStringList out;
        // "A1/5=4" reads as article A1, discount 5, quantity 4.
        for (const InvoicedQuantity& row : settlementInvoiced(m_documents, bodega, day))
            out << row.codigoArticulo.trimmed() + u'/' + row.descuento.toString() + u'=' + row.cantidad.toString();
        return out;
    }
};

TEST_F(SettlementListingsTest, StockAtTheEndOfTheDayUndoesLaterMovesOfTheWarehouse)
{
    // Z1 has a stock row of zero, to show when an article without stock is still listed.
    exec(u"INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, UseSerial) VALUES ('Z1', 'Clavo', 1, 1, 0);"
         "INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES ('Z1', '01', 0)"_qs);
    stored(u"E1"_qs, u"07"_qs, u"2024-03-06"_qs, {u"A1:5:8:0"_qs});
    stored(u"S1"_qs, u"01"_qs, u"2024-03-07 10:30:00"_qs, {u"A1:2:8:12"_qs});
    stored(u"S2"_qs, u"01"_qs, u"2024-03-05"_qs, {u"A1:1:8:12"_qs, u"Z1:0:1:2"_qs});
    stored(u"O1"_qs, u"07"_qs, u"2024-03-06"_qs, {u"A1:7:8:0"_qs}, u"02"_qs);
    stored(u"N1"_qs, u"04"_qs, u"2024-03-06"_qs, {u"A1:9:8:0"_qs});  // moves no stock

    // Stored 30, less the later entry of 5, plus the later sale of 2; the day's own moves stay in.
    EXPECT_EQ(stockOf(u"01"_qs, QDate(2024, 3, 5)), (QStringList{u"A1=27"_qs, u"SER=1"_qs, u"Z1=0"_qs}));
    // The sale at 10:30 on the 7th belongs to that day, so nothing is undone and A1 keeps its 30.
    // Z1 is listed for the 5th, when it has a line, but not for the 7th.
    EXPECT_EQ(stockOf(u"01"_qs, QDate(2024, 3, 7)), (QStringList{u"A1=30"_qs, u"SER=1"_qs}));
    // The entry of 7 into this warehouse on the 6th is taken off its stored 10. SER has no stock
    // here and no line, so it is absent.
    EXPECT_EQ(stockOf(u"02"_qs, QDate(2024, 3, 5)), (QStringList{u"A1=3"_qs}));
    // A quote in the warehouse code matches no warehouse and does not break the query.
    EXPECT_TRUE(stockOf(u"0'"_qs, QDate(2024, 3, 5)).isEmpty());
}

TEST_F(SettlementListingsTest, InvoicedQuantitiesSumTheDaysSalesByArticleAndDiscount)
{
    // The seeded types leave this flag unset, so the two sale types are marked here before the
    // listing is asked for.
    exec(u"UPDATE TipoTransaccion SET AppVentas = 1 WHERE Codigo IN ('01', '09')"_qs);
    stored(u"S1"_qs, u"01"_qs, u"2024-03-05"_qs, {u"A1:2:8:12"_qs, u"SER:1:100:150"_qs});
    stored(u"S2"_qs, u"01"_qs, u"2024-03-05 16:00:00"_qs, {u"A1:3:8:12"_qs});
    stored(u"S3"_qs, u"09"_qs, u"2024-03-05"_qs, {u"A1:4:8:12"_qs});
    // Set directly because storeDocument writes no line discount. Scaled by 10,000, 50000 is a
    // discount of 5, which puts S3 in a group of its own.
    exec(u"UPDATE DetArticulos SET Descuento = 50000 WHERE CONTROL = 'S3'"_qs);
    stored(u"X1"_qs, u"01"_qs, u"2024-03-06"_qs, {u"A1:10:8:12"_qs});           // another day
    stored(u"X2"_qs, u"01"_qs, u"2024-03-05"_qs, {u"A1:20:8:12"_qs}, u"02"_qs);  // another warehouse
    stored(u"X3"_qs, u"08"_qs, u"2024-03-05"_qs, {u"A1:30:8:0"_qs});            // not a sale
    stored(u"X4"_qs, u"02"_qs, u"2024-03-05"_qs, {u"A1:40:8:12"_qs});           // an entry

    // A1 without discount adds up S1 and S2, 2 + 3 = 5. The 4 units of S3 stay apart because the
    // discount differs, not because the document type does.
    EXPECT_EQ(invoicedOf(u"01"_qs, QDate(2024, 3, 5)), (QStringList{u"A1/0=5"_qs, u"A1/5=4"_qs, u"SER/0=1"_qs}));
    EXPECT_TRUE(invoicedOf(u"0'"_qs, QDate(2024, 3, 5)).isEmpty());
}

TEST_F(SettlementListingsTest, ArticleCostsAreThePresentAverageCostsOfTheCodesFound)
{
    // Codes here are 14 characters wide, filled with blanks on the left.
    exec(u"INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, UseSerial) VALUES"
         " ('            Z1', 'Clavo', 1, 1.5, 0), ('            Z2', 'Tuerca', 1, 2.25, 0)"_qs);
    const QHash<QString, double> costs =
        articleCosts(m_documents, {u"            Z1"_qs, u"            Z2"_qs, u"            Z9"_qs});
    // Z9 is not stored, so it has no entry at all rather than a cost of zero.
    EXPECT_EQ(costs.size(), 2);
    EXPECT_EQ(costs.value(u"            Z1"_qs), 1.5);
    EXPECT_EQ(costs.value(u"            Z2"_qs), 2.25);
    EXPECT_TRUE(articleCosts(m_documents, {}).isEmpty());
    // A long sale's codes, beyond any limit on bound parameters, in any letter case.
    QStringList many;
    // The numbers are padded to the same 14 characters but match no article; they just make the
    // list long.
    for (int i = 0; i < 1500; ++i)
        many << u"%1"_qs.arg(i, 14);
    many << u"            z2"_qs;
    // Asked for as z2, the cost is found under the code as stored, Z2.
    EXPECT_EQ(articleCosts(m_documents, many).value(u"            Z2"_qs), 2.25);
}

TEST_F(SettlementListingsTest, HeldArticleCostsAreReadByTheirRowsOrByCodeWhenTheRowChanged)
{
    exec(u"INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, UseSerial) VALUES"
         " ('            Z1', 'Clavo', 1, 1.5, 0), ('            Z2', 'Tuerca', 1, 2.25, 0),"
         " ('            Z3', 'Perno', 1, 3, 0), ('            Z4', 'Arandela', 1, 4, 0)"_qs);
    const auto held = [this](const QString& code) { return m_documents.Articulos().Item(code); };
    // Read before the tables change, so the objects still carry the old rows and costs. Z1 stands
    // in the list twice on purpose.
    QList<ArticuloPtr> articles{held(u"            Z1"_qs), held(u"            Z2"_qs), held(u"            Z3"_qs),
                                held(u"            Z4"_qs), held(u"            Z1"_qs)};
    // Has a code but was never stored, so there is no row to read it by and its cost must come by
    // code.
    auto unsaved = std::make_shared<clsArticulo>();
    unsaved->setCodigoArticulo(u"            Z2"_qs);
    articles << unsaved;
    // Since they were read: a cost moved, one article renamed, one stored anew under another row.
    exec(u"UPDATE Articulos SET CostoPromedio = 1.75 WHERE CodigoArticulo = '            Z1';"
         "UPDATE Articulos SET CodigoArticulo = '            Z9' WHERE CodigoArticulo = '            Z3';"
         "DELETE FROM Articulos WHERE CodigoArticulo = '            Z4';"
         "INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, UseSerial)"
         " VALUES ('            Z5', 'Tornillo', 1, 5, 0), ('            Z4', 'Arandela', 1, 4.5, 0)"_qs);

    const std::vector<std::optional<double>> costs = heldArticleCosts(m_documents, articles);
    // One result per article, in the order given and with repeats kept. Z1 shows the new 1.75
    // rather than the 1.5 it was read with, Z3 has no cost because no article has that code any
    // more, and Z4 is found by code at 4.5. Exact comparison works because these values have exact
    // binary forms.
    const std::vector<std::optional<double>> expected{1.75, 2.25, std::nullopt, 4.5, 1.75, 2.25};
    EXPECT_EQ(costs, expected);
    EXPECT_TRUE(heldArticleCosts(m_documents, {}).empty());
}

}  // namespace
}  // namespace nv::test
