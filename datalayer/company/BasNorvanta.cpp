/*
 * Reads table definitions from a schema file and creates tables from them, and also opens
 * databases, sorts rows and remembers the current company. ReadTablesFromIni reads all sections at
 * once and wraps each in a SchemaSection; tableOf then takes the counts and parses the numbered
 * lines with GetListElement. Those reads go through readSchemaKey with file, section and key, so
 * that an error can name its place.
 */
#include "datalayer/company/BasNorvanta.h"

#include "library/IniFile.h"
#include "runtime/Numbers.h"
#include "runtime/NvError.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Types.h"

#include <QDateTime>
#include <QHash>
#include <cmath>
#include <limits>

namespace nv::BasNorvanta {

namespace {

// Held weakly, so remembering the company does not keep it alive: gEmpresa answers null once its
// last owner has let go.
std::weak_ptr<clsEmpresa>& lastCompany()
{
    static std::weak_ptr<clsEmpresa> company;
    return company;
}

qint16 checkedInt16(double value)
{
    // Whole numbers round half to even, as the run time's conversions do.
    const double rounded = std::nearbyint(value);
    // The range is checked after rounding: 32767.4 becomes 32767 and passes, 32767.5 becomes 32768
    // and overflows.
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        throw NvError::runtime(rt::Overflow);
    return static_cast<qint16>(rounded);
}

// The keys of one section as GetIniValue reads them, from one read of the file.
class SchemaSection {
public:
    SchemaSection(const QString& file, const QString& section, QHash<QString, QString> values)
        : m_file(file), m_section(section), m_values(std::move(values))
    {
    }

    QString value(const QString& key, const QString& defaultValue) const
    {
        // The map must hold case-folded keys, so that Fieldcount and FIELDCOUNT find the same
        // entry. The default is cut to the length limit of a value from the file.
        return m_values.value(key.toCaseFolded(), defaultValue.left(IniFile::MaxValueLength));
    }

    // A count key, read strictly: "abc" is a type mismatch, not 0.
    qint16 count(const QString& key) const
    {
        // A missing key counts as 0, which for Fieldcount means that there is no table.
        return readSchemaKey(m_file, m_section, key,
                             [&] { return checkedInt16(toInt32Strict(value(key, QStringLiteral("0")))); });
    }

private:
    // References, not copies: the strings must outlive the section. ReadTablesFromIni keeps to
    // this by building a temporary that lives only for the call to tableOf.
    const QString& m_file;
    const QString& m_section;
    QHash<QString, QString> m_values;
};

// Elements 2 to 4 of a field line: the leading number, rounded to 16 bits.
qint16 leadingInt16(const QString& element)
{
    return checkedInt16(val(element));
}

bool readBoolean(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
        return false;
    // Anything but True and False must be a number: 0 is false, -1 is true, and a text such as yes
    // is a type mismatch.
    const auto number = parseNumber(t);
    if (!number)
        throw NvError::runtime(rt::TypeMismatch);
    return *number != 0.0;
}

QString numberText(double value)
{
    // Seventeen significant digits bring back exactly the same double, at the price of forms such
    // as 0.10000000000000001 for 0.1.
    return QString::number(value, 'g', 17);
}

// The default a field of this type gets from element 5 of its line.
QString defaultFor(int type, int size, const QString& given)
{
    const bool blank = given.trimmed().isEmpty();
    // A blank default depends on the type: type 10 with size 15 gets Space(15), type 8 gets
    // Date(). A type not listed gets no default even if its line gives one.
    switch (type) {
    case 1:
        return blank ? QStringLiteral("False") : given;
    case 3: case 4: case 5: case 6: case 7: case 19: case 20: case 21:
        return blank ? QStringLiteral("0") : numberText(val(given));
    case 8:
        return blank ? QStringLiteral("Date()") : given;
    case 10:
        return blank ? QStringLiteral("Space(%1)").arg(size) : given;
    default:
        return {};
    }
}

db::FieldDef readField(const QString& line)
{
    db::FieldDef field;
    // The line "Codigo,10,4,0," gives name Codigo, type 10, size 4, attributes 0 and, as element 5
    // is blank, the default Space(4).
    field.name = GetListElement(line, 1);
    field.type = leadingInt16(GetListElement(line, 2));
    field.size = leadingInt16(GetListElement(line, 3));
    field.attributes = leadingInt16(GetListElement(line, 4));
    field.defaultValue = defaultFor(field.type, field.size, GetListElement(line, 5));
    return field;
}

db::IndexDef readIndex(const QString& line)
{
    db::IndexDef index;
    index.name = GetListElement(line, 1);
    index.primary = readBoolean(GetListElement(line, 2));
    index.unique = readBoolean(GetListElement(line, 3));
    // The remaining elements are the indexed fields, up to the first empty one:
    // "PK,True,True,Anno,Codigo" has two, and a gap between commas ends the list early.
    for (int element = 4;; ++element) {
        const QString name = GetListElement(line, element);
        if (name.isEmpty())
            break;
        index.fields.append(name);
    }
    return index;
}

// Values compare as the run time compares values of any type: numbers (and
// dates, as day numbers) by value, texts by character codes; a number sorts
// before a text.
int compareValues(const Value& a, const Value& b)
{
    const auto isText = [](const Value& v) { return v.isText(); };
    if (isText(a) != isText(b))
        return isText(a) ? 1 : -1;
    if (isText(a))
        return QString::compare(a.toString(), b.toString(), Qt::CaseSensitive);
    const auto number = [](const Value& v) -> double {
        // Empty, null and missing values count as 0, so they tie with a real 0 and sort ahead of
        // positive numbers.
        if (v.isEmpty() || v.isNull() || v.isMissing())
            return 0.0;
        if (v.isDate()) {
            const QDateTime t = v.toDateTime();
            // The time is added as a fraction of a day: noon is 43200000 / 86400000 = 0.5.
            return static_cast<double>(t.date().toJulianDay()) + t.time().msecsSinceStartOfDay() / 86400000.0;
        }
        return v.toDouble();
    };
    const double x = number(a);
    const double y = number(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

std::optional<db::TableDef> tableOf(const QString& schemaFile, const QString& table, const SchemaSection& section)
{
    const qint16 fieldCount = section.count(QStringLiteral("Fieldcount"));
    // Read before the field count is tested, so a malformed Indexcount raises its error even for a
    // section without fields.
    const qint16 indexCount = section.count(QStringLiteral("Indexcount"));
    if (fieldCount <= 0)
        return std::nullopt;

    db::TableDef def;
    def.name = table;
    // The asterisk stands for a missing key and may also be written as a line's value; both skip
    // that number. With Fieldcount 3 and no Field2 the table gets Field1 and Field3.
    const QString skipped = QStringLiteral("*");
    for (int n = 1; n <= fieldCount; ++n) {
        const QString key = QStringLiteral("Field%1").arg(n);
        const QString line = section.value(key, skipped);
        if (line != skipped)
            def.fields.append(readSchemaKey(schemaFile, table, key, [&] { return readField(line); }));
    }
    for (int n = 1; n <= indexCount; ++n) {
        const QString key = QStringLiteral("Index%1").arg(n);
        const QString line = section.value(key, skipped);
        if (line != skipped)
            def.indexes.append(readSchemaKey(schemaFile, table, key, [&] { return readIndex(line); }));
    }
    return def;
}

}  // namespace

QString GetIniValue(const QString& file, const QString& section, const QString& key, const QString& defaultValue)
{
    return IniFile::readString(file, section, key, defaultValue);
}

NvError schemaValueError(const NvError& error, const QString& file, const QString& section, const QString& key)
{
    // Number and source stay those of the first error, so code that tests them still works; only
    // the description grows.
    return NvError(error.number(),
                   QStringLiteral("%1: el valor de la clave %2 de la sección [%3] del archivo %4 no es válido")
                       .arg(error.description(), key, section, file),
                   error.source());
}

std::optional<db::TableDef> ReadTableFromIni(const QString& schemaFile, const QString& table)
{
    // One name in gives one entry out, so first() has an element to return even when the table is
    // not described.
    return ReadTablesFromIni(schemaFile, {table}).first();
}

QList<std::optional<db::TableDef>> ReadTablesFromIni(const QString& schemaFile, const QStringList& tables)
{
    // A table of forty fields would otherwise read the whole file forty times.
    const QList<QHash<QString, QString>> sections = IniFile::readSections(schemaFile, tables);
    QList<std::optional<db::TableDef>> defs;
    // Tables and sections are paired by position, and the result keeps that order, with an empty
    // entry for a table without fields.
    for (qsizetype i = 0; i < tables.size(); ++i)
        defs.append(tableOf(schemaFile, tables.at(i), SchemaSection(schemaFile, tables.at(i), sections.at(i))));
    return defs;
}

std::optional<db::TableDef> CreateTableFromIni(const QString& schemaFile, const QString& table,
                                               db::Connection& database)
{
    auto def = ReadTableFromIni(schemaFile, table);
    if (!def)
        return std::nullopt;
    // Reached when Fieldcount is positive but every field line was skipped, which differs from a
    // table that is not described at all.
    if (def->fields.isEmpty())
        throw NvError(dberr::CommandFailed, QStringLiteral("La tabla %1 no tiene campos").arg(table),
                      QStringLiteral("BasNorvanta.CreateTableFromIni"));
    db::Catalogue(database).createTable(*def);
    return def;
}

QString GetListElement(const QString& text, int element)
{
    QString current;
    int number = 1;
    // For "a,,b" element 1 is a, 2 is empty, 3 is b and 4 is a null string, so isEmpty cannot tell
    // an empty element from an absent one. Every comma separates; there is no quoting.
    for (const QChar c : text) {
        if (c != u',') {
            current += c;
            continue;
        }
        if (number == element)
            return current;
        ++number;
        current.clear();
    }
    return number == element ? current : QString();
}

bool TableExists(db::Connection& database, const QString& name)
{
    return db::Catalogue(database).tableExists(name);
}

bool FieldExists(db::Connection& database, const QString& table, const QString& name)
{
    return db::Catalogue(database).fieldExists(table, name);
}

bool QueryExists(db::Connection& database, const QString& name)
{
    return db::QueryStore(database, db::QueryStore::Layout::DataFile).exists(name);
}

std::shared_ptr<db::Connection> OpenConnection(const QString& path, const QString& prefix, const QString& password)
{
    Q_UNUSED(prefix);
    db::OpenOptions options;
    options.key = password;
    options.lockWait = db::LockWait::yearFile();
    auto connection = db::Connection::shared(path, options);
    // Set on the connection as well as in the options, so the year file's wait holds however
    // shared came by the connection.
    connection->setLockWait(db::LockWait::yearFile());
    return connection;
}

std::shared_ptr<db::Connection> OpenDatabase(const QString& path, const QString& password)
{
    db::OpenOptions options;
    options.key = password;
    return db::Connection::shared(path, options);
}

// Sorts in place by the first column, both bounds included. Rows with equal keys may change their
// order.
void QuickSort(ValueArray& rows, qint32 lowest, qint32 highest)
{
    if (lowest >= highest)
        return;
    qint32 i = lowest;
    qint32 j = highest;
    // The middle row, a half going to the even number.
    const qint64 sum = static_cast<qint64>(lowest) + highest;
    // Bounds 0 and 3 add up to 3, half is 1, which is odd and becomes 2; bounds 0 and 5 give 2,
    // which stays. The 64-bit sum cannot overflow.
    qint64 middle = sum / 2;
    if (sum % 2 != 0 && middle % 2 != 0)
        middle += 1;
    // A copy, because the swaps below may move the row it came from.
    const Value pivot = rows[static_cast<qsizetype>(middle)].value(0);
    for (;;) {
        // No bounds check is needed: the pivot's own row stops both scans in the first pass, and
        // the rows already swapped stop them later.
        while (compareValues(rows[i].value(0), pivot) < 0)
            ++i;
        while (compareValues(rows[j].value(0), pivot) > 0)
            --j;
        if (i > j)
            break;
        rows.swapItemsAt(i, j);
        ++i;
        --j;
        if (i > j)
            break;
    }
    // The scans have crossed: rows up to j are not above the pivot and rows from i on are not
    // below it. A row left between them is already in place.
    if (lowest < j)
        QuickSort(rows, lowest, j);
    if (i < highest)
        QuickSort(rows, i, highest);
}

qint32 BusyWait(qint32 count)
{
    // Only counts and does not wait: 0 or less gives 1, and 1 gives 2.
    return count < 1 ? 1 : count + 1;
}

std::shared_ptr<clsEmpresa> gEmpresa()
{
    // The caller gets a share of the company, so it cannot vanish while in use; the result may be
    // null.
    return lastCompany().lock();
}

void setGEmpresa(const std::shared_ptr<clsEmpresa>& company)
{
    lastCompany() = company;
}

}  // namespace nv::BasNorvanta
