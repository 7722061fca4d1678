#include "library/clsShowDialogs.h"

#include "library/AppSettings.h"
#include "runtime/NvError.h"
#include "platform/prompts/Prompter.h"

#include <QFileInfo>
#include <QStringList>

namespace nv {

namespace {

const QString kSettings = QStringLiteral("Settings");

}  // namespace

clsShowDialogs::clsShowDialogs(Prompter& prompter, const AppSettings& settings, QString programFolder,
                               FilterSource filterSource)
    : m_prompter(prompter), m_settings(settings), m_programFolder(std::move(programFolder)),
      m_filterSource(filterSource)
{
}

QString clsShowDialogs::ShowDialogOpenFile(const QString& AppName, const QString& iFilter)
{
    return show(Kind::Open, AppName, iFilter, "ShowDialogOpenFile");
}

QString clsShowDialogs::ShowDialogSaveFile(const QString& AppName, const QString& AppDataFilter)
{
    return show(Kind::Save, AppName, AppDataFilter, "ShowDialogSaveFile");
}

QString clsShowDialogs::DirEvaluarCarpetaValida(const QString& dirEvaluar, const QString& dirAlterno)
{
    for (const QString& path : {dirEvaluar, dirAlterno})
        if (!path.isEmpty() && QFileInfo::exists(path))
            return path;
    return {};
}

QString clsShowDialogs::filterOf(const QString& appName, const QString& filterSection, const char* member) const
{
    if (filterSection.isEmpty() && m_filterSource == FilterSource::SectionOrSetting)
        return m_settings.value(appName, kSettings, QStringLiteral("AppDataFilter"));
    const QString source = QStringLiteral("clsShowDialogs.") + QLatin1String(member);
    if (filterSection.isEmpty())
        throw NvError::runtime(rt::InvalidArgument, source);
    const auto entries = m_settings.section(appName, filterSection);
    if (entries.isEmpty())
        throw NvError::runtime(rt::InvalidArgument, source);
    QStringList parts;
    for (const auto& [description, pattern] : entries)
        if (!description.isEmpty() && !pattern.isEmpty())
            parts << description + QStringLiteral(" (") + pattern + QStringLiteral(")|") + pattern;
    return parts.join(QLatin1Char('|'));
}

QString clsShowDialogs::show(Kind kind, const QString& appName, const QString& filterSection, const char* member)
{
    if (appName.isEmpty())
        return {};
    const QString lastPath = m_settings.value(appName, kSettings, QStringLiteral("AppLastPath"), m_programFolder);
    const QString dataPath = m_settings.value(appName, kSettings, QStringLiteral("AppDataPath"));

    Prompter::FileDialog dialog;
    dialog.folder = DirEvaluarCarpetaValida(dataPath, lastPath);
    dialog.filter = filterOf(appName, filterSection, member);

    std::optional<QString> chosen;
    try {
        chosen = kind == Kind::Open ? m_prompter.openFile(dialog) : m_prompter.saveFile(dialog);
    } catch (...) {
        return {};  // a dialog that fails to show counts as cancelled
    }
    if (!chosen)
        return {};
    if (kind == Kind::Save && !chosen->isEmpty() && QFileInfo::exists(*chosen)) {
        m_prompter.message(QStringLiteral("El archivo ya existe"), QString(), Prompter::Icon::None,
                           Prompter::Buttons::Ok);
        return {};
    }
    return *chosen;
}

}  // namespace nv
