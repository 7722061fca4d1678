#!/bin/sh
# Fails when a program of the build loads the plain SQLite library: it exports
# the same sqlite3_* symbols as SQLCipher and would silently replace them.
build="$1"
status=0
for f in "$build"/bin/* "$build"/tests/* "$build"/bench/*; do
    [ -f "$f" ] && [ -x "$f" ] || continue
    head -c 4 "$f" | grep -q 'ELF' || continue
    if ldd "$f" 2>/dev/null | grep -q 'libsqlite3\.so'; then
        echo "links libsqlite3: $f"
        status=1
    fi
done
exit $status
