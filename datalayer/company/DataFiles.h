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

// The stamp that ends the names of kept copies: "yyyyMMddHHmmss", zero-padded.
QString backupStamp(const QDateTime& when = QDateTime::currentDateTime());

// `path` + "_" + `stamp`, or with "_2", "_3"... added when that name is taken:
// a kept copy never overwrites a file.
QString freeBackupPath(const QString& path, const QString& stamp);

// A name beside `path` that no file has, for a work file that will replace it.
QString freeWorkPath(const QString& path);

// Deletes a data file together with its presence-lock sidecar and rollback journal.
void removeDataFile(const QString& path);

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
class FileSwap {
public:
    using RenameFunction = std::function<bool(const QString& from, const QString& to)>;

    FileSwap();
    // For tests that need a rename to fail.
    explicit FileSwap(RenameFunction rename);

    // `target` stays under `backup`; `replacement` takes the name `target`.
    void add(const QString& target, const QString& replacement, const QString& backup);
    // Raises NvError (file access, 75) naming the file that could not be renamed.
    void run();

private:
    struct Step {
        QString from;
        QString to;
    };
    void undo(const QList<Step>& done);

    RenameFunction m_rename;
    QList<Step> m_steps;
};

}  // namespace nv::datafiles
