#include "exchange/import/legacy/LegacyTables.h"

#include "exchange/import/TableSource.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/dbf/DbfTable.h"
#include "runtime/NvError.h"

#include <QDir>
#include <QRegularExpression>

#include <algorithm>

namespace nv::dataimport::legacy {

namespace {

const QString Source = QStringLiteral("basPLOVJET4");
const QString CompanyFile = QStringLiteral("pbempres");

QString fileName(const QString& table)
{
    return table + QStringLiteral(".dbf");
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
