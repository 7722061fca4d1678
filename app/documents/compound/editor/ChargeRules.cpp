#include "app/documents/compound/editor/ChargeRules.h"

#include "app/documents/common/AccountFields.h"
#include "controls/widgets/PatternFormat.h"
#include "library/clsLibraryString.h"
#include "runtime/Numbers.h"

#include <cmath>

namespace nv {

QString chargeAmountText(Currency amount)
{
    return formatByPattern(amount.toString(), ChargeAmountPattern);
}

Currency chargeAmountOf(const QString& shown)
{
    QStringView text = QStringView(shown).trimmed();
    if (text.isEmpty())
        return {};
    // The grid's own texts are read directly; anything else as the library reads amounts.
    const bool negative = text.size() > 2 && text.front() == u'(' && text.back() == u')';
    if (const auto value = Currency::parse(negative ? text.mid(1, text.size() - 2) : text))
        return negative ? -*value : *value;
    return clsLibraryString::Convert(shown);
}

QString committedChargeAmount(const QString& typed)
{
    // The leading number only: "12abc" is 12, a text starting with no number is 0.
    // Grouping commas would stop the leading number, so they are dropped first.
    QString plain = typed;
    plain.remove(u',');
    const double leading = std::fabs(val(plain));
    if (!std::isfinite(leading) || leading >= 922337203685477.0)
        return chargeAmountText(Currency());
    return chargeAmountText(Currency::fromDouble(leading));
}

QString chargeAccountCode(const QString& typed)
{
    return clsLibraryString::padl(typed.trimmed(), AccountFields::AccountWidth);
}

bool chargeCellEditable(const QString& columnKey, const QString& rowAccount)
{
    if (columnKey.compare(u"NOMBRE", Qt::CaseInsensitive) == 0)
        return false;
    if (columnKey.compare(u"CONCEPTO", Qt::CaseInsensitive) == 0 || columnKey.compare(u"TOTAL", Qt::CaseInsensitive) == 0)
        return !rowAccount.isEmpty();
    return true;
}

Currency chargesTotal(const QList<ChargeRow>& rows)
{
    Currency sum;
    for (const ChargeRow& row : rows)
        sum += chargeAmountOf(row.total);
    return sum;
}

int chargeRowOfAccount(const QList<ChargeRow>& rows, int row, const QString& account)
{
    const QString wanted = account.trimmed();
    if (wanted.isEmpty())
        return -1;
    for (int i = 0; i < rows.size(); ++i)
        if (i != row && rows.at(i).cuenta.trimmed() == wanted)
            return i;
    return -1;
}

}  // namespace nv
