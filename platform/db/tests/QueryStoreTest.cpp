#include "platform/db/QueryStore.h"
#include "platform/db/UntrustedSqlScope.h"
#include "platform/db/tests/DbTestSupport.h"

#include <QFile>

namespace nv::db::test {
namespace {

class QueryStoreTest : public DbTest {
protected:
    void SetUp() override
    {
        m_year = create(QStringLiteral("Empresa_2024"));
        exec(*m_year, QStringLiteral("CREATE TABLE Articulos (Codigo TEXT, Precio CURRENCY); "
                                     "INSERT INTO Articulos VALUES ('A', 10000), ('B', 25000)"));
    }

    static QStringList names(const QueryStore& store)
    {
        QStringList result;
        for (const QueryDef& query : store.list())
            result << query.name;
        return result;
    }

    std::shared_ptr<Connection> m_year;
};

TEST_F(QueryStoreTest, AQueryFileKeepsItsQueriesInOrderAndReplacesByNameWithoutRegardToCase)
{
    auto file = create(QStringLiteral("Custom.QDF"), QString());
    QueryStore store(*file, QueryStore::Layout::QueryFile);
    EXPECT_TRUE(store.list().isEmpty());
    EXPECT_FALSE(store.exists(QStringLiteral("Ventas")));
    store.save(QStringLiteral("Ventas"), QStringLiteral("SELECT 1"));
    store.save(QStringLiteral("Compras"), QStringLiteral("SELECT 2"));
    store.save(QStringLiteral("Saldos"), QStringLiteral("SELECT 3"));
    store.save(QStringLiteral("VENTAS"), QStringLiteral("SELECT 4"));
    EXPECT_EQ(names(store), (QStringList{u"Ventas"_qs, u"Compras"_qs, u"Saldos"_qs}));
    EXPECT_TRUE(store.exists(QStringLiteral("ventas")));
    EXPECT_EQ(store.sqlText(QStringLiteral("Ventas")), u"SELECT 4");
    store.remove(QStringLiteral("compras"));
    store.remove(QStringLiteral("no existe"));
    EXPECT_EQ(names(store), (QStringList{u"Ventas"_qs, u"Saldos"_qs}));
    EXPECT_EQ(errorOf([&] { store.sqlText(QStringLiteral("Compras")); }).number(), dberr::ItemNotFound);
    EXPECT_EQ(scalar(*file, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'view'")).toInt64(), 0);
}

TEST_F(QueryStoreTest, AYearFileKeepsParameterlessSelectsAlsoAsViewsSoQueriesReadOneAnother)
{
    QueryStore store(*m_year, QueryStore::Layout::DataFile);
    store.save(QStringLiteral("Caros"), QStringLiteral("SELECT Codigo, Precio FROM Articulos WHERE Precio > 20000;"));
    store.save(QStringLiteral("CuentaCaros"), QStringLiteral("SELECT count(*) AS n FROM Caros"));
    store.save(QStringLiteral("PorCodigo"), QStringLiteral("SELECT Precio FROM Articulos WHERE Codigo = :codigo"));
    store.save(QStringLiteral("Subir"), QStringLiteral("UPDATE Articulos SET Precio = Precio + :mas"));

    Recordset count;
    count.openStatic(store.command(QStringLiteral("cuentacaros")));
    EXPECT_EQ(count.field(QStringLiteral("n")).toInt64(), 1);

    EXPECT_EQ(store.command(QStringLiteral("Subir")).bind(QStringLiteral("mas"), Currency::fromInt(1)).execute(), 2);
    Recordset price;
    price.openStatic(store.command(QStringLiteral("PorCodigo")).bind(QStringLiteral("codigo"), QStringLiteral("A")));
    EXPECT_EQ(price.field(0), Value(Currency::fromInt(2)));

    const QString views = QStringLiteral("SELECT group_concat(name) FROM sqlite_master WHERE type = 'view'");
    EXPECT_EQ(scalar(*m_year, views).toString(), u"Caros,CuentaCaros");
    store.save(QStringLiteral("caros"), QStringLiteral("SELECT Codigo, Precio FROM Articulos"));
    EXPECT_EQ(scalar(*m_year, QStringLiteral("SELECT n FROM CuentaCaros")).toInt64(), 2);
    store.remove(QStringLiteral("CAROS"));
    EXPECT_EQ(scalar(*m_year, views).toString(), u"CuentaCaros");
    EXPECT_EQ(names(store), (QStringList{u"CuentaCaros"_qs, u"PorCodigo"_qs, u"Subir"_qs}));
}

// Storing a query looks at its text without running any of it: a query file
// a person wrote cannot change the year file's key while it is copied in.
// A stored query may come from a file a person can replace: it reads and changes
// rows, and nothing of a refused one is stored or run.
TEST_F(QueryStoreTest, AStoredQueryThatIsNotOneDataStatementIsRefusedWithNothingStoredOrRun)
{
    QueryStore store(*m_year, QueryStore::Layout::DataFile);
    const char* refused[] = {
        "PRAGMA rekey = 'otra-clave'",
        "PRAGMA cipher_plaintext_header_size = 32",
        "PRAGMA journal_mode = OFF",
        "PRAGMA writable_schema = 1",
        "DROP TABLE Articulos",
        "ALTER TABLE Articulos ADD COLUMN x",
        "CREATE TABLE Copia AS SELECT * FROM Articulos",
        "ATTACH DATABASE 'otro' AS otro",
        "SELECT load_extension('x')",
        "SELECT 1; DELETE FROM Articulos",
    };
    for (const char* sql : refused) {
        EXPECT_EQ(errorOf([&] { store.save(QStringLiteral("Mala"), QString::fromLatin1(sql)); }).number(),
                  dberr::PermissionDenied)
            << sql;
        EXPECT_FALSE(store.exists(QStringLiteral("Mala"))) << sql;
    }
    // What the program's own queries do stays allowed, also on a table made when it runs.
    for (const char* sql : {"UPDATE Articulos SET Precio = Precio + :mas", "DELETE FROM Articulos WHERE Codigo = :c",
                            "INSERT INTO Articulos SELECT * FROM Articulos WHERE 0",
                            "INSERT INTO temp.Resumen SELECT * FROM Articulos", "SELECT 1;"})
        EXPECT_NO_THROW(store.save(QStringLiteral("Buena"), QString::fromLatin1(sql))) << sql;
    m_year->close();
    auto again = reopen(QStringLiteral("Empresa_2024"));
    EXPECT_EQ(scalar(*again, QStringLiteral("SELECT count(*) FROM Articulos")).toInt64(), 2);
}

// A year's stored text may have been changed behind the store (an old,
// restored or tampered year): every run of it is limited as outside SQL is,
// refused before it is prepared, and writes only what its process names.
TEST_F(QueryStoreTest, AStoredTextChangedBehindTheStoreRunsUnderTheLimitsOfOutsideSql)
{
    QueryStore store(*m_year, QueryStore::Layout::DataFile);
    store.save(QStringLiteral("Lista"), QStringLiteral("SELECT Codigo FROM Articulos"));
    const auto tamper = [&](const char* sql) {
        Command(*m_year, QStringLiteral("UPDATE NvQueryDefs SET SqlText = :sql WHERE Name = 'Lista'"))
            .bind(QStringLiteral("sql"), QString::fromLatin1(sql))
            .execute();
    };
    const auto bytes = [&] {
        QFile file(m_year->path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    for (const char* sql : {"PRAGMA rekey = 'otra-clave'", "PRAGMA key = 'otra-clave'", "PRAGMA writable_schema = 1",
                            "DROP TABLE Articulos", "ATTACH DATABASE 'otro' AS otro", "SELECT load_extension('x')"}) {
        SCOPED_TRACE(sql);
        tamper(sql);
        const QByteArray before = bytes();
        EXPECT_EQ(errorOf([&] { Recordset().openStatic(store.command(QStringLiteral("Lista"), QStringList())); })
                      .number(),
                  dberr::PermissionDenied);
        EXPECT_EQ(errorOf([&] { store.command(QStringLiteral("Lista")).execute(); }).number(), dberr::PermissionDenied);
        EXPECT_EQ(errorOf([&] { store.requirePermitted({QStringLiteral("Lista")}); }).number(),
                  dberr::PermissionDenied);
        EXPECT_EQ(bytes(), before);
    }
    tamper("UPDATE Articulos SET Precio = 0");
    EXPECT_EQ(errorOf([&] { store.command(QStringLiteral("Lista"), QStringList()).execute(); }).number(),
              dberr::PermissionDenied);
    EXPECT_EQ(store.command(QStringLiteral("Lista"), QStringList{u"articulos"_qs}).execute(), 2);
    // A statement prepared under wider limits never serves narrower ones.
    EXPECT_EQ(errorOf([&] { store.command(QStringLiteral("Lista"), QStringList()).execute(); }).number(),
              dberr::PermissionDenied);
    tamper("SELECT Codigo FROM Articulos");
    const QString frame = QStringLiteral("INSERT INTO Articulos (Codigo) SELECT Codigo FROM (%1)");
    EXPECT_EQ(errorOf([&] { store.framedCommand(QStringLiteral("Lista"), frame).execute(); }).number(),
              dberr::PermissionDenied);
    EXPECT_EQ(store.framedCommand(QStringLiteral("Lista"), frame, {QStringLiteral("Articulos")}).execute(), 2);
    EXPECT_EQ(errorOf([&] { store.framedCommand(QStringLiteral("Lista"), frame).execute(); }).number(),
              dberr::PermissionDenied);
}

TEST_F(QueryStoreTest, AQueryNamedLikeATableIsRefusedWithNothingStored)
{
    QueryStore store(*m_year, QueryStore::Layout::DataFile);
    EXPECT_THROW(store.save(QStringLiteral("Articulos"), QStringLiteral("SELECT 1")), NvError);
    EXPECT_FALSE(store.exists(QStringLiteral("Articulos")));
}

TEST_F(QueryStoreTest, TheBuildToolWritesAQueryFileFromTextSources)
{
    OpenOptions plain;
    plain.readOnly = true;
    plain.presenceLock = false;
    auto file = Connection::open(QStringLiteral(NV_SAMPLE_QDF), plain);
    const QList<QueryDef> queries = QueryStore(*file, QueryStore::Layout::QueryFile).list();
    ASSERT_EQ(queries.size(), 2);
    EXPECT_EQ(queries[0].name, u"Primera");
    EXPECT_EQ(queries[0].sql, u"SELECT 1 AS Uno");
    EXPECT_EQ(queries[1].name, u"Segunda");

    QueryStore year(*m_year, QueryStore::Layout::DataFile);
    for (const QueryDef& query : queries)
        year.save(query.name, query.sql);
    EXPECT_EQ(scalar(*m_year, QStringLiteral("SELECT Dos FROM Segunda")).toInt64(), 2);
}

}  // namespace
}  // namespace nv::db::test
