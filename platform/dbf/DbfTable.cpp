/*
 * Opens a dBase or FoxPro table read-only, checks its header and turns its records into values one
 * at a time. open maps the file, validates every size and offset and loads the memo file if a memo
 * column exists; next then walks the records, skips deleted ones and hands each column to decode.
 * The later steps index the mapped bytes without checking again, so they rely on what open has
 * verified. Any fault in the data raises an NvError that names the table, and for a bad value also
 * the record and field.
 */
#include "platform/dbf/DbfTable.h"

#include "runtime/DecimalText.h"
#include "runtime/NvError.h"

#include <QDir>
#include <QFileInfo>

#include <cstring>

namespace nv::dbf {

namespace {

// Shared by all errors raised here, including those that come up later while records are read.
const QString Source = QStringLiteral("DbfTable.open");
constexpr qint64 PrefixSize = 32;
constexpr qint64 DescriptorSize = 32;
constexpr char Terminator = 0x0D;
constexpr char Deleted = '*';

// Returns the error instead of throwing it, so that the throw stands at the caller and the
// compiler sees that the path ends there.
NvError unreadable(const QString& path, const QString& cause)
{
    return NvError(dberr::NotADatabase,
                   QStringLiteral("No se puede leer la tabla \"%1\": %2").arg(QDir::toNativeSeparators(path), cause),
                   Source);
}

// Builds the number byte by byte, so it depends neither on the host's byte order nor on alignment.
// Takes at most 4 bytes: 10 27 00 00 (hex) gives 0x2710, which is 10000.
quint32 littleEndian(const uchar* at, int bytes)
{
    quint32 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

// Needed for FoxPro memo files, which store their numbers high byte first, unlike the table
// itself: 00 40 (hex) gives 64.
quint32 bigEndian(const uchar* at, int bytes)
{
    quint32 value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | at[i];
    return value;
}

bool isVisualFoxPro(quint8 version)
{
    return version == 0x30 || version == 0x31 || version == 0x32;
}

// Wider than the list in DbfFile::probe, which turns the Visual FoxPro versions away before it
// calls open. A version added here is still refused there.
bool knownVersion(quint8 version)
{
    return version == 0x03 || version == 0x83 || version == 0x8B || version == 0xF5 || isVisualFoxPro(version);
}

// The code page the header's language mark names; none for no or an unknown mark.
std::optional<dos::CodePage> markedCodePage(quint8 mark)
{
    switch (mark) {
    case 0x01:
        return dos::CodePage::Cp437;
    case 0x02:
        return dos::CodePage::Cp850;
    case 0x03:
    case 0x57:
    case 0x58:
    case 0x59:
        return dos::CodePage::Cp1252;
    default:
        return std::nullopt;
    }
}

// NUL bytes count as blanks too, so a field filled with zeros reads as empty, not as a malformed
// value.
bool blank(const char* bytes, int length)
{
    for (int i = 0; i < length; ++i)
        if (bytes[i] != ' ' && bytes[i] != '\0')
            return false;
    return true;
}

}  // namespace

// Finds a file whose name may differ in case, as happens with DOS names on a case-sensitive disk.
// An exact match wins at once; otherwise the folder is searched. Returns an empty string when
// nothing matches.
QString findIgnoringCase(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(fileName)))
        return dir.filePath(fileName);
    QString found;
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (entry.compare(fileName, Qt::CaseInsensitive) != 0)
            continue;
        // Two names such as DATOS.FPT and Datos.fpt leave no way to tell which is meant, so this
        // is an error and not a silent choice of the first.
        if (!found.isEmpty())
            throw NvError(dberr::NotADatabase,
                          QStringLiteral("Hay dos archivos \"%1\" y \"%2\" en \"%3\" que solo difieren en mayusculas")
                              .arg(found, entry, QDir::toNativeSeparators(folder)),
                          Source);
        found = entry;
    }
    return found.isEmpty() ? QString() : dir.filePath(found);
}

// The memo file beside a table: FoxPro's .fpt or dBase's .dbt, read whole
// because memos are read at random.
class DbfTable::MemoFile {
public:
    // The kinds differ in where the block size stands and in how a memo marks its length, so open
    // must choose the kind from the table's version.
    enum class Kind { FoxPro, DBase3, DBase4 };

    MemoFile(const QString& path, Kind kind) : m_path(path), m_kind(kind)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw unreadable(path, QStringLiteral("el archivo de memos no se puede abrir"));
        m_bytes = file.readAll();
        // The minimum also covers the header reads below, at offsets 6 and 20.
        if (m_bytes.size() < 512)
            throw unreadable(path, QStringLiteral("el archivo de memos esta incompleto"));
        const auto* header = reinterpret_cast<const uchar*>(m_bytes.constData());
        if (kind == Kind::FoxPro)
            m_blockSize = bigEndian(header + 6, 2);
        else if (kind == Kind::DBase4)
            m_blockSize = littleEndian(header + 20, 2);
        // DBase3 has no size field read here and keeps the default of 512. A stored size of 0 is
        // replaced as well, since it would put every block at the start of the file.
        if (m_blockSize == 0)
            m_blockSize = 512;
    }

    // The memo text of block `block`, or a cause when it does not lie inside the file.
    std::optional<QByteArray> text(quint32 block, QString& cause) const
    {
        // Multiplied in 64 bits because a block number from a damaged table can be anything up to
        // 32 bits. With blocks of 64 bytes, block 3 starts at byte 192.
        const qint64 start = qint64(block) * m_blockSize;
        const qint64 size = m_bytes.size();
        // Block 0 holds the file's own header and is never a memo.
        if (block == 0 || start >= size) {
            cause = QStringLiteral("el memo %1 esta fuera del archivo de memos").arg(block);
            return std::nullopt;
        }
        const char* at = m_bytes.constData() + start;
        switch (m_kind) {
        case Kind::FoxPro: {
            if (start + 8 > size)
                break;
            // The 8 bytes before the text hold this length in their second half, and it counts the
            // text alone: a memo of 5 bytes stores 5.
            const qint64 length = bigEndian(reinterpret_cast<const uchar*>(at) + 4, 4);
            if (start + 8 + length > size)
                break;
            return QByteArray(at + 8, qsizetype(length));
        }
        case Kind::DBase4: {
            if (start + 8 > size || static_cast<uchar>(at[0]) != 0xFF || static_cast<uchar>(at[1]) != 0xFF)
                break;
            // Here the length includes the 8 leading bytes, so a memo of 5 bytes stores 13.
            // Anything below 8 would give a negative text size and is refused first.
            const qint64 length = littleEndian(reinterpret_cast<const uchar*>(at) + 4, 4);
            if (length < 8 || start + length > size)
                break;
            return QByteArray(at + 8, qsizetype(length - 8));
        }
        case Kind::DBase3: {
            // No length is stored; the text runs to the first 0x1A, or to the end of the file if
            // there is none.
            const void* end = std::memchr(at, 0x1A, size_t(size - start));
            return QByteArray(at, end ? qsizetype(static_cast<const char*>(end) - at) : qsizetype(size - start));
        }
        }
        // Reached by each break above, when the block starts inside the file but its marks or
        // length do not fit.
        cause = QStringLiteral("el memo %1 no es valido en \"%2\"").arg(block).arg(QFileInfo(m_path).fileName());
        return std::nullopt;
    }

private:
    QString m_path;
    Kind m_kind;
    QByteArray m_bytes;
    quint32 m_blockSize = 512;
};

DbfTable::~DbfTable() = default;

// Either returns a table whose layout is fully checked or throws. On a throw the unique_ptr drops
// the half-built table, and with it the file and its mapping.
std::unique_ptr<DbfTable> DbfTable::open(const QString& path, const DbfOptions& options)
{
    std::unique_ptr<DbfTable> table(new DbfTable);
    table->m_path = path;
    QFile& file = table->m_file;
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        throw unreadable(path, QStringLiteral("el archivo no existe o no se puede abrir"));
    const qint64 size = file.size();
    // The smallest size that can hold the fixed prefix and the byte that ends the descriptors. It
    // makes the fixed offsets read below valid.
    if (size < PrefixSize + 1)
        throw unreadable(path, QStringLiteral("el archivo esta incompleto"));
    // The mapping belongs to the table's QFile, so m_data is valid only as long as the table
    // lives.
    const uchar* data = file.map(0, size);
    if (!data)
        throw unreadable(path, QStringLiteral("el archivo no se puede leer"));
    table->m_data = data;
    table->m_size = size;

    DbfHeader& header = table->m_header;
    header.version = data[0];
    if (!knownVersion(header.version))
        throw unreadable(path, QStringLiteral("la version de la tabla (%1) no se admite")
                                   .arg(QStringLiteral("0x%1").arg(header.version, 2, 16, QLatin1Char('0'))));
    table->m_visualFoxPro = isVisualFoxPro(header.version);
    // The year byte counts from 1900, so 126 means 2026. Bytes that form no date leave it invalid
    // and do not stop the opening.
    header.lastUpdate = QDate(1900 + data[1], data[2], data[3]);
    header.recordCount = littleEndian(data + 4, 4);
    header.headerLength = quint16(littleEndian(data + 8, 2));
    header.recordLength = quint16(littleEndian(data + 10, 2));
    if (header.headerLength < PrefixSize + 1 || header.recordLength < 1)
        throw unreadable(path, QStringLiteral("la cabecera no es valida"));
    if (header.headerLength > size)
        throw unreadable(path, QStringLiteral("el archivo esta incompleto"));
    // A mark in the file wins over the caller's option, which serves only tables with no mark or
    // an unknown one.
    table->m_codePage = markedCodePage(data[29]).value_or(options.defaultCodePage);

    qint64 at = PrefixSize;
    // Field offsets start at 1 because byte 0 of a record is the deletion flag. A C field of 10
    // bytes and an N field of 8 get offsets 1 and 11, and the offset ends at 19, which must equal
    // the declared record length.
    int offset = 1;
    int nullable = 0;
    bool hasMemo = false;
    while (at < header.headerLength && data[at] != Terminator) {
        // Checked before the descriptor is touched, so a header that ends in the middle of one is
        // never read past its end.
        if (at + DescriptorSize > header.headerLength)
            throw unreadable(path, QStringLiteral("la descripcion de los campos esta incompleta"));
        const auto* raw = reinterpret_cast<const char*>(data + at);
        // A name that fills all 11 bytes has no closing NUL, so the search has to be bounded.
        const qsizetype nameLength = qsizetype(strnlen(raw, 11));
        Layout layout;
        layout.field.name = QString::fromLatin1(raw, nameLength).trimmed();
        layout.field.type = QChar::fromLatin1(raw[11]).toUpper();
        layout.field.length = data[at + 16];
        layout.field.decimals = data[at + 17];
        const quint8 flags = data[at + 18];
        layout.offset = offset;
        if (layout.field.name.isEmpty() || layout.field.length == 0)
            throw unreadable(path, QStringLiteral("la descripcion de los campos no es valida"));
        // fieldIndex looks names up without regard to case, so a second field with the same name
        // could never be reached.
        for (const Layout& earlier : table->m_layout)
            if (earlier.field.name.compare(layout.field.name, Qt::CaseInsensitive) == 0)
                throw unreadable(path, QStringLiteral("el campo %1 esta repetido").arg(layout.field.name));
        const char type = layout.field.type.toLatin1();
        const int length = layout.field.length;
        bool known = false;
        // Fixes the length of each type that decode reads at fixed positions. Loosening a length
        // here would let decode read beyond the field.
        switch (type) {
        case 'C':
        case 'N':
        case 'F':
            known = true;
            break;
        case 'D':
            known = length == 8;
            break;
        case 'L':
            known = length == 1;
            break;
        case 'M':
            known = length == 10 || (table->m_visualFoxPro && length == 4);
            hasMemo = true;
            break;
        case 'I':
            known = table->m_visualFoxPro && length == 4;
            break;
        case 'Y':
        case 'B':
        case 'T':
            known = table->m_visualFoxPro && length == 8;
            break;
        // Remembers where the flags lie, because next needs them to tell a null from a value.
        case '0':  // Visual FoxPro's hidden null flags
            known = table->m_visualFoxPro;
            if (known) {
                table->m_nullFlagsOffset = offset;
                table->m_nullFlagsLength = length;
            }
            break;
        default:
            break;
        }
        if (!known)
            throw unreadable(path, QStringLiteral("el campo %1 es de un tipo que no se admite (%2, %3 bytes)")
                                       .arg(layout.field.name, QString(QChar::fromLatin1(raw[11])))
                                       .arg(length));
        // The hidden column stays out of the visible fields and the layout but still takes up room
        // in the record, so the offset below moves on for it too. Both lists grow together, which
        // keeps their indexes equal.
        if (type != '0') {
            // Bits are numbered over the nullable fields only, in column order: if just the second
            // and fourth columns allow nulls, they get bits 0 and 1.
            if (table->m_visualFoxPro && (flags & 0x02))
                layout.nullBit = nullable++;
            table->m_visible.append(layout.field);
            table->m_layout.push_back(layout);
        }
        header.fields.append(layout.field);
        offset += length;
        at += DescriptorSize;
    }
    // The loop ran out of header without meeting the terminator.
    if (at >= header.headerLength)
        throw unreadable(path, QStringLiteral("la descripcion de los campos esta incompleta"));
    if (table->m_layout.empty() || offset != header.recordLength)
        throw unreadable(path, QStringLiteral("la descripcion de los campos no es valida"));
    // Can be checked only after the loop, since the flags column may follow the fields it
    // describes. Nine nullable fields need two bytes of flags; with one byte, next would read a
    // neighbouring column as flags.
    if (nullable > table->m_nullFlagsLength * 8)
        throw unreadable(path, QStringLiteral("la descripcion de los campos no es valida"));
    // Computed in 64 bits, as a 32-bit count times a 16-bit length can overflow 32 bits. Once this
    // holds, next can reach every declared record without further checks.
    const qint64 records = qint64(header.recordCount) * header.recordLength;
    if (header.headerLength + records > size)
        throw unreadable(path, QStringLiteral("el archivo esta incompleto"));

    // The memo file is required as soon as a memo column exists, even if no record uses it, so
    // decode can use m_memo without a test.
    if (hasMemo) {
        const bool foxPro = table->m_visualFoxPro || header.version == 0xF5;
        const QFileInfo info(path);
        const QString memoName = info.completeBaseName() + (foxPro ? QStringLiteral(".fpt") : QStringLiteral(".dbt"));
        const QString memoPath = findIgnoringCase(info.absolutePath(), memoName);
        if (memoPath.isEmpty())
            throw unreadable(path, QStringLiteral("falta el archivo de memos \"%1\"").arg(memoName));
        table->m_memo = std::make_unique<MemoFile>(
            memoPath, foxPro ? MemoFile::Kind::FoxPro
                             : (header.version == 0x8B ? MemoFile::Kind::DBase4 : MemoFile::Kind::DBase3));
    }
    return table;
}

// The result is also the position of the field's value in the vector that next fills; -1 means
// there is no such field.
int DbfTable::fieldIndex(QStringView name) const
{
    for (int i = 0; i < m_visible.size(); ++i)
        if (m_visible[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Always throws, and decode counts on that: its cases have no return after calling this. As next
// has already moved m_record on, the number shown counts from 1 and includes deleted records.
void DbfTable::fail(const QString& field, const QString& cause) const
{
    throw NvError(dberr::NotADatabase,
                  QStringLiteral("No se puede leer la tabla \"%1\", registro %2, campo %3: %4")
                      .arg(QDir::toNativeSeparators(m_path))
                      .arg(m_record)
                      .arg(field, cause),
                  Source);
}

bool DbfTable::next(std::vector<Value>& values)
{
    while (m_record < m_header.recordCount) {
        // With a header of 97 bytes and records of 19, the record with index 2 starts at 97 + 38 =
        // 135.
        const auto* record = reinterpret_cast<const char*>(m_data + m_header.headerLength +
                                                           qint64(m_record) * m_header.recordLength);
        // Advanced before anything can throw or skip, so after an error the next call goes on with
        // the following record.
        ++m_record;
        if (record[0] == Deleted)
            continue;
        values.clear();
        values.reserve(m_layout.size());
        for (const Layout& layout : m_layout) {
            if (layout.nullBit >= 0) {
                // Bit 9 is in the second flag byte under mask 2. A set bit wins over whatever
                // bytes the field holds, which are not decoded.
                const auto flags = static_cast<quint8>(record[m_nullFlagsOffset + layout.nullBit / 8]);
                if (flags & (1u << (layout.nullBit % 8))) {
                    values.push_back(Value::null());
                    continue;
                }
            }
            values.push_back(decode(layout, record + layout.offset));
        }
        return true;
    }
    return false;
}

Value DbfTable::decode(const Layout& layout, const char* bytes) const
{
    const DbfField& field = layout.field;
    const int length = field.length;
    const auto* raw = reinterpret_cast<const uchar*>(bytes);
    switch (field.type.toLatin1()) {
    case 'C':
        // The full width is decoded, padding included, and a blank field stays text; it does not
        // become null as a blank number does.
        return Value(dos::decode(m_codePage, QByteArrayView(bytes, length)));
    case 'N':
    case 'F': {
        if (blank(bytes, length))
            return Value::null();
        const QString text = QString::fromLatin1(bytes, length).trimmed();
        // FoxPro fills a numeric field with asterisks when the value did not fit. The number is
        // lost, so this is an error and not a null.
        if (text.contains(QLatin1Char('*')))
            fail(field.name, QStringLiteral("el numero no cabe en el campo"));
        const std::optional<DecimalText> number = readDecimal(text);
        // A comma is refused whatever readDecimal makes of it, because the file format writes the
        // decimal sign as a point.
        if (!number || text.contains(QLatin1Char(',')))
            fail(field.name, QStringLiteral("\"%1\" no es un numero").arg(text));
        // The value is handed on as decimal text, so no digit is lost to binary rounding. An empty
        // integer part becomes 0, which turns -.5 into -0.5, and a zero drops its minus sign.
        QString exact = number->integer.isEmpty() ? QStringLiteral("0") : number->integer;
        if (!number->fraction.isEmpty())
            exact += QLatin1Char('.') + number->fraction;
        return Value(number->negative && !number->isZero() ? QLatin1Char('-') + exact : exact);
    }
    case 'D': {
        // Blanks and eight zeros both stand for an empty date. The fixed 8 bytes can be read
        // because open accepts no other length for this type.
        if (blank(bytes, length) || std::memcmp(bytes, "00000000", 8) == 0)
            return Value::null();
        const QDate date = QDate::fromString(QString::fromLatin1(bytes, 8), QStringLiteral("yyyyMMdd"));
        if (!date.isValid())
            fail(field.name, QStringLiteral("\"%1\" no es una fecha").arg(QString::fromLatin1(bytes, 8)));
        return Value(date);
    }
    case 'L':
        switch (bytes[0]) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            return Value(true);
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            return Value(false);
        case ' ':
        case '?':
        case '\0':
            return Value::null();
        default:
            fail(field.name, QStringLiteral("el valor logico no es valido"));
        }
    case 'M': {
        quint32 block = 0;
        // A 4-byte reference is binary, a 10-byte one is written as digits padded with blanks. In
        // both forms block 0 means that the record has no memo.
        if (length == 4) {
            block = littleEndian(raw, 4);
        } else {
            if (blank(bytes, length))
                return Value::null();
            bool ok = false;
            block = QString::fromLatin1(bytes, length).trimmed().toUInt(&ok);
            if (!ok)
                fail(field.name, QStringLiteral("la referencia al memo no es valida"));
        }
        if (block == 0)
            return Value::null();
        QString cause;
        const std::optional<QByteArray> text = m_memo->text(block, cause);
        // The memo file reports only the cause; fail adds the record and the field.
        if (!text)
            fail(field.name, cause);
        return Value(dos::decode(m_codePage, *text));
    }
    case 'I':
        // Passing through qint32 restores the sign: four bytes of 0xFF give -1 and not 4294967295.
        return Value(qint64(qint32(littleEndian(raw, 4))));
    case 'Y':
        // The low half comes first. The 64 bits are joined unsigned and only then made signed, so
        // negative amounts survive.
        return Value(Currency::fromRaw(qint64(quint64(littleEndian(raw, 4)) | (quint64(littleEndian(raw + 4, 4)) << 32))));
    case 'B': {
        const quint64 bits = quint64(littleEndian(raw, 4)) | (quint64(littleEndian(raw + 4, 4)) << 32);
        double value = 0;
        // Copying the bits is the defined way to read them as a double; a pointer cast would break
        // aliasing rules.
        std::memcpy(&value, &bits, sizeof value);
        return Value(value);
    }
    case 'T': {
        // Day number first, then milliseconds since midnight: 2451545 and 43200000 give noon on 1
        // January 2000. Both zero means empty.
        const quint32 day = littleEndian(raw, 4);
        const quint32 milliseconds = littleEndian(raw + 4, 4);
        if (day == 0 && milliseconds == 0)
            return Value::null();
        const QDate date = QDate::fromJulianDay(day);
        if (!date.isValid() || milliseconds >= 86400000u)
            fail(field.name, QStringLiteral("la fecha y hora no es valida"));
        // The file stores no time zone. UTC keeps the clock time as written, whereas local time
        // could hit an hour skipped by daylight saving.
        return Value(QDateTime(date, QTime::fromMSecsSinceStartOfDay(int(milliseconds)), Qt::UTC));
    }
    default:
        fail(field.name, QStringLiteral("el tipo del campo no se admite"));
    }
}

}  // namespace nv::dbf
