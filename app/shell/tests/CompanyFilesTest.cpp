#include "app/shell/CompanyFiles.h"

#include "app/shell/MainSystem.h"
#include "app/shell/RecentFiles.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/errors/DataErrors.h"
#include "security/SecurityTypes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <gtest/gtest.h>

namespace nv {
namespace {

using test::ShellEnvironment;
using test::TestInstallation;

const QString Denied = QStringLiteral("Acceso denegado, intente nuevamente");

class CompanyFileProcedures : public testing::Test {
protected:
    CompanyFileProcedures() : norvanta(env.installation.paths()), files(norvanta, recent, &owner) {}

    explicit CompanyFileProcedures(const QString& initialPassword)
        : env(initialPassword), norvanta(env.installation.paths()), files(norvanta, recent, &owner)
    {
    }

    ShellEnvironment env;
    QWidget owner;
    RecentFiles recent;
    clsNorvanta norvanta;
    CompanyFiles files;
};

TEST_F(CompanyFileProcedures, TheLoginRepeatsUntilTheCompanyAcceptsTheUser)
{
    const QString file = env.makeCompany(QStringLiteral("Tienda.nv1"));
    for (int i = 0; i < 3; ++i)
        env.dialogs->thenLogin(supervisorCode(), QStringLiteral("mala"));
    env.dialogs->thenLogin(supervisorCode(), TestInstallation::InitialPassword.toUpper());

    files.OpenCompanyFile(file);
    EXPECT_EQ(norvanta.Count(), 1);
    EXPECT_EQ(env.dialogs->loginShowings(), 4);
    EXPECT_EQ(env.dialogs->loginUsers(), QList<QStringList>{QStringList{supervisorCode()}});
    EXPECT_EQ(env.prompter->texts(), (QStringList{Denied, Denied, Denied}));
    EXPECT_EQ(env.prompter->messages().first().icon, Prompter::Icon::Warning);
    const QString failed = QStringLiteral("Intento de Acesso fallido Usuario:Supervisor");
    EXPECT_EQ(test::historyEvents(file), (QStringList{failed, failed, failed, QStringLiteral("Acesso Al Sistema")}));
    EXPECT_EQ(test::historyUsers(file).first(), QStringLiteral("No Usuario"));
    EXPECT_EQ(recent.path(0), file);
}

TEST_F(CompanyFileProcedures, AFileAlreadyOpenIsChosenWithoutASecondLogin)
{
    const QString file = env.makeCompany(QStringLiteral("Tienda.nv1"));
    const QString other = env.makeCompany(QStringLiteral("Otra.nv1"));
    env.dialogs->thenLogin(supervisorCode(), TestInstallation::InitialPassword)
        .thenLogin(supervisorCode(), TestInstallation::InitialPassword);
    files.OpenCompanyFile(file);
    files.OpenCompanyFile(other);

    files.OpenCompanyFile(file);
    EXPECT_EQ(norvanta.Count(), 2);
    EXPECT_EQ(env.dialogs->loginShowings(), 2);
    EXPECT_EQ(norvanta.CurrentItem()->ID(), 1);
    EXPECT_EQ(recent.path(0), file);

    // The main window chooses the company its own way (unsaved work first).
    QList<qint16> chosen;
    files.setCompanyChooser([&](qint16 id) { chosen.append(id); });
    files.OpenCompanyFile(other);
    files.OpenCompanyFile(file);
    EXPECT_EQ(chosen, QList<qint16>{2}) << "the current company is not chosen again";
    EXPECT_EQ(norvanta.Count(), 2);
    EXPECT_EQ(env.dialogs->loginShowings(), 2);
    EXPECT_EQ(recent.path(0), file);
    EXPECT_EQ(recent.path(1), other);
}

// The login proposes whoever logged in last on this workstation; a refused
// attempt is no login.
TEST_F(CompanyFileProcedures, TheLoginProposesTheUserWhoLoggedInLastOnThisWorkstation)
{
    const QString file = env.makeCompany(QStringLiteral("Tienda.nv1"));
    const QString other = env.makeCompany(QStringLiteral("Otra.nv1"));
    env.dialogs->thenLogin(supervisorCode(), TestInstallation::InitialPassword)
        .thenLogin(QStringLiteral("nadie"), QStringLiteral("x"))
        .thenLeaveLogin()
        .thenLogin(supervisorCode(), TestInstallation::InitialPassword);
    files.OpenCompanyFile(file);
    files.OpenCompanyFile(other);
    files.OpenCompanyFile(other);
    EXPECT_EQ(env.dialogs->loginProposals(), (QStringList{QString(), supervisorCode(), supervisorCode()}));
    EXPECT_EQ(norvanta.Count(), 2);
}

TEST_F(CompanyFileProcedures, LeavingTheLoginOpensNothingAndKeepsTheRecentFiles)
{
    const QString file = env.makeCompany(QStringLiteral("Tienda.nv1"));
    env.dialogs->thenLogin(QStringLiteral("nadie"), QStringLiteral("x")).thenLeaveLogin();
    files.OpenCompanyFile(file);
    EXPECT_EQ(norvanta.Count(), 0);
    EXPECT_TRUE(recent.isEmpty());
    EXPECT_EQ(env.prompter->texts(), QStringList{Denied});
    EXPECT_EQ(test::historyEvents(file), QStringList{QStringLiteral("Intento de Acesso fallido Usuario:nadie")});
}

TEST_F(CompanyFileProcedures, AFileThatIsMissingOrUnreadableOpensNothing)
{
    files.OpenCompanyFile(QString());
    files.OpenCompanyFile(env.installation.dataFile(QStringLiteral("falta.nv1")));
    EXPECT_TRUE(env.prompter->messages().isEmpty());

    const QString garbage = env.installation.dataFile(QStringLiteral("basura.nv1"));
    QFile file(garbage);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    env.errors->thenAnswer(ErrorReporter::Next);
    files.OpenCompanyFile(garbage);
    EXPECT_EQ(env.errors->reports().size(), 1);
    EXPECT_EQ(env.errors->reports().first().procedure, QStringLiteral("basMainSystem"));
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("No se puede tener acceso a la base de datos")});
    EXPECT_EQ(env.dialogs->loginShowings(), 0);
}

TEST_F(CompanyFileProcedures, CreatingAsksWhereAndOpensTheNewFileThroughTheLogin)
{
    basMainSystem().gIniPath = env.installation.dataDir();
    env.prompter->thenChoose(std::nullopt).thenChoose(env.installation.dataFile(QStringLiteral("Nueva")));
    env.dialogs->thenLogin(supervisorCode(), TestInstallation::InitialPassword);
    files.CreateCompany();  // cancelled
    files.CreateCompany();

    ASSERT_EQ(env.prompter->fileDialogs().size(), 2);
    EXPECT_EQ(env.prompter->fileDialogs().first().folder, env.installation.dataDir());
    const QString file = env.installation.dataFile(QStringLiteral("Nueva.nv1"));
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(norvanta.Count(), 1);
    EXPECT_EQ(norvanta.CurrentEmpresa()->Nombre().trimmed(), QStringLiteral("Nueva"));
    EXPECT_EQ(recent.path(0), file);
    EXPECT_TRUE(env.prompter->messages().isEmpty());
}

TEST_F(CompanyFileProcedures, CreatingOverAnExistingFileAsksAndThenOpensTheExistingOne)
{
    basMainSystem().gIniPath = QStringLiteral("/no/existe");
    const QString file = env.makeCompany(QStringLiteral("Tienda.nv1"));
    env.prompter->thenChoose(file).thenAnswer(Prompter::Answer::No);
    files.CreateCompany();
    EXPECT_EQ(env.prompter->fileDialogs().first().folder, QDir::homePath());
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("El archivo ya existe, Desea continuar")});
    EXPECT_EQ(env.prompter->messages().first().buttons, Prompter::Buttons::NoYes);

    env.prompter->thenChoose(file).thenAnswer(Prompter::Answer::Yes);
    env.errors->thenAnswer(ErrorReporter::Next);
    env.dialogs->thenLogin(supervisorCode(), TestInstallation::InitialPassword);
    files.CreateCompany();
    ASSERT_EQ(env.errors->reports().size(), 1);
    EXPECT_EQ(env.errors->reports().first().number, dataerr::DatabaseExists.number);
    EXPECT_EQ(norvanta.Count(), 1);
}

class CompanyFilesWithoutInitialPassword : public CompanyFileProcedures {
protected:
    CompanyFilesWithoutInitialPassword() : CompanyFileProcedures(QString()) {}
};

TEST_F(CompanyFilesWithoutInitialPassword, CreatingAsksForTheSupervisorsPasswordTwice)
{
    const QString file = env.installation.dataFile(QStringLiteral("Nueva.nv1"));
    // Declined: nothing is made and nothing is reported.
    env.prompter->thenChoose(file).thenType(std::nullopt);
    files.CreateCompany();
    EXPECT_FALSE(QFileInfo::exists(file));
    EXPECT_TRUE(env.errors->reports().isEmpty());

    env.prompter->thenChoose(file).thenType(QStringLiteral("secreta")).thenType(QStringLiteral("secreta"));
    env.dialogs->thenLogin(supervisorCode(), QStringLiteral("secreta"));
    files.CreateCompany();
    EXPECT_EQ(norvanta.Count(), 1);
    EXPECT_EQ(env.prompter->pending(), 0);
}

TEST_F(CompanyFileProcedures, AStartWithoutACompanyOffersToOpenCreateOrLeave)
{
    const QString file = env.makeCompany(QStringLiteral("Tienda.nv1"));
    env.dialogs->thenFirstStart(ShellDialogs::FirstStart::Leave);
    EXPECT_FALSE(files.offerFirstCompany());

    env.dialogs->thenFirstStart(ShellDialogs::FirstStart::OpenExisting)
        .thenFirstStart(ShellDialogs::FirstStart::OpenExisting)
        .thenLogin(supervisorCode(), TestInstallation::InitialPassword);
    env.prompter->thenChoose(std::nullopt).thenChoose(file);
    EXPECT_TRUE(files.offerFirstCompany());
    EXPECT_EQ(env.dialogs->firstStartShowings(), 3);
    EXPECT_EQ(norvanta.Count(), 1);
    // With a company open nothing is offered.
    EXPECT_TRUE(files.offerFirstCompany());
    EXPECT_EQ(env.dialogs->firstStartShowings(), 3);
}

}  // namespace
}  // namespace nv
