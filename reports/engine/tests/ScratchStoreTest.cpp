/*
 * Checks the two halves of report data: copying a stored query into a scratch table, and reading
 * that table back as linked levels. The copy tests look at column types, row order, parameter
 * handling, clean-up and the effect on other connections. The group tests compare the SQL and the
 * nested command built from a chain of group definitions, then check which parent row each detail
 * row is attached to. A scratch table lives as long as its ScratchStore, so the levels must be
 * read before the store goes.
 */
#include "reports/engine/ReportGroups.h"
#include "reports/engine/tests/ReportTestSupport.h"

namespace nv::report::test {
namespace {

// The values are listed out of order and sorted with the seller descending, so a copy that kept
// the insertion order or sorted by key would be noticed. The row of 1 April falls outside March
// and drops out for period(), but appears when the whole year is asked for. Amounts are
// ten-thousandths, so 15000 reads as 1.5.
const QString Sales = QStringLiteral(
    "-- columns: Vendedor text, NombreVendedor text, Numero text, Fecha date, Total amount\n"
    "WITH t(v, n, num, f, tot) AS (VALUES ('02', 'Luis', 'F9', '2026-03-02', 15000),"
    " ('01', 'Ana', 'F1', '2026-03-01', 1000), ('01', 'Ana', 'F2', '2026-03-05', 2500),"
    " ('02', 'Luis', 'F3', '2026-04-01', 7))\n"
    "SELECT v, n, num, f, tot FROM t WHERE f BETWEEN :mFechaI AND :mFechaF ORDER BY v DESC, num");

class ScratchStoreTest : public ReportFixture {};

// A chain of this one group gives a single level holding the table's rows, with no parent to
// relate to.
GroupDef detailsOnly()
{
    GroupDef group;
    group.group = QStringLiteral("Detalles");
    return group;
}

// Covers March, with names in a different case from the query's :mFechaI and :mFechaF, which must
// still match. The third parameter is one that the query does not use and whose text is longer
// than its declared size of 2; neither may stop the copy.
ReportCommand period()
{
    ReportCommand command;
    command.append({QStringLiteral("MFECHAI"), 7, 0, Value(QDate(2026, 3, 1))});
    command.append({QStringLiteral("mfechaf"), 7, 0, Value(QDate(2026, 3, 31))});
    command.append({QStringLiteral("mVendedorI"), 129, 2, Value(QStringLiteral("a value longer than its size"))});
    return command;
}

TEST_F(ScratchStoreTest, CopiesInQueryOrderWithDeclaredTypesAndDropsEverything)
{
    storeQuery(QStringLiteral("SQLVentas"), Sales);
    {
        ScratchStore scratch(*year);
        // The stored name is given in lower case to show that the lookup ignores case. The extra
        // column is not part of the query: it is placed before the query's own columns and filled
        // with 0.
        const QString table =
            scratch.copyQuery(QStringLiteral("sqlventas"), period(), {{QStringLiteral("Item"), ColumnDecl::Kind::Integer}});
        EXPECT_TRUE(table.startsWith(QStringLiteral("Temporal_")));
        db::Recordset types;
        // Asks SQLite for the table's declared types. They come from the query's columns line,
        // since values in a CTE carry no declared type of their own.
        types.openStatic(db::Command(*year, QStringLiteral("PRAGMA temp.table_info(\"%1\")").arg(table)));
        QStringList declared;
        for (; !types.eof(); types.moveNext())
            declared << types.field(QStringLiteral("name")).toString() + QLatin1Char(' ')
                        + types.field(QStringLiteral("type")).toString();
        EXPECT_EQ(declared.join(QStringLiteral(", ")),
                  QStringLiteral("Item INTEGER, Vendedor TEXT, NombreVendedor TEXT, Numero TEXT, Fecha DATE, Total CURRENCY"));

        const ReportData data = materialise(*year, {detailsOnly()}, {table});
        ASSERT_EQ(data.levels.size(), 1u);
        QStringList rows;
        // The extra Item column shifts the query's columns by one, so index 3 is Numero, 4 is
        // Fecha and 5 is Total.
        for (const auto& row : data.levels[0].rows)
            rows << row[0].toString() + QLatin1Char(' ') + row[3].toString() + QLatin1Char(' ') + row[5].toString();
        // Seller 02 comes first, as the query orders, and F3 is missing because of its April date.
        // The amounts 15000, 1000 and 2500 read back as 1.5, 0.1 and 0.25.
        EXPECT_EQ(rows.join(QStringLiteral("; ")), QStringLiteral("0 F9 1.5; 0 F1 0.1; 0 F2 0.25"));
        EXPECT_EQ(data.levels[0].rows[0][4].toDate(), QDate(2026, 3, 2));
        EXPECT_EQ(scratchTables(*year), 1);
        // Another connection to the year file sees nothing of it.
        auto other = db::Connection::open(year->path(), {});
        EXPECT_EQ(scratchTables(*other), 0);
    }
    // Leaving the block destroyed the store, and that alone must have dropped the table while the
    // connection stays open.
    EXPECT_EQ(scratchTables(*year), 0);
}

// Three reasons to refuse: a parameter without a value, a query without a columns line, and a name
// that is not stored. Each must be found before a table is created, so both the store's own list
// and the database stay empty.
TEST_F(ScratchStoreTest, RefusesBeforeAnyWork)
{
    storeQuery(QStringLiteral("SQLVentas"), Sales);
    storeQuery(QStringLiteral("SQLSinColumnas"), QStringLiteral("SELECT 1 AS x"));
    ScratchStore scratch(*year);
    ReportCommand partial;
    partial.append({QStringLiteral("mFechaI"), 7, 0, Value(QDate(2026, 3, 1))});
    EXPECT_THROW(scratch.copyQuery(QStringLiteral("SQLVentas"), partial), NvError);
    EXPECT_THROW(scratch.copyQuery(QStringLiteral("SQLSinColumnas"), partial), NvError);
    EXPECT_THROW(scratch.copyQuery(QStringLiteral("SQLNoExiste"), partial), NvError);
    EXPECT_TRUE(scratch.tables().isEmpty());
    EXPECT_EQ(scratchTables(*year), 0);
}

// Scratch tables live in the connection's temporary database, so writing to them needs no write
// lock on the year file. This must hold because reports run while other users are working.
TEST_F(ScratchStoreTest, ScratchWritesLeaveTheYearFileFreeForOthers)
{
    storeQuery(QStringLiteral("SQLVentas"), Sales);
    ScratchStore scratch(*year);
    const QString table = scratch.copyQuery(QStringLiteral("SQLVentas"), period());
    // The comparison is strict, so F1 on 1 March is left alone, while F9 on the 2nd and F2 on the
    // 5th are changed. The result is the number of rows changed.
    EXPECT_EQ(scratch.execute(QStringLiteral("UPDATE temp.\"%1\" SET Total = 0 WHERE Fecha > :mFechaI").arg(table), period()), 2);
    // Another workstation commits to the year file while the scratch table lives.
    auto other = db::Connection::open(year->path(), {});
    // A write lock still held by the first connection would keep this script from committing. The
    // level of 0 below confirms that no transaction was left open there.
    other->executeScript(QStringLiteral("CREATE TABLE Otra (a INTEGER); INSERT INTO Otra VALUES (1);"));
    EXPECT_EQ(year->transactionLevel(), 0);
}

// Compares generated text exactly, spaces included, and needs no database. The last number of each
// group chooses the form of its query.
TEST(ReportGroups, LevelQueriesAndTheirNestedCommand)
{
    const QStringList one{QStringLiteral("Temporal_4410525")};
    std::vector<GroupDef> chain(3);
    chain[0] = {QStringLiteral("Group2"), {}, {}, {}, QStringLiteral("Select Distinct Bodega, NombreBodega"), {}, {}, 2};
    // The fourth value names the column that ties this level to the one above it. It ends up on
    // both sides of Relate, so the column must exist in both levels.
    chain[1] = {QStringLiteral("Group1"), {}, {}, QStringLiteral("Bodega"),
                QStringLiteral("Select Distinct Group1, Bodega, Codigo, NombreTransaccion"), {}, {}, 2};
    chain[2] = {QStringLiteral("Detalles"), {}, {}, QStringLiteral("Group1"), {}, {}, {}, 0};
    QStringList queries;
    for (const GroupDef& g : chain)
        queries << groupSql(one, g);
    EXPECT_EQ(queries.at(0), QStringLiteral("Select Distinct Bodega, NombreBodega From \"Temporal_4410525\""));
    // The command nests from the inside out: the details are appended to Group1, and the result is
    // appended to Group2. Each Relate takes its column from the child's definition, Group1 for the
    // details and Bodega for Group1.
    EXPECT_EQ(shapeCommand(chain, queries),
              QStringLiteral(" Shape {Select Distinct Bodega, NombreBodega From \"Temporal_4410525\"} as [Group2] "
                             "append(( Shape {Select Distinct Group1, Bodega, Codigo, NombreTransaccion From "
                             "\"Temporal_4410525\"} as [Group1] append({select * from \"Temporal_4410525\"} as "
                             "[Detalles] Relate Group1 to Group1) as [Detalles]) as [Group1] Relate Bodega to Bodega) "
                             "as [Group1]"));
    // With two tables the form decides which one is read: 0 reads the first and 4 the second.
    const QStringList two{QStringLiteral("T"), QStringLiteral("Tb")};
    struct Case {
        GroupDef group;
        const char* expected;
    };
    // Form 3 groups by the listed columns and names each sum after its field with Total in front,
    // so Cargos becomes TotalCargos. Forms 1 and 9 give an empty string and not an error.
    const std::vector<Case> cases = {
        {{QStringLiteral("a"), {}, {}, {}, {}, QStringLiteral("IsSaldo=1"), QStringLiteral("Fecha"), 0},
         "select * from \"T\" Where IsSaldo=1 Order By Fecha"},
        {{QStringLiteral("a"), {}, {}, {}, {}, {}, QStringLiteral("Grupo"), 4}, "select * from \"Tb\" Order By Grupo"},
        {{QStringLiteral("a"), {}, {}, {}, {}, {}, {}, 1}, ""},
        {{QStringLiteral("a"), {QStringLiteral("Vendedor"), QStringLiteral("Cuenta")},
          {QStringLiteral("Cargos"), QStringLiteral("Abonos")}, {}, {}, {}, {}, 3},
         "Select Vendedor, Cuenta, SUM(Cargos) As TotalCargos, SUM(Abonos) As TotalAbonos From \"T\" Group by Vendedor, Cuenta"},
        {{QStringLiteral("a"), {}, {}, {}, {}, {}, {}, 9}, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(groupSql(two, c.group), QString::fromLatin1(c.expected));
    // The same form 4 group is refused when there is only one table, since it needs a second one
    // to read.
    EXPECT_THROW(groupSql(one, cases[1].group), NvError);
}

TEST_F(ScratchStoreTest, LevelsKeepFirstAppearanceAndRefuseAKeyUnderTwoParents)
{
    storeQuery(QStringLiteral("SQLVentas"), Sales);
    ScratchStore scratch(*year);
    ReportCommand all;
    all.append({QStringLiteral("mFechaI"), 7, 0, Value(QDate(2026, 1, 1))});
    all.append({QStringLiteral("mFechaF"), 7, 0, Value(QDate(2026, 12, 31))});
    // The whole year lets all four rows in, so the table holds F3 and F9 for seller 02, followed
    // by F1 and F2 for seller 01.
    const QString table = scratch.copyQuery(QStringLiteral("SQLVentas"), all);
    std::vector<GroupDef> chain(2);
    chain[0] = {QStringLiteral("Group1"), {}, {}, {}, QStringLiteral("Select Distinct Vendedor, NombreVendedor"), {}, {}, 2};
    // The relating column is written in lower case here and with a capital in the parent's query;
    // the two must still match.
    chain[1] = {QStringLiteral("Detalles"), {}, {}, QStringLiteral("vendedor"), {}, {}, {}, 0};
    const ReportData data = materialise(*year, chain, {table});
    ASSERT_EQ(data.levels[0].rows.size(), 2u);
    // Seller 02 stays first because it appears first in the table. A sort by key would put 01
    // there and change the order of the printed groups.
    EXPECT_EQ(data.levels[0].rows[0][0].toString(), QStringLiteral("02"));
    // Children are row numbers in the next level: rows 0 and 1 belong to seller 02, and rows 2 and
    // 3 to seller 01.
    EXPECT_EQ(data.levels[0].children[0], (std::vector<int>{0, 1}));
    EXPECT_EQ(data.levels[0].children[1], (std::vector<int>{2, 3}));

    // Taking Numero into the distinct list gives each seller two parent rows, one for each
    // document. A detail row with key 02 would then fit two parents, so the build throws instead
    // of choosing one or printing it twice.
    chain[0].sql = QStringLiteral("Select Distinct Vendedor, Numero");
    EXPECT_THROW(materialise(*year, chain, {table}), NvError);
}

}  // namespace
}  // namespace nv::report::test
