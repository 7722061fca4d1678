/*
 * Runs a prepared SELECT once and turns column 0 of each row straight into a prefixed string. The
 * limits, the statement and the bound values are set up in that order, then each step decodes
 * SQLite's UTF-8 into a buffer sized beforehand.
 */
#include "platform/db/ColumnTexts.h"

#include "platform/db/Command.h"
#include "platform/db/detail/Binding.h"
#include "platform/db/detail/Sqlite.h"

#include <QStringDecoder>
#include <algorithm>

namespace nv::db {

QStringList columnTexts(const Command& select, const QString& prefix)
{
    // Declared before the statement, so the text is prepared and stepped under the limits and the
    // statement goes first.
    const detail::CommandLimits limits(select);
    detail::Statement statement(select.connection(), select.sql(), QStringLiteral("Recordset"));
    detail::bindParameters(statement, select);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QStringList texts;
    while (statement.step()) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.handle(), 0));
        const int bytes = sqlite3_column_bytes(statement.handle(), 0);
        // UTF-8 never takes more UTF-16 units than it has bytes.
        QString item(prefix.size() + bytes, Qt::Uninitialized);
        std::copy(prefix.cbegin(), prefix.cend(), item.begin());
        const QChar* end = utf8.appendToBuffer(item.data() + prefix.size(), QByteArrayView(text, bytes));
        // Cuts the unused tail: prefix "A" and "é" (2 bytes) reserve 3 units and keep 2.
        item.truncate(end - item.constData());
        texts.append(std::move(item));
    }
    return texts;
}

}  // namespace nv::db
