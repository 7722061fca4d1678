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
            parts << text.mid(start, i - start).trimmed().toString();
            start = i + 1;
        }
    }
    parts << text.mid(start).trimmed().toString();
    return parts;
}

// The position of the word `word` in `text` from `from`, outside parentheses and quotes; -1 when none.
qsizetype findTopLevelWord(QStringView text, QLatin1StringView word, qsizetype from)
{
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
    QStringList columns, values;
};

std::optional<CopyParts> copyParts(const QString& sql)
{
    static const QRegularExpression insert(QStringLiteral("\\bINSERT\\s+INTO\\s+(\\w+)\\s*\\(([^)]*)\\)\\s*SELECT\\b"),
                                           QRegularExpression::CaseInsensitiveOption);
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
    static const QRegularExpression distinct(QStringLiteral("^DISTINCT\\s+"), QRegularExpression::CaseInsensitiveOption);
    parts.values = splitTopLevel(QStringView(sql).mid(head.capturedEnd(), from - head.capturedEnd()));
    parts.values.first().remove(distinct);
    parts.from = sql.mid(from);
    const QRegularExpressionMatch table = firstTable.match(parts.from);
    if (!table.hasMatch() || parts.values.size() != parts.columns.size())
        return std::nullopt;
    parts.link = table.captured(1);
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
    return dir.filePath(name);
}

QString legacyFile(const QString& folder, const QString& table)
{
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
        if (!isCompanyNumber(company.number))
            throw NvError(dberr::NotADatabase,
                          QStringLiteral("El archivo \"%1\", registro %2: el numero de empresa \"%3\" no es valido")
                              .arg(QDir::toNativeSeparators(path))
                              .arg(companies.size() + 1)
                              .arg(company.number),
                          Source);
        companies << company;
    }
    std::stable_sort(companies.begin(), companies.end(),
                     [](const LegacyCompany& a, const LegacyCompany& b) { return a.number < b.number; });
    return companies;
}

QString SelectLegacyCompany(ImportDialogs& dialogs, const QString& root)
{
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
    if (auto staged = linkDbfTable(target, folder, table, link, columns))
        m_staged.push_back({std::move(staged), legacyFile(folder, table)});
}

void StagedFiles::copy(db::Connection& target, const char16_t* sql) const
{
    const QString text = QString::fromUtf16(sql);
    try {
        db::Command(target, text).execute();
    } catch (NvError& error) {
        static const QRegularExpression check(QStringLiteral("nvlen_(\\w+)"));
        const QRegularExpressionMatch failed = check.match(error.description());
        if (error.number() != dberr::DataOverflow || !failed.hasMatch())
            throw;
        const std::optional<CopyParts> parts = copyParts(text);
        if (!parts)
            throw;
        const qsizetype column = parts->columns.indexOf(failed.captured(1), 0);
        const auto staged = std::find_if(m_staged.cbegin(), m_staged.cend(), [&](const Staged& s) {
            return s.table->name().compare(parts->link, Qt::CaseInsensitive) == 0;
        });
        if (column < 0 || staged == m_staged.cend())
            throw;
        const QString value = parts->values[column];
        const QList<db::ResultColumn> written = db::Catalogue(target).resultColumns(
            QStringLiteral("SELECT %1 FROM %2").arg(sqlIdentifier(failed.captured(1)), sqlIdentifier(parts->table)));
        const int width = written.isEmpty() ? 0 : written.first().size;
        if (width <= 0)
            throw;
        // The first record whose value the column cannot hold, read as the copy reads it.
        db::Recordset found;
        try {
            found.openStatic(db::Command(
                target, QStringLiteral("%1SELECT nv_record, nv_value FROM (SELECT %2.rowid AS nv_record, %3 AS nv_value %4)"
                                       " WHERE length(nv_value) > %5 ORDER BY nv_record LIMIT 1")
                            .arg(parts->prefix, parts->alias, value, parts->from)
                            .arg(width)));
        } catch (const NvError&) {
            throw error;
        }
        if (found.eof())
            throw;
        // The legacy field: the first of the staged table's columns the value is made of.
        QString field = failed.captured(1);
        for (const QString& name : staged->table->columns())
            if (QRegularExpression(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)),
                                   QRegularExpression::CaseInsensitiveOption)
                    .match(value)
                    .hasMatch()) {
                field = name;
                break;
            }
        const QString shown = found.field(1).textOr();
        error.setDescription(NvError::withEngineText(
            QStringLiteral("%1: el archivo \"%2\", registro %3, campo %4, tiene el valor \"%5\" de %6 caracteres y "
                           "el campo %7 de %8 admite %9; no se importó nada")
                .arg(NvError::shownText(error.description()), QDir::toNativeSeparators(staged->path),
                     found.field(0).textOr(), field, shown, QString::number(shown.size()), failed.captured(1),
                     parts->table, QString::number(width)),
            NvError::loggedText(error.description())));
        throw;
    }
}

TempView::TempView(db::Connection& target, const QString& name, const QString& select)
    : m_target(target), m_name(name)
{
    db::Command(target, QStringLiteral("DROP VIEW IF EXISTS temp.") + sqlIdentifier(name)).execute();
    db::Command(target, QStringLiteral("CREATE TEMP VIEW %1 AS %2").arg(sqlIdentifier(name), select)).execute();
}

TempView::~TempView()
{
    try {
        db::Command(m_target, QStringLiteral("DROP VIEW IF EXISTS temp.") + sqlIdentifier(m_name)).execute();
    } catch (...) {
        // A connection closed by the failure took the view with it.
    }
}

}  // namespace nv::dataimport::legacy
