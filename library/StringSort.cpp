// Sorting the rows of a two-dimensional array by their first column.
#include "library/clsLibraryString.h"

#include "runtime/NvError.h"

#include <utility>

namespace nv {

namespace {

// Values compare as the run time compares values of any type: numbers (and
// dates) by value, texts by character codes, a number before any text; Empty
// is 0 beside a number and "" beside a text. Null compares with nothing.
enum class Order { Less, Equal, Greater, None };

bool isNumberLike(const Value& v)
{
    return v.isNumeric() || v.isDate();
}

double numberOf(const Value& v)
{
    if (!v.isDate())
        return v.toDouble();
    static const QDateTime dayZero(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    return static_cast<double>(dayZero.msecsTo(v.toDateTime())) / 86400000.0;
}

Order compare(const Value& a, const Value& b)
{
    if (a.isNull() || b.isNull())
        return Order::None;
    const auto ordered = [](auto x, auto y) { return x < y ? Order::Less : y < x ? Order::Greater : Order::Equal; };
    const bool aNumber = isNumberLike(a) || (a.isEmpty() && !b.isText());
    const bool bNumber = isNumberLike(b) || (b.isEmpty() && !a.isText());
    if (aNumber && bNumber)
        return ordered(a.isEmpty() ? 0.0 : numberOf(a), b.isEmpty() ? 0.0 : numberOf(b));
    const bool aText = a.isText() || a.isEmpty();
    const bool bText = b.isText() || b.isEmpty();
    if (aText && bText)
        return ordered(QString::compare(a.textOr(), b.textOr(), Qt::CaseSensitive), 0);
    if (aNumber && bText)
        return Order::Less;
    if (aText && bNumber)
        return Order::Greater;
    throw NvError::runtime(rt::TypeMismatch);  // objects and omitted arguments have no order
}

const Value& key(const ValueTable& rows, int row)
{
    const auto& columns = rows.at(static_cast<size_t>(row));
    if (columns.empty())
        throw NvError::runtime(rt::SubscriptOutOfRange);
    return columns.front();
}

// The middle row, a half going to the even row.
int middleOf(int first, int last)
{
    const int lower = (first + last) / 2;
    return (first + last) % 2 == 0 || lower % 2 == 0 ? lower : lower + 1;
}

void quickSort(ValueTable& rows, int first, int last)
{
    const Value pivot = key(rows, middleOf(first, last));
    int i = first;
    int j = last;
    do {
        while (compare(key(rows, i), pivot) == Order::Less)
            ++i;
        while (compare(key(rows, j), pivot) == Order::Greater)
            --j;
        if (i > j)
            break;
        std::swap(rows[static_cast<size_t>(i)], rows[static_cast<size_t>(j)]);
        ++i;
        --j;
    } while (i <= j);
    if (first < j)
        quickSort(rows, first, j);
    if (i < last)
        quickSort(rows, i, last);
}

}  // namespace

ValueTable& clsLibraryString::SortArray(ValueTable& xArray, int first, int last)
{
    const int rows = static_cast<int>(xArray.size());
    if (first < 0 || last >= rows || first >= last)
        return xArray;
    try {
        quickSort(xArray, first, last);
    } catch (const std::exception&) {
        // A value without an order: the rows stay as far as they were sorted.
    }
    return xArray;
}

}  // namespace nv
