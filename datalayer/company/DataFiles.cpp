/*
 * Names, creates, exchanges and deletes the data files of a company, going by what stands on disk
 * at the moment of the call. A typical change picks a work name, records it in MadeFiles, builds
 * the file there, and hands target, work file and backup name to FileSwap. Its run() writes the
 * journal, renames step by step and removes the journal; finish() completes a journal that a
 * killed run left. Leftover work files are found again by name pattern, and must be removed only
 * after finish() has used them.
 */
#include "datalayer/company/DataFiles.h"

#include "runtime/NvError.h"
#include "platform/db/Connection.h"
#include "platform/files/PresenceLock.h"
#include "platform/files/WriteErrors.h"
#include "platform/db/Types.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace nv::datafiles {

namespace {

using files::FileAccessError;

StepHook& stepHook()
{
    static StepHook hook;
    return hook;
}

NvError renameFailure(const QString& from, const QString& to)
{
    return NvError(FileAccessError, QStringLiteral("No se pudo cambiar el nombre del archivo %1 a %2").arg(from, to),
                   QStringLiteral("FileSwap.run"));
}

}  // namespace

void setStepHook(StepHook hook)
{
    stepHook() = std::move(hook);
}

void reachStep(const QString& step)
{
    if (stepHook())
        stepHook()(step);
}

QString yearFilePath(const QString& companyFile, const QString& year)
{
    // Without a slash the index is -1, so the folder is empty and the whole text is the name:
    // Mi.nv1 and 2024 give Mi_2024.
    const qsizetype slash = companyFile.lastIndexOf(u'/');
    const QString folder = companyFile.left(slash + 1);
    return folder + QFileInfo(companyFile.mid(slash + 1)).completeBaseName() + u'_' + year;
}

bool openByOthers(db::Connection& company, db::Connection& year)
{
    return company.openElsewhere() || year.openElsewhere();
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

// The first free number is taken, starting with .nvwork1. The name is not reserved, so the file
// must be made before the next name for the same path is asked for.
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

namespace {

// The work files beside `path` whose target's name matches `targetPattern`.
QStringList workFiles(const QString& path, const QString& targetPattern)
{
    // Both ends are anchored, so a work file's own -journal does not match; removeDataFile takes
    // that along with its file.
    const QRegularExpression work(QStringLiteral("^(%1)\\.nvwork[0-9]+$").arg(targetPattern));
    const QDir folder = QFileInfo(path).absoluteDir();
    QStringList found;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        if (work.match(name).hasMatch())
            found << folder.filePath(name);
    return found;
}

QStringList ownWorkFiles(const QString& path)
{
    return workFiles(path, QRegularExpression::escape(QFileInfo(path).fileName()));
}

QStringList yearWorkFiles(const QString& companyFile)
{
    // An empty year leaves the bare prefix: Mi.nv1 gives Mi_, and with four digits the pattern
    // finds Mi_2024.nvwork1 but not Mi_2024_old.nvwork1.
    const QString yearPrefix = QFileInfo(yearFilePath(companyFile, {})).fileName();
    return workFiles(companyFile, QRegularExpression::escape(yearPrefix) + QStringLiteral("[0-9]{4}"));
}

}  // namespace

void removeStaleWorkFiles(const QString& path)
{
    for (const QString& file : ownWorkFiles(path))
        removeDataFile(file);
}

void removeStaleYearWorkFiles(const QString& companyFile)
{
    for (const QString& file : yearWorkFiles(companyFile))
        removeDataFile(file);
}

bool hasWorkFiles(const QString& companyFile)
{
    return !ownWorkFiles(companyFile).isEmpty() || !yearWorkFiles(companyFile).isEmpty();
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
    // The order matters: the target must leave its name before the replacement can take it.
    m_steps.append({target, backup});
    m_steps.append({replacement, target});
}

void FileSwap::run()
{
    if (!m_journal.isEmpty())
        writeJournal();
    QList<Step> done;
    for (const Step& step : std::as_const(m_steps)) {
        // QFile::rename refuses an existing target: nothing is ever overwritten.
        if (QFileInfo::exists(step.to) || !m_rename(step.from, step.to)) {
            undo(done);
            // With the old names back, a journal left here would make finish() carry out the swap
            // that failed.
            if (!m_journal.isEmpty())
                QFile::remove(m_journal);
            throw renameFailure(step.from, step.to);
        }
        done.append(step);
        reachStep(QStringLiteral("swap.renamed"));
    }
    if (!m_journal.isEmpty())
        QFile::remove(m_journal);
}

void FileSwap::writeJournal() const
{
    QByteArray lines;
    // One step per line, old name, tab, new name, in the order they run.
    for (const Step& step : m_steps)
        lines += step.from.toUtf8() + '\t' + step.to.toUtf8() + '\n';
    files::saveWhole(m_journal, lines, QStringLiteral("FileSwap.run"));
}

void FileSwap::finish(const QString& journal)
{
    QFile file(journal);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    file.close();
    // Steps run in order: a step whose new name exists is done, as its file
    // was free when the swap began.
    for (const QByteArray& line : lines) {
        // The newline after the last step leaves an empty piece, which has no tab and is skipped.
        const qsizetype tab = line.indexOf('\t');
        if (tab < 0)
            continue;
        const Step step{QString::fromUtf8(line.left(tab)), QString::fromUtf8(line.mid(tab + 1))};
        // Killed after the first rename of Mi.nv1, the backup exists and is skipped, while Mi.nv1
        // is missing and is renamed from its work file. A failure leaves the journal, so a later
        // call can go on from here.
        if (!QFileInfo::exists(step.to) && !QFile::rename(step.from, step.to))
            throw renameFailure(step.from, step.to);
    }
    QFile::remove(journal);
}

void FileSwap::undo(const QList<Step>& done)
{
    // Backwards, so a replacement leaves the target's name before the backup returns to it.
    for (auto it = done.crbegin(); it != done.crend(); ++it)
        m_rename(it->to, it->from);
}

}  // namespace nv::datafiles
