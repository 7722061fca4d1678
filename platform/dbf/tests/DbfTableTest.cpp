/*
 * Exercises DbfTable from opening to the last record, on tables and memo files built byte by byte
 * in a temporary folder. The builders dbfTable and fptMemo make the bytes, the fixture's write
 * stores them, and rows turns the records that next gives into text that can be compared at once.
 * A memo file has to be built before its table, because the records hold the block numbers that
 * fptMemo hands back. Further tests cover refusals with their messages, the search for files by
 * name, and random damage.
 */
#include "platform/dbf/DbfTable.h"
#include "platform/dbf/tests/FoxProSample.h"

#include "runtime/NvError.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nv::dbf {
namespace {

using test::dbfTable;
using test::put32;
using test::fptMemo;


QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    put32(bytes, 0, value);
    return bytes;
}

// The low half goes first, so the eight bytes are little-endian as a whole. Shifting instead of
// copying memory makes the result independent of the machine's own byte order.
QByteArray le64(quint64 value)
{
    return le32(quint32(value & 0xFFFFFFFFu)) + le32(quint32(value >> 32));
}

class DbfTableTest : public testing::Test {
protected:
    QTemporaryDir folder;

    // Opening with WriteOnly empties an existing file, so tests can reuse one name for several
    // cases without bytes of a longer case staying behind.
    QString write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // Gives one line of text per live record, with its cells joined by "|". Nulls appear as
    // "<null>", so a null cannot pass for an empty text. The table is read to its end, and a
    // second call on the same object would go on from there.
    static QStringList rows(DbfTable& table)
    {
        QStringList out;
        std::vector<Value> values;
        while (table.next(values)) {
            QStringList cells;
            for (const Value& value : values)
                cells << (value.isNull() ? QStringLiteral("<null>") : value.toString());
            out << cells.join(u'|');
        }
        return out;
    }
};

// FoxPro 2.x with its memo file: texts keep their blanks in the table's code
// page, numbers stay exact, blanks give nulls and deleted records are skipped.
TEST_F(DbfTableTest, AFoxProTableGivesItsLiveRecordsWithExactValuesAndMemos)
{
    QList<quint32> blocks;
    // The memos land in blocks 8 and 9: the file header fills 512 bytes, or eight blocks of 64,
    // and the first memo takes 8 + 26 = 34 bytes, which fit in one block. Byte 0xA4 is "ñ" in code
    // page 850.
    write(QStringLiteral("ARTICULO.FPT"), fptMemo({"Nota larga\r\ncon dos lineas", QByteArray("Ca\xA4o", 4)}, blocks));
    // A record here is 36 bytes with its deletion flag. The "A1", "Ñao" and "C3" records are given
    // as 35 and get a blank flag from dbfTable, while the "B2" record brings its own "*" and must
    // be missing from the result. "\x61\x6F" spells "ao" in escapes because a plain "a" after \xA5
    // would be taken as another hex digit.
    const QString path = write(
        QStringLiteral("ARTICULO.DBF"),
        dbfTable(0xF5, 0x02,
              {{"CODIGO", 'C', 6}, {"PRECIO", 'N', 10, 4}, {"FECHA", 'D', 8}, {"ACTIVO", 'L', 1}, {"NOTAS", 'M', 10}},
              {QByteArray("A1    ") + "  123.4567" + "20261217" + "T" + QByteArray::number(blocks[0]).rightJustified(10),
               QByteArray("*B2    ") + "      1.00" + "20260101" + "F" + QByteArray(10, ' '),
               QByteArray("\xA5\x61\x6F   ", 6) + "    -0.500" + "        " + "?" + QByteArray::number(blocks[1]).rightJustified(10),
               QByteArray("C3    ") + "          " + "00000000" + "N" + QByteArray(10, ' ')}));

    const auto opened = DbfTable::open(path);
    EXPECT_EQ(opened->codePage(), dos::CodePage::Cp850);
    EXPECT_EQ(opened->fieldIndex(u"precio"), 1);
    // A name that merely begins like a field's must not match.
    EXPECT_EQ(opened->fieldIndex(u"Precios"), -1);
    EXPECT_EQ(rows(*opened), (QStringList{u"A1    |123.4567|17/12/2026|True|Nota larga\r\ncon dos lineas"_qs,
                                          u"Ñao   |-0.500|<null>|<null>|Caño"_qs,
                                          u"C3    |<null>|<null>|False|<null>"_qs}));
}

// Visual FoxPro: the back-link after the descriptors, binary types and the
// hidden null flags.
TEST_F(DbfTableTest, AVisualFoxProTableReadsItsBinaryTypesAndNullFlags)
{
    // Only NOMBRE has the nullable flag 0x02, so it owns bit 0 of the null flags: 0x00 keeps
    // "Jose" and 0x01 makes the second record's name null.
    const QByteArray nulls0(1, '\0');
    const QByteArray nulls1(1, '\x01');
    double half = 0.5;
    quint64 halfBits = 0;
    // Copying the double's bits into an integer lets le64 write them in file order.
    std::memcpy(&halfBits, &half, sizeof half);
    // Currency counts ten-thousandths, so 1234567 is 123.4567 and -10000 is -1. A date and time is
    // a Julian day number followed by milliseconds: 2461392 is 17/12/2026 and 3600000 is one hour
    // past midnight. Eight zero bytes there stand for no value, whereas zero in TASA is a real 0.
    const QString path = write(
        QStringLiteral("vfp.dbf"),
        dbfTable(0x30, 0x03,
              {{"ID", 'I', 4}, {"MONTO", 'Y', 8}, {"TASA", 'B', 8}, {"MOMENTO", 'T', 8}, {"NOMBRE", 'C', 4, 0, 0x02},
               {"_NullFlags", '0', 1, 0, 0x05}},
              {le32(quint32(-7)) + le64(1234567) + le64(halfBits) + le32(2461392) + le32(3600000) + "Jose" + nulls0,
               le32(8) + le64(quint64(-10000)) + le64(0) + le64(0) + "    " + nulls1},
              263));

    const auto opened = DbfTable::open(path);
    // Six columns are written, but the hidden null flags are not given as a field.
    EXPECT_EQ(opened->fields().size(), 5);
    EXPECT_EQ(rows(*opened), (QStringList{u"-7|123.4567|0.5|17/12/2026 01:00:00|Jose"_qs, u"8|-1|0|<null>|<null>"_qs}));
}

TEST_F(DbfTableTest, DBaseMemosEndWhereTheirFormatSays)
{
    QByteArray dbase3(512, '\0');
    // Block 1 starts at byte 512, after the header block. The text carries no length and ends at
    // the 0x1A marks, so the zeros that fill the block must not reach the value.
    dbase3 += QByteArray("Primera nota\x1A\x1A", 14).leftJustified(512, '\0');
    write(QStringLiteral("d3.dbt"), dbase3);
    const QString three = write(QStringLiteral("d3.dbf"),
                                dbfTable(0x83, 0, {{"NOTA", 'M', 10}}, {QByteArray("         1")}));
    QByteArray dbase4(512, '\0');
    dbase4[20] = 0;
    dbase4[21] = 2;  // 512-byte blocks
    // This format states the length, and the count includes the 8 bytes of the memo's own header:
    // 8 + 7 for "Segunda".
    dbase4 += (QByteArray("\xFF\xFF\x08\x00", 4) + le32(8 + 7) + "Segunda").leftJustified(512, '\0');
    write(QStringLiteral("D4.DBT"), dbase4);
    const QString four = write(QStringLiteral("d4.dbf"),
                               dbfTable(0x8B, 0, {{"NOTA", 'M', 10}}, {QByteArray("         1")}));

    EXPECT_EQ(rows(*DbfTable::open(three)), QStringList{u"Primera nota"_qs});
    EXPECT_EQ(rows(*DbfTable::open(four)), QStringList{u"Segunda"_qs});
}

// Every refusal names the file, and a record's the record and field.
TEST_F(DbfTableTest, DamagedAndForeignTablesAreRefusedNamingWhatIsWrong)
{
    const auto one = [](char type, quint8 length, const QByteArray& value, quint8 version = 0x03) {
        return dbfTable(version, 0, {{"CAMPO", type, length}}, {value});
    };
    // These must fail in open itself, before a record is asked for. Type B is accepted as a double
    // in the Visual FoxPro test but refused under 0x8B, so the version decides what a type letter
    // means. The fields "A" and "a" clash because names are compared without case.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* cause;
    } opening[] = {
        {"dBase 7", QByteArray(1, '\x04') + test::foxproTable(1).mid(1), "version de la tabla (0x04)"},
        {"truncated", test::foxproTable(5).left(300), "incompleto"},
        {"general field", one('G', 10, "         1", 0x30), "campo CAMPO es de un tipo"},
        {"binary memo of dBase IV", one('B', 10, "         1", 0x8B), "campo CAMPO es de un tipo"},
        {"memo file missing", one('M', 10, "         1", 0xF5), "falta el archivo de memos"},
        {"duplicate field", dbfTable(0x03, 0, {{"A", 'C', 1}, {"a", 'C', 1}}, {"xy"}), "campo a esta repetido"},
    };
    for (const auto& c : opening) {
        const QString path = write(QStringLiteral("open.dbf"), c.bytes);
        try {
            DbfTable::open(path);
            ADD_FAILURE() << c.name;
        } catch (const NvError& error) {
            EXPECT_TRUE(error.description().contains(QDir::toNativeSeparators(path))) << c.name;
            EXPECT_TRUE(error.description().contains(QLatin1String(c.cause))) << c.name << ": "
                                                                               << error.description().toStdString();
        }
    }
    // The number " *****" is six characters, a whole record whose first blank is the deletion
    // flag. The other values have just the field's length and get the flag from dbfTable.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* cause;
    } reading[] = {
        {"overflowed number", one('N', 5, " *****"), "el numero no cabe"},
        {"number with letters", one('N', 5, " 12a4"), "no es un numero"},
        {"impossible date", one('D', 8, "20260231"), "no es una fecha"},
        {"logical", one('L', 1, "x"), "logico"},
    };
    for (const auto& c : reading) {
        // Opening stays outside the try block: these tables have a sound structure, and the error
        // has to come from next.
        const auto opened = DbfTable::open(write(QStringLiteral("read.dbf"), c.bytes));
        std::vector<Value> values;
        try {
            opened->next(values);
            ADD_FAILURE() << c.name;
        } catch (const NvError& error) {
            EXPECT_TRUE(error.description().contains(QStringLiteral("registro 1, campo CAMPO"))) << c.name;
            EXPECT_TRUE(error.description().contains(QLatin1String(c.cause))) << c.name << ": "
                                                                               << error.description().toStdString();
        }
    }
}

TEST_F(DbfTableTest, FilesAreFoundIgnoringCaseButNeverGuessedBetweenTwo)
{
    write(QStringLiteral("PBEMPRES.DBF"), QByteArray("x"));
    EXPECT_EQ(findIgnoringCase(folder.path(), u"pbempres.dbf"_qs), folder.filePath(u"PBEMPRES.DBF"_qs));
    EXPECT_EQ(findIgnoringCase(folder.path(), u"PBEMPRES.DBF"_qs), folder.filePath(u"PBEMPRES.DBF"_qs));
    EXPECT_TRUE(findIgnoringCase(folder.path(), u"otro.dbf"_qs).isEmpty());
    // From here two names differ only in case and neither is written as asked, so the search has
    // to raise an error instead of picking one. Both files can exist together only where the file
    // system tells case apart.
    write(QStringLiteral("Pbempres.dbf"), QByteArray("y"));
    EXPECT_THROW(findIgnoringCase(folder.path(), u"pbempres.dbf"_qs), NvError);
}

// Random damage to a table and its memo file is read or refused, never a
// crash, a hang or a runaway allocation.
TEST_F(DbfTableTest, RandomDamageIsReadOrRefusedNeverACrash)
{
    QList<quint32> blocks;
    const QByteArray memo = fptMemo({"uno", "dos dos", QByteArray(300, 'x')}, blocks);
    QList<QByteArray> records;
    for (int i = 0; i < 12; ++i)
        records << QByteArray::number(i).leftJustified(6) + QByteArray::number(i * 1.25, 'f', 2).rightJustified(8) +
                       "20260315" + "T" + QByteArray::number(blocks[i % 3]).rightJustified(10);
    const QByteArray seed =
        dbfTable(0xF5, 0x01, {{"CODIGO", 'C', 6}, {"SALDO", 'N', 8, 2}, {"FECHA", 'D', 8}, {"OK", 'L', 1}, {"NOTA", 'M', 10}},
              records);
    // A fixed seed gives the same damage on each run, so a failing round can be repeated.
    QRandomGenerator random(20261217);
    int refused = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray damaged = seed;
        QByteArray damagedMemo = memo;
        // One round in four damages the memo file, the others the table. Both files are rewritten
        // in each round, so damage does not add up.
        QByteArray& target = round % 4 == 3 ? damagedMemo : damaged;
        for (int hits = 1 + int(random.bounded(4)); hits > 0; --hits)
            target[int(random.bounded(target.size()))] = static_cast<char>(random.bounded(256));
        // The new length is below the current one, so at least one byte goes and the file may end
        // up empty.
        if (round % 10 == 9)
            target.truncate(int(random.bounded(target.size())));
        write(QStringLiteral("m.fpt"), damagedMemo);
        const QString path = write(QStringLiteral("m.dbf"), damaged);
        try {
            const auto opened = DbfTable::open(path);
            std::vector<Value> values;
            quint32 read = 0;
            // The count comes from the header, which may itself be damaged. It still bounds the
            // loop, so a reader that failed to advance would be stopped here.
            while (opened->next(values))
                ASSERT_LE(++read, opened->header().recordCount);
        } catch (const NvError& error) {
            ++refused;
            EXPECT_TRUE(error.description().contains(u"m.dbf"_qs) || error.description().contains(u"m.fpt"_qs))
                << error.description().toStdString();
        }
    }
    // Without a single refusal the damage would not have reached the checks, and the test would
    // prove little.
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace nv::dbf
