/*
 * Runs the ageing at a date against database rows, from the report parameters to the table it
 * leaves behind. SetUp stores documents and receipts on both sides of the cut-off, and run() calls
 * the report and reads its table back as text lines. The second test prepares the other ageing
 * from the same rows and compares the open balance of each account.
 */
#include "reports/addons/AgeingAtDate.h"
#include "reports/prep/tests/PrepTestSupport.h"

#include <map>

namespace nv::report::addons {
namespace {

class AgeingQueriesTest : public test::PrepFixture {
protected:
    void SetUp() override
    {
        PrepFixture::SetUp();
        // Amounts are stored in ten-thousandths, so 1000000 is 100.00. Several rows exist to be
        // left out: K3 has a payment form of zero days, K4 and the receipt R2 are dated after the
        // cut-off, and the type of K5 has Appcxc 0. DetDocumentos.Numero holds the CONTROL of the
        // document being paid, not its printed number.
        exec(QStringLiteral(
            "INSERT INTO TipoTransaccion (Codigo, Naturaleza, Appcxc, AppPercepcion, IsRetencion) VALUES "
            "('FC', 2, 1, 0, 0), ('NC', 1, 1, 0, 0), ('FX', 2, 0, 0, 0);"
            "INSERT INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('30', 'Credito a treinta dias', 30), "
            "('CO', 'Contado', 0);"
            "INSERT INTO Cuentas (Cuenta, Nombre) VALUES ('        C1', 'Cliente Uno'), ('        C2', 'Cliente Dos');"
            // A charges invoice of 100.00 plus 10.00 for other accounts, paid 30.00 before and 50.00 after the cut-off.
            "INSERT INTO Transaccion (Codigo, CONTROL, Numero, Fecha, Cuenta, FormaPago, ValorBruto, ValorDescuento, "
            "ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno) VALUES "
            "('FC', 'K1', '1', '2024-05-01', '        C1', '30', 1000000, 0, 0, 0, 0, 100000),"
            "('NC', 'K2', '2', '2024-06-20', '        C1', '30', 200000, 0, 0, 0, 0, 0),"
            "('FC', 'K3', '3', '2024-06-10', '        C1', 'CO', 500000, 0, 0, 0, 0, 0),"
            "('FC', 'K4', '4', '2024-07-01', '        C1', '30', 500000, 0, 0, 0, 0, 0),"
            "('FX', 'K5', '5', '2024-06-01', '        C1', '30', 500000, 0, 0, 0, 0, 0),"
            "('FC', 'K6', '6', '2024-01-01', '        C2', '30', 70000, 0, 0, 0, 0, 0);"
            "INSERT INTO DetDocumentos (ID, CONTROL, Fecha, Numero, ValorTotal) VALUES "
            "(1, 'R1', '2024-06-15', 'K1', 300000), (2, 'R2', '2024-07-05', 'K1', 500000),"
            "(3, 'R3', '2024-06-25', 'K2', 50000);"));
    }

    // Takes the account as a user would type it, unpadded, and leaves the padding to the report. A
    // bucket without a value shows as nothing between two bars.
    QStringList run(const char* account)
    {
        clsParameters bag;
        bag.add(bag.CreateParameter(QStringLiteral("FECHA"), 1, Value(QDate(2024, 6, 30)), 0, {}, 7));
        bag.add(bag.CreateParameter(QStringLiteral("CUENTA"), 1, Value(QString::fromLatin1(account)), 0, {}, 129));
        const QString table = stoProcAntiguedadAFecha().GenerateDataforReport(*scratch, bag);
        return rows(table, QStringLiteral("Naturaleza, Control, cuenta, valor, abonos, Saldo30, saldo45, saldo60, "
                                          "saldo90, Saldo120, saldo, nombrecuenta, fpago, status"));
    }
};

// K1 is 60 days old and owes 1100000 - 300000 = 800000, which goes to Saldo60. The credit note K2
// stays negative: -200000 less -50000 is -150000.
TEST_F(AgeingQueriesTest, DocumentsAndApplicationsUpToTheCutOff)
{
    const QStringList all{
        "2|K1|        C1|1100000|300000|||800000|||800000|Cliente Uno|Credito a treinta dias|Vencida",
        "1|K2|        C1|-200000|-50000|-150000|||||-150000|Cliente Uno|Credito a treinta dias|",
        "2|K6|        C2|70000|0|||||70000|70000|Cliente Dos|Credito a treinta dias|Vencida"};
    EXPECT_EQ(run("Todas las cuentas").join(u'\n').toStdString(), all.join(u'\n').toStdString());
    EXPECT_EQ(run(" C2"), all.mid(2));
    EXPECT_EQ(run("c1"), all.mid(0, 2));  // codes compare as the year's collation does
    // In capitals the phrase is not the one for all accounts, so it is taken as a code and matches
    // no account.
    EXPECT_TRUE(run("TODAS LAS CUENTAS").isEmpty());
}

// Both ageings give one figure for one date: each account's open balance at
// the cut-off, credit notes counted, whichever report prints it.
TEST_F(AgeingQueriesTest, BothAgeingsGiveOneFigureForOneDate)
{
    // Gives both accounts a seller code that falls between the seller limits passed to the second
    // report.
    exec(QStringLiteral("UPDATE Cuentas SET Vendedor = '01'"));
    // The account is trimmed so that padded and unpadded codes give the same key, and the column
    // names are arguments because the two tables spell them differently.
    const auto perAccount = [this](const QString& table, const char* account, const char* saldo) {
        return rows(table, QStringLiteral("trim(%1), %2").arg(QLatin1String(account), QLatin1String(saldo)));
    };
    // An account may have several lines, one for each document, so they are added up before
    // comparing: C1 is 800000 + -150000 = 650000.
    const auto summed = [](const QStringList& lines) {
        std::map<QString, qint64> sums;
        for (const QString& line : lines)
            sums[line.section(u'|', 0, 0)] += line.section(u'|', 1).toLongLong();
        return sums;
    };
    clsParameters bag;
    bag.add(bag.CreateParameter(QStringLiteral("FECHA"), 1, Value(QDate(2024, 6, 30)), 0, {}, 7));
    bag.add(bag.CreateParameter(QStringLiteral("CUENTA"), 1, Value(QStringLiteral("Todas las cuentas")), 0, {}, 129));
    const auto atDate = summed(perAccount(stoProcAntiguedadAFecha().GenerateDataforReport(*scratch, bag), "cuenta", "saldo"));
    // The limits run from blanks to the character 0xFE, wide enough to take in both accounts and
    // their seller.
    ReportCommand command = test::commandOf(
        {{u"mFecha"_qs, 7, 0, Value(QDate(2024, 6, 30))}, test::text("mVendedorI", u"  "_qs),
         test::text("mVendedorF", u"þþ"_qs), test::text("mCuentaI", QString(10, u' ')),
         test::text("mCuentaF", QString(10, QChar(0xFE)))});
    // Sorting by name or by code may change the order of the lines but not the sum of an account.
    for (const qint64 alphabetical : {0, 1}) {
        SCOPED_TRACE(alphabetical);
        const PreparedData ageing =
            prepare("Antiguedadcxc", command, test::optionsOf({{"OrdenAlfabetico", Value(alphabetical)}}));
        EXPECT_EQ(summed(perAccount(ageing.tables.first(), "Cuenta", "Saldo")), atDate);
    }
    // Pins the figure itself, since two empty or equally wrong reports would also agree with each
    // other. at() throws if C1 is missing.
    EXPECT_EQ(atDate.at(u"C1"_qs), 800000 - 150000);
}

}  // namespace
}  // namespace nv::report::addons
