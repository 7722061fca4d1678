#pragma once

#include "platform/db/Types.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace nv::db {

class Connection;

// A field as the schema file describes it.
struct FieldDef {
    static constexpr int AutoIncrement = 16;  // attribute
    static constexpr int Required = 4096;     // attribute: the column refuses Null

    QString name;
    int type = 10;  // FieldType number; 19..21 are stored as REAL
    int size = 0;   // Text: maximum characters
    int attributes = 0;
    // The default as the schema file writes it: empty = none; "Space(n)" =
    // n blanks; "Date()" / "Now()" = today / the current local time; for
    // Booleans "True"/"Yes"/"-1" etc.; for numbers the leading number.
    QString defaultValue;
};

struct IndexDef {
    QString name;
    bool primary = false;
    bool unique = false;
    QStringList fields;
};

// A column of a statement's result, with the type its origin column declares
// (none for an expression).
struct ResultColumn {
    QString name;
    std::optional<FieldType> type;
    int size = 0;  // Text(n)
};

struct NamedStatement {
    QString name;
    QString sql;
};

struct TableDef {
    QString name;
    QList<FieldDef> fields;
    QList<IndexDef> indexes;
};

// Tables and fields of a file. Columns are declared with type tags the layer
// reads back (BOOLEAN, TINYINT, SMALLINT, INTEGER, CURRENCY, FLOAT, DOUBLE,
// DATE, VARCHAR(n), TEXT, BLOB); every text column is declared with the text
// collation, and Text(n) carries a length check.
class Catalogue {
public:
    explicit Catalogue(Connection& connection) : m_connection(connection) {}

    // Creates the table and its indexes in one transaction, in the file
    // attached as `schema` (empty: the main file). An autoincrement field
    // becomes INTEGER PRIMARY KEY AUTOINCREMENT; a primary index on other
    // fields becomes a unique index. Index names are kept per table.
    void createTable(const TableDef& table, const QString& schema = {});
    // Ordinary tables in creation order, without SQLite's and the layer's own.
    QStringList tableNames() const;
    // Without regard to letter case.
    bool tableExists(const QString& name) const;
    // Field names with their exact spelling, in order.
    QStringList fieldNames(const QString& table) const;
    // The columns a SELECT answers, read from the prepared statement without running it.
    QList<ResultColumn> resultColumns(const QString& select) const;
    // Letter case counts.
    bool fieldExists(const QString& table, const QString& field) const;

    // The table statement and index statements createTable() runs.
    static QStringList createStatements(const TableDef& table, const QString& schema = {});
    static QString tableStatement(const TableDef& table, const QString& schema = {});
    static QList<NamedStatement> indexStatements(const TableDef& table, const QString& schema = {});
    // True for tables the layer keeps for itself (stored queries).
    static bool isInternalTable(const QString& name);

private:
    Connection& m_connection;
};

// "name" with embedded quotes doubled, for every identifier in generated SQL.
QString quoteIdentifier(const QString& name);
// The names of the file's triggers that begin with `prefix`.
QStringList triggerNames(Connection& connection, const QString& prefix);
// The collation every TEXT column declares, for schema builders: "COLLATE NVTEXT".
QString textCollationClause();
inline constexpr char16_t TextCollationName[] = u"NVTEXT";
// Compares two texts as that collation orders them (negative, 0, positive), for
// lists that sort what they show.
int compareText(QStringView a, QStringView b);
// True when that collation orders `text` among texts of the same kind as their
// plain code units do: ASCII with no lower-case letter nor any of "[\\]^_`"
// (which fall among the letters). Keys of digits, blanks and capitals are.
bool collatesAsCodeUnits(QStringView text);

}  // namespace nv::db
