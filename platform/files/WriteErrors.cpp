/*
 * Saves or copies a file and turns a failure into an NvError that tells lack of room from other
 * faults. A file that failed to write goes to writeError, which also reads errno, so it has to run
 * before any clean-up call can change that. noRoomText and noRoomPaths are a pair: one builds the
 * message, the other gets the paths back out of it.
 */
#include "platform/files/WriteErrors.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>

namespace nv::files {

bool isNoRoom(int systemError)
{
    return systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
}

namespace {

// These three pieces are both written and searched for, so noRoomPaths recognises only texts built
// with the same wording.
const QString NoRoomLead = QStringLiteral("El disco está lleno: no se pudo escribir el archivo ");
const QString NoRoomAdvice =
    QStringLiteral(". Libere espacio en el disco y repita la operación; no se guardó nada de ella");
const QString OrTheFile = QStringLiteral(" o el archivo ");

}  // namespace

QString noRoomText(const QStringList& paths)
{
    QStringList named;
    for (const QString& path : paths)
        named << QFileInfo(path).absoluteFilePath();
    return NoRoomLead + named.join(OrTheFile) + NoRoomAdvice;
}

QStringList noRoomPaths(const NvError& error)
{
    const QString text = NvError::shownText(error.description());
    const qsizetype end = text.indexOf(NoRoomAdvice);
    // An empty list means the error is not about lack of room.
    if (!text.startsWith(NoRoomLead) || end < 0)
        return {};
    return text.mid(NoRoomLead.size(), end - NoRoomLead.size()).split(OrTheFile);
}

NvError writeError(const QString& path, const QFileDevice& file, const QString& source)
{
    // Qt tells a full disk apart; a quota or a size limit shows only in errno.
    if (file.error() == QFileDevice::ResourceError || isNoRoom(errno))
        return NvError(FileAccessError, noRoomText({path}), source);
    return NvError(FileAccessError,
                   QStringLiteral("No se pudo escribir el archivo %1: %2").arg(QFileInfo(path).absoluteFilePath(),
                                                                             file.errorString()),
                   source);
}

void saveWhole(const QString& path, const QByteArray& bytes, const QString& source, bool directWriteFallback)
{
    QSaveFile file(path);
    file.setDirectWriteFallback(directWriteFallback);
    // An ENOSPC left over from an earlier call would make another fault look like a full disk.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()) {
        const NvError error = writeError(path, file, source);
        file.cancelWriting();
        throw error;
    }
    // Until commit() the bytes are in a temporary file, unless the direct write fallback was used,
    // so a failed save leaves the old file as it was.
    if (!file.commit())
        throw writeError(path, file, source);
}

void copyFile(const QString& from, const QString& to, const QString& source)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly))
        throw NvError(FileAccessError,
                      QStringLiteral("No se pudo leer el archivo %1: %2").arg(QFileInfo(from).absoluteFilePath(),
                                                                            in.errorString()),
                      source);
    QFile out(to);
    // NewOnly refuses an existing target, so the removals below can only delete what this call
    // created.
    if (!out.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        throw writeError(to, out, source);
    constexpr qint64 Block = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray block = in.read(Block);
        if (block.isEmpty() && in.error() != QFileDevice::NoError) {
            const NvError error(FileAccessError,
                                QStringLiteral("No se pudo leer el archivo %1: %2")
                                    .arg(QFileInfo(from).absoluteFilePath(), in.errorString()),
                                source);
            out.close();
            QFile::remove(to);
            throw error;
        }
        errno = 0;
        // Flushing each block brings a shortage out here, while errno still belongs to it.
        if (out.write(block) != block.size() || !out.flush()) {
            const NvError error = writeError(to, out, source);
            out.close();
            QFile::remove(to);
            throw error;
        }
    }
    errno = 0;
    out.close();
    // As close() returns nothing, a failure in it shows only in error().
    if (out.error() != QFileDevice::NoError) {
        const NvError error = writeError(to, out, source);
        QFile::remove(to);
        throw error;
    }
}

}  // namespace nv::files
