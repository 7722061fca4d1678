/*
 * Checks the sales, purchase and billing preparations over a fixed set of March 2026 documents.
 * Each test starts from one command with open ranges, may narrow it or add options, and calls
 * prepare, which fills a table in the fixture's scratch store. The rows are then compared in
 * order, or tested for sums that must agree across columns. Because that store is shared within a
 * test, a loop over several cases has to clear it between them.
 */
#include "reports/prep/tests/PrepTestSupport.h"

namespace nv::report::test {
namespace {

class PurchaseSalesDataTest : public DocumentFixture {
protected:
    // Every range open, March, and the selectors as a bag.
    static ReportCommand marchCommand()
    {
        // Lower bounds are blanks and upper bounds repeat U+00FE, which sorts after ASCII letters
        // and digits. Both ends of a range have the same width, from 2 characters for a group up
        // to 14 for an article code.
        return commandOf({date("mFechaI", 2026, 3, 1), date("mFechaF", 2026, 3, 31), text("mGrupoI", u"  "_qs),
                          text("mGrupoF", u"þþ"_qs), text("mLineaI", u"  "_qs), text("mLineaF", u"þþ"_qs),
                          text("mCodigoI", QString(14, u' ')), text("mCodigoF", QString(14, QChar(0xFE))),
                          text("mCuentaI", QString(10, u' ')), text("mCuentaF", QString(10, QChar(0xFE))),
                          text("mVendedorI", u"  "_qs), text("mVendedorF", u"þþ"_qs),
                          text("mClienteI", QString(10, u' ')), text("mClienteF", QString(10, QChar(0xFE))),
                          text("mNRCI", QString(7, u' ')), text("mNRCF", QString(7, QChar(0xFE))),
                          text("mBodegaI", u"  "_qs), text("mBodegaF", u"þþ"_qs), number("Consolidado", 0)});
    }
};

// One run: the preparation key, the options given beside the command, the columns to read and the
// rows expected from them.
struct SalesCase {
    const char* key;
    // A copy of a SalesCase shares this list's storage with the original, so it must not outlive
    // the cases array.
    std::initializer_list<std::pair<const char*, Value>> options;
    const char* columns;
    QStringList expected;
    std::vector<ReportParameter> narrowed = {};  // one code instead of "all"
};

TEST_F(PurchaseSalesDataTest, TheOptionsChooseTheQueryAndRowsComeInPrintOrder)
{
    const char* articles = "trim(CHeader), CodigoArticulo, Cantidad, Total";
    // For VentasArticulo, opc decides what CHeader holds: 1 leaves it blank, 2 gives the
    // salesperson, 3 the client and 4 the NRC. Resumen set to 1 adds the lines up; when it is
    // missing or null the lines stay apart. Article A1 sells 50000, -10000 and 20000, so its
    // summary reads 60000, and by client it splits into 40000 for C001 and 20000 for C002. Dif is
    // Total less TotalCosto, also on negative lines: -100000 less -40000 gives -60000.
    const SalesCase cases[] = {
        {"VentasArticulo", {{"opc", Value(qint64(1))}}, articles,
         {"|A1|50000|500000", "|A1|-10000|-100000", "|A1|20000|200000", "|A2|30000|300000"}},
        // Options are read in any letter case; a summary sums by article.
        {"VentasArticulo", {{"OPC", Value(qint64(1))}, {"resumen", Value(qint64(1))}}, articles,
         {"|A1|60000|600000", "|A2|30000|300000"}},
        {"VentasArticulo", {{"opc", Value(qint64(2))}, {"Resumen", Value(QString())}}, articles,
         {"01|A1|50000|500000", "01|A1|-10000|-100000", "01|A1|20000|200000", "01|A2|30000|300000"}},
        {"VentasArticulo", {{"opc", Value(qint64(3))}, {"Resumen", Value(qint64(1))}}, articles,
         {"C001|A1|40000|400000", "C001|A2|30000|300000", "C002|A1|20000|200000"}},
        // Level keys nest salesperson, line and group.
        {"VentasArticulo", {{"opc", Value(qint64(2))}, {"Resumen", Value(qint64(1))}}, "Group2, Group1",
         {"01|L1|01|L1|G1", "01|L1|01|L1|G2"}},
        {"VentasArticulo", {{"opc", Value(qint64(3))}}, articles, {"C002|A1|20000|200000"},
         {text("mClienteI", u"      C002"_qs), text("mClienteF", u"      C002"_qs)}},
        {"VentasArticulo", {{"opc", Value(qint64(4))}, {"Resumen", Value(qint64(1))}}, articles,
         {"1234-5|A1|40000|400000", "1234-5|A2|30000|300000"}, {text("mNRCI", u"1234-5"_qs), text("mNRCF", u"1234-5"_qs)}},
        {"ComprasArticulo", {}, "CodigoArticulo", {}, {text("mCodigoI", u"A2"_qs), text("mCodigoF", u"A2"_qs)}},
        {"VentasArticulo", {{"opc", Value(qint64(4))}, {"Resumen", Value::null()}}, "trim(CHeader), Numero, CodigoArticulo",
         {"1234-5|       1|A1", "1234-5|       1|A1", "1234-5|       2|A2", "999-9|       3|A1"}},
        {"VentasCostosArticulo", {}, "CHeader, CodigoArticulo, Total, TotalCosto, Dif",
         {"01|A1|500000|200000|300000", "01|A1|-100000|-40000|-60000", "01|A1|200000|80000|120000",
          "01|A2|300000|150000|150000"}},
        {"VentasCostosArticulo", {{"Resumen", Value(qint64(1))}}, "CHeader, CodigoArticulo, Total, TotalCosto, Dif",
         {"01|A1|600000|240000|360000", "01|A2|300000|150000|150000"}},
        // Taken together, whatever the summary says.
        {"VentasCostosArticulo", {{"Consolidado", Value(qint64(1))}, {"Resumen", Value(qint64(1))}},
         "CHeader, Numero, CodigoArticulo", {"|       1|A1", "|       1|A1", "|       3|A1", "|       2|A2"}},
        {"ComprasArticulo", {}, "trim(CHeader), NHeader, CodigoArticulo, Cantidad, Total",
         {"P001|Proveedor|A1|100000|400000"}},
        {"VentasArticuloCuenta", {}, "CodigoArticulo, trim(Cuenta), Cantidad, Total",
         {"A1|C001|50000|500000", "A1|C001|-10000|-100000", "A1|C002|20000|200000", "A2|C001|30000|300000"}},
        {"VentasDocumento", {}, "Vendedor, trim(Numero), Total",
         {"01|1|500000", "01|2|339000", "01|1|-100000", "01|3|200000"}},
        {"VentasFacturacion", {}, "Codigo, trim(Numero), nombrefp, TotalCO, TotalCRE",
         {"01|1|Credito|0|500000", "01|2|Credito|0|339000", "02|1|Credito|0|-100000", "01|3|Contado|200000|0"}},
        {"FacturacionTipoDoc", {}, "Codigo, trim(Numero), Fecha",
         {"01|1|2026-03-02", "01|2|2026-03-10", "01|3|2026-03-20", "02|1|2026-03-12"}},
        // Collections have no warehouse and still count.
        {"VentasFacturacionCobro", {}, "Group1, trim(Numero), Total",
         {"01|CA|01|1|500000", "01|CA|01|2|339000", "01|CA|01|3|200000", "01|CA|02|1|-100000", "01|CA|10|1|200000"}},
        // The totals over several types add sales and collections apart.
        {"VentasFacturacionCobro", {}, "sum(VentaTotal), sum(TotalCobros), sum(Total)", {"939000|200000|1139000"}},
    };
    for (const SalesCase& c : cases) {
        SCOPED_TRACE(c.key);
        // Built anew for each case, because narrowing overwrites the open bounds and would
        // otherwise carry over into the next case.
        ReportCommand cmd = marchCommand();
        for (const ReportParameter& p : c.narrowed)
            cmd.set(p.name, p.value);
        const PreparedData data = prepare(c.key, cmd, optionsOf(c.options));
        ASSERT_EQ(data.tables.size(), 1);
        EXPECT_EQ(rows(data.tables.first(), QString::fromLatin1(c.columns)), c.expected);
        // Only after the rows are read, as this removes the table they come from. It leaves the
        // shared store empty for the next case.
        scratch->dropAll();
    }
}

// A sale with a perception and charges billed for other accounts: each part of
// its total has a column, and a perception its type does not apply counts
// nowhere.
TEST_F(PurchaseSalesDataTest, SalesAndCollectionsAddUpAcrossTheirColumns)
{
    // Type 03 applies perceptions, and the second document is of type 01, which does not. Both
    // carry an amount in ValorPercepcion, so the type alone decides whether it counts.
    exec(QStringLiteral(
        "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, Appcxp, AppCompras, AppPercepcion, IsRetencion)"
        " VALUES ('03', 'Credito fiscal', 2, 1, 1, 0, 0, 1, 0);"
        "INSERT INTO Transaccion (Codigo, CONTROL, Numero, Fecha, Cuenta, FormaPago, CodigoFlujo, CuentaEfectivo, Vendedor,"
        " Bodega, ValorBruto, ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Saldo) VALUES"
        " ('03', 'C3', '       5', '2026-03-25', '      C001', '02', '', 'CA', '01', '01', 1500000, 0, 0, 195000, 15000,"
        " 750000, 0),"
        " ('01', 'F5', '       6', '2026-03-25', '      C001', '02', '', 'CA', '01', '01', 1000000, 100000, 0, 117000, 9000,"
        " 0, 0)"));
    ReportCommand cmd = marchCommand();
    const PreparedData data = prepare("VentasFacturacionCobro", cmd);
    const QString table = data.tables.first();
    // The number of rows read here also sets how many zeros the checks at the end expect.
    const QStringList parts = rows(table, QStringLiteral("trim(Numero), ValorPercepcion, ValorAjeno, Total"));
    // Document 5 adds up to 1500000 + 195000 + 15000 + 750000 = 2460000. Membership is tested, not
    // the whole list, because the fixture's own March documents are in the table too.
    EXPECT_TRUE(parts.contains(u"5|15000|750000|2460000"_qs)) << parts.join(u' ').toStdString();
    // Document 6 gives 1000000 - 100000 + 117000 = 1017000; its stored perception of 9000 is
    // missing from both the column and the total.
    EXPECT_TRUE(parts.contains(u"6|0|0|1017000"_qs)) << parts.join(u' ').toStdString();
    // Each expression takes the total away from its parts, so it must be 0 on every row,
    // collections included. The first covers the overall columns, the second the sales-only ones.
    // A new part of the total needs a term here, or the difference is no longer 0.
    for (const char* sum : {"ValorBruto - ValorDescuento + ValorExento + ValorImpuesto + ValorPercepcion + ValorAjeno - Total",
                            "VentaBruto - VentaDescuento + VentaExento + VentaImpuesto + VentaPercepcion + VentaAjeno"
                            " - VentaTotal"})
        EXPECT_EQ(rows(table, QString::fromLatin1(sum)), QStringList(parts.size(), u"0"_qs)) << sum;
}

TEST_F(PurchaseSalesDataTest, AKindOfSalesReportOutsideItsTableRunsNothing)
{
    // The kinds in use run from 1 to 4, so 0 and 5 sit just outside, and a value that is unset or
    // blank must not fall back to one of them. The store is shared by the four rounds, so finding
    // it empty each time shows that no round left a table behind.
    for (const Value& kind : {Value(qint64(0)), Value(qint64(5)), Value(), Value(QStringLiteral(" "))}) {
        ReportCommand cmd = marchCommand();
        EXPECT_THROW(prepare("VentasArticulo", cmd, optionsOf({{"opc", kind}})), NvError);
        EXPECT_TRUE(scratch->tables().isEmpty());
    }
}

}  // namespace
}  // namespace nv::report::test
