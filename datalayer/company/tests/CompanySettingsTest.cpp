#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

using test::TestCompany;
using test::TestInstallation;

class CompanySettings : public testing::Test {
protected:
    qint64 settingRows() const { return test::rowCount(m_company.companyConnection(), QStringLiteral("settings")); }

    TestInstallation m_installation;
    TestCompany m_company{m_installation};
    clsEmpresa& company() { return m_company.company(); }
};

TEST_F(CompanySettings, ASettingNeverSetReadsItsDefault)
{
    EXPECT_EQ(company().GlobalPropertyGet(QStringLiteral("Facturacion"), QStringLiteral("DefaultCant"),
                                          QStringLiteral("1")),
              QStringLiteral("1"));
    EXPECT_EQ(company().GlobalPropertyGet(QStringLiteral("Facturacion"), QStringLiteral("DefaultCant")), QString());
}

TEST_F(CompanySettings, SettingAddsOneRowAndChangesItAfterwards)
{
    EXPECT_TRUE(company().GlobalPropertySet(QStringLiteral("System"), QStringLiteral("ID"), QStringLiteral("01")));
    EXPECT_EQ(settingRows(), 1);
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
    const QString property = QStringLiteral("a\" OR '1'='1");
    company().GlobalPropertySet(section, property, QStringLiteral("valor'; DROP TABLE settings; --"));
    company().GlobalPropertySet(QStringLiteral("Otra"), QStringLiteral("Clave"), QStringLiteral("x"));
    EXPECT_EQ(company().GlobalPropertyGet(section, property), QStringLiteral("valor'; DROP TABLE settings; --"));
    EXPECT_EQ(settingRows(), 2);
}

TEST_F(CompanySettings, ASettingWithoutAValueReadsAsNotSet)
{
    company().GlobalPropertySet(QStringLiteral("Security"), QStringLiteral("SecBindDayLock"), QStringLiteral("1"));
    m_company.companyConnection().executeScript(QStringLiteral("UPDATE settings SET \"Value\" = NULL"));
    EXPECT_EQ(company().GlobalPropertyGet(QStringLiteral("Security"), QStringLiteral("SecBindDayLock"),
                                          QStringLiteral("0")),
              QStringLiteral("0"));
}

TEST_F(CompanySettings, UpdateRewritesTheSetupRowButNotItsVersions)
{
    db::Connection& file = m_company.companyConnection();
    file.executeScript(QStringLiteral("UPDATE setup SET QDFVersion = 7, CustomQDFVer = 3"));
    const double schema = test::scalar(file, QStringLiteral("SELECT DBFVersion FROM setup")).toDouble();
    company().setNombre(QStringLiteral("Otro Nombre"));
    company().setTazaImpuesto(Currency::fromDouble(12.5));
    company().setAttrib(30, 4);
    company().setDBFVersion(42);
    company().Update(company());
    EXPECT_EQ(test::scalar(file, QStringLiteral("SELECT Empresa || '|' || Attrib30 FROM setup")).toString(),
              QStringLiteral("Otro Nombre|4"));
    EXPECT_EQ(test::scalar(file, QStringLiteral("SELECT TazaImpuesto FROM setup")).toCurrency(),
              Currency::fromDouble(12.5));
    EXPECT_EQ(test::scalar(file, QStringLiteral("SELECT DBFVersion FROM setup")).toDouble(), schema);
    EXPECT_EQ(test::scalar(file, QStringLiteral("SELECT QDFVersion || '|' || CustomQDFVer FROM setup")).toString(),
              QStringLiteral("7.0|3.0"));
}

TEST(CompanySettingsClosed, NeedAnOpenCompany)
{
    const TestInstallation installation;
    const auto company = clsEmpresa::create(installation.paths());
    EXPECT_THROW(company->GlobalPropertyGet(QStringLiteral("a"), QStringLiteral("b")), NvError);
    EXPECT_THROW(company->GlobalPropertySet(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")), NvError);
    EXPECT_THROW(company->Update(*company), NvError);
}

}  // namespace
}  // namespace nv
