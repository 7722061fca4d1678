#include "app/shell/tests/ShellTestSupport.h"

#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsEmpresa.h"
#include "testsupport/DataFixtures.h"
#include "security/SecurityTypes.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nv::test {

ShellPrompter& ShellPrompter::thenAnswer(Answer answer)
{
    m_answers.append({answer});
    return *this;
}

ShellPrompter& ShellPrompter::thenPressEnter()
{
    m_answers.append({std::nullopt});
    return *this;
}

ShellPrompter& ShellPrompter::thenAnswerAfter(std::function<void()> meanwhile, Answer answer)
{
    m_answers.append({answer, std::move(meanwhile)});
    return *this;
}

ShellPrompter& ShellPrompter::thenType(std::optional<QString> text)
{
    m_texts.append(std::move(text));
    return *this;
}

ShellPrompter& ShellPrompter::thenChoose(std::optional<QString> path)
{
    m_paths.append(std::move(path));
    return *this;
}

Prompter::Answer ShellPrompter::message(const QString& text, const QString&, Icon icon, Buttons buttons)
{
    m_messages.append({text, icon, buttons});
    if (!m_answers.isEmpty()) {
        const Reply reply = m_answers.takeFirst();
        if (reply.meanwhile)
            reply.meanwhile();
        return reply.answer.value_or(enterAnswer(buttons));
    }
    return buttons == Buttons::YesNo || buttons == Buttons::NoYes ? Answer::No : Answer::Ok;
}

std::optional<QString> ShellPrompter::inputText(const QString& prompt, const QString&, const QString&, bool)
{
    if (m_texts.isEmpty()) {
        ADD_FAILURE() << "unexpected question: " << prompt.toStdString();
        return std::nullopt;
    }
    return m_texts.takeFirst();
}

std::optional<QString> ShellPrompter::openFile(const FileDialog& dialog)
{
    m_fileDialogs.append(dialog);
    if (m_paths.isEmpty()) {
        ADD_FAILURE() << "unexpected open dialog";
        return std::nullopt;
    }
    return m_paths.takeFirst();
}

std::optional<QString> ShellPrompter::saveFile(const FileDialog& dialog)
{
    m_fileDialogs.append(dialog);
    if (m_paths.isEmpty()) {
        ADD_FAILURE() << "unexpected save dialog";
        return std::nullopt;
    }
    return m_paths.takeFirst();
}

QStringList ShellPrompter::texts() const
{
    QStringList result;
    for (const Message& message : m_messages)
        result.append(message.text);
    return result;
}

ShellErrorReporter& ShellErrorReporter::thenAnswer(qint16 answer)
{
    m_answers.append(answer);
    return *this;
}

qint16 ShellErrorReporter::reportError(qint32 number, const QString& description, const QString& source,
                                       const QString& procedure, bool fromDataLayer)
{
    if (fromDataLayer) {
        m_dataLayer.append({number, description, source, procedure, true});
        return Leave;
    }
    m_reports.append({number, description, source, procedure, false});
    return m_answers.isEmpty() ? Leave : m_answers.takeFirst();
}

class ScriptedLoginWindow : public ShellDialogs::LoginWindow {
public:
    explicit ScriptedLoginWindow(ScriptedShellDialogs& owner) : m_owner(owner) {}

    std::optional<ShellDialogs::Login> ask() override
    {
        ++m_owner.m_showings;
        if (m_owner.m_logins.isEmpty()) {
            ADD_FAILURE() << "unexpected login";
            return std::nullopt;
        }
        return m_owner.m_logins.takeFirst();
    }

private:
    ScriptedShellDialogs& m_owner;
};

ScriptedShellDialogs& ScriptedShellDialogs::thenLogin(const QString& user, const QString& password)
{
    m_logins.append(Login{user, password});
    return *this;
}

ScriptedShellDialogs& ScriptedShellDialogs::thenLeaveLogin()
{
    m_logins.append(std::nullopt);
    return *this;
}

ScriptedShellDialogs& ScriptedShellDialogs::thenFirstStart(FirstStart choice)
{
    m_choices.append(choice);
    return *this;
}

std::unique_ptr<ShellDialogs::LoginWindow> ScriptedShellDialogs::loginWindow(const QStringList& users,
                                                                            const QString& proposed, QWidget*)
{
    m_loginUsers.append(users);
    m_loginProposals.append(proposed);
    return std::make_unique<ScriptedLoginWindow>(*this);
}

ShellDialogs::FirstStart ScriptedShellDialogs::firstStart(QWidget*)
{
    ++m_firstStarts;
    if (m_choices.isEmpty()) {
        ADD_FAILURE() << "unexpected first-start question";
        return FirstStart::Leave;
    }
    return m_choices.takeFirst();
}

ShellEnvironment::ShellEnvironment(const QString& initialPassword) : installation(initialPassword)
{
    resetMainSystem();
    workingPeriod().setWorkingYear({});
}

ShellEnvironment::~ShellEnvironment()
{
    resetMainSystem();
}

namespace {

// Company files made once per run and copied for each test: making one takes
// far longer than copying it. Keyed by the older years it holds.
QString templateCompany(const InstallPaths& paths, const QList<int>& olderYears)
{
    static QTemporaryDir folder;
    static QHash<QString, QString> made;
    QStringList key;
    for (const int year : olderYears)
        key.append(QString::number(year));
    const QString name = key.join(u'_');
    if (const auto found = made.constFind(name); found != made.cend())
        return *found;

    const QString path = folder.filePath(QStringLiteral("Plantilla%1.nv1").arg(name));
    TestCompany::createFile(paths, path);
    if (!olderYears.isEmpty()) {
        const auto company = clsEmpresa::create(paths);
        company->OpenEmpresa(path, supervisorCode(), TestInstallation::InitialPassword);
        for (const int year : olderYears)
            company->Annos()->CreateAnnos(path, QString::number(year), *company->Connection());
        company->CloseEmpresa();
    }
    made.insert(name, path);
    return path;
}

}  // namespace

bool ShellEnvironment::installReportLayouts(const QString& sourceFolder) const
{
    const QDir layouts(installation.paths().resourceFile(QStringLiteral("layouts")));
    bool copied = layouts.mkpath(QStringLiteral("."));
    for (const QFileInfo& layout : QDir(sourceFolder).entryInfoList(QDir::Files))
        copied = copied && QFile::copy(layout.filePath(), layouts.filePath(layout.fileName()));
    return copied;
}

QString ShellEnvironment::makeCompany(const QString& name, const QList<int>& olderYears) const
{
    const QString source = templateCompany(installation.paths(), olderYears);
    const QString path = installation.dataFile(name);
    QList<int> years = olderYears;
    years.append(QDate::currentDate().year());
    bool copied = QFile::copy(source, path);
    for (const int year : years) {
        const QString number = QString::number(year);
        copied = copied && QFile::copy(datafiles::yearFilePath(source, number), datafiles::yearFilePath(path, number));
    }
    EXPECT_TRUE(copied) << "the test company could not be copied";
    return path;
}

namespace {

QStringList historyColumn(const QString& companyFile, const QString& column)
{
    QStringList values =
        test::column(companyFile, QStringLiteral("SELECT \"%1\" FROM UserHistory ORDER BY rowid").arg(column));
    for (QString& value : values)
        value = value.trimmed();
    return values;
}

}  // namespace

QStringList historyEvents(const QString& companyFile)
{
    return historyColumn(companyFile, QStringLiteral("Event"));
}

QStringList historyUsers(const QString& companyFile)
{
    return historyColumn(companyFile, QStringLiteral("User"));
}

}  // namespace nv::test
