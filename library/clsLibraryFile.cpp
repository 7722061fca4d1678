#include "library/clsLibraryFile.h"

#include <QFileInfo>

#include <optional>

namespace nv {

namespace {

constexpr int kMaxCounter = 32767;
constexpr qsizetype kMaxNameBytes = 255;  // longest file name the file systems take

QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == QLatin1Char(' '))
        ++first;
    while (last > first && text[last - 1] == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

// Free when nothing of that name exists: a file, a folder, or a link, even a
// broken one. None when the name cannot be a file name at all, or when its
// folder cannot be searched (a taken name would look free).
std::optional<bool> isFree(const QString& candidate)
{
    const QFileInfo info(candidate);
    if (info.fileName().isEmpty() || info.fileName().toUtf8().size() > kMaxNameBytes)
        return std::nullopt;
    if (const QFileInfo folder(info.path()); folder.isDir() && !folder.isExecutable())
        return std::nullopt;
    return !info.exists() && !info.isSymLink();
}

}  // namespace

bool clsLibraryFile::FolderExist(const QString& xFolderName)
{
    return !xFolderName.isEmpty() && QFileInfo(xFolderName).isDir();
}

QString clsLibraryFile::GetFreeFilename(QString& xFileName, QString& xPrefix)
{
    xPrefix = trimBlanks(xPrefix);
    xFileName = trimBlanks(xFileName);
    const QString prefix = xPrefix.isEmpty() ? QStringLiteral("Copia de ") : xPrefix;
    // The prefix goes before the file-name part, so the copy stays in the same folder.
    const qsizetype nameStart = xFileName.lastIndexOf(QLatin1Char('/')) + 1;
    QString candidate = xFileName;
    for (;;) {
        candidate.insert(nameStart, prefix);
        const auto free = isFree(candidate);
        if (!free)
            return {};
        if (*free)
            return candidate;
    }
}

QString clsLibraryFile::GetFreeBackupName(QString& xFileName)
{
    xFileName = trimBlanks(xFileName);
    QString candidate = xFileName;
    for (int counter = 1; counter <= kMaxCounter; ++counter) {
        candidate += QLatin1Char('(') + QString::number(counter) + QLatin1Char(')');
        const auto free = isFree(candidate);
        if (!free)
            return {};
        if (*free)
            return candidate;
    }
    return {};
}

}  // namespace nv
