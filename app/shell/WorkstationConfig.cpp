/*
 * Reads and writes the workstation's settings in two places: an XML configuration file, which
 * gives the logo, gradient and list-version values, and the settings store, which holds the data
 * folder, the default button and the print margins. Both fill the same MainSystem state. Numeric
 * attributes and margins are converted in steps run through runReported, so a bad one goes to the
 * error service, and a Leave answer ends the remaining reads. The command line first tries to
 * install the default file and then merges another file into the configuration.
 */
#include "app/shell/WorkstationConfig.h"

#include "app/shell/MainSystem.h"
#include "platform/errors/ReportedStep.h"
#include "library/clsLibraryXML.h"
#include "library/clsVelorAppConfig.h"
#include "runtime/NvError.h"
#include "runtime/Numbers.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "platform/prompts/Prompter.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>

namespace nv {

namespace {

const QString ConfigurationName = QStringLiteral("conf/norvanta.conf");
const QString Root = QStringLiteral("norvanta");
const QString Procedure = QStringLiteral("basMainSystem");
const QString SettingsSection = QStringLiteral("Settings");

// A whole number of 16 bits as the run time converts it: 13 when the text is
// no number, 6 when it is out of range.
qint16 wholeNumber(const QString& text)
{
    // The range is tested on the 32-bit value because the cast below would wrap silently: 70000
    // would become 4464.
    const qint32 number = toInt32Strict(text);
    if (number < -32768 || number > 32767)
        throw NvError::runtime(rt::Overflow, Procedure);
    return static_cast<qint16>(number);
}

// Reads attributes of one element, each a step of its own.
class AttributeReader {
public:
    explicit AttributeReader(const QDomNode& element) : m_element(element) {}

    // False when the error service's answer was to leave.
    bool number(const QString& name, qint16& into) const
    {
        // The conversion throws before the assignment, so after a bad text such as "abc" the
        // target keeps its earlier value. An absent or empty attribute is no error and gives 0.
        return read([&] {
            const QString text = clsLibraryXML::XMLGetAttribute(m_element, name);
            into = text.isEmpty() ? 0 : wholeNumber(text);
        });
    }
    bool number(const QString& name, qint32& into) const
    {
        return read([&] {
            const QString text = clsLibraryXML::XMLGetAttribute(m_element, name);
            into = text.isEmpty() ? 0 : toInt32Strict(text);
        });
    }
    bool text(const QString& name, QString& into, const QString& whenEmpty) const
    {
        return read([&] {
            const QString text = clsLibraryXML::XMLGetAttribute(m_element, name);
            into = text.isEmpty() ? whenEmpty : text;
        });
    }

private:
    static bool read(const std::function<void()>& step)
    {
        // Any outcome except Leave counts as success, so callers go on to the next attribute even
        // after an error was reported.
        return runReported(Procedure, step).end != StepOutcome::Leave;
    }

    QDomNode m_element;
};

}  // namespace

QString configurationFile(const InstallPaths& paths)
{
    return paths.configFile(ConfigurationName);
}

void installDefaultConfiguration(const InstallPaths& paths)
{
    const QString target = configurationFile(paths);
    const QString source = paths.resourceFile(ConfigurationName);
    // Testing the source too makes an installation without a default file a silent no-op.
    if (QFileInfo::exists(target) || !QFileInfo(source).isFile())
        return;
    QDir().mkpath(QFileInfo(target).absolutePath());
    // QFile::copy carries over the source's permissions, so a read-only default would give a file
    // that cannot be saved later. The copy is therefore made readable and writable for its owner.
    if (QFile::copy(source, target))
        QFile(target).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

void LoadUserSettings(MainSystem& state, const InstallPaths& paths)
{
    QFile file(configurationFile(paths));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file)) {
        prompter()->message(QStringLiteral("no se puede cargar archivo de configuracion"), QString());
        return;
    }
    const QDomNode root = clsLibraryXML::XMLGetNode(Root, document.childNodes());
    if (root.isNull())
        return;
    const QDomNode userSettings = clsLibraryXML::XMLGetNode(QStringLiteral("UserSettings"), root.childNodes());
    if (!userSettings.isNull()) {
        const AttributeReader read(userSettings);
        // The || chain stops at the first Leave, and the return then skips the UserInterface
        // element as well. Values read before that point stay in the state.
        if (!read.number(QStringLiteral("LogoShow"), state.gLogoShow)
            || !read.text(QStringLiteral("LogoFilename"), state.gLogoFilename, QStringLiteral("0"))
            || !read.number(QStringLiteral("StyleGradient"), state.gStyleGradient)
            || !read.number(QStringLiteral("StyleGradientColor"), state.gStyleGradientColor))
            return;
    }
    const QDomNode userInterface = clsLibraryXML::XMLGetNode(QStringLiteral("UserInterface"), root.childNodes());
    if (!userInterface.isNull())
        AttributeReader(userInterface).number(QStringLiteral("VersionList"), state.gVersionList);
}

void ProcessCommandLine(const QString& commandLine, const InstallPaths& paths)
{
    const QString line = commandLine.trimmed();
    if (line.isEmpty())
        return;
    // Only the first two characters are tested, so "-k/path" and "-k /path" both pass.
    if (line.left(2) != QStringLiteral("-k")) {
        prompter()->message(QStringLiteral("no se reconoce la opcion solicitada"), QString());
        return;
    }
    // "-k /path" is how a shell passes the path: blanks before it are no part of it.
    const QString file = line.mid(2).trimmed();
    // Has to come before CfAppOpen, so that a user who never started the program has a file to
    // open and merge into.
    installDefaultConfiguration(paths);
    clsVelorAppConfig config(paths.configDir());
    config.setAppName(Root);
    config.setFilename(ConfigurationName);
    // Each step runs only if the one before it succeeded, so the message appears only once the
    // merged configuration is saved.
    if (config.CfAppOpen() && config.CfAppAddFile(file) && config.CfAppSave())
        prompter()->message(QStringLiteral("se instalo una nueva entrada en la configuracion del sistema"),
                            QString(), Prompter::Icon::Information);
}

bool loadWorkstationSettings(const SettingsStore& store, MainSystem& state, const QString& procedure)
{
    const auto value = [&](const char* key) { return store.value(SettingsSection, QString::fromLatin1(key)); };
    // Captures the state's field by reference and reads the key inside the step, so a failed
    // conversion leaves the margin as it was.
    const auto margin = [&](const char* key, qint16& into) {
        return runReported(procedure, [&] {
            const QString text = value(key);
            into = text.isEmpty() ? 0 : wholeNumber(text);
        }).end != StepOutcome::Leave;
    };
    state.gIniPath = value("Inipath");
    // Text that is no number counts as 0. Only a value equal to 1 turns the choice on, so "2"
    // gives false; this matches the "1" and "0" written by saveWorkstationSettings.
    state.gDefaultButton = parseNumber(value("DefaultButton")).value_or(0) == 1.0;
    // A Leave at the top margin leaves the bottom and left margins unread.
    return margin("ReportTopMargin", state.gReportTopMargin) && margin("ReportBottomMargin", state.gReportBottomMargin)
           && margin("ReportLeftMargin", state.gReportLeftMargin);
}

void saveWorkstationSettings(SettingsStore& store, const MainSystem& state)
{
    store.setValue(SettingsSection, QStringLiteral("Inipath"), state.gIniPath);
    store.setValue(SettingsSection, QStringLiteral("DefaultButton"),
                   state.gDefaultButton ? QStringLiteral("1") : QStringLiteral("0"));
    store.setValue(SettingsSection, QStringLiteral("ReportTopMargin"), QString::number(state.gReportTopMargin));
    store.setValue(SettingsSection, QStringLiteral("ReportBottomMargin"), QString::number(state.gReportBottomMargin));
    store.setValue(SettingsSection, QStringLiteral("ReportLeftMargin"), QString::number(state.gReportLeftMargin));
}

}  // namespace nv
