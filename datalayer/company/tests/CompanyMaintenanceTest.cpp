/*
 * Runs the repair and compaction calls of clsEmpresa on real files and judges them by what is left
 * on disk as much as by their answers. The fixture makes a company file with its current year,
 * plus a clsEmpresa that has not opened it. Tests then damage, lock, remove or tamper with a file,
 * call the maintenance method and look again through fresh connections. Stamped copies show which
 * files were replaced. Where a repaired file has to prove usable, another clsEmpresa opens and
 * closes the company.
 */
#include "datalayer/company/CompanyErrors.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/tests/KillAt.h"
#include "platform/db/Connection.h"
#include "platform/db/Maintenance.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "platform/files/PresenceLock.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ErrorOf.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/QtPrinters.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace nv {
namespace {

using test::TestCompany;
using test::TestInstallation;

// Read once at start-up, so the paths and patterns built from it agree for the whole run.
const int ThisYear = QDate::currentDate().year();

class Maintenance : public testing::Test {
protected:
    Maintenance() : m_path(m_installation.dataFile(QStringLiteral("Empresa.nv1")))
    {
        // This leaves the current year's file in place as well: damageYear fills it without making
        // it first.
        TestCompany::createFile(m_installation.paths(), m_path);
        m_company = clsEmpresa::create(m_installation.paths());
    }

    QString yearPath(int year) const { return datafiles::yearFilePath(m_path, QString::number(year)); }
    // Kept copies: the file's name followed by "_" and a stamp.
    int keptCopies(const QString& path) const
    {
        // The pattern takes exactly fourteen characters after the underscore, so a copy with
        // anything more behind its stamp is not counted. The test that makes two copies within a
        // second lists "_*" instead.
        const QFileInfo info(path);
        return static_cast<int>(info.dir().entryList({info.fileName() + QStringLiteral("_??????????????")},
                                                     QDir::Files).size());
    }

    // Fifty articles, then one index of their table pointed at another's pages:
    // the integrity check fails while every row can still be read.
    void damageYear() const
    {
        // Linea repeats every seven articles while Marca runs down from 49 to 0, so the two
        // columns order the rows differently and a lookup by either has a known count after the
        // repair.
        const auto year = test::inspect(yearPath(ThisYear));
        for (int i = 0; i < 50; ++i)
            year->executeScript(QStringLiteral("INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, Linea, Marca) "
                                               "VALUES ('A%1', 'Uno', 1, '%2', '%3')")
                                    .arg(i)
                                    .arg(i % 7)
                                    .arg(49 - i));
        // Indexes without SQL text are the ones SQLite makes itself for keys. Leaving them out and
        // sorting by name picks the same two on every run.
        const QStringList indexes = test::column(
            yearPath(ThisYear), QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                               "tbl_name = 'Articulos' AND sql IS NOT NULL ORDER BY name"));
        ASSERT_GE(indexes.size(), 2);
        // SQLite refuses writes to its schema table unless writable_schema is on. After the update
        // two indexes share one root page and the second one's own pages belong to nothing, while
        // the pages of the table are untouched.
        year->executeScript(QStringLiteral("PRAGMA writable_schema = ON;"
                                           "UPDATE sqlite_master SET rootpage = (SELECT rootpage FROM sqlite_master "
                                           "WHERE name = '%1') WHERE name = '%2';"
                                           "PRAGMA writable_schema = OFF")
                                .arg(indexes.at(0), indexes.at(1)));
        // The check below goes through a connection of its own, which loads the altered schema
        // from disk; this one may still hold the former schema in memory.
        year->close();
        ASSERT_FALSE(sound(yearPath(ThisYear)));
    }
    static bool sound(const QString& path) { return db::integrityCheck(*test::inspect(path)); }
    int articles() const
    {
        return static_cast<int>(test::rowCount(*test::inspect(yearPath(ThisYear)), QStringLiteral("Articulos")));
    }
    // The files beside the company file, presence-lock sidecars aside.
    QStringList files() const
    {
        // The lookahead drops names ending in .nvlock, so taking or releasing a lock does not
        // change the lists that tests compare.
        return QDir(m_installation.dataDir())
            .entryList(QDir::Files, QDir::Name)
            .filter(QRegularExpression(QStringLiteral("^(?!.*\\.nvlock$)")));
    }

    // Must stay ahead of m_path, which is built from it: members are initialised in the order of
    // their declaration.
    TestInstallation m_installation;
    QString m_path;
    // Created but not opened, so the maintenance methods are called with no company open in this
    // object.
    std::shared_ptr<clsEmpresa> m_company;
};

// A damaged year is replaced twice, by the repair and by the compaction that follows it, and so
// leaves two stamped copies where a sound year leaves one.
TEST_F(Maintenance, ACompanyWithADamagedYearOpensAgainAfterItsRepairWithAllItsRows)
{
    damageYear();
    EXPECT_EQ(m_company->RepairEmpresa(m_path), 1);
    EXPECT_TRUE(sound(yearPath(ThisYear)));
    EXPECT_EQ(articles(), 50);
    // The damaged file, then the repaired one before its compaction.
    EXPECT_EQ(files().filter(QRegularExpression(QStringLiteral("_%1_[0-9]{14}").arg(ThisYear))).size(), 2);

    const auto opened = clsEmpresa::create(m_installation.paths());
    ASSERT_NE(opened->OpenEmpresa(m_path, QStringLiteral("Supervisor"), TestInstallation::InitialPassword), nullptr);
    opened->CloseEmpresa();
    // Marca is 49 - i, so '7' is article 42 alone. Linea is i % 7, so '3' is articles 3, 10, 17,
    // 24, 31, 38 and 45. Together they read 1/7.
    EXPECT_EQ(test::column(yearPath(ThisYear), QStringLiteral("SELECT (SELECT count(*) FROM Articulos WHERE Marca = "
                                                              "'7') || '/' || (SELECT count(*) FROM Articulos WHERE "
                                                              "Linea = '3')")),
              QStringList{QStringLiteral("1/7")});
}

// The open refuses such a year as damaged and says to repair it: the repair
// makes the year again as the program makes it, with all its rows.
TEST_F(Maintenance, AYearHoldingWhatTheProgramDoesNotMakeOpensAgainAfterItsRepair)
{
    const auto open = [this] {
        const auto company = clsEmpresa::create(m_installation.paths());
        const auto opened = company->OpenEmpresa(m_path, QStringLiteral("Supervisor"), TestInstallation::InitialPassword);
        if (opened)
            opened->CloseEmpresa();
    };
    {
        const auto year = test::inspect(yearPath(ThisYear));
        // The brand goes in before the trigger exists, so it is an ordinary row that the repair
        // has to carry over. The extra table and the trigger are what must not come along.
        year->executeScript(QStringLiteral("INSERT INTO Marcas (Marca, Nombre) VALUES ('07', 'Acme');"
                                           "CREATE TABLE Copia (x);"
                                           "CREATE TRIGGER Borra AFTER INSERT ON Marcas BEGIN DELETE FROM Articulos; END"));
        year->close();
    }
    EXPECT_EQ(test::errorOf(open).number(), companyerr::DamagedFile);
    EXPECT_EQ(m_company->RepairEmpresa(m_path), 1) << m_company->RepairFailure().toStdString();
    EXPECT_NO_THROW(open());
    EXPECT_EQ(test::column(yearPath(ThisYear), QStringLiteral("SELECT Nombre FROM Marcas WHERE Marca = '07'")),
              QStringList{QStringLiteral("Acme")});
    EXPECT_EQ(test::column(yearPath(ThisYear),
                           QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name IN ('Copia', 'Borra')")),
              QStringList{QStringLiteral("0")});
    // The year as it was, then the rebuilt one before its compaction.
    EXPECT_EQ(files().filter(QRegularExpression(QStringLiteral("_%1_[0-9]{14}").arg(ThisYear))).size(), 2);
}

TEST_F(Maintenance, ARepairKilledAtAnyStepLeavesTheFileWholeOldOrRepaired)
{
    damageYear();
    struct Step {
        const char* name;
        // Which arrival at the named step ends the run, counted from one.
        int occurrence;
        bool repaired;
    };
    // The first step ends before the swap, so the damaged file stays in place. From the first
    // rename on, the next open goes forward to the repaired file.
    const Step steps[] = {{"repair.exported", 1, false}, {"swap.renamed", 1, true}, {"swap.renamed", 2, true}};
    const QString year = yearPath(ThisYear);
    // Holds the damaged year as it is before the first kill, so that each step starts from the
    // same bytes.
    const QString pristine = m_installation.dataFile(QStringLiteral("pristine"));
    ASSERT_TRUE(QFile::copy(year, pristine));
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name + std::to_string(step.occurrence));
        ASSERT_TRUE(test::killedAt(QString::fromLatin1(step.name), step.occurrence,
                                   [&] { clsEmpresa::create(m_installation.paths())->RepairDB(year); }));
        // The next open finishes or undoes what was begun.
        const auto opened = clsEmpresa::create(m_installation.paths());
        // The open has to succeed after the first step too, although the year then still has its
        // damaged index, as the check of sound() shows.
        ASSERT_NE(opened->OpenEmpresa(m_path, QStringLiteral("Supervisor"), TestInstallation::InitialPassword),
                  nullptr);
        opened->CloseEmpresa();
        EXPECT_EQ(sound(year), step.repaired);
        EXPECT_EQ(articles(), 50);
        // The one copy is the damaged file. RepairDB was cut short and no compaction followed, so
        // there is no second.
        EXPECT_EQ(keptCopies(year), step.repaired ? 1 : 0);
        EXPECT_EQ(files().filter(QRegularExpression(QStringLiteral("nvwork|nvswap"))), QStringList());

        // Copies left from this step would add to the count of the next one.
        const QStringList kept = QDir(m_installation.dataDir()).entryList({QFileInfo(year).fileName() + u"_*"_qs});
        for (const QString& copy : kept)
            datafiles::removeDataFile(m_installation.dataFile(copy));
        // QFile::copy does not overwrite, so the year has to go before the damaged one can be put
        // back.
        datafiles::removeDataFile(year);
        ASSERT_TRUE(QFile::copy(pristine, year));
    }
}

TEST_F(Maintenance, AFileThatCannotBeReadIsNamedAndLeftAsItIs)
{
    const auto reporter = std::make_shared<RecordingErrorReporter>();
    // While the scope is alive, reports go to this recorder, where the test can read them.
    const ErrorReporterScope scope(reporter);
    const QString garbage = m_installation.dataFile(QStringLiteral("basura.nv1"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A run of 'x' lacks the header that an SQLite database starts with, so the file cannot be
    // read as one.
    file.write(QByteArray(8192, 'x'));
    file.close();
    const QStringList before = files();

    EXPECT_EQ(m_company->RepairDB(garbage), -1);
    // The same list of names means that neither a stamped copy nor a working file was left beside
    // it.
    EXPECT_EQ(files(), before);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(8192, 'x'));
    ASSERT_FALSE(reporter->reports().isEmpty());
    EXPECT_TRUE(reporter->reports().last().description.contains(garbage))
        << reporter->reports().last().description.toStdString();
}

TEST_F(Maintenance, RepairingAMissingOrBusyCompanyFileTouchesNothing)
{
    // A missing company file answers -1, one held elsewhere -2. A Shared lock is enough for the
    // second.
    EXPECT_EQ(m_company->RepairEmpresa(m_installation.dataFile(QStringLiteral("Nadie.nv1"))), -1);
    files::PresenceLock otherWorkstation;
    ASSERT_TRUE(otherWorkstation.tryLock(m_path, files::PresenceLock::Mode::Shared));
    EXPECT_EQ(m_company->RepairEmpresa(m_path), -2);
    // The refusal of the company file also keeps its years from being compacted.
    EXPECT_EQ(keptCopies(yearPath(ThisYear)), 0);
}

TEST_F(Maintenance, RepairsTheCompanyAndCompactsEachYearThatIsThereAndFree)
{
    {
        const auto opened = clsEmpresa::create(m_installation.paths());
        opened->OpenEmpresa(m_path, QStringLiteral("Supervisor"), TestInstallation::InitialPassword);
        clsAnnos& years = *opened->Annos();
        years.CreateAnnos(m_path, QString::number(ThisYear - 1), *opened->Connection());
        years.CreateAnnos(m_path, QString::number(ThisYear - 2), *opened->Connection());
        opened->CloseEmpresa();
    }
    // The company still lists this year, but its file is gone.
    QFile::remove(yearPath(ThisYear - 2));
    files::PresenceLock busyYear;
    ASSERT_TRUE(busyYear.tryLock(yearPath(ThisYear - 1), files::PresenceLock::Mode::Shared));

    // A listed year that is missing or in use is passed over and does not turn the answer into
    // RepairUnfinished.
    EXPECT_EQ(m_company->RepairEmpresa(m_path), 1);
    EXPECT_EQ(keptCopies(m_path), 0);  // repaired, not compacted
    EXPECT_EQ(keptCopies(yearPath(ThisYear)), 1);
    EXPECT_EQ(keptCopies(yearPath(ThisYear - 1)), 0);
    // The repair does not make the missing year's file anew.
    EXPECT_FALSE(QFile::exists(yearPath(ThisYear - 2)));
}

TEST_F(Maintenance, ABlankNameIsRefused)
{
    // Covers a null string and one of blanks only; both methods answer them like a failure.
    for (const QString& name : {QString(), QStringLiteral("   ")}) {
        EXPECT_EQ(m_company->RepairDB(name), -1);
        EXPECT_EQ(m_company->CompactDB(name), -1);
    }
}

TEST_F(Maintenance, CompactionKeepsAStampedCopyAndAWholeFileAtThePath)
{
    const QString year = yearPath(ThisYear);
    // Leaves a single row. The kept copy is taken after this delete, so it must show one row just
    // as the compacted file does.
    test::inspect(year)->executeScript(QStringLiteral("DELETE FROM FormasPago WHERE FormaPago > '01'"));
    EXPECT_EQ(m_company->CompactDB(year), 1);
    EXPECT_EQ(keptCopies(year), 1);
    EXPECT_EQ(test::rowCount(*test::inspect(year), QStringLiteral("FormasPago")), 1);
    const QFileInfo info(year);
    // Only one copy exists at this point, so first() is sure to be the one just made.
    const QString kept = info.dir().entryList({info.fileName() + QStringLiteral("_*")}, QDir::Files).first();
    EXPECT_EQ(test::rowCount(*test::inspect(info.dir().filePath(kept)), QStringLiteral("FormasPago")), 1);
    // A second compaction in the same second keeps another copy, never over the first.
    EXPECT_EQ(m_company->CompactDB(year), 1);
    EXPECT_EQ(info.dir().entryList({info.fileName() + QStringLiteral("_*")}, QDir::Files).size(), 2);
}

// A compaction that cannot run (no room for the kept copy) says why, and the
// repair of the company does not answer that it finished.
TEST_F(Maintenance, ACompactionThatCannotRunIsToldAndTheRepairIsNotFinished)
{
    const QString year = yearPath(ThisYear);
    const qint64 size = QFileInfo(year).size();
    // The one arg call fills both places of %1. The text stops at the underscore because the stamp
    // behind it is not known beforehand, hence startsWith below.
    const QString full = QStringLiteral("No se pudo compactar el archivo %1: El disco está lleno: no se pudo escribir "
                                        "el archivo %1_")
                             .arg(QFileInfo(year).absoluteFilePath());
    const auto reporter = std::make_shared<RecordingErrorReporter>();
    const ErrorReporterScope scope(reporter);
    {
        // Half the year's size is too little for a copy as large as the file. The limit ends with
        // the block, so the checks after it and the last repair run without it.
        const test::FileSizeLimit noRoom(rlim_t(size / 2));
        EXPECT_EQ(m_company->CompactDB(year), -1);
    }
    EXPECT_TRUE(m_company->CompactFailure().startsWith(full)) << m_company->CompactFailure().toStdString();
    ASSERT_EQ(reporter->reports().size(), 1) << "the cause is logged";
    EXPECT_EQ(reporter->reports().first().procedure, u"clsEmpresa.CompactDB");
    {
        const test::FileSizeLimit noRoom(rlim_t(size / 2));
        // The year's failed compaction decides the answer for the whole company, and RepairFailure
        // carries the same message that CompactFailure gave.
        EXPECT_EQ(m_company->RepairEmpresa(m_path), clsEmpresa::RepairUnfinished);
    }
    EXPECT_TRUE(m_company->RepairFailure().startsWith(full)) << m_company->RepairFailure().toStdString();
    // No partly written copy stays behind, and the year keeps its size.
    EXPECT_EQ(keptCopies(year), 0);
    EXPECT_EQ(QFileInfo(year).size(), size);
    EXPECT_TRUE(sound(year));
    // With room the same repair finishes, and says nothing failed.
    EXPECT_EQ(m_company->RepairEmpresa(m_path), 1);
    // The message of the earlier failure must not outlive a repair that finishes.
    EXPECT_TRUE(m_company->RepairFailure().isEmpty());
    EXPECT_EQ(keptCopies(year), 1);
}

TEST_F(Maintenance, AFileInUseIsNeitherRepairedNorCompacted)
{
    files::PresenceLock otherWorkstation;
    ASSERT_TRUE(otherWorkstation.tryLock(m_path, files::PresenceLock::Mode::Shared));
    // Both calls answer -1 for a file in use, where RepairEmpresa answers -2.
    EXPECT_EQ(m_company->RepairDB(m_path), -1);
    EXPECT_EQ(m_company->CompactDB(m_path), -1);
    EXPECT_EQ(keptCopies(m_path), 0);
}

}  // namespace
}  // namespace nv
