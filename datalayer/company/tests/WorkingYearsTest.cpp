/*
 * Tests the making, listing, opening and locking of a company's working years against real files.
 * The fixture opens a company that already has the current year; the tests add years through
 * CreateAnnos and then look at two places that must agree, the year's own file and its row in the
 * company's Annos table. Failures are provoked by killing a child process, limiting file size,
 * withdrawing rights or damaging a file, and then the tests check what was left behind. Tests that
 * reopen the company close the fixture's first.
 */
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/CompanyFile.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/tests/KillAt.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/files/PresenceLock.h"
#include "platform/db/QueryStore.h"
#include "platform/errors/DataErrors.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "security/clsUser.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ErrorOf.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/QtPrinters.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace nv {
namespace {

using test::TestCompany;
using test::TestInstallation;

// The fixture's company starts with this year, so the tests make other years by offsets from it.
const int ThisYear = QDate::currentDate().year();

QString yearText(int year)
{
    return QString::number(year);
}

class WorkingYears : public testing::Test {
protected:
    clsEmpresa& company() const { return m_company.company(); }
    clsAnnos& annos() const { return *company().Annos(); }
    QString yearPath(int year) const { return datafiles::yearFilePath(m_company.path(), yearText(year)); }
    bool create(int year, bool carry) const
    {
        return annos().CreateAnnos(m_company.path(), yearText(year), m_company.companyConnection(), carry);
    }
    // Joins code and name of each brand in code order, so one string shows the whole table:
    // "00Ninguna,07Acme" is two rows.
    QString marcas(int year) const
    {
        return test::scalar(*test::inspect(yearPath(year)),
                            QStringLiteral("SELECT group_concat(Marca || Nombre, ',') FROM "
                                           "(SELECT * FROM Marcas ORDER BY Marca)"))
            .toString();
    }

    // Must be declared before m_company, which is built from it and, being declared later, is
    // destroyed first.
    TestInstallation m_installation;
    TestCompany m_company{m_installation};
};

TEST_F(WorkingYears, ANewYearWithoutCarryTakesTheDefaultMasters)
{
    // Added to the year that is already open; without carry it must not turn up in the new one.
    m_company.yearConnection().executeScript(
        QStringLiteral("INSERT INTO Marcas (Marca, Nombre) VALUES ('07', 'Acme')"));
    ASSERT_TRUE(create(ThisYear + 1, false));
    EXPECT_EQ(marcas(ThisYear + 1), QStringLiteral("00Ninguna"));
    const auto year = test::inspect(yearPath(ThisYear + 1));
    EXPECT_EQ(test::rowCount(*year, QStringLiteral("Meses")), 12);
    // The name "36 meses" runs straight into its days, 36 times 30 being 1080.
    EXPECT_EQ(test::scalar(*year, QStringLiteral("SELECT Nombre || Dias FROM FormasPago WHERE FormaPago = '13'"))
                  .toString(),
              QStringLiteral("36 meses1080"));
    // The columns are joined into one text, so a single comparison covers them; the brackets make
    // the two blanks stored in Contab1 visible.
    EXPECT_EQ(test::scalar(*year, QStringLiteral("SELECT Nombre || ReadOnly || Gui || appcxc || appcxp || "
                                                 "'[' || Contab1 || ']' FROM TipoTransaccion"))
                  .toString(),
              QStringLiteral("Caja y bancos1211[  ]"));
    EXPECT_EQ(test::scalar(*year, QStringLiteral("SELECT group_concat(Tipo || Descripcion, ',') FROM TipoPartida"))
                  .toString(),
              QStringLiteral("1Ingreso,2Egreso,3Diario"));
    // The company must list the new year under the same path that yearFilePath derives.
    EXPECT_EQ(test::scalar(m_company.companyConnection(),
                           QStringLiteral("SELECT FileName FROM Annos WHERE \"Year\" = %1").arg(ThisYear + 1))
                  .toString(),
              yearPath(ThisYear + 1));
}

TEST_F(WorkingYears, CarryingTakesTheMastersOfTheLatestYear)
{
    m_company.yearConnection().executeScript(
        QStringLiteral("INSERT INTO Marcas (Marca, Nombre) VALUES ('07', 'Acme')"));
    ASSERT_TRUE(create(ThisYear + 1, true));
    EXPECT_EQ(marcas(ThisYear + 1), QStringLiteral("00Ninguna,07Acme"));
    // Brand 08 goes into next year's file alone, so finding it later proves which year was the
    // source of the carry.
    test::inspect(yearPath(ThisYear + 1))
        ->executeScript(QStringLiteral("INSERT INTO Marcas (Marca, Nombre) VALUES ('08', 'Zeta')"));
    // An earlier year carries from the latest one, not from the one before it.
    ASSERT_TRUE(create(ThisYear - 1, true));
    EXPECT_EQ(marcas(ThisYear - 1), QStringLiteral("00Ninguna,07Acme,08Zeta"));
    // Documents are never carried.
    EXPECT_EQ(test::rowCount(*test::inspect(yearPath(ThisYear - 1)), QStringLiteral("Transaccion")), 0);
}

TEST_F(WorkingYears, WithTheLatestYearsFileMissingTheDefaultsAreWritten)
{
    ASSERT_TRUE(create(ThisYear + 1, false));
    // Removes the file but not its row in Annos: the latest year is still listed, though its
    // masters can't be read. The carry must then fall back on the defaults instead of failing.
    QFile::remove(yearPath(ThisYear + 1));
    ASSERT_TRUE(create(ThisYear + 2, true));
    EXPECT_EQ(marcas(ThisYear + 2), QStringLiteral("00Ninguna"));
}

TEST_F(WorkingYears, AYearWhoseFileExistsIsRefusedAndNothingChanges)
{
    // Counted beforehand, because the refusal must come without a new row in Annos.
    const qint64 years = test::rowCount(m_company.companyConnection(), QStringLiteral("Annos"));
    try {
        create(ThisYear, false);
        FAIL() << "the year exists";
    } catch (const NvError& error) {
        EXPECT_EQ(error.number(), dataerr::DatabaseExists);
        EXPECT_EQ(error.source(), QStringLiteral("clsAnnos.CreateAnnos"));
    }
    EXPECT_EQ(test::rowCount(m_company.companyConnection(), QStringLiteral("Annos")), years);
}

TEST_F(WorkingYears, ACreationKilledAtAnyStepLeavesNoYearAndARetrySucceeds)
{
    // Each kill gets a year of its own, ThisYear + 11 to ThisYear + 13, so that what one round
    // leaves can't affect the next.
    int year = ThisYear + 10;
    for (const char* step : {"year.built", "year.listed", "year.renamed"}) {
        SCOPED_TRACE(step);
        ++year;
        ASSERT_TRUE(test::killedAt(QString::fromLatin1(step), 1, [&] { create(year, false); }));
        // Holds after "year.listed" and "year.renamed" as well, so the new row must not be
        // committed until those steps are past. The file may already have its final name by then,
        // and the retry has to cope with that.
        EXPECT_FALSE(CompanyFile::years(m_company.companyConnection()).contains(static_cast<qint16>(year)));
        ASSERT_TRUE(create(year, false));
        EXPECT_TRUE(CompanyFile::years(m_company.companyConnection()).contains(static_cast<qint16>(year)));
        EXPECT_EQ(marcas(year), QStringLiteral("00Ninguna"));
    }
    // No work file is left; the whole file of the last kill was kept aside, not overwritten.
    const QStringList left = QDir(m_installation.dataDir()).entryList(QDir::Files);
    // `year` still holds the last round's value, ThisYear + 13, the one killed after the rename.
    // Its file had its final name, so the retry moved it to a backup name ending in the year and a
    // 14-digit stamp.
    EXPECT_TRUE(left.filter(QStringLiteral(".nvwork")).isEmpty()) << left.join(u' ').toStdString();
    EXPECT_EQ(left.filter(QRegularExpression(QStringLiteral("_%1_[0-9]{14}$").arg(year))).size(), 1)
        << left.join(u' ').toStdString();
}

TEST_F(WorkingYears, CreatingAYearNeedsTheStoredEditRight)
{
    // The second flag is the edit right. It is changed in the stored rights while the company is
    // open, and CreateAnnos must go by what is stored now.
    m_company.storeRights({true, false, true});
    EXPECT_EQ(test::errorNumberOf([&] { create(ThisYear + 1, false); }), dataerr::NoEditRight.number);
    EXPECT_FALSE(QFileInfo::exists(yearPath(ThisYear + 1)));
}

TEST_F(WorkingYears, AFailureAfterTheFileWasMadeDeletesIt)
{
    // The Annos row of the year exists already: the insert fails at the end.
    m_company.companyConnection().executeScript(
        QStringLiteral("INSERT INTO Annos (\"Year\", FileName) VALUES (%1, 'x')").arg(ThisYear + 3));
    EXPECT_THROW(create(ThisYear + 3, false), NvError);
    EXPECT_FALSE(QFileInfo::exists(yearPath(ThisYear + 3)));
}

// A disk without room for the new year's file, from its first page or from
// halfway through: the creation says that the disk is full and which file it
// could not write, and leaves no file behind nor any listed year; once there
// is room, the same year is made.
TEST_F(WorkingYears, ANewYearThatFindsNoRoomSaysSoAndLeavesNothingBehind)
{
    // The current year's file serves as a measure: half its size lets the writing of a new year
    // begin but not finish.
    const qint64 yearSize = QFileInfo(yearPath(ThisYear)).size();
    const QDir data(m_installation.dataDir());
    // The listing and the row count taken here are compared after each failed attempt, so a
    // leftover from an earlier case would be noticed in a later one too.
    const QStringList files = data.entryList(QDir::Files);
    const qint64 years = test::rowCount(m_company.companyConnection(), QStringLiteral("Annos"));
    const QString full = QStringLiteral("El disco está lleno: no se pudo escribir el archivo ") +
                         QFileInfo(yearPath(ThisYear + 1)).absoluteFilePath();
    const struct {
        const char* what;
        rlim_t room;
        bool carry;
    } cases[] = {
        {"no room for the first page", 0, false},
        {"no room halfway, the default masters", rlim_t(yearSize / 2), false},
        {"no room halfway, the latest year's masters", rlim_t(yearSize / 2), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only a placeholder, declared outside the block so that the error outlives the size
        // limit, which must end before the checks and the next case.
        NvError failure(0, {});
        {
            const test::FileSizeLimit noRoom(c.room);
            failure = test::errorOf([&] { create(ThisYear + 1, c.carry); });
        }
        EXPECT_TRUE(NvError::shownText(failure.description()).startsWith(full)) << failure.description().toStdString();
        // Compares the whole listing, so a work file or a lock file left behind fails the test as
        // much as a half-written year would.
        EXPECT_EQ(data.entryList(QDir::Files), files);
        EXPECT_EQ(test::rowCount(m_company.companyConnection(), QStringLiteral("Annos")), years);
    }
    // Made with the same year that failed three times, which shows that the failures left nothing
    // that blocks it.
    ASSERT_TRUE(create(ThisYear + 1, true));
}

TEST_F(WorkingYears, OnlyAFourDigitYearMayNameAFile)
{
    const QDir data(m_installation.dataDir());
    // Folders are listed too, because the year becomes part of a path: "../2024" after
    // "/datos/Tienda_" would read "/datos/Tienda_../2024" and name a folder.
    const QStringList before = data.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    for (const char* year : {"20x4", "../2024", "", "12345"})
        EXPECT_THROW(annos().CreateAnnos(m_company.path(), QString::fromLatin1(year), m_company.companyConnection()),
                     NvError)
            << year;
    EXPECT_EQ(data.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), before);
}

TEST_F(WorkingYears, CustomQueriesComeAfterTheStandardOnesAndReplaceThem)
{
    // The file has to be there before the year is made, as CreateAnnos writes the queries into the
    // new file. "sqlpartidas" differs from the standard "SQLPartidas" in case alone and must still
    // replace it, not stand beside it.
    m_installation.writeQueryFile(QStringLiteral("Custom.QDF"),
                                  {{QStringLiteral("sqlpartidas"), QStringLiteral("SELECT 2 AS Propia")},
                                   {QStringLiteral("SoloMia"), QStringLiteral("SELECT 3 AS Mia")}});
    ASSERT_TRUE(create(ThisYear + 1, false));
    const auto year = test::inspect(yearPath(ThisYear + 1));
    db::QueryStore queries(*year, db::QueryStore::Layout::DataFile);
    EXPECT_EQ(queries.sqlText(QStringLiteral("SQLPartidas")), QStringLiteral("SELECT 2 AS Propia"));
    EXPECT_TRUE(queries.exists(QStringLiteral("SoloMia")));
    // A standard query that the custom file doesn't mention stays available.
    EXPECT_TRUE(queries.exists(QStringLiteral("SQLPartidaContable")));
}

TEST_F(WorkingYears, AreFoundByKeyOrPosition)
{
    // The earlier year is made after the current one, yet must come first once reopened: positions
    // follow the year, not the order of creation.
    ASSERT_TRUE(create(ThisYear - 1, false));
    const auto reopened = clsEmpresa::create(m_installation.paths());
    // Closes the fixture's company before the second object opens the same file.
    company().CloseEmpresa();
    ASSERT_NE(reopened->OpenEmpresa(m_company.path(), QStringLiteral("Supervisor"), TestInstallation::InitialPassword),
              nullptr);
    clsAnnos& years = *reopened->Annos();
    ASSERT_EQ(years.Count(), 2);
    EXPECT_EQ(years.Item(1)->Year(), ThisYear - 1);
    // A text key is the letter i followed by the year, while a number is a position counted from
    // 1.
    EXPECT_EQ(years.Item(u'i' + yearText(ThisYear))->Year(), ThisYear);

    const auto reporter = std::make_shared<RecordingErrorReporter>();
    const ErrorReporterScope scope(reporter);
    // A year the company lacks is an answer, not a failure: nothing is logged.
    EXPECT_EQ(years.Item(u'i' + yearText(ThisYear + 5)), nullptr);
    EXPECT_TRUE(reporter->reports().empty());
    // With two years, position 3 is out of range. Unlike an unknown key, this is a failure: it
    // throws and is reported once.
    EXPECT_THROW(years.Item(3), NvError);
    EXPECT_EQ(reporter->reports().size(), 1);
    try {
        years.Remove(QStringLiteral("i1900"));
        FAIL() << "no such year";
    } catch (const NvError& error) {
        EXPECT_EQ(error.number(), dataerr::RecordNotFound);
        EXPECT_EQ(error.source(), QStringLiteral("clsAnnos.remove"));
    }
    // The year is in the collection already, and a second entry under the same key is refused.
    EXPECT_THROW(years.add(years.Item(1)), NvError);
    reopened->CloseEmpresa();
}

TEST_F(WorkingYears, ReadOnlyMonthsAreStoredForAUserWithTheEditRight)
{
    clsAnno& year = m_company.year();
    // Months run from 1 to 12. Month 0 reads as writable, and setting month 13 is ignored without
    // an error.
    EXPECT_FALSE(year.ROM(0));
    year.setROM(13, true);
    EXPECT_FALSE(year.ROM(13));
    year.setROM(2, true);
    EXPECT_TRUE(year.monthReadOnly(2));

    // setROM changed the year in memory alone; SetReadOnly is what writes to Annos. Without the
    // edit right it leaves the row as it was and raises nothing, so the test has to read the
    // column to notice.
    m_company.storeRights({true, false, true});
    annos().SetReadOnly();
    const QString sql = QStringLiteral("SELECT ROM2 FROM Annos WHERE \"Year\" = %1").arg(ThisYear);
    EXPECT_FALSE(test::scalar(m_company.companyConnection(), sql).toBool());
    // The month set earlier is still held in memory, so the same call stores it once the right is
    // back.
    m_company.storeRights({true, true, true});
    annos().SetReadOnly();
    EXPECT_TRUE(test::scalar(m_company.companyConnection(), sql).toBool());

    const auto reopened = clsEmpresa::create(m_installation.paths());
    company().CloseEmpresa();
    reopened->OpenEmpresa(m_company.path(), QStringLiteral("Supervisor"), TestInstallation::InitialPassword);
    // Read from the file by another object. Month 3 is checked as well, to show that the flag went
    // to its own month and not to its neighbour.
    EXPECT_TRUE(reopened->Annos()->Item(1)->ROM(2));
    EXPECT_FALSE(reopened->Annos()->Item(1)->ROM(3));
    reopened->CloseEmpresa();
}

TEST_F(WorkingYears, AYearThatCannotConnectIsNotOpenedAndItsFileIsReleased)
{
    ASSERT_TRUE(create(ThisYear + 1, false));
    // Without this table the year can't connect. The file itself exists, so the failure comes
    // after the opening has begun, when there is something to release.
    test::inspect(yearPath(ThisYear + 1))->executeScript(QStringLiteral("DROP TABLE Partidas"));
    EXPECT_EQ(annos().OpenAnnos(m_company.path(), yearText(ThisYear + 1), company().ConnectionString(),
                                company().User()),
              nullptr);
    // A presence lock still held after the failed opening would make the file look in use.
    EXPECT_FALSE(files::PresenceLock::isShared(yearPath(ThisYear + 1)));
}

TEST_F(WorkingYears, AYearWithoutItsAnnosRowOpensWithEveryMonthWritable)
{
    ASSERT_TRUE(create(ThisYear + 1, false));
    // ROM1 is set on all rows before the new year's row is deleted. If OpenAnnos took the flags
    // from another year's row, month 1 would come back read-only and the check below would fail.
    m_company.companyConnection().executeScript(
        QStringLiteral("UPDATE Annos SET ROM1 = 1; DELETE FROM Annos WHERE \"Year\" = %1").arg(ThisYear + 1));
    const auto year = annos().OpenAnnos(m_company.path(), yearText(ThisYear + 1), company().ConnectionString(),
                                        company().User());
    ASSERT_NE(year, nullptr);
    EXPECT_FALSE(year->ROM(1));
    year->close();
}

// A year finds its user, rights and connection through the company that owns it, so opening a
// second company must not redirect it.
TEST_F(WorkingYears, AYearAnswersForTheCompanyThatOwnsIt)
{
    clsAnno& year = m_company.year();
    EXPECT_EQ(year.loggedUser(), company().User());
    EXPECT_FALSE(year.roleRefused(RoleAction::Add, QStringLiteral("Marcas")));  // the Supervisor is never refused
    EXPECT_EQ(year.yearConnection(), year.Connection());
    EXPECT_FALSE(year.yearCollections().isEmpty());
    EXPECT_FALSE(year.dayClosed(QDate::currentDate()));

    // Another company opened later does not change whose user the year answers for.
    const TestInstallation other;
    // Stays open until the end of the test, so both companies exist while the first year is asked
    // again.
    const TestCompany second(other, QStringLiteral("Otra.nv1"));
    EXPECT_EQ(year.loggedUser(), company().User());
    EXPECT_NE(year.loggedUser(), second.company().User());
}

}  // namespace
}  // namespace nv
