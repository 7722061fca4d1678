#include "app/documents/compound/editor/CompoundLineCheck.h"

#include "app/documents/common/DocumentAmounts.h"
#include "platform/prompts/ScriptedPrompter.h"

#include <gtest/gtest.h>

namespace nv {
namespace {

using Answer = Prompter::Answer;
constexpr const char* A1 = "            A1";

Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

class CompoundLineCheckTest : public ::testing::Test {
protected:
    CompoundLineCheck make(CompoundLineCheck::Customer customer = {amount("5"), 3, false},
                           CompoundLineCheck::Options options = {}) const
    {
        CompoundLineCheck::Hooks hooks;
        hooks.article = [this](const QString& code) -> std::optional<CompoundLineCheck::Article> {
            if (code != QLatin1String(A1))
                return std::nullopt;
            return CompoundLineCheck::Article{code, QStringLiteral("Tornillo"), exempt, 1, 7.5, {10, 11, 12, 13, 14}};
        };
        hooks.available = [this](const QString&) { return available; };
        hooks.stock = [this](const QString&) { return stock; };
        return CompoundLineCheck(customer, options, hooks);
    }
    static CompoundGridRow row(const char* code, const char* quantity = "", const char* price = "",
                               const char* discount = "")
    {
        CompoundGridRow r;
        r.code = QString::fromLatin1(code);
        r.quantity = QString::fromLatin1(quantity);
        r.price = QString::fromLatin1(price);
        r.discount = QString::fromLatin1(discount);
        return r;
    }

    std::shared_ptr<ScriptedPrompter> prompts = std::make_shared<ScriptedPrompter>();
    PrompterScope scope{prompts};
    bool exempt = false;
    Currency available = amount("5");
    Currency stock = amount("1234.5");
};

TEST_F(CompoundLineCheckTest, ACodeCompletesTheRowFromArticleAndCustomer)
{
    struct Case { const char* what; CompoundGridRow before; int list; bool exemptArticle; bool exemptCustomer;
                  const char* discount; const char* price; const char* marker; bool unlock; };
    const Case cases[] = {
        {"blank row, list 3", row("A1"), 3, false, false, "5.00", "12.0000", "1", false},
        {"price kept", row("A1", "", "12.5"), 3, false, false, "5.00", "12.5", "1", false},
        {"discount kept", row("A1", "", "", "2.00"), 3, false, false, "2.00", "12.0000", "1", false},
        {"list 6", row("A1"), 6, false, false, "5.00", "", "1", true},
        {"exempt article", row("A1"), 1, true, false, "5.00", "10.0000", "0", false},
        {"exempt customer", row("A1"), 1, false, true, "5.00", "10.0000", "0", false},
    };
    for (const auto& c : cases) {
        exempt = c.exemptArticle;
        CompoundGridRow r = c.before;
        const auto outcome = make({amount("5"), c.list, c.exemptCustomer}).check(r, 1);
        EXPECT_FALSE(outcome.cancel) << c.what;
        EXPECT_EQ(r.code, QString::fromLatin1(A1)) << c.what;
        EXPECT_EQ(r.name, QStringLiteral("Tornillo")) << c.what;
        EXPECT_EQ(r.discount, QString::fromLatin1(c.discount)) << c.what;
        EXPECT_EQ(r.price, QString::fromLatin1(c.price)) << c.what;
        EXPECT_EQ(r.marker, QString::fromLatin1(c.marker)) << c.what;
        EXPECT_EQ(outcome.unlockPrice, c.unlock) << c.what;
        ASSERT_TRUE(outcome.stockLabel.has_value());
        EXPECT_EQ(outcome.stockLabel->text, QStringLiteral("Existencia: 1,234.50")) << c.what;
    }
}

TEST_F(CompoundLineCheckTest, UnknownAndBlankCodes)
{
    CompoundGridRow unknown = row("B9", "2.00");
    prompts->thenAnswer(Answer::Ok);
    EXPECT_TRUE(make().check(unknown, 1).cancel);
    EXPECT_EQ(prompts->asked().front().text, QStringLiteral("El Codigo de articulos no existe"));
    EXPECT_EQ(unknown.code, QString());
    EXPECT_EQ(unknown.quantity, QStringLiteral("2.00"));

    CompoundGridRow blanked = row("  ", "2.00", "10.0000");
    blanked.total = QStringLiteral("20.00");
    blanked.marker = QStringLiteral("1");
    EXPECT_FALSE(make().check(blanked, 1).cancel);
    EXPECT_TRUE(blanked.quantity.isEmpty() && blanked.price.isEmpty() && blanked.total.isEmpty());
    EXPECT_EQ(blanked.marker, QStringLiteral("1"));
}

TEST_F(CompoundLineCheckTest, QuantitiesAreClampedToWhatTheRowMayTake)
{
    struct Case { const char* typed; const char* available; bool check; const char* kept; const char* total; bool told; };
    const Case cases[] = {
        {"8", "5", true, "5.00", "50.00", true},
        {"5", "5", true, "5.00", "50.00", false},
        {"8", "0", true, "0.00", "0.00", true},
        {"8", "5", false, "8.00", "80.00", false},
        {"-3", "5", false, "0.00", "0.00", false},
    };
    for (const auto& c : cases) {
        auto scripted = std::make_shared<ScriptedPrompter>();
        PrompterScope inner(scripted);
        if (c.told)
            scripted->thenAnswer(Answer::Ok);
        available = amount(c.available);
        CompoundGridRow r = row(A1, c.typed, "10.0000");
        make({}, {false, c.check, false, amount("13")}).check(r, 4);
        EXPECT_EQ(r.quantity, QString::fromLatin1(c.kept)) << c.typed << "/" << c.available;
        EXPECT_EQ(r.total, QString::fromLatin1(c.total)) << c.typed;
        EXPECT_EQ(scripted->asked().size(), c.told ? 1 : 0) << c.typed;
    }
}

TEST_F(CompoundLineCheckTest, PricesLoseTheTaxAndStayAboveCost)
{
    struct Case { const char* typed; bool withTax; bool aboveCost; const char* kept; bool told; };
    const Case cases[] = {
        {"113", true, false, "100.0000", false},
        {"10", true, false, "8.8496", false},
        {"-5", false, false, "0.0000", false},
        {"7.50", false, true, "7.5000", false},
        {"7.49", false, true, "10.0000", true},  // the list price, itself not tested
    };
    for (const auto& c : cases) {
        auto scripted = std::make_shared<ScriptedPrompter>();
        PrompterScope inner(scripted);
        if (c.told)
            scripted->thenAnswer(Answer::Ok);
        CompoundGridRow r = row(A1, "3", c.typed);
        const auto outcome = make({amount("0"), 1, false}, {c.aboveCost, false, c.withTax, amount("13")}).check(r, 6);
        EXPECT_EQ(r.price, QString::fromLatin1(c.kept)) << c.typed;
        EXPECT_TRUE(outcome.lockColumn) << c.typed;
        EXPECT_EQ(scripted->asked().size(), c.told ? 1 : 0) << c.typed;
    }
    CompoundGridRow rounded = row(A1, "3", "2.3333");
    make().check(rounded, 6);
    EXPECT_EQ(rounded.total, QStringLiteral("7.00"));
    CompoundGridRow noArticle = row("B9", "3", "12");
    EXPECT_FALSE(make().check(noArticle, 6).lockColumn);
    EXPECT_EQ(noArticle.total, QString());
}

TEST_F(CompoundLineCheckTest, ALineNoAmountHoldsIsToldByRowAndLosesItsPrice)
{
    struct Case { const char* quantity; const char* price; const char* total; const char* kept; bool told; };
    const Case cases[] = {
        {"8,000.00", "12,345.6789", "98,765,431.20", "12,345.6789", false},
        {"8,000.00", "123,456,789,000.00", "0.00", "0.0000", true},
        // The line fits, its tax does not.
        {"1", "900,000,000,000,000", "0.00", "0.0000", true},
    };
    for (const auto& c : cases) {
        auto scripted = std::make_shared<ScriptedPrompter>();
        PrompterScope inner(scripted);
        if (c.told)
            scripted->thenAnswer(Answer::Ok);
        CompoundGridRow r = row(A1, c.quantity, c.price);
        make({amount("0"), 1, false}, {false, false, false, amount("13"), 3}).check(r, 4);
        EXPECT_EQ(r.total, QString::fromLatin1(c.total)) << c.price;
        EXPECT_EQ(r.price, QString::fromLatin1(c.kept)) << c.price;
        ASSERT_EQ(scripted->asked().size(), c.told ? 1 : 0) << c.price;
        if (c.told) {
            EXPECT_EQ(scripted->asked().front().text, amounts::rowTooLargeText(3));
        }
    }
}

TEST_F(CompoundLineCheckTest, DiscountsLoseTheirSignAndLock)
{
    struct Case { const char* typed; const char* kept; };
    for (const Case& c : {Case{"-4", "0.00"}, Case{"150.00", "150.00"}}) {
        CompoundGridRow r = row(A1, "2", "10", c.typed);
        EXPECT_TRUE(make().check(r, 5).lockColumn);
        EXPECT_EQ(r.discount, QString::fromLatin1(c.kept));
        EXPECT_EQ(r.total, QStringLiteral("20.00"));
    }
}

}  // namespace
}  // namespace nv
