/*
 * Finds the legacy DBF files whatever their case, stages them as temporary tables in the target,
 * and turns a refused copy into a message that names the failing record. A table has to be staged
 * before a copy reads it. When a copy fails, its own SQL text is taken apart and its value
 * expressions are run again over the staged rows to find the culprit. That search changes nothing
 * but the description of the error, which goes on to the caller either way.
 */
#include "exchange/import/legacy/LegacyTables.h"

#include "exchange/import/TableSource.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dbf/DbfTable.h"
#include "runtime/NvError.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace nv::dataimport::legacy {

namespace {

const QString Source = QStringLiteral("basPLOVJET4");
const QString CompanyFile = QStringLiteral("pbempres");

QString fileName(const QString& table)
{
    return table + QStringLiteral(".dbf");
}

// Splits `text` at the commas outside parentheses and quotes.
QStringList splitTopLevel(QStringView text)
{
    QStringList parts;
    int depth = 0;
    QChar quote;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // Inside quotes only the same quote character ends them. A doubled quote, as in 'it''s',
        // closes and opens again at once, so a comma further on in the text is still no separator.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (c == u',' && depth == 0) {
            // In "coalesce(a, ''), b" the first comma stands at depth 1 and is passed over; the
            // second, at depth 0, ends the part "coalesce(a, '')".
            parts << text.mid(start, i - start).trimmed().toString();
            start = i + 1;
        }
    }
    // The last part has no comma after it. An empty text therefore gives one empty part and never
    // an empty list, which copyParts() relies on when it calls first().
    parts << text.mid(start).trimmed().toString();
    return parts;
}

// The position of the word `word` in `text` from `from`, outside parentheses and quotes; -1 when none.
qsizetype findTopLevelWord(QStringView text, QLatin1StringView word, qsizetype from)
{
    // The count starts at zero, so `from` must not lie inside parentheses or quotes. The FROM of a
    // subselect such as "(SELECT max(x) FROM y)" is met at depth 1 and skipped, which leaves the
    // FROM of the copy itself.
    int depth = 0;
    QChar quote;
    for (qsizetype i = from; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"')
            quote = c;
        else if (c == u'(')
            ++depth;
        else if (c == u')')
            --depth;
        else if (depth == 0 && text.mid(i).startsWith(word, Qt::CaseInsensitive)
                 && (i == 0 || !text[i - 1].isLetterOrNumber())
                 && (i + word.size() == text.size() || !text[i + word.size()].isLetterOrNumber()))
            return i;
    }
    return -1;
}

// A copy taken apart: what comes before the INSERT (a WITH clause), the
// target table and its columns, the value of each column and the FROM clause
// with the alias of the staged table it reads first.
struct CopyParts {
    QString prefix, table, from, link, alias;
    // Paired by position: values[i] is the expression that fills columns[i]. copyParts() gives
    // nothing when the two lengths differ.
    QStringList columns, values;
};

// Works on the text by pattern; a statement of another shape gives nullopt and its error keeps the
// engine's wording. BanksCopy, for example, yields table Efectivos, columns Efectivo, Nombre and
// Cuenta, values rtrim(Codbco), rtrim(Nombco) and rtrim(CtaBco), link lnkBancos and alias l.
std::optional<CopyParts> copyParts(const QString& sql)
{
    static const QRegularExpression insert(QStringLiteral("\\bINSERT\\s+INTO\\s+(\\w+)\\s*\\(([^)]*)\\)\\s*SELECT\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
    // The lookahead keeps a keyword from passing for an alias: in "FROM temp.lnkX WHERE ..." the
    // second group stays unset instead of capturing WHERE.
    static const QRegularExpression firstTable(
        QStringLiteral("^FROM\\s+temp\\.(\\w+)(?:\\s+(?!WHERE\\b|LEFT\\b|JOIN\\b|INNER\\b|CROSS\\b)(\\w+))?"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch head = insert.match(sql);
    if (!head.hasMatch())
        return std::nullopt;
    const qsizetype from = findTopLevelWord(sql, QLatin1StringView("FROM"), head.capturedEnd());
    if (from < 0)
        return std::nullopt;
    CopyParts parts;
    parts.prefix = sql.left(head.capturedStart());
    parts.table = head.captured(1);
    parts.columns = splitTopLevel(head.capturedView(2));
    // DISTINCT belongs to the SELECT and not to its first value; left in place it would end up in
    // the middle of the select list when that value is read again.
    static const QRegularExpression distinct(QStringLiteral("^DISTINCT\\s+"), QRegularExpression::CaseInsensitiveOption);
    parts.values = splitTopLevel(QStringView(sql).mid(head.capturedEnd(), from - head.capturedEnd()));
    parts.values.first().remove(distinct);
    // Runs to the end of the statement, joins and WHERE included, so that the searches look at the
    // same rows as the copy did.
    parts.from = sql.mid(from);
    const QRegularExpressionMatch table = firstTable.match(parts.from);
    if (!table.hasMatch() || parts.values.size() != parts.columns.size())
        return std::nullopt;
    parts.link = table.captured(1);
    // Without an alias the qualified table name serves as well, since the callers only append
    // ".rowid" to it.
    parts.alias = table.hasCaptured(2) ? table.captured(2) : QStringLiteral("temp.") + parts.link;
    return parts;
}

}  // namespace

QString legacyFolder(const QString& root, const QString& name)
{
    const QDir dir(root);
    for (const QString& entry : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    // A path that is not on disk is still of use: legacyFile() answers it with an empty string,
    // and requireLegacyFile() shows it in its message.
    return dir.filePath(name);
}

QString legacyFile(const QString& folder, const QString& table)
{
    // The folder is tested first, so a missing folder gives the same empty answer as a missing
    // file.
    return QDir(folder).exists() ? dbf::findIgnoringCase(folder, fileName(table)) : QString();
}

void requireLegacyFile(const QString& folder, const QString& table)
{
    if (legacyFile(folder, table).isEmpty())
        throw NvError(dberr::NotADatabase,
                      QStringLiteral("No existe el archivo \"%1\"")
                          .arg(QDir::toNativeSeparators(QDir(folder).filePath(fileName(table)))),
                      Source);
}

std::unique_ptr<LinkedTable> linkDbfTable(db::Connection& target, const QString& folder, const QString& table,
                                          const QString& link, const QStringList& columns)
{
    const QString path = legacyFile(folder, table);
    if (path.isEmpty())
        return nullptr;
    const auto source = openTableSource(QStringLiteral("DBF"), QString(), folder);
    const QStringList present = source->columns(table);
    // The columns are checked before anything is staged. A file of the wrong layout is thus
    // refused by path and field, and not later by an unknown column in the middle of a copy.
    for (const QString& column : columns)
        if (!present.contains(column, Qt::CaseInsensitive))
            throw NvError(dberr::NotADatabase,
                          QStringLiteral("El archivo \"%1\" no tiene el campo %2").arg(QDir::toNativeSeparators(path), column),
                          Source);
    return std::make_unique<LinkedTable>(target, *source, table, link);
}

bool isCompanyNumber(const QString& number)
{
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Za-z]{1,2}$"));
    return pattern.match(number).hasMatch();
}

QList<LegacyCompany> legacyCompanies(const QString& root)
{
    const QString path = legacyFile(root, CompanyFile);
    if (path.isEmpty())
        return {};
    const auto table = dbf::DbfTable::open(path);
    const int number = table->fieldIndex(u"numempre");
    const int name = table->fieldIndex(u"NomEmpre");
    if (number < 0 || name < 0)
        throw NvError(dberr::NotADatabase,
                      QStringLiteral("El archivo \"%1\" no tiene los campos numempre y NomEmpre")
                          .arg(QDir::toNativeSeparators(path)),
                      Source);
    QList<LegacyCompany> companies;
    std::vector<Value> values;
    while (table->next(values)) {
        LegacyCompany company{values[size_t(number)].textOr().trimmed(), values[size_t(name)].textOr().trimmed()};
        // Each row read so far was either kept or raised, so size() + 1 is the place of the
        // current row: with two companies in the list, the message speaks of registro 3.
        if (!isCompanyNumber(company.number))
            throw NvError(dberr::NotADatabase,
                          QStringLiteral("El archivo \"%1\", registro %2: el numero de empresa \"%3\" no es valido")
                              .arg(QDir::toNativeSeparators(path))
                              .arg(companies.size() + 1)
                              .arg(company.number),
                          Source);
        companies << company;
    }
    // The numbers are compared as text, so "10" comes before "2". The stable sort leaves companies
    // with equal numbers in the order of the file.
    std::stable_sort(companies.begin(), companies.end(),
                     [](const LegacyCompany& a, const LegacyCompany& b) { return a.number < b.number; });
    return companies;
}

QString SelectLegacyCompany(ImportDialogs& dialogs, const QString& root)
{
    // legacyCompanies() also returns an empty list when the file is missing; testing here avoids
    // opening a dialog with nothing to choose from.
    if (legacyFile(root, CompanyFile).isEmpty())
        return {};
    const QList<LegacyCompany> companies = legacyCompanies(root);
    const QString chosen = dialogs.selectLegacyCompany(companies);
    // Only a number of the list may name files.
    for (const LegacyCompany& company : companies)
        if (company.number == chosen)
            return chosen;
    return {};
}

void run(db::Connection& target, const char16_t* sql)
{
    db::Command(target, QString::fromUtf16(sql)).execute();
}

QStringList columnList(const char16_t* columns)
{
    return QString::fromUtf16(columns).split(u' ', Qt::SkipEmptyParts);
}

void StagedFiles::stage(db::Connection& target, const QString& folder, const QString& table, const QString& link,
                        const QStringList& columns)
{
    // The path is kept beside the table for the error messages. A table that is passed over leaves
    // no entry, and stagedFor() then gives null for its link.
    if (auto staged = linkDbfTable(target, folder, table, link, columns))
        m_staged.push_back({std::move(staged), legacyFile(folder, table)});
}

namespace {

// "campo X" or "campos X, Y y Z".
QString fieldsText(const QStringList& fields)
{
    // Needs at least one field, because last() has no answer for an empty list; nameBrokenRule()
    // puts the target's columns in place of missing fields before it calls this.
    if (fields.size() == 1)
        return QStringLiteral("campo ") + fields.first();
    return QStringLiteral("campos %1 y %2").arg(fields.mid(0, fields.size() - 1).join(QStringLiteral(", ")),
                                                fields.last());
}

// The collation each column of the unique index over `columns` of `table`
// compares with; BINARY where no such index says (an integer key).
QStringList uniqueCollations(db::Connection& target, const QString& table, const QStringList& columns)
{
    db::Recordset unique;
    unique.openStatic(db::Command(target, QStringLiteral("PRAGMA index_list(%1)").arg(sqlIdentifier(table))));
    QList<QList<std::pair<QString, QString>>> indexes;
    for (; !unique.eof(); unique.moveNext()) {
        // Only a unique index can have raised a UNIQUE failure, so its fellows are left out.
        if (unique.field(QStringLiteral("unique")).toInt64() != 1)
            continue;
        db::Recordset keys;
        keys.openStatic(db::Command(
            target, QStringLiteral("PRAGMA index_xinfo(%1)").arg(sqlIdentifier(unique.field(QStringLiteral("name")).textOr()))));
        QList<std::pair<QString, QString>> index;
        // index_xinfo also lists columns that an index merely carries, such as the rowid. Those
        // with key = 1 are the ones it compares, and they alone decide which columns it covers.
        for (; !keys.eof(); keys.moveNext())
            if (keys.field(QStringLiteral("key")).toInt64() == 1)
                index.append({keys.field(QStringLiteral("name")).textOr().toCaseFolded(),
                              keys.field(QStringLiteral("coll")).textOr()});
        indexes.append(index);
    }
    QStringList collations;
    // An index fits when it has the same columns in whatever order; the collations are returned in
    // the order of `columns`, which is how the caller pairs them with its values.
    for (const auto& index : indexes) {
        if (index.size() != columns.size())
            continue;
        collations.clear();
        for (const QString& column : columns) {
            const auto found = std::find_if(index.cbegin(), index.cend(),
                                            [&](const auto& key) { return key.first == column.toCaseFolded(); });
            if (found == index.cend())
                break;
            collations << found->second;
        }
        // A column not found ends the inner loop early and leaves the list short. For columns a, b
        // against an index over a, c it holds one collation, 1 is not 2, and the next index is
        // tried.
        if (collations.size() == columns.size())
            return collations;
    }
    return QStringList(columns.size(), QStringLiteral("BINARY"));
}

}  // namespace

// The pointer leads into m_staged and holds only until the next stage(), which may move the
// entries.
const StagedFiles::Staged* StagedFiles::stagedFor(const QString& link) const
{
    const auto staged = std::find_if(m_staged.cbegin(), m_staged.cend(), [&](const Staged& s) {
        return s.table->name().compare(link, Qt::CaseInsensitive) == 0;
    });
    return staged == m_staged.cend() ? nullptr : &*staged;
}

QStringList StagedFiles::legacyFields(const Staged& staged, const QString& value)
{
    // The names are sought as whole words in the expression's text: "rtrim(l.Codbco)" gives
    // Codbco, since the dot and the parenthesis are word boundaries. The result follows the order
    // of the file's columns, not their order in the expression.
    QStringList fields;
    for (const QString& name : staged.table->columns())
        if (QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)),
                               QRegularExpression::CaseInsensitiveOption)
                .match(value)
                .hasMatch())
            fields << name;
    return fields;
}

void StagedFiles::copy(db::Connection& target, const char16_t* sql) const
{
    const QString text = QString::fromUtf16(sql);
    try {
        db::Command(target, text).execute();
    } catch (NvError& error) {
        // Where the failing record cannot be found, the engine's refusal goes on as it is.
        try {
            // The error was caught by reference, so both methods rewrite the very object that is
            // thrown on below. Errors with other numbers pass through with their text unchanged.
            if (error.number() == dberr::DataOverflow)
                nameOverflow(target, text, error);
            else if (error.number() == dberr::IntegrityViolation)
                nameBrokenRule(target, text, error);
        } catch (const NvError&) {
        }
        // The inner handler has ended, so this throws the copy's own error again. An NvError
        // raised by the search itself has been dropped and cannot hide the real cause.
        throw;
    }
}

void StagedFiles::nameOverflow(db::Connection& target, const QString& text, NvError& error) const
{
    // The name of the failed check carries the column: nvlen_Nombre gives Nombre. Its position in
    // the copy's column list then picks the expression to measure.
    static const QRegularExpression check(QStringLiteral("nvlen_(\\w+)"));
    const QRegularExpressionMatch failed = check.match(error.description());
    const std::optional<CopyParts> parts = failed.hasMatch() ? copyParts(text) : std::nullopt;
    if (!parts)
        return;
    const qsizetype column = parts->columns.indexOf(failed.captured(1), 0);
    const Staged* staged = stagedFor(parts->link);
    if (column < 0 || !staged)
        return;
    const QString value = parts->values[column];
    const QList<db::ResultColumn> written = db::Catalogue(target).resultColumns(
        QStringLiteral("SELECT %1 FROM %2").arg(sqlIdentifier(failed.captured(1)), sqlIdentifier(parts->table)));
    // Without a known positive width there is no limit to measure the values against, and the
    // engine's message stays as it is.
    const int width = written.isEmpty() ? 0 : written.first().size;
    if (width <= 0)
        return;
    // The first record whose value the column cannot hold, read as the copy reads it.
    db::Recordset found;
    // If Nombre of BanksCopy were 40 wide, the inner query would give l.rowid and rtrim(Nombco)
    // for the rows of the copy, and the outer one the lowest rowid whose value is longer than 40
    // characters. The refused statement has left no rows behind, so a NOT EXISTS in its WHERE
    // still lets the failing record through.
    found.openStatic(db::Command(
        target, QStringLiteral("%1SELECT nv_record, nv_value FROM (SELECT %2.rowid AS nv_record, %3 AS nv_value %4)"
                               " WHERE length(nv_value) > %5 ORDER BY nv_record LIMIT 1")
                    .arg(parts->prefix, parts->alias, value, parts->from)
                    .arg(width)));
    if (found.eof())
        return;
    // The legacy field: the first of the staged table's columns the value is made of.
    const QStringList fields = legacyFields(*staged, value);
    // An expression that reads no legacy field, such as a constant, is reported under the target's
    // column instead.
    const QString field = fields.isEmpty() ? failed.captured(1) : fields.first();
    const QString shown = found.field(1).textOr();
    error.setDescription(NvError::withEngineText(
        QStringLiteral("%1: el archivo \"%2\", registro %3, campo %4, tiene el valor \"%5\" de %6 caracteres y "
                       "el campo %7 de %8 admite %9; no se importó nada")
            .arg(NvError::shownText(error.description()), QDir::toNativeSeparators(staged->path),
                 found.field(0).textOr(), field, shown, QString::number(shown.size()), failed.captured(1),
                 parts->table, QString::number(width)),
        NvError::loggedText(error.description())));
}

void StagedFiles::nameBrokenRule(db::Connection& target, const QString& text, NvError& error) const
{
    // The engine names the rule and the target's columns: "UNIQUE constraint failed: T.a, T.b".
    static const QRegularExpression rule(
        QStringLiteral("(NOT NULL|UNIQUE) constraint failed: (\\w+\\.\\w+(?:, \\w+\\.\\w+)*)"));
    const QRegularExpressionMatch failed = rule.match(error.description());
    const std::optional<CopyParts> parts = failed.hasMatch() ? copyParts(text) : std::nullopt;
    const Staged* staged = parts ? stagedFor(parts->link) : nullptr;
    if (!staged)
        return;
    QStringList columns;
    QStringList values;
    QStringList fields;
    // For "UNIQUE constraint failed: Efectivos.Efectivo" the name splits into table and column;
    // Efectivo is at position 0 of the copy's columns, which leads to the value rtrim(Codbco). A
    // key of several columns goes through this loop once for each.
    for (const QString& named : failed.captured(2).split(QStringLiteral(", "))) {
        const QString table = named.section(u'.', 0, 0);
        const QString column = named.section(u'.', 1);
        const auto at = std::find_if(parts->columns.cbegin(), parts->columns.cend(),
                                     [&](const QString& c) { return c.compare(column, Qt::CaseInsensitive) == 0; });
        // A column that the copy does not fill has no expression to search with, and a partial key
        // would point at the wrong record, so the whole search is given up.
        if (table.compare(parts->table, Qt::CaseInsensitive) != 0 || at == parts->columns.cend())
            return;
        columns << column;
        values << parts->values[at - parts->columns.cbegin()];
        // One legacy field can feed several columns of a key; the message names it once.
        for (const QString& field : legacyFields(*staged, values.last()))
            if (!fields.contains(field))
                fields << field;
    }
    if (fields.isEmpty())
        fields = columns;
    // The record and the values get names of their own, nv_record, nv_v0, nv_v1 and so on, so the
    // queries around them need not know the expressions.
    QStringList selected{parts->alias + QStringLiteral(".rowid AS nv_record")};
    for (qsizetype i = 0; i < values.size(); ++i)
        selected << QStringLiteral("%1 AS nv_v%2").arg(values[i]).arg(i);
    const QString rows = QStringLiteral("SELECT %1 %2").arg(selected.join(QStringLiteral(", ")), parts->from);
    const bool unique = failed.captured(1) == u"UNIQUE";
    QString select;
    if (!unique) {
        // A NOT NULL failure names a single column, so testing nv_v0 is enough. The two NULLs give
        // this query the same three columns as the one for UNIQUE.
        select = QStringLiteral("%1SELECT nv_record, NULL, NULL FROM (%2) WHERE nv_v0 IS NULL ORDER BY nv_record LIMIT 1")
                     .arg(parts->prefix, rows);
    } else {
        // The record whose key the year holds already, or that repeats an earlier record's.
        const QStringList collations = uniqueCollations(target, parts->table, columns);
        QStringList same;
        QStringList stored;
        QStringList shown;
        for (qsizetype i = 0; i < columns.size(); ++i) {
            // A computed value carries no collation and would be compared byte by byte, so the
            // index's own is written out: under NOCASE "ab" repeats "AB". The comparison with the
            // stored rows has the table's column on its left and takes the collation from there.
            same << QStringLiteral("b.nv_v%1 = a.nv_v%1 COLLATE %2").arg(i).arg(sqlIdentifier(collations[i]));
            stored << QStringLiteral("t.%1 = a.nv_v%2").arg(sqlIdentifier(columns[i])).arg(i);
            shown << QStringLiteral("a.nv_v%1").arg(i);
        }
        // Take records 1, 2 and 3 with the keys A, B and A. If the target holds neither key,
        // record 3 is the first row left, with nv_earlier 1. If it holds B, record 2 comes first,
        // with nv_stored true and nv_earlier null.
        select = QStringLiteral("%1SELECT nv_record, nv_value, nv_earlier FROM (SELECT a.nv_record, %2 AS nv_value, "
                                "(SELECT min(b.nv_record) FROM (%3) b WHERE b.nv_record < a.nv_record AND %4) AS "
                                "nv_earlier, EXISTS (SELECT 1 FROM %5 t WHERE %6) AS nv_stored FROM (%3) a) WHERE "
                                "nv_stored OR nv_earlier IS NOT NULL ORDER BY nv_record LIMIT 1")
                     .arg(parts->prefix, shown.join(QStringLiteral(" || ', ' || ")), rows,
                          same.join(QStringLiteral(" AND ")), sqlIdentifier(parts->table),
                          stored.join(QStringLiteral(" AND ")));
    }
    db::Recordset found;
    found.openStatic(db::Command(target, select));
    if (found.eof())
        return;
    const QString where = QStringLiteral("%1: el archivo \"%2\", registro %3, %4: ")
                              .arg(NvError::shownText(error.description()), QDir::toNativeSeparators(staged->path),
                                   found.field(0).textOr(), fieldsText(fields));
    const QString ruled = QStringLiteral("%1 %2 de %3")
                               .arg(columns.size() == 1 ? QStringLiteral("el campo") : QStringLiteral("los campos"),
                                    columns.join(QStringLiteral(", ")), parts->table);
    // A null nv_earlier means that the row was kept for nv_stored alone, so the key is in the
    // target's table. Otherwise it holds the lowest record number with the same key.
    QString why;
    if (!unique)
        why = QStringLiteral("está vacío y %1 no admite un valor vacío").arg(ruled);
    else if (found.field(2).isNull())
        why = QStringLiteral("el valor \"%1\" de %2 ya está en el año").arg(found.field(1).textOr(), ruled);
    else
        why = QStringLiteral("el valor \"%1\" de %2 repite el del registro %3")
                  .arg(found.field(1).textOr(), ruled, found.field(2).textOr());
    error.setDescription(NvError::withEngineText(where + why + QStringLiteral("; no se importó nada"),
                                                 NvError::loggedText(error.description())));
}

TempView::TempView(db::Connection& target, const QString& name, const QString& select)
    : m_target(target), m_name(name)
{
    // CREATE fails when the name is taken, so a view left behind on this connection has to go
    // first.
    db::Command(target, QStringLiteral("DROP VIEW IF EXISTS temp.") + sqlIdentifier(name)).execute();
    db::Command(target, QStringLiteral("CREATE TEMP VIEW %1 AS %2").arg(sqlIdentifier(name), select)).execute();
}

TempView::~TempView()
{
    // A destructor is noexcept, and an exception leaving it would end the program, perhaps while
    // the import's own error is on its way up. The connection is held by reference and must
    // outlive the view.
    try {
        db::Command(m_target, QStringLiteral("DROP VIEW IF EXISTS temp.") + sqlIdentifier(m_name)).execute();
    } catch (...) {
        // A connection closed by the failure took the view with it.
    }
}

}  // namespace nv::dataimport::legacy
