/*
 * Checks Catalogue against a database file: the tables it creates from a TableDef and what it
 * answers about them. Each test starts with a new empresa.nv1 that SetUp() makes, and several
 * build on two shared layouts, setup() without indexes and users() with a key, a unique index and
 * a two-field one. Rows and stored statements are read back with plain SQL, so that the file's
 * content is tested and not just the Catalogue's own answers.
 */
#include "platform/db/Catalogue.h"
#include "platform/db/QueryStore.h"
#include "platform/db/tests/DbTestSupport.h"

namespace nv::db::test {
namespace {

class CatalogueTest : public DbTest {
protected:
    void SetUp() override { m_db = create(QStringLiteral("empresa.nv1")); }

    static TableDef setup()
    {
        return {QStringLiteral("setup"),
                {{QStringLiteral("qdfVersion"), int(FieldType::Double), 0, 0, QStringLiteral("0")},
                 {QStringLiteral("Empresa"), int(FieldType::Text), 50, 0, QStringLiteral("Space(50)")},
                 {QStringLiteral("Abierta"), int(FieldType::Boolean), 0, 0, QStringLiteral("False")},
                 {QStringLiteral("Logo"), int(FieldType::Binary), 0, 0, {}}},
                {}};
    }

    // An index entry gives its name, whether it is primary, whether it is unique, and its fields
    // in order.
    static TableDef users()
    {
        return {QStringLiteral("Users"),
                {{QStringLiteral("ID"), int(FieldType::Long), 0, FieldDef::AutoIncrement, {}},
                 {QStringLiteral("User"), int(FieldType::Text), 10, 0, {}},
                 {QStringLiteral("Nivel"), int(FieldType::Byte), 0, 0, {}},
                 {QStringLiteral("Alta"), int(FieldType::Date), 0, 0, QStringLiteral("Now()")}},
                {{QStringLiteral("PrimaryKey"), true, true, {QStringLiteral("ID")}},
                 {QStringLiteral("User"), false, true, {QStringLiteral("User")}},
                 {QStringLiteral("Nivel"), false, false, {QStringLiteral("Nivel"), QStringLiteral("User")}}}};
    }

    std::shared_ptr<Connection> m_db;
};

TEST_F(CatalogueTest, TablesAreListedInCreationOrderWithoutInternalOnes)
{
    Catalogue catalogue(*m_db);
    catalogue.createTable(users());
    catalogue.createTable(setup());
    // The saved query puts more into the file than the two tables, and the list must not show it.
    QueryStore(*m_db, QueryStore::Layout::DataFile).save(QStringLiteral("q"), QStringLiteral("SELECT 1"));
    EXPECT_EQ(catalogue.tableNames(), (QStringList{u"Users"_qs, u"setup"_qs}));
    EXPECT_TRUE(catalogue.tableExists(QStringLiteral("SETUP")));
    EXPECT_TRUE(catalogue.tableExists(QStringLiteral("users")));
    EXPECT_FALSE(catalogue.tableExists(QStringLiteral("NvQueryDefs")));
    EXPECT_FALSE(catalogue.tableExists(QStringLiteral("sqlite_sequence")));
}

TEST_F(CatalogueTest, FieldNamesKeepTheirSpellingAndAreMatchedExactly)
{
    Catalogue catalogue(*m_db);
    catalogue.createTable(setup());
    EXPECT_EQ(catalogue.fieldNames(QStringLiteral("setup")),
              (QStringList{u"qdfVersion"_qs, u"Empresa"_qs, u"Abierta"_qs, u"Logo"_qs}));
    EXPECT_TRUE(catalogue.fieldExists(QStringLiteral("setup"), QStringLiteral("qdfVersion")));
    // SQLite itself would accept this spelling; field names are compared letter by letter, unlike
    // table names.
    EXPECT_FALSE(catalogue.fieldExists(QStringLiteral("setup"), QStringLiteral("QDFVersion")));
    EXPECT_FALSE(catalogue.fieldExists(QStringLiteral("nada"), QStringLiteral("x")));
}

TEST_F(CatalogueTest, DefaultsFollowTheFieldTypes)
{
    Catalogue catalogue(*m_db);
    catalogue.createTable(setup());
    catalogue.createTable(users());
    // The first row takes all its values from the defaults. The second gives only User, so ID has
    // to come from the counter and Alta from Now().
    exec(*m_db, QStringLiteral("INSERT INTO setup DEFAULT VALUES; INSERT INTO Users (\"User\") VALUES ('ana')"));
    Recordset s = query(*m_db, QStringLiteral("SELECT * FROM setup"));
    EXPECT_EQ(s.field(QStringLiteral("qdfVersion")), Value(0.0));
    EXPECT_EQ(s.field(QStringLiteral("Empresa")).toString(), QString(50, QLatin1Char(' ')));
    EXPECT_EQ(s.field(QStringLiteral("Abierta")), Value(false));
    EXPECT_TRUE(s.field(QStringLiteral("Logo")).isNull());
    Recordset u = query(*m_db, QStringLiteral("SELECT * FROM Users"));
    EXPECT_EQ(u.field(QStringLiteral("ID")).toInt64(), 1);
    EXPECT_TRUE(u.field(QStringLiteral("Nivel")).isNull());
    EXPECT_LE(qAbs(u.field(QStringLiteral("Alta")).toDateTime().secsTo(QDateTime::currentDateTime())), 60);
}

TEST_F(CatalogueTest, RequiredFieldsTakeTheirDefaultAndRefuseNull)
{
    const TableDef layout{QStringLiteral("Formas"),
                          {{QStringLiteral("Nombre"), int(FieldType::Text), 10, FieldDef::Required, QStringLiteral("Space(0)")},
                           {QStringLiteral("Alto"), int(FieldType::Single), 0, FieldDef::Required, QStringLiteral("0")}},
                          {}};
    Catalogue(*m_db).createTable(layout);
    exec(*m_db, QStringLiteral("INSERT INTO Formas DEFAULT VALUES"));
    Recordset rs = query(*m_db, QStringLiteral("SELECT * FROM Formas"));
    EXPECT_EQ(rs.field(QStringLiteral("Nombre")).toString(), QString());
    // An empty text is not Null, and a required field relies on that difference: Space(0) must
    // satisfy it.
    EXPECT_FALSE(rs.field(QStringLiteral("Nombre")).isNull());
    EXPECT_EQ(rs.field(QStringLiteral("Alto")).toDouble(), 0.0);
    // A default applies only to a field left out, so an explicit NULL must fail. Each statement
    // names one field; the other takes its default and cannot be the cause.
    for (const char* insert : {"INSERT INTO Formas (Nombre) VALUES (NULL)", "INSERT INTO Formas (Alto) VALUES (NULL)"})
        EXPECT_EQ(errorOf([&] { exec(*m_db, QString::fromLatin1(insert)); }).number(), dberr::IntegrityViolation)
            << insert;
}

TEST_F(CatalogueTest, IndexesKeepTheirRulesAndTheirNamesPerTable)
{
    Catalogue catalogue(*m_db);
    catalogue.createTable(users());
    TableDef other = users();
    other.name = QStringLiteral("OtrosUsers");
    EXPECT_NO_THROW(catalogue.createTable(other));  // same index names, another table
    exec(*m_db, QStringLiteral("INSERT INTO Users (\"User\", Nivel) VALUES ('Ñandu', 1), ('pepe', 1)"));
    // The unique index has to see Ñandu and ÑANDU as one; SQLite's own NOCASE folds only ASCII
    // letters and would let both in.
    EXPECT_EQ(errorOf([&] { exec(*m_db, QStringLiteral("INSERT INTO Users (\"User\") VALUES ('ÑANDU')")); }).number(),
              dberr::IntegrityViolation);
    // SQLite wants index names unique within a file, so each carries its table's name: Users.User
    // and OtrosUsers.User can live together.
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' AND "
                                           "name IN ('Users.User', 'Users.Nivel', 'OtrosUsers.User')"))
                  .toInt64(),
              3);
}

// A table made in an attached file is that file's, indexes and all, with the
// statements the file would hold had it been made on its own.
TEST_F(CatalogueTest, ATableIsMadeInTheAttachedFileNamed)
{
    create(QStringLiteral("otra.nv1"))->close();
    m_db->attach(path(QStringLiteral("otra.nv1")), QStringLiteral("otra"), Key);
    Catalogue(*m_db).createTable(users(), QStringLiteral("otra"));
    // Joins the statements in creation order into one text. The pattern also catches the indexes,
    // whose names begin with the table's, and ifnull turns the NULL of no rows into empty text.
    const QString objects = QStringLiteral("SELECT ifnull(group_concat(sql, ';'), '') FROM (SELECT sql FROM %1.sqlite_master "
                                           "WHERE name LIKE 'Users%' ORDER BY rowid)");
    EXPECT_EQ(scalar(*m_db, objects.arg(QStringLiteral("main"))).toString(), QString());
    const QString attached = scalar(*m_db, objects.arg(QStringLiteral("otra"))).toString();
    m_db->detach(QStringLiteral("otra"));
    // The same layout is now made in main. Equal texts show that the attached file's schema name
    // did not get into its stored statements.
    Catalogue(*m_db).createTable(users());
    EXPECT_EQ(attached, scalar(*m_db, objects.arg(QStringLiteral("main"))).toString());
    EXPECT_TRUE(attached.contains(QStringLiteral("CREATE UNIQUE INDEX \"Users.User\"")));
}

TEST_F(CatalogueTest, StatementsQuoteEveryIdentifier)
{
    // Group and Order are SQL keywords and the table name holds quotes, so an unquoted identifier
    // would break the statement. The default O'k does the same for text.
    TableDef odd{QStringLiteral("Tabla \"rara\""),
                 {{QStringLiteral("Value"), int(FieldType::Currency), 0, 0, QStringLiteral("1.5")},
                  {QStringLiteral("Group"), int(FieldType::Text), 3, 0, QStringLiteral("O'k")}},
                 {{QStringLiteral("Order"), false, false, {QStringLiteral("Group")}}}};
    Catalogue catalogue(*m_db);
    catalogue.createTable(odd);
    exec(*m_db, QStringLiteral("INSERT INTO \"Tabla \"\"rara\"\"\" DEFAULT VALUES"));
    Recordset rs = query(*m_db, QStringLiteral("SELECT * FROM \"Tabla \"\"rara\"\"\""));
    // The default 1.5 is stored in units of a ten-thousandth: 15000.
    EXPECT_EQ(rs.field(QStringLiteral("Value")), Value(Currency::fromRaw(15000)));
    EXPECT_EQ(rs.field(QStringLiteral("Group")).toString(), u"O'k");
    EXPECT_EQ(catalogue.fieldNames(odd.name), (QStringList{u"Value"_qs, u"Group"_qs}));
}

TEST_F(CatalogueTest, TablesTheEngineCannotBuildAreRefused)
{
    Catalogue catalogue(*m_db);
    catalogue.createTable(setup());
    // Each layout has one fault: a type number that is no field type, no fields, and x beside X,
    // which SQLite takes for one name.
    TableDef unknownType{QStringLiteral("t1"), {{QStringLiteral("x"), 99, 0, 0, {}}}, {}};
    TableDef noFields{QStringLiteral("t2"), {}, {}};
    TableDef twice{QStringLiteral("t3"),
                   {{QStringLiteral("x"), int(FieldType::Long), 0, 0, {}}, {QStringLiteral("X"), int(FieldType::Long), 0, 0, {}}},
                   {}};
    for (const TableDef& table : {setup(), unknownType, noFields, twice})
        EXPECT_EQ(errorOf([&] { catalogue.createTable(table); }).number(), dberr::CommandFailed) << table.name.toStdString();
    // A refused table must leave nothing behind.
    EXPECT_EQ(catalogue.tableNames(), QStringList{u"setup"_qs});
}

}  // namespace
}  // namespace nv::db::test
