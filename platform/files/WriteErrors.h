#pragma once

#include "runtime/NvError.h"

#include <QString>
#include <QStringList>

class QFileDevice;

namespace nv::files {

// The run time's "path/file access error".
inline constexpr qint32 FileAccessError = 75;

// True for a system error that means there is no room left to write: the disk
// is full, the user's quota is spent or the file reached its size limit.
bool isNoRoom(int systemError);

// What the person is told when one of `paths` (any one; usually one) could not
// be written for want of room.
QString noRoomText(const QStringList& paths);

// The files a no-room error (a description noRoomText() begins) names; none
// for any other error.
QStringList noRoomPaths(const NvError& error);

// The error of a failed write to the plain file `path` through `file`: no room
// said as such, any other cause with the system's reason.
NvError writeError(const QString& path, const QFileDevice& file, const QString& source);

// Puts `bytes` in place as the whole content of `path`, written first beside
// it (QSaveFile) and unbuffered: a buffered QSaveFile that finds no room fails
// only in a flush its commit does not notice, and puts a short file in place
// of the good one. With `directWriteFallback`, a folder that takes no new
// files gets the file written in place. Raises writeError(); `path` then
// stays as it was.
void saveWhole(const QString& path, const QByteArray& bytes, const QString& source, bool directWriteFallback = false);

// Copies `from` to `to`, which must not exist yet; a failure removes what was
// written of `to` and raises writeError() (or the reason `from` could not be read).
void copyFile(const QString& from, const QString& to, const QString& source);

}  // namespace nv::files
