/*
 * Opens a company's year repeatedly and checks what opening writes into it: built-in document
 * types, the multi-document types that depend on them, repaired balances and the kind of imported
 * articles. Several cases open and close once, change the closed year with raw SQL through onYear,
 * let the next open do its work and read the file through inspect. Many then open once more to
 * show that the result holds. The last two cases keep the company open instead and query the
 * year's own connection.
 */
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsCorrelativos.h"
#include "datalayer/company/clsLockDates.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "testsupport/CompanyOpening.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

using test::CompanyOpening;

// The first open has to provide the types and the second must add nothing, which the row count
// taken between them shows. The company is closed before the file is inspected, so the counts come
// from what was stored.
TEST_F(CompanyOpening, EnsuresTheBuiltInDocumentTypesOnce)
{
    const QStringList builtIn{QStringLiteral("70"), QStringLiteral("71"), QStringLiteral("72"),
                              QStringLiteral("87"), QStringLiteral("88"), QStringLiteral("89")};
    {
        const auto company = open();
        ASSERT_NE(company, nullptr);
        auto& types = clsTransacciones::of(*company->Annos()->Item(1)).TipoTransacciones();
        for (const QString& code : builtIn) {
            const auto type = types.Item(code);
            ASSERT_NE(type, nullptr) << code.toStdString();
            EXPECT_TRUE(type->ReadOnly());
        }
        EXPECT_TRUE(types.Item(QStringLiteral("70"))->Appcxc());
        EXPECT_FALSE(types.Item(QStringLiteral("87"))->Appcxc()) << "a settlement owes through its invoice";
        EXPECT_EQ(types.Item(QStringLiteral("88"))->Naturaleza(), 2);
        EXPECT_TRUE(types.Item(QStringLiteral("89"))->IsTraslado());
        company->CloseEmpresa();
    }
    // Without type "02" there is no multi-document type "01".
    EXPECT_EQ(test::rowCount(*test::inspect(yearPath()), QStringLiteral("TipoTM")), 0);
    // Seven rows against the six codes in builtIn: the table holds one more type that the loop
    // above does not look at.
    const qint64 types = test::rowCount(*test::inspect(yearPath()), QStringLiteral("TipoTransaccion"));
    EXPECT_EQ(types, 7);

    open()->CloseEmpresa();
    EXPECT_EQ(test::rowCount(*test::inspect(yearPath()), QStringLiteral("TipoTransaccion")), types);
}

// Opening corrects the types selectively: Appcxc is forced on for 70 and off for 87, while a
// changed 71 stays changed. Turning 87 off must also correct the balances that the old setting
// left behind.
TEST_F(CompanyOpening, RepairsTheBuiltInTypesAndAddsTheMultiDocumentTypesTheYearCanHave)
{
    open()->CloseEmpresa();
    // The account claims 1000000 while its documents add up to 339000, so a result of 0 can only
    // come from recomputing it; taking off 339000 would leave 661000. The TipoTM row 02 checks
    // that an existing row is not overwritten.
    onYear(QStringLiteral("UPDATE TipoTransaccion SET Appcxc = 0 WHERE Codigo IN ('70', '71');"
                          // A year whose settlements raised the route's account.
                          "UPDATE TipoTransaccion SET Appcxc = 1 WHERE Codigo = '87';"
                          "INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
                          " VALUES ('        03', 'Ruta', 1000000, 0, '03', '00', '00');"
                          "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, ValorBruto, ValorDescuento,"
                          " ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Saldo) VALUES"
                          " ('L1', '87', '  030305', '2026-03-05', '        03', 339000, 0, 0, 0, 0, 0, 339000),"
                          " ('L2', '87', '  030306', '2026-03-06', '        03', 0, 0, 0, 0, 0, 0, 0);"
                          "INSERT INTO TipoTransaccion (Codigo, Nombre, Gui) VALUES ('02', 'CREDITO FISCAL', 1);"
                          "INSERT INTO TipoTM (Codigotm, Descripcion, hwnd, Owner, Codigo1, Codigo2) "
                          "VALUES ('02', 'PROPIO', 7, 7, '03', '71')"));
    open()->CloseEmpresa();

    const auto year = test::inspect(yearPath());
    // The codes go in as numbers, which works for 70, 71 and 87; a code such as 02 would lose its
    // zero and match no row.
    const QString appcxc = QStringLiteral("SELECT Appcxc FROM TipoTransaccion WHERE Codigo = '%1'");
    EXPECT_TRUE(test::scalar(*year, appcxc.arg(70)).toBool());
    // Only "70" is made to post to receivables; "71" is left as it is.
    EXPECT_FALSE(test::scalar(*year, appcxc.arg(71)).toBool());
    // A settlement never does: the route's account is recomputed from its documents, once; none of them owes.
    EXPECT_FALSE(test::scalar(*year, appcxc.arg(87)).toBool());
    // Account balance first, then the balances of both settlements: 0/0,0 means that L1 went from
    // 339000 to 0 as well.
    const QString owed = QStringLiteral("SELECT (SELECT SaldoCliente FROM Cuentas WHERE Cuenta = '        03') || '/' "
                                        "|| (SELECT group_concat(Saldo) FROM Transaccion WHERE Codigo = '87')");
    EXPECT_EQ(test::scalar(*year, owed).toString(), QStringLiteral("0/0,0"));
    // The expected text is the description followed by Codigo1 02, Codigo2 70, hwnd 1 and Owner 1,
    // joined without separators.
    EXPECT_EQ(test::scalar(*year, QStringLiteral("SELECT Descripcion || Codigo1 || Codigo2 || hwnd || Owner FROM "
                                                 "TipoTM WHERE Codigotm = '01'"))
                  .toString(),
              QStringLiteral("VENTAS CREDITO FISCAL027011"));
    EXPECT_EQ(test::scalar(*year, QStringLiteral("SELECT Descripcion FROM TipoTM WHERE Codigotm = '02'")).toString(),
              QStringLiteral("PROPIO"));
    EXPECT_EQ(test::rowCount(*year, QStringLiteral("TipoTM")), 2);
    open()->CloseEmpresa();
    EXPECT_EQ(test::scalar(*test::inspect(yearPath()), owed).toString(), QStringLiteral("0/0,0"));
}

// A year made while settlements posted to receivables: each route was charged
// its day twice (settlement and invoice) and paid against the settlement.
TEST_F(CompanyOpening, SettlementsOffReceivablesLeaveEachRouteOwingItsInvoicesLessWhatItPaid)
{
    open()->CloseEmpresa();
    // One case: its payments and the string that state() must give for it after opening. Amounts
    // are whole ten-thousandths, so 3390000 is 339.0000.
    struct Route {
        const char* what;
        QString account;
        QList<qint64> paid;  // ten-thousandths, receipt by receipt
        QString owes;        // account / invoice / settlement / what each payment found
    };
    // Each route has a settlement and an invoice of 3390000 for one day. R2 paid 2000000, so its
    // account goes from 2 * 3390000 - 2000000 = 4780000 to 1390000. R3's first receipt found
    // 3390000 owing and its second 1390000, which leaves nothing.
    const Route routes[] = {
        {"unpaid", u"        R1"_qs, {}, u"3390000/3390000/0/"_qs},
        {"partly paid", u"        R2"_qs, {2000000}, u"1390000/1390000/0/3390000"_qs},
        {"fully paid", u"        R3"_qs, {2000000, 1390000}, u"0/0/0/3390000,1390000"_qs},
    };
    QString sql = u"UPDATE TipoTransaccion SET Appcxc = 1 WHERE Codigo = '87';"
                  "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, Appcxp, AppPercepcion,"
                  " IsRetencion) VALUES ('01', 'FACTURA', 2, 1, 1, 0, 0, 0);"_qs;
    const QString document = u"INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Bodega, FormaPago,"
                             " ValorBruto, Saldo) VALUES ('%1', '%2', '%3', '%4', '%5', '01', '%6', %7, %8);"_qs;
    // Counts on across the routes because it makes the receipt's CONTROL, which must differ: P1 is
    // R2's, P2 and P3 are R3's.
    int receipt = 0;
    for (const Route& route : routes) {
        const QString id = route.account.trimmed();
        qint64 paid = 0;
        for (const qint64 amount : route.paid) {
            const QString control = u"P%1"_qs.arg(++receipt);
            sql += document.arg(control, u"00"_qs, control, u"2026-03-0%1"_qs.arg(5 + receipt), route.account,
                                u"01"_qs, QString::number(amount), u"0"_qs);
            // The line names the settlement by its CONTROL, S plus id. SaldoAnterior is the debt
            // before this receipt, so it has to be worked out before paid grows.
            sql += u"INSERT INTO DetDocumentos (CONTROL, Fecha, Numero, SaldoAnterior, ValorTotal) VALUES"
                   " ('%1', '2026-03-06', 'S%2', %3, %4);"_qs.arg(control, id, QString::number(3390000 - paid),
                                                                  QString::number(amount));
            paid += amount;
        }
        // Before the repair, payments came off the settlement: R2's holds 1390000 while the
        // invoice inserted next still shows the full 3390000.
        sql += document.arg(u"S"_qs + id, u"87"_qs, id, u"2026-03-05"_qs, route.account, u"04"_qs, u"3390000"_qs,
                            QString::number(3390000 - paid));
        sql += document.arg(u"F"_qs + id, u"01"_qs, id, u"2026-03-05"_qs, route.account, u"04"_qs, u"3390000"_qs,
                            u"3390000"_qs);
        sql += u"INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
               " VALUES ('%1', 'Ruta', %2, 0, '01', '00', '00');"_qs.arg(route.account,
                                                                       QString::number(2 * 3390000 - paid));
    }
    onYear(sql);
    // Payments are looked up under the invoice's key, F plus id, so they appear only once opening
    // has moved them off the settlement. R1 has none, and group_concat then gives NULL; without
    // coalesce the || would turn the whole string into NULL.
    const auto state = [&](const Route& route) {
        const QString id = route.account.trimmed();
        return test::scalar(*test::inspect(yearPath()),
                            u"SELECT (SELECT SaldoCliente FROM Cuentas WHERE Cuenta = '%1') || '/' || "
                            "(SELECT Saldo FROM Transaccion WHERE CONTROL = 'F%2') || '/' || "
                            "(SELECT Saldo FROM Transaccion WHERE CONTROL = 'S%2') || '/' || "
                            "coalesce((SELECT group_concat(SaldoAnterior) FROM (SELECT SaldoAnterior FROM DetDocumentos"
                            " WHERE Numero = 'F%2' ORDER BY ID)), '')"_qs.arg(route.account, id))
            .toString();
    };
    // A sorted print of documents, accounts and payment lines. RowVersion is included, so a
    // rewrite that changes the version shows even when the balance is the same. Without coalesce a
    // document lacking a version would become NULL and drop out of group_concat.
    const QString everything = u"SELECT group_concat(r, ';') FROM (SELECT CONTROL || Saldo || coalesce(RowVersion, '') AS r"
                               " FROM Transaccion UNION ALL SELECT Cuenta || SaldoCliente || SaldoProveedor FROM Cuentas"
                               " UNION ALL SELECT ID || Numero || SaldoAnterior FROM DetDocumentos ORDER BY 1)"_qs;

    open()->CloseEmpresa();
    for (const Route& route : routes)
        EXPECT_EQ(state(route), route.owes) << route.what;
    // The payments are the invoices' now; none is left on a settlement.
    EXPECT_EQ(test::scalar(*test::inspect(yearPath()), u"SELECT count(*) FROM DetDocumentos WHERE Numero LIKE 'S%'"_qs)
                  .toInt64(),
              0);
    const QString once = test::scalar(*test::inspect(yearPath()), everything).toString();
    open()->CloseEmpresa();
    EXPECT_EQ(test::scalar(*test::inspect(yearPath()), everything).toString(), once) << "a second open changes nothing";
}

// A day invoiced in two invoices: what was paid on the day is split over
// them in their order, each taking no more than it owes.
TEST_F(CompanyOpening, SettlementsOffReceivablesSplitTheirPaymentsOverTheDaysInvoices)
{
    open()->CloseEmpresa();
    // One amount in paid can come back as two entries in owes, as R1's 1000000 does when it is
    // split into 600000 and 400000.
    struct Route {
        const char* what;
        QString account;
        QList<qint64> paid;  // ten-thousandths, receipt by receipt
        QString owes;        // account / first invoice / second invoice / each payment: invoice, amount, found
    };
    // The day is worth 600000 + 400000 = 1000000. R2's 700000 fills the first invoice and puts
    // 100000 on the second, which keeps 300000. R3's second receipt finishes the first invoice
    // with 100000 and pays 400000 on the second. R4 pays 200000 too much: the last invoice takes
    // the excess, 600000 against 400000, and ends at -200000.
    const Route routes[] = {
        {"fully paid", u"        R1"_qs, {1000000}, u"0/0/0/FAR1:600000:600000,FBR1:400000:400000"_qs},
        {"partly paid", u"        R2"_qs, {700000}, u"300000/0/300000/FAR2:600000:600000,FBR2:100000:400000"_qs},
        {"paid in two receipts", u"        R3"_qs, {500000, 500000},
         u"0/0/0/FAR3:500000:600000,FAR3:100000:100000,FBR3:400000:400000"_qs},
        {"paid beyond the day", u"        R4"_qs, {1200000}, u"-200000/0/-200000/FAR4:600000:600000,FBR4:600000:400000"_qs},
    };
    QString sql = u"UPDATE TipoTransaccion SET Appcxc = 1 WHERE Codigo = '87';"
                  "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, Appcxp, AppPercepcion,"
                  " IsRetencion) VALUES ('01', 'FACTURA', 2, 1, 1, 0, 0, 0);"_qs;
    const QString document = u"INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Bodega, FormaPago,"
                             " ValorBruto, Saldo) VALUES ('%1', '%2', '%3', '%4', '%5', '01', '%6', %7, %8);"_qs;
    int receipt = 0;
    for (const Route& route : routes) {
        const QString id = route.account.trimmed();
        qint64 paid = 0;
        for (const qint64 amount : route.paid) {
            const QString control = u"P%1"_qs.arg(++receipt);
            // Padded to two digits because the five receipts run from 2026-03-06 to 2026-03-10,
            // and state() sorts by these dates as text.
            const QString day = u"2026-03-%1"_qs.arg(5 + receipt, 2, 10, QLatin1Char('0'));
            sql += document.arg(control, u"00"_qs, control, day, route.account, u"01"_qs, QString::number(amount),
                                u"0"_qs);
            sql += u"INSERT INTO DetDocumentos (CONTROL, Fecha, Numero, SaldoAnterior, ValorTotal) VALUES"
                   " ('%1', '2026-03-06', 'S%2', %3, %4);"_qs.arg(control, id, QString::number(1000000 - paid),
                                                                  QString::number(amount));
            paid += amount;
        }
        sql += document.arg(u"S"_qs + id, u"87"_qs, id, u"2026-03-05"_qs, route.account, u"04"_qs, u"1000000"_qs,
                            QString::number(1000000 - paid));
        // Both invoices share the settlement's date and account. The expected results need the A
        // invoice to be filled before the B one.
        sql += document.arg(u"FA"_qs + id, u"01"_qs, u"A"_qs + id, u"2026-03-05"_qs, route.account, u"04"_qs,
                            u"600000"_qs, u"600000"_qs);
        sql += document.arg(u"FB"_qs + id, u"01"_qs, u"B"_qs + id, u"2026-03-05"_qs, route.account, u"04"_qs,
                            u"400000"_qs, u"400000"_qs);
        // Twice the day less the payments. R4 starts at 800000 and must end one day's 1000000
        // lower, at -200000.
        sql += u"INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
               " VALUES ('%1', 'Ruta', %2, 0, '01', '00', '00');"_qs.arg(route.account,
                                                                       QString::number(2 * 1000000 - paid));
    }
    onYear(sql);
    // Payments are found through the receipt's account, not through the invoice, so a line left on
    // the settlement would show up here and fail the comparison. Sorting by date and then ID puts
    // the first invoice's share before the second's.
    const auto state = [&](const Route& route) {
        const QString id = route.account.trimmed();
        return test::scalar(*test::inspect(yearPath()),
                            u"SELECT (SELECT SaldoCliente FROM Cuentas WHERE Cuenta = '%1') || '/' || "
                            "(SELECT Saldo FROM Transaccion WHERE CONTROL = 'FA%2') || '/' || "
                            "(SELECT Saldo FROM Transaccion WHERE CONTROL = 'FB%2') || '/' || "
                            "(SELECT group_concat(a, ',') FROM (SELECT d.Numero || ':' || d.ValorTotal || ':' || "
                            "d.SaldoAnterior AS a FROM DetDocumentos d JOIN Transaccion p ON p.CONTROL = d.CONTROL "
                            "WHERE p.Cuenta = '%1' ORDER BY p.Fecha, d.ID))"_qs.arg(route.account, id))
            .toString();
    };
    open()->CloseEmpresa();
    for (const Route& route : routes)
        EXPECT_EQ(state(route), route.owes) << route.what;
    // The whole string is compared again, since payments already on invoices must not be split or
    // counted a second time.
    open()->CloseEmpresa();
    for (const Route& route : routes)
        EXPECT_EQ(state(route), route.owes) << route.what << ", opened again";
}

// Articles an import stored without a kind showed in no tab of the article list.
TEST_F(CompanyOpening, ArticlesStoredWithoutAKindTakeANewArticlesOnOpen)
{
    open()->CloseEmpresa();
    // Articles 001 and 002 lack a kind in two ways: one leaves Tipo to the column's default, the
    // other stores NULL. The kinds of 003 and 004 must stay as they are.
    onYear(u"INSERT INTO Articulos (CodigoArticulo, Nombre) VALUES ('           001', 'Importado');"
           "INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo) VALUES ('           002', 'Sin tipo', NULL),"
           " ('           003', 'Servicio', 3), ('           004', 'Materia', 2)"_qs);
    const QString kinds = u"SELECT group_concat(Tipo) FROM (SELECT Tipo FROM Articulos ORDER BY CodigoArticulo)"_qs;
    // group_concat passes over NULL, so four articles give three values: 0 for 001, nothing for
    // 002, then 3 and 2. After the open there are four, which shows that the NULL was filled too.
    ASSERT_EQ(test::scalar(*test::inspect(yearPath()), kinds).toString(), u"0,3,2"_qs);
    open()->CloseEmpresa();
    EXPECT_EQ(test::scalar(*test::inspect(yearPath()), kinds).toString(), u"1,1,3,2"_qs);
    open()->CloseEmpresa();
    EXPECT_EQ(test::scalar(*test::inspect(yearPath()), kinds).toString(), u"1,1,3,2"_qs);
}

// A user without rights to append, edit or delete must not keep the program from writing its own
// rows. Emptying the type table forces such writes during the open.
TEST_F(CompanyOpening, AUserWhoMayOnlyReadOpensAYearThatNeedsItsBuiltInRows)
{
    onCompany(QStringLiteral("UPDATE Users SET RightAppend = 0, RightEdit = 0, RightDelete = 0"));
    onYear(QStringLiteral("DELETE FROM TipoTransaccion;"
                          "INSERT INTO TipoTransaccion (Codigo, Nombre, Gui) VALUES ('02', 'CREDITO FISCAL', 1)"));
    const auto company = open();
    ASSERT_NE(company, nullptr);
    company->CloseEmpresa();
    const auto year = test::inspect(yearPath());
    // The inserted 02 and six added rows make seven. Since 02 has Gui 1, multi-document type 01
    // appears as well.
    EXPECT_EQ(test::rowCount(*year, QStringLiteral("TipoTransaccion")), 7);
    EXPECT_EQ(test::scalar(*year, QStringLiteral("SELECT group_concat(Codigotm) FROM TipoTM")).toString(),
              QStringLiteral("01"));
    // The user's rights are as they were: only the system's own rows were written.
    EXPECT_EQ(test::scalar(*test::inspect(m_path), QStringLiteral("SELECT RightAppend + RightEdit FROM Users"))
                  .toInt32(),
              0);
}

// A newcomer's purchase type "02" and cash type "07" are no invoices to bill
// charges with; a sales type "03" saved while the company is open is one at once.
TEST_F(CompanyOpening, OnlyASalesTypeUnderASalesCodeMakesItsMultiDocumentType)
{
    open()->CloseEmpresa();
    // None of these rows may make a multi-document type: 01 gets none in spite of Gui 1, 02 has a
    // fitting code but Gui 0, and 07 has Gui 2.
    onYear(QStringLiteral("INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppCompras, Gui) VALUES"
                          " ('01', 'VENTAS', 2, 0, 1), ('02', 'COMPRAS', 1, 1, 0), ('07', 'CAJA', 1, 0, 2)"));
    const auto company = open();
    ASSERT_NE(company, nullptr);
    const auto year = company->Annos()->Item(1);
    // Gives pairs of multi-document code and Codigo1: 02:03 is multi-document type 02 built on
    // document type 03. ifnull turns the NULL of an empty table into an empty string.
    const QString bundleTypes = QStringLiteral("SELECT ifnull(group_concat(t), '') FROM (SELECT Codigotm || ':' || "
                                               "Codigo1 AS t FROM TipoTM ORDER BY Codigotm)");
    EXPECT_EQ(test::scalar(*year->Connection(), bundleTypes).toString(), QString());

    auto& types = clsTransacciones::of(*year).TipoTransacciones();
    auto consumer = std::make_shared<clsTipoTransaccion>();
    consumer->setCodigo(QStringLiteral("03"));
    consumer->setNombre(QStringLiteral("CONSUMIDOR FINAL"));
    consumer->setGui(1);
    // add must store the type and make its multi-document type in one call, as nothing is reopened
    // before the next query.
    ASSERT_NE(types.add(consumer), nullptr);
    EXPECT_EQ(test::scalar(*year->Connection(), bundleTypes).toString(), QStringLiteral("02:03"));

    // The purchase type made a sale afterwards makes its bundle type when it is saved.
    const auto purchase = types.Item(QStringLiteral("02"));
    // Only Gui is set; AppCompras stays 1 from the insert. Update gets just the code, so the
    // change reaches it only because Item hands out the collection's own object.
    purchase->setGui(1);
    ASSERT_TRUE(types.Update(QStringLiteral("02")));
    EXPECT_EQ(test::scalar(*year->Connection(), bundleTypes).toString(),
              QStringLiteral("01:02,02:03"));
    company->CloseEmpresa();
}

// The year tables of the program's schema file are the ones the year's collections work on.
TEST_F(CompanyOpening, TheYearsCountersAndClosedDaysWorkOnTheSchemasTables)
{
    const auto company = open();
    ASSERT_NE(company, nullptr);
    const auto year = company->Annos()->Item(1);
    clsCorrelativos& counters = clsTransacciones::of(*year).Correlativos();
    // The counter gives 1 before anything is stored here. UpdateCorrelativo takes the number last
    // used, and the next one keeps prefix and width: A-0009 leads to A-0010.
    EXPECT_EQ(counters.GetCorrelativo(QStringLiteral("20170")), QStringLiteral("1"));
    EXPECT_TRUE(counters.UpdateCorrelativo(QStringLiteral("20170"), QStringLiteral("A-0009")));
    EXPECT_EQ(counters.GetCorrelativo(QStringLiteral("20170")), QStringLiteral("A-0010"));

    const QDate day(QDate::currentDate().year(), 3, 2);
    // The range includes both ends: 1, 2 and 3 March make the three rows counted below, and 4
    // March stays open.
    year->LockDates()->add(day.addDays(-1), day.addDays(1));
    year->LockDates()->add(day);  // a day already closed is passed over
    EXPECT_TRUE(year->dayClosed(day));
    EXPECT_FALSE(year->dayClosed(day.addDays(2)));
    EXPECT_EQ(test::rowCount(*year->Connection(), QStringLiteral("LockDates")), 3);
    company->CloseEmpresa();
}

}  // namespace
}  // namespace nv
