#pragma once

#include <QString>

#include <utility>

namespace nv {

class AppSettings;
class Prompter;

// The open and save file dialogs of an application's File menu. The start
// folder and the file-type filter come from the application's settings
// (section "Settings": "AppDataPath", "AppLastPath", "AppDataFilter"); a
// filter section named by the caller lists one filter per key (description =
// pattern). The dialogs never write the settings.
class clsShowDialogs {
public:
    enum class FilterSource {
        SectionOrSetting,  // no filter section named: the "AppDataFilter" setting
        SectionOnly        // the older interface: a filter section must be named
    };

    // `programFolder`: the last start folder when "AppLastPath" is not set.
    clsShowDialogs(Prompter& prompter, const AppSettings& settings, QString programFolder,
                   FilterSource filterSource = FilterSource::SectionOrSetting);

    // The chosen file, or "" when the application name is empty or the user
    // cancels. A filter section that is missing or empty raises 5 before any
    // dialog is shown.
    QString ShowDialogOpenFile(const QString& AppName, const QString& iFilter = {});
    // As the open dialog; a chosen file that exists is refused with the
    // message "El archivo ya existe" and gives "".
    QString ShowDialogSaveFile(const QString& AppName, const QString& AppDataFilter = {});

    // The first of the two paths that is not empty and names an existing folder or file, or "".
    static QString DirEvaluarCarpetaValida(const QString& dirEvaluar, const QString& dirAlterno = {});

private:
    enum class Kind { Open, Save };

    QString show(Kind kind, const QString& appName, const QString& filterSection, const char* member);
    QString filterOf(const QString& appName, const QString& filterSection, const char* member) const;

    Prompter& m_prompter;
    const AppSettings& m_settings;
    QString m_programFolder;
    FilterSource m_filterSource;
};

}  // namespace nv

namespace nv::velor {

// The dialogs of the older interface: a filter section must always be named.
class clsShowDialogs : public nv::clsShowDialogs {
public:
    clsShowDialogs(Prompter& prompter, const AppSettings& settings, QString programFolder)
        : nv::clsShowDialogs(prompter, settings, std::move(programFolder), FilterSource::SectionOnly)
    {
    }
};

}  // namespace nv::velor
