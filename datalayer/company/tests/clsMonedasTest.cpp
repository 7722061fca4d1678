/*
 * Checks that the currency list finds, refuses and removes entries both by name and by position.
 */
#include "datalayer/company/clsMonedas.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace {

std::shared_ptr<clsMoneda> currency(const QString& name, const QString& symbol)
{
    auto c = std::make_shared<clsMoneda>();
    c->setName(name);
    c->setDescription(name + u" de prueba"_qs);
    c->setSymbol(symbol);
    return c;
}

// Gives 0 when the call raises nothing, so a missing error fails the comparison; exceptions of
// other types pass through.
qint32 errorNumber(const std::function<void()>& call)
{
    try {
        call();
    } catch (const NvError& e) {
        return e.number();
    }
    return 0;
}

TEST(clsMonedasTest, KeepsCurrenciesInOrderByNameAndPosition)
{
    clsMonedas list;
    const auto colon = list.add(currency(u"Colon"_qs, u"¢"_qs));
    const auto dollar = list.add(currency(u"Dolar"_qs, u"$"_qs));

    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(2), dollar);
    // Names match without regard to case, which is also why adding "dolar" below is a duplicate.
    EXPECT_EQ(list.Item(u"DOLAR"_qs), dollar);
    EXPECT_EQ(list.Item(1), colon);
    EXPECT_EQ(colon->Symbol(), u"¢");

    EXPECT_EQ(errorNumber([&] { list.add(currency(u"dolar"_qs, u"US$"_qs)); }), rt::DuplicateKey);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Item(u"Dolar"_qs)->Symbol(), u"$");
    // A position out of range and an unknown name raise different errors.
    EXPECT_EQ(errorNumber([&] { list.Item(3); }), rt::SubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { list.Item(u"Euro"_qs); }), rt::InvalidArgument);

    EXPECT_TRUE(list.Remove(u"Colon"_qs));
    // Positions start at 1 and close up: the dollar moves from 2 to 1.
    EXPECT_EQ(list.Item(1), dollar);
    EXPECT_EQ(errorNumber([&] { list.Remove(u"Colon"_qs); }), rt::InvalidArgument);
    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
}  // namespace nv::test
