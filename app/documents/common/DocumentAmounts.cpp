/*
 * Works line totals, taxes, discounts and perceptions on 128-bit integers paired with a power of
 * ten. Factors are multiplied without rounding through `checkedProduct`, and `roundScaled` then
 * rounds once and brings the result into the range of an amount. An amount's raw value counts
 * units of 10^-4, so each amount factor adds -4 to the exponent and each division by 100 adds -2.
 * A result that does not fit raises Overflow, which only `heldRowTotal` turns into an empty
 * answer.
 */
#include "app/documents/common/DocumentAmounts.h"

#include "runtime/NvError.h"

#include <algorithm>

namespace nv::amounts {

namespace {

Int128 checkedProduct(Int128 a, Int128 b)
{
    Int128 result = 0;
    if (__builtin_mul_overflow(a, b, &result))
        throw NvError::runtime(rt::Overflow);
    return result;
}

// 10^38 is the largest power a signed 128-bit integer holds, so an exponent of 39 raises Overflow.
// An exponent of 0 or less gives 1, so callers must move a negative one to the divisor themselves.
Int128 powerOfTen(int exponent)
{
    Int128 result = 1;
    for (int k = 0; k < exponent; ++k)
        result = checkedProduct(result, 10);
    return result;
}

// value x 10^exponent rounded to `decimals` (0..4) places, as an amount.
Currency roundScaled(Int128 value, int exponent, int decimals, Rounding rule)
{
    decimals = std::clamp(decimals, 0, 4);
    Int128 units = 0;  // in 10^-decimals
    // With no digits past `decimals` the value is only scaled up. Otherwise the surplus places are
    // divided away: 1 x 1.255 comes as 12550000 x 10^-7, and at two decimals the shift is 5,
    // giving 125.5 and so 126 units.
    if (exponent >= -decimals) {
        units = checkedProduct(value, powerOfTen(exponent + decimals));
    } else {
        const int shift = -exponent - decimals;
        // A shift past 38 places leaves less than half a unit of any 128-bit value.
        units = shift > 38 ? 0 : divideRounded(value, powerOfTen(shift), rule);
    }
    // Back to units of 10^-4: 126 hundredths become raw 12600. The range is checked before the
    // cast, which would otherwise cut the value silently.
    const Int128 raw = checkedProduct(units, powerOfTen(4 - decimals));
    if (raw > std::numeric_limits<qint64>::max() || raw < std::numeric_limits<qint64>::min())
        throw NvError::runtime(rt::Overflow);
    return Currency::fromRaw(static_cast<qint64>(raw));
}

constexpr qint64 kHundredPercent = 100 * Currency::Scale;

}  // namespace

ExactDecimal priceOf(const QString& text)
{
    return ExactDecimal::parse(text).value_or(ExactDecimal());
}

Currency rowTotal(Currency quantity, ExactDecimal price, int decimals)
{
    return roundScaled(checkedProduct(quantity.raw(), price.digits()), price.exponent() - 4, decimals,
                       Rounding::HalfAwayFromZero);
}

std::optional<Currency> heldRowTotal(Currency quantity, ExactDecimal price, int decimals, Currency taxRate)
{
    try {
        // Both figures are worked but only the total is returned; the taxed one is computed just
        // to raise Overflow when it does not fit. Errors of another number go on to the caller.
        const Currency total = rowTotal(quantity, price, decimals);
        // The document carries the line with its tax too.
        withPercentAdded(exactProduct(quantity, price), taxRate, decimals);
        return total;
    } catch (const NvError& error) {
        if (error.number() != rt::Overflow)
            throw;
        return std::nullopt;
    }
}

QString rowTooLargeText(int row)
{
    return QStringLiteral("El total de la linea %1 excede el monto mayor que el sistema admite, revise la cantidad y el precio")
        .arg(row);
}

// Halves go to even here, unlike in `rowTotal`: 0.0001 x 0.5 is 0.00005, which gives 0.0000 here
// and 0.0001 there at four decimals.
Currency exactProduct(Currency quantity, ExactDecimal price)
{
    return roundScaled(checkedProduct(quantity.raw(), price.digits()), price.exponent() - 4, 4, Rounding::HalfEven);
}

Currency percentOf(Currency amount, Currency percent, int decimals)
{
    // The product is itself an amount, so dividing by 100 takes its exponent from -4 to -6: 200 x
    // 13 is raw 26000000, which gives 26.00.
    return roundScaled((amount * percent).raw(), -6, decimals, Rounding::HalfAwayFromZero);
}

Currency withPercentAdded(Currency amount, Currency percent, int decimals)
{
    // The factor is 1 + percent / 100 in units of 10^-6: 13 % gives 1130000. With 13.50 as raw
    // 135000 the product is 152550000000 x 10^-10 = 15.255, rounded to 15.26.
    const Int128 factor = Int128(percent.raw()) + kHundredPercent;
    return roundScaled(checkedProduct(amount.raw(), factor), -10, decimals, Rounding::HalfAwayFromZero);
}

Currency withPercentAdded(ExactDecimal base, ExactDecimal percent, int decimals)
{
    // 1 + percent / 100 as factor x 10^(exponent - 2).
    Int128 digits = percent.digits();
    int exponent = percent.exponent();
    // The 1 is added below as 10^(2 - exponent), which must be a whole number, so a larger
    // exponent is first worked into the digits.
    if (exponent > 2) {
        digits = checkedProduct(digits, powerOfTen(exponent - 2));
        exponent = 2;
    }
    // For 12.5 % the digits are 125 and the exponent -1, so the factor is 125 + 1000 = 1125, in
    // units of 10^-3.
    const Int128 factor = digits + powerOfTen(2 - exponent);
    return roundScaled(checkedProduct(base.digits(), factor), base.exponent() + exponent - 2, decimals,
                       Rounding::HalfAwayFromZero);
}

Currency percentOfProduct(Currency quantity, ExactDecimal price, Currency percent, int decimals)
{
    // All three factors are multiplied before the single rounding: 3 x 1.15 at 10 % is 0.345 and
    // gives 0.35 at two decimals.
    const Int128 product = checkedProduct(checkedProduct(quantity.raw(), price.digits()), percent.raw());
    return roundScaled(product, price.exponent() - 10, decimals, Rounding::HalfAwayFromZero);
}

Currency productWithPercentAdded(Currency quantity, ExactDecimal price, Currency percent, int decimals)
{
    const Int128 factor = Int128(percent.raw()) + kHundredPercent;
    const Int128 product = checkedProduct(checkedProduct(quantity.raw(), price.digits()), factor);
    return roundScaled(product, price.exponent() - 10, decimals, Rounding::HalfAwayFromZero);
}

ExactDecimal netOfPercent(ExactDecimal price, Currency percent)
{
    Int128 digits = checkedProduct(price.digits(), kHundredPercent - Int128(percent.raw()));
    int exponent = price.exponent() - 6;
    // Trailing zeros go into the exponent, so that fewer digits are lost below: 10 less 5 % is
    // 9500000 x 10^-6 and becomes 95 x 10^-1. The test for 0 is needed because a zero would divide
    // by ten for ever.
    while (digits != 0 && digits % 10 == 0) {
        digits /= 10;
        ++exponent;
    }
    while (digits > std::numeric_limits<qint64>::max() || digits < -std::numeric_limits<qint64>::max()) {
        // Past 18 digits the last ones round half to even.
        Int128 quotient = digits / 10;
        const Int128 rest = digits < 0 ? -(digits % 10) : digits % 10;
        if (rest > 5 || (rest == 5 && quotient % 2 != 0))
            quotient += digits < 0 ? -1 : 1;
        digits = quotient;
        ++exponent;
    }
    return ExactDecimal::fromDigits(static_cast<qint64>(digits), exponent);
}

ExactDecimal priceWithoutTax(ExactDecimal price, Currency percent, int decimals)
{
    decimals = std::clamp(decimals, 0, 10);
    // Zero only for a percent of -100, which has no price before tax.
    const Int128 divisor = Int128(percent.raw()) + kHundredPercent;
    if (divisor == 0)
        throw NvError::runtime(rt::DivisionByZero);
    // price x 10^6 / divisor in units of 10^-decimals.
    const int shift = price.exponent() + 6 + decimals;
    const qint64 units = shift >= 0
        ? divideRounded(checkedProduct(price.digits(), powerOfTen(shift)), divisor, Rounding::HalfAwayFromZero)
        : divideRounded(price.digits(), checkedProduct(divisor, powerOfTen(-shift)), Rounding::HalfAwayFromZero);
    return ExactDecimal::fromDigits(units, -decimals);
}

Currency perception(Currency taxableNet, int companyClass, int customerClass, int decimals)
{
    static const Currency rate = Currency::fromInt(1);        // percent
    static const Currency threshold = Currency::fromInt(100);  // inclusive
    // A negative net is below the threshold too and gives 0; exactly 100.00 gives 1.00.
    if (taxableNet < threshold)
        return {};
    const Currency amount = percentOf(taxableNet, rate, decimals);
    if (companyClass == 3)
        return customerClass == 1 ? amount : Currency();
    if (companyClass <= 1)
        return customerClass >= 2 ? -amount : Currency();
    return {};
}

QString perceptionCaption(int companyClass)
{
    return companyClass >= 2 ? QStringLiteral("Percepcion") : QStringLiteral("Retencion");
}

}  // namespace nv::amounts
