/*
 * Checks the application object against real company files made in a temporary installation:
 * opening, choosing, closing and creating companies, reading their users, and the two lists taken
 * from the INI file. The first fixture opens files through one helper and watches the results in
 * three places: the object's entries, its signals and the history kept in the company file. The
 * second fixture writes INI sections before it builds the object, then reads the lists back.
 * Errors that are reported rather than thrown are counted through the environment's recorder.
 */
#include "app/shell/clsNorvanta.h"

#include "app/shell/tests/ShellTestSupport.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/clsMonedas.h"
#include "library/IniFile.h"
#include "library/clsParameters.h"
#include "platform/errors/DataErrors.h"
#include "security/SecurityTypes.h"

#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace nv {
namespace {

using test::ShellEnvironment;
using test::TestInstallation;

// Each test builds its own clsNorvanta, after it has made its files, so that entry numbers start
// at 1 in every test.
class ApplicationObject : public testing::Test {
protected:
    // An empty password stands for the installation's initial one, so this helper cannot try a
    // login with an empty password.
    bool open(clsNorvanta& norvanta, const QString& file, const QString& password = {})
    {
        return norvanta.OpenBussines(file, supervisorCode(),
                                     password.isEmpty() ? TestInstallation::InitialPassword : password);
    }

    ShellEnvironment env;
};

TEST_F(ApplicationObject, EntriesAreNumberedInOpeningOrderAndNumbersAreNeverReused)
{
    const QString file = env.makeCompany(QStringLiteral("Tienda.nv1"));
    const QString other = env.makeCompany(QStringLiteral("Otra.nv1"));
    clsNorvanta norvanta(env.installation.paths());
    QSignalSpy opened(&norvanta, &clsNorvanta::bussinesOpened);
    QSignalSpy closed(&norvanta, &clsNorvanta::bussinesClosed);

    ASSERT_TRUE(open(norvanta, file));
    ASSERT_TRUE(open(norvanta, other));
    EXPECT_EQ(norvanta.Count(), 2);
    EXPECT_EQ(norvanta.Item(1)->key(), QStringLiteral("i1"));
    EXPECT_EQ(norvanta.Item(2)->key(), QStringLiteral("i2"));
    // The company opened last becomes the current one.
    EXPECT_EQ(norvanta.CurrentItem()->ID(), 2);

    // Entry 1 is closed and the same file opened again: it gets number 3, not the freed 1, so a
    // number or key kept from before can never point to another company.
    norvanta.CloseBussinessA(1);
    ASSERT_TRUE(open(norvanta, file));
    QList<qint16> ids;
    for (const auto& item : norvanta)
        ids.append(item->ID());
    EXPECT_EQ(ids, (QList<qint16>{2, 3}));
    EXPECT_EQ(opened.count(), 3);
    EXPECT_EQ(closed.count(), 1);
    // A closed entry's key is no longer there: reported, and none.
    EXPECT_EQ(norvanta.Item(QStringLiteral("i1")), nullptr);
    // The look-up of "i1" above is the one report; opening and closing added none.
    EXPECT_EQ(env.errors->reports().size(), 1);
}

TEST_F(ApplicationObject, AFileAlreadyOpenIsChosenAgainInsteadOfOpenedTwice)
{
    const QString file = env.makeCompany(QStringLiteral("Tienda.nv1"));
    const QString other = env.makeCompany(QStringLiteral("Otra.nv1"));
    clsNorvanta norvanta(env.installation.paths());
    QSignalSpy opened(&norvanta, &clsNorvanta::bussinesOpened);
    ASSERT_TRUE(open(norvanta, file));
    ASSERT_TRUE(open(norvanta, other));

    // Being open already does not spare a file the password check: a wrong one is refused, and
    // entry 2 stays current.
    EXPECT_FALSE(open(norvanta, file, QStringLiteral("otra clave")));
    EXPECT_EQ(norvanta.CurrentItem()->ID(), 2);
    // The same file through another spelling of its path.
    ASSERT_TRUE(open(norvanta, QFileInfo(file).absolutePath() + QStringLiteral("/./Tienda.nv1")));
    // The path with "/./" is recognised as the file of entry 1: no new entry and no further opened
    // signal, but entry 1 becomes current.
    EXPECT_EQ(norvanta.Count(), 2);
    EXPECT_EQ(opened.count(), 2);
    EXPECT_EQ(norvanta.CurrentItem()->ID(), 1);
    EXPECT_EQ(norvanta.openEntry(other)->ID(), 2);

    // The users are listed on the handle the open company works on, which stays usable to its close.
    EXPECT_EQ(norvanta.GetUsers(file), QStringList{supervisorCode()});
    // Closing both after the users were listed shows that the listing did not shut the handle an
    // open company still needs; a failure would be reported.
    norvanta.CloseBussinessA(2);
    norvanta.CloseBussinessA(1);
    EXPECT_TRUE(env.errors->reports().isEmpty());
    // Choosing the open file again writes no second access line. The refused password does leave
    // its line, between the access and the exit.
    EXPECT_EQ(test::historyEvents(file),
              (QStringList{QStringLiteral("Acesso Al Sistema"),
                           QStringLiteral("Intento de Acesso fallido Usuario:Supervisor"),
                           QStringLiteral("Salida del Sistema")}));
}

// Covers both ways an opening is refused without an exception. No entry is made, nothing becomes
// current and neither signal is sent.
TEST_F(ApplicationObject, ARefusedLoginOrAnEmptyPathChangesNothing)
{
    const QString file = env.makeCompany(QStringLiteral("Tienda.nv1"));
    clsNorvanta norvanta(env.installation.paths());
    QSignalSpy opened(&norvanta, &clsNorvanta::bussinesOpened);
    QSignalSpy current(&norvanta, &clsNorvanta::defaultChanged);

    EXPECT_FALSE(open(norvanta, file, QStringLiteral("otra clave")));
    EXPECT_FALSE(open(norvanta, QString()));
    EXPECT_EQ(norvanta.Count(), 0);
    EXPECT_EQ(norvanta.CurrentEmpresa(), nullptr);
    EXPECT_EQ(opened.count(), 0);
    EXPECT_EQ(current.count(), 0);
    // The refused login is still the last line, although the opening with an empty path came after
    // it.
    EXPECT_EQ(test::historyEvents(file).last(), QStringLiteral("Intento de Acesso fallido Usuario:Supervisor"));
}

// The file holds 2005 and the present year. A year the company does not have selects its first
// year instead of failing, while an entry number that does not exist throws.
TEST_F(ApplicationObject, ChoosingTheCurrentYearFallsBackToTheFirstYear)
{
    const int thisYear = QDate::currentDate().year();
    const QString file = env.makeCompany(QStringLiteral("Tienda.nv1"), {2005});
    clsNorvanta norvanta(env.installation.paths());
    ASSERT_TRUE(open(norvanta, file));
    // Opening makes the first year current.
    EXPECT_EQ(norvanta.CurrentAnno()->Year(), 2005);
    QSignalSpy current(&norvanta, &clsNorvanta::defaultChanged);

    // The year is passed as text, and the company by its entry number.
    norvanta.SetDefaultA(1, QString::number(thisYear));
    EXPECT_EQ(norvanta.CurrentAnno()->Year(), thisYear);
    norvanta.SetDefaultA(1, QStringLiteral("1999"));
    EXPECT_EQ(norvanta.CurrentAnno()->Year(), 2005);
    ASSERT_EQ(current.count(), 2);
    // The second signal's second argument is the year, which must be the very object that
    // CurrentAnno returns and not merely one with an equal number.
    const auto year = current.at(1).at(1).value<std::shared_ptr<clsAnno>>();
    EXPECT_EQ(year, norvanta.CurrentAnno());
    // With one company open there is no entry 7. Unlike the unknown year 1999, this has no
    // fallback.
    EXPECT_THROW(norvanta.SetDefaultA(7, QStringLiteral("2005")), NvError);
}

// Closing removes the entry and writes the exit line, but CurrentEmpresa goes on returning the
// closed company. Code that runs after a close must therefore not take a current company as proof
// that one is open; Count tells that.
TEST_F(ApplicationObject, ClosingTheCurrentCompanyLeavesItCurrentForTheCaller)
{
    const QString file = env.makeCompany(QStringLiteral("Tienda.nv1"));
    clsNorvanta norvanta(env.installation.paths());
    ASSERT_TRUE(open(norvanta, file));
    const auto company = norvanta.CurrentEmpresa();
    norvanta.CloseBussiness(company);
    EXPECT_EQ(norvanta.Count(), 0);
    EXPECT_EQ(norvanta.CurrentEmpresa(), company);
    EXPECT_EQ(test::historyEvents(file),
              (QStringList{QStringLiteral("Acesso Al Sistema"), QStringLiteral("Salida del Sistema")}));
}

// Creating a company returns it without adding an entry, so Count stays 0 and the new file still
// has to be opened. Its name is the file name without the extension: "Mi Tienda.nv1" gives "Mi
// Tienda".
TEST_F(ApplicationObject, CreatingNamesTheCompanyAfterItsFileAndRefusesAnExistingFile)
{
    clsNorvanta norvanta(env.installation.paths());
    const QString file = env.installation.dataFile(QStringLiteral("Mi Tienda.nv1"));
    const auto company = norvanta.CreateBussines(file);
    ASSERT_NE(company, nullptr);
    // Trimmed, so that blanks around the stored name do not matter here.
    EXPECT_EQ(company->Nombre().trimmed(), QStringLiteral("Mi Tienda"));
    EXPECT_EQ(norvanta.Count(), 0);
    EXPECT_EQ(norvanta.GetUsers(file), QStringList{supervisorCode()});
    // An empty path gives null and no exception, whereas an existing file throws.
    EXPECT_EQ(norvanta.CreateBussines(QString()), nullptr);
    // Caught by hand because the error number matters too: EXPECT_THROW would accept any NvError.
    try {
        norvanta.CreateBussines(file);
        FAIL() << "an existing file was overwritten";
    } catch (const NvError& error) {
        EXPECT_EQ(error.number(), dataerr::DatabaseExists.number);
    }
}

// Both a text file with the right extension and a file that does not exist make GetUsers throw, so
// a caller cannot mistake them for a company without users.
TEST_F(ApplicationObject, UsersOfAFileThatIsNoCompanyFileCannotBeRead)
{
    clsNorvanta norvanta(env.installation.paths());
    const QString other = env.installation.dataFile(QStringLiteral("otro.nv1"));
    QFile text(other);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no es una base de datos");
    text.close();
    EXPECT_THROW(norvanta.GetUsers(other), NvError);
    EXPECT_THROW(norvanta.GetUsers(env.installation.dataFile(QStringLiteral("falta.nv1"))), NvError);
}

// The currencies and per-document parameters of the program's "Norvanta.INI".
class ProgramLists : public testing::Test {
protected:
    // Writes the keys one by one into the installation's schema file. Call it before building the
    // clsNorvanta whose lists are to show them.
    void write(const QString& section, const QList<std::pair<QString, QString>>& keys)
    {
        for (const auto& [key, value] : keys)
            IniFile::writeString(env.installation.schemaFile(), section, key, value);
    }

    ShellEnvironment env;
};

// "Items" is the highest number to look for, not the number of entries: with 3 announced and Item2
// absent, the list holds two, and Item3 is found at position 2. The fields are name, description,
// symbol and source, in that order.
TEST_F(ProgramLists, CurrenciesSkipAbsentEntriesAndLeaveMissingFieldsEmpty)
{
    write(QStringLiteral("Coins"), {{QStringLiteral("Items"), QStringLiteral("3")},
                                     {QStringLiteral("Item1"), QStringLiteral("USD,Dolar,$,BCR")},
                                     {QStringLiteral("Item3"), QStringLiteral("EUR,Euro")}});
    const clsNorvanta norvanta(env.installation.paths());
    const auto& currencies = *norvanta.Monedas();
    ASSERT_EQ(currencies.Count(), 2);
    EXPECT_EQ(currencies.Item(1)->Symbol(), QStringLiteral("$"));
    EXPECT_EQ(currencies.Item(1)->Source(), QStringLiteral("BCR"));
    EXPECT_EQ(currencies.Item(2)->Name(), QStringLiteral("EUR"));
    EXPECT_EQ(currencies.Item(2)->Symbol(), QString());
    EXPECT_EQ(currencies.Item(2)->Source(), QString());
}

// Report headers read "( En " description, source " )"; amounts in words end in the description.
TEST_F(ProgramLists, TheShippedCurrencyReadsAsWordsAPersonKnows)
{
    // Nothing is written first, so this reads the currency that the installation itself brings.
    const clsNorvanta norvanta(env.installation.paths());
    ASSERT_GE(norvanta.Monedas()->Count(), 1);
    const auto& dollar = *norvanta.Monedas()->Item(1);
    EXPECT_EQ(dollar.Name(), QStringLiteral("Dolar"));
    EXPECT_EQ(dollar.Description() + u' ' + dollar.Source(), QStringLiteral("Dolares US$"));
    EXPECT_EQ(dollar.Symbol(), QStringLiteral("$"));
}

// The fields are name, value and type. "x3" does not begin with a number, so its value is 0 and
// the 3 is not picked out. The type 2.5 lies halfway between two whole numbers and goes to the
// even one, 2.
TEST_F(ProgramLists, ParametersReadTheLeadingNumberAndRoundTheTypeToEven)
{
    write(QStringLiteral("ItemsByDocument"), {{QStringLiteral("Items"), QStringLiteral("2")},
                                               {QStringLiteral("Item1"), QStringLiteral("Margen,1.5,2")},
                                               {QStringLiteral("Item2"), QStringLiteral("Copias,x3,2.5")}});
    const clsNorvanta norvanta(env.installation.paths());
    const auto& parameters = *norvanta.ItemsDocument();
    ASSERT_EQ(parameters.Count(), 2);
    EXPECT_EQ(parameters.Item(1)->Value().toDouble(), 1.5);
    EXPECT_EQ(parameters.Item(1)->ParType(), 2);
    EXPECT_EQ(parameters.Item(2)->Value().toDouble(), 0.0);
    EXPECT_EQ(parameters.Item(2)->ParType(), 2);
}

// One bad entry empties the whole list: "usd" repeats "USD" in other letters, and the good first
// entry is lost with it. A count that is not a number, "dos", also gives an empty list. Callers
// can use either list without testing for null.
TEST_F(ProgramLists, AListThatCannotBeReadIsEmptyNeverMissing)
{
    write(QStringLiteral("Coins"), {{QStringLiteral("Items"), QStringLiteral("2")},
                                     {QStringLiteral("Item1"), QStringLiteral("USD,Dolar")},
                                     {QStringLiteral("Item2"), QStringLiteral("usd,otra")}});
    write(QStringLiteral("ItemsByDocument"), {{QStringLiteral("Items"), QStringLiteral("dos")}});
    const clsNorvanta norvanta(env.installation.paths());
    ASSERT_NE(norvanta.Monedas(), nullptr);
    EXPECT_EQ(norvanta.Monedas()->Count(), 0);
    ASSERT_NE(norvanta.ItemsDocument(), nullptr);
    EXPECT_EQ(norvanta.ItemsDocument()->Count(), 0);
}

}  // namespace
}  // namespace nv
