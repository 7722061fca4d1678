/*
 * Creates, opens, shares and attaches real database files, and checks which keys and page sizes
 * are accepted, what a failure reports and what stays on disk. Many tests make a file in a scope
 * of its own, so that its connection is gone before the file is reopened or its bytes are read.
 * Errors are told apart by number, and by words in the description where the path or the cause
 * matters. SQLite is called directly in one place, to make a file with a page size that create
 * does not produce.
 */
#include "platform/db/tests/DbTestSupport.h"
#include "platform/files/WriteErrors.h"
#include "testsupport/FileSizeLimit.h"

#include <QFile>
#include <QFileInfo>
#include <sqlcipher/sqlite3.h>

namespace nv::db::test {
namespace {

class ConnectionTest : public DbTest {};

// Reads the whole file at once. If it cannot be opened the test is marked as failed but goes on
// with an empty array, so a caller that looks for missing words should also check the size.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST_F(ConnectionTest, EncryptedFileKeepsNothingReadableAndReopensWithItsKey)
{
    {
        auto db = create(QStringLiteral("empresa.nv1"));
        exec(*db, QStringLiteral("CREATE TABLE TablaSecreta (Nombre TEXT); "
                                 "INSERT INTO TablaSecreta VALUES ('ValorSecreto')"));
    }
    const QByteArray bytes = bytesOf(path(QStringLiteral("empresa.nv1")));
    EXPECT_GT(bytes.size(), 0);
    EXPECT_FALSE(bytes.contains("TablaSecreta"));
    EXPECT_FALSE(bytes.contains("ValorSecreto"));
    // A plain SQLite file begins with these words; their absence shows that the first page is
    // encrypted too.
    EXPECT_FALSE(bytes.contains("SQLite format 3"));

    auto db = reopen(QStringLiteral("empresa.nv1"));
    EXPECT_TRUE(db->isEncrypted());
    EXPECT_EQ(scalar(*db, QStringLiteral("SELECT Nombre FROM TablaSecreta")).toString(), u"ValorSecreto");
}

TEST_F(ConnectionTest, NewFilesHave4096BytePagesAndFilesWith1024BytePagesStillOpenAndAttach)
{
    // A file as the program made them before: SQLCipher's former page size.
    {
        sqlite3* old = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path(QStringLiteral("antiguo.nv1"))).constData(), &old), SQLITE_OK);
        const QByteArray key = Key.toUtf8();
        // The key must be set before the file is touched, and its length counts UTF-8 bytes, not
        // letters.
        sqlite3_key(old, key.constData(), int(key.size()));
        // The page size has to follow the key and come before the first access, because CREATE
        // TABLE writes the first page with whatever size is then in force.
        ASSERT_EQ(sqlite3_exec(old, "PRAGMA cipher_page_size=1024; CREATE TABLE t (x); INSERT INTO t VALUES ('viejo')",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(old);
    }
    auto current = create(QStringLiteral("nuevo.nv1"));
    EXPECT_EQ(scalar(*current, QStringLiteral("PRAGMA page_size")).toInt64(), 4096);
    // A negative cache_size counts KiB, so -65536 is 64 MiB and a lower number means a larger
    // cache.
    EXPECT_LE(scalar(*current, QStringLiteral("PRAGMA cache_size")).toInt64(), -65536) << "KiB for a large year";

    auto old = reopen(QStringLiteral("antiguo.nv1"));
    EXPECT_EQ(scalar(*old, QStringLiteral("PRAGMA page_size")).toInt64(), 1024);
    EXPECT_EQ(scalar(*old, QStringLiteral("SELECT x FROM t")).toString(), u"viejo");
    exec(*old, QStringLiteral("INSERT INTO t VALUES ('escrito')"));

    // The connection has 4096-byte pages and the attached file 1024, so attaching must find the
    // file's own size. The count of 2 includes the row written just above.
    current->attach(path(QStringLiteral("antiguo.nv1")), QStringLiteral("a"), Key);
    EXPECT_EQ(scalar(*current, QStringLiteral("SELECT count(*) FROM a.t")).toInt64(), 2);
    current->detach(QStringLiteral("a"));
    // This file does not exist yet: attaching makes it, and the first table gives it pages whose
    // size can be asked.
    current->attach(path(QStringLiteral("otro.nv1")), QStringLiteral("b"), Key);
    exec(*current, QStringLiteral("CREATE TABLE b.u (y)"));
    EXPECT_EQ(scalar(*current, QStringLiteral("PRAGMA b.page_size")).toInt64(), 4096) << "a file made by attaching";
    current->detach(QStringLiteral("b"));
    // The reverse direction. The file has no tables, so the count is 0, but reading it at all
    // needs the right key and page size.
    old->attach(path(QStringLiteral("nuevo.nv1")), QStringLiteral("n"), Key);
    EXPECT_EQ(scalar(*old, QStringLiteral("SELECT count(*) FROM n.sqlite_master")).toInt64(), 0);
    EXPECT_EQ(errorOf([&] { old->attach(path(QStringLiteral("antiguo.nv1")), QStringLiteral("w"), u"otra"_qs); })
                  .number(),
              dberr::WrongPassword);
}

TEST_F(ConnectionTest, NewEncryptedFileWithoutTablesAlreadyNeedsItsKey)
{
    // SQLite normally leaves a new file empty until something is written, and any key would then
    // seem to fit. Creating the file must therefore write an encrypted page even without tables.
    create(QStringLiteral("nuevo.nv1"));
    EXPECT_EQ(errorOf([&] { reopen(QStringLiteral("nuevo.nv1"), QStringLiteral("otra")); }).number(),
              dberr::WrongPassword);
}

TEST_F(ConnectionTest, WrongOrMissingKeyGivesAClearErrorAndLeavesTheFileAlone)
{
    {
        auto db = create(QStringLiteral("empresa.nv1"));
        exec(*db, QStringLiteral("CREATE TABLE t (x)"));
    }
    const QByteArray before = bytesOf(path(QStringLiteral("empresa.nv1")));
    struct Case {
        QString key;
        qint32 number;
    };
    // A missing key reports another error than a wrong one: without a key the file is opened as a
    // plain database, and its encrypted start is not one.
    for (const Case& c : {Case{QStringLiteral("clave-equivocada"), dberr::WrongPassword},
                          Case{QString(), dberr::NotADatabase}}) {
        const NvError error = errorOf([&] { reopen(QStringLiteral("empresa.nv1"), c.key); });
        EXPECT_EQ(error.number(), c.number) << error.what();
        EXPECT_FALSE(error.description().isEmpty());
        EXPECT_FALSE(error.description().contains(Key));
        // The key is checked for emptiness first because contains answers true for an empty
        // string.
        EXPECT_FALSE(!c.key.isEmpty() && error.description().contains(c.key));
    }
    EXPECT_EQ(bytesOf(path(QStringLiteral("empresa.nv1"))), before);
    // A refused open must not leave a journal, which SQLite could take for an interrupted write at
    // the next open.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("empresa.nv1-journal"))));
}

TEST_F(ConnectionTest, FilesThatAreNoEncryptedDatabaseAreToldApart)
{
    {
        QFile text(path(QStringLiteral("nota.txt")));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(QByteArray(4096, 'x'));
    }
    {
        auto plain = create(QStringLiteral("consultas.qdf"), QString());
        exec(*plain, QStringLiteral("CREATE TABLE q (x)"));
        EXPECT_FALSE(plain->isEncrypted());
    }
    EXPECT_EQ(errorOf([&] { reopen(QStringLiteral("nota.txt"), QString()); }).number(), dberr::NotADatabase);
    // A plain database opened with a key is reported as no database, not as a wrong password. The
    // line below opens it without a key.
    EXPECT_EQ(errorOf([&] { reopen(QStringLiteral("consultas.qdf")); }).number(), dberr::NotADatabase);
    EXPECT_NO_THROW(reopen(QStringLiteral("consultas.qdf"), QString()));
}

TEST_F(ConnectionTest, AFileThatCannotBeReadIsNamedWithItsLikelyCause)
{
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    {
        auto db = create(QStringLiteral("dañado.nv1"));
        // Two thousand rows of 200 random bytes make about 400,000 bytes, far more than the two
        // pages that the truncated copy keeps.
        exec(*db, QStringLiteral("CREATE TABLE t (x); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                 "WHERE i < 2000) INSERT INTO t SELECT randomblob(200) FROM n"));
    }
    QByteArray damaged = bytesOf(path(QStringLiteral("dañado.nv1")));
    write(QStringLiteral("truncado.nv1"), damaged.left(2 * 4096));
    // Replaces bytes 100 to 149, inside the first page, and keeps the length, so the file's size
    // gives no hint of the damage.
    damaged.replace(100, 50, QByteArray(50, 'z'));
    write(QStringLiteral("dañado.nv1"), damaged);
    write(QStringLiteral("vacio.nv1"), {});
    write(QStringLiteral("texto.nv1"), QByteArray("Esto no es una base de datos\n").repeated(200));
    QByteArray noise(8192, '\0');
    // Computed noise is the same on every run, so a failure can be repeated; the first two bytes
    // are 13 and 151.
    for (qsizetype i = 0; i < noise.size(); ++i)
        noise[i] = char((i * 7919 + 13) % 251);
    write(QStringLiteral("ruido.nv1"), noise);

    struct Case {
        const char* name;
        const char* cause;
    };
    for (const Case& c : {Case{"vacio.nv1", "vacío"}, Case{"texto.nv1", "README"}, Case{"ruido.nv1", "README"},
                          Case{"dañado.nv1", "dañado"}, Case{"truncado.nv1", "dañado"}}) {
        const QString file = path(QString::fromUtf8(c.name));
        // The query is inside errorOf as well, so the test accepts a failure on opening or on the
        // first read.
        const NvError error = errorOf([&] {
            auto db = reopen(QString::fromUtf8(c.name));
            scalar(*db, QStringLiteral("SELECT count(*) FROM t"));
        });
        EXPECT_TRUE(error.description().contains(QFileInfo(file).canonicalFilePath())) << error.what();
        EXPECT_TRUE(error.description().contains(QString::fromUtf8(c.cause))) << error.what();
    }
}

// A write that finds no room says so, naming the file, whatever the engine
// met: a file at its page limit, a file that may not grow (as on a full disk),
// an attached file at its limit (both files named), an attached file that may
// not grow (named alone: the engine's own record of the cause is gone by the
// time the write is given up), a plain copy. Nothing of the write stays.
TEST_F(ConnectionTest, AFullDiskIsSaidWithTheFileThatCouldNotBeWritten)
{
    const QString main = QFileInfo(path(QStringLiteral("Empresa_2026"))).absoluteFilePath();
    const QString other = QFileInfo(path(QStringLiteral("Empresa_2027"))).absoluteFilePath();
    auto file = create(QStringLiteral("Empresa_2026"));
    exec(*file, QStringLiteral("CREATE TABLE t (x BLOB); INSERT INTO t VALUES (zeroblob(100))"));
    create(QStringLiteral("Empresa_2027"))->close();
    exec(*file, u"ATTACH DATABASE '"_qs + other + u"' AS siguiente KEY '"_qs + Key
                    + u"'; CREATE TABLE siguiente.t (x BLOB)"_qs);
    const QString full = QStringLiteral("El disco está lleno: no se pudo escribir el archivo ");
    // Setting a file's page limit to its present count leaves it no page to grow by. The
    // 100,000-byte blob needs about 25 pages of 4096 bytes.
    const auto pages = [&](const char* schema) {
        return scalar(*file, QStringLiteral("PRAGMA %1.page_count").arg(QLatin1String(schema))).toString();
    };
    const struct {
        const char* what;
        QString pageLimit;  // what keeps a file from growing, or
        QString sizeLimit;  // the file no file may grow past
        const char* write;
        QString named;
    } cases[] = {
        {"page limit", u"PRAGMA main.max_page_count = "_qs + pages("main"), {},
         "INSERT INTO t VALUES (zeroblob(100000))", full + main},
        {"size limit", {}, main, "INSERT INTO t VALUES (zeroblob(100000))", full + main},
        {"attached file", u"PRAGMA siguiente.max_page_count = "_qs + pages("siguiente"), {},
         "INSERT INTO siguiente.t VALUES (zeroblob(100000))", full + main + u" o el archivo "_qs + other},
        {"attached file that may not grow", {}, other, "INSERT INTO siguiente.t VALUES (zeroblob(100000))",
         full + other + u'.'},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.pageLimit.isEmpty())
            exec(*file, c.pageLimit);
        const NvError error = errorOf([&] {
            // Declared before the transaction, so it is destroyed after it: a write that fails is
            // also undone while the limit still holds. The size is taken now, which leaves the
            // file no byte to grow.
            const nv::test::FileSizeLimit limit(c.sizeLimit.isEmpty() ? RLIM_INFINITY : QFileInfo(c.sizeLimit).size());
            Transaction write(*file);
            Command(*file, QString::fromLatin1(c.write)).execute();
            write.commit();
        });
        // Only the start is compared, as more text may follow the name. In the last case the
        // expected text includes the full stop, which proves that no second file is named.
        EXPECT_TRUE(NvError::shownText(error.description()).startsWith(c.named)) << error.description().toStdString();
        // The page limits belong to the connection and would otherwise make the next case fail for
        // the wrong reason.
        exec(*file, QStringLiteral("PRAGMA main.max_page_count = 1000000; PRAGMA siguiente.max_page_count = 1000000"));
        // The two counts are joined as text: "10" means one row in t, from the setup, and none in
        // siguiente.t.
        EXPECT_EQ(scalar(*file, QStringLiteral("SELECT (SELECT count(*) FROM t) || (SELECT count(*) FROM siguiente.t)"))
                      .toString(),
                  u"10"_qs);
    }

    // A plain file copied where it has no room: named as such, and nothing of it left.
    const QString copy = path(QStringLiteral("copia"));
    const NvError error = errorOf([&] {
        // Half the size of the source lets the copy begin and then fail partway, so there is a
        // partial file to remove.
        const nv::test::FileSizeLimit limit(QFileInfo(main).size() / 2);
        files::copyFile(main, copy, QStringLiteral("prueba"));
    });
    EXPECT_EQ(NvError::shownText(error.description()).left(full.size() + copy.size()),
              full + QFileInfo(copy).absoluteFilePath());
    EXPECT_FALSE(QFile::exists(copy));
}

TEST_F(ConnectionTest, CreateRefusesAnExistingFileAndOpenAMissingOne)
{
    create(QStringLiteral("a.nv1"));
    EXPECT_EQ(errorOf([&] { create(QStringLiteral("a.nv1")); }).number(), dberr::CommandFailed);
    // Opening must not create the file, although SQLite would do so by default.
    EXPECT_EQ(errorOf([&] { reopen(QStringLiteral("falta.nv1")); }).number(), dberr::CommandFailed);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("falta.nv1"))));
}

TEST_F(ConnectionTest, EveryConnectionUsesARollbackJournalAndMemoryTemporaries)
{
    auto db = create(QStringLiteral("a.nv1"));
    EXPECT_EQ(scalar(*db, QStringLiteral("PRAGMA journal_mode")).toString(), u"delete");
    // The value 2 is SQLite's number for keeping temporary tables in memory.
    EXPECT_EQ(scalar(*db, QStringLiteral("PRAGMA temp_store")).toInt64(), 2);
}

TEST_F(ConnectionTest, SharedAnswersTheLiveConnectionOfAFileOnlyForTheSameKey)
{
    create(QStringLiteral("a.nv1"));
    OpenOptions options;
    options.key = Key;
    auto first = Connection::shared(path(QStringLiteral("a.nv1")), options);
    // The same file spelled with an extra "/./" must find the live connection, so paths are
    // compared after being resolved.
    auto second = Connection::shared(m_dir.path() + QStringLiteral("/./a.nv1"), options);
    EXPECT_EQ(first, second);

    OpenOptions wrong = options;
    wrong.key = QStringLiteral("otra");
    // A live connection for the path does not spare the caller the key check.
    EXPECT_EQ(errorOf([&] { Connection::shared(path(QStringLiteral("a.nv1")), wrong); }).number(),
              dberr::WrongPassword);

    first->close();
    // After this, first still holds the closed object. That keeps its address in use, so the
    // comparison below cannot fail by chance when the new connection is allocated.
    second.reset();
    auto third = Connection::shared(path(QStringLiteral("a.nv1")), options);
    EXPECT_NE(third, first);
    EXPECT_TRUE(third->isOpen());
}

TEST_F(ConnectionTest, AClosedConnectionRaisesInsteadOfCrashing)
{
    auto db = create(QStringLiteral("a.nv1"));
    db->close();
    EXPECT_FALSE(db->isOpen());
    EXPECT_EQ(errorOf([&] { exec(*db, QStringLiteral("SELECT 1")); }).number(), dberr::CommandFailed);
    EXPECT_EQ(errorOf([&] { Command(*db, QStringLiteral("SELECT 1")).execute(); }).number(), dberr::CommandFailed);
}

TEST_F(ConnectionTest, AMemoryDatabaseHasTheSameRulesAndLeavesNoFile)
{
    auto scratch = Connection::openMemory();
    exec(*scratch, QStringLiteral("CREATE TABLE r (n TEXT COLLATE NVTEXT); INSERT INTO r VALUES ('Ñu')"));
    // SQLite's own LIKE ignores case for ASCII letters alone, so matching Ñ with ñ needs the
    // connection's own rules, in memory as in a file.
    EXPECT_EQ(scalar(*scratch, QStringLiteral("SELECT count(*) FROM r WHERE n = 'ñU' AND n LIKE 'ñ%'")).toInt64(), 1);
    // Year is not a function of SQLite; the connection must register it for memory databases too.
    EXPECT_EQ(scalar(*scratch, QStringLiteral("SELECT Year('2024-05-01')")).toInt64(), 2024);
    // Another call gives a separate database, not the one already open.
    EXPECT_NE(Connection::openMemory(), scratch);
    EXPECT_FALSE(QFile::exists(QStringLiteral(":memory:")));
}

}  // namespace
}  // namespace nv::db::test
