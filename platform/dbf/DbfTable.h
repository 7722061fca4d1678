#pragma once

#include "platform/dbf/DbfFile.h"
#include "runtime/DosCodePages.h"
#include "runtime/Value.h"

#include <QFile>

#include <memory>
#include <vector>

namespace nv::dbf {

struct DbfOptions {
    // For tables whose header names no code page (common in DOS programs).
    dos::CodePage defaultCodePage = dos::CodePage::Cp850;
};

// The file of that name in the folder, found as written or else ignoring the
// letter case (tables copied from DOS are often upper-case). Empty when there
// is none; two names that differ only in case raise an error.
QString findIgnoringCase(const QString& folder, const QString& fileName);

// A dBase III/IV, FoxPro 2.x or Visual FoxPro table opened for reading, with
// its memo file. Everything the file says of itself is checked before use, so
// a damaged or foreign file raises one error naming the file (and the record
// and field where it went wrong), never a crash or a partial read.
//
// Values: C text with its blanks, N and F the exact decimal as text ("-12.50"),
// D a date, L a boolean, M the memo text, I an integer, Y a currency amount,
// B a double, T a date and time; blank or null fields give Null.
class DbfTable {
public:
    static std::unique_ptr<DbfTable> open(const QString& path, const DbfOptions& options = {});
    ~DbfTable();
    DbfTable(const DbfTable&) = delete;
    DbfTable& operator=(const DbfTable&) = delete;

    const QString& path() const { return m_path; }
    const DbfHeader& header() const { return m_header; }
    // The fields a record gives, in file order (FoxPro's hidden null flags left out).
    const QList<DbfField>& fields() const { return m_visible; }
    dos::CodePage codePage() const { return m_codePage; }
    // The position of the field in `fields()`, ignoring case; -1 when absent.
    int fieldIndex(QStringView name) const;

    // Reads the next record that is not deleted into `values`, one per field;
    // false after the last.
    bool next(std::vector<Value>& values);

private:
    struct Layout {
        DbfField field;
        int offset = 0;     // in the record, after the deletion flag
        int nullBit = -1;   // bit in the null flags, for nullable Visual FoxPro fields
    };
    class MemoFile;

    DbfTable() = default;
    Value decode(const Layout& layout, const char* bytes) const;
    [[noreturn]] void fail(const QString& field, const QString& cause) const;

    QString m_path;
    DbfHeader m_header;
    QList<DbfField> m_visible;
    std::vector<Layout> m_layout;
    dos::CodePage m_codePage = dos::CodePage::Cp850;
    bool m_visualFoxPro = false;
    int m_nullFlagsOffset = -1;
    int m_nullFlagsLength = 0;
    QFile m_file;
    const uchar* m_data = nullptr;
    qint64 m_size = 0;
    quint32 m_record = 0;  // records read so far
    std::unique_ptr<MemoFile> m_memo;
};

}  // namespace nv::dbf
