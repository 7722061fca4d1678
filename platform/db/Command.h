#pragma once

#include "runtime/Value.h"
#include "platform/db/Types.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace nv::db {

class Connection;
class Command;

namespace detail {
class Statement;
void bindParameters(Statement& statement, const Command& command);
}  // namespace detail

// A statement with named parameters (":name"). Values are always bound, never
// written into the SQL text. A typed parameter converts and checks its value:
// Text(n) longer than n characters raises dberr::DataOverflow; Byte, Integer
// and Long out of range raise the run time's overflow (6); Currency travels as
// ten-thousandths, Date as "YYYY-MM-DD[ HH:MM:SS]", Boolean as 0/1; Null and
// Empty bind NULL. Every parameter of the SQL must be bound before it runs.
class Command {
public:
    struct Parameter {
        QString name;  // without ':'
        FieldType type = FieldType::Memo;
        int size = 0;       // Text: maximum characters; 0 = no limit
        bool typed = false;  // false: the value's own type decides
        Value value;
    };

    Command(Connection& connection, QString sql);

    // Declares a parameter with type and size and sets its value ("name" or ":name").
    Command& bind(const QString& name, FieldType type, const Value& value, int size = 0);
    // Sets a parameter whose storage follows the value's type.
    Command& bind(const QString& name, const Value& value);
    // Makes room for `count` parameters before a long list is bound.
    Command& reserve(qsizetype count);

    // Runs the statement and answers the number of rows it changed.
    qint64 execute();
    // The rowid of the last row this command's connection inserted.
    qint64 lastInsertId() const;

    const QString& sql() const { return m_sql; }
    const std::vector<Parameter>& parameters() const { return m_parameters; }
    Connection& connection() const { return *m_connection; }

    // Marks the text as written outside the program (a stored query a person
    // may have replaced): every run prepares it under the limits of
    // UntrustedSqlScope, writing to temporary tables and `writableTables` only.
    Command& limitTo(const QStringList& writableTables);
    bool isLimited() const { return m_limited; }
    const QStringList& writableTables() const { return m_writable; }

private:
    friend void detail::bindParameters(detail::Statement& statement, const Command& command);
    Command& store(Parameter parameter);

    std::shared_ptr<Connection> m_connection;
    QString m_sql;
    bool m_limited = false;
    QStringList m_writable;
    std::vector<Parameter> m_parameters;
    QHash<QString, size_t> m_positions;  // name -> index in m_parameters, once there are many
    // A long statement's places, each the index in m_parameters of its value:
    // kept while the names bound stay those it was made for.
    mutable std::vector<size_t> m_places;
    mutable size_t m_placesFor = 0;  // m_parameters.size() when m_places was made
};

}  // namespace nv::db
