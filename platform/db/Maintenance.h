#pragma once

#include <QString>

namespace nv::db {

class Connection;

// PRAGMA integrity_check answers "ok".
bool integrityCheck(Connection& connection);
// PRAGMA quick_check answers "ok": every page reads and the tables hold
// together (the indexes are not compared with their tables).
bool quickCheck(Connection& connection);

// Rebuilds the file in place (VACUUM; its temporary copy stays in memory).
void compact(Connection& connection);

// Writes a copy of the whole file into a new file encrypted with `key` (plain
// when empty); used to rebuild damaged files. The target must not exist; a
// failed export deletes what it made.
void exportTo(Connection& connection, const QString& targetPath, const QString& key);

// Copies the rows of every ordinary table of the source file that the target
// also has (name without regard to case), in the source's table order, matching
// columns by name: the target's extra columns take their defaults; a source
// column the target lacks raises dberr::CommandFailed. A Currency column of the
// target takes a REAL as its whole number and a Null as 0. One transaction: all
// tables or none. Not inside a transaction of the target.
void copyTables(Connection& target, const QString& sourcePath, const QString& sourceKey);

}  // namespace nv::db
