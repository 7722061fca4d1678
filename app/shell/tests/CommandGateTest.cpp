/*
 * Runs menu command codes through the command gate with a real company open and checks three
 * outcomes: the target opened, the line written to the company's history and the message shown.
 * The fixture puts the company into the global state that the gate reads and registers a recorder
 * for each target, so no window opens. Further tests cover restricted codes, failed look-ups, a
 * missing company and targets without a window. CheckRight and the table of action codes are
 * tested on their own at the end.
 */
#include "app/shell/CommandGate.h"

#include "app/shell/ActionCodes.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "datalayer/company/clsEmpresa.h"
#include "security/SecurityTypes.h"
#include "security/clsUser.h"
#include "security/clsUserRActions.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

using test::ShellEnvironment;

// A company open in the application object and made current, with every
// target recorded instead of opened.
class CommandGate : public testing::Test {
protected:
    // The order matters: the company must be open before the current company and year can be
    // copied into the global state.
    void SetUp() override
    {
        m_file = env.makeCompany(QStringLiteral("Tienda.nv1"));
        m_norvanta = std::make_shared<clsNorvanta>(env.installation.paths());
        ASSERT_TRUE(m_norvanta->OpenBussines(m_file, supervisorCode(), test::TestInstallation::InitialPassword));
        MainSystem& state = basMainSystem();
        state.gNorvanta = m_norvanta;
        state.gEmpresa = m_norvanta->CurrentEmpresa();
        state.gAnno = m_norvanta->CurrentAnno();
        // The recorder captures this fixture and writes into its list, so it must not stay
        // registered after the test; TearDown replaces it.
        for (const QString& name : allTargets())
            targetRegistry().add(name, [this, name](const TargetCall& call) { opened.append({name, call.name}); });
    }

    void TearDown() override
    {
        // An empty function makes a target count as unbuilt again, and drops the captured pointer
        // to the fixture.
        for (const QString& name : allTargets())
            targetRegistry().add(name, {});
    }

    // The action table names one target for a code. Those that the gate chooses itself, by version
    // for 302 and by command name for 405, are added by hand. A new target chosen that way must be
    // added here too, or its opening goes unrecorded.
    static QStringList allTargets()
    {
        QStringList names;
        for (const ActionCode& row : actionCodes())
            names << row.target;
        names << target::ListFacturacion << target::ListVentas << target::CierreContable << target::CierreInventarios
              << target::ActualizaMaestros;
        // Rows without a target give empty names, which must not be registered.
        names.removeAll(QString());
        return names;
    }

    // Adds the code to the restrictions of the logged-in user, with the code's text as key. It
    // works at once, without a new login.
    void restrict(qint16 code)
    {
        const auto& user = m_norvanta->CurrentEmpresa()->User();
        user->UserRActions()->Create(user->User(), 1, QString::number(code), code);
    }

    // The history lines written since the login.
    QStringList history() const { return test::historyEvents(m_file).mid(1); }

    ShellEnvironment env;
    QList<std::pair<QString, QString>> opened;  // target, command name

private:
    QString m_file;
    std::shared_ptr<clsNorvanta> m_norvanta;
};

// The name is passed to the gate with the code, and the target must receive it unchanged.
struct GateCase {
    qint16 code;
    const char* name;
    const char* history;  // "" none
    QString target;       // empty: nothing opens
};

TEST_F(CommandGate, EachCodeWritesItsHistoryLineThenOpensItsTarget)
{
    // For 405 the name picks the target and must match in case: "cierrecontable" opens nothing.
    // Its history line is written even then. 407 and codes such as 100 or 305 leave no line, open
    // nothing and show no message.
    const QList<GateCase> cases{
        {101, "", "", target::CreateNewYear},
        {103, "", "", target::ChangePassword},
        {104, "", "", target::ImportData},
        {201, "", "Acesso: Maestro.Catalogo", target::ListCuentaContable},
        {202, "", "Acesso: Maestro.Articulos", target::ListArticulos},
        {203, "", "Acesso: Maestro.Cuentas", target::ListCuentaClientes},
        {204, "", "Acesso: Maestro.Opciones", target::OpenTablas},
        {301, "", "Acesso: Movimiento.Partidas", target::ListPartidaContable},
        {302, "", "Acesso: Movimiento.Ventas", target::ListVentas},
        {303, "", "Acesso: Movimiento.Efectivo", target::ListEfectivos},
        {304, "", "Acesso: Movimiento.Transacciones", target::ListTransacciones},
        {401, "", "Acesso: Herramientas.Cierre", target::CierreMensual},
        {402, "", "Acesso: Herramientas.Opciones", target::OpenEmpresa},
        {403, "", "Acesso: Herramientas.Usuarios", target::ListUsers},
        {404, "", "Acesso: Herramientas.Recalcular Saldos", target::RecalcularSaldos},
        {405, "CierreContable", "Acesso: Herramientas.Cierre Anual", target::CierreContable},
        {405, "TrasladoSaldos", "Acesso: Herramientas.Cierre Anual", target::CierreInventarios},
        {405, "ActualizaMaestros", "Acesso: Herramientas.Cierre Anual", target::ActualizaMaestros},
        {405, "AjusteInventarios", "Acesso: Herramientas.Cierre Anual", {}},
        {405, "cierrecontable", "Acesso: Herramientas.Cierre Anual", {}},
        {405, "", "Acesso: Herramientas.Cierre Anual", {}},
        {406, "", "Acesso: Herramientas.Generar partidas", target::GeneratePartidas},
        {407, "", "", {}},
        {501, "BalanceGeneral", "Acesso: Reportes.Contabilidad", target::RunReport},
        {502, "VentasArticulo", "Acesso: Reportes.Ventas", target::RunReport},
        {503, "EstadoCuentaCXC", "Acesso: Reportes.Cuentas por cobrar", target::RunReport},
        {504, "ReportePagos", "Acesso: Reportes.Cuentas por pagar", target::RunReport},
        {505, "LibroCompras", "Acesso: Reportes.Impuestos", target::RunReport},
        {506, "KardexArticulo", "Acesso: Reportes.Inventarios", target::RunReport},
        {507, "MaestroArticulos", "Acesso: Reportes.Generales", target::RunReport},
        {100, "", "", {}},
        {305, "", "", {}},
        {508, "", "", {}},
        {9001, "", "", {}},
    };
    QStringList expectedHistory;
    for (const GateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " " << c.name);
        opened.clear();
        RunMenuCommand(c.code, QString::fromLatin1(c.name));
        // Tests the first character, which is the closing zero when the text is "".
        if (*c.history)
            expectedHistory.append(QString::fromUtf8(c.history));
        const QList<std::pair<QString, QString>> expected =
            c.target.isEmpty() ? QList<std::pair<QString, QString>>{}
                               : QList<std::pair<QString, QString>>{{c.target, QString::fromLatin1(c.name)}};
        EXPECT_EQ(opened, expected);
    }
    // Compared once for the whole run, so a line that is extra, missing or out of order fails
    // here.
    EXPECT_EQ(history(), expectedHistory);
    EXPECT_TRUE(env.prompter->messages().isEmpty());
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

// Only version 1 leads to the invoice list; 0 and 2 on either side of it both give the sales list.
TEST_F(CommandGate, TheInvoicingCommandOpensTheInvoiceListOnlyForVersionOne)
{
    for (const auto& [version, expected] : QList<std::pair<qint16, QString>>{
             {0, target::ListVentas}, {1, target::ListFacturacion}, {2, target::ListVentas}}) {
        basMainSystem().gVersionList = version;
        opened.clear();
        RunMenuCommand(302, QString());
        ASSERT_EQ(opened.size(), 1);
        EXPECT_EQ(opened.first().first, expected);
    }
}

// The restriction is checked before anything else: 407 and 305 would open nothing anyway, yet they
// are refused with the same message. A refused command leaves no history line.
TEST_F(CommandGate, ARestrictedCodeIsRefusedWithoutHistoryOrTarget)
{
    restrict(302);
    restrict(407);
    restrict(305);
    for (const qint16 code : {302, 407, 305}) {
        RunMenuCommand(code, QString());
        EXPECT_TRUE(isCommandRestricted(code));
    }
    // Three refusals for three commands: isCommandRestricted, called once for each code as well,
    // answers without a message.
    EXPECT_EQ(env.prompter->count(QStringLiteral("No Tiene acceso a esta opcion")), 3);
    EXPECT_EQ(env.prompter->messages().first().icon, Prompter::Icon::Warning);
    EXPECT_TRUE(history().isEmpty());
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_FALSE(isCommandRestricted(301));
}

// A look-up that fails must never let the command through. If the error service says to go on, the
// code counts as restricted and the user is told so; if it says to leave, the command ends
// silently. Either way the error is reported.
TEST_F(CommandGate, AFailedRestrictionLookUpRefusesWhenTheServiceSaysGoOn)
{
    // A user whose restrictions cannot be asked.
    basMainSystem().gEmpresa->User()->setUserRActions(nullptr);
    env.errors->thenAnswer(ErrorReporter::Next);
    RunMenuCommand(201, QString());
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("No Tiene acceso a esta opcion")});
    // Leaving says nothing more.
    env.errors->thenAnswer(ErrorReporter::Leave);
    RunMenuCommand(201, QString());
    EXPECT_EQ(env.prompter->messages().size(), 1);
    EXPECT_EQ(env.errors->reports().size(), 2);
    EXPECT_TRUE(opened.isEmpty());
}

// Creating a company (102) writes no history, so it runs with none open. 201 has to write its line
// first, and without a company to write it to, its target is not opened.
TEST_F(CommandGate, WithoutACompanyOnlyCommandsWithoutHistoryRun)
{
    basMainSystem().gEmpresa.reset();
    RunMenuCommand(102, QString());
    RunMenuCommand(201, QString());
    EXPECT_EQ(opened, (QList<std::pair<QString, QString>>{{target::CreateCompany, QString()}}));
    // The history is read from the file by its path, so this works although no company is current.
    EXPECT_TRUE(history().isEmpty());
}

// The placeholder belongs to the opening, not to the gate's checks, so the access is already in
// the history when the message appears.
TEST_F(CommandGate, AnUnbuiltTargetShowsThePlaceholderAfterItsHistoryLine)
{
    targetRegistry().add(target::ListArticulos, {});
    RunMenuCommand(202, QString());
    EXPECT_EQ(history(), QStringList{QStringLiteral("Acesso: Maestro.Articulos")});
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Opción no disponible todavía")});
    EXPECT_EQ(env.prompter->messages().first().icon, Prompter::Icon::Information);
}

// The names are "Add" and "Del" with exactly these letters; other spellings and unknown names are
// refused like a missing right.
TEST_F(CommandGate, CheckRightNamesTheRightExactly)
{
    auto user = std::make_shared<clsUser>();
    user->setRightDelete(true);
    EXPECT_TRUE(CheckRight(QStringLiteral("Del"), user));
    EXPECT_TRUE(env.prompter->messages().isEmpty());
    for (const QString& action : {QStringLiteral("Add"), QStringLiteral("Edit"), QStringLiteral("del"),
                                  QStringLiteral("add"), QStringLiteral("Borrar")}) {
        // The append right is taken away for "Add" alone. "add" is therefore refused for its
        // spelling although the user holds the right, and "Edit" shows that appending does not
        // include editing.
        user->setRightAppend(action != QStringLiteral("Add"));
        EXPECT_FALSE(CheckRight(action, user)) << action.toStdString();
    }
    user->setRightAppend(true);
    EXPECT_TRUE(CheckRight(QStringLiteral("Add"), user));
    // The five refusals of the loop; the two rights that were granted gave no message.
    EXPECT_EQ(env.prompter->count(QStringLiteral("No tiene suficientes derechos")), 5);
    EXPECT_EQ(env.prompter->messages().first().icon, Prompter::Icon::Information);
    // No user: the look-up fails, is reported, and the right is missing.
    env.errors->thenAnswer(ErrorReporter::Next);
    EXPECT_FALSE(CheckRight(QStringLiteral("Add"), nullptr));
    EXPECT_EQ(env.errors->reports().size(), 1);
}

// A row with a label is offered in the user editor, either as an option or as a task. Rows without
// one, such as 103 or 507, cannot be restricted there, so giving a row a label changes these
// lists.
TEST(ActionCodes, TheUserEditorOffersTheRestrictableOptionsAndTasks)
{
    QList<qint16> offered;
    QList<qint16> tasks;
    for (const ActionCode& row : actionCodes()) {
        if (!row.label.isEmpty())
            (row.restrictableTask ? tasks : offered).append(row.code);
    }
    EXPECT_EQ(offered, (QList<qint16>{101, 102, 201, 202, 203, 204, 301, 302, 303, 304, 402, 403, 404, 405, 406, 407,
                                      501, 502, 503, 504, 505, 506}));
    EXPECT_EQ(tasks, (QList<qint16>{9001, 9002}));
    // The tasks share the table but are not commands: looking 9001 up gives null, which is why the
    // gate does nothing for it.
    EXPECT_EQ(findActionCode(9001), nullptr);
}

}  // namespace
}  // namespace nv
