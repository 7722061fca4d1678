#pragma once

#include <QString>

namespace nv::db {

// Data types of fields and parameters, numbered as the schema file numbers them.
// Storage: Boolean INTEGER 0/1; Byte/Integer/Long INTEGER (range-checked on write);
// Currency INTEGER ten-thousandths; Single/Double REAL; Date TEXT "YYYY-MM-DD"
// or "YYYY-MM-DD HH:MM:SS"; Text(n) TEXT of at most n characters; Memo TEXT; Binary BLOB.
enum class FieldType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,  // 16-bit
    Long = 4,     // 32-bit
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,
    Binary = 11,
    Memo = 12,
};

// How long a statement waits for a file another connection holds: the total
// wait is delayMs x retries, slept in short slices; after it a lock conflict is raised.
struct LockWait {
    int delayMs = 100;
    int retries = 20;

    // Year files: 1000 ms x 15.
    static constexpr LockWait yearFile() { return {1000, 15}; }
    // The company file and other files: about two seconds.
    static constexpr LockWait companyFile() { return {100, 20}; }
    constexpr int totalMs() const { return delayMs * retries; }
};

struct OpenOptions {
    // The installation's database password; empty opens or creates a plain
    // (unencrypted) file. Kept only as long as the open takes.
    QString key;
    // Create a new file; the open fails when a file already stands at the path.
    bool create = false;
    bool readOnly = false;
    // Hold the shared presence lock (`<file>.nvlock`) while the connection is open;
    // while another holds it exclusively the open waits as long as a write
    // would, then fails with a lock conflict.
    bool presenceLock = true;
    LockWait lockWait = LockWait::companyFile();
};

// Editing state of a recordset's current row.
enum class EditMode { None, InProgress, Add };

}  // namespace nv::db
