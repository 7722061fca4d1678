/*
 * Account codes, entry numbers and amounts take their stored form here, and many-key reads get
 * their shared SQL and bindings. keyBatch and bindKeyBatch belong together: both name the
 * parameters k0 to k31, so the names and KeysAtOnce must agree.
 */
#include "datalayer/ledger/LedgerCodes.h"

#include "datalayer/frame/CopiedText.h"
#include "platform/db/Command.h"
#include "runtime/NvError.h"

#include <QStringList>

namespace nv {

QString accountCode(const QString& code)
{
    // leftJustified without truncation returns a longer code unchanged, so the length has to be
    // checked first.
    if (!fitsAccountCode(code))
        throw NvError::runtime(rt::InvalidArgument);
    return storedContent(code).leftJustified(AccountCodeWidth, QLatin1Char(' '));
}

bool fitsAccountCode(const QString& text)
{
    return storedContent(text).size() <= AccountCodeWidth;
}

QString accountPattern(const QString& text)
{
    return text.leftJustified(AccountCodeWidth, QLatin1Char(' '), true);
}

QString entryNumber(const QString& number)
{
    const QString trimmed = number.trimmed();
    if (trimmed.size() > EntryNumberWidth)
        throw NvError::runtime(rt::InvalidArgument);
    return trimmed.rightJustified(EntryNumberWidth, QLatin1Char(' '));
}

Currency storedAmount(const Value& value)
{
    switch (value.type()) {
    case Value::Type::Empty:
    case Value::Type::Null:
    case Value::Type::Missing:
        return {};
    case Value::Type::Currency:
        return value.toCurrency();
    case Value::Type::Double:
        // The double already counts ten-thousandths, so it is rounded and not scaled: 12500.0
        // gives 1.25.
        return Currency::fromRaw(qRound64(value.toDouble()));
    default:
        return Currency::fromRaw(value.toInt64());
    }
}

QString shortDate(const QDate& date)
{
    return date.toString(QStringLiteral("dd/MM/yyyy"));
}

QString keyBatch()
{
    static const QString batch = [] {
        QStringList keys;
        for (int i = 0; i < KeysAtOnce; ++i)
            keys << QStringLiteral("(:k%1)").arg(i);
        return QStringLiteral("WITH w(k) AS (VALUES %1) ").arg(keys.join(u','));
    }();
    return batch;
}

void bindKeyBatch(db::Command& command, const QStringList& keys, qsizetype start)
{
    // Every parameter is bound on each run: with 40 keys and start 32, k0 to k7 take keys and k8
    // to k31 take Null.
    for (int i = 0; i < KeysAtOnce; ++i)
        command.bind(QStringLiteral("k%1").arg(i), start + i < keys.size() ? Value(keys[start + i]) : Value::null());
}

}  // namespace nv
