#include "controls/widgets/WindowHelpers.h"

#include "library/clsParameters.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace nv {
namespace {

TEST(NameSearchTest, ParametersAreFoundByTheirCurrentNameExactly)
{
    clsParameters parameters;
    EXPECT_EQ(findParameterIndex(parameters, QStringLiteral("Fecha")), -1);
    for (const QString& name : {QStringLiteral("Fecha"), QStringLiteral("Total"), QStringLiteral("Total2")})
        parameters.add(parameters.CreateParameter(name, 0));

    EXPECT_EQ(findParameterIndex(parameters, QStringLiteral("Total")), 2);
    EXPECT_EQ(findParameterIndex(parameters, QStringLiteral("total")), -1);
    EXPECT_EQ(findParameterIndex(parameters, QStringLiteral("Total ")), -1);

    // The bag keeps the key it was added under; the search reads the name as it is now.
    parameters.Item(1)->setParName(QStringLiteral("Inicio"));
    EXPECT_EQ(findParameterIndex(parameters, QStringLiteral("Inicio")), 1);
    EXPECT_EQ(findParameterIndex(parameters, QStringLiteral("Fecha")), -1);
}

TEST(NameSearchTest, ControlsAreFoundByExactName)
{
    const QStringList controls{QStringLiteral("lblTitulo"), QStringLiteral("txtTotal"), QStringLiteral("txtTotal")};
    const auto nameAt = [&controls](int position) { return controls.at(position - 1); };
    EXPECT_TRUE(containsName(3, nameAt, QStringLiteral("txtTotal")));
    EXPECT_FALSE(containsName(3, nameAt, QStringLiteral("TXTTOTAL")));
    EXPECT_FALSE(containsName(0, nameAt, QStringLiteral("lblTitulo")));
    EXPECT_EQ(positionOfName(3, nameAt, QStringLiteral("txtTotal")), 2);
}

struct DefaultCase {
    const char* name;
    Value value;
    FieldKind kind;
    int size;
    Value expected;
};

TEST(FieldDefaultValueTest, NullTakesTheDefaultOfItsKindAndOtherValuesPassUnchanged)
{
    const QDateTime stamp(QDate(2024, 5, 6), QTime(7, 8, 9));
    const QList<DefaultCase> cases{
        {"number", Value::null(), FieldKind::Number, 0, Value(0)},
        {"binary", Value::null(), FieldKind::Binary, 0, Value(0)},
        {"date", Value::null(), FieldKind::Date, 0, Value(QDate(1900, 1, 1))},
        {"boolean", Value::null(), FieldKind::Boolean, 0, Value(false)},
        {"narrow text", Value::null(), FieldKind::NarrowText, 5, Value(QStringLiteral("     "))},
        {"narrow text without size", Value::null(), FieldKind::NarrowText, 0, Value(QString())},
        {"wide text", Value::null(), FieldKind::WideText, 5, Value(QString())},
        {"other", Value::null(), FieldKind::Other, 5, Value(QString())},
        {"text value", Value(QStringLiteral("ab")), FieldKind::NarrowText, 5, Value(QStringLiteral("ab"))},
        {"date value", Value(stamp), FieldKind::Date, 0, Value(stamp)},
        {"amount value", Value(Currency::fromRaw(12345)), FieldKind::Number, 0, Value(Currency::fromRaw(12345))},
        {"false value", Value(false), FieldKind::Boolean, 0, Value(false)},
        {"empty is not null", Value(), FieldKind::Number, 0, Value()},
    };
    for (const DefaultCase& c : cases)
        EXPECT_EQ(fieldDefaultValue(c.value, c.kind, c.size), c.expected) << c.name;
}

TEST(NumericValueTest, ReadsTheSystemsNumberFormatWhateverTheMachineLocale)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
    const QList<std::pair<QString, double>> cases{
        {QStringLiteral("1234.5"), 1234.5},
        {QStringLiteral("1,234.5"), 1234.5},
        {QStringLiteral(" -3 "), -3.0},
        {QStringLiteral(".25"), 0.25},
        {QStringLiteral("1.5E3"), 1500.0},
        {QStringLiteral("12a"), 0.0},
        {QStringLiteral("1.234,5"), 0.0},
        {QString(), 0.0},
        {QStringLiteral("   "), 0.0},
        {QStringLiteral("abc"), 0.0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(numericValue(text), expected) << text.toStdString();
    QLocale::setDefault(before);
}

TEST(SortRowsTest, RowsMoveWholeByTheirFirstColumn)
{
    ValueTable rows{
        {Value(QStringLiteral("b")), Value(2)},
        {Value(QStringLiteral("a")), Value(1)},
        {Value(QStringLiteral("c")), Value(3)},
    };
    sortRowsByFirstField(rows, 0, 0);
    EXPECT_EQ(rows[0][0], Value(QStringLiteral("b")));

    sortRowsByFirstField(rows, 0, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[static_cast<size_t>(i)][0], Value(QString(QChar(u'a' + i))));
        EXPECT_EQ(rows[static_cast<size_t>(i)][1], Value(i + 1));
    }
}

TEST(SortRowsTest, OnlyTheGivenRangeIsSortedAndNumbersGoByValue)
{
    ValueTable rows{{Value(50)}, {Value(10)}, {Value(9)}, {Value(QStringLiteral("1"))}, {Value(0)}};
    sortRowsByFirstField(rows, 1, 3);
    const ValueTable expected{{Value(50)}, {Value(9)}, {Value(10)}, {Value(QStringLiteral("1"))}, {Value(0)}};
    EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace nv
