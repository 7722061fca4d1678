#pragma once

#include <QString>

namespace nv::files {

// "File in use by another workstation": an open-file-description lock on the
// first byte of the sidecar `<file>.nvlock`. Every open of a data file holds it shared; upgrade,
// repair and compaction hold it exclusive. Locks never wait. Two locks taken in
// one process conflict like locks of two workstations.
class PresenceLock {
public:
    enum class Mode { Shared, Exclusive };

    PresenceLock() = default;
    ~PresenceLock();
    PresenceLock(PresenceLock&& other) noexcept;
    PresenceLock& operator=(PresenceLock&& other) noexcept;
    PresenceLock(const PresenceLock&) = delete;
    PresenceLock& operator=(const PresenceLock&) = delete;

    // Takes (or converts to) the lock on the file's sidecar, creating the
    // sidecar when needed; false when another holds a conflicting lock. Raises
    // dberr::CommandFailed when the sidecar cannot be created.
    bool tryLock(const QString& databasePath, Mode mode);
    // As tryLock, but while another holds a conflicting lock it waits, in
    // short sleeps of random length, for at most `waitMs`: a holder that lets
    // go soon (one that only looks whether something is left to finish) never
    // turns an open away; a real exclusive holder does once the time is up.
    bool lock(const QString& databasePath, Mode mode, int waitMs);
    void unlock();
    // Lets go and, when the lock is exclusive, removes the sidecar: for a file
    // that is written once, so that no empty sidecar stays beside it. Every
    // taker checks, once it holds the lock, that its sidecar still stands.
    void unlockAndRemove();
    bool isLocked() const { return m_fd >= 0; }
    Mode mode() const { return m_mode; }

    static QString sidecarPath(const QString& databasePath);
    // True when someone holds the file's presence lock (an exclusive lock cannot be had).
    static bool isShared(const QString& databasePath);

private:
    bool setLock(Mode mode);

    int m_fd = -1;
    Mode m_mode = Mode::Shared;
    QString m_path;
};

}  // namespace nv::files
