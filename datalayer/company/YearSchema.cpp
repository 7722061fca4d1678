/*
 * Describes everything the program makes in a year file and has db::fitSchema compare a file with
 * that description. The description joins the schema file's tables, the journal indexes, the two
 * trigger families, the set-aside copies and the shipped queries. foreignObject and
 * requireOwnSchema run the same comparison: the first only reports a foreign object, the second
 * throws on one and otherwise returns the statements that upgrade later runs.
 */
#include "datalayer/company/YearSchema.h"

#include "datalayer/company/BasNorvanta.h"
#include "datalayer/company/CompanyErrors.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/StoredQueries.h"
#include "datalayer/company/YearFileBuilder.h"
#include "datalayer/company/YearTriggers.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/SchemaCheck.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <optional>

namespace nv::yearschema {

namespace {

// Ties a name prefix to the function that writes that family's CREATE TRIGGER statements for a
// given year.
struct TriggerFamily {
    QString prefix;
    QStringList (*statements)(int year);
};

// The triggers the ledger and the period workers put in a year.
const QList<TriggerFamily>& triggerFamilies()
{
    static const QList<TriggerFamily> families = {
        {yeartriggers::ledgerPrefix(), yeartriggers::ledgerStatements},
        {yeartriggers::snapshotPrefix(), yeartriggers::snapshotStatements},
    };
    return families;
}

bool isResultCopy(const QString& table)
{
    // The rest of the name after the prefix must be 14 digits: detartnc with 14 digits behind it
    // matches, while detartnc alone or with 13 digits does not.
    static const QRegularExpression stamp(QStringLiteral("^[0-9]{14}$"));
    static const QStringList prefixes = setAsideTables().prefixes();
    return std::any_of(prefixes.cbegin(), prefixes.cend(), [&](const QString& prefix) {
        return table.startsWith(prefix) && stamp.match(QStringView(table).mid(prefix.size())).hasMatch();
    });
}

// The family `trigger` belongs to and the year its name carries; none when it is no trigger of the program's.
std::optional<std::pair<const TriggerFamily*, int>> familyOf(const QString& trigger)
{
    for (const TriggerFamily& family : triggerFamilies()) {
        bool isYear = false;
        // For SaldosV1_2024_LineaAlta the prefix takes 9 characters, the next four read 2024 and
        // the one after them is the underscore. A shorter name just yields an empty or partial
        // number and fails the test below.
        const int year = trigger.mid(family.prefix.size(), 4).toInt(&isYear);
        // The pointer returned here refers to the static family list, so it stays valid after the
        // call.
        if (trigger.startsWith(family.prefix) && isYear && trigger.mid(family.prefix.size() + 4, 1) == u"_")
            return std::pair{&family, year};
    }
    return std::nullopt;
}

db::ProgramSchema programSchema(const SchemaFile& schema, MadeBy madeBy, const ShippedQueries& queries)
{
    db::ProgramSchema own;
    own.earlierVersion = madeBy == MadeBy::EarlierVersion;
    const QStringList names = schema.tableNames(SchemaFile::Kind::Year);
    for (const std::optional<db::TableDef>& table : BasNorvanta::ReadTablesFromIni(schema.path(), names)) {
        // A table without a description or without fields adds nothing, neither a table nor its
        // indexes.
        if (!table || table->fields.isEmpty())
            continue;
        // Keys are case-folded because SQLite compares object names without regard to case; the
        // names inside the entries keep their spelling.
        db::ProgramSchema::Table& made = own.tables[table->name.toCaseFolded()];
        made.statement = db::Catalogue::tableStatement(*table);
        for (const db::FieldDef& field : table->fields)
            made.columns << field.name;
        // The empty last part means that no earlier text is known for an index of the schema file.
        // The journal indexes below do bring theirs.
        for (const db::NamedStatement& index : db::Catalogue::indexStatements(*table))
            own.indexes.insert(index.name.toCaseFolded(), {index.name, index.sql, {}});
    }
    for (const YearFileBuilder::JournalIndex& index : YearFileBuilder::journalIndexes())
        own.indexes.insert(index.name.toCaseFolded(), {index.name, index.statement, index.earlier});
    own.isResultCopy = isResultCopy;
    // Each family's statements are written once for a check, not once for each of its triggers.
    own.triggerStatements = [written = std::make_shared<QHash<QString, QStringList>>()](const QString& trigger) {
        // A trigger outside both families gets an empty list, which tells the check that the
        // program has no statement for it.
        const auto family = familyOf(trigger);
        if (!family)
            return QStringList();
        const QString key = family->first->prefix + QString::number(family->second);
        // The cache is keyed by prefix and year, such as SaldosV1_2024. It sits behind a shared
        // pointer so that copies of this function share it and the non-mutable lambda can still
        // fill it.
        auto found = written->find(key);
        if (found == written->end())
            found = written->insert(key, family->first->statements(family->second));
        return *found;
    };
    own.storedQueries = queries;
    return own;
}

db::SchemaFit fit(db::Connection& year, const SchemaFile& schema, MadeBy madeBy, const ShippedQueries& queries)
{
    return db::fitSchema(year, programSchema(schema, madeBy, queries));
}

QList<db::QueryDef> queriesOf(const QString& queryFile)
{
    db::OpenOptions options;
    options.readOnly = true;
    options.presenceLock = false;
    const auto file = db::Connection::open(queryFile, options);
    const QList<db::QueryDef> queries = db::QueryStore(*file, db::QueryStore::Layout::QueryFile).list();
    file->close();
    return queries;
}

}  // namespace

const SetAsideTables& setAsideTables()
{
    // The values are assigned by position: lines, serials, orphanApplications, unpaidApplications.
    // Changing the order would send each kind of row to another copy.
    static const SetAsideTables tables{QStringLiteral("detartnc"), QStringLiteral("detsernc"),
                                       QStringLiteral("detdocnc"), QStringLiteral("detdocnn")};
    return tables;
}

ShippedQueries shippedQueries(const QString& resourceDir, bool standardCurrent)
{
    // No value differs from an empty table: the first says the year's queries are not the current
    // ones, the second that neither file gives any query.
    if (!standardCurrent)
        return std::nullopt;
    QHash<QString, std::optional<QString>> queries;
    const QString standard = StoredQueries::standardFile(resourceDir);
    if (QFileInfo(standard).isFile()) {
        for (const db::QueryDef& query : queriesOf(standard))
            queries.insert(query.name.toCaseFolded(), query.sql);
    }
    // A custom query may have come with any text a custom file ever gave it.
    const QString custom = StoredQueries::customFile(resourceDir);
    // Must follow the standard file: insert replaces the entry, so a query named in both files
    // ends up without a fixed text and either version is accepted.
    if (QFileInfo(custom).isFile()) {
        for (const db::QueryDef& query : queriesOf(custom))
            queries.insert(query.name.toCaseFolded(), std::nullopt);
    }
    return queries;
}

QString foreignObject(db::Connection& year, const SchemaFile& schema, MadeBy madeBy, const ShippedQueries& queries)
{
    return fit(year, schema, madeBy, queries).foreign;
}

QStringList requireOwnSchema(db::Connection& year, const SchemaFile& schema, const QString& source, MadeBy madeBy,
                             const ShippedQueries& queries)
{
    // The foreign object is tested first, so upgrade statements are returned only for a year in
    // which none was found.
    const db::SchemaFit found = fit(year, schema, madeBy, queries);
    if (!found.foreign.isEmpty())
        throw dataError(companyerr::DamagedFile, source, QStringLiteral(" <%1> (%2)").arg(year.path(), found.foreign));
    return found.upgrades;
}

void upgrade(db::Connection& year, const QStringList& statements)
{
    // Without statements no transaction is opened, so a year that is already current is not
    // written to.
    if (statements.isEmpty())
        return;
    db::Transaction transaction(year);
    for (const QString& statement : statements)
        year.executeScript(statement);
    transaction.commit();
}

}  // namespace nv::yearschema
