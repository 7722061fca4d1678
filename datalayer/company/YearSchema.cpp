#include "datalayer/company/YearSchema.h"

#include "datalayer/company/CompanyErrors.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/YearFileBuilder.h"
#include "platform/db/Connection.h"
#include "platform/db/SchemaCheck.h"

#include <QRegularExpression>
#include <QSet>

#include <mutex>
#include <vector>

namespace nv::yearschema {

namespace {

struct TriggerFamily {
    QString prefix;
    std::function<QStringList(int)> statements;
};

struct Known {
    std::mutex lock;
    std::vector<TriggerFamily> triggers;
    QStringList copies;
};

Known& known()
{
    static Known k;
    return k;
}

}  // namespace

bool addTriggers(const QString& prefix, std::function<QStringList(int year)> statements)
{
    Known& k = known();
    const std::lock_guard guard(k.lock);
    k.triggers.push_back({prefix, std::move(statements)});
    return true;
}

bool addResultCopies(const QStringList& prefixes)
{
    Known& k = known();
    const std::lock_guard guard(k.lock);
    k.copies << prefixes;
    return true;
}

QString foreignObject(db::Connection& year, const SchemaFile& schema)
{
    QSet<QString> tables;
    for (const QString& table : schema.tableNames(SchemaFile::Kind::Year))
        tables.insert(table.toCaseFolded());
    Known& k = known();
    std::vector<TriggerFamily> triggers;
    QStringList copies;
    {
        const std::lock_guard guard(k.lock);
        triggers = k.triggers;
        copies = k.copies;
    }
    static const QRegularExpression stamp(QStringLiteral("^[0-9]{14}$"));
    db::ProgramSchema own;
    own.indexStatements = YearFileBuilder::journalIndexStatements();
    own.isCatalogueTable = [&](const QString& table) { return tables.contains(table.toCaseFolded()); };
    own.isResultCopy = [&](const QString& table) {
        return std::any_of(copies.cbegin(), copies.cend(), [&](const QString& prefix) {
            return table.startsWith(prefix) && stamp.match(QStringView(table).mid(prefix.size())).hasMatch();
        });
    };
    own.triggerStatements = [&](const QString& trigger) {
        for (const TriggerFamily& family : triggers) {
            bool isYear = false;
            const int number = trigger.mid(family.prefix.size(), 4).toInt(&isYear);
            if (trigger.startsWith(family.prefix) && isYear && trigger.mid(family.prefix.size() + 4, 1) == u"_")
                return family.statements(number);
        }
        return QStringList();
    };
    return db::foreignSchemaObject(year, own);
}

void requireOwnSchema(db::Connection& year, const SchemaFile& schema, const QString& source)
{
    const QString foreign = foreignObject(year, schema);
    if (!foreign.isEmpty())
        throw dataError(companyerr::DamagedFile, source, QStringLiteral(" <%1> (%2)").arg(year.path(), foreign));
}

}  // namespace nv::yearschema
