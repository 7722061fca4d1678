/*
 * Checks the list that is read both by position, counted from 1, and by an optional key, and the
 * error numbers its refusals raise.
 */
#include "runtime/KeyedList.h"

#include "testsupport/ErrorOf.h"

#include <gtest/gtest.h>

TEST(KeyedList, KeepsOrderAndFindsKeysWithoutCase)
{
    nv::KeyedList<int> list;
    list.add(10, QStringLiteral("Ñandu"));
    list.add(20);
    list.add(30, QStringLiteral("b"));
    // Added at position 1, it pushes the others back: 5, 10, 20, 30.
    list.add(5, QStringLiteral("first"), 1);
    ASSERT_EQ(list.count(), 4);
    EXPECT_EQ(list.at(1), 5);
    EXPECT_EQ(list.at(2), 10);
    // The case is ignored beyond ASCII too: ñ finds Ñ.
    EXPECT_EQ(list.find(QStringLiteral("ñANDU")), 10);
    EXPECT_EQ(list.positionOf(QStringLiteral("B")), 4);
    list.removeAt(1);
    EXPECT_EQ(list.at(1), 10);
    // The key must still lead to 30, which the removal moved from position 4 to 3.
    EXPECT_EQ(list.find(QStringLiteral("b")), 30);
    std::vector<int> seen(list.begin(), list.end());
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 30}));
}

TEST(KeyedList, RaisesTheRunTimeErrors)
{
    nv::KeyedList<int> list;
    list.add(1, QStringLiteral("a"));
    EXPECT_EQ(nv::test::errorNumberOf([&] { list.add(2, QStringLiteral("A")); }), nv::rt::DuplicateKey);
    EXPECT_EQ(list.count(), 1);  // unchanged by the refused add
    // A text of digits is looked up as a key, not taken as a position.
    EXPECT_EQ(nv::test::errorNumberOf([&] { (void)list.find(QStringLiteral("12")); }), nv::rt::InvalidArgument);
    EXPECT_EQ(nv::test::errorNumberOf([&] { (void)list.at(2); }), nv::rt::SubscriptOutOfRange);
    EXPECT_EQ(nv::test::errorNumberOf([&] { (void)list.at(0); }), nv::rt::SubscriptOutOfRange);
    EXPECT_EQ(nv::test::errorNumberOf([&] { list.remove(QStringLiteral("zz")); }), nv::rt::InvalidArgument);
    EXPECT_EQ(list.tryFind(QStringLiteral("zz")), nullptr);
}
