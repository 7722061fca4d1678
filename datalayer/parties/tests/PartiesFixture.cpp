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

const char16_t* const RoleActions[] = {u"Add", u"Update", u"Remove"};

// The company is made by the first suite and closed when the test program ends.
class PartiesCompany : public ::testing::Environment {
public:
    void TearDown() override { PartiesTest::closeCompany(); }
};

[[maybe_unused]] const ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new PartiesCompany);

}  // namespace

std::shared_ptr<db::Connection> PartiesYear::yearConnection() const
{
    return connection ? connection : m_year.yearConnection();
}

std::shared_ptr<clsUser> PartiesYear::loggedUser() const
{
    return m_year.loggedUser();
}

bool PartiesYear::roleRefused(RoleAction action, const QString& role) const
{
    return refusedRoles.contains(QString::fromUtf16(RoleActions[static_cast<int>(action)]) + u':' + role);
}

bool PartiesYear::monthReadOnly(int month) const
{
    return m_year.monthReadOnly(month);
}

bool PartiesYear::dayClosed(const QDate& day) const
{
    return m_year.dayClosed(day);
}

QList<YearCollection*> PartiesYear::yearCollections() const
{
    return m_year.yearCollections();
}

EventLog::EventLog(DataCollection& collection)
{
    QObject::connect(&collection, &DataCollection::NewItem,
                     [this](const DataItemPtr& item) { events << u"New:"_qs + item->keyText(); });
    QObject::connect(&collection, &DataCollection::ChangeItem,
                     [this](const DataItemPtr& item) { events << u"Change:"_qs + item->keyText(); });
    QObject::connect(&collection, &DataCollection::RemoveItem,
                     [this](const Value& code) { events << u"Remove:"_qs + code.toString(); });
}

void PartiesTest::SetUpTestSuite()
{
    if (s_company)
        return;
    s_installation = std::make_unique<TestInstallation>();
    s_company = std::make_unique<TestCompany>(*s_installation);
}

void PartiesTest::closeCompany()
{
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
    user().setRightAppend(true);
    user().setRightEdit(true);
    user().setRightDelete(true);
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
