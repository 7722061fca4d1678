// The road of a person on a fresh machine: create a company, log in as the
// Supervisor, use every menu command, be refused a restricted one, close the
// company and open it again from the recent files.
#include "app/shell/ActionCodes.h"
#include "app/shell/CommandGate.h"
#include "app/shell/MainSystem.h"
#include "app/shell/MenuTable.h"
#include "app/shell/Startup.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "security/SecurityTypes.h"
#include "security/clsUser.h"
#include "security/clsUserRActions.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace nv {
namespace {

using test::ShellEnvironment;

const QString Placeholder = QStringLiteral("Opción no disponible todavía");

// Closes each modal window a command opens (the password change, the users
// list) once it shows, as a person would.
class ModalCloser {
public:
    ModalCloser()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_timer.start(10);
    }

private:
    QTimer m_timer;
};

void writeProgramConfiguration(const test::TestInstallation& installation)
{
    const QString path = installation.paths().resourceFile(QStringLiteral("conf/norvanta.conf"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"(<norvanta><UserSettings StyleGradient="1" StyleGradientColor="1"/></norvanta>)");
}

// The target a menu entry opens, when it opens one.
QString targetOfEntry(const MenuEntry& entry)
{
    if (entry.command == MenuEntry::Command::Code) {
        const ActionCode* row = findActionCode(entry.code);
        return row ? targetOf(*row, entry.text, 0) : QString();
    }
    if (entry.command == MenuEntry::Command::Target || entry.command == MenuEntry::Command::GuardedTarget)
        return entry.text;
    return {};
}

TEST(ShellRoad, AFreshMachineCreatesACompanyLogsInAndUsesEveryMenu)
{
    ShellEnvironment env{QString()};  // the installation keeps no initial password
    writeProgramConfiguration(env.installation);
    const QString file = env.installation.dataFile(QStringLiteral("Mi Empresa.nv1"));
    const int thisYear = QDate::currentDate().year();

    env.dialogs->thenFirstStart(ShellDialogs::FirstStart::CreateNew)
        .thenLogin(supervisorCode(), QStringLiteral("equivocada"))
        .thenLogin(supervisorCode(), QStringLiteral("CLAVE1"));
    env.prompter->thenChoose(file).thenType(QStringLiteral("clave1")).thenType(QStringLiteral("clave1"));

    StartResult started = startNorvanta({});
    ASSERT_NE(started.window, nullptr);
    frmMainSystem& window = *started.window;
    MainSystem& state = basMainSystem();
    ASSERT_NE(state.gEmpresa, nullptr);
    EXPECT_EQ(state.gAnno->Year(), thisYear);
    EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("ComboEmpresas"))->currentText(),
              QStringLiteral("Mi Empresa"));
    EXPECT_EQ(window.findChild<QComboBox*>(QStringLiteral("ComboDepartamentos"))->currentText(),
              QString::number(thisYear));
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Acceso denegado, intente nuevamente")});
    // Reports keep their scratch tables in memory: no scratch file is made.
    EXPECT_FALSE(QFile::exists(installPaths().stateFile(QStringLiteral("Norvanta.Tmp"))));
    env.prompter->clear();

    // Every command of the menus. Creating a company and opening one are cancelled in their dialogs.
    env.prompter->thenChoose(std::nullopt);
    QStringList expectedHistory;
    int placeholders = 0;
    {
        const ModalCloser closer;
        for (const MenuEntry& entry : menuEntries()) {
            QAction* action = window.menuItem(entry.name);
            if (entry.command == MenuEntry::Command::Route || entry.name == QStringLiteral("mnuArcSalir")
                || entry.name == QStringLiteral("mnuArcCerrar") || !action || !action->isVisible()
                || !action->isEnabled() || (entry.flags & MenuEntry::Submenu))
                continue;
            action->trigger();
            if (entry.command == MenuEntry::Command::Code && findActionCode(entry.code))
                expectedHistory << findActionCode(entry.code)->history;
            const QString target = targetOfEntry(entry);
            if (!target.isEmpty() && !targetRegistry().contains(target))
                ++placeholders;
        }
        // Opening the annual processes sends 405 without a name.
        emit window.findChild<QMenu*>(QStringLiteral("mnuHerCierreAnual"))->aboutToShow();
        QCoreApplication::processEvents();
        expectedHistory << QStringLiteral("Acesso: Herramientas.Cierre Anual");
    }
    expectedHistory.removeAll(QString());
    EXPECT_EQ(env.prompter->count(Placeholder), placeholders);
    // The setup and the four reports of the commission plans say the system has none.
    EXPECT_EQ(env.prompter->count(NoCommissionPlansText), 5);
    EXPECT_EQ(env.prompter->messages().size(), placeholders + 5);
    EXPECT_GT(placeholders, 60);
    EXPECT_EQ(env.prompter->pending(), 0);
    EXPECT_TRUE(env.errors->reports().isEmpty());

    // A restricted command is refused and leaves no line.
    const auto& user = state.gEmpresa->User();
    user->UserRActions()->Create(user->User(), 1, QStringLiteral("Facturacion"), 302);
    env.prompter->clear();
    window.menuItem(QStringLiteral("mnuMovFacturacion"))->trigger();
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("No Tiene acceso a esta opcion")});

    // Closing the company and opening it again from the recent files.
    window.menuItem(QStringLiteral("mnuArcCerrar"))->trigger();
    EXPECT_EQ(state.gEmpresa, nullptr);
    EXPECT_FALSE(window.menuItem(QStringLiteral("Catalogos"))->isEnabled());
    QAction* recent = window.menuItem(QStringLiteral("mnuArcListArc0"));
    EXPECT_EQ(recent->text(), QStringLiteral("&1 ") + file);
    env.dialogs->thenLogin(supervisorCode(), QStringLiteral("clave1"));
    recent->trigger();
    ASSERT_NE(state.gEmpresa, nullptr);
    EXPECT_EQ(state.gEmpresa->FileName(), file);

    QStringList expected{QStringLiteral("Intento de Acesso fallido Usuario:Supervisor"),
                         QStringLiteral("Acesso Al Sistema")};
    expected << expectedHistory << QStringLiteral("Salida del Sistema") << QStringLiteral("Acesso Al Sistema");
    EXPECT_EQ(test::historyEvents(file), expected);
    EXPECT_EQ(env.dialogs->pending(), 0);

    EXPECT_TRUE(window.close());
    EXPECT_EQ(SettingsStore(env.installation.paths()).value(QStringLiteral("ListFileOpen"), QStringLiteral("File0")),
              file);
}

TEST(ShellRoad, LeavingAStartWithoutACompanyEndsTheProgramWithItsMessage)
{
    ShellEnvironment env;
    env.dialogs->thenFirstStart(ShellDialogs::FirstStart::Leave);
    const StartResult started = startNorvanta({});
    EXPECT_EQ(started.window, nullptr);
    EXPECT_EQ(env.prompter->texts(), (QStringList{QStringLiteral("no se puede cargar archivo de configuracion"),
                                                  QStringLiteral("no se logro accesar la base de datos")}));
    EXPECT_EQ(env.prompter->messages().last().icon, Prompter::Icon::Critical);
}

TEST(ShellRoad, ACommandLineIsHandledAndEndsTheProgram)
{
    ShellEnvironment env;
    const StartResult started = startNorvanta({QStringLiteral("-x")});
    EXPECT_EQ(started.window, nullptr);
    EXPECT_EQ(started.exitCode, 0);
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("no se reconoce la opcion solicitada")});
    EXPECT_EQ(env.dialogs->firstStartShowings(), 0);
}

}  // namespace
}  // namespace nv
