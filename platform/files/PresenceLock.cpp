#include "platform/files/PresenceLock.h"

#include "platform/files/SidecarByte.h"
#include "runtime/NvError.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace nv::files {

namespace {

struct flock presenceByte(short type)
{
    return sidecarByte(type, PresenceByte);
}

// Whether `path` still names the file open on `fd`.
bool namesOpenFile(const QString& path, int fd)
{
    struct stat named;
    struct stat open;
    return ::stat(QFile::encodeName(path).constData(), &named) == 0 && ::fstat(fd, &open) == 0 &&
           named.st_dev == open.st_dev && named.st_ino == open.st_ino;
}

}  // namespace

PresenceLock::~PresenceLock()
{
    unlock();
}

PresenceLock::PresenceLock(PresenceLock&& other) noexcept
    : m_fd(std::exchange(other.m_fd, -1)), m_mode(other.m_mode), m_path(std::move(other.m_path))
{
}

PresenceLock& PresenceLock::operator=(PresenceLock&& other) noexcept
{
    if (this != &other) {
        unlock();
        m_fd = std::exchange(other.m_fd, -1);
        m_mode = other.m_mode;
        m_path = std::move(other.m_path);
    }
    return *this;
}

QString PresenceLock::sidecarPath(const QString& databasePath)
{
    return databasePath + QStringLiteral(".nvlock");
}

bool PresenceLock::tryLock(const QString& databasePath, Mode mode)
{
    const QString sidecar = sidecarPath(databasePath);
    if (m_fd >= 0 && sidecar != m_path)
        unlock();
    if (m_fd >= 0)
        return setLock(mode);
    for (;;) {
        m_fd = ::open(QFile::encodeName(sidecar).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (m_fd < 0)
            throw NvError(dberr::CommandFailed,
                          QStringLiteral("No se pudo crear el archivo de bloqueo %1: %2")
                              .arg(sidecar, QString::fromLocal8Bit(std::strerror(errno))),
                          QStringLiteral("PresenceLock.tryLock"));
        m_path = sidecar;
        if (!setLock(mode)) {
            unlock();
            return false;
        }
        // A holder that removed the sidecar between our open and our lock left
        // us a lock on a file nobody else sees: take the one that stands now.
        if (namesOpenFile(sidecar, m_fd))
            return true;
        unlock();
    }
}

bool PresenceLock::setLock(Mode mode)
{
    struct flock lock = presenceByte(mode == Mode::Exclusive ? F_WRLCK : F_RDLCK);
    if (::fcntl(m_fd, F_OFD_SETLK, &lock) != 0)
        return false;
    m_mode = mode;
    return true;
}

void PresenceLock::unlockAndRemove()
{
    // Only the exclusive holder may: nobody else holds the sidecar, and one
    // that opened it meanwhile finds it gone once it has the lock, and retries.
    if (m_fd >= 0 && m_mode == Mode::Exclusive && namesOpenFile(m_path, m_fd))
        ::unlink(QFile::encodeName(m_path).constData());
    unlock();
}

bool PresenceLock::lock(const QString& databasePath, Mode mode, int waitMs)
{
    constexpr int MinPollMs = 2;
    constexpr int MaxPollMs = 10;
    QElapsedTimer waited;
    waited.start();
    while (!tryLock(databasePath, mode)) {
        const qint64 left = waitMs - waited.elapsed();
        if (left <= 0)
            return false;
        const qint64 slice = QRandomGenerator::global()->bounded(MinPollMs, MaxPollMs + 1);
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(left, 1, slice)));
    }
    return true;
}

void PresenceLock::unlock()
{
    if (m_fd >= 0)
        ::close(m_fd);  // closing the description releases its lock
    m_fd = -1;
    m_path.clear();
}

bool PresenceLock::isShared(const QString& databasePath)
{
    const int fd = ::open(QFile::encodeName(sidecarPath(databasePath)).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;  // no sidecar: nobody ever held the file
    struct flock lock = presenceByte(F_WRLCK);
    const bool held = ::fcntl(fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

}  // namespace nv::files
