#pragma once

// The text collation NVTEXT and the Unicode-aware LIKE, registered on every connection.

#include <sqlcipher/sqlite3.h>

#include <QStringView>

namespace nv::db::detail {

// Compares two UTF-8 texts: letters first by their base letter without regard
// to case or accent, ñ between n and o; then accents decide ("a" < "á");
// letter case never does. Blanks count, trailing ones too. Self-contained (no
// locale library), so every workstation orders the same index the same way.
int compareText(const char* a, int aBytes, const char* b, int bBytes);
int compareText(QStringView a, QStringView b);

// Registers NVTEXT and like(): "%" any run, "_" one character, letter case
// ignored, accents kept (SQLite's own LIKE folds only ASCII letters).
void registerTextRules(sqlite3* db);

}  // namespace nv::db::detail
