/*
 * Exercises the grid in which the units of a document line get their serials, against a test
 * database. A case opens a line in one of three modes, types into cells, and compares the grid,
 * the linked serials, the Series table and the messages shown. Whether the document is an entry or
 * an exit decides if an unknown serial is stored or refused. Messages gather in the prompter until
 * takeAsked() collects them, so a step's messages have to be collected before the next step is
 * judged.
 */
#include "app/documents/serials/tests/SerialsFixture.h"

namespace nv::test {
namespace {

class SerialEntryTest : public SerialsTest {
protected:
    SerialEntryTest()
    {
        // S3 lies in warehouse '02' and S4 in '01', so an exit can refuse the one and take the
        // other. S4 carries remarks: Remark1 comes back as the ICCID, Remark2 as the telephone.
        exec(u"INSERT INTO Series (ID_SERIE, CodigoArticulo, Serie, Existe, Bodega, Remark1, Remark2) VALUES"
             " (3, 'SER', 'S3', 1, '02', '', ''), (4, 'SER', 'S4', 1, '01', 'ICC4', '555')"_qs);
    }
    qint32 linkedId(const LineSerials& l, int position) const
    {
        // Positions count from 1. The result is -1 where the position or its serial is absent, and
        // 0 where a new serial without an id hangs there, so the two states stay apart.
        const auto item = l.COLLECTION_DETSERIES->Item(position);
        return item && item->ID_SERIE() ? item->ID_SERIE()->ID_SERIE() : -1;
    }
};

TEST_F(SerialEntryTest, FittingLeavesExactlyTheUnitsUnmarked)
{
    struct Case {
        int count;
        QList<int> marked;  // positions marked before
        int units;
        const char* marks;  // after, one character a position
    };
    // In the case {5, {4, 5}, 4} four units need positions 1 to 4: the mark on 4 is cleared, 5
    // stays marked, and the outcome is "....x". Surplus positions are marked, not removed, so the
    // string still has five characters.
    const Case cases[] = {
        {0, {}, 3, "..."},
        {3, {2}, 5, "....."},
        {5, {}, 3, "...xx"},
        {5, {4, 5}, 5, "....."},
        {5, {4, 5}, 4, "....x"},  // a marked position a unit needs is taken back
        {2, {1, 2}, 2, ".."},
    };
    for (const Case& c : cases) {
        clsDetSeries list;
        for (int i = 1; i <= c.count; ++i) {
            list.add(std::make_shared<clsDetSerie>())->setTAG_FOR_DELETE(c.marked.contains(i));
        }
        fitSerialList(list, c.units);
        QString marks;
        for (const auto& item : list)
            marks += item->TAG_FOR_DELETE() ? u'x' : u'.';
        EXPECT_EQ(marks, QString::fromLatin1(c.marks)) << c.count << " to " << c.units;
    }
}

TEST_F(SerialEntryTest, TheLayoutFollowsModeNatureAndSwitch)
{
    struct Case {
        qint16 mode;
        bool exit;
        bool byPhone;
        const char* columns;  // header:width of columns 1, 3 and 4
    };
    // The first case sets the telephone switch in mode 1, where it must change nothing. In mode 2
    // an exit hides the ICCID and shows the telephone only with the switch on, while an entry
    // shows all three columns.
    const Case cases[] = {
        {1, true, true, "# DE SERIE:3000 :0 :0"},
        {2, false, false, "# DE SERIE:1600 # TELEF.:1000 # ICCID:1600"},
        {2, true, false, "# DE SERIE:3000 :0 :0"},
        {2, true, true, "# DE SERIE:3000 # TELEF.:1000 :0"},
        {3, true, false, "SERIE INICIAL:1750 SERIE FINAL:1750 :0"},
    };
    for (const Case& c : cases) {
        const SerialEntry entry(line(c.mode, c.exit ? exitDocument() : entryDocument(), 1), c.byPhone);
        const auto layout = entry.layout();
        QStringList shown;
        for (const size_t column : {1, 3, 4})
            shown << layout[column].header + u':' + QString::number(layout[column].width);
        EXPECT_EQ(shown.join(u' '), QString::fromLatin1(c.columns)) << c.mode << c.exit << c.byPhone;
        // Column 2 holds the serial's id, which the tests read from the cell, so it exists without
        // being visible.
        EXPECT_EQ(layout[2].width, 0);
    }
}

TEST_F(SerialEntryTest, AnExitTakesOnlySerialsInStockInItsWarehouseOncePerLine)
{
    struct Case {
        const char16_t* typed;
        const char16_t* message;  // nullptr: linked
    };
    // The order matters: row 1 must hold S1 before "s1" is typed in row 2, and S4 comes last so
    // that both rows are linked when accept() is called.
    const Case cases[] = {
        {u"S1", nullptr},
        {u"ZZ", u"La serie ingresada no existe"},
        {u"S2", u"Serie no tiene existencia"},
        {u"S3", u"Serie no existe en esta bodega"},
        {u"s1", u"No puede ingresar una serie mas de una vez"},  // the serial of row 1, whatever its case
        {u"S4", nullptr},
    };
    auto& [l, entry, cells] = openLine(line(1, exitDocument(), 2), false);
    for (const Case& c : cases) {
        // This comparison minds the case, so "s1" goes to row 2 and meets the S1 of row 1 as a
        // duplicate.
        const int row = QString::fromUtf16(c.typed).compare(u"S1") == 0 ? 1 : 2;
        const qint32 before = linkedId(l, row);
        type(entry, cells, row, 1, QString::fromUtf16(c.typed));
        const QStringList asked = takeAsked();
        if (c.message) {
            EXPECT_EQ(asked, QStringList{QString::fromUtf16(c.message)});
            EXPECT_EQ(cells.cell(row, 1), u"") << "the refused cell is emptied";
            EXPECT_EQ(linkedId(l, row), before) << "and the row keeps its link";
        } else {
            EXPECT_TRUE(asked.isEmpty()) << asked.join(u',').toStdString();
            EXPECT_EQ(cells.cell(row, 1), QString::fromUtf16(c.typed));
        }
    }
    EXPECT_EQ(cells.row(1), u"S1|1||");
    EXPECT_EQ(cells.row(2), u"S4|4|555|ICC4") << "a linked serial shows its telephone and ICCID";
    EXPECT_TRUE(entry.accept(cells));
}

TEST_F(SerialEntryTest, AnEntryStoresANewSerialAtOnceAndFindsAKnownOne)
{
    auto& [l, entry, cells] = openLine(line(1, entryDocument(), 3), false);
    type(entry, cells, 1, 1, u"N1"_qs);
    type(entry, cells, 2, 1, u"S3"_qs);  // in stock elsewhere: an entry takes it as it is
    EXPECT_TRUE(takeAsked().isEmpty());
    // serialRow() joins Serie, Existe, Bodega, Remark1 and Remark2 with colons, so "N1:0:::" ends
    // in three empty fields.
    EXPECT_EQ(serialRow(u"N1"_qs), u"N1:0:::") << "stored at once, no warehouse, not in stock";
    EXPECT_EQ(cells.cell(1, 2), text(u"SELECT ID_SERIE FROM Series WHERE Serie = 'N1'"_qs));
    EXPECT_EQ(cells.row(2), u"S3|3||");
    // Three units but two serials: row 3 is still empty, and the line is not accepted.
    EXPECT_FALSE(entry.accept(cells));
    EXPECT_EQ(takeAsked(), QStringList{u"Debe complementar las series correspondientes"_qs});

    // Another line finds the stored serial instead of storing it again.
    auto& [other, second, more] = openLine(line(1, entryDocument(), 1), false);
    type(second, more, 1, 1, u"N1"_qs);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM Series WHERE Serie = 'N1'"_qs), u"1");
    EXPECT_EQ(linkedId(other, 1), cells.cell(1, 2).toInt());
}

TEST_F(SerialEntryTest, AnUnchangedCellIsNotCheckedAgain)
{
    // A stored sale's serial is already out of stock: leaving its cell again says nothing.
    exec(u"UPDATE Series SET Existe = 0 WHERE ID_SERIE = 1"_qs);
    LineSerials stored = line(1, exitDocument(), 1);
    stored.COLLECTION_DETSERIES->add(std::make_shared<clsDetSerie>())->setID_SERIE(series().Item(1));
    auto& [l, entry, cells] = openLine(stored, false);
    // The cell holds what the line was opened with. Checked like typed text, S1 with Existe 0
    // would be refused for lack of stock and its cell emptied.
    entry.checkCell(cells, 1, 1);
    EXPECT_TRUE(takeAsked().isEmpty());
    EXPECT_EQ(cells.row(1), u"S1|1||");
}

TEST_F(SerialEntryTest, RemarksAreStoredOnlyWhenChanged)
{
    auto& [l, entry, cells] = openLine(line(2, entryDocument(), 1), false);
    type(entry, cells, 1, 1, u"S4"_qs);
    EXPECT_EQ(cells.row(1), u"S4|4|555|ICC4");
    // Changed behind the open grid: the cell shows ICC4 while the row holds ELSEWHERE, so an
    // unwanted write would put ICC4 back and be noticed.
    exec(u"UPDATE Series SET Remark1 = 'ELSEWHERE' WHERE ID_SERIE = 4"_qs);
    entry.checkCell(cells, 1, 4);  // crossing the shown ICCID writes nothing
    EXPECT_EQ(serialRow(u"S4"_qs), u"S4:1:01:ELSEWHERE:555");
    type(entry, cells, 1, 3, u"777"_qs);
    type(entry, cells, 1, 4, QString());  // emptying the ICCID stores an empty one
    EXPECT_EQ(serialRow(u"S4"_qs), u"S4:1:01::777");
}

TEST_F(SerialEntryTest, AnExitFindsASerialByItsTelephone)
{
    auto& [l, entry, cells] = openLine(line(2, exitDocument(), 2), true);
    type(entry, cells, 1, 3, u"999"_qs);
    EXPECT_EQ(takeAsked(), QStringList{u"no se encontro el numero de telefno"_qs});
    EXPECT_EQ(cells.row(1), u"|0||") << "a position not yet linked holds the new serial 0";
    type(entry, cells, 1, 3, u"555"_qs);
    EXPECT_EQ(cells.row(1), u"S4|4|555|ICC4");
    // 555 leads to S4, which row 1 already holds: the duplicate rule also covers serials found by
    // telephone.
    type(entry, cells, 2, 3, u"555"_qs);
    EXPECT_EQ(takeAsked(), QStringList{u"No puede ingresar una serie mas de una vez"_qs});
}

TEST_F(SerialEntryTest, TheRangeModeComputesAndAcceptsExactly)
{
    struct Case {
        int units;
        const char16_t* first;
        const char16_t* last;  // as typed; nullptr: computed from the first
        const char16_t* shownLast;
        bool accepted;
    };
    // The computed last serial is first + units - 1, so 500 + 10 - 1 = 509. Computing drops
    // leading zeros, while a typed "0010" stays as typed. Empty ends count as 0, and 0 to 0 is one
    // serial, which fits 1 unit but not 3. The last case starts at the largest unsigned 64-bit
    // number, so its sum needs more than 64 bits.
    const Case cases[] = {
        {10, u"500", nullptr, u"509", true},
        {10, u"0500", nullptr, u"509", true},
        {10, u"0001", u"0010", u"0010", true},
        {1, u"", u"", u"0", true},
        {3, u"", u"", u"0", false},
        {2, u"9", u"8", u"8", false},
        {2, u"18446744073709551615", nullptr, u"18446744073709551616", true},
    };
    for (const Case& c : cases) {
        auto& [l, entry, cells] = openLine(line(3, entryDocument(), c.units), false);
        l.DetRangoSeries->add(std::make_shared<clsDetRangoSerie>());
        type(entry, cells, 1, 1, QString::fromUtf16(c.first));
        // An empty string is written too; nullptr leaves the computed value standing. No check
        // runs between setCell() and accept(), so it is accept() that turns the empty cell into 0.
        if (c.last)
            cells.setCell(1, 3, QString::fromUtf16(c.last));
        EXPECT_EQ(entry.accept(cells), c.accepted) << QString::fromUtf16(c.first).toStdString();
        EXPECT_EQ(cells.cell(1, 3), QString::fromUtf16(c.shownLast));
        const auto range = l.DetRangoSeries->Item(1);
        // A refused range leaves the line's range object as it was.
        EXPECT_EQ(range->SerieFinal(), c.accepted ? QString::fromUtf16(c.shownLast) : QString());
        EXPECT_EQ(takeAsked(), c.accepted ? QStringList{}
                                          : QStringList{u"el rango ingresado no coincide con el total de series"_qs});
    }
    // A first serial that is not a number goes to the error-reporting service.
    auto& [l, entry, cells] = openLine(line(3, entryDocument(), 2), false);
    type(entry, cells, 1, 1, u"A12"_qs);
    // A total of one also shows that none of the ranges above was reported.
    EXPECT_EQ(reports().size(), 1);
    EXPECT_EQ(cells.cell(1, 3), u"");
}

TEST_F(SerialEntryTest, TheRangeGeneratorLinksConsecutiveSerials)
{
    struct Case {
        bool exit;
        int units;
        std::optional<QString> typed;
        const char16_t* rows;  // the serial column of each row, "," between
        QStringList messages;
    };
    // 70 and 71 exist but 72 does not, so an exit of three units fills two rows and leaves the
    // third empty.
    exec(u"INSERT INTO Series (CodigoArticulo, Serie, Existe, Bodega) VALUES ('SER', '70', 1, '01'), "
         "('SER', '71', 1, '01')"_qs);
    const QString prompt = u"Ingrese serie inicial"_qs;
    // Blanks around the number and leading zeros are dropped. Twenty digits are still counted up
    // exactly, while 21 are refused with no row filled. A std::nullopt is a prompt that yields no
    // text. The row string "," means two empty rows.
    const Case cases[] = {
        {false, 3, u"0001000"_qs, u"1000,1001,1002", {prompt}},
        {false, 2, u" 12345678901234567890 "_qs, u"12345678901234567890,12345678901234567891", {prompt}},
        {false, 2, u"123456789012345678901"_qs, u",", {prompt, u"el tamaño maximo de la serie es 20 digitos"_qs}},
        {false, 2, std::nullopt, u",", {prompt}},
        {true, 3, u"70"_qs, u"70,71,", {prompt, u"Serie no existe"_qs}},
    };
    for (const Case& c : cases) {
        auto& [l, entry, cells] = openLine(line(1, c.exit ? exitDocument() : entryDocument(), c.units), false);
        m_prompter->typed = {c.typed};
        entry.generateRange(cells);
        QStringList shown;
        for (int row = 1; row <= c.units; ++row)
            shown << cells.cell(row, 1);
        EXPECT_EQ(shown.join(u','), QString::fromUtf16(c.rows));
        EXPECT_EQ(takeAsked(), c.messages);
        // Grid and line must agree: an empty id cell goes with a serial of id 0, a filled one with
        // the link to that same serial.
        for (int row = 1; row <= c.units; ++row)
            EXPECT_EQ(linkedId(l, row), cells.cell(row, 2).isEmpty() ? 0 : cells.cell(row, 2).toInt());
    }
    EXPECT_EQ(serialRow(u"1001"_qs), u"1001:0:::");
}

}  // namespace
}  // namespace nv::test
