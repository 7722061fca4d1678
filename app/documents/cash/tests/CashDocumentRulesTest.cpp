#include "app/documents/cash/CashDocumentRules.h"

#include <gtest/gtest.h>

#include <array>

namespace nv {
namespace {

Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

TEST(CashDocumentRules, KindsByAccountAndDirection)
{
    struct Case { qint16 account; qint16 direction; QList<qint16> kinds; QStringList names; };
    const Case cases[] = {
        {1, 1, {1}, {"Efectivo"}},
        {1, 2, {1}, {"Efectivo"}},
        {2, 1, {2, 4}, {"Remesa", "Nota Abono"}},
        {2, 2, {3, 5}, {"Cheque", "Nota Cargo"}},
        {2, 0, {}, {}},
        {3, 1, {}, {}},
    };
    for (const Case& c : cases) {
        QList<qint16> kinds;
        QStringList names;
        for (const CashKind& kind : cashKinds(c.account, c.direction)) {
            kinds << kind.kind;
            names << kind.name;
        }
        EXPECT_EQ(kinds, c.kinds) << c.account << "/" << c.direction;
        EXPECT_EQ(names, c.names) << c.account << "/" << c.direction;
    }
}

TEST(CashDocumentRules, CounterKeyAndPrintLayout)
{
    EXPECT_EQ(cashCounterKey(1, "01", "00"), "110100");
    EXPECT_EQ(cashCounterKey(4, "12", "00"), "141200");
    EXPECT_EQ(cashPrintLayoutName(false, "00", "03"), "0003");
    EXPECT_EQ(cashPrintLayoutName(true, "00", "03"), "00");
}

TEST(CashDocumentRules, ExchangeRoundsHalvesAwayFromZeroOnce)
{
    struct Case { const char* total; const char* dollars; const char* back; };
    const Case cases[] = {
        {"1000", "114.29", "8750"},
        {"100", "11.43", "875"},
        {"0.0437", "0", "0.38"},   // 0.0049943 must not pass through 0.0050
        {"0.012", "0", "0.11"},    // 0.105 exactly: away from zero
        {"-1000", "-114.29", "-8750"},
        {"0", "0", "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cashToDollars(amount(c.total)), amount(c.dollars)) << c.total;
        EXPECT_EQ(cashFromDollars(amount(c.total)), amount(c.back)) << c.total;
    }
}

TEST(CashDocumentRules, LayoutByConceptAccountAndMode)
{
    struct Case {
        qint16 account, enlace, direction;
        bool adding;
        bool grid, kind, editable, collector, name, total;
    };
    const Case cases[] = {
        {2, 1, 1, false, true, true, false, true, false, false},  // stored linked income on a bank
        {1, 1, 2, true, true, false, true, false, true, false},   // new linked expense on a cash box
        {3, 1, 1, true, true, true, true, true, false, false},    // a card counts as a bank
        {1, 0, 1, true, false, false, false, true, true, true},   // compact, any direction
        {2, 0, 2, false, false, true, false, true, true, true},
        {2, 2, 1, true, false, true, false, true, true, true},    // only 1 links
    };
    for (const Case& c : cases) {
        const CashLayoutState s = cashLayout(c.account, c.enlace, c.direction, c.adding);
        const std::array got{s.grid, s.kindEnabled, s.gridEditable, s.collectorShown, s.nameEnabled, s.totalEnabled};
        const std::array want{c.grid, c.kind, c.editable, c.collector, c.name, c.total};
        EXPECT_EQ(got, want) << c.account << "/" << c.enlace << "/" << c.direction << "/" << c.adding;
    }
}

}  // namespace
}  // namespace nv
