#pragma once

#include <QString>
#include <QStringList>

namespace nv {

namespace db {
class Connection;
}

// The program's schema file (Norvanta.INI in the resource folder): the
// versions the program expects and the tables of company and year files.
class SchemaFile {
public:
    enum class Kind { Company, Year };

    // The schema file of a resource folder ("Norvanta.Ini" and "Norvanta.ini" are the same file).
    explicit SchemaFile(const QString& resourceDir);

    const QString& path() const { return m_path; }
    bool exists() const;

    // A version key of "GENERAL" ("Version", "QDFVersion", "CustomQDFVer"),
    // default 0; a text that is no number raises 13.
    float version(const QString& key) const;
    // "SysObjects" or "DataObjects" of "GENERAL", default 0; a text that is no number raises 13.
    qint16 tableCount(Kind kind) const;
    // The table names of "System" or "Tables", "*" lines skipped.
    QStringList tableNames(Kind kind) const;

    // Builds the tables of that kind. A table whose section describes no field
    // raises 0x80040217 with `refusalSource` and the table's name; with an empty
    // `refusalSource` it is left out.
    void buildTables(Kind kind, db::Connection& database, const QString& refusalSource) const;

    // The refusal of a schema file that does not describe the tables: 0x80040217.
    [[noreturn]] static void raiseInvalid(const QString& source, const QString& table = {});

private:
    QString m_path;
};

}  // namespace nv
