/*
 * Loads the installation's passwords from a small key=value text file, making that file on a first
 * start. loadOrCreate() decides between refusing, creating and reading, and reads the file back
 * even when it has just made it, so a new file and a copied one pass the same checks. Creation
 * goes through a temporary file and a hard link, so two programs starting together end up with the
 * same password. Access trouble and invalid content are raised as NvError with different numbers.
 */
#include "platform/install/InstallationSecrets.h"

#include "runtime/NvError.h"
#include "platform/install/InstallErrors.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QStringDecoder>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nv {

const QString InstallationSecrets::FileName = QStringLiteral("secrets");

namespace {

const QString databaseKey = QStringLiteral("DatabasePassword");
const QString initialKey = QStringLiteral("InitialPassword");
const QString errorSource = QStringLiteral("InstallationSecrets");

constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions groupOrOthers = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                   | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                   | QFileDevice::WriteOther | QFileDevice::ExeOther;

// Callers put at most a line number or a known key name in `why`; other text taken from the file
// could be a password.
NvError invalidFile(const QString& path, const QString& why)
{
    return NvError(installerr::InvalidFileFormat,
                   QStringLiteral("El archivo de claves de la instalación \"%1\" no es válido: %2. Restaure la copia "
                                  "correcta del archivo; no se crea otro porque los archivos de las empresas quedarían "
                                  "inaccesibles.")
                       .arg(path, why),
                   errorSource);
}

NvError accessFailure(const QString& what, const QString& path, const QString& reason)
{
    return NvError(installerr::FileAccess, QStringLiteral("%1 \"%2\" (%3).").arg(what, path, reason), errorSource);
}

// Takes 32 bytes (8 words of 4) from the system's generator. Base64 turns them into 43 characters
// once the single padding sign is left out, and what remains has no '=', '#' or blank, so read()
// gets the password back unchanged.
QString randomPassword()
{
    quint32 words[8];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words)
                                   .toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QByteArray newFileContent()
{
    return QStringLiteral("# Claves de esta instalación de Norvanta. Solo su dueño puede leerlo (modo 0600).\n"
                          "# Todas las estaciones que abren las mismas empresas necesitan una copia idéntica.\n"
                          "%1=%2\n"
                          "%3=\n")
        .arg(databaseKey, randomPassword(), initialKey)
        .toUtf8();
}

// Flushes the folder's entry of a new file to disk; a lost entry would lose the password.
void syncFolder(const QString& dir)
{
    const int fd = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

InstallationSecrets InstallationSecrets::loadOrCreate(const InstallPaths& paths)
{
    const QString path = paths.configFile(FileName);
    const QFileInfo info(path);
    // exists() follows links and is false for a dangling one; isSymLink() keeps that from counting
    // as a missing file. It goes on to read(), which raises the access error.
    if (!info.exists() && !info.isSymLink()) {
        // A new password would leave every company this workstation knows unreadable.
        if (!SettingsStore(paths).recentFiles().isEmpty())
            throw NvError(installerr::FileAccess,
                          QStringLiteral("Falta el archivo de claves de la instalación \"%1\". Las empresas de esta "
                                         "estación no se pueden abrir sin él: restáurelo desde su copia o cópielo de "
                                         "otra estación (véase «The installation's secrets» en el README). No se crea "
                                         "uno nuevo porque sus empresas quedarían inaccesibles.")
                              .arg(path),
                          errorSource);
        create(path);
    }
    // This also runs after create(): if another program linked its file first, the result is that
    // program's password and not the one generated here.
    return read(path);
}

void InstallationSecrets::create(const QString& path)
{
    const QString dir = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(dir))
        throw accessFailure(QStringLiteral("No se puede crear la carpeta de configuración"), dir,
                            QStringLiteral("mkpath"));

    // The file is written whole under a temporary name and then linked to its own name,
    // which fails rather than replace a file another program made in the meantime.
    QByteArray temporary = QFile::encodeName(path) + ".XXXXXX";
    // mkstemp() replaces the X's in place, so `temporary` then holds the real name for link() and
    // unlink(). The file lies in the same folder because a hard link cannot cross file systems.
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        throw accessFailure(QStringLiteral("No se puede crear el archivo de claves de la instalación"), path,
                            QString::fromLocal8Bit(strerror(errno)));
    bool written = false;
    {
        QFile file;
        // AutoCloseHandle hands the descriptor to `file`, which closes it at the end of this
        // block; the else branch closes it when there was no handover.
        if (::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
            const QByteArray content = newFileContent();
            // flush() moves the bytes out of QFile's buffer before fsync() puts them on disk, so
            // the final name is linked only to complete content.
            written = file.write(content) == content.size() && file.flush() && ::fsync(fd) == 0;
        } else {
            ::close(fd);
        }
    }
    // EEXIST counts as success, since another program has then made the file.
    const bool linked = written && (::link(temporary.constData(), QFile::encodeName(path).constData()) == 0
                                    || errno == EEXIST);
    // Saved before unlink(), which may change errno.
    const int linkError = errno;
    ::unlink(temporary.constData());
    if (!linked)
        throw accessFailure(QStringLiteral("No se puede crear el archivo de claves de la instalación"), path,
                            written ? QString::fromLocal8Bit(strerror(linkError)) : QStringLiteral("write"));
    syncFolder(dir);
}

InstallationSecrets InstallationSecrets::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw accessFailure(QStringLiteral("No se puede leer el archivo de claves de la instalación"), path,
                            file.errorString());
    // A copy brought from another workstation may have lost its mode; only the owner may read it.
    if (file.permissions() & groupOrOthers)
        file.setPermissions(ownerOnly);

    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(file.readAll());
    if (utf8.hasError())
        throw invalidFile(path, QStringLiteral("no está escrito en UTF-8"));

    QHash<QString, QString> values;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming also drops the '\r' of a file with Windows line ends.
        const QString line = lines.at(i).trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // The line itself is never quoted in the error: it may hold a password.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            throw invalidFile(path, QStringLiteral("la línea %1 no tiene la forma clave=valor").arg(i + 1));
        // The first '=' divides the line, so a value may hold more of them: "DatabasePassword =
        // a=b" gives the key DatabasePassword and the value "a=b".
        const QString key = line.first(equals).trimmed();
        if (key != databaseKey && key != initialKey)
            throw invalidFile(path, QStringLiteral("la línea %1 tiene una clave desconocida").arg(i + 1));
        if (values.contains(key))
            throw invalidFile(path, QStringLiteral("la clave %1 aparece más de una vez").arg(key));
        values.insert(key, line.sliced(equals + 1).trimmed());
    }
    InstallationSecrets secrets;
    secrets.m_databasePassword = values.value(databaseKey);
    secrets.m_initialPassword = values.value(initialKey);
    // An absent key and an empty value look the same here, and both are refused. InitialPassword
    // has no such check, and newFileContent() writes it empty.
    if (secrets.m_databasePassword.isEmpty())
        throw invalidFile(path, QStringLiteral("no contiene la clave %1").arg(databaseKey));
    return secrets;
}

}  // namespace nv
