/*
 * Checks a company object as clsEmpresa::create builds it from the paths of a test installation:
 * its starting values, the limits on its texts and numbers, the versions it takes from the schema
 * file, and the shared pointer to the current company. Each test sets up an installation first and
 * creates the company after it. A test that edits or deletes the schema file does so before
 * create, because create is what reads it.
 */
#include "datalayer/company/BasNorvanta.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "runtime/NvError.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "security/clsUser.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/QtPrinters.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace nv {
namespace {

using test::TestInstallation;

TEST(CompanyObject, StartsWithTheDefaultsOfANewCompany)
{
    const TestInstallation installation;
    const auto company = clsEmpresa::create(installation.paths());
    EXPECT_EQ(company->TazaImpuesto(), Currency::fromInt(13));
    EXPECT_EQ(company->Moneda(), 1);
    EXPECT_EQ(company->FormatoCuenta(), QStringLiteral("3222222222"));
    EXPECT_EQ(company->LibroLegal(), QStringLiteral("L I B R O  C A J A  -  D I A R I O  -  M A Y O R"));
    EXPECT_EQ(company->ConceptoLegal(), QStringLiteral("Concentración de operaciones"));
    EXPECT_EQ(company->ConnectionString(), QStringLiteral("Provider=Microsoft.jet.oledb.4.0;Data Source="));
    EXPECT_TRUE(company->Nit().isEmpty());
    EXPECT_TRUE(company->Nombre().isEmpty());
    // Slots 1 and 30 are the two ends of the valid range.
    EXPECT_EQ(company->Attrib(1), 0);
    EXPECT_EQ(company->Attrib(30), 0);
    EXPECT_FALSE(company->ServerInstance());
    EXPECT_EQ(company->Annos()->Count(), 0);
    // The list of years points back to the very object that owns it, not to a copy.
    EXPECT_EQ(company->Annos()->Empresa(), company.get());
    EXPECT_EQ(company->Connection(), nullptr);
    // User() is never null on a new company; it is a user object whose code is empty.
    EXPECT_TRUE(company->User()->User().isEmpty());
    // The versions the program expects, from its schema file.
    EXPECT_FLOAT_EQ(company->DBFVersion(), company->iniVersion());
    EXPECT_FLOAT_EQ(company->qdfVersion(), company->iniQdfVersion());
    // Without this check the two comparisons above would also pass with zero on both sides, as
    // happens when there is no schema file.
    EXPECT_GT(company->iniVersion(), 0.0f);
}

TEST(CompanyObject, AnEmptySetupTextIsStoredAsTheColumnsWidthInBlanks)
{
    const TestInstallation installation;
    const auto company = clsEmpresa::create(installation.paths());
    using Setter = void (clsEmpresa::*)(const QString&);
    using Getter = const QString& (clsEmpresa::*)() const;
    // Each row pairs a setter with its getter and the width of the column, so one loop covers all
    // the fields.
    const struct {
        Setter set;
        Getter get;
        int width;
    } fields[] = {
        {&clsEmpresa::setNombre, &clsEmpresa::Nombre, 100},
        {&clsEmpresa::setDireccion, &clsEmpresa::Direccion, 50},
        {&clsEmpresa::setMunicipio, &clsEmpresa::Municipio, 25},
        {&clsEmpresa::setNit, &clsEmpresa::Nit, 14},
        {&clsEmpresa::setNRC, &clsEmpresa::NRC, 10},
        {&clsEmpresa::setGiro, &clsEmpresa::Giro, 30},
        {&clsEmpresa::setFormatoCuenta, &clsEmpresa::FormatoCuenta, 10},
        {&clsEmpresa::setLibroLegal, &clsEmpresa::LibroLegal, 50},
        {&clsEmpresa::setConceptoLegal, &clsEmpresa::ConceptoLegal, 50},
        {&clsEmpresa::setinipath, &clsEmpresa::inipath, 50},
    };
    for (const auto& field : fields) {
        (company.get()->*field.set)(QString());
        // For Nit this means 14 blanks, so isEmpty() is false after the call, although a new
        // company's Nit is empty.
        EXPECT_EQ((company.get()->*field.get)(), QString(field.width, u' '));
        // Any other text is kept as it is, blanks included.
        (company.get()->*field.set)(QStringLiteral("  "));
        // Two blanks stay two: only an empty text is filled up, a short one is not.
        EXPECT_EQ((company.get()->*field.get)(), QStringLiteral("  "));
    }
}

TEST(CompanyObject, YearsAndOptionSlotsRefuseValuesTheyCannotHold)
{
    const TestInstallation installation;
    const auto company = clsEmpresa::create(installation.paths());
    company->setYears(0);
    EXPECT_EQ(company->Years(), 0);
    company->setYears(12);
    try {
        // The largest signed 16-bit number is 32767, so 40000 must raise Overflow instead of
        // wrapping to a negative count.
        company->setYears(40000);
        FAIL() << "40000 does not fit in 16 bits";
    } catch (const NvError& error) {
        EXPECT_EQ(error.number(), rt::Overflow);
    }
    // The refused value leaves the earlier one in place.
    EXPECT_EQ(company->Years(), 12);

    company->setAttrib(16, 1);
    EXPECT_EQ(company->Attrib(16), 1);
    // 0 and 31 lie just outside the slots 1 to 30; one is tried by reading and the other by
    // writing.
    EXPECT_THROW(company->Attrib(0), NvError);
    EXPECT_THROW(company->setAttrib(31, 1), NvError);
}

TEST(CompanyObject, WithoutASchemaFileEveryVersionIsZero)
{
    const TestInstallation installation;
    QFile::remove(installation.schemaFile());
    const auto company = clsEmpresa::create(installation.paths());
    EXPECT_EQ(company->iniVersion(), 0.0f);
    EXPECT_EQ(company->iniQdfVersion(), 0.0f);
    EXPECT_EQ(company->iniCustomQdfVersion(), 0.0f);
    // The company's own version starts from the schema file's, so it is zero as well.
    EXPECT_EQ(company->DBFVersion(), 0.0f);
}

TEST(CompanyObject, AVersionThatIsNoNumberIsReportedAndRaised)
{
    const TestInstallation installation;
    installation.setSchemaValue(QStringLiteral("GENERAL"), QStringLiteral("Version"), QStringLiteral("abc"));
    const auto reporter = std::make_shared<RecordingErrorReporter>();
    // The recorder has to be in place before create runs, since the error is reported during that
    // call.
    const ErrorReporterScope scope(reporter);
    try {
        clsEmpresa::create(installation.paths());
        FAIL() << "a version that is no number must fail";
    } catch (const NvError& error) {
        EXPECT_EQ(error.number(), rt::TypeMismatch);
        EXPECT_EQ(error.source(), QStringLiteral("clsEmpresa"));
    }
    // The failure is reported once although it is also thrown. ASSERT stops the test here when the
    // list is empty, before reports()[0] is read.
    ASSERT_EQ(reporter->reports().size(), 1);
    EXPECT_EQ(reporter->reports()[0].procedure, QStringLiteral("clsEmpresa"));
    EXPECT_TRUE(reporter->reports()[0].fromDataLayer);
}

TEST(CompanyObject, TheCompanyCreatedLastIsTheCurrentOne)
{
    const TestInstallation installation;
    const auto first = clsEmpresa::create(installation.paths());
    EXPECT_EQ(BasNorvanta::gEmpresa(), first);
    const auto second = clsEmpresa::create(installation.paths());
    // The first company is still held here, so the change comes from the second create and not
    // from the first one being destroyed.
    EXPECT_EQ(BasNorvanta::gEmpresa(), second);
}

TEST(CompanyObject, TheQueryRoleRequestNeverRefuses)
{
    const TestInstallation installation;
    const auto company = clsEmpresa::create(installation.paths());
    // Starts as true so that the check below proves the call itself wrote false.
    bool refused = true;
    EXPECT_EQ(company->RolRequestQuery(QStringLiteral("Marcas"), refused, {}), 0);
    EXPECT_FALSE(refused);
}

}  // namespace
}  // namespace nv
