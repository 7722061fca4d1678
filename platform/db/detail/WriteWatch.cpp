/*
 * Puts a layer in front of SQLite's default VFS that forwards calls and keeps the name of the
 * database whose file ran out of room. xOpen() sets up a WatchedFile with the real file behind it,
 * and the methods that can take up disk space pass their result through noted().
 * watchedFileLayer() has to run before a connection is opened by the layer's name. The note is per
 * thread, so forgetNoRoomWrite(), the SQLite call and takeNoRoomWrite() must run in that order on
 * one thread.
 */
#include "platform/db/detail/WriteWatch.h"

#include "platform/files/WriteErrors.h"

#include <sqlcipher/sqlite3.h>

#include <QRegularExpression>

#include <cerrno>
#include <mutex>

namespace nv::db::detail {

namespace {

constexpr char LayerName[] = "nvwatch";

// One open file: ours in front, the engine's own file right behind it.
struct WatchedFile {
    // Must stay the first member: SQLite knows the file by a pointer to it, which is cast back to
    // WatchedFile.
    sqlite3_file base;
    const char* name;  // as the engine opened it; valid until the file is closed
    // SQLite allocates both in one block of szOsFile bytes, so the real file begins where this
    // struct ends.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

thread_local std::optional<QString> t_noRoom;

sqlite3_vfs* g_real = nullptr;
// SQLite keeps a pointer to the registered layer, so it must last as long as the process.
sqlite3_vfs g_layer;

sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<WatchedFile*>(file)->real();
}

// The database a file belongs to: a journal's or super-journal's own.
QString databaseOf(const char* name)
{
    // "empresa.nv1-journal" and "empresa.nv1-mj0A1B2C" both give "empresa.nv1".
    static const QRegularExpression journal(QStringLiteral("-(journal|mj[0-9A-Fa-f]+)$"));
    return QString::fromUtf8(name).remove(journal);
}

// Notes the file when the call that just failed on it found no room.
int noted(sqlite3_file* file, int rc)
{
    // Saved first, because the calls below can change errno.
    const int systemError = errno;
    if (rc == SQLITE_OK)
        return rc;
    int lastError = 0;
    sqlite3_file* real = realOf(file);
    if (real->pMethods)
        real->pMethods->xFileControl(real, SQLITE_FCNTL_LAST_ERRNO, &lastError);
    const char* name = reinterpret_cast<WatchedFile*>(file)->name;
    // Extended result codes keep the basic code in the low byte. A temporary file opened without a
    // name has no database to note.
    if (name && ((rc & 0xff) == SQLITE_FULL || files::isNoRoom(lastError) || files::isNoRoom(systemError)))
        t_noRoom = databaseOf(name);
    return rc;
}

int xClose(sqlite3_file* file)
{
    sqlite3_file* real = realOf(file);
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    // Null methods tell SQLite that the file is closed.
    file->pMethods = nullptr;
    return rc;
}
// Reads go straight through, as they take no room.
int xRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset)
{
    return realOf(file)->pMethods->xRead(realOf(file), buffer, amount, offset);
}
int xWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset)
{
    return noted(file, realOf(file)->pMethods->xWrite(realOf(file), buffer, amount, offset));
}
int xTruncate(sqlite3_file* file, sqlite3_int64 size)
{
    return noted(file, realOf(file)->pMethods->xTruncate(realOf(file), size));
}
int xSync(sqlite3_file* file, int flags)
{
    return noted(file, realOf(file)->pMethods->xSync(realOf(file), flags));
}
int xFileSize(sqlite3_file* file, sqlite3_int64* size)
{
    return realOf(file)->pMethods->xFileSize(realOf(file), size);
}
int xLock(sqlite3_file* file, int level)
{
    return realOf(file)->pMethods->xLock(realOf(file), level);
}
int xUnlock(sqlite3_file* file, int level)
{
    return realOf(file)->pMethods->xUnlock(realOf(file), level);
}
int xCheckReservedLock(sqlite3_file* file, int* reserved)
{
    return realOf(file)->pMethods->xCheckReservedLock(realOf(file), reserved);
}
int xFileControl(sqlite3_file* file, int op, void* argument)
{
    const int rc = realOf(file)->pMethods->xFileControl(realOf(file), op, argument);
    // The size hint reserves the room a write will take.
    return op == SQLITE_FCNTL_SIZE_HINT ? noted(file, rc) : rc;
}
int xSectorSize(sqlite3_file* file)
{
    return realOf(file)->pMethods->xSectorSize(realOf(file));
}
int xDeviceCharacteristics(sqlite3_file* file)
{
    return realOf(file)->pMethods->xDeviceCharacteristics(realOf(file));
}
int xShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** mapped)
{
    return realOf(file)->pMethods->xShmMap(realOf(file), region, size, extend, mapped);
}
int xShmLock(sqlite3_file* file, int offset, int count, int flags)
{
    return realOf(file)->pMethods->xShmLock(realOf(file), offset, count, flags);
}
void xShmBarrier(sqlite3_file* file)
{
    realOf(file)->pMethods->xShmBarrier(realOf(file));
}
int xShmUnmap(sqlite3_file* file, int deleteFlag)
{
    return realOf(file)->pMethods->xShmUnmap(realOf(file), deleteFlag);
}
int xFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page)
{
    return realOf(file)->pMethods->xFetch(realOf(file), offset, amount, page);
}
int xUnfetch(sqlite3_file* file, sqlite3_int64 offset, void* page)
{
    return realOf(file)->pMethods->xUnfetch(realOf(file), offset, page);
}

// Ours offer the versions of the methods the file behind offers: all three, or the first.
const sqlite3_io_methods MethodsV3 = {3,           xClose,      xRead,       xWrite,
                                      xTruncate,   xSync,       xFileSize,   xLock,
                                      xUnlock,     xCheckReservedLock,       xFileControl,
                                      xSectorSize, xDeviceCharacteristics,   xShmMap,
                                      xShmLock,    xShmBarrier, xShmUnmap,   xFetch,
                                      xUnfetch};
const sqlite3_io_methods MethodsV1 = [] {
    // With version 1 SQLite does not call the shared-memory and mapping methods, which the file
    // behind may lack.
    sqlite3_io_methods first = MethodsV3;
    first.iVersion = 1;
    return first;
}();

int xOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* watched = reinterpret_cast<WatchedFile*>(file);
    watched->name = name;
    sqlite3_file* real = watched->real();
    const int rc = g_real->xOpen(g_real, name, real, flags, outFlags);
    // Follows the real file even after a failed open: SQLite closes a file whose methods are set,
    // and the real one must get that call.
    file->pMethods = !real->pMethods ? nullptr : real->pMethods->iVersion >= 3 ? &MethodsV3 : &MethodsV1;
    // A journal that cannot be made for want of room fails here.
    if (rc != SQLITE_OK && name && files::isNoRoom(errno))
        t_noRoom = databaseOf(name);
    return rc;
}

}  // namespace

const char* watchedFileLayer()
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        g_real = sqlite3_vfs_find(nullptr);
        // The copy keeps the default layer's other functions, such as delete and path handling;
        // only what is set below differs.
        g_layer = *g_real;
        g_layer.zName = LayerName;
        g_layer.szOsFile = int(sizeof(WatchedFile)) + g_real->szOsFile;
        g_layer.xOpen = xOpen;
        // The 0 leaves the default layer as it is, so a connection has to ask for this one by
        // name.
        sqlite3_vfs_register(&g_layer, 0);
    });
    return LayerName;
}

void forgetNoRoomWrite()
{
    t_noRoom.reset();
}

std::optional<QString> takeNoRoomWrite()
{
    return std::exchange(t_noRoom, std::nullopt);
}

}  // namespace nv::db::detail
