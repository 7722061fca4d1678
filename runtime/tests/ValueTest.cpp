/*
 * Checks the variant value: how Null differs from Empty, the conversions, shared objects, and
 * assignUtf8 over each state its target can be in.
 */
#include "runtime/NvError.h"
#include "runtime/Value.h"

#include <gtest/gtest.h>

using nv::Value;

TEST(Value, NullIsNotEmptyAndRefusesConversion)
{
    EXPECT_TRUE(Value().isEmpty());
    EXPECT_TRUE(Value::null().isNull());
    // Null and an empty text are different kinds, so they are never equal.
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
    // Two halves are needed to show the rule: 2.5 goes down and 3.5 goes up, both to the even
    // neighbour.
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
    // The same instance comes back, and a request for another type gives a null pointer rather
    // than an error.
    EXPECT_EQ(v.toObject<QString>(), text);
    EXPECT_EQ(v.toObject<int>(), nullptr);
}

TEST(Value, AssignedUtf8ReadsAsFromUtf8WhateverTheValueHeldBefore)
{
    // Besides plain ASCII, which has its own path, the texts hold a byte order mark, sequences cut
    // short, an invalid byte and a character of two UTF-16 units. Some literals are split so that
    // a following letter such as a or c isn't read as a hex digit.
    const QByteArray texts[] = {
        "",
        "linea 12",
        "Facturaci\xC3\xB3n de ma\xC3\xB1" "ana",
        "\xEF\xBB\xBF" "con marca",
        "corte \xC3",
        "mal \xFF byte",
        "\xF0\x9F\x98\x80 fuera del plano",
        "a\xE2\x82",
    };
    for (const QByteArray& bytes : texts) {
        SCOPED_TRACE(bytes.toHex().toStdString());
        const Value expected(QString::fromUtf8(bytes));
        Value fresh;
        fresh.assignUtf8(bytes.constData(), bytes.size());
        EXPECT_EQ(fresh, expected);

        // A long text held by this value alone, so its storage is written again and nothing of the
        // old 300 units may remain.
        Value reused(QString(300, u'x'));
        reused.assignUtf8(bytes.constData(), bytes.size());
        EXPECT_EQ(reused, expected);

        Value overNumber(qint64(7));
        overNumber.assignUtf8(bytes.constData(), bytes.size());
        EXPECT_EQ(overNumber, expected);

        // A text another value shares is left as it was.
        Value shared(QString(300, u'x'));
        // The copy shares the text's storage, which makes assignUtf8 build a new text instead of
        // writing in place.
        const Value keeper = shared;
        shared.assignUtf8(bytes.constData(), bytes.size());
        EXPECT_EQ(shared, expected);
        EXPECT_EQ(keeper, Value(QString(300, u'x')));
    }
}
