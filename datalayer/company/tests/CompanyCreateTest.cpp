#include "datalayer/company/BasNorvanta.h"
#include "datalayer/company/CompanyErrors.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/errors/DataErrors.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/QtPrinters.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace nv {
namespace {

using test::TestInstallation;

// Creation also makes a first year, and the tests expect it to be the current one.
QString currentYear()
{
    return QString::number(QDate::currentDate().year());
}

class CompanyCreation : public testing::Test {
protected:
    std::shared_ptr<clsEmpresa> newItem(const QString& name = QStringLiteral("Empresa.nv1")) const
    {
        auto item = clsEmpresa::create(m_installation.paths());
        item->setFileName(m_installation.dataFile(name));
        item->setYears(0);
        item->setNombre(QStringLiteral("Comercial Norte"));
        return item;
    }
    QStringList dataFiles() const { return QDir(m_installation.dataDir()).entryList(QDir::Files, QDir::Name); }

    // The creation fails with `number` and leaves the data folder as it was.
    NvError expectRefusal(const std::shared_ptr<clsEmpresa>& item, qint32 number) const
    {
        // Compares file names only. A test that cares about the contents of an existing file has
        // to read them itself.
        const QStringList before = dataFiles();
        try {
            item->Create(item);
        } catch (const NvError& error) {
            EXPECT_EQ(error.number(), number) << error.what();
            EXPECT_EQ(dataFiles(), before);
            return error;
        }
        // FAIL() returns without a value and so cannot be used in a function that returns one;
        // this records the failure and goes on to a dummy error numbered 0.
        ADD_FAILURE() << "the creation did not fail";
        return NvError(0, {});
    }

    TestInstallation m_installation;
};

TEST_F(CompanyCreation, MakesTheCompanyFileWithItsSetupTemplatesYearAndFirstUser)
{
    const auto item = newItem();
    // If creation copied this value, the setup row would hold 99 and the comparison with
    // iniVersion() below would fail.
    item->setDBFVersion(99);  // the file records the program's versions, not these
    item->setAttrib(5, 1);
    ASSERT_EQ(item->Create(item), item);
    EXPECT_EQ(item->Connection(), nullptr);  // not opened

    const auto company = test::inspect(item->FileName());
    EXPECT_EQ(test::rowCount(*company, QStringLiteral("Norvanta")), 0);
    EXPECT_EQ(test::rowCount(*company, QStringLiteral("setup")), 1);
    EXPECT_EQ(test::scalar(*company, QStringLiteral("SELECT Empresa FROM setup")).toString(),
              QStringLiteral("Comercial Norte"));
    // Narrowed to float before comparing, because a decimal fraction such as 2.1 differs between
    // double and float.
    const auto stored = [&company](const char16_t* column) {
        return static_cast<float>(
            test::scalar(*company, QStringLiteral("SELECT %1 FROM setup").arg(QString::fromUtf16(column))).toDouble());
    };
    EXPECT_FLOAT_EQ(stored(u"DBFVersion"), item->iniVersion());
    EXPECT_FLOAT_EQ(stored(u"QDFVersion"), item->iniQdfVersion());
    EXPECT_EQ(test::scalar(*company, QStringLiteral("SELECT Attrib5 FROM setup")).toInt32(), 1);
    EXPECT_EQ(test::scalar(*company, QStringLiteral("SELECT TazaImpuesto FROM setup")).toCurrency(),
              Currency::fromInt(13));
    // Sorting in the inner query fixes the order in which the rows are joined, so a single text
    // checks the number, order and names of the styles.
    EXPECT_EQ(test::scalar(*company, QStringLiteral("SELECT group_concat(Estilo || ':' || Nombre, '|') FROM "
                                                    "(SELECT * FROM Estilos ORDER BY Estilo)"))
                  .toString(),
              QStringLiteral("01:Cobros a clientes|02:Pago a Proveedores|03:Ingresos en efectivos|"
                             "04:Egresos en efectivos"));
    EXPECT_EQ(test::rowCount(*company, QStringLiteral("Users")), 1);
    EXPECT_EQ(test::scalar(*company, QStringLiteral("SELECT \"User\" FROM Users WHERE RightAppend = 1 AND "
                                                    "RightEdit = 1 AND RightDelete = 1"))
                  .toString(),
              QStringLiteral("Supervisor"));
    // The password is stored hashed, never as typed.
    EXPECT_NE(test::scalar(*company, QStringLiteral("SELECT Password FROM Users")).toString(),
              TestInstallation::InitialPassword);

    const QString yearPath = datafiles::yearFilePath(item->FileName(), currentYear());
    // Joins everything into one value on purpose: in SQL a NULL in any of the twelve ROM columns
    // makes the sum and the whole text NULL. The final 0 therefore needs each of them to be filled
    // in.
    EXPECT_EQ(test::scalar(*company, QStringLiteral("SELECT \"Year\" || '|' || FileName || '|' || "
                                                    "(ROM1+ROM2+ROM3+ROM4+ROM5+ROM6+ROM7+ROM8+ROM9+ROM10+ROM11+ROM12) "
                                                    "FROM Annos"))
                  .toString(),
              currentYear() + u'|' + yearPath + QStringLiteral("|0"));

    // The year lives in a file of its own, found through the path that the company's Annos row was
    // just shown to hold.
    const auto year = test::inspect(yearPath);
    EXPECT_EQ(test::scalar(*year, QStringLiteral("SELECT group_concat(nombre, ',') FROM (SELECT * FROM Meses "
                                                 "ORDER BY Mes)"))
                  .toString(),
              QStringLiteral("Enero,Febrero,Marzo,Abril,Mayo,Junio,Julio,Agosto,Septiembre,Octubre,Noviembre,"
                             "Diciembre"));
    EXPECT_EQ(test::rowCount(*year, QStringLiteral("FormasPago")), 13);
    EXPECT_EQ(test::scalar(*year, QStringLiteral("SELECT Nombre FROM Bodegas WHERE Bodega = '01'")).toString(),
              QStringLiteral("Principal"));
    EXPECT_TRUE(db::QueryStore(*year, db::QueryStore::Layout::DataFile).exists(QStringLiteral("SQLPartidas")));
}

TEST_F(CompanyCreation, RefusesAPathWhereAFileStandsAndLeavesItUntouched)
{
    const auto item = newItem();
    QFile existing(item->FileName());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    // Plain text and not a database, so the refusal has to rest on the file being there, not on
    // its being a company.
    existing.write("no es una empresa");
    existing.close();
    const NvError error = expectRefusal(item, dataerr::DatabaseExists);
    EXPECT_EQ(error.description(), QStringLiteral("Base de datos ya existe"));
    EXPECT_EQ(error.source(), QStringLiteral("clsEmpresa.Create"));
    // Read back because the listing in expectRefusal() would not notice a file that was emptied or
    // overwritten.
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "no es una empresa");
}

TEST_F(CompanyCreation, NeedsTheSchemaAndQueryFilesBesideTheProgram)
{
    QFile::remove(m_installation.resourceFile(QStringLiteral("Norvanta.QDF")));
    NvError error = expectRefusal(newItem(), dataerr::ConfigurationMissing);
    EXPECT_EQ(error.description(), QStringLiteral("No existe el archivo de configuración <Norvanta.qdf>"));
    EXPECT_EQ(error.source(), QStringLiteral("clsEmpresa.create"));

    // Both files are gone now, and the error names the schema file, which shows that it is checked
    // before the query file.
    QFile::remove(m_installation.schemaFile());
    error = expectRefusal(newItem(), dataerr::ConfigurationMissing);
    EXPECT_EQ(error.description(), QStringLiteral("No existe el archivo de configuración <Norvanta.ini>"));
}

TEST_F(CompanyCreation, ASchemaFileThatDescribesNoTablesLeavesNoFileBehind)
{
    // The list of tables is cut to zero while the sections stay in place. The error then names the
    // file alone, without the table name that a faulty section adds.
    m_installation.setSchemaValue(QStringLiteral("GENERAL"), QStringLiteral("SysObjects"), QStringLiteral("0"));
    const NvError error = expectRefusal(newItem(), dataerr::ConfigurationInvalid);
    EXPECT_EQ(error.description(), QStringLiteral("El archivo de configuracion no es valido <Norvanta.ini>"));
}

TEST_F(CompanyCreation, ATableSectionWithoutFieldsNamesTheTableAndLeavesNoFileBehind)
{
    // Estilos belongs to the company file and Meses to the year file, so the two cases fail in
    // different classes, as their sources show.
    const struct {
        const char16_t* table;
        const char16_t* source;
    } cases[] = {{u"Estilos", u"clsEmpresa.create"}, {u"Meses", u"clsAnnos.create"}};
    for (const auto& c : cases) {
        const QString table = QString::fromUtf16(c.table);
        const QString count = QStringLiteral("Fieldcount");
        // The real count is kept and put back at the end of the round. Otherwise Estilos would
        // still be broken when Meses is tried, and the error could name the wrong table.
        const QString fields = BasNorvanta::GetIniValue(m_installation.schemaFile(), table, count, {});
        m_installation.setSchemaValue(table, count, QStringLiteral("0"));
        const NvError error = expectRefusal(newItem(), dataerr::ConfigurationInvalid);
        EXPECT_EQ(error.description(),
                  QStringLiteral("El archivo de configuracion no es valido <Norvanta.ini>|") + table);
        EXPECT_EQ(error.source(), QString::fromUtf16(c.source));
        m_installation.setSchemaValue(table, count, fields);
    }
}

TEST_F(CompanyCreation, AFailureWhileWritingIsReportedAndDeletesEveryFileItMade)
{
    const auto reporter = std::make_shared<RecordingErrorReporter>();
    const ErrorReporterScope scope(reporter);
    // A name longer than its column fails the setup row.
    auto item = newItem();
    item->setNombre(QString(101, u'x'));
    NvError error = expectRefusal(item, dberr::DataOverflow);
    EXPECT_EQ(error.source(), QStringLiteral("clsEmpresa"));
    // Exactly one report is expected although the error passes through the creation and on to the
    // caller. It is counted before the second creation, which runs under the same reporter.
    ASSERT_EQ(reporter->reports().size(), 1);
    EXPECT_EQ(reporter->reports()[0].procedure, QStringLiteral("clsEmpresa"));

    // A user column too narrow for "Supervisor" fails after the year file was made.
    m_installation.setSchemaValue(QStringLiteral("Users"), QStringLiteral("Field1"), QStringLiteral("User,10,5,0,"));
    // "Supervisor" has 10 characters and the column now takes 5. The folder listing must still
    // come back as it was, although more files exist by the time this fails.
    error = expectRefusal(newItem(), dberr::DataOverflow);
    EXPECT_EQ(error.source(), QStringLiteral("clsEmpresa"));
}

TEST_F(CompanyCreation, AsksForTheFirstUsersPasswordTwiceWhenTheInstallationKeepsNone)
{
    const TestInstallation noInitialPassword(QString{});
    const auto prompter = std::make_shared<ScriptedPrompter>();
    const PrompterScope scope(prompter);
    // The first round gives two different passwords and then acknowledges the message; the second
    // round gives the same one twice. That makes five prompts, with the message third, at index 2.
    prompter->thenType(QStringLiteral("uno")).thenType(QStringLiteral("otro")).thenAnswer(Prompter::Answer::Ok);
    prompter->thenType(QStringLiteral("secreta")).thenType(QStringLiteral("secreta"));
    auto item = clsEmpresa::create(noInitialPassword.paths());
    item->setFileName(noInitialPassword.dataFile(QStringLiteral("Nueva.nv1")));
    item->Create(item);
    // Nothing is left in the script, so the creation asked for each prepared answer.
    EXPECT_EQ(prompter->pending(), 0);
    ASSERT_EQ(prompter->asked().size(), 5);
    EXPECT_TRUE(prompter->asked()[0].secret);
    EXPECT_EQ(prompter->asked()[2].text, QStringLiteral("Las claves no coinciden"));

    // Opens the file through a fresh object with the typed password, which proves that the
    // password from the second round is the one stored.
    const auto opened = clsEmpresa::create(noInitialPassword.paths());
    EXPECT_NE(opened->OpenEmpresa(item->FileName(), QStringLiteral("Supervisor"), QStringLiteral("secreta")), nullptr);
    opened->CloseEmpresa();
}

TEST_F(CompanyCreation, DecliningToGiveTheFirstPasswordCreatesNothing)
{
    const TestInstallation noInitialPassword(QString{});
    const auto prompter = std::make_shared<ScriptedPrompter>();
    const PrompterScope scope(prompter);
    // An empty optional plays the user who closes the prompt without typing a password.
    prompter->thenType(std::nullopt);
    auto item = clsEmpresa::create(noInitialPassword.paths());
    item->setFileName(noInitialPassword.dataFile(QStringLiteral("Nueva.nv1")));
    try {
        item->Create(item);
        FAIL() << "the creation must stop";
    } catch (const NvError& error) {
        EXPECT_EQ(error.number(), companyerr::CreationCancelled);
    }
    EXPECT_TRUE(QDir(noInitialPassword.dataDir()).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace nv
