/*
 * Holds one installation and one company in static members for the whole test program, and puts
 * the tables and the user's rights back to a known start before each test. The first suite to run
 * makes both; the registered environment closes them at the end. The static helpers reach the year
 * file through the company's connection, so they work only between these two points.
 */
#include "datalayer/parties/tests/PartiesFixture.h"

#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace nv::test {

std::unique_ptr<TestInstallation> PartiesTest::s_installation;
std::unique_ptr<TestCompany> PartiesTest::s_company;

namespace {

// The company is made by the first suite and closed when the test program ends.
class PartiesCompany : public ::testing::Environment {
public:
    void TearDown() override { PartiesTest::closeCompany(); }
};

// GoogleTest takes ownership of the environment and deletes it, so nothing here does.
[[maybe_unused]] const ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new PartiesCompany);

}  // namespace

void PartiesTest::SetUpTestSuite()
{
    // GoogleTest calls this for each suite built on the fixture; without the test, a later suite
    // would replace the company.
    if (s_company)
        return;
    s_installation = std::make_unique<TestInstallation>();
    s_company = std::make_unique<TestCompany>(*s_installation);
}

void PartiesTest::closeCompany()
{
    // The company was built on the installation, so it goes first.
    s_company.reset();
    s_installation.reset();
}

PartiesTest::PartiesTest()
{
    exec(u"DELETE FROM Sucursales; DELETE FROM Cuentas; DELETE FROM Transaccion; DELETE FROM Zonas;"
         " DELETE FROM TipoCuenta; DELETE FROM Vendedor;"
         " INSERT INTO Zonas (Zona, Nombre) VALUES ('00', 'Ninguna');"
         " INSERT INTO TipoCuenta (TipoCuenta, Nombre) VALUES ('00', 'Ninguna');"
         " INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('01', 'Oficina');"_qs);
    // The user belongs to the shared company, so a right that one test took away must be given
    // back here.
    user().setRightAppend(true);
    user().setRightEdit(true);
    user().setRightDelete(true);
    // The tests narrow the rights on the user object: it stands for the stored row.
    m_year.user = year().loggedUser();
}

clsAnno& PartiesTest::year()
{
    return s_company->year();
}

clsUser& PartiesTest::user()
{
    return *s_company->company().User();
}

db::Connection& PartiesTest::yearConnection()
{
    return s_company->yearConnection();
}

std::shared_ptr<db::Connection> PartiesTest::otherWorkstation()
{
    return inspect(yearConnection().path());
}

void PartiesTest::exec(const QString& sql)
{
    yearConnection().executeScript(sql);
}

int PartiesTest::count(const QString& sqlCount)
{
    return scalar(yearConnection(), sqlCount).toInt32();
}

QString PartiesTest::text(const QString& sqlOneValue)
{
    return scalar(yearConnection(), sqlOneValue).textOr();
}

}  // namespace nv::test
