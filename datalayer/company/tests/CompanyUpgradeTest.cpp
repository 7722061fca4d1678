/*
 * Opens companies whose files are behind what the installation ships and checks the rebuilt
 * result. The fixture makes a company and its year at the shipped version; a test then raises the
 * version in the installation's schema file or changes the query files, and the next OpenEmpresa
 * does the upgrade. Success shows as new version numbers, converted rows and stamped copies of the
 * old files. Refusals and failures are judged by comparing digests of the data folder before and
 * after. Further cases kill the upgrade half way and let another open settle it.
 */
#include "datalayer/company/BasNorvanta.h"
#include "datalayer/company/CompanyErrors.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/tests/KillAt.h"
#include "platform/db/Connection.h"
#include "platform/files/PresenceLock.h"
#include "platform/db/QueryStore.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ErrorOf.h"
#include "testsupport/QtPrinters.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nv {
namespace {

using test::TestCompany;
using test::TestInstallation;

// The section of the schema file that holds the version numbers.
const QString General = QStringLiteral("GENERAL");

class CompanyUpgrade : public testing::Test {
protected:
    // The file name is a parameter so that a derived fixture can run with another extension; the
    // default lets TEST_F construct this one. Each path is built from the member before it, so the
    // order of declaration matters.
    explicit CompanyUpgrade(const QString& fileName = QStringLiteral("Empresa.nv1"))
        : m_path(m_installation.dataFile(fileName)),
          m_yearPath(datafiles::yearFilePath(m_path, QString::number(QDate::currentDate().year())))
    {
        TestCompany::createFile(m_installation.paths(), m_path);
        // One article of Tipo 0 and one brand beside those the program makes. The rebuild turns
        // that 0 into 1, which lets a test tell the new file from the kept one.
        test::inspect(m_yearPath)->executeScript(
            QStringLiteral("INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo) VALUES ('A1', 'Uno', 0);"
                           "INSERT INTO Marcas (Marca, Nombre) VALUES ('07', 'Acme')"));
    }

    // The schema versions the program ships.
    double shippedVersion(const QString& key) const
    {
        // A key that is absent gives an empty text and so version 0.
        return BasNorvanta::GetIniValue(m_installation.schemaFile(), General, key, {}).toDouble();
    }

    // The program now expects the next schema version, whose brands have one more column.
    void raiseSchemaVersion() const
    {
        // Alters the installation's schema file, not the company, so the company's files are
        // behind from here on. To be called once per test: the version is counted from m_version,
        // while another call would add a further column.
        m_installation.setSchemaValue(General, QStringLiteral("Version"), QString::number(m_version + 1));
        const QString marcas = QStringLiteral("Marcas");
        const int fields = BasNorvanta::GetIniValue(m_installation.schemaFile(), marcas, QStringLiteral("Fieldcount"),
                                                    {})
                               .toInt();
        // The count and the number of the new field have to go up together: with 2 fields,
        // Fieldcount becomes 3 and the column is Field3.
        m_installation.setSchemaValue(marcas, QStringLiteral("Fieldcount"), QString::number(fields + 1));
        // The last part is the value that existing rows receive: the rebuilt brands all show Z in
        // Nuevo.
        m_installation.setSchemaValue(marcas, QStringLiteral("Field%1").arg(fields + 1),
                                      QStringLiteral("Nuevo,10,5,0,Z"));
    }

    std::shared_ptr<clsEmpresa> openAndClose() const
    {
        // A new object each time, so nothing remembered from an earlier open can hide what is in
        // the files.
        const auto company = clsEmpresa::create(m_installation.paths());
        const auto opened =
            company->OpenEmpresa(m_path, QStringLiteral("Supervisor"), TestInstallation::InitialPassword);
        if (opened)
            opened->CloseEmpresa();
        // The company is closed by now. Callers use the pointer only to see whether the open
        // succeeded; errors that OpenEmpresa throws pass through.
        return opened;
    }

    // Every file of the data folder with a digest of its content.
    QMap<QString, QByteArray> snapshot() const
    {
        // Keyed by name, so comparing two snapshots notices a file that was added, removed or
        // altered.
        QMap<QString, QByteArray> files;
        const QDir dir(m_installation.dataDir());
        // Presence-lock sidecars are no data.
        for (const QString& name : dir.entryList(QDir::Files)) {
            if (name.endsWith(QStringLiteral(".nvlock")))
                continue;
            QFile file(dir.filePath(name));
            file.open(QIODevice::ReadOnly);
            files.insert(name, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1));
        }
        return files;
    }
    QStringList dataFiles() const
    {
        // Sorted by name, which lets two lists be compared directly.
        return QDir(m_installation.dataDir()).entryList({QStringLiteral("*")}, QDir::Files, QDir::Name).filter(
            QRegularExpression(QStringLiteral("^(?!.*\\.nvlock$)")));
    }
    Value setup(const QString& column) const
    {
        // Reads through a separate connection, so it shows what is in the file and not what an
        // object holds.
        return test::scalar(*test::inspect(m_path), QStringLiteral("SELECT %1 FROM setup").arg(column));
    }

    TestInstallation m_installation;
    QString m_path;
    QString m_yearPath;
    // Read before a test touches the schema file, so it stays the version the company was made
    // with, and m_version + 1 is the raised one. It needs m_installation to be ready, hence its
    // place below it.
    double m_version = shippedVersion(QStringLiteral("Version"));
};

TEST_F(CompanyUpgrade, RebuildsEveryFileKeepingItsRowsAndTheOldFiles)
{
    raiseSchemaVersion();
    ASSERT_NE(openAndClose(), nullptr);

    const QString year = QFileInfo(m_yearPath).fileName();
    // The year's name is escaped because a dot in it would otherwise match any character. The end
    // anchor allows nothing behind the stamp.
    const QRegularExpression kept(
        QStringLiteral("^(Empresa\\.nv1|%1)_[0-9]{14}$").arg(QRegularExpression::escape(year)));
    const QStringList files = dataFiles();
    // Company and year, each as a rebuilt file and as a kept old one. A working file left behind
    // would make the count higher.
    ASSERT_EQ(files.size(), 4) << files.join(u' ').toStdString();
    EXPECT_TRUE(files.contains(QStringLiteral("Empresa.nv1")));
    EXPECT_TRUE(files.contains(year));
    EXPECT_EQ(files.filter(kept).size(), 2);

    EXPECT_EQ(setup(QStringLiteral("DBFVersion")).toDouble(), m_version + 1);
    const auto rebuilt = test::inspect(m_yearPath);
    // The inner query fixes the order in which the rows are joined. Each part is Marca, Nombre and
    // Nuevo, so brand 07 reads 07, Acme, Z.
    EXPECT_EQ(test::scalar(*rebuilt, QStringLiteral("SELECT group_concat(Marca || Nombre || Nuevo, ',') FROM "
                                                    "(SELECT * FROM Marcas ORDER BY Marca)"))
                  .toString(),
              QStringLiteral("00NingunaZ,07AcmeZ"));
    // The article was stored with Tipo 0 and the rebuild makes it 1.
    EXPECT_EQ(test::scalar(*rebuilt, QStringLiteral("SELECT Tipo FROM Articulos")).toInt32(), 1);
    EXPECT_EQ(test::rowCount(*rebuilt, QStringLiteral("Meses")), 12);
    EXPECT_TRUE(db::QueryStore(*rebuilt, db::QueryStore::Layout::DataFile).exists(QStringLiteral("SQLPartidas")));
    // The old year file is kept as it was.
    const QString keptYear = files.filter(kept).filter(year + u'_').first();
    EXPECT_EQ(test::scalar(*test::inspect(m_installation.dataFile(keptYear)),
                           QStringLiteral("SELECT Tipo FROM Articulos"))
                  .toInt32(),
              0);

    // The versions now agree: the next open rebuilds nothing.
    ASSERT_NE(openAndClose(), nullptr);
    // Another rebuild would have added stamped copies to the list.
    EXPECT_EQ(dataFiles(), files);
}

TEST_F(CompanyUpgrade, AmountsAnOlderFileKeptAsRealsOrNullsComeOverAsWholeNumbersAndStaySo)
{
    // As a file of an earlier version could hold them: an overflowed stock and a Null.
    test::inspect(m_yearPath)->executeScript(
        QStringLiteral("PRAGMA ignore_check_constraints = ON;"
                       "INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo) VALUES ('A2', 'Dos', 1);"
                       "UPDATE Articulos SET Existencia = 9.3e18 WHERE CodigoArticulo = 'A1';"
                       "UPDATE Articulos SET Existencia = NULL WHERE CodigoArticulo = 'A2'"));
    raiseSchemaVersion();
    ASSERT_NE(openAndClose(), nullptr);
    const auto year = test::inspect(m_yearPath);
    // The value too large is brought down to the largest integer and the Null becomes 0, in the
    // order A1, A2.
    EXPECT_EQ(test::scalar(*year, QStringLiteral("SELECT group_concat(typeof(Existencia) || ':' || Existencia) FROM "
                                                 "(SELECT Existencia FROM Articulos ORDER BY CodigoArticulo)"))
                  .toString(),
              QStringLiteral("integer:9223372036854775807,integer:0"));
    // A sum that leaves the range of amounts is refused with the overflow error, and nothing changes.
    for (const QString& sql : {QStringLiteral("UPDATE Articulos SET Existencia = Existencia + 1"),
                               QStringLiteral("UPDATE Articulos SET Existencia = 1.5"),
                               QStringLiteral("UPDATE Articulos SET Existencia = NULL")}) {
        // A1 is at the limit, so adding 1 makes SQLite turn the sum into a real. 1.5 is a real and
        // NULL has no integer type either, so the same check refuses all three.
        SCOPED_TRACE(sql.toStdString());
        EXPECT_EQ(test::errorOf([&] { year->executeScript(sql); }).number(), rt::Overflow);
    }
    // Counts the rows that are still 0. Had the first update kept its change to A2, that row would
    // be 1 and the sum 0.
    EXPECT_EQ(test::scalar(*year, QStringLiteral("SELECT sum(Existencia = 0) FROM Articulos")).toInt64(), 1);
}

TEST_F(CompanyUpgrade, AnUpgradeKilledAtAnyStepIsFinishedOrUndoneByTheNextOpen)
{
    // Lies apart from the data folder, so the copies do not show up in the lists of data files.
    // They are taken before the schema is raised and bring the old state back for each case.
    QTemporaryDir pristine(test::temporaryTemplate());
    for (const QString& file : {m_path, m_yearPath})
        ASSERT_TRUE(QFile::copy(file, pristine.filePath(QFileInfo(file).fileName())));
    raiseSchemaVersion();
    struct Case {
        // The name of a point in the upgrade, and below it which arrival there ends the run.
        const char* step;
        int occurrence;
    };
    // Before the swap, then after each of its four renames but the last.
    for (const Case& c : {Case{"upgrade.built", 1}, Case{"swap.renamed", 1}, Case{"swap.renamed", 2},
                          Case{"swap.renamed", 3}}) {
        SCOPED_TRACE(std::string(c.step) + " " + std::to_string(c.occurrence));
        for (const QString& file : {m_path, m_yearPath}) {
            // QFile::copy does not replace an existing file, so the one left by the previous case
            // goes first.
            datafiles::removeDataFile(file);
            ASSERT_TRUE(QFile::copy(pristine.filePath(QFileInfo(file).fileName()), file));
        }
        ASSERT_TRUE(test::killedAt(QString::fromLatin1(c.step), c.occurrence, [&] { openAndClose(); }));

        // Whether the open finishes the swap or undoes it and rebuilds, the result must be the
        // same: both files at the new schema.
        ASSERT_NE(openAndClose(), nullptr);
        EXPECT_EQ(setup(QStringLiteral("DBFVersion")).toDouble(), m_version + 1);
        // Checked apart from the setup row, which is in the company file and says nothing about
        // whether the year was swapped as well.
        EXPECT_TRUE(test::scalar(*test::inspect(m_yearPath), QStringLiteral("SELECT group_concat(Nuevo) FROM Marcas"))
                        .toString()
                        .startsWith(u'Z'))
            << "the year file has the new schema too";
        const QStringList files = dataFiles();
        EXPECT_TRUE(files.filter(QRegularExpression(QStringLiteral("nvwork|nvswap"))).isEmpty())
            << files.join(u' ').toStdString();
        // Clears the stamped copies before the next case. The optional number covers a copy that
        // has more behind its stamp; the live files have no fourteen digits at the end and stay.
        for (const QString& file : files)
            if (file.contains(QRegularExpression(QStringLiteral("_[0-9]{14}(_[0-9]+)?$"))))
                QFile::remove(m_installation.dataFile(file));
    }
}

TEST_F(CompanyUpgrade, AFailureWhileRebuildingLeavesEveryFileAsItWas)
{
    raiseSchemaVersion();
    // The warehouse "Principal" does not fit the new, narrower column.
    m_installation.setSchemaValue(QStringLiteral("Bodegas"), QStringLiteral("Field2"),
                                  QStringLiteral("Nombre,10,3,0,"));
    // Taken after the schema was changed, so any difference can only come from the failed open.
    const auto before = snapshot();
    EXPECT_THROW(openAndClose(), NvError);
    EXPECT_EQ(snapshot(), before);
    // The company file must keep the old version too, or the next open would take the year for
    // upgraded.
    EXPECT_EQ(setup(QStringLiteral("DBFVersion")).toDouble(), m_version);
}

// An earlier version defined columns and indexes otherwise (amounts and texts
// without their checks, the journal's indexes on fewer columns): its years
// are rebuilt with every row, as this version makes them.
TEST_F(CompanyUpgrade, AYearAnEarlierVersionDefinedOtherwiseIsUpgraded)
{
    const auto year = test::inspect(m_yearPath);
    QString marcas = test::scalar(*year, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Marcas'")).toString();
    // Matches the two kinds of checks the program writes: a limit on the length of a text and the
    // rule that an amount is an integer.
    const QRegularExpression checks(QStringLiteral(
        R"re( CONSTRAINT "nv(len|amt)_\w+" CHECK \((length\("\w+"\) <= \d+|typeof\("\w+"\) = 'integer')\))re"));
    marcas.replace(checks, QString());
    // Makes sure that the pattern caught every check. With one left over the table would not stand
    // for the older definition.
    ASSERT_FALSE(marcas.contains(QStringLiteral("CHECK"))) << marcas.toStdString();
    // The rows wait in a second table because dropping Marcas takes them with it. Val and Nz are
    // no functions of SQLite itself, so the index can only be made on a connection that supplies
    // them.
    year->executeScript(
        QStringLiteral("CREATE TABLE MarcasAntes AS SELECT * FROM Marcas; DROP TABLE Marcas; %1;"
                       "INSERT INTO Marcas SELECT * FROM MarcasAntes; DROP TABLE MarcasAntes;"
                       "DROP INDEX \"Partidas.NumeroPorTipo\"; DROP INDEX \"Partidas.ControlBinario\";"
                       "CREATE INDEX \"Partidas.NumeroPorTipo\" ON Partidas (Tipo, Val(Nz(Partida)));"
                       "CREATE INDEX \"Partidas.ControlBinario\" ON Partidas (CONTROL COLLATE BINARY)")
            .arg(marcas));
    raiseSchemaVersion();
    ASSERT_NE(openAndClose(), nullptr);
    EXPECT_EQ(setup(QStringLiteral("DBFVersion")).toDouble(), m_version + 1);
    const auto rebuilt = test::inspect(m_yearPath);
    EXPECT_EQ(test::scalar(*rebuilt, QStringLiteral("SELECT group_concat(Marca || Nombre || Nuevo, ',') FROM "
                                                    "(SELECT * FROM Marcas ORDER BY Marca)"))
                  .toString(),
              QStringLiteral("00NingunaZ,07AcmeZ"));
    // The length check that was cut out above is back in the definition.
    EXPECT_TRUE(test::scalar(*rebuilt, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = 'Marcas'"))
                    .toString()
                    .contains(QStringLiteral("nvlen_Nombre")));
    // The index made above ends in Val(Nz(Partida))), so this ending can only come from the
    // rebuilt definition.
    EXPECT_TRUE(test::scalar(*rebuilt, QStringLiteral("SELECT sql FROM sqlite_master WHERE name = "
                                                      "'Partidas.NumeroPorTipo'"))
                    .toString()
                    .endsWith(QStringLiteral(", Partida)")));
}

// Its rows are read only from a year whose schema is the program's own: a
// copy would run what a tampered one holds.
TEST_F(CompanyUpgrade, AYearWhoseSchemaIsNotTheProgramsIsNotUpgraded)
{
    raiseSchemaVersion();
    // Made after raiseSchemaVersion, but the order does not matter: the trigger changes the year
    // and the other the schema file.
    test::inspect(m_yearPath)->executeScript(QStringLiteral("CREATE TRIGGER Copia AFTER INSERT ON Marcas BEGIN "
                                                            "DELETE FROM Articulos; END"));
    // Includes the trigger, so the year has to stay as it was altered, neither upgraded nor
    // cleared of it.
    const auto before = snapshot();
    const NvError error = test::errorOf([&] { openAndClose(); });
    EXPECT_EQ(error.number(), companyerr::DamagedFile) << error.description().toStdString();
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(setup(QStringLiteral("DBFVersion")).toDouble(), m_version);
}

TEST_F(CompanyUpgrade, AFileInUseElsewhereIsNotUpgraded)
{
    raiseSchemaVersion();
    // Either file being held is enough to stop the upgrade of both. The lock goes at the end of
    // each round, so the second round holds only the year.
    for (const QString& held : {m_path, m_yearPath}) {
        files::PresenceLock otherWorkstation;
        ASSERT_TRUE(otherWorkstation.tryLock(held, files::PresenceLock::Mode::Shared));
        const auto before = snapshot();
        // A file in use gives a null result and no exception, unlike a damaged one.
        EXPECT_EQ(openAndClose(), nullptr);
        EXPECT_EQ(snapshot(), before);
    }
    EXPECT_EQ(setup(QStringLiteral("DBFVersion")).toDouble(), m_version);
}

TEST_F(CompanyUpgrade, CustomQueriesComeBackIntoTheRebuiltYears)
{
    // The raised version and the file with the queries belong together: without Custom.QDF the
    // version is not taken over.
    m_installation.setSchemaValue(General, QStringLiteral("CustomQDFVer"), QStringLiteral("1"));
    m_installation.writeQueryFile(QStringLiteral("Custom.QDF"),
                                  {{QStringLiteral("Propia"), QStringLiteral("SELECT 1")}});
    raiseSchemaVersion();
    ASSERT_NE(openAndClose(), nullptr);
    // The rebuilt year is a new file, so the query has to be put in again from Custom.QDF.
    EXPECT_TRUE(db::QueryStore(*test::inspect(m_yearPath), db::QueryStore::Layout::DataFile)
                    .exists(QStringLiteral("Propia")));
    // The company notes the custom version it has applied, which keeps later opens from applying
    // it again.
    EXPECT_EQ(setup(QStringLiteral("CustomQDFVer")).toDouble(), 1.0);
}

// The same company under a name with another extension, to show that the rebuild takes the name
// from the path it was given.
class CompanyUpgradeOfAnotherExtension : public CompanyUpgrade {
protected:
    CompanyUpgradeOfAnotherExtension() : CompanyUpgrade(QStringLiteral("Empresa.dat")) {}
};

TEST_F(CompanyUpgradeOfAnotherExtension, KeepsTheFilesName)
{
    raiseSchemaVersion();
    ASSERT_NE(openAndClose(), nullptr);
    // A rebuild that assumed the usual extension would leave this file behind.
    EXPECT_FALSE(QFile::exists(m_installation.dataFile(QStringLiteral("Empresa.nv1"))));
    EXPECT_EQ(setup(QStringLiteral("DBFVersion")).toDouble(), m_version + 1);
}

TEST_F(CompanyUpgrade, OutdatedStoredQueriesAreReplacedAndTheYearsOwnKept)
{
    // The temporary connection lives until the end of the statement, long enough for the store
    // that uses it. Further down it has a name because the store is used over several lines.
    db::QueryStore(*test::inspect(m_yearPath), db::QueryStore::Layout::DataFile)
        .save(QStringLiteral("DelAnno"), QStringLiteral("SELECT 9"));
    // Makes the stored queries look older than the shipped ones. The schema version is left alone,
    // so this is a refresh of queries and not a rebuild.
    test::inspect(m_path)->executeScript(QStringLiteral("UPDATE setup SET QDFVersion = 0"));
    // Lists SQLPartidas alone, so DelAnno can only still be there if queries that the file does
    // not name are kept.
    m_installation.writeQueryFile(QStringLiteral("Norvanta.QDF"),
                                  {{QStringLiteral("SQLPartidas"), QStringLiteral("SELECT 5 AS Nueva")}});
    ASSERT_NE(openAndClose(), nullptr);
    const auto year = test::inspect(m_yearPath);
    db::QueryStore queries(*year, db::QueryStore::Layout::DataFile);
    EXPECT_EQ(queries.sqlText(QStringLiteral("SQLPartidas")), QStringLiteral("SELECT 5 AS Nueva"));
    EXPECT_TRUE(queries.exists(QStringLiteral("DelAnno")));
    // The company now notes the shipped version in place of the 0 written above.
    EXPECT_EQ(setup(QStringLiteral("QDFVersion")).toDouble(), shippedVersion(QStringLiteral("QDFVersion")));
}

TEST_F(CompanyUpgrade, CustomQueriesAreAppliedOnceTheProgramHasThem)
{
    m_installation.setSchemaValue(General, QStringLiteral("CustomQDFVer"), QStringLiteral("1"));
    ASSERT_NE(openAndClose(), nullptr);
    // The version stays at 0 so that a later open tries again once the file is there.
    EXPECT_EQ(setup(QStringLiteral("CustomQDFVer")).toDouble(), 0.0);  // no Custom.QDF: nothing to apply yet

    m_installation.writeQueryFile(QStringLiteral("Custom.QDF"),
                                  {{QStringLiteral("Propia"), QStringLiteral("SELECT 1")}});
    ASSERT_NE(openAndClose(), nullptr);
    EXPECT_EQ(setup(QStringLiteral("CustomQDFVer")).toDouble(), 1.0);
    // Changed by hand after it was applied. The versions agree now, so the next open has to leave
    // this text alone.
    db::QueryStore(*test::inspect(m_yearPath), db::QueryStore::Layout::DataFile)
        .save(QStringLiteral("Propia"), QStringLiteral("SELECT 2"));
    ASSERT_NE(openAndClose(), nullptr);  // not applied again
    EXPECT_EQ(db::QueryStore(*test::inspect(m_yearPath), db::QueryStore::Layout::DataFile)
                  .sqlText(QStringLiteral("Propia")),
              QStringLiteral("SELECT 2"));
}

}  // namespace
}  // namespace nv
