#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Connection.h"
#include "platform/files/PresenceLock.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/QtPrinters.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace nv {
namespace {

using test::TestCompany;
using test::TestInstallation;

const int ThisYear = QDate::currentDate().year();

class Maintenance : public testing::Test {
protected:
    Maintenance() : m_path(m_installation.dataFile(QStringLiteral("Empresa.nv1")))
    {
        TestCompany::createFile(m_installation.paths(), m_path);
        m_company = clsEmpresa::create(m_installation.paths());
    }

    QString yearPath(int year) const { return datafiles::yearFilePath(m_path, QString::number(year)); }
    // Kept copies: the file's name followed by "_" and a stamp.
    int keptCopies(const QString& path) const
    {
        const QFileInfo info(path);
        return static_cast<int>(info.dir().entryList({info.fileName() + QStringLiteral("_??????????????")},
                                                     QDir::Files).size());
    }

    TestInstallation m_installation;
    QString m_path;
    std::shared_ptr<clsEmpresa> m_company;
};

TEST_F(Maintenance, RepairingAMissingOrBusyCompanyFileTouchesNothing)
{
    EXPECT_EQ(m_company->RepairEmpresa(m_installation.dataFile(QStringLiteral("Nadie.nv1"))), -1);
    files::PresenceLock otherWorkstation;
    ASSERT_TRUE(otherWorkstation.tryLock(m_path, files::PresenceLock::Mode::Shared));
    EXPECT_EQ(m_company->RepairEmpresa(m_path), -2);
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
    QFile::remove(yearPath(ThisYear - 2));
    files::PresenceLock busyYear;
    ASSERT_TRUE(busyYear.tryLock(yearPath(ThisYear - 1), files::PresenceLock::Mode::Shared));

    EXPECT_EQ(m_company->RepairEmpresa(m_path), 1);
    EXPECT_EQ(keptCopies(m_path), 0);  // repaired, not compacted
    EXPECT_EQ(keptCopies(yearPath(ThisYear)), 1);
    EXPECT_EQ(keptCopies(yearPath(ThisYear - 1)), 0);
    EXPECT_FALSE(QFile::exists(yearPath(ThisYear - 2)));
}

TEST_F(Maintenance, ABlankNameIsRefused)
{
    for (const QString& name : {QString(), QStringLiteral("   ")}) {
        EXPECT_EQ(m_company->RepairDB(name), -1);
        EXPECT_EQ(m_company->CompactDB(name), -1);
    }
}

TEST_F(Maintenance, CompactionKeepsAStampedCopyAndAWholeFileAtThePath)
{
    const QString year = yearPath(ThisYear);
    test::inspect(year)->executeScript(QStringLiteral("DELETE FROM FormasPago WHERE FormaPago > '01'"));
    EXPECT_EQ(m_company->CompactDB(year), 1);
    EXPECT_EQ(keptCopies(year), 1);
    EXPECT_EQ(test::rowCount(*test::inspect(year), QStringLiteral("FormasPago")), 1);
    const QFileInfo info(year);
    const QString kept = info.dir().entryList({info.fileName() + QStringLiteral("_*")}, QDir::Files).first();
    EXPECT_EQ(test::rowCount(*test::inspect(info.dir().filePath(kept)), QStringLiteral("FormasPago")), 1);
    // A second compaction in the same second keeps another copy, never over the first.
    EXPECT_EQ(m_company->CompactDB(year), 1);
    EXPECT_EQ(info.dir().entryList({info.fileName() + QStringLiteral("_*")}, QDir::Files).size(), 2);
}

TEST_F(Maintenance, AFileInUseIsNeitherRepairedNorCompacted)
{
    files::PresenceLock otherWorkstation;
    ASSERT_TRUE(otherWorkstation.tryLock(m_path, files::PresenceLock::Mode::Shared));
    EXPECT_EQ(m_company->RepairDB(m_path), -1);
    EXPECT_EQ(m_company->CompactDB(m_path), -1);
    EXPECT_EQ(keptCopies(m_path), 0);
}

}  // namespace
}  // namespace nv
