/*
 * Checks formatValue against a table of values, formats and expected texts, covering number
 * sections, rounding, dates, masks and values without a format. A new rule needs only a new row,
 * and a failing row names its format and expected text.
 */
#include "reports/layouts/ValueFormat.h"

#include <gtest/gtest.h>

namespace nv::report {
namespace {

Currency amount(const char* text)
{
    // The text must be a valid amount: the result of parse is used without a test.
    return *Currency::parse(QString::fromLatin1(text));
}

struct FormatCase {
    Value value;
    const char* format;
    const char* expected;
};

TEST(ValueFormat, LayoutFormatsGiveTheirTexts)
{
    // Close pairs mark the limits: 0.005 rounds up to "0.01" while 0.0049 gives "0.00". A zero
    // under a third section of one space prints that space, whereas a null prints nothing, whether
    // the fourth section is empty or absent. The masks are tried with a value that is too short
    // and with values that fill them exactly.
    const std::vector<FormatCase> cases = {
        {amount("1250"), "#,##0.00", "1,250.00"},
        {amount("0"), "#,##0.00", "0.00"},
        {amount("-1234567.5"), "#,##0.00", "-1,234,567.50"},
        {amount("0.005"), "#,##0.00", "0.01"},
        {amount("-0.005"), "#,##0.00", "-0.01"},
        {amount("0.0049"), "#,##0.00", "0.00"},
        {amount("-1250.5"), "#,##0.00;(#,##0.00)", "(1,250.50)"},
        {amount("0"), "#,##0.00;(#,##0.00); ", " "},
        {amount("-3"), "#,##0.00;-#,##0.00; ", "-3.00"},
        {Value::null(), "#,##0.00;(#,##0.00); ;", ""},
        {Value::null(), "#,##0.00", ""},
        {amount("12.34567"), "#,##0.0000", "12.3457"},
        {Value(qint64(7)), "0", "7"},
        {amount("2.5"), "0", "3"},
        {Value(1234.5), "#,##0.00", "1,234.50"},
        {Value(QStringLiteral("Contado")), "#,##0.00", "Contado"},
        {Value(QDate(2026, 3, 5)), "dd/MM/yyyy", "05/03/2026"},
        {Value(QDate(2026, 3, 5)), "dd/MM/yy", "05/03/26"},
        {Value(QDate(2024, 3, 15)), "dd/MMMM/yyyy", "15/marzo/2024"},
        {Value(QDate(2024, 12, 1)), "dd/MMMM/yyyy", "01/diciembre/2024"},
        {Value(QDate(2026, 3, 5)), "", "05/03/2026"},
        {Value(QStringLiteral("12345")), "&&&&&&-&", "1234-5"},
        {Value(QStringLiteral("1234567")), "&&&&&&-&", "123456-7"},
        {Value(QStringLiteral("06141203761013")), "&&&&-&&&&&&-&&&-&", "0614-120376-101-3"},
        {amount("100.1"), "", "100.1"},
        // Leading zeros, no integer digit, more decimals than amounts keep, text around the digits.
        {amount("5"), "000.00", "005.00"},
        {amount("0.5"), "#.##", ".50"},
        {amount("1.23456"), "0.000000", "1.2346"},
        {amount("1234567"), "#,##0", "1,234,567"},
        {amount("0.5"), "#,##0", "1"},
        {amount("3"), "$#,##0.00 c", "$3.00 c"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(formatValue(c.value, QString::fromLatin1(c.format)), QString::fromLatin1(c.expected))
            << c.format << " " << c.expected;
}

}  // namespace
}  // namespace nv::report
