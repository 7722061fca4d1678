#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace nv {

namespace db {
class Connection;
}
class SchemaFile;

// The numeric value of a journal entry number as the journal's queries read it
// (a missing number counts 0), indexed by type in every new year file.
inline constexpr char16_t EntryNumberValueSql[] = u"Val(Nz(Partida))";

// Builds the database file of a working year: the tables of the schema file,
// the month names, the master rows and the stored queries of the program's
// query files. Used to create a year and to rebuild one during an upgrade.
class YearFileBuilder {
public:
    YearFileBuilder(const SchemaFile& schema, QString resourceDir, QString password);

    // Creates the file at `path` (nothing may stand there) with the year
    // tables, inside one transaction. A table the schema file does not describe
    // raises 0x80040217 with `refusalSource`, or is left out when it is empty.
    std::shared_ptr<db::Connection> createFile(const QString& path, const QString& refusalSource) const;
    // The stored queries of Norvanta.QDF and then of Custom.QDF, when present
    // (a custom query replaces a standard one of the same name).
    void copyQueries(db::Connection& year) const;
    // A new year file at `path` as the program makes it, holding the stored
    // queries and every row of the tables of the year file at `sourcePath`.
    std::shared_ptr<db::Connection> rebuildFrom(const QString& path, const QString& sourcePath) const;

    // The journal's indexes the schema file cannot describe: entry numbers by
    // type and value (the next number is one index lookup however large the
    // year grows), and entry keys compared as plain text with their date (lines
    // join their header without the text collation and without reading it).
    // Queries work without them, only slower.
    static void addJournalIndexes(db::Connection& year);
    struct JournalIndex {
        QString name;
        QString statement;    // as the file keeps it
        QStringList earlier;  // as earlier versions made it
    };
    static QList<JournalIndex> journalIndexes();
    // Inserts the month rows (1 "Enero" .. 12 "Diciembre") that are missing.
    static void addMonths(db::Connection& year);
    // The master rows of a year that carries nothing: one warehouse, the
    // "Ninguna" catalog rows, one salesperson, the opening cash-flow concept,
    // the journal-entry types, the payment terms and the cash document type.
    static void writeDefaultMasters(db::Connection& year);
    // Copies every row of the master tables from the year file at `sourcePath`.
    void carryMasters(db::Connection& year, const QString& sourcePath) const;

private:
    const SchemaFile& m_schema;
    QString m_resourceDir;
    QString m_password;
};

}  // namespace nv
