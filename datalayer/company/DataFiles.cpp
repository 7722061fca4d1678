#include "datalayer/company/DataFiles.h"

#include "runtime/NvError.h"
#include "platform/db/Connection.h"
#include "platform/files/PresenceLock.h"
#include "platform/db/Types.h"

#include <QFile>
#include <QFileInfo>

namespace nv::datafiles {

namespace {

constexpr qint32 FileAccessError = 75;

}  // namespace

QString yearFilePath(const QString& companyFile, const QString& year)
{
    const qsizetype slash = companyFile.lastIndexOf(u'/');
    const QString folder = companyFile.left(slash + 1);
    return folder + QFileInfo(companyFile.mid(slash + 1)).completeBaseName() + u'_' + year;
}

QString backupStamp(const QDateTime& when)
{
    return when.toString(QStringLiteral("yyyyMMddHHmmss"));
}

QString freeBackupPath(const QString& path, const QString& stamp)
{
    const QString base = path + u'_' + stamp;
    QString candidate = base;
    for (int n = 2; QFileInfo::exists(candidate); ++n)
        candidate = base + u'_' + QString::number(n);
    return candidate;
}

QString freeWorkPath(const QString& path)
{
    QString candidate;
    int n = 1;
    do {
        candidate = path + QStringLiteral(".nvwork") + QString::number(n++);
    } while (QFileInfo::exists(candidate));
    return candidate;
}

void removeDataFile(const QString& path)
{
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
    QFile::remove(files::PresenceLock::sidecarPath(path));
}

std::shared_ptr<db::Connection> createDataFile(const QString& path, const QString& password)
{
    db::OpenOptions options;
    options.key = password;
    options.create = true;
    options.presenceLock = false;
    return db::Connection::open(path, options);
}

std::shared_ptr<db::Connection> openHeldDataFile(const QString& path, const QString& password)
{
    db::OpenOptions options;
    options.key = password;
    options.presenceLock = false;
    return db::Connection::open(path, options);
}

MadeFiles::~MadeFiles()
{
    removeAll();
}

void MadeFiles::removeAll()
{
    for (auto it = m_paths.crbegin(); it != m_paths.crend(); ++it)
        removeDataFile(*it);
    m_paths.clear();
}

FileSwap::FileSwap() : FileSwap([](const QString& from, const QString& to) { return QFile::rename(from, to); }) {}

FileSwap::FileSwap(RenameFunction rename) : m_rename(std::move(rename)) {}

void FileSwap::add(const QString& target, const QString& replacement, const QString& backup)
{
    m_steps.append({target, backup});
    m_steps.append({replacement, target});
}

void FileSwap::run()
{
    QList<Step> done;
    for (const Step& step : std::as_const(m_steps)) {
        // QFile::rename refuses an existing target: nothing is ever overwritten.
        if (QFileInfo::exists(step.to) || !m_rename(step.from, step.to)) {
            undo(done);
            throw NvError(FileAccessError,
                          QStringLiteral("No se pudo cambiar el nombre del archivo %1 a %2").arg(step.from, step.to),
                          QStringLiteral("FileSwap.run"));
        }
        done.append(step);
    }
}

void FileSwap::undo(const QList<Step>& done)
{
    for (auto it = done.crbegin(); it != done.crend(); ++it)
        m_rename(it->to, it->from);
}

}  // namespace nv::datafiles
