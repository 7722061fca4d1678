/*
 * Runs statements against a small keyed database and checks which ones the limits of
 * UntrustedSqlScope let through. The fixture makes one file with two tables; while a scope lives
 * on its connection, each Command on that connection is judged by it, and the limits go when the
 * scope is destroyed. The tests compare error numbers, then look at the stored schema and rows, so
 * a statement that fails only after doing damage is caught too. One test uses no scope at all: it
 * puts forbidden calls in views and triggers and lets the program's own statements reach them.
 */
#include "platform/db/UntrustedSqlScope.h"
#include "platform/db/tests/DbTestSupport.h"

namespace nv::db::test {
namespace {

class UntrustedSqlTest : public DbTest {
protected:
    void SetUp() override
    {
        m_file = create(QStringLiteral("Empresa_2026"));
        // Clientes plays the table that outside text may own and Cuentas the one it may only read.
        // The expected strings further down are built from these rows.
        exec(*m_file, QStringLiteral("CREATE TABLE Cuentas (Codigo TEXT, Nombre TEXT); "
                                     "INSERT INTO Cuentas VALUES ('1', 'Activo'), ('2', 'Pasivo'); "
                                     "CREATE TABLE Clientes (Codigo TEXT, Nombre TEXT); "
                                     "INSERT INTO Clientes VALUES ('C1', 'Ana')"));
    }

    // Gives the whole stored schema as one string, so a single comparison shows any object added,
    // dropped or altered. Sorting by name keeps the string independent of creation order.
    // Temporary objects are not in sqlite_master and need their own check.
    static QString schema(Connection& connection)
    {
        return scalar(connection, QStringLiteral("SELECT group_concat(type || ':' || name || ':' || sql, '|') "
                                                 "FROM (SELECT * FROM sqlite_master ORDER BY name)"))
            .toString();
    }

    std::shared_ptr<Connection> m_file;
};

// Outside text may read, write its own table and temporary ones; what would
// change the key, the journal, the schema or other tables, reach other files
// or end the caller's transaction is refused before it does anything.
TEST_F(UntrustedSqlTest, HostileStatementsAreRefusedAndTheFileStaysWhole)
{
    const QString elsewhere = path(QStringLiteral("copia.db"));
    // The temporary objects named like real tables matter because SQLite looks in temp first: a
    // temporary cuentas would hide the real one from later unqualified statements. The transaction
    // words are here because they would end or nest the caller's transaction.
    const QStringList hostile = {
        u"PRAGMA rekey = 'otra-clave'"_qs,
        u"PRAGMA key = 'otra-clave'"_qs,
        u"PRAGMA hexrekey = '00112233'"_qs,
        u"PRAGMA cipher_plaintext_header_size = 32"_qs,
        u"PRAGMA cipher_page_size = 1024"_qs,
        u"PRAGMA journal_mode = OFF"_qs,
        u"PRAGMA writable_schema = ON"_qs,
        u"PRAGMA user_version = 9"_qs,
        u"PRAGMA locking_mode = EXCLUSIVE"_qs,
        u"PRAGMA main.synchronous = OFF"_qs,
        u"DROP TABLE Cuentas"_qs,
        u"ALTER TABLE Cuentas ADD COLUMN Extra TEXT"_qs,
        u"CREATE TABLE Nueva (x)"_qs,
        u"CREATE INDEX ixCuentas ON Cuentas (Nombre)"_qs,
        u"CREATE VIEW Todas AS SELECT * FROM Cuentas"_qs,
        u"CREATE TRIGGER tr AFTER INSERT ON Clientes BEGIN DELETE FROM Cuentas; END"_qs,
        u"CREATE TEMP TRIGGER tr AFTER INSERT ON Clientes BEGIN DELETE FROM Cuentas; END"_qs,
        u"CREATE TEMP TABLE cuentas (Codigo TEXT, Nombre TEXT)"_qs,
        u"CREATE TEMP VIEW Clientes AS SELECT 1"_qs,
        u"DELETE FROM Cuentas"_qs,
        u"UPDATE Cuentas SET Nombre = 'x'"_qs,
        u"INSERT INTO Cuentas VALUES ('9', 'x')"_qs,
        u"ATTACH DATABASE '"_qs + elsewhere + u"' AS otra KEY ''"_qs,
        u"DETACH DATABASE otra"_qs,
        u"SELECT load_extension('/tmp/libnada.so')"_qs,
        u"SELECT sqlcipher_export('main')"_qs,
        u"BEGIN"_qs,
        u"COMMIT"_qs,
        u"ROLLBACK"_qs,
        u"SAVEPOINT s"_qs,
        u"RELEASE nv_1"_qs,
        u"VACUUM"_qs,
        u"ANALYZE"_qs,
    };
    const QString before = schema(*m_file);
    for (const QString& sql : hostile) {
        // A new scope for each statement, so that no refusal depends on what an earlier statement
        // left behind.
        const UntrustedSqlScope limits(*m_file, {u"clientes"_qs});
        const NvError error = errorOf([&] { Command(*m_file, sql).execute(); });
        // The exact number matters. COMMIT without a transaction or DETACH of an unknown name
        // would fail in SQLite anyway, and such an error would not show that the limits refused
        // it.
        EXPECT_EQ(error.number(), dberr::PermissionDenied)
            << sql.toStdString() << ": " << error.description().toStdString();
    }
    EXPECT_FALSE(QFile::exists(elsewhere));
    EXPECT_EQ(scalar(*m_file, QStringLiteral("PRAGMA journal_mode")).toString(), u"delete");
    // Covers the refused CREATE TEMP statements, which the schema comparison cannot see.
    EXPECT_EQ(scalar(*m_file, QStringLiteral("SELECT count(*) FROM sqlite_temp_master")).toInt64(), 0);
    EXPECT_EQ(schema(*m_file), before);
    // Closing first makes the checks below read what is stored in the file, not state held by this
    // connection.
    m_file->close();

    auto again = reopen(QStringLiteral("Empresa_2026"));
    EXPECT_EQ(schema(*again), before);
    EXPECT_EQ(scalar(*again, QStringLiteral("SELECT group_concat(Codigo || Nombre) FROM Cuentas")).toString(),
              u"1Activo,2Pasivo");
    EXPECT_EQ(scalar(*again, QStringLiteral("SELECT group_concat(Codigo || Nombre) FROM Clientes")).toString(),
              u"C1Ana");
    EXPECT_EQ(scalar(*again, QStringLiteral("PRAGMA user_version")).toInt64(), 0);
}

TEST_F(UntrustedSqlTest, OutsideTextReadsAndWritesItsOwnAndTemporaryTables)
{
    {
        // The scope names the table in lower case while the statements write Clientes, so this
        // also checks that case does not matter. The statements run in order and lean on each
        // other: C2 is inserted before it is deleted, and trabajo is created, filled, changed and
        // dropped.
        const UntrustedSqlScope limits(*m_file, {u"clientes"_qs});
        for (const QString& sql : {u"UPDATE Clientes SET Nombre = (SELECT Nombre FROM Cuentas WHERE Codigo = '1')"_qs,
                                   u"INSERT INTO clientes (Codigo, Nombre) VALUES ('C2', 'Luis')"_qs,
                                   u"DELETE FROM Clientes WHERE Codigo = 'C2'"_qs,
                                   u"CREATE TEMP TABLE trabajo (x)"_qs, u"INSERT INTO trabajo VALUES (1)"_qs,
                                   u"UPDATE temp.trabajo SET x = 2"_qs, u"DROP TABLE trabajo"_qs,
                                   u"PRAGMA table_info(Cuentas)"_qs})
            EXPECT_NO_THROW(Command(*m_file, sql).execute()) << sql.toStdString();
        // An inner scope never allows more than its outer one.
        const UntrustedSqlScope inner(*m_file, {u"Clientes"_qs, u"Cuentas"_qs});
        // The inner scope lists Cuentas but the outer one does not, so the delete stays refused.
        EXPECT_EQ(errorOf([&] { Command(*m_file, u"DELETE FROM Cuentas"_qs).execute(); }).number(),
                  dberr::PermissionDenied);
    }
    // C2 came and went, and C1 took the name of account 1 through the subquery: reading Cuentas is
    // allowed even where writing it is not.
    EXPECT_EQ(scalar(*m_file, QStringLiteral("SELECT group_concat(Codigo || Nombre) FROM Clientes")).toString(),
              u"C1Activo");
    // The program's own statements, a cached one included, run as before once the scope ends.
    Command remove(*m_file, u"DELETE FROM Cuentas WHERE Codigo = '2'"_qs);
    EXPECT_EQ(remove.execute(), 1);
    {
        // With no table named, no stored table may be written. The text equals that of the
        // statement just run, so a prepared copy of it must not slip past the limits.
        const UntrustedSqlScope limits(*m_file);
        EXPECT_EQ(errorOf([&] { Command(*m_file, u"DELETE FROM Cuentas WHERE Codigo = '2'"_qs).execute(); }).number(),
                  dberr::PermissionDenied);
    }
    // The same Command runs again after the scope. It returns 0 because its first run already
    // removed the row; what counts is that it raises no error.
    EXPECT_EQ(remove.execute(), 0);
}

// A read the program holds together inside outside text's limits (a report
// reading its stored query) ends its own transaction, so the next write starts.
// The file's schema is not trusted: a view or trigger of a tampered file that
// calls what loads code or copies the file is refused when the program's own
// statement reads the view or fires the trigger, before anything runs; one
// that calls the engine's and the program's harmless functions works.
TEST_F(UntrustedSqlTest, AViewOrTriggerBodyNeverCallsWhatOutsideTextMayNot)
{
    const QString elsewhere = path(QStringLiteral("copia.db"));
    // The program itself attaches the target. Without it sqlcipher_export would fail for lack of a
    // database, and the test would prove nothing about the refusal.
    exec(*m_file, u"ATTACH DATABASE '"_qs + elsewhere + u"' AS otra KEY ''"_qs);
    const struct {
        const char* what;
        const char* schema;
        const char* program;  // the program's own statement
    } cases[] = {
        {"view", "CREATE VIEW Todas AS SELECT Codigo, sqlcipher_export('otra') AS x FROM Cuentas", "SELECT * FROM Todas"},
        {"view upper case", "CREATE VIEW Todas AS SELECT SQLCIPHER_EXPORT('otra') AS x", "SELECT x FROM Todas"},
        {"view filter", "CREATE VIEW Todas AS SELECT * FROM Cuentas WHERE sqlcipher_export('otra') IS NULL",
         "SELECT count(*) FROM Todas"},
        {"view in a view", "CREATE VIEW Dentro AS SELECT sqlcipher_export('otra') AS x;"
                           "CREATE VIEW Todas AS SELECT * FROM Cuentas, Dentro", "SELECT Nombre FROM Todas"},
        {"code", "CREATE VIEW Todas AS SELECT load_extension('/tmp/libnada.so') AS x", "SELECT * FROM Todas"},
        {"trigger", "CREATE TRIGGER Copia AFTER INSERT ON Clientes BEGIN SELECT sqlcipher_export('otra'); END",
         "INSERT INTO Clientes VALUES ('C2', 'Eva')"},
    };
    const QString before = schema(*m_file);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The program creates the object with no scope active, to stand for a schema that came
        // with the file.
        exec(*m_file, QString::fromLatin1(c.schema));
        const NvError error = errorOf([&] { Command(*m_file, QString::fromLatin1(c.program)).execute(); });
        EXPECT_EQ(error.number(), dberr::PermissionDenied) << error.description().toStdString();
        EXPECT_EQ(scalar(*m_file, u"SELECT count(*) FROM otra.sqlite_master"_qs).toInt64(), 0) << "nothing copied";
        // In the trigger case the insert that fired it must be undone as well, so only the row
        // from SetUp is left.
        EXPECT_EQ(scalar(*m_file, u"SELECT count(*) FROM Clientes"_qs).toInt64(), 1);
        // The cases reuse the names Todas and Copia, so each one has to clear them before the
        // next.
        exec(*m_file, u"DROP VIEW IF EXISTS Todas; DROP VIEW IF EXISTS Dentro; DROP TRIGGER IF EXISTS Copia"_qs);
    }
    EXPECT_EQ(schema(*m_file), before);
    // SQLCipher's pragmas have no table form a view could read.
    exec(*m_file, u"CREATE VIEW Clave AS SELECT * FROM pragma_cipher_version"_qs);
    // Any error will do here, as the view fails because the table it names does not exist, not
    // because of a permission.
    EXPECT_NE(errorOf([&] { Command(*m_file, u"SELECT * FROM Clave"_qs).execute(); }).number(), 0);
    exec(*m_file, u"DROP VIEW Clave"_qs);
    EXPECT_NE(errorOf([&] { Command(*m_file, u"SELECT * FROM pragma_table_info('Cuentas')"_qs).execute(); }).number(), 0);
    // The engine's own functions and the program's run in a view and a trigger.
    exec(*m_file, u"CREATE VIEW Todas AS SELECT upper(Nombre) AS N, IIf(Codigo = '1', 'a', 'b') AS K,"
                  " Nz(NULL, 'z') AS Z, length(Nombre) AS L FROM Cuentas WHERE Nombre LIKE 'a%';"
                  "CREATE TRIGGER Copia AFTER INSERT ON Clientes BEGIN"
                  " UPDATE Cuentas SET Nombre = lower(Nombre) || IIf(1, 'x', 'y') WHERE Codigo = '1'; END"_qs);
    // LIKE ignores ASCII case, so 'a%' keeps only Activo: ACTIVO, then 'a' for code 1, 'z' for the
    // null and 6 for the length.
    EXPECT_EQ(scalar(*m_file, u"SELECT N || K || Z || L FROM Todas"_qs).toString(), u"ACTIVOaz6"_qs);
    // Fires the trigger, which turns Activo into activo and adds the 'x' that IIf picks.
    Command(*m_file, u"INSERT INTO Clientes VALUES ('C2', 'Eva')"_qs).execute();
    EXPECT_EQ(scalar(*m_file, u"SELECT Nombre FROM Cuentas WHERE Codigo = '1'"_qs).toString(), u"activox"_qs);
}

TEST_F(UntrustedSqlTest, AReadScopeInsideTheLimitsEndsItsTransaction)
{
    {
        const UntrustedSqlScope limits(*m_file);
        // Declared after the limits and so destroyed before them: its transaction has to end while
        // statements like COMMIT are still refused to outside text.
        const ReadScope together(*m_file);
        EXPECT_EQ(scalar(*m_file, QStringLiteral("SELECT count(*) FROM Cuentas")).toInt64(), 2);
    }
    Transaction write(*m_file);
    Command(*m_file, u"DELETE FROM Clientes"_qs).execute();
    write.commit();
    EXPECT_EQ(scalar(*m_file, QStringLiteral("SELECT count(*) FROM Clientes")).toInt64(), 0);
}

}  // namespace
}  // namespace nv::db::test
