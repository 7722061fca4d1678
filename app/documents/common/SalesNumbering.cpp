#include "app/documents/common/SalesNumbering.h"

#include "datalayer/documents/clsTipoTransacciones.h"

#include "library/clsLibraryString.h"

namespace nv {

namespace {

// A run this long of numbers in use means the counter is of no help any more.
constexpr int MaxNumbersTried = 10000;

}  // namespace

QString salesNumberText(const QString& number)
{
    return number.left(SalesNumberWidth).rightJustified(SalesNumberWidth, u' ');
}

std::optional<QString> firstFreeSalesNumber(const QString& proposed, const std::function<bool(const QString&)>& taken)
{
    QString number = proposed.trimmed();
    for (int tried = 0; tried < MaxNumbersTried; ++tried) {
        if (number.isEmpty() || number.size() > SalesNumberWidth)
            return std::nullopt;
        const QString text = salesNumberText(number);
        if (!taken(text))
            return text;
        const QString next = clsLibraryString::SumarCadena(number);
        if (next == number)  // no digits to advance
            return std::nullopt;
        number = next;
    }
    return std::nullopt;
}

bool usesVoucherRange(const clsTipoTransaccion& type)
{
    return type.UsaRangoCo() == 1 && type.LibroImpuesto() == 3 && type.AppImpuesto();
}

}  // namespace nv
