#include "platform/db/Command.h"

#include "platform/db/Connection.h"
#include "platform/db/detail/Binding.h"
#include "platform/db/detail/Sqlite.h"
#include "platform/db/detail/ValueCodec.h"

namespace nv::db {

namespace {

const QString ExecuteSource = QStringLiteral("Command.execute");

QString bareName(const QString& name)
{
    return name.startsWith(QLatin1Char(':')) ? name.mid(1) : name;
}

}  // namespace

Command::Command(Connection& connection, QString sql)
    : m_connection(connection.shared_from_this()), m_sql(std::move(sql))
{
}

Command& Command::bind(const QString& name, FieldType type, const Value& value, int size)
{
    const QString bare = bareName(name);
    return store(Parameter{bare, type, size, true, detail::checkedValue(value, type, size, bare, u":")});
}

Command& Command::bind(const QString& name, const Value& value)
{
    if (value.isObject())
        throw NvError::runtime(rt::TypeMismatch, QStringLiteral("Command.bind"));
    return store(Parameter{bareName(name), FieldType::Memo, 0, false, value});
}

Command& Command::store(Parameter parameter)
{
    for (Parameter& existing : m_parameters) {
        if (existing.name == parameter.name) {
            existing = std::move(parameter);
            return *this;
        }
    }
    m_parameters.push_back(std::move(parameter));
    return *this;
}

qint64 Command::execute()
{
    detail::Statement statement(*m_connection, m_sql, ExecuteSource);
    detail::bindParameters(statement, *this);
    return statement.run();
}

qint64 Command::lastInsertId() const
{
    return m_connection->lastInsertId();
}

namespace detail {

void bindParameters(Statement& statement, const Command& command)
{
    const int count = sqlite3_bind_parameter_count(statement.handle());
    int bound = 0;
    for (const Command::Parameter& parameter : command.parameters()) {
        const int index = statement.parameterIndex(parameter.name);
        if (index == 0)
            throw NvError(dberr::CommandFailed,
                          QStringLiteral("La instrucción no tiene el parámetro :%1").arg(parameter.name),
                          ExecuteSource);
        statement.bindValue(index, parameter.value, parameter.typed && parameter.type == FieldType::Binary);
        ++bound;
    }
    if (bound < count) {
        for (int index = 1; index <= count; ++index) {
            const char* name = sqlite3_bind_parameter_name(statement.handle(), index);
            const QString bare = name ? QString::fromUtf8(name + 1) : QString::number(index);
            bool found = false;
            for (const Command::Parameter& parameter : command.parameters())
                found = found || parameter.name == bare;
            if (!found)
                throw NvError(dberr::CommandFailed, QStringLiteral("Falta el valor del parámetro :%1").arg(bare),
                              ExecuteSource);
        }
    }
}

}  // namespace detail

}  // namespace nv::db
