#include "runtime/NvError.h"
#include "runtime/Value.h"

#include <gtest/gtest.h>

using nv::Value;

TEST(Value, NullIsNotEmptyAndRefusesConversion)
{
    EXPECT_TRUE(Value().isEmpty());
    EXPECT_TRUE(Value::null().isNull());
    EXPECT_FALSE(Value::null() == Value(QString()));
    EXPECT_EQ(Value().toString(), QString());
    try {
        (void)Value::null().toString();
        FAIL();
    } catch (const nv::NvError& e) {
        EXPECT_EQ(e.number(), nv::rt::InvalidUseOfNull);
    }
    EXPECT_EQ(Value::null().textOr(QStringLiteral("x")), QStringLiteral("x"));
}

TEST(Value, ConvertsAsTheRunTime)
{
    EXPECT_EQ(Value(2.5).toInt64(), 2);
    EXPECT_EQ(Value(3.5).toInt64(), 4);
    EXPECT_EQ(Value(QStringLiteral("12.5")).toCurrency().toString(), QStringLiteral("12.5"));
    EXPECT_EQ(Value(true).toInt64(), -1);
    EXPECT_THROW((void)Value(QStringLiteral("abc")).toDouble(), nv::NvError);
    EXPECT_EQ(Value(QDate(2024, 2, 29)).toString(), QStringLiteral("29/02/2024"));
    EXPECT_EQ(Value(QStringLiteral("2024-02-29")).toDate(), QDate(2024, 2, 29));
}

TEST(Value, CarriesSharedObjectsByType)
{
    auto text = std::make_shared<QString>(QStringLiteral("x"));
    const Value v = Value::object(text);
    EXPECT_EQ(v.toObject<QString>(), text);
    EXPECT_EQ(v.toObject<int>(), nullptr);
}
