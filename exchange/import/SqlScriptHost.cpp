#include "exchange/import/SqlScriptHost.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "runtime/NvError.h"

#include <QRegularExpression>

namespace nv::dataimport {

namespace {

const QString Source = QStringLiteral("SqlScriptHost");

NvError notCompiled(int line, const QString& why)
{
    return NvError(rt::TypeMismatch, QStringLiteral("Linea %1 del script: %2").arg(line).arg(why), Source);
}

// The text of a literal "..." that ends the line, with "" read as one quote; none otherwise.
std::optional<QString> literal(QStringView text)
{
    if (text.size() < 2 || text.front() != u'"' || text.back() != u'"')
        return std::nullopt;
    QString value;
    for (qsizetype i = 1; i < text.size() - 1; ++i) {
        if (text[i] == u'"') {
            if (i + 1 >= text.size() - 1 || text[i + 1] != u'"')
                return std::nullopt;
            ++i;
        }
        value += text[i];
    }
    return value;
}

}  // namespace

void SqlScriptHost::addCode(const QString& source)
{
    static const QRegularExpression subLine(QStringLiteral("^Sub\\s+(\\w+)\\s*\\(\\s*(\\w+)\\s*\\)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression executeLine(QStringLiteral("^(\\w+)\\.Execute\\s+(.*)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression endSub(QStringLiteral("^End\\s+Sub$"), QRegularExpression::CaseInsensitiveOption);
    QHash<QString, Procedure> compiled;
    std::optional<std::pair<QString, Procedure>> open;
    const QStringList lines = source.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        const int number = int(n + 1);
        if (line.isEmpty() || line.startsWith(u'\'') || line.compare(QStringLiteral("Rem"), Qt::CaseInsensitive) == 0 ||
            line.startsWith(QStringLiteral("Rem "), Qt::CaseInsensitive))
            continue;
        if (!open) {
            const QRegularExpressionMatch sub = subLine.match(line);
            if (!sub.hasMatch())
                throw notCompiled(number, QStringLiteral("se esperaba \"Sub <nombre>(<conexion>)\""));
            const QString name = sub.captured(1).toCaseFolded();
            if (compiled.contains(name))
                throw notCompiled(number, QStringLiteral("el procedimiento ya existe"));
            open = std::pair{name, Procedure{sub.captured(2), {}}};
            continue;
        }
        if (endSub.match(line).hasMatch()) {
            compiled.insert(open->first, open->second);
            open.reset();
            continue;
        }
        const QRegularExpressionMatch execute = executeLine.match(line);
        const std::optional<QString> statement = execute.hasMatch() ? literal(execute.captured(2)) : std::nullopt;
        if (!statement || execute.captured(1).compare(open->second.parameter, Qt::CaseInsensitive) != 0)
            throw notCompiled(number, QStringLiteral("solo se admite <conexion>.Execute \"<instruccion>\""));
        open->second.statements << *statement;
    }
    if (open)
        throw notCompiled(int(lines.size()), QStringLiteral("falta \"End Sub\""));
    m_procedures.insert(compiled);
}

bool SqlScriptHost::hasProcedure(const QString& name) const
{
    return m_procedures.contains(name.toCaseFolded());
}

void SqlScriptHost::run(const QString& name, const QList<Value>& arguments)
{
    const auto found = m_procedures.constFind(name.toCaseFolded());
    if (found == m_procedures.constEnd())
        throw NvError(rt::TypeMismatch, QStringLiteral("No existe el procedimiento %1").arg(name), Source);
    const std::shared_ptr<db::Connection> connection =
        arguments.size() == 1 ? arguments.front().toObject<db::Connection>() : nullptr;
    if (!connection)
        throw NvError(rt::TypeMismatch, QStringLiteral("El procedimiento %1 espera una conexion").arg(name), Source);
    for (const QString& statement : found->statements)
        db::Command(*connection, statement).execute();
}

}  // namespace nv::dataimport
