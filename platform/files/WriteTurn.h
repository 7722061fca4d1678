#pragma once

#include <QString>

namespace nv::files {

// Fair turns between writers of one data file, on the second byte of the
// presence-lock sidecar `<file>.nvlock`: a writer that waits for the file's write lock marks itself
// with a shared lock on the sidecar while it waits, and a writer about to
// start a transaction first lets marked writers go ahead. Without it, one
// that has just committed starts again before a sleeping waiter wakes, and a
// workstation can wait in vain while the others keep committing.
class WriteTurn {
public:
    explicit WriteTurn(const QString& databasePath);
    ~WriteTurn();
    WriteTurn(const WriteTurn&) = delete;
    WriteTurn& operator=(const WriteTurn&) = delete;

    // Marks this writer as waiting (no effect when the sidecar cannot be made).
    void startWaiting();
    void stopWaiting();
    // Sleeps, for at most `limitMs`, while another writer is marked as waiting.
    void giveWay(int limitMs);

private:
    bool othersWaiting();
    bool ensureOpen();

    QString m_path;
    int m_fd = -1;
    bool m_unavailable = false;
    bool m_waiting = false;
};

}  // namespace nv::files
