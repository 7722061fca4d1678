/*
 * Checks the bank book, a list of cash movements with the balance before and after each one. The
 * first test gives movements straight to bankBook(); the others store documents, run the report
 * through its query and read the resulting table. The closing balances are then compared with
 * those that YearRecalculation stores, so book and recalculation have to select and sign the same
 * documents. In-memory amounts are whole units, while amounts read from tables are
 * ten-thousandths.
 */
#include "reports/addons/BankBook.h"

#include "accounting/periods/YearRecalculation.h"
#include "reports/prep/tests/PrepTestSupport.h"

namespace nv::report::addons {
namespace {

// Varies just what the balance depends on: account, opening and the two amounts. An empty opening
// means that the movement carries none, which is not the same as an opening of zero.
BankMovement movement(const char* account, std::optional<qint64> opening, qint64 debit, qint64 credit)
{
    return {{QString::fromLatin1(account), 5, QStringLiteral("Cheque"), QStringLiteral("Banco"), QDate(2024, 3, 1),
             QStringLiteral("1"), QStringLiteral("Juan"), Currency::fromInt(debit), Currency::fromInt(credit)},
            opening ? std::optional<Currency>(Currency::fromInt(*opening)) : std::nullopt};
}

// Each line as "account before debit credit after", in units.
QStringList dump(const std::vector<BankBookRow>& rows)
{
    QStringList out;
    for (const BankBookRow& r : rows)
        out << QStringLiteral("%1 %2 %3 %4 %5")
                   .arg(r.line.cuentaEfectivo, r.saldoAnterior.toString(0), r.line.cargos.toString(0),
                        r.line.abonos.toString(0), r.saldoActual.toString(0));
    return out;
}

// The balance after a line is the balance before plus debit minus credit: 100 + 50 = 150, then 150
// - 30 = 120. Within an account that result carries on, so the 999 on the second B1 line is
// ignored and the missing opening on the second B2 line does not reset the balance to zero.
// Movements of one account stand together in the input.
TEST(BankBookTest, BalanceRunsPerAccountFromItsFirstOpening)
{
    const struct {
        const char* what;
        std::vector<BankMovement> movements;
        QStringList expected;
    } cases[] = {
        {"charge then credit", {movement("B1", 100, 50, 0), movement("B1", 100, 0, 30)}, {"B1 100 50 0 150", "B1 150 0 30 120"}},
        {"no opening starts at zero", {movement("B1", std::nullopt, 0, 20)}, {"B1 0 0 20 -20"}},
        // Only the first line's opening counts; the next account starts from its own.
        {"two accounts",
         {movement("B1", 100, 10, 0), movement("B1", 999, 10, 0), movement("B2", 7, 0, 2), movement("B2", std::nullopt, 1, 0)},
         {"B1 100 10 0 110", "B1 110 10 0 120", "B2 7 0 2 5", "B2 5 1 0 6"}},
        {"nothing", {}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dump(bankBook(c.movements)), c.expected) << c.what;
}

// Two banks and a cash box; opening balances (type 96), income and expense by
// their flow, a document without a cash flow, movements around the period.
const char* const CashRows = R"(
INSERT INTO Efectivos (Efectivo, Nombre, Saldo) VALUES ('B1', 'Banco Uno', 0), ('B2', 'Banco Dos', 0), ('CA', 'Caja', 0);
INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('IN', 'Cobros', 1), ('OU', 'Pagos', 2), ('NN', 'Otro', 0);
INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppPercepcion, IsRetencion) VALUES
  ('96', 'Saldo inicial', 2, 0, 0), ('05', 'Remesa', 2, 0, 0), ('06', 'Cheque', 1, 1, 0), ('07', 'Nota', 1, 0, 0);
INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, CuentaEfectivo, CodigoFlujo, Nombre, ValorBruto, ValorDescuento,
                         ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno) VALUES
  ('S1', '96', '       1', '2024-01-01', 'B1', '', 'Apertura', 1000000, 0, 0, 0, 0, 0),
  ('D1', '05', '       1', '2024-02-10', 'B1', 'IN', 'Cliente', 200000, 0, 0, 0, 0, 0),
  ('C1', '06', '       2', '2024-03-05 10:30:00', 'B1', 'OU', 'Proveedor', 100000, 10000, 5000, 13000, 1000, 2000),
  ('D2', '05', '       3', '2024-03-05', 'B1', 'IN', 'Cliente', 500000, 0, 0, 0, 0, 0),
  ('N1', '07', '       4', '2024-03-20', 'B1', 'NN', 'Sin flujo', 700000, 0, 0, 0, 0, 0),
  ('C2', '06', '       5', '2024-04-01', 'B1', 'OU', 'Despues', 300000, 0, 0, 0, 0, 0),
  ('D3', '05', '       1', '2024-03-31', 'B2', 'IN', 'Deposito', 400000, 0, 0, 0, 0, 0),
  ('S2', '96', '       1', '2024-01-01', 'CA', '', 'Apertura', -50000, 0, 0, 0, 0, 0);
)";

class BankBookQueryTest : public test::PrepFixture {
protected:
    void SetUp() override
    {
        PrepFixture::SetUp();
        exec(QString::fromLatin1(CashRows));
    }

    // Returns the name of the table, not its lines. Both dates belong to the period, and "%" as
    // the account takes in all of them.
    QString run(const QDate& from, const QDate& to, const QString& account)
    {
        clsParameters bag;
        bag.add(bag.CreateParameter(QStringLiteral("FECINI"), 1, Value(from), 0, {}, 7));
        bag.add(bag.CreateParameter(QStringLiteral("FECFIN"), 1, Value(to), 0, {}, 7));
        bag.add(bag.CreateParameter(QStringLiteral("CodigoBanco"), 1, Value(account), 0, {}, 129));
        return StoProcCHQLibroBancos().GenerateDataforReport(*scratch, bag);
    }
};

// B1 enters March with 1200000, its opening document of 1000000 plus the February deposit of
// 200000, although neither is a line of this period. N1 has a flow of type 0 and is left out, C2
// falls one day after the period, and CA has no movement in March and so no line. B2 has no
// earlier document and starts at 0.
TEST_F(BankBookQueryTest, PeriodMovementsWithTheirBalances)
{
    const QString columns = QStringLiteral("CuentaEfectivo, Tipo, NombreTipo, NombreEfectivo, Fecha, trim(Numero), Nombre, "
                                           "SaldoAnterior, Cargos, Abonos, SaldoActual");
    // A voided deposit moved nothing and is no line of the book.
    exec(QStringLiteral("INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, CuentaEfectivo, CodigoFlujo, Nombre, "
                        "ValorBruto) VALUES ('V1', '05', '       6', '2024-03-06', '0000000000', 'B1', 'IN', "
                        "'DOCUMENTO ANULADO', 0)"));
    // Within a day the lines run in the order the documents were stored: the
    // cheque, stored first, before the deposit. The cheque counts its whole
    // total: 100 - 10 + 5 + 13 + 1 (withholding type) + 2.
    const QStringList all{"B1|6|Cheque|Banco Uno|2024-03-05|2|Proveedor|1200000|0|111000|1089000",
                          "B1|5|Remesa|Banco Uno|2024-03-05|3|Cliente|1089000|500000|0|1589000",
                          "B2|5|Remesa|Banco Dos|2024-03-31|1|Deposito|0|400000|0|400000"};
    const auto lines = [&](const char* account) {
        return rows(run({2024, 3, 1}, {2024, 3, 31}, QString::fromLatin1(account)), columns).join(u'\n').toStdString();
    };
    // The cheque is stored with the time 10:30 and the deposit of that day with none. Sorting by
    // the full time would put the deposit first and change both running balances.
    EXPECT_EQ(lines("%"), all.join(u'\n').toStdString());
    // Choosing one account must give the same line and balances as the book of all accounts.
    EXPECT_EQ(lines("B2"), all.mid(2).join(u'\n').toStdString());
    // A period without movements still gives its (empty) table.
    const QString empty = run({2024, 6, 1}, {2024, 6, 30}, QStringLiteral("%"));
    EXPECT_TRUE(empty.startsWith(QStringLiteral("Temporal_")));
    EXPECT_TRUE(rows(empty, columns).isEmpty());
}

// A replaced query may give its numbers as text (amounts as decimals) or
// leave a name out: the book stores the same values, a missing name as empty.
TEST_F(BankBookQueryTest, AReplacedQueryOfOtherClassesStoresTheSameBook)
{
    // quote() shows the stored type as well as the value: a number prints as 5, a text as '5' and
    // a null as NULL. Without it, a number stored as text would pass as equal.
    const QString columns = QStringLiteral("quote(CuentaEfectivo), quote(Tipo), quote(NombreTipo), quote(NombreEfectivo), "
                                           "quote(Fecha), quote(Numero), quote(Nombre), quote(SaldoAnterior), "
                                           "quote(Cargos), quote(Abonos), quote(SaldoActual)");
    // Runs the report anew at each call, so it picks up whichever query is stored at that moment.
    // The period reaches December and so also holds the April cheque C2.
    const auto book = [&] {
        return rows(run({2024, 3, 1}, {2024, 12, 31}, QStringLiteral("%")), columns).join(u'\n').toStdString();
    };
    // Taken before any query is replaced, as this is the book the replacements must reproduce.
    const QStringList shipped = QString::fromStdString(book()).split(u'\n');
    // Guards against an empty book, which would equal another empty book and prove nothing.
    ASSERT_EQ(shipped.size(), 4);
    QStringList unnamed;
    for (const QString& line : shipped) {
        QStringList fields = line.split(u'|');
        // Field 2 is NombreTipo in the column list above. A null from the query must be stored as
        // an empty text, so quote() gives two quote marks and not NULL.
        fields[2] = QStringLiteral("''");
        unnamed << fields.join(u'|');
    }
    const QString query = QStringLiteral("SQLRepCHQLibroBancos");
    // Read once, ahead of the loop, so that each case wraps this same text and not the wrapped
    // query of the case before.
    const QString text = db::QueryStore(*year, db::QueryStore::Layout::DataFile).sqlText(query);
    // Each case changes one column. Dividing by 10000.0 turns the stored amount into decimal text,
    // 1200000 into '120.0', which the report must read back as the same amount. expected is a
    // reference, so both lists have to outlive the table.
    const struct {
        const char* column;
        const char* as;
        const QStringList& expected;
    } cases[] = {
        {"Tipo", "CAST(Tipo AS TEXT)", shipped},
        {"SaldoAnterior", "CAST(SaldoAnterior / 10000.0 AS TEXT)", shipped},
        {"Cargos", "CAST(Cargos / 10000.0 AS TEXT)", shipped},
        {"NombreTipo", "NULL", unnamed},
    };
    // The columns taken from the query. SaldoActual is not among them, because the book works it
    // out from the others.
    const QStringList names{u"CuentaEfectivo"_qs, u"NombreEfectivo"_qs, u"SaldoAnterior"_qs, u"Tipo"_qs, u"NombreTipo"_qs,
                            u"Fecha"_qs,          u"Numero"_qs,         u"Nombre"_qs,        u"Cargos"_qs, u"Abonos"_qs};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        QStringList select;
        // The replaced expression keeps the column's name, so the report still finds it by that
        // name.
        for (const QString& name : names)
            select << (name == QLatin1String(c.column) ? QStringLiteral("%1 AS %2").arg(QLatin1String(c.as), name) : name);
        // The first line of the text is repeated ahead of the new SELECT and also stays inside the
        // subquery, so it has to be valid in both places. The two-argument arg() fills both
        // markers in one pass and leaves any percent marker within the text alone. The closing
        // bracket has its own line, so a comment ending the text cannot swallow it.
        storeQuery(query, text.section(u'\n', 0, 0)
                              + QStringLiteral("\nSELECT %1 FROM (\n%2\n)").arg(select.join(QStringLiteral(", ")), text));
        EXPECT_EQ(book(), c.expected.join(u'\n').toStdString());
    }
}

// Over the whole year each account ends where the year's recalculation puts its balance.
TEST_F(BankBookQueryTest, YearEndsAtTheRecalculatedBalance)
{
    // CashRows stores Saldo as 0 for each account, so this has to run before the balances are read
    // below.
    YearRecalculation(*year).cashBalances();
    const QString table = run({2024, 1, 1}, {2024, 12, 31}, QStringLiteral("%"));
    const QStringList ends = rows(table, QStringLiteral("CuentaEfectivo, SaldoActual"));
    // Later lines overwrite earlier ones, which leaves the closing balance of each account. This
    // relies on the book listing an account's lines in running order.
    QMap<QString, QString> last;
    for (const QString& line : ends)
        last[line.section(u'|', 0, 0)] = line.section(u'|', 1);
    db::Recordset saldos;
    saldos.openStatic(db::Command(*year, QStringLiteral("SELECT Efectivo, Saldo FROM Efectivos ORDER BY Efectivo")));
    QMap<QString, QString> expected;
    for (; !saldos.eof(); saldos.moveNext())
        expected[saldos.field(0).textOr()] = QString::number(saldos.field(1).toCurrency().raw());
    // Compares whole maps, so an account without a line in the book fails too. CA gets its line
    // from the opening document S2, which lies within this period.
    EXPECT_EQ(last, expected);
    // Pins the sum for B1: 1000000 + 200000 - 111000 + 500000 - 300000. The 700000 of N1 is not in
    // it.
    EXPECT_EQ(expected.value(QStringLiteral("B1")), QStringLiteral("1289000"));
}

// A cash box's book and balance count what went through it: cash sales and a
// receipt on a credit sale, not the sales left on credit (30 and 7 days).
TEST_F(BankBookQueryTest, ASaleLeftOnCreditIsNoCash)
{
    // F1 and F5 share type, flow and account with the cash sales, and only the days of their
    // payment form set them apart. The receipt R1 has nature 1, like the cheque in CashRows, but
    // its incoming flow puts it under Cargos.
    exec(QStringLiteral(
        "INSERT INTO Efectivos (Efectivo, Nombre, Saldo) VALUES ('CB', 'Caja Oficina', 0);"
        "INSERT INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('01', 'Contado', 0), ('07', '7 dias', 7),"
        " ('30', '30 dias', 30);"
        "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, Appcxp) VALUES ('01', 'Factura', 2, 1, 0),"
        " ('RC', 'Recibo', 1, 1, 0);"
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, CuentaEfectivo, CodigoFlujo, FormaPago, Nombre,"
        " ValorBruto, ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno) VALUES"
        " ('F1', '01', '       1', '2024-03-02', 'CB', 'IN', '30', 'Credito', 1100000, 0, 0, 143000, 0, 0),"
        " ('F2', '01', '       2', '2024-03-03', 'CB', 'IN', '01', 'Contado', 200000, 0, 0, 26000, 0, 0),"
        " ('F3', '01', '       3', '2024-03-04', 'CB', 'IN', '01', 'Contado', 100000, 0, 0, 13000, 0, 0),"
        " ('F4', '01', '       4', '2024-03-04', 'CB', 'IN', '01', 'Contado', 140000, 0, 0, 18200, 0, 0),"
        " ('F5', '01', '       5', '2024-03-05', 'CB', 'IN', '07', 'Siete dias', 100000, 0, 0, 13000, 0, 0),"
        " ('R1', 'RC', '       1', '2024-03-10', 'CB', 'IN', '01', 'Abono', 500000, 0, 0, 0, 0, 0);"
        "INSERT INTO DetDocumentos (CONTROL, Fecha, Numero, SaldoAnterior, ValorTotal)"
        " VALUES ('R1', '2024-03-10', 'F1', 0, 500000)"));
    YearRecalculation recalculation(*year);
    // This call works out what F1 still owes and the next one the balance of the cash box. Both
    // must come before the two Saldo values are read.
    recalculation.documentBalances();
    recalculation.cashBalances();
    const QStringList book = rows(run({2024, 1, 1}, {2024, 12, 31}, QStringLiteral("CB")),
                                  QStringLiteral("trim(Numero), Cargos, SaldoActual"));
    // Each sale counts with its tax: 200000 + 26000 = 226000, then 113000, 158200 and the receipt
    // of 500000 bring the box to 997200.
    EXPECT_EQ(book.join(u' ').toStdString(), "2|226000|226000 3|113000|339000 4|158200|497200 1|500000|997200");
    db::Recordset saldos;
    // Two scalar subqueries without a FROM give exactly one row, so the fields are read without
    // testing for the end.
    saldos.openStatic(db::Command(*year, QStringLiteral("SELECT (SELECT Saldo FROM Efectivos WHERE Efectivo = 'CB'),"
                                                        " (SELECT Saldo FROM Transaccion WHERE CONTROL = 'F1')")));
    EXPECT_EQ(saldos.field(0).toCurrency().raw(), 997200) << "the cash box";
    // F1 was 1100000 + 143000 = 1243000, and the receipt took off 500000.
    EXPECT_EQ(saldos.field(1).toCurrency().raw(), 743000) << "what the credit sale still owes";
}

}  // namespace
}  // namespace nv::report::addons
