#include "app/shell/CompanyFiles.h"

#include "app/shell/MainSystem.h"
#include "app/shell/RecentFiles.h"
#include "platform/errors/ReportedStep.h"
#include "app/shell/ShellDialogs.h"
#include "app/shell/clsNorvanta.h"
#include "controls/dialogs/frmShowWaitClip.h"
#include "datalayer/company/CompanyErrors.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "runtime/NvError.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace nv {

namespace {

const QString Procedure = QStringLiteral("basMainSystem");
const QString RouterProcedure = QStringLiteral("frmMainSystem");
const QString Preferences = QStringLiteral("Preferences");
const QString LoginUserSetting = QStringLiteral("LoginUser");

// The wait pointer over a window while a procedure runs, restored on every way out.
class WaitPointer {
public:
    explicit WaitPointer(QWidget* window) : m_window(window)
    {
        if (m_window)
            m_window->setCursor(Qt::WaitCursor);
    }
    ~WaitPointer()
    {
        if (m_window)
            m_window->unsetCursor();
    }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    QPointer<QWidget> m_window;
};

// The wait window of a long process, closed on every way out.
class WaitWindow {
public:
    WaitWindow(const QString& clip, const QString& text)
    {
        frmShowWaitClip::showClip(clip);
        frmShowWaitClip::message(text);
    }
    ~WaitWindow() { frmShowWaitClip::stopClip(); }
    WaitWindow(const WaitWindow&) = delete;
    WaitWindow& operator=(const WaitWindow&) = delete;
};

// Questions asked while the wait window shows (the first user's password
// during a creation) would sit under it: the window steps aside for them.
class QuestionsOverWaitWindow : public Prompter {
public:
    QuestionsOverWaitWindow(std::shared_ptr<Prompter> inner, QString clip, QString text)
        : m_inner(std::move(inner)), m_clip(std::move(clip)), m_text(std::move(text))
    {
    }

private:
    template <class Ask>
    auto aside(Ask ask)
    {
        frmShowWaitClip::stopClip();
        auto answer = ask();
        frmShowWaitClip::showClip(m_clip);
        frmShowWaitClip::message(m_text);
        return answer;
    }

public:
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override
    {
        return aside([&] { return m_inner->message(text, title, icon, buttons); });
    }
    std::optional<QString> inputText(const QString& prompt, const QString& title, const QString& initial,
                                     bool secret) override
    {
        return aside([&] { return m_inner->inputText(prompt, title, initial, secret); });
    }
    std::optional<QString> openFile(const FileDialog& dialog) override
    {
        return aside([&] { return m_inner->openFile(dialog); });
    }
    std::optional<QString> saveFile(const FileDialog& dialog) override
    {
        return aside([&] { return m_inner->saveFile(dialog); });
    }
    std::optional<ChosenFile> openFileOfType(const FileDialog& dialog) override
    {
        return aside([&] { return m_inner->openFileOfType(dialog); });
    }

private:
    std::shared_ptr<Prompter> m_inner;
    QString m_clip;
    QString m_text;
};

ShellDialogs& dialogs()
{
    const auto installed = shellDialogs();
    if (!installed)
        throw NvError::runtime(rt::ObjectNotSet, Procedure);
    return *installed;
}

}  // namespace

const QString CompanyFiles::Filter = QStringLiteral("Norvanta (*.nv1)|*.nv1");

CompanyFiles::CompanyFiles(clsNorvanta& norvanta, RecentFiles& recent, QWidget* owner)
    : m_norvanta(norvanta), m_recent(recent), m_owner(owner)
{
}

QString CompanyFiles::startFolder()
{
    const QString folder = basMainSystem().gIniPath;
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

Prompter::FileDialog CompanyFiles::fileDialog(const QString& title) const
{
    Prompter::FileDialog dialog;
    dialog.title = title;
    dialog.folder = startFolder();
    dialog.filter = Filter;
    return dialog;
}

bool CompanyFiles::companyOpen() const
{
    return m_norvanta.Count() > 0;
}

void CompanyFiles::chooseOpenCompany(qint16 id)
{
    if (m_chooseCompany) {
        m_chooseCompany(id);
        return;
    }
    runReported(Procedure, [&] { m_norvanta.SetDefaultA(id, QString()); });
}

void CompanyFiles::OpenCompanyFile(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    // Opened twice, one company object would close the file's shared handle under the other.
    if (const auto open = m_norvanta.openEntry(path)) {
        if (m_norvanta.CurrentItem() != open)
            chooseOpenCompany(open->ID());
        m_recent.open(path);
        return;
    }
    const WaitPointer pointer(m_owner);

    QStringList users;
    const StepOutcome listed = runReported(Procedure, [&] { users = m_norvanta.GetUsers(path); });
    if (listed.end == StepOutcome::Leave)
        return;
    if (listed.failed()) {
        prompter()->message(QStringLiteral("No se puede tener acceso a la base de datos"), QString(),
                            Prompter::Icon::Critical);
        return;
    }

    std::unique_ptr<ShellDialogs::LoginWindow> login;
    const QString lastUser = SettingsStore(installPaths()).value(Preferences, LoginUserSetting);
    if (runReported(Procedure, [&] { login = dialogs().loginWindow(users, lastUser, m_owner); }).failed())
        return;
    for (;;) {
        const std::optional<ShellDialogs::Login> typed = login->ask();
        if (!typed)
            return;
        bool opened = false;
        const StepOutcome tried =
            runReported(Procedure, [&] { opened = m_norvanta.OpenBussines(path, typed->user, typed->password); });
        if (tried.end == StepOutcome::Leave)
            return;
        if (opened) {
            // The next login on this workstation proposes whoever logged in last, not the last user made.
            runReported(Procedure,
                        [&] { SettingsStore(installPaths()).setValue(Preferences, LoginUserSetting, typed->user); });
            break;
        }
        prompter()->message(QStringLiteral("Acceso denegado, intente nuevamente"), QString(),
                            Prompter::Icon::Warning);
    }
    login.reset();
    m_recent.open(path);
}

void CompanyFiles::CreateCompany()
{
    std::optional<QString> chosen = prompter()->saveFile(fileDialog(QStringLiteral("Crear empresa")));
    if (!chosen || chosen->isEmpty())
        return;
    QString path = *chosen;
    // The open dialog lists company files by their extension.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".nv1");
    if (QFileInfo::exists(path)
        && prompter()->message(QStringLiteral("El archivo ya existe, Desea continuar"), QString(),
                               Prompter::Icon::None, Prompter::Buttons::NoYes)
               != Prompter::Answer::Yes)
        return;

    QCoreApplication::processEvents();
    bool cancelled = false;
    const StepOutcome made = runReported(Procedure, [&] {
        // Closed before a failure is reported, so that the report is not hidden under it.
        const QString clip = QStringLiteral("Working");
        const QString text = QStringLiteral("Creando la nueva empresa...");
        const WaitWindow wait(clip, text);
        const PrompterScope questions(std::make_shared<QuestionsOverWaitWindow>(prompter(), clip, text));
        try {
            m_norvanta.CreateBussines(path);
        } catch (const NvError& error) {
            // Declining to give the first user's password is the person's choice, not a failure.
            if (error.number() != companyerr::CreationCancelled)
                throw;
            cancelled = true;
        }
    });
    if (cancelled || made.end == StepOutcome::Leave)
        return;
    OpenCompanyFile(path);
}

QString CompanyFiles::ChooseCompanyFile()
{
    const std::optional<QString> chosen = prompter()->openFile(fileDialog(QStringLiteral("Abrir empresa")));
    QCoreApplication::processEvents();
    return chosen.value_or(QString());
}

void CompanyFiles::RepairCompanyFile()
{
    const QString path = ChooseCompanyFile();
    if (path.isEmpty())
        return;
    qint16 result = 0;
    QString failure;
    {
        const WaitPointer pointer(m_owner);
        const WaitWindow wait(QStringLiteral("Waiting"), QStringLiteral("Reparando la base de datos..."));
        const StepOutcome repaired = runReported(RouterProcedure, [&] {
            const auto company = clsEmpresa::create();
            result = company->RepairEmpresa(path);
            failure = company->RepairFailure();
        });
        if (repaired.end == StepOutcome::Leave)
            return;
    }
    switch (result) {
    case -2:
        prompter()->message(QStringLiteral("El archivo esta abierto por otro usuario\r\n"
                                           "Asegurese que nadie este usando el archivo"),
                            QString(), Prompter::Icon::Warning);
        break;
    case -1:
        prompter()->message(QStringLiteral("El archivo no existe, verifique la ruta del archivo"), QString(),
                            Prompter::Icon::Warning);
        break;
    case 1: prompter()->message(QStringLiteral("Proceso finalizado"), QString(), Prompter::Icon::Information); break;
    case clsEmpresa::RepairUnfinished:
        // Only a process that did finish says so; each year file it could not repair or compact is named.
        prompter()->message(QStringLiteral("El proceso no terminó") + QStringLiteral("\r\n") + failure, QString(),
                            Prompter::Icon::Critical);
        break;
    default:
        // The cause names the file that could not be read.
        prompter()->message(QStringLiteral("No se ha podido tener acceso a la base de datos") +
                                (failure.isEmpty() ? QString() : QStringLiteral("\r\n") + failure),
                            QString(), Prompter::Icon::Critical);
    }
}

bool CompanyFiles::offerFirstCompany()
{
    while (!companyOpen()) {
        ShellDialogs::FirstStart choice = ShellDialogs::FirstStart::Leave;
        if (runReported(Procedure, [&] { choice = dialogs().firstStart(m_owner); }).failed())
            return false;
        switch (choice) {
        case ShellDialogs::FirstStart::OpenExisting: OpenCompanyFile(ChooseCompanyFile()); break;
        case ShellDialogs::FirstStart::CreateNew: CreateCompany(); break;
        case ShellDialogs::FirstStart::Leave: return false;
        }
    }
    return true;
}

}  // namespace nv
