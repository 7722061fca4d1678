/*
 * Marks and detects waiting writers through open-file-description locks on one byte of a sidecar
 * file. The descriptor is opened on first need and kept until destruction, and closing it also
 * ends the mark. A waiter's read lock conflicts with the write lock another object probes for,
 * which is how giveWay() learns whether to keep sleeping.
 */
#include "platform/files/WriteTurn.h"

#include "platform/files/PresenceLock.h"
#include "platform/files/SidecarByte.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <fcntl.h>
#include <unistd.h>

namespace nv::files {

namespace {

struct flock waitingByte(short type)
{
    return sidecarByte(type, WaitingByte);
}

}  // namespace

WriteTurn::WriteTurn(const QString& databasePath) : m_path(PresenceLock::sidecarPath(databasePath)) {}

WriteTurn::~WriteTurn()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool WriteTurn::ensureOpen()
{
    // A failed open is remembered, so later calls return false without trying again.
    if (m_fd < 0 && !m_unavailable) {
        m_fd = ::open(QFile::encodeName(m_path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        // A folder that takes no new file only loses the fairness, never the write.
        m_unavailable = m_fd < 0;
    }
    return m_fd >= 0;
}

void WriteTurn::startWaiting()
{
    if (m_waiting || !ensureOpen())
        return;
    struct flock lock = waitingByte(F_RDLCK);
    m_waiting = ::fcntl(m_fd, F_OFD_SETLK, &lock) == 0;
}

void WriteTurn::stopWaiting()
{
    if (!m_waiting)
        return;
    struct flock lock = waitingByte(F_UNLCK);
    ::fcntl(m_fd, F_OFD_SETLK, &lock);
    m_waiting = false;
}

bool WriteTurn::othersWaiting()
{
    if (!ensureOpen())
        return false;
    // F_OFD_GETLK takes no lock: it sets F_UNLCK when a write lock would be granted. This object's
    // own mark is on the same descriptor and does not conflict.
    struct flock lock = waitingByte(F_WRLCK);
    return ::fcntl(m_fd, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
}

void WriteTurn::giveWay(int limitMs)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < limitMs && othersWaiting())
        QThread::msleep(1);
}

}  // namespace nv::files
