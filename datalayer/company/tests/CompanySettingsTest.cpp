/*
 * Checks how the settings and the setup row of a company are stored, read back and guarded. Tests
 * write through clsEmpresa and look at the rows with plain SQL on the company's own connection, or
 * change the rows with SQL and ask the objects, which tells apart what is held in memory and what
 * is in the file. saveCompanySetup joins the setup row, the settings and the month flags in one
 * write, so a failure in one part has to leave file and objects unchanged. Writes depend on the
 * stored edit right and on an open company.
 */
#include "datalayer/company/CompanySetup.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/errors/DataErrors.h"
#include "security/clsUser.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ErrorOf.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

using test::TestCompany;
using test::TestInstallation;

class CompanySettings : public testing::Test {
protected:
    // Counts over the connection the company itself uses, so it sees what that connection has
    // written.
    qint64 settingRows() const { return test::rowCount(m_company.companyConnection(), QStringLiteral("settings")); }

    TestInstallation m_installation;
    // Built from m_installation, which therefore has to be declared before it.
    TestCompany m_company{m_installation};
    clsEmpresa& company() { return m_company.company(); }
};

TEST_F(CompanySettings, ASettingNeverSetReadsItsDefault)
{
    EXPECT_EQ(company().GlobalPropertyGet(QStringLiteral("Facturacion"), QStringLiteral("DefaultCant"),
                                          QStringLiteral("1")),
              QStringLiteral("1"));
    // Without a third argument the default is an empty text, so a caller cannot tell a missing
    // setting from an empty one here.
    EXPECT_EQ(company().GlobalPropertyGet(QStringLiteral("Facturacion"), QStringLiteral("DefaultCant")), QString());
}

TEST_F(CompanySettings, SettingAddsOneRowAndChangesItAfterwards)
{
    EXPECT_TRUE(company().GlobalPropertySet(QStringLiteral("System"), QStringLiteral("ID"), QStringLiteral("01")));
    EXPECT_EQ(settingRows(), 1);
    // The caller gives no owner; the row gets '00' by itself.
    EXPECT_EQ(test::scalar(m_company.companyConnection(), QStringLiteral("SELECT Owner FROM settings")).toString(),
              QStringLiteral("00"));
    // Letter case does not tell settings apart.
    company().GlobalPropertySet(QStringLiteral("SYSTEM"), QStringLiteral("id"), QStringLiteral("02"));
    EXPECT_EQ(settingRows(), 1);
    EXPECT_EQ(company().GlobalPropertyGet(QStringLiteral("system"), QStringLiteral("Id")), QStringLiteral("02"));
}

TEST_F(CompanySettings, NamesAndValuesWithQuotesAreStoredLikeAnyOther)
{
    const QString section = QStringLiteral("Sec'ción");
    // Pasted unescaped into a condition, this name would make it true for any row. The second
    // setting below is there so that such a read could return the wrong one.
    const QString property = QStringLiteral("a\" OR '1'='1");
    company().GlobalPropertySet(section, property, QStringLiteral("valor'; DROP TABLE settings; --"));
    company().GlobalPropertySet(QStringLiteral("Otra"), QStringLiteral("Clave"), QStringLiteral("x"));
    EXPECT_EQ(company().GlobalPropertyGet(section, property), QStringLiteral("valor'; DROP TABLE settings; --"));
    // Two rows show that the table outlived the value holding a DROP TABLE and that the second
    // setting did not replace the first.
    EXPECT_EQ(settingRows(), 2);
}

TEST_F(CompanySettings, ASettingWithoutAValueReadsAsNotSet)
{
    company().GlobalPropertySet(QStringLiteral("Security"), QStringLiteral("SecBindDayLock"), QStringLiteral("1"));
    // No WHERE is needed, as the setting above is the only row. With its value gone the read must
    // give the default '0' and not the '1' stored before.
    m_company.companyConnection().executeScript(QStringLiteral("UPDATE settings SET \"Value\" = NULL"));
    EXPECT_EQ(company().GlobalPropertyGet(QStringLiteral("Security"), QStringLiteral("SecBindDayLock"),
                                          QStringLiteral("0")),
              QStringLiteral("0"));
}

TEST_F(CompanySettings, UpdateRewritesTheSetupRowButNotItsVersions)
{
    db::Connection& file = m_company.companyConnection();
    // Written straight to the file, so the open object does not know these numbers. An Update that
    // wrote its own versions would overwrite them.
    file.executeScript(QStringLiteral("UPDATE setup SET QDFVersion = 7, CustomQDFVer = 3"));
    const double schema = test::scalar(file, QStringLiteral("SELECT DBFVersion FROM setup")).toDouble();
    company().setNombre(QStringLiteral("Otro Nombre"));
    company().setTazaImpuesto(Currency::fromDouble(12.5));
    company().setAttrib(30, 4);
    // Changes the object only: the file must still show the version read above after Update.
    company().setDBFVersion(42);
    company().Update(company());
    EXPECT_EQ(test::scalar(file, QStringLiteral("SELECT Empresa || '|' || Attrib30 FROM setup")).toString(),
              QStringLiteral("Otro Nombre|4"));
    EXPECT_EQ(test::scalar(file, QStringLiteral("SELECT TazaImpuesto FROM setup")).toCurrency(),
              Currency::fromDouble(12.5));
    EXPECT_EQ(test::scalar(file, QStringLiteral("SELECT DBFVersion FROM setup")).toDouble(), schema);
    // The columns hold real numbers, so SQLite joins them into text with a decimal, 7 as 7.0.
    EXPECT_EQ(test::scalar(file, QStringLiteral("SELECT QDFVersion || '|' || CustomQDFVer FROM setup")).toString(),
              QStringLiteral("7.0|3.0"));
}

TEST_F(CompanySettings, SettingsAndTheSetupRowNeedTheStoredEditRight)
{
    const qint64 rows = settingRows();
    m_company.storeRights({true, false, true});
    company().User()->setRightEdit(true);  // the object's right counts for nothing
    // This changes the name in memory; only Update would bring it to the file, and the last check
    // shows that it did not.
    company().setNombre(QStringLiteral("Otro Nombre"));
    EXPECT_EQ(test::errorNumberOf([&] { company().Update(company()); }), dataerr::NoEditRight.number);
    EXPECT_EQ(test::errorNumberOf([&] {
                  company().GlobalPropertySet(QStringLiteral("System"), QStringLiteral("ID"), QStringLiteral("01"));
              }),
              dataerr::NoEditRight.number);
    // The refused setting must not have left a row behind.
    EXPECT_EQ(settingRows(), rows);
    EXPECT_NE(test::scalar(m_company.companyConnection(), QStringLiteral("SELECT Empresa FROM setup")).toString(),
              QStringLiteral("Otro Nombre"));
}

// A plain TEST, since the fixture would open a company. Here clsEmpresa is created and left
// closed, and even reading a setting throws instead of giving a default.
TEST(CompanySettingsClosed, NeedAnOpenCompany)
{
    const TestInstallation installation;
    const auto company = clsEmpresa::create(installation.paths());
    EXPECT_THROW(company->GlobalPropertyGet(QStringLiteral("a"), QStringLiteral("b")), NvError);
    EXPECT_THROW(company->GlobalPropertySet(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")), NvError);
    EXPECT_THROW(company->Update(*company), NvError);
}


// The whole setup goes in at once: setup row, settings and the months given.
TEST_F(CompanySettings, ASetupIsStoredWholeOrNotAtAll)
{
    auto& file = m_company.companyConnection();
    const qint16 year = m_company.year().Year();
    // Starts from the present values, so the fields not changed below are stored as they were.
    SetupFields fields = SetupFields::of(company());
    fields.nombre = QStringLiteral("Ferreteria Central");
    fields.tazaImpuesto = Currency::fromInt(15);
    // The array counts from zero and the attributes from one: attrib[16] comes back as Attrib(17)
    // and as column Attrib17.
    fields.attrib[16] = 7;  // slot 17, which no window binds, travels as it is
    const QList<SettingValue> settings{{QStringLiteral("System"), QStringLiteral("ID"), QStringLiteral("01")},
                                       {QStringLiteral("Facturacion"), QStringLiteral("AutoPrecPorcVal"),
                                        QStringLiteral("1234.50")}};
    // The second entry names a year thirty before the open one. The later save goes through with
    // it in the list.
    const QList<MonthFlag> months{{year, 3, true}, {static_cast<qint16>(year - 30), 1, true}};

    // A failure at the last setting: nothing of the setup changes anywhere.
    file.executeScript(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON settings "
                                      "WHEN NEW.\"Property\" = 'AutoPrecPorcVal' BEGIN SELECT RAISE(ABORT, 'lleno'); END"));
    const QString nameBefore = company().Nombre();
    EXPECT_THROW(saveCompanySetup(company(), fields, settings, months), NvError);
    // The objects in memory must not run ahead of the file, so name, attribute and month are
    // checked as well as the rows.
    EXPECT_EQ(company().Nombre(), nameBefore);
    EXPECT_EQ(company().Attrib(17), 0);
    EXPECT_FALSE(m_company.year().ROM(3));
    // Zero, not one: the setting that had gone in before the failure is gone too.
    EXPECT_EQ(settingRows(), 0);
    EXPECT_EQ(test::scalar(file, QStringLiteral("SELECT Empresa FROM setup")).toString(), nameBefore);
    EXPECT_EQ(test::scalar(file, QStringLiteral("SELECT ROM3 FROM Annos")).toInt64(), 0);

    file.executeScript(QStringLiteral("DROP TRIGGER refuse"));
    saveCompanySetup(company(), fields, settings, months);
    EXPECT_EQ(company().Nombre().trimmed(), QStringLiteral("Ferreteria Central"));
    EXPECT_EQ(company().TazaImpuesto(), Currency::fromInt(15));
    EXPECT_TRUE(m_company.year().ROM(3));
    EXPECT_FALSE(m_company.year().ROM(4));
    EXPECT_EQ(test::scalar(file, QStringLiteral("SELECT Attrib17 FROM setup")).toInt64(), 7);
    // Month 3 was given and month 4 was not, so the sum is 1 + 0.
    EXPECT_EQ(test::scalar(file, QStringLiteral("SELECT ROM3 + ROM4 FROM Annos")).toInt64(), 1);
    EXPECT_EQ(company().GlobalPropertyGet(QStringLiteral("Facturacion"), QStringLiteral("AutoPrecPorcVal")),
              QStringLiteral("1234.50"));
}

TEST_F(CompanySettings, MonthsChangedByAnotherWorkstationAreReadAgain)
{
    m_company.companyConnection().executeScript(QStringLiteral("UPDATE Annos SET ROM5 = 1"));
    // The year object answers from memory and does not see the changed row until ReloadMonths
    // reads it.
    EXPECT_FALSE(m_company.year().ROM(5));
    company().Annos()->ReloadMonths();
    EXPECT_TRUE(m_company.year().ROM(5));
}

}  // namespace
}  // namespace nv
