#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace nv::db {
class Connection;
}

namespace nv::datafiles {

// The year file of a working year: the company file's path without its last
// extension, "_" and the year ("/datos/Mi.Tienda.nv1", "2024" -> "/datos/Mi.Tienda_2024").
// Every operation that names a year file uses this one rule.
QString yearFilePath(const QString& companyFile, const QString& year);

// True when another workstation has the company file or the year file of
// these connections open: a process that rewrites a whole year must run alone.
bool openByOthers(db::Connection& company, db::Connection& year);

// The stamp that ends the names of kept copies: "yyyyMMddHHmmss", zero-padded.
QString backupStamp(const QDateTime& when = QDateTime::currentDateTime());

// `path` + "_" + `stamp`, or with "_2", "_3"... added when that name is taken:
// a kept copy never overwrites a file.
QString freeBackupPath(const QString& path, const QString& stamp);

// A name beside `path` that no file has, for a work file that will replace it.
QString freeWorkPath(const QString& path);

// Deletes a data file together with its presence-lock sidecar and rollback journal.
void removeDataFile(const QString& path);
// Deletes the work files freeWorkPath made for `path` that an operation killed
// before its end left behind. Only the holder of `path`'s exclusive presence
// lock may call it (no operation on `path` is then running).
void removeStaleWorkFiles(const QString& path);
// The same for every year file of the company file; the caller holds the
// company file's exclusive presence lock (no year is then being made).
void removeStaleYearWorkFiles(const QString& companyFile);
// Work files of the company file or of one of its year files stand beside it.
bool hasWorkFiles(const QString& companyFile);

// The steps of the operations that change several files: a test sets a hook
// that may end the process at a step, to prove that the next open finishes or
// undoes what was begun. No hook is set outside tests.
using StepHook = std::function<void(const QString& step)>;
void setStepHook(StepHook hook);
void reachStep(const QString& step);

// A new file at `path` (nothing may stand there), encrypted with the
// installation's database password. It takes no presence lock: no other
// workstation knows the file before it is finished.
std::shared_ptr<db::Connection> createDataFile(const QString& path, const QString& password);
// A handle of its own on a data file whose presence lock the caller holds exclusively.
std::shared_ptr<db::Connection> openHeldDataFile(const QString& path, const QString& password);

// The files an operation makes, deleted together when the operation fails: a
// failed creation, upgrade or compaction leaves no file of its own behind.
class MadeFiles {
public:
    MadeFiles() = default;
    ~MadeFiles();
    MadeFiles(const MadeFiles&) = delete;
    MadeFiles& operator=(const MadeFiles&) = delete;

    void add(const QString& path) { m_paths.append(path); }
    const QStringList& paths() const { return m_paths; }
    // The operation succeeded: the files stay.
    void keep() { m_paths.clear(); }
    // Deletes every file recorded (also done on destruction unless kept).
    void removeAll();

private:
    QStringList m_paths;
};

// Puts a set of replacement files in place of their targets, all or none: each
// target is renamed to its backup name and the replacement takes the target's
// path. When a rename fails, every rename already made is undone in reverse
// order and the failure is raised; the targets then stand as before.
//
// With a journal file, the renames are written to it before the first one and
// it is removed after the last, so a swap killed half-way is finished by
// finish() at the next open: the files then stand all old or all new.
class FileSwap {
public:
    using RenameFunction = std::function<bool(const QString& from, const QString& to)>;

    FileSwap();
    // For tests that need a rename to fail.
    explicit FileSwap(RenameFunction rename);

    // Journals the renames in `journal` (see finish).
    void setJournal(const QString& journal) { m_journal = journal; }
    // `target` stays under `backup`; `replacement` takes the name `target`.
    void add(const QString& target, const QString& replacement, const QString& backup);
    // Raises NvError (file access, 75) naming the file that could not be renamed.
    void run();

    // Completes the renames a journal left by a killed run lists, then
    // removes it; nothing when there is none. Raises like run().
    static void finish(const QString& journal);

private:
    struct Step {
        QString from;
        QString to;
    };
    void undo(const QList<Step>& done);
    void writeJournal() const;

    RenameFunction m_rename;
    QList<Step> m_steps;
    QString m_journal;
};

}  // namespace nv::datafiles
