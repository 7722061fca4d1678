/*
 * Prepares customer and supplier reports over the fixture's documents and compares chosen columns
 * of the first prepared table with expected rows, written as texts joined by bars. A case supplies
 * the key, options, start date and narrowed ranges; the command built from them goes through
 * prepare, and rows reads back what was left in the scratch store. Amounts are in ten-thousandths,
 * so 339000 stands for 33.90. The scratch tables are dropped after a case, so the next one starts
 * from an empty store.
 */
#include "reports/prep/tests/PrepTestSupport.h"

namespace nv::report::test {
namespace {

class ReceivablesDataTest : public DocumentFixture {
protected:
    // Text ranges run from blanks to the character 0xFE, which sorts after the ASCII characters of
    // the codes, so they take in the codes used here. Both ends are padded to the width of their
    // code, 2 or 10. The opening month is the one before `from`: a start in March gives mMesSaldo
    // 2 and mMes 3.
    static ReportCommand command(const QDate& from, const QDate& to, const QDate& cutOff)
    {
        return commandOf({number("mMesSaldo", from.month() - 1), number("mMes", from.month()),
                          {u"mFecha"_qs, 7, 0, Value(cutOff)}, {u"mFechaI"_qs, 7, 0, Value(from)},
                          {u"mFechaF"_qs, 7, 0, Value(to)}, text("mVendedorI", u"  "_qs), text("mVendedorF", u"þþ"_qs),
                          text("mClienteI", QString(10, u' ')), text("mClienteF", QString(10, QChar(0xFE))),
                          text("mCuentaI", QString(10, u' ')), text("mCuentaF", QString(10, QChar(0xFE))),
                          text("mZonaI", u"  "_qs), text("mZonaF", u"þþ"_qs), text("mCodigoI", u"  "_qs),
                          text("mCodigoF", u"þþ"_qs)});
    }
};

// `options` reach the preparation beside the command, while `narrowed` overwrites parameters
// inside it. `expected` depends on row order as well as content.
struct ReceivablesCase {
    const char* key;
    std::initializer_list<std::pair<const char*, Value>> options;
    QDate from;
    const char* columns;
    QStringList expected;
    std::vector<ReportParameter> narrowed = {};  // one code instead of "all"
};

// The cases share one set of documents, so their figures tie together. Customer C001 opens March
// with 1000000 and buys 500000 on the 2nd, hence 1500000 on the 5th; 339000 charged and 100000 and
// 200000 credited leave 1539000. Supplier P001 goes from 2000000 to 2400000 and, once paid 150000,
// to 2250000.
TEST_F(ReceivablesDataTest, EachKeyFillsItsTable)
{
    const char* ageing = "trim(Cuenta), trim(Numero), Saldo30, Saldo45, Saldo60, Saldo90, Saldo120, Status";
    const ReceivablesCase cases[] = {
        // The opening is the balance just before the 5th: March's opening plus
        // the sale of the 2nd; customers rise with charges.
        {"EstadoCuentaCXC", {}, {2026, 3, 5}, "trim(Cuenta), trim(Numero), SaldoAnterior, Cargos, Abonos, Saldo",
         {"C001|2|1500000|339000|0|1839000", "C001|1|1500000|0|100000|1739000", "C001|1|1500000|0|200000|1539000"}},
        // Suppliers rise with credits.
        {"EstadoCuentaCXP", {}, {2026, 3, 1}, "trim(Cuenta), NombreTransaccion, SaldoAnterior, Cargos, Abonos, Saldo",
         {"P001|Compra|2000000|0|400000|2400000", "P001|Pago|2000000|150000|0|2250000"}},
        // Ageing at 10 April: 39 and 31 days go to 31-45, 9 days to 0-30, 91 days over 90;
        // the unapplied credit note counts against the customer, as in the statement.
        {"Antiguedadcxc", {}, {2026, 3, 1}, ageing,
         {"C001|1|0|300000|0|0|0|VENCIDO", "C001|2|0|339000|0|0|0|VENCIDO", "C001|1|-100000|0|0|0|0|",
          "C001|4|10000|0|0|0|0|", "C002|9|0|0|0|0|100000|VENCIDO"}},
        {"Antiguedadcxc", {{"ordenalfabetico", Value(qint64(1))}}, {2026, 3, 1}, "NombreCuenta, trim(Numero)",
         {"Ana|9", "Zoila|1", "Zoila|2", "Zoila|1", "Zoila|4"}},
        {"Antiguedadcxc", {}, {2026, 3, 1}, "trim(Grupo1), trim(Numero)", {"01|      C002|9"},
         {text("mCuentaI", u"      C002"_qs), text("mCuentaF", u"      C002"_qs)}},
        {"Antiguedadcxp", {}, {2026, 3, 1}, ageing, {"P001|1|0|250000|0|0|0|VENCIDO"}},
        // Another salesperson's customers have no statement.
        {"EstadoCuentaCXC", {}, {2026, 3, 5}, "Cuenta", {}, {text("mVendedorI", u"02"_qs), text("mVendedorF", u"02"_qs)}},
        {"CXCDocumentos", {}, {2026, 3, 1}, "trim(Cuenta), trim(Numero), Saldo, Total, Status",
         {"C001|1|300000|500000|PENDIENTE", "C001|2|339000|339000|PENDIENTE"}},
        {"ReporteCobros", {}, {2026, 3, 1}, "Vendedor, Fecha, trim(Recibo), trim(Numero), Nombre, Abonos",
         {"01|2026-03-15|1|1|Zoila|200000"}},
        {"ReportePagos", {}, {2026, 3, 1}, "Fecha, trim(Recibo), Nombre, Abonos", {"2026-03-18|1|Proveedor|150000"}},
        {"SaldosMensualesCxc", {}, {2026, 3, 1}, "trim(Cuenta), SaldoAnterior, Saldo", {"C001|1000000|1000000"}},
        {"SaldosMensualesCxp", {}, {2026, 3, 1}, "trim(Cuenta), SaldoAnterior, Saldo", {"P001|2000000|2000000"}},
    };
    for (const ReceivablesCase& c : cases) {
        SCOPED_TRACE(c.key);
        ReportCommand cmd = command(c.from, QDate(2026, 3, 31), QDate(2026, 4, 10));
        // Runs after the wide command is built, so a narrowed bound replaces the one that let
        // every code through.
        for (const ReportParameter& p : c.narrowed)
            cmd.set(p.name, p.value);
        const PreparedData data = prepare(c.key, cmd, optionsOf(c.options));
        EXPECT_EQ(rows(data.tables.first(), QString::fromLatin1(c.columns)), c.expected);
        scratch->dropAll();
    }
}

// An opening balance carried into the year and written again after a document
// of its day stands first on that day: the statement runs from it.
TEST_F(ReceivablesDataTest, AStatementRunsFromTheOpeningOfItsDayWheneverItWasWritten)
{
    // The customer's opening falls on 10 March and is inserted after the fixture's rows, so
    // insertion order alone would put it behind document 2. Standing first, it lifts the later
    // balances by 50000: 1500000 becomes 1550000, then 1889000 after the charge of 339000. The
    // supplier's goes 2000000, 2050000, 2450000.
    exec(u"INSERT INTO Transaccion (Codigo, CONTROL, Numero, Fecha, Cuenta, FormaPago, Vendedor, ValorBruto, ValorDescuento,"
         " ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Saldo) VALUES"
         " ('01', 'SALCXF7', '       7', '2026-03-10', '      C001', '02', '01', 50000, 0, 0, 0, 0, 0, 50000),"
         " ('20', 'SALCXC7', '       7', '2026-03-08', '      P001', '02', '01', 50000, 0, 0, 0, 0, 0, 50000)"_qs);
    const struct {
        const char* key;
        QStringList expected;  // number, charges, credits, balance
    } cases[] = {
        {"EstadoCuentaCXC", {"7|50000|0|1550000", "2|339000|0|1889000", "1|0|100000|1789000", "1|0|200000|1589000"}},
        {"EstadoCuentaCXP", {"7|0|50000|2050000", "1|0|400000|2450000", "1|150000|0|2300000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        ReportCommand cmd = command({2026, 3, 5}, QDate(2026, 3, 31), QDate(2026, 4, 10));
        const PreparedData data = prepare(c.key, cmd);
        EXPECT_EQ(rows(data.tables.first(), u"trim(Numero), Cargos, Abonos, Saldo"_qs),
                  c.expected);
        scratch->dropAll();
    }
}

}  // namespace
}  // namespace nv::report::test
