// Reading amounts from text and rounding numbers in decimal arithmetic.
#include "library/clsLibraryString.h"

#include "library/ExactDecimal.h"
#include "runtime/DecimalText.h"
#include "runtime/Numbers.h"
#include "runtime/NvError.h"

#include <cmath>

namespace nv {

namespace {

// The largest magnitude the run time's decimal type holds.
constexpr double kDecimalLimit = 79228162514264337593543950335.0;

ExactDecimal decimalOf(const Value& number)
{
    switch (number.type()) {
    case Value::Type::Empty: return ExactDecimal();
    case Value::Type::Boolean:
    case Value::Type::Integer: return ExactDecimal::fromInteger(number.toInt64());
    case Value::Type::Currency: return ExactDecimal::fromCurrency(number.toCurrency());
    case Value::Type::Double: return ExactDecimal::fromDouble(number.toDouble());
    case Value::Type::Text:
        if (const auto parsed = ExactDecimal::parse(number.toString()))
            return *parsed;
        break;
    default: break;
    }
    throw NvError::runtime(rt::InvalidArgument);
}

}  // namespace

Currency clsLibraryString::Convert(const QString& xString)
{
    // What the grids hold read straight, once: every such figure is a number.
    const QStringView figure = QStringView(xString).trimmed();
    if (isPlainDecimal(figure))
        if (const auto amount = Currency::parse(figure))
            return *amount;
    // The screen formats show a negative amount in parentheses; it must read back.
    const QString trimmed = xString.trimmed();
    if (trimmed.size() > 2 && trimmed.startsWith(u'(') && trimmed.endsWith(u')')) {
        const QString inner = trimmed.mid(1, trimmed.size() - 2).trimmed();
        if (inner.startsWith(u'-') || inner.startsWith(u'+'))
            return {};
        return -Convert(inner);
    }
    const auto number = parseNumber(xString);
    if (!number)
        return {};
    if (const auto amount = Currency::parse(xString))
        return *amount;
    // A number the exact reader refuses lies outside the amount range, or has more
    // digits than it keeps; the double then says which (overflow raises 6).
    return Currency::fromDouble(*number);
}

double clsLibraryString::Round(double Number, int intCntDec)
{
    if (!std::isfinite(Number))
        return Number;
    const double result = ExactDecimal::fromDouble(Number).rounded(intCntDec, Rounding::HalfAwayFromZero).toDouble();
    return std::isfinite(result) ? result : Number;
}

double clsLibraryString::KXLRound(double Number, int intCntDec)
{
    return Round(Number, intCntDec);
}

double clsLibraryString::RoundArith(const Value& Number, qint32 NumDigits, bool UseBankersRounding)
{
    const ExactDecimal value = decimalOf(Number);
    if (std::fabs(value.toDouble()) > kDecimalLimit)
        throw NvError::runtime(rt::Overflow);
    const Rounding rule = UseBankersRounding ? Rounding::HalfEven : Rounding::HalfAwayFromZero;
    return value.rounded(NumDigits, rule).toDouble();
}

}  // namespace nv
