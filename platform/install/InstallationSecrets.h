#pragma once

#include <QString>

namespace nv {

class InstallPaths;

// The installation's secrets, kept in the file "secrets" of the configuration
// folder with mode 0600, as lines "key=value":
//   DatabasePassword  the password of every company and year file;
//   InitialPassword   the first user's initial password; empty: ask the person.
// The file is made with a random database password when it does not exist on a
// first start (the settings list no company file opened here); a missing file
// after that is an error. An existing file is never replaced: a new password
// would lock every company file.
// The values are never logged, shown or put into an error text.
class InstallationSecrets {
public:
    static const QString FileName;

    // Reads the secrets, making the file first when it does not exist and no company is known.
    // Raises NvError (installerr numbers) when the file cannot be read or is not valid.
    static InstallationSecrets loadOrCreate(const InstallPaths& paths);

    const QString& databasePassword() const { return m_databasePassword; }
    const QString& initialPassword() const { return m_initialPassword; }

private:
    InstallationSecrets() = default;
    static InstallationSecrets read(const QString& path);
    static void create(const QString& path);

    QString m_databasePassword;
    QString m_initialPassword;
};

}  // namespace nv
