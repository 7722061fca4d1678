/*
 * Checks the helpers of BasNorvanta and the SchemaFile reader: splitting lists, sorting rows, and
 * building tables from an INI description. The first tests call plain functions on values in
 * memory. The TableBuilder tests share a fixture that writes a small schema file and opens an
 * empty database in a temporary folder, anew for each test. Sections of that schema are shaped to
 * trigger one behaviour each, such as a bad count or a line left out, so changing a section
 * changes what the tests naming it prove.
 */
#include "datalayer/company/BasNorvanta.h"
#include "datalayer/company/SchemaFile.h"
#include "runtime/NvError.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"
#include "platform/db/Types.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ErrorOf.h"
#include "testsupport/QtPrinters.h"

#include <QDate>
#include <functional>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nv {
namespace {

using namespace BasNorvanta;

struct ListCase {
    const char16_t* text;
    int element;
    const char16_t* expected;
};

TEST(GetListElement, SplitsAtEveryCommaWithoutTrimming)
{
    // Elements count from 1. Element 0 and a position past the end answer the same empty text as
    // an element that is really empty, so "a,,c" at 2 and "a,b" at 3 cannot be told apart by the
    // result.
    const ListCase cases[] = {
        {u"a,b", 1, u"a"},   {u"a,b", 2, u"b"},       {u"a,b", 3, u""},     {u"a,b", 0, u""},
        {u"a,,c", 2, u""},   {u"a,,c", 3, u"c"},      {u" a , b", 2, u" b"}, {u"x,y,z", 3, u"z"},
        {u"x,y,z", 4, u""},  {u"", 1, u""},           {u"solo", 1, u"solo"}, {u"a,b,", 3, u""},
    };
    for (const ListCase& c : cases)
        EXPECT_EQ(GetListElement(QString::fromUtf16(c.text), c.element), QString::fromUtf16(c.expected))
            << "text \"" << QString::fromUtf16(c.text).toStdString() << "\" element " << c.element;
}

TEST(BusyWait, AnswersTheCountAfterTheLoop)
{
    // The answer is where a counter running from 1 to the argument stops: 5 gives 6, while 0 or a
    // negative number never enters the loop and leaves 1.
    EXPECT_EQ(BusyWait(0), 1);
    EXPECT_EQ(BusyWait(-4), 1);
    EXPECT_EQ(BusyWait(5), 6);
}

TEST(QuickSort, SortsRowsByTheirFirstColumnMovingWholeRows)
{
    // The second column is not a sort key; it shows that the letters travelled with their numbers,
    // giving 1 with a, 2 with b and 3 with c.
    ValueArray rows{{3, QStringLiteral("c")}, {1, QStringLiteral("a")}, {2, QStringLiteral("b")}};
    QuickSort(rows, 0, 2);
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i][0].toInt32(), i + 1);
        EXPECT_EQ(rows[i][1].toString(), QString(QChar(u'a' + i)));
    }
}

TEST(QuickSort, ComparesTextsByCharacterCodeAndNumbersBeforeTexts)
{
    // Numbers compare by value, so 10 follows 2 although its text would come first. "B" (code 66)
    // precedes "a" (code 97), which a comparison ignoring case would reverse. The repeated 2
    // checks that equal keys both survive.
    ValueArray rows{{QStringLiteral("b")}, {QStringLiteral("B")}, {10}, {QStringLiteral("a")}, {2}, {2}};
    QuickSort(rows, 0, static_cast<qint32>(rows.size() - 1));
    EXPECT_EQ(rows[0][0].toInt32(), 2);
    EXPECT_EQ(rows[1][0].toInt32(), 2);
    EXPECT_EQ(rows[2][0].toInt32(), 10);
    EXPECT_EQ(rows[3][0].toString(), QStringLiteral("B"));
    EXPECT_EQ(rows[4][0].toString(), QStringLiteral("a"));
    EXPECT_EQ(rows[5][0].toString(), QStringLiteral("b"));
}

TEST(QuickSort, SortsOnlyTheRowsBetweenTheBounds)
{
    // Both bounds are inclusive: positions 1 to 3 turn from 3, 1, 2 into 1, 2, 3. The 9 and the 0
    // stay outside, although sorting the whole array would move both.
    ValueArray rows{{9}, {3}, {1}, {2}, {0}};
    QuickSort(rows, 1, 3);
    const int expected[] = {9, 1, 2, 3, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rows[i][0].toInt32(), expected[i]);
}

// A schema file and a plain database for the table builder.
class TableBuilder : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile schema(schemaPath());
        ASSERT_TRUE(schema.open(QIODevice::WriteOnly));
        // A field line holds name, type, size, attributes and default; an index line holds name,
        // primary, unique and then its fields. A "*" marks an entry to skip. The counts include
        // skipped entries, so T declares 6 fields and 3 indexes but yields 5 and 2.
        schema.write("[GENERAL]\n"
                     "Version=2.5\nQDFVersion=abc\nSysObjects=2\n"
                     "[System]\nTable1=T\nTable2=*\nTable3=Empty\n"
                     "[T]\nFieldcount=6\nIndexcount=3\n"
                     "Field1=Codigo,10,2,0,\nField2=*\nField3=Fecha,8,0,0\nField4=Tasa,5,0,0,13\n"
                     "Field5=Activo,1,0,0,\nField6=Nombre,10,25,0,Sin nombre\n"
                     "Index1=PrimaryKey,True,True,Codigo,,Nombre\nIndex2=PorNombre,0,-1,Nombre\nIndex3=*\n"
                     "[ShortOfLines]\nFieldcount=2\nField1=Codigo,10,2,0,\n"
                     "[Empty]\nFieldcount=0\nField1=Codigo,10,2,0,\n"
                     "[BadCount]\nFieldcount=abc\n"
                     "[BigSize]\nFieldcount=1\nField1=Codigo,10,70000,0,\n"
                     "[OnlyStars]\nFieldcount=1\nField1=*\n"
                     "[Auto]\nFieldcount=2\nIndexcount=1\nField1=ID,4,0,16,\nField2=Nombre,10,10,0,\n"
                     "Index1=PrimaryKey,True,True,ID\n");
        schema.close();
        db::OpenOptions options;
        options.create = true;
        options.presenceLock = false;
        m_db = db::Connection::open(m_dir.filePath(QStringLiteral("t.db")), options);
    }

    QString schemaPath() const { return m_dir.filePath(QStringLiteral("Norvanta.INI")); }

    // Declared before the connection on purpose: members are destroyed in reverse order, so the
    // fixture lets go of the database before the folder holding its file is deleted.
    QTemporaryDir m_dir{test::temporaryTemplate()};
    std::shared_ptr<db::Connection> m_db;
};

TEST_F(TableBuilder, ReadsFieldsIndexesAndTheDefaultsOfEachType)
{
    const auto table = CreateTableFromIni(schemaPath(), QStringLiteral("T"), *m_db);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->fields.size(), 5);  // the "*" line is left out
    // An empty or absent default is filled in by type: Codigo, a text of size 2, gets Space(2),
    // Fecha gets Date() and Activo gets False. Tasa and Nombre keep the default written on their
    // line.
    const struct {
        const char16_t* name;
        int type;
        const char16_t* defaultValue;
    } expected[] = {
        {u"Codigo", 10, u"Space(2)"}, {u"Fecha", 8, u"Date()"},          {u"Tasa", 5, u"13"},
        {u"Activo", 1, u"False"},     {u"Nombre", 10, u"Sin nombre"},
    };
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(table->fields[i].name, QString::fromUtf16(expected[i].name));
        EXPECT_EQ(table->fields[i].type, expected[i].type);
        EXPECT_EQ(table->fields[i].defaultValue, QString::fromUtf16(expected[i].defaultValue));
    }
    ASSERT_EQ(table->indexes.size(), 2);
    EXPECT_TRUE(table->indexes[0].primary);
    EXPECT_TRUE(table->indexes[0].unique);
    // The field list ends at the first empty element.
    EXPECT_EQ(table->indexes[0].fields, QStringList{QStringLiteral("Codigo")});
    EXPECT_FALSE(table->indexes[1].primary);
    // The schema writes this flag as -1 and the one for primary as 0, so numbers are read as truth
    // values just like the word True.
    EXPECT_TRUE(table->indexes[1].unique);

    // A row that names only one column takes every default.
    db::Command(*m_db, QStringLiteral("INSERT INTO T (Tasa) VALUES (1)")).execute();
    db::Recordset row;
    row.openStatic(db::Command(*m_db, QStringLiteral("SELECT * FROM T")));
    // The default is stored as an expression but must act as a value: Space(2) yields two blanks
    // here, and Date() yields today's date below.
    EXPECT_EQ(row.field(QStringLiteral("Codigo")).toString(), QStringLiteral("  "));
    EXPECT_EQ(row.field(QStringLiteral("Fecha")).toDate(), QDate::currentDate());
    EXPECT_FALSE(row.field(QStringLiteral("Activo")).toBool());
    EXPECT_EQ(row.field(QStringLiteral("Nombre")).toString(), QStringLiteral("Sin nombre"));
}

TEST_F(TableBuilder, BuildsAnAutonumberKey)
{
    ASSERT_TRUE(CreateTableFromIni(schemaPath(), QStringLiteral("Auto"), *m_db));
    // ID is not named in the inserts, so the numbers 1 and 2 have to come from the database.
    db::Command(*m_db, QStringLiteral("INSERT INTO Auto (Nombre) VALUES ('x')")).execute();
    db::Command(*m_db, QStringLiteral("INSERT INTO Auto (Nombre) VALUES ('y')")).execute();
    db::Recordset rows;
    rows.openStatic(db::Command(*m_db, QStringLiteral("SELECT ID FROM Auto ORDER BY ID")));
    EXPECT_EQ(rows.field(0).toInt32(), 1);
    rows.moveNext();
    EXPECT_EQ(rows.field(0).toInt32(), 2);
}

TEST_F(TableBuilder, AMissingFieldLineIsLeftOut)
{
    // Fieldcount promises 2 fields and only Field1 exists; the gap is passed over and does not
    // raise an error.
    const auto table = CreateTableFromIni(schemaPath(), QStringLiteral("ShortOfLines"), *m_db);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->fields.size(), 1);
}

TEST_F(TableBuilder, ASectionWithoutFieldsBuildsNothing)
{
    // "Empty" has a Field1 line, but its Fieldcount of 0 decides. A section that does not exist
    // gets the same empty answer, without an exception.
    EXPECT_FALSE(CreateTableFromIni(schemaPath(), QStringLiteral("Empty"), *m_db));
    EXPECT_FALSE(CreateTableFromIni(schemaPath(), QStringLiteral("NoSuchSection"), *m_db));
    EXPECT_FALSE(TableExists(*m_db, QStringLiteral("Empty")));
}

TEST_F(TableBuilder, FailuresReachTheCaller)
{
    try {
        CreateTableFromIni(schemaPath(), QStringLiteral("BadCount"), *m_db);
        FAIL() << "a count that is no number must fail";
    } catch (const NvError& error) {
        EXPECT_EQ(error.number(), rt::TypeMismatch);
    }
    // A count of 1 whose only line is "*" leaves no column to create. Unlike a count of 0, this
    // raises an error.
    EXPECT_THROW(CreateTableFromIni(schemaPath(), QStringLiteral("OnlyStars"), *m_db), NvError);
    ASSERT_TRUE(CreateTableFromIni(schemaPath(), QStringLiteral("Auto"), *m_db));
    // The table exists from the call before, and creating it again must fail instead of answering
    // empty.
    EXPECT_THROW(CreateTableFromIni(schemaPath(), QStringLiteral("Auto"), *m_db), NvError);
}

// Several tables from one read of the file are the tables read one by one.
TEST_F(TableBuilder, TablesReadTogetherAreTheTablesReadAlone)
{
    // Mixes good sections with an absent one, one without fields and one short of lines, and asks
    // for "Auto" again in lower case. Answers must keep the order and number of the names asked
    // for, with an empty entry where a section gives no table.
    const QStringList tables{u"Auto"_qs, u"NoSuchSection"_qs, u"T"_qs, u"Empty"_qs, u"ShortOfLines"_qs, u"auto"_qs};
    const auto together = ReadTablesFromIni(schemaPath(), tables);
    ASSERT_EQ(together.size(), tables.size());
    for (qsizetype i = 0; i < tables.size(); ++i) {
        SCOPED_TRACE(tables.at(i).toStdString());
        const auto alone = ReadTableFromIni(schemaPath(), tables.at(i));
        ASSERT_EQ(together.at(i).has_value(), alone.has_value());
        // Both entries are empty at this point, and dereferencing an empty optional is undefined.
        if (!alone)
            continue;
        // Flattens a definition to lines of text, so that one comparison covers fields, indexes
        // and the table's name.
        const auto describe = [](const db::TableDef& table) {
            QStringList lines{table.name};
            for (const db::FieldDef& f : table.fields)
                lines << QStringLiteral("%1 %2 %3 %4 %5").arg(f.name).arg(f.type).arg(f.size).arg(f.attributes).arg(
                             f.defaultValue);
            for (const db::IndexDef& index : table.indexes)
                lines << QStringLiteral("%1 %2 %3 %4").arg(index.name).arg(index.primary).arg(index.unique).arg(
                             index.fields.join(u','));
            return lines;
        };
        EXPECT_EQ(describe(*together.at(i)), describe(*alone));
        EXPECT_FALSE(together.at(i)->fields.isEmpty());
    }
    // One unreadable count fails the whole read; the table T, fine on its own, is not returned.
    EXPECT_THROW(ReadTablesFromIni(schemaPath(), {u"T"_qs, u"BadCount"_qs}), NvError);
}

TEST_F(TableBuilder, TableNamesIgnoreLetterCaseFieldNamesDoNot)
{
    ASSERT_TRUE(CreateTableFromIni(schemaPath(), QStringLiteral("T"), *m_db));
    EXPECT_TRUE(TableExists(*m_db, QStringLiteral("t")));
    EXPECT_FALSE(TableExists(*m_db, QStringLiteral("U")));
    EXPECT_TRUE(FieldExists(*m_db, QStringLiteral("T"), QStringLiteral("Tasa")));
    EXPECT_FALSE(FieldExists(*m_db, QStringLiteral("T"), QStringLiteral("TASA")));
}

TEST_F(TableBuilder, StoredQueryNamesIgnoreLetterCase)
{
    // Asked before ensureTable() has run: looking for a query in a database that was given no
    // query table answers false.
    EXPECT_FALSE(QueryExists(*m_db, QStringLiteral("SQLPartidas")));
    db::QueryStore queries(*m_db, db::QueryStore::Layout::DataFile);
    queries.ensureTable();
    queries.save(QStringLiteral("SQLPartidas"), QStringLiteral("SELECT 1 AS Uno"));
    EXPECT_TRUE(QueryExists(*m_db, QStringLiteral("sqlpartidas")));
    EXPECT_FALSE(QueryExists(*m_db, QStringLiteral("SQLPartida")));
}

TEST_F(TableBuilder, AValueThatIsNoNumberOrTooLargeNamesTheFileSectionAndKey)
{
    struct Case {
        std::function<void()> read;
        qint32 number;
        const char* section;
        const char* key;
    };
    // SchemaFile takes the folder and finds the file in it, whereas the functions above take the
    // full path. The errors of both must name that same path.
    const SchemaFile schema(m_dir.path());
    const Case cases[] = {
        {[&] { CreateTableFromIni(schemaPath(), QStringLiteral("BadCount"), *m_db); }, rt::TypeMismatch, "BadCount",
         "Fieldcount"},
        {[&] { CreateTableFromIni(schemaPath(), QStringLiteral("BigSize"), *m_db); }, rt::Overflow, "BigSize",
         "Field1"},
        {[&] { schema.version(QStringLiteral("QDFVersion")); }, rt::TypeMismatch, "GENERAL", "QDFVersion"},
    };
    for (const Case& c : cases) {
        // The reads are stored as functions so that each runs here, inside errorOf(), and not
        // while the table of cases is being built.
        const NvError error = test::errorOf(c.read);
        EXPECT_EQ(error.number(), c.number) << c.key;
        for (const QString& part : {QString::fromLatin1(c.section), QString::fromLatin1(c.key), schemaPath()})
            EXPECT_TRUE(error.description().contains(part)) << error.description().toStdString();
    }
}

TEST_F(TableBuilder, TheSchemaFileListsTablesAndReadsVersionsStrictly)
{
    const SchemaFile schema(m_dir.path());
    EXPECT_TRUE(schema.exists());
    EXPECT_FLOAT_EQ(schema.version(QStringLiteral("Version")), 2.5f);
    // A key that is absent reads as 0, but one that holds text which is no number, like "abc",
    // raises an error.
    EXPECT_FLOAT_EQ(schema.version(QStringLiteral("CustomQDFVer")), 0.0f);
    EXPECT_THROW(schema.version(QStringLiteral("QDFVersion")), NvError);
    // Table3 lies beyond SysObjects; Table2 is skipped.
    EXPECT_EQ(schema.tableNames(SchemaFile::Kind::Company), QStringList{QStringLiteral("T")});
    EXPECT_TRUE(schema.tableNames(SchemaFile::Kind::Year).isEmpty());
}

}  // namespace
}  // namespace nv
