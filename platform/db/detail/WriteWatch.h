#pragma once

// Which file a failed engine call could not write for want of room. The
// engine keeps only a system error for the whole connection, read after the
// failure, by which time what it did next (a rollback, a look for a hot
// journal) has often replaced it; it tells neither which of the attached
// files, nor their journals, found no room. Files open through the engine's
// own file layer with a thin one of ours in between, which notes such a
// write as it fails.

#include <QString>

#include <optional>

namespace nv::db::detail {

// The name of the engine's file layer that notes the writes that find no
// room; every connection opens through it (attached files follow their connection).
const char* watchedFileLayer();

// Forgets what was noted on this thread: a call that is about to run on a
// connection is the one whose failure a later note belongs to.
void forgetNoRoomWrite();

// The database file whose write (or whose journal's) last found no room on
// this thread since forgetNoRoomWrite(), forgotten once asked for.
std::optional<QString> takeNoRoomWrite();

}  // namespace nv::db::detail
