#pragma once

#include <QString>

namespace nv {

class InstallPaths;
class SettingsStore;
struct MainSystem;

// The workstation configuration "conf/norvanta.conf" of the user's
// configuration folder (root element `norvanta`).
QString configurationFile(const InstallPaths& paths);
// Gives a user without a configuration file the program's default one
// ("conf/norvanta.conf" of the resource folder), so that the first start reads
// it and "-k" has a file to merge into. An existing file is never replaced.
void installDefaultConfiguration(const InstallPaths& paths);

// Reads the background, logo and list-version attributes of the configuration
// into the module state. A file that cannot be loaded is told to the user
// ("no se puede cargar archivo de configuracion"); another root leaves the
// values as they are; an attribute that is not a whole number goes to the
// error service.
void LoadUserSettings(MainSystem& state, const InstallPaths& paths);

// The command line of a start with arguments: "-k" directly followed by the
// path of an XML file merges that file's sections and keys into the
// configuration ("se instalo una nueva entrada en la configuracion del
// sistema" once saved); anything else is refused with "no se reconoce la
// opcion solicitada". The program ends afterwards.
void ProcessCommandLine(const QString& commandLine, const InstallPaths& paths);

// The values of section "Settings" of the settings store: the data folder,
// the default-button choice and the three print margins. Each value is read
// under the error service (as `procedure`); false when its answer was to leave.
bool loadWorkstationSettings(const SettingsStore& store, MainSystem& state, const QString& procedure);
void saveWorkstationSettings(SettingsStore& store, const MainSystem& state);

}  // namespace nv
