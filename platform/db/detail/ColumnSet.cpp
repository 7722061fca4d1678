/*
 * Reads a prepared statement's result columns once, so that a later preparation can be compared
 * with them and columns found by name. The raw texts are kept beside the decoded columns, in the
 * same order, which lets describes compare without decoding or parsing types again.
 */
#include "platform/db/detail/ColumnSet.h"

#include <cstring>

namespace nv::db::detail {

namespace {

// The engine gives a null pointer for an expression's declared type or origin; it stays distinct
// from an empty text.
std::optional<QByteArray> optionalText(const char* text)
{
    return text ? std::optional<QByteArray>(text) : std::nullopt;
}

bool same(const char* text, const std::optional<QByteArray>& bytes)
{
    return text ? bytes && std::strcmp(text, bytes->constData()) == 0 : !bytes;
}

}  // namespace

ColumnSet::ColumnSet(sqlite3_stmt* statement)
{
    const int count = sqlite3_column_count(statement);
    m_columns.reserve(size_t(count));
    m_described.reserve(size_t(count));
    m_names.reserve(count);
    for (int i = 0; i < count; ++i) {
        const char* name = sqlite3_column_name(statement, i);
        const char* declared = sqlite3_column_decltype(statement, i);
        const char* origin = sqlite3_column_origin_name(statement, i);
        // Copied, because the engine's pointers do not outlive the statement or its next
        // preparation.
        m_described.push_back({QByteArray(name), optionalText(declared), optionalText(origin)});
        m_columns.push_back({QString::fromUtf8(name), origin ? QString::fromUtf8(origin) : QString(),
                             parseDeclaredType(declared)});
        m_names << m_columns.back().name;
    }
}

bool ColumnSet::describes(sqlite3_stmt* statement) const
{
    if (sqlite3_column_count(statement) != int(m_described.size()))
        return false;
    for (size_t i = 0; i < m_described.size(); ++i) {
        const Described& column = m_described[i];
        const int at = int(i);
        if (std::strcmp(sqlite3_column_name(statement, at), column.name.constData()) != 0 ||
            !same(sqlite3_column_decltype(statement, at), column.declared) ||
            !same(sqlite3_column_origin_name(statement, at), column.origin))
            return false;
    }
    return true;
}

int ColumnSet::indexOf(const QString& name) const
{
    // A few columns are searched in place.
    constexpr size_t FewColumns = 8;
    if (m_columns.size() <= FewColumns) {
        for (size_t i = 0; i < m_columns.size(); ++i) {
            if (m_columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        return -1;
    }
    if (m_folded.isEmpty()) {
        // Runs backwards so that the first column is written last and wins: with Id at 2 and ID at
        // 5, the entry ends as 2.
        for (int i = int(m_columns.size()) - 1; i >= 0; --i)
            m_folded.insert(m_columns[size_t(i)].name.toCaseFolded(), i);
        for (const Column& column : m_columns)
            m_asAsked.insert(column.name, m_folded.value(column.name.toCaseFolded()));
    }
    if (const auto asked = m_asAsked.constFind(name); asked != m_asAsked.cend())
        return *asked;
    // Other spellings are kept up to a limit: a set of 10 columns stops adding at 40 entries,
    // after which a new spelling is still found but folded each time.
    const int index = m_folded.value(name.toCaseFolded(), -1);
    // Spellings of the names the set has are few; others are not kept.
    if (index >= 0 && size_t(m_asAsked.size()) < 4 * m_columns.size())
        m_asAsked.insert(name, index);
    return index;
}

}  // namespace nv::db::detail
