/*
 * Supplies the common ground of the list tests: a sample layout, a company made once per program
 * and a table refilled before each test. Suite set-up creates the company on first use; SetUp then
 * installs the prompter and error recorder and rebuilds Muestras, and TearDown takes both hooks
 * out again. In between, the helpers write altered layouts, bind lists to the year connection and
 * run SQL.
 */
#include "controls/lists/tests/ListsTestSupport.h"

#include "controls/lists/RecordListBase.h"
#include "controls/widgets/UiErrors.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

namespace nv::test {

// Tests edit this text by exact match, for example on ListMaxLineas="1000", so spacing and
// attribute order matter. The order of the Filters entries also fixes the field indexes used by
// the filter tests.
const char* const SampleLayout = R"(<?xml version="1.0"?>
<lrfmt Caption="Muestras" Key="Codigo" ListMaxLineas="1000"
       ListSQLSource="SELECT Codigo, Nombre, Importe, Fecha, Cantidad, Grupo FROM Muestras ORDER BY Codigo">
  <Columns>
    <!-- comments between entries are allowed -->
    <c ColWidth="15" ColCaption="Codigo" ColAligment="0" ColFieldname="Codigo"/>
    <c ColWidth="35" ColCaption="Nombre" ColAligment="0" ColFieldname="Nombre"/>
    <c ColWidth="20" ColCaption="Importe" ColAligment="1" ColFieldname="Importe"/>
    <c ColWidth="15" ColCaption="Fecha" ColAligment="2" ColFieldname="Fecha"/>
    <c ColWidth="15" ColCaption="Cantidad" ColAligment="1" ColFieldname="Cantidad"/>
  </Columns>
  <Tabs>
    <t tabID="1" tabName="Grupos" tabSQLSource="SELECT DISTINCT Grupo, 'Grupo ' || Grupo FROM Muestras ORDER BY Grupo"
       tabFieldname="Grupo" tabDefFunc="Grupo" tabDefValue="'%'" tabDefCaption="Todos"/>
    <t tabID="2" tabName="Nombres" tabSQLSource="" tabFieldname="Nombre" tabDefFunc="Nombre" tabDefValue="'%'" tabDefCaption="Todos"/>
  </Tabs>
  <Filters>
    <f fltName="Nombre" fltType="0" fltFieldtype="0" fltSQL=""/>
    <f fltName="Importe" fltType="0" fltFieldtype="0" fltSQL=""/>
    <f fltName="Fecha" fltType="0" fltFieldtype="1" fltSQL=""/>
    <f fltName="Grupo" fltType="1" fltFieldtype="0" fltSQL="SELECT DISTINCT Grupo, 'Grupo ' || Grupo FROM Muestras ORDER BY Grupo"/>
    <f fltName="Cantidad" fltType="0" fltFieldtype="0" fltSQL=""/>
  </Filters>
</lrfmt>
)";

namespace {

std::unique_ptr<TestInstallation> s_installation;
std::unique_ptr<TestCompany> s_company;

// The company lives until the test program ends.
class ListsCompany : public ::testing::Environment {
public:
    void TearDown() override
    {
        // The company was built on the installation, so it goes first.
        s_company.reset();
        s_installation.reset();
    }
};

// Registration happens during static initialisation, before main; googletest takes ownership of
// the object.
[[maybe_unused]] const ::testing::Environment* const Registered =
    ::testing::AddGlobalTestEnvironment(new ListsCompany);

}  // namespace

void ListsTest::SetUpTestSuite()
{
    // This runs once for each suite derived from ListsTest; later suites reuse the first one's
    // company.
    if (s_company)
        return;
    s_installation = std::make_unique<TestInstallation>();
    s_company = std::make_unique<TestCompany>(*s_installation);
}

void ListsTest::SetUp()
{
    m_prompterScope = std::make_unique<PrompterScope>(m_prompts);
    // The handler captures this fixture, so TearDown must clear it before the fixture is
    // destroyed.
    setUiErrorHandler([this](const NvError& error, const QString&) { m_errors.append(error); });
    exec(QStringLiteral("DROP TABLE IF EXISTS Muestras"));
    using db::FieldType;
    db::Catalogue(year()).createTable({QStringLiteral("Muestras"),
                                       {{QStringLiteral("Codigo"), int(FieldType::Text), 10, 0, {}},
                                        {QStringLiteral("Nombre"), int(FieldType::Text), 50, 0, {}},
                                        {QStringLiteral("Importe"), int(FieldType::Currency), 0, 0, {}},
                                        {QStringLiteral("Fecha"), int(FieldType::Date), 0, 0, {}},
                                        {QStringLiteral("Cantidad"), int(FieldType::Double), 0, 0, {}},
                                        {QStringLiteral("Grupo"), int(FieldType::Text), 10, 0, {}}},
                                       {}});
    // The rows cover a time after the date, quotes and SQL inside text, nulls, and negative and
    // zero amounts. Importe is in ten-thousandths, so 12345000 is 1234.50 and -52500 is -5.25.
    exec(QStringLiteral("INSERT INTO Muestras VALUES "
                        "('A1', 'Alfa', 12345000, '2024-01-05', 1.5, 'A'),"
                        "('A2', 'O''Neil', 100000, '2024-02-10 08:00:00', 2, 'A'),"
                        "('B1', 'Beta; DROP TABLE Muestras', 2500007500, '2024-03-01', NULL, 'B'),"
                        "('B2', 'Ñandú', -52500, NULL, 3, 'B'),"
                        "('C''1', 'x'' OR ''1''=''1', 0, '2024-12-31', 0, 'C''D')"));
}

void ListsTest::TearDown()
{
    setUiErrorHandler({});
    m_prompterScope.reset();
    EXPECT_EQ(m_prompts->pending(), 0) << "answers left unused";
}

db::Connection& ListsTest::year()
{
    return s_company->yearConnection();
}

std::shared_ptr<db::Connection> ListsTest::yearPtr() const
{
    return year().shared_from_this();
}

QString ListsTest::yearPath()
{
    return year().path();
}

void ListsTest::exec(const QString& sql)
{
    year().executeScript(sql);
}

QString ListsTest::writeFile(const QString& name, const QString& text) const
{
    const QString path = m_dir.filePath(name);
    // The destructor flushes and closes the file on return, so callers can read it at once.
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    return path;
}

QString ListsTest::writeLayout(const QList<std::pair<QString, QString>>& changes) const
{
    QString text = QString::fromUtf8(SampleLayout);
    // Replacements run in order, each on the result of the one before and on every occurrence. The
    // check catches a text the sample does not hold, which would otherwise leave the layout
    // unaltered without notice.
    for (const auto& [from, to] : changes) {
        EXPECT_TRUE(text.contains(from)) << from.toStdString();
        text.replace(from, to);
    }
    // The name is fixed, so each call within a test replaces the layout written before.
    return writeFile(QStringLiteral("layout.conf"), text);
}

void ListsTest::bind(RecordListBase& list, const QString& layoutPath) const
{
    list.setLrConnection(yearPtr());
    list.setLrDataSource(yearPath());
    list.setLrConfigFileName(layoutPath);
}

void ListsTest::onModal(const std::function<void(QWidget*)>& action)
{
    // The zero timer fires once an event loop runs, normally the modal window's own, so onModal
    // must be called before the code that opens the window. The action is copied because the timer
    // fires after this call returns.
    QTimer::singleShot(0, [action] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        action(modal);
    });
}

}  // namespace nv::test
