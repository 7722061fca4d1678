#include "datalayer/ledger/tests/LedgerFixture.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsCollTipoCuenta.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/DataErrors.h"
#include "security/clsUser.h"

#include <QSignalSpy>

namespace nv::test {
namespace {

using AccountPtr = std::shared_ptr<clsItemCuenta>;

class ChartTest : public LedgerTest {
protected:
    clsCollCuenta& chart() const { return journal().catalogo(); }
    clsCollTipoCuenta& types() const { return chart().TipoCuenta(); }

    AccountPtr account(const QString& code, const QString& type, const QString& movement = QStringLiteral("2")) const
    {
        auto a = std::make_shared<clsItemCuenta>();
        a->setCodigoCuenta(code);
        a->setNombreCuenta(QStringLiteral("Cuenta ") + code);
        a->setTipoMovimiento(movement);
        a->setTipoCuenta(types().Item(type));
        return a;
    }
    static int saldosOf(const QString& code)
    {
        return count(QStringLiteral("SELECT COUNT(*) FROM Saldos WHERE CodigoCuenta = '%1'").arg(accountCode(code)));
    }
    void post(const QString& code) const
    {
        auto e = entry(day(2, 1), {{u"5101", u"1", u"0"}});
        e->Detalle()->Item(1)->setCodigoCuenta(code);
        e->Detalle()->add(line({u"2101", u"0", u"1"}));
        e->setAbonos(e->Cargos());
        journal().add(e);
    }
};

TEST_F(ChartTest, AccountWritesInsideACallersTransactionFollowItsOutcome)
{
    QSignalSpy added(&chart(), &clsCollCuenta::NewItem);
    QSignalSpy changed(&chart(), &clsCollCuenta::ChangeItem);
    QSignalSpy removed(&chart(), &clsCollCuenta::RemoveItem);
    const qint32 before = chart().Count();
    const AccountPtr a = account(QStringLiteral("1105"), QStringLiteral("01"));
    const QString unsaved = a->Bookmark().toString();
    {
        db::Transaction caller(yearConnection());
        chart().add(a);
        EXPECT_EQ(added.count(), 0) << "nothing is announced before the caller commits";
    }
    EXPECT_EQ(added.count(), 0);
    EXPECT_EQ(chart().Count(), before);
    EXPECT_EQ(a->Bookmark().toString(), unsaved);
    EXPECT_EQ(saldosOf(QStringLiteral("1105")), 0);

    ASSERT_EQ(chart().add(a), a);
    EXPECT_EQ(added.count(), 1);
    {
        db::Transaction caller(yearConnection());
        chart().Update(a);
        chart().Remove(QStringLiteral("1105"));
    }
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_TRUE(chart().Item(QStringLiteral("1105")));
    EXPECT_EQ(chart().Count(), before + 1);
}

TEST_F(ChartTest, AccountTypesProposeFreeCodesAndStayWhileAnAccountUsesThem)
{
    EXPECT_EQ(types().Count(), 5);
    EXPECT_EQ(types().Item(QStringLiteral("02"))->Naturaleza(), 2);
    EXPECT_FALSE(types().Item(QStringLiteral("77")));
    EXPECT_EQ(types().getCorrelat(), QStringLiteral("06"));

    const NvError inUse = errorOf([&] { types().Remove(QStringLiteral("05")); });
    EXPECT_EQ(inUse.number(), dataerr::RecordRelated.number);
    EXPECT_EQ(types().Status(), StatusObjectEnum::SONormal);
    EXPECT_TRUE(types().Item(QStringLiteral("05")));

    auto added = std::make_shared<clsItemTipoCuenta>();
    added->setTipoCuenta(QStringLiteral("99"));
    added->setDescripcion(QStringLiteral("Orden"));
    added->setNaturaleza(1);
    types().add(added);
    EXPECT_EQ(types().getCorrelat(), QStringLiteral("06")) << "after 99 the first free code, never one in use";
    EXPECT_EQ(types().Remove(QStringLiteral("99")), 1);

    const NvError notCached = errorOf([&] { types().Update(QStringLiteral("77")); });
    EXPECT_EQ(notCached.number(), dataerr::RecordNotFound.number);
    EXPECT_EQ(types().Status(), StatusObjectEnum::SOProcessCancel);
}

TEST_F(ChartTest, TypeWritesAskTheRightAndTheRoleRequestOfTipoCuentas)
{
    StandInYear restricted(year());
    restricted.refusedRoles = {QStringLiteral("Add:TipoCuentas")};
    const auto journalOfAna = connectedJournal(restricted);
    clsCollTipoCuenta& restrictedTypes = journalOfAna->catalogo().TipoCuenta();
    auto added = std::make_shared<clsItemTipoCuenta>();
    added->setTipoCuenta(QStringLiteral("06"));
    EXPECT_EQ(errorOf([&] { restrictedTypes.add(added); }).number(), dataerr::NoAppendRight.number);
    EXPECT_EQ(restrictedTypes.Status(), StatusObjectEnum::SONotRight);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Tipos")), 5);
}

TEST_F(ChartTest, ANewAccountGetsTwelveZeroBalanceRowsInItsTransaction)
{
    QSignalSpy added(&chart(), &clsCollCuenta::NewItem);
    const qint32 before = chart().Count();
    const AccountPtr a = account(QStringLiteral("1105"), QStringLiteral("01"));
    ASSERT_EQ(chart().add(a), a);
    EXPECT_EQ(added.count(), 1);
    EXPECT_EQ(chart().Count(), before + 1);
    EXPECT_EQ(saldosOf(QStringLiteral("1105")), 12);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(DISTINCT Mes) FROM Saldos WHERE trim(CodigoCuenta) = '1105' "
                                   "AND SaldoActual = 0 AND Cargos = 0")),
              12);
    for (qint16 month = 1; month <= 12; ++month)
        EXPECT_EQ(chart().Saldos(month, QStringLiteral("1105")), Currency());

    const AccountPtr read = chart().Item(QStringLiteral("1105"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->CodigoCuenta(), QStringLiteral("1105        "));
    EXPECT_EQ(read->TipoCuenta()->TipoCuenta(), QStringLiteral("01"));
    EXPECT_EQ(read->User(), QStringLiteral("Supervisor"));
    EXPECT_EQ(read->DateEdit(), QDate::currentDate());

    // The same code again fails at the table's key: nothing of it stays.
    const NvError duplicate = errorOf([&] { chart().add(account(QStringLiteral("1105"), QStringLiteral("01"))); });
    EXPECT_EQ(duplicate.source(), QStringLiteral("clsCollCuenta.add"));
    EXPECT_EQ(chart().Status(), StatusObjectEnum::SOProcessCancel);
    EXPECT_EQ(saldosOf(QStringLiteral("1105")), 12);
    EXPECT_EQ(chart().Count(), before + 1);
    EXPECT_EQ(added.count(), 1);
}

TEST_F(ChartTest, AccountsUnderOneFirstCharacterShareOneNature)
{
    struct Case {
        const char* code;
        const char* type;
        bool accepted;
    } cases[] = {
        {"1103", "02", false},  // accounts under "1" are debit
        {"1103", "05", true},   // another debit type
        {"6", "02", true},      // first-level accounts are not compared
        {"61", "01", false},    // now "6" is stored with a credit type
        {"61", "04", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const AccountPtr a = account(QString::fromLatin1(c.code), QString::fromLatin1(c.type));
        if (c.accepted) {
            EXPECT_EQ(chart().add(a), a);
        } else {
            const NvError error = errorOf([&] { chart().add(a); });
            EXPECT_EQ(error.number(), dataerr::IncompatibleNature.number);
            EXPECT_EQ(error.description(), QStringLiteral("la naturaleza del registro no es compatible"));
            EXPECT_EQ(chart().Status(), StatusObjectEnum::SONormal);
            EXPECT_EQ(saldosOf(QString::fromLatin1(c.code)), 0);
        }
    }
}

TEST_F(ChartTest, AnAccountWithPostingsIsNeitherRemovedNorMadeATitleAccount)
{
    post(QStringLiteral("5101"));
    const AccountPtr salaries = chart().Item(QStringLiteral("5101 "));
    ASSERT_TRUE(salaries);
    salaries->setTipoMovimiento(QStringLiteral("1"));
    const NvError title = errorOf([&] { chart().Update(salaries); });
    EXPECT_EQ(title.description(), QStringLiteral("la naturaleza del registro no es compatible\r\n"
                                                  "Cuenta tiene movimientos, no puede ser de titulo"));
    EXPECT_EQ(chart().Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(text(QStringLiteral("SELECT TipoMovimiento FROM Catalogo WHERE trim(CodigoCuenta) = '5101'")),
              QStringLiteral("2"));
    salaries->setTipoMovimiento(QStringLiteral("2"));
    salaries->setNombreCuenta(QStringLiteral("Sueldos y salarios"));
    EXPECT_TRUE(chart().Update(salaries));
    EXPECT_EQ(chart().Item(QStringLiteral("5101"))->NombreCuenta(), QStringLiteral("Sueldos y salarios"));

    // Codes typed without their padding find the same rows.
    EXPECT_FALSE(chart().RecordIsEmpty(QStringLiteral("5101")));
    struct Case {
        const char* code;
        int result;  // 0: refused as related
    } cases[] = {{"5101", 0}, {"5", 0}, {"1102", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        if (c.result == 0) {
            EXPECT_EQ(errorOf([&] { chart().Remove(code); }).number(), dataerr::RecordRelated.number);
            EXPECT_EQ(saldosOf(code), 12);
        } else {
            QSignalSpy removed(&chart(), &clsCollCuenta::RemoveItem);
            EXPECT_EQ(chart().Remove(code), 1);
            EXPECT_EQ(removed.count(), 1);
            EXPECT_EQ(saldosOf(code), 0);
            EXPECT_FALSE(chart().Item(code));
        }
    }
    const AccountPtr missing = account(QStringLiteral("1199"), QStringLiteral("01"));
    EXPECT_EQ(errorOf([&] { chart().Update(missing); }).number(), dataerr::RecordNotFound.number);
    EXPECT_EQ(chart().Status(), StatusObjectEnum::SONormal);
}

TEST_F(ChartTest, ASaveOverAnAccountAnotherWorkstationChangedSinceItWasReadIsRefused)
{
    const AccountPtr here = chart().Item(QStringLiteral("1102"));
    ASSERT_TRUE(here);
    inspect(yearConnection().path())
        ->executeScript(QStringLiteral("UPDATE Catalogo SET NombreCuenta = 'Bancos y cajas' WHERE trim(CodigoCuenta) = '1102'"));
    here->setConcepto(QStringLiteral("Depositos"));
    EXPECT_EQ(errorOf([&] { chart().Update(here); }).number(), dataerr::ChangedElsewhere.number);
    EXPECT_EQ(chart().Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(chart().Item(QStringLiteral("1102"))->Concepto().trimmed(), QString());

    const AccountPtr again = chart().Item(QStringLiteral("1102"));
    again->setConcepto(QStringLiteral("Depositos"));
    EXPECT_TRUE(chart().Update(again));
    again->setConcepto(QStringLiteral("Depositos y retiros"));
    EXPECT_TRUE(chart().Update(again));
    const AccountPtr stored = chart().Item(QStringLiteral("1102"));
    EXPECT_EQ(stored->NombreCuenta().trimmed(), QStringLiteral("Bancos y cajas"));
    EXPECT_EQ(stored->Concepto().trimmed(), QStringLiteral("Depositos y retiros"));
}

TEST_F(ChartTest, ADeleteOfAnAccountAnotherWorkstationChangedSinceItWasReadIsRefused)
{
    const AccountPtr here = chart().Item(QStringLiteral("1102"));
    ASSERT_TRUE(here);
    inspect(yearConnection().path())
        ->executeScript(QStringLiteral("UPDATE Catalogo SET NombreCuenta = 'Bancos y cajas' WHERE trim(CodigoCuenta) = '1102'"));
    QSignalSpy removed(&chart(), &clsCollCuenta::RemoveItem);
    EXPECT_EQ(errorOf([&] { chart().Remove(here); }).number(), dataerr::ChangedElsewhere.number);
    EXPECT_EQ(chart().Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(saldosOf(QStringLiteral("1102")), 12);
    EXPECT_EQ(chart().Item(QStringLiteral("1102"))->NombreCuenta().trimmed(), QStringLiteral("Bancos y cajas"));
    EXPECT_EQ(removed.count(), 0);

    EXPECT_EQ(chart().Remove(chart().Item(QStringLiteral("1102"))), 1);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(saldosOf(QStringLiteral("1102")), 0);
}

TEST_F(ChartTest, AccountWritesAskTheRightAndTheRoleRequestOfCatalogo)
{
    StandInYear restricted(year());
    const auto journalOfAna = connectedJournal(restricted);
    clsCollCuenta& restrictedChart = journalOfAna->catalogo();
    const AccountPtr caja = chart().Item(QStringLiteral("1101"));
    struct Case {
        const char* role;
        std::function<void()> write;
        DataErrorCode code;
    } cases[] = {
        {"Add:Catalogo", [&] { restrictedChart.add(account(QStringLiteral("1109"), QStringLiteral("01"))); },
         dataerr::NoAppendRight},
        {"Update:Catalogo", [&] { restrictedChart.Update(caja); }, dataerr::NoEditRight},
        {"Remove:Catalogo", [&] { restrictedChart.Remove(QStringLiteral("1102")); }, dataerr::NoDeleteRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        restricted.refusedRoles = {QString::fromLatin1(c.role)};
        EXPECT_EQ(errorOf(c.write).number(), c.code.number);
        EXPECT_EQ(restrictedChart.Status(), StatusObjectEnum::SONotRight);
    }
    storeRights({false, true, true});
    // The right of the user object, which any caller may set, counts for nothing.
    company().User()->setRightAppend(true);
    EXPECT_EQ(errorOf([&] { chart().add(account(QStringLiteral("1109"), QStringLiteral("01"))); }).number(),
              dataerr::NoAppendRight.number);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM Catalogo")), 15);
}

TEST_F(ChartTest, ReadsFindFilterAndListAccounts)
{
    EXPECT_FALSE(chart().Item(QStringLiteral("9999")));
    EXPECT_TRUE(reports().isEmpty());
    EXPECT_TRUE(chart().Find(QStringLiteral("1101")));
    EXPECT_TRUE(chart().Find(QStringLiteral("1%")));
    EXPECT_FALSE(chart().Find(QStringLiteral("110")));
    exec(QStringLiteral("INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) "
                        "VALUES ('111         ', NULL, '77', 1)"));
    const AccountPtr odd = chart().Item(QStringLiteral("111"));
    ASSERT_TRUE(odd);
    EXPECT_TRUE(odd->NombreCuenta().isEmpty()) << "a Null name reads as empty";
    EXPECT_FALSE(odd->TipoCuenta()) << "a type that is not among the year's types";
    EXPECT_TRUE(chart().Find(QStringLiteral("11%")));

    exec(QStringLiteral("UPDATE Saldos SET SaldoActual = 1234567 WHERE Mes = 4 AND trim(CodigoCuenta) = '1101'"));
    EXPECT_EQ(chart().Saldos(4, QStringLiteral("1101")), amount(u"123.4567"));
    EXPECT_EQ(chart().Saldos(4, QStringLiteral("8888")), Currency());

    chart().Filter(ListFilter().where(QStringLiteral("TipoCuenta"), ListFilter::Equal, Value(QStringLiteral("01"))));
    EXPECT_EQ(chart().Count(), 4);
    db::Recordset list = chart().GetRecordSet();
    ASSERT_EQ(list.recordCount(), 4);
    EXPECT_EQ(list.field(QStringLiteral("CodigoCuenta")).textOr(), accountCode(QStringLiteral("1")));
    chart().Filter({});
    EXPECT_EQ(chart().Count(), 16);
}

TEST_F(ChartTest, SearchesWithTextsNoCodeCanHoldFindNothingAndSayNothing)
{
    const QString nul(1, QChar(0));
    for (const QString& text : {QStringLiteral("11") + nul + QStringLiteral("01"), nul, QStringLiteral("1101000000000"),
                                QStringLiteral("1101") + nul.repeated(20)}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(chart().Item(text));
        EXPECT_FALSE(chart().Find(text));
        chart().Filter(ListFilter().where(QStringLiteral("NombreCuenta"), ListFilter::Like, Value(text)));
        EXPECT_EQ(chart().Count(), 0);
        chart().Filter({});
    }
    EXPECT_TRUE(reports().isEmpty()) << reports().first().description.toStdString();
}

TEST(LedgerItems, AccountPropertiesKeepTheirStoredForm)
{
    clsItemCuenta a;
    EXPECT_TRUE(a.CodigoCuenta().isEmpty());
    a.setCodigoCuenta(QString());
    EXPECT_EQ(a.CodigoCuenta(), QString(12, QLatin1Char(' ')));
    a.setCodigoCuenta(QStringLiteral("1101"));
    EXPECT_EQ(a.CodigoCuenta(), QStringLiteral("1101        "));
    try {
        a.setCodigoCuenta(QStringLiteral("1101000000000"));
        ADD_FAILURE() << "a code of 13 characters was accepted";
    } catch (const NvError& e) {
        EXPECT_EQ(e.number(), rt::InvalidArgument);
    }
    EXPECT_EQ(a.CodigoCuenta(), QStringLiteral("1101        "));
    a.setNombreCuenta(QString());
    EXPECT_EQ(a.NombreCuenta(), QString(50, QLatin1Char(' ')));
    a.setConcepto(QString());
    EXPECT_EQ(a.Concepto(), QStringLiteral(" "));
    a.setTipoMovimiento(QStringLiteral("1"));
    EXPECT_EQ(a.TipoMovimiento(), QStringLiteral("1"));
    for (const auto& [given, number] : {std::pair{"uno", rt::TypeMismatch}, std::pair{"40000", rt::Overflow}}) {
        try {
            a.setTipoMovimiento(QString::fromLatin1(given));
            ADD_FAILURE() << given;
        } catch (const NvError& e) {
            EXPECT_EQ(e.number(), number);
        }
    }
    EXPECT_EQ(a.TipoMovimiento(), QStringLiteral("1"));
}

}  // namespace
}  // namespace nv::test
