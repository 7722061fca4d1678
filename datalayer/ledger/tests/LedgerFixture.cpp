/*
 * Builds the ground the ledger tests stand on: one company for the whole test program, reset to
 * the same small chart and an empty journal before each test. The first suite creates the
 * installation and company, SetUp() reseeds the tables and restores months and rights, and a
 * global test environment closes the company at the end. StandInYear forwards to the working year
 * unless a test gives it its own connection, user or refused roles. The remaining helpers build
 * entries in memory or read single values by SQL.
 */
#include "datalayer/ledger/tests/LedgerFixture.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "security/clsUser.h"

namespace nv::test {

std::unique_ptr<TestInstallation> LedgerTest::s_installation;
std::unique_ptr<TestCompany> LedgerTest::s_company;

namespace {

// Indexed by the numeric value of RoleAction, so the order here must match that enum.
const char16_t* const RoleActions[] = {u"Add", u"Update", u"Remove"};

// Types and accounts of the small chart: code, name, type, 1 title / 2 posting.
struct Account {
    const char16_t* code;
    const char16_t* name;
    const char16_t* type;
    int movement;
};

const Account Chart[] = {
    {u"1", u"Activo", u"01", 1},          {u"11", u"Activo corriente", u"01", 1},
    {u"1101", u"Caja", u"01", 2},         {u"1102", u"Bancos", u"01", 2},
    {u"2", u"Pasivo", u"02", 1},          {u"2101", u"Proveedores", u"02", 2},
    {u"3", u"Capital", u"03", 1},         {u"3101", u"Capital social", u"03", 2},
    {u"3201", u"Utilidad", u"03", 2},     {u"3202", u"Perdida", u"03", 2},
    {u"3301", u"Perdidas y ganancias", u"03", 2},
    {u"4", u"Ingresos", u"04", 1},        {u"4101", u"Ventas", u"04", 2},
    {u"5", u"Gastos", u"05", 1},          {u"5101", u"Sueldos", u"05", 2},
};

// Runs in one transaction, so a failure partway leaves the previous rows instead of half a chart.
void seedChart(db::Connection& connection)
{
    db::Transaction tx(connection);
    connection.executeScript(QStringLiteral(
        "DELETE FROM Detalles; DELETE FROM Partidas; DELETE FROM Saldos; DELETE FROM Catalogo; DELETE FROM Tipos;"
        "INSERT INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES ('01', 'Activo', 1), ('02', 'Pasivo', 2),"
        " ('03', 'Capital', 2), ('04', 'Ingresos', 2), ('05', 'Gastos', 1);"));
    for (const Account& a : Chart) {
        db::Command insert(connection, QStringLiteral("INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, "
                                                      "TipoMovimiento) VALUES (:code, :name, :type, :movement)"));
        // Codes are padded to 12 characters, so 1101 is followed by eight spaces; SQL that
        // compares a bare code has to trim the column.
        insert.bind(QStringLiteral("code"), Value(QString::fromUtf16(a.code).leftJustified(12)))
            .bind(QStringLiteral("name"), Value(QString::fromUtf16(a.name)))
            .bind(QStringLiteral("type"), Value(QString::fromUtf16(a.type)))
            .bind(QStringLiteral("movement"), Value(a.movement))
            .execute();
    }
    // Pairs each account with months 1 to 12 at zero balances: 15 accounts give 180 rows.
    connection.executeScript(QStringLiteral(
        "INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) "
        "SELECT m.Mes, c.CodigoCuenta, 0, 0, 0, 0 FROM Catalogo c, (WITH RECURSIVE n(Mes) AS (SELECT 1 UNION ALL "
        "SELECT Mes + 1 FROM n WHERE Mes < 12) SELECT Mes FROM n) m"));
    tx.commit();
}

}  // namespace

std::shared_ptr<db::Connection> StandInYear::yearConnection() const
{
    return connection ? connection : m_year.yearConnection();
}

std::shared_ptr<clsUser> StandInYear::loggedUser() const
{
    return user ? user : m_year.loggedUser();
}

bool StandInYear::roleRefused(RoleAction action, const QString& role) const
{
    // Builds the same text a test puts in refusedRoles, such as Add:Partidas. The working year's
    // own roles are not consulted.
    return refusedRoles.contains(QString::fromUtf16(RoleActions[static_cast<int>(action)]) + u':' + role);
}

bool StandInYear::monthReadOnly(int month) const
{
    return m_year.monthReadOnly(month);
}

bool StandInYear::dayClosed(const QDate& day) const
{
    return m_year.dayClosed(day);
}

QList<YearCollection*> StandInYear::yearCollections() const
{
    return m_year.yearCollections();
}

namespace {

// The company is made by the first ledger suite and closed when the test program ends.
class LedgerCompany : public ::testing::Environment {
public:
    void TearDown() override { LedgerTest::closeCompany(); }
};

// Registered during static initialisation, before the tests run. GoogleTest takes ownership of the
// environment and deletes it.
[[maybe_unused]] const ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new LedgerCompany);

}  // namespace

void LedgerTest::SetUpTestSuite()
{
    // Runs once for each suite built on this fixture; suites after the first reuse the company.
    if (s_company)
        return;
    s_installation = std::make_unique<TestInstallation>();
    s_company = std::make_unique<TestCompany>(*s_installation);
}

void LedgerTest::closeCompany()
{
    // The company was built on the installation, so it goes first.
    s_company.reset();
    s_installation.reset();
}

void LedgerTest::SetUp()
{
    seedChart(yearConnection());
    // Months and rights belong to the shared company, so what an earlier test changed would
    // otherwise carry over.
    for (int month = 1; month <= 12; ++month)
        year().setROM(month, false);
    const std::shared_ptr<clsUser>& user = company().User();
    user->setRightAppend(true);
    user->setRightEdit(true);
    user->setRightDelete(true);
    m_journal = connectedJournal(year());
}

void LedgerTest::TearDown()
{
    // Releases the journal while the year it is connected to still exists.
    m_journal.reset();
}

clsEmpresa& LedgerTest::company()
{
    return s_company->company();
}

clsAnno& LedgerTest::year()
{
    return s_company->year();
}

db::Connection& LedgerTest::yearConnection()
{
    return s_company->yearConnection();
}

Currency LedgerTest::amount(const char16_t* text)
{
    // The text must be a valid amount, because the parse result is dereferenced at once.
    return *Currency::parse(QString::fromUtf16(text));
}

std::unique_ptr<clsPartidas> LedgerTest::connectedJournal(YearContext& context)
{
    auto journal = std::make_unique<clsPartidas>();
    // ADD_FAILURE() marks the test failed without returning, which a function with a return value
    // needs; the caller still gets a journal object.
    if (!journal->connect(context))
        ADD_FAILURE() << "the journal did not connect";
    return journal;
}

std::shared_ptr<clsDetPartida> LedgerTest::line(const Line& values)
{
    auto line = std::make_shared<clsDetPartida>();
    line->setCodigoCuenta(QString::fromUtf16(values.account));
    line->setCargos(amount(values.cargos));
    line->setAbonos(amount(values.abonos));
    line->setConcepto(QStringLiteral("linea"));
    return line;
}

std::shared_ptr<clsPartida> LedgerTest::entry(const QDate& fecha, std::initializer_list<Line> lines,
                                              const QString& tipo)
{
    auto entry = std::make_shared<clsPartida>();
    entry->setFecha(fecha);
    entry->setTipo(tipo);
    entry->setCongra(QStringLiteral("Partida de prueba"));
    Currency cargos;
    Currency abonos;
    for (const Line& values : lines) {
        // The header totals come from the lines as added: debits of 100.25 and credits of 60 and
        // 40.25 give 100.25 on both sides. A test wanting an unbalanced header overwrites them
        // afterwards.
        const auto added = entry->Detalle()->add(line(values));
        cargos += added->Cargos();
        abonos += added->Abonos();
    }
    entry->setCargos(cargos);
    entry->setAbonos(abonos);
    return entry;
}

void LedgerTest::exec(const QString& sql)
{
    yearConnection().executeScript(sql);
}

int LedgerTest::count(const QString& sqlCount)
{
    // Text that is not a whole number, including the empty string of a query without rows, counts
    // as 0.
    return text(sqlCount).toInt();
}

QString LedgerTest::text(const QString& sqlOneValue)
{
    db::Recordset rows;
    rows.openStatic(db::Command(yearConnection(), sqlOneValue));
    return rows.eof() ? QString() : rows.field(0).textOr();
}

Currency LedgerTest::money(const QString& sqlOneValue)
{
    db::Recordset rows;
    rows.openStatic(db::Command(yearConnection(), sqlOneValue));
    // A query without rows gives a zero amount.
    return rows.eof() ? Currency() : storedAmount(rows.field(0));
}

}  // namespace nv::test
