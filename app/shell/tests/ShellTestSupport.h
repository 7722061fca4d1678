#pragma once

#include "app/shell/ShellDialogs.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "platform/prompts/Prompter.h"
#include "testsupport/DataFixtures.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace nv::test {

// Answers the shell's questions in tests. Messages are recorded and answered
// Ok (or with the next queued answer); text inputs and file dialogs take the
// next queued reply, and without one fail the test and are cancelled.
class ShellPrompter : public Prompter {
public:
    struct Message {
        QString text;
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
    };

    ShellPrompter& thenAnswer(Answer answer);
    // The next message is answered as Enter answers it: by its default button.
    ShellPrompter& thenPressEnter();
    // The next message runs `meanwhile` while it is up (what another
    // workstation does before the person answers), then is answered `answer`.
    ShellPrompter& thenAnswerAfter(std::function<void()> meanwhile, Answer answer);
    ShellPrompter& thenType(std::optional<QString> text);
    ShellPrompter& thenChoose(std::optional<QString> path);

    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override;
    std::optional<QString> inputText(const QString& prompt, const QString& title, const QString& initial,
                                     bool secret) override;
    std::optional<QString> openFile(const FileDialog& dialog) override;
    std::optional<QString> saveFile(const FileDialog& dialog) override;

    const QList<Message>& messages() const { return m_messages; }
    QStringList texts() const;
    int count(const QString& text) const { return static_cast<int>(texts().count(text)); }
    void clear() { m_messages.clear(); }
    const QList<FileDialog>& fileDialogs() const { return m_fileDialogs; }
    qsizetype pending() const { return m_answers.size() + m_texts.size() + m_paths.size(); }

private:
    QList<Message> m_messages;
    QList<FileDialog> m_fileDialogs;
    struct Reply {
        std::optional<Answer> answer;  // none: the default button
        std::function<void()> meanwhile = {};
    };
    QList<Reply> m_answers;
    QList<std::optional<QString>> m_texts;
    QList<std::optional<QString>> m_paths;
};

// The error service: records the reports of the program's windows and
// procedures and answers them from a script (Leave once it is used up). The
// data layer's own reports, which are only logged, are kept apart.
class ShellErrorReporter : public ErrorReporter {
public:
    using Report = RecordingErrorReporter::Report;

    ShellErrorReporter& thenAnswer(qint16 answer);
    const QList<Report>& reports() const { return m_reports; }
    const QList<Report>& dataLayerReports() const { return m_dataLayer; }

    qint16 reportError(qint32 number, const QString& description, const QString& source, const QString& procedure,
                       bool fromDataLayer) override;

private:
    QList<Report> m_reports;
    QList<Report> m_dataLayer;
    QList<qint16> m_answers;
};

// The login and first-start windows, answered from a script.
class ScriptedShellDialogs : public ShellDialogs {
public:
    ScriptedShellDialogs& thenLogin(const QString& user, const QString& password);
    ScriptedShellDialogs& thenLeaveLogin();
    ScriptedShellDialogs& thenFirstStart(FirstStart choice);

    std::unique_ptr<LoginWindow> loginWindow(const QStringList& users, const QString& proposed,
                                             QWidget* owner) override;
    FirstStart firstStart(QWidget* owner) override;

    // The user lists the login windows were given, one per login.
    const QList<QStringList>& loginUsers() const { return m_loginUsers; }
    // The user each login window was to propose, one per login.
    const QStringList& loginProposals() const { return m_loginProposals; }
    int loginShowings() const { return m_showings; }
    int firstStartShowings() const { return m_firstStarts; }
    qsizetype pending() const { return m_logins.size() + m_choices.size(); }

private:
    friend class ScriptedLoginWindow;
    QList<std::optional<Login>> m_logins;
    QList<FirstStart> m_choices;
    QList<QStringList> m_loginUsers;
    QStringList m_loginProposals;
    int m_showings = 0;
    int m_firstStarts = 0;
};

// A test of the shell: a temporary installation, scripted questions, login
// windows and error service, and a fresh module state (also when the test ends).
class ShellEnvironment {
public:
    explicit ShellEnvironment(const QString& initialPassword = TestInstallation::InitialPassword);
    ~ShellEnvironment();
    ShellEnvironment(const ShellEnvironment&) = delete;
    ShellEnvironment& operator=(const ShellEnvironment&) = delete;

    // A company file made in the data folder, with its current year and the older years given.
    QString makeCompany(const QString& name, const QList<int>& olderYears = {}) const;
    // The report layouts of `sourceFolder` copied into the installation's resource folder, as beside the program.
    bool installReportLayouts(const QString& sourceFolder) const;

    TestInstallation installation;
    std::shared_ptr<ShellPrompter> prompter = std::make_shared<ShellPrompter>();
    std::shared_ptr<ScriptedShellDialogs> dialogs = std::make_shared<ScriptedShellDialogs>();
    std::shared_ptr<ShellErrorReporter> errors = std::make_shared<ShellErrorReporter>();

private:
    PrompterScope m_prompterScope{prompter};
    ShellDialogsScope m_dialogsScope{dialogs};
    ErrorReporterScope m_errorsScope{errors};
};

// The events of a company file's access history, oldest first.
QStringList historyEvents(const QString& companyFile);
// The users the history rows name, oldest first.
QStringList historyUsers(const QString& companyFile);

}  // namespace nv::test
