/*
 * Tests the journal's list of entry keys: which entries a month takes in, the order they come in,
 * and the place of a single entry in the list. The month tests run two filters over the same data,
 * entryMonth and a plain comparison on Month(Fecha), and require identical lists, so the second
 * serves as the reference for the first. Rows are partly inserted by SQL to reach dates, keys and
 * types that the fixture's helpers would not produce. The last test checks the order against a
 * list written out by hand.
 */
#include "datalayer/ledger/tests/LedgerFixture.h"

#include "datalayer/ledger/LedgerListings.h"

namespace nv::test {
namespace {

class EntryListings : public LedgerTest {
protected:
    // The keys of the month as the month's own date part picks them, in the list's order.
    QStringList monthKeys(int month, const ListFilter& more = {}) const
    {
        ListFilter condition;
        condition.whereExpression(QStringLiteral("Month(Fecha)"), ListFilter::Equal, Value(qint64(month)));
        condition.andAlso(more);
        return entryListKeys(journal(), condition);
    }
    // The counterpart of monthKeys: the same extra conditions, but with the month's filter taken
    // from the code under test.
    QStringList keysOf(int month, const ListFilter& more = {}) const
    {
        ListFilter condition = entryMonth(journal(), month);
        condition.andAlso(more);
        return entryListKeys(journal(), condition);
    }
};

TEST_F(EntryListings, AMonthListsTheSameKeysInTheSameOrderWhetherTheFileHoldsOneYearOrMore)
{
    // Added out of date order, with both ends of March present. Odd days get type 1, so the 20th
    // is the sole entry of type 2. The entries of 1 April and 28 February below sit just outside
    // the month.
    for (const int dayOfMonth : {20, 1, 31, 15})
        ASSERT_NE(journal().add(entry(day(3, dayOfMonth), {{u"1101", u"5", u"0"}, {u"2101", u"0", u"5"}},
                                      dayOfMonth % 2 ? QStringLiteral("1") : QStringLiteral("2"))),
                  nullptr);
    ASSERT_NE(journal().add(entry(day(4, 1), {{u"1101", u"7", u"0"}, {u"2101", u"0", u"7"}})), nullptr);
    ASSERT_NE(journal().add(entry(day(2, 28), {{u"1101", u"8", u"0"}, {u"2101", u"0", u"8"}})), nullptr);
    ListFilter type;
    type.where(QStringLiteral("Tipo"), ListFilter::Equal, Value(QStringLiteral("2")));
    ListFilter typeName;
    typeName.where(QStringLiteral("NombreTipo"), ListFilter::IsNull);

    const auto expectSameLists = [&](int inMarch) {
        // Two empty lists would also be equal, so the size is checked against a known number
        // first.
        EXPECT_EQ(keysOf(3).size(), inMarch);
        EXPECT_EQ(keysOf(3), monthKeys(3));
        EXPECT_EQ(keysOf(4), monthKeys(4));
        EXPECT_EQ(keysOf(5), QStringList());
        EXPECT_EQ(keysOf(3, type), monthKeys(3, type));
        EXPECT_EQ(keysOf(3, typeName), monthKeys(3, typeName));
    };
    expectSameLists(4);
    // An entry stored in the file under another year's March, and one with a time of day.
    exec(QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) "
                        "VALUES ('0', '9', '1', '%1-03-31', 0, 0, 'otro anno'), "
                        "('zz', '10', '1', '%2-03-31 23:59:59', 0, 0, 'con hora')")
             .arg(thisYear() - 1)
             .arg(thisYear()));
    expectSameLists(6);
}

// Keys of any letters keep the collation's order through the date index: the
// program's own (blanks and digits) as those that must be sorted by it.
TEST_F(EntryListings, AMonthsKeysFollowTheCollationWhateverTheirLetters)
{
    // The first list is run alone, then together with the second, so both kinds of key set are
    // compared with the reference.
    const QStringList plain{u"           10"_qs, u"            9"_qs, u"W-1"_qs, u"W 2"_qs, u"Z~"_qs, u"@1"_qs};
    const QStringList lettered{u"b"_qs, u"A2"_qs, u"a1"_qs, u"\u00d1"_qs, u"N"_qs, u"_x"_qs, u"[1"_qs, u"O"_qs};
    for (const QStringList& keys : {plain, plain + lettered}) {
        // The second round inserts the plain keys again, so it has to start from an empty table.
        exec(QStringLiteral("DELETE FROM Partidas"));
        for (const QString& key : keys)
            exec(QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) "
                                "VALUES ('%1', '1', '1', '%2-03-%3', 0, 0, 'x')")
                     .arg(key)
                     .arg(thisYear())
                     .arg(10 + key.size(), 2, 10, QLatin1Char('0')));
        // An entry of the next month, which the size check below would reveal if it slipped into
        // the list.
        exec(QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) "
                            "VALUES ('   1', '1', '1', '%1-04-01', 0, 0, 'x')")
                 .arg(thisYear()));
        const QStringList listed = keysOf(3);
        EXPECT_EQ(listed, monthKeys(3)) << keys.size();
        EXPECT_EQ(listed.size(), keys.size());
        // The prefix is put before each key after sorting, so it must not change the order.
        QStringList prefixed;
        for (const QString& key : listed)
            prefixed << QLatin1Char('i') + key;
        EXPECT_EQ(entryListKeys(journal(), entryMonth(journal(), 3), QStringLiteral("i")), prefixed);
    }
}

// The list runs by date, then type and number, whatever the keys; a new entry's
// place is where the next fill puts it, so every workstation shows it there.
TEST_F(EntryListings, EntriesListByDateTypeAndNumberAndANewOneTakesItsFillPlace)
{
    exec(QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) VALUES "
                        "('   1', '      22', '3', '%1-03-05', 0, 0, 'a'), ('   2', '       5', '3', '%1-03-05', 0, 0, 'b'), "
                        "('APE1', '0000000', '3', '%1-01-01', 0, 0, 'c'), ('   3', '       9', '10', '%1-03-05', 0, 0, 'd'), "
                        "('0100000007', '       7', '1', '%1-03-20', 0, 0, 'e'), ('   4', '       1', '3', '%1-02-01', 0, 0, 'f')")
             .arg(thisYear()));
    // Date decides first, so the type 1 entry of 20 March comes last. On 5 March type 3 precedes
    // type 10, which text order would reverse, and within type 3 the padded number 5 precedes 22.
    const QStringList all{u"APE1"_qs, u"   4"_qs, u"   2"_qs, u"   1"_qs, u"   3"_qs, u"0100000007"_qs};
    EXPECT_EQ(entryListKeys(journal(), {}), all);
    EXPECT_EQ(keysOf(3), all.mid(2));
    ListFilter diario;
    diario.where(QStringLiteral("Tipo"), ListFilter::Equal, Value(QStringLiteral("3")));
    EXPECT_EQ(entryListKeys(journal(), diario), QStringList({u"APE1"_qs, u"   4"_qs, u"   2"_qs, u"   1"_qs}));
    // The place counts from zero within the filtered list, so it is checked for each key both
    // without a filter and with one.
    for (const auto& [filter, keys] : {std::pair{ListFilter(), all}, std::pair{diario, entryListKeys(journal(), diario)}})
        for (qsizetype at = 0; at < keys.size(); ++at)
            EXPECT_EQ(entryListPlace(journal(), filter, keys[at]), at) << keys[at].toStdString();
    // A key with no entry, "gone", adds no row. Both sides are sorted because the order of the
    // returned rows is not part of what is checked.
    QStringList read;
    for (const EntryListRow& row : entryListRowsOf(journal(), all + QStringList{u"gone"_qs}))
        read << row.control;
    read.sort();
    QStringList sorted = all;
    sorted.sort();
    EXPECT_EQ(read, sorted);
}

}  // namespace
}  // namespace nv::test
