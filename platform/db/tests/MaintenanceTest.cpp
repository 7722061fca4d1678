#include "platform/db/Catalogue.h"
#include "platform/db/Maintenance.h"
#include "platform/db/tests/DbTestSupport.h"

#include <QDir>
#include <QFile>

namespace nv::db::test {
namespace {

class MaintenanceTest : public DbTest {
protected:
    static QString rows(Connection& db, const QString& table)
    {
        return scalar(db, QStringLiteral("SELECT coalesce(group_concat(r, ';'), '') FROM (SELECT %1 AS r FROM %2 "
                                         "ORDER BY 1)")
                              .arg(QStringLiteral("quote(a) || ',' || quote(b)"), table))
            .toString();
    }
};

TEST_F(MaintenanceTest, CheckCompactAndExportKeepTheData)
{
    auto db = create(QStringLiteral("Empresa_2024"));
    exec(*db, QStringLiteral("CREATE TABLE t (a INTEGER, b TEXT); CREATE INDEX ti ON t (b)"));
    {
        Transaction tx(*db);
        Command insert(*db, QStringLiteral("INSERT INTO t VALUES (:a, :b)"));
        for (int i = 0; i < 500; ++i)
            insert.bind(QStringLiteral("a"), i).bind(QStringLiteral("b"), QString(100, QLatin1Char('x'))).execute();
        tx.commit();
    }
    exec(*db, QStringLiteral("DELETE FROM t WHERE a >= 2"));
    const qint64 before = QFileInfo(path(QStringLiteral("Empresa_2024"))).size();
    EXPECT_TRUE(integrityCheck(*db));
    compact(*db);
    EXPECT_LT(QFileInfo(path(QStringLiteral("Empresa_2024"))).size(), before);
    EXPECT_TRUE(integrityCheck(*db));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files).size(), 2);  // the file and its presence sidecar
    EXPECT_EQ(scalar(*reopen(QStringLiteral("Empresa_2024")), QStringLiteral("SELECT count(*) FROM t")).toInt64(), 2);
    EXPECT_EQ(errorOf([&] { reopen(QStringLiteral("Empresa_2024"), QString()); }).number(), dberr::NotADatabase);

    exportTo(*db, path(QStringLiteral("rebuilt")), QStringLiteral("otra-clave"));
    EXPECT_EQ(errorOf([&] { exportTo(*db, path(QStringLiteral("rebuilt")), Key); }).number(), dberr::CommandFailed);
    auto copy = reopen(QStringLiteral("rebuilt"), QStringLiteral("otra-clave"));
    EXPECT_EQ(rows(*copy, QStringLiteral("t")), rows(*db, QStringLiteral("t")));
    EXPECT_EQ(scalar(*copy, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'ti'")).toInt64(), 1);
}

TEST_F(MaintenanceTest, ADamagedFileFailsTheCheck)
{
    qint64 pageSize = 0;
    {
        auto db = create(QStringLiteral("roto"), QString());
        exec(*db, QStringLiteral("CREATE TABLE t (a, b); INSERT INTO t VALUES (1, randomblob(3000))"));
        pageSize = scalar(*db, QStringLiteral("PRAGMA page_size")).toInt64();
    }
    {
        QFile file(path(QStringLiteral("roto")));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.seek(pageSize);  // the table's root page: its header becomes nonsense
        file.write(QByteArray(16, '\xff'));
    }
    auto db = reopen(QStringLiteral("roto"), QString());
    EXPECT_FALSE(integrityCheck(*db));
}

TEST_F(MaintenanceTest, CopyTablesMatchesColumnsByNameFromTheSource)
{
    {
        auto source = create(QStringLiteral("viejo"), QString());
        exec(*source, QStringLiteral("CREATE TABLE Marcas (b TEXT, a INTEGER); INSERT INTO Marcas VALUES ('uno', 1);"
                                     "CREATE TABLE Sobra (x); INSERT INTO Sobra VALUES (1);"
                                     "CREATE TABLE marcas2 (a, b); INSERT INTO marcas2 VALUES (2, 'dos')"));
    }
    auto target = create(QStringLiteral("nuevo"));
    exec(*target, QStringLiteral("CREATE TABLE Marcas2 (a INTEGER, b TEXT, c TEXT DEFAULT 'nuevo');"
                                 "CREATE TABLE Marcas (a INTEGER, b TEXT, c TEXT DEFAULT 'nuevo')"));
    copyTables(*target, path(QStringLiteral("viejo")), QString());
    EXPECT_EQ(rows(*target, QStringLiteral("Marcas")), u"1,'uno'");
    EXPECT_EQ(rows(*target, QStringLiteral("Marcas2")), u"2,'dos'");
    EXPECT_EQ(scalar(*target, QStringLiteral("SELECT group_concat(c) FROM Marcas")).toString(), u"nuevo");
    EXPECT_EQ(query(*target, QStringLiteral("PRAGMA database_list")).recordCount(), 1);
}

TEST_F(MaintenanceTest, ASourceColumnTheTargetLacksFailsTheWholeCopy)
{
    {
        auto source = create(QStringLiteral("viejo"));
        exec(*source, QStringLiteral("CREATE TABLE Marcas (a, b); INSERT INTO Marcas VALUES (1, 'x');"
                                     "CREATE TABLE Zonas (a, b, extra); INSERT INTO Zonas VALUES (1, 'x', 0)"));
    }
    auto target = create(QStringLiteral("nuevo"));
    exec(*target, QStringLiteral("CREATE TABLE Marcas (a, b); CREATE TABLE Zonas (a, b)"));
    EXPECT_EQ(errorOf([&] { copyTables(*target, path(QStringLiteral("viejo")), Key); }).number(),
              dberr::CommandFailed);
    EXPECT_EQ(rows(*target, QStringLiteral("Marcas")), u"");
    EXPECT_EQ(errorOf([&] { copyTables(*target, path(QStringLiteral("viejo")), QStringLiteral("mala")); }).number(),
              dberr::WrongPassword);
    EXPECT_EQ(query(*target, QStringLiteral("PRAGMA database_list")).recordCount(), 1);
}

}  // namespace
}  // namespace nv::db::test
