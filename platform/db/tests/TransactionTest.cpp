/*
 * Checks transactions on one connection and between several: nested levels, lock waits, read
 * scopes, change stamps, commit and rollback hooks, flat levels and triggers set aside. Most tests
 * write codes to Marcas and read them back with codes(), often from a second connection to see
 * what was really committed. The UNIQUE constraint on Codigo doubles as the way to make a
 * statement fail on demand. Guards are closed by block ends, so the order of declarations and
 * braces is part of what is tested.
 */
#include "platform/db/tests/DbTestSupport.h"

#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

namespace nv::db::test {
namespace {

class TransactionTest : public DbTest {
protected:
    void SetUp() override
    {
        m_db = create(QStringLiteral("año.nv1"));
        exec(*m_db, QStringLiteral("CREATE TABLE Marcas (Codigo TEXT UNIQUE, Nombre TEXT)"));
    }

    // Takes the connection as an argument so that tests can write through a second one as well as
    // through m_db.
    static void insert(Connection& db, const QString& code)
    {
        Command(db, QStringLiteral("INSERT INTO Marcas (Codigo) VALUES (:c)")).bind(QStringLiteral("c"), code).execute();
    }

    static QString codes(Connection& db)
    {
        // group_concat over no rows is NULL, which coalesce turns into an empty text. The inner
        // SELECT sorts, so the result does not depend on the order of insertion.
        return scalar(db, QStringLiteral("SELECT coalesce(group_concat(Codigo, ','), '') FROM "
                                         "(SELECT Codigo FROM Marcas ORDER BY Codigo)"))
            .toString();
    }

    std::shared_ptr<Connection> m_db;
};

TEST_F(TransactionTest, AFailureAfterTheSecondWriteLeavesNoneOfThem)
{
    const NvError error = errorOf([&] {
        Transaction tx(*m_db);
        insert(*m_db, QStringLiteral("A"));
        insert(*m_db, QStringLiteral("B"));
        // Throws before commit() is reached, so the guard's destructor has to undo both earlier
        // inserts.
        insert(*m_db, QStringLiteral("A"));  // duplicate
        tx.commit();
    });
    EXPECT_EQ(error.number(), dberr::IntegrityViolation);
    // A duplicate must not look like a lock conflict, or a caller that retries on conflicts would
    // repeat a write that cannot succeed.
    EXPECT_FALSE(isLockConflict(error));
    EXPECT_EQ(m_db->transactionLevel(), 0);
    EXPECT_EQ(codes(*m_db), u"");
}

TEST_F(TransactionTest, AFailedNestedLevelRollsBackOnlyItself)
{
    // Opened directly, without a guard, so this level has to outlive the failure of the guarded
    // one inside it.
    EXPECT_EQ(m_db->beginTrans(), 1);
    insert(*m_db, QStringLiteral("A"));
    EXPECT_THROW(
        {
            Transaction inner(*m_db);
            EXPECT_EQ(inner.level(), 2);
            insert(*m_db, QStringLiteral("B"));
            insert(*m_db, QStringLiteral("A"));
            inner.commit();
        },
        NvError);
    EXPECT_EQ(m_db->transactionLevel(), 1);
    // The outer level is still usable after the inner failure. Of the five inserts only B and the
    // second A are lost, which leaves A, C and D.
    insert(*m_db, QStringLiteral("C"));
    EXPECT_EQ(m_db->beginTrans(), 2);
    insert(*m_db, QStringLiteral("D"));
    m_db->commitTrans();
    m_db->commitTrans();
    EXPECT_EQ(codes(*m_db), u"A,C,D");
}

TEST_F(TransactionTest, CommitOrRollbackWithoutATransactionIsAnError)
{
    EXPECT_EQ(errorOf([&] { m_db->commitTrans(); }).number(), dberr::CommandFailed);
    EXPECT_EQ(errorOf([&] { m_db->rollbackTrans(); }).number(), dberr::CommandFailed);
}

TEST_F(TransactionTest, AWriterWaitsItsLockTimeAndThenRaisesALockConflict)
{
    // Number of tries and milliseconds for each: 5 times 4 makes about 20 ms, so the conflict
    // comes quickly.
    auto other = reopen(QStringLiteral("año.nv1"), Key, {5, 4});
    Transaction tx(*m_db);
    insert(*m_db, QStringLiteral("A"));
    // beginTrans() alone must conflict too, which means that a transaction takes the write lock
    // when it begins and not at its first write. The list type is spelled out because the two
    // lambdas have different types.
    for (auto write : std::initializer_list<std::function<void()>>{
             [&] { insert(*other, QStringLiteral("B")); }, [&] { other->beginTrans(); }}) {
        const NvError error = errorOf(write);
        EXPECT_TRUE(isLockConflict(error)) << error.what();
        // A begin that failed must not be counted, or the next write would wait for a commit that
        // never comes.
        EXPECT_EQ(other->transactionLevel(), 0);
    }
    tx.commit();
    insert(*other, QStringLiteral("B"));
    EXPECT_EQ(codes(*m_db), u"A,B");
}

TEST_F(TransactionTest, AWriterSucceedsWhenTheHolderCommitsWithinItsLockTime)
{
    auto other = reopen(QStringLiteral("año.nv1"), Key, {20, 500});  // ten seconds at most
    m_db->setLockWait({20, 500});
    m_db->beginTrans();
    insert(*m_db, QStringLiteral("A"));

    // Written by the thread and read only after join(), so it needs no lock.
    std::optional<NvError> failure;
    std::thread writer([&] {
        // An exception that left the thread function would end the whole process, so it is carried
        // out through `failure`.
        try {
            insert(*other, QStringLiteral("B"));
        } catch (const NvError& error) {
            failure = error;
        }
    });
    // The outcome does not hang on this delay: if the thread starts late, its insert simply finds
    // the lock free.
    QThread::msleep(100);  // the writer is waiting now (or soon)
    m_db->commitTrans();
    writer.join();
    EXPECT_FALSE(failure) << (failure ? failure->what() : "");
    EXPECT_EQ(codes(*m_db), u"A,B");
}

TEST_F(TransactionTest, BusyWritersTakeTurnsAndNoneGivesUpWhileTheOthersCommit)
{
    // Every writer keeps committing until each has its share, so a writer left
    // waiting while the others commit would wait out its lock time and fail.
    constexpr int Writers = 3;
    constexpr int Share = 20;
    // One connection for each thread, all opened here before any thread starts.
    std::vector<std::shared_ptr<Connection>> connections;
    for (int w = 0; w < Writers; ++w)
        connections.push_back(reopen(QStringLiteral("año.nv1"), Key, LockWait::yearFile()));
    // Counts the writers that have reached their share, not the commits.
    std::atomic<int> served{0};
    std::atomic<bool> failed{false};
    // Sized in advance and indexed by writer, so each thread touches only its own element and the
    // vector never moves. The totals are read after the threads are joined.
    std::vector<int> commits(Writers, 0);
    std::vector<std::thread> threads;
    for (int w = 0; w < Writers; ++w) {
        threads.emplace_back([&, w] {
            Connection& db = *connections[size_t(w)];
            // Each writer starts again the moment it has committed, as a posting loop does.
            for (int n = 0; served < Writers && !failed; ++n) {
                try {
                    Transaction tx(db);
                    // Writer and round together make the code unique, for example "2-17", so a
                    // duplicate cannot be the cause of a failure.
                    insert(db, QStringLiteral("%1-%2").arg(w).arg(n));
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // work inside the transaction
                    tx.commit();
                } catch (const NvError& error) {
                    ADD_FAILURE() << "writer " << w << ": " << error.what();
                    failed = true;
                    return;
                }
                // Equality, not at least: a writer is counted once, at its twentieth commit,
                // however many follow.
                if (++commits[size_t(w)] == Share)
                    ++served;
            }
        });
    }
    // Joined before any ASSERT can leave the test, because destroying a running std::thread ends
    // the process.
    for (std::thread& thread : threads)
        thread.join();
    ASSERT_FALSE(failed);
    int total = 0;
    for (int w = 0; w < Writers; ++w) {
        EXPECT_GE(commits[size_t(w)], Share) << "writer " << w;
        total += commits[size_t(w)];
    }
    // Each reported commit has to be a stored row, and no other rows may be there.
    EXPECT_EQ(scalar(*m_db, QStringLiteral("SELECT COUNT(*) FROM Marcas")).toString(), QString::number(total));
}

TEST_F(TransactionTest, AnOpenKeysetRecordsetDoesNotHoldOffAnotherWriter)
{
    insert(*m_db, QStringLiteral("A"));
    Recordset rs;
    // The recordset stays open across the other connection's write. A read lock held by it would
    // make the commit below fail after about 20 ms.
    rs.openKeyset(Command(*m_db, QStringLiteral("SELECT * FROM Marcas")));
    ASSERT_FALSE(rs.eof());
    auto other = reopen(QStringLiteral("año.nv1"), Key, {5, 4});
    {
        Transaction tx(*other);
        insert(*other, QStringLiteral("B"));
        Command(*other, QStringLiteral("UPDATE Marcas SET Nombre = 'Uno' WHERE Codigo = 'A'")).execute();
        EXPECT_NO_THROW(tx.commit());
    }
    // Moving to the row again reads its present values, so the other connection's update shows
    // without reopening.
    rs.moveFirst();
    EXPECT_EQ(rs.field(QStringLiteral("Nombre")).toString(), u"Uno");
}

TEST_F(TransactionTest, AReadScopeSharesOneLookAndEndsBeforeAnyWrite)
{
    insert(*m_db, QStringLiteral("A"));
    auto other = reopen(QStringLiteral("año.nv1"), Key, {5, 4});
    {
        // The scope holds the database from its first read on, so the read on the next line is
        // what makes the other connection's write fail.
        const ReadScope reads(*m_db);
        EXPECT_EQ(codes(*m_db), u"A");
        // Held: another's write waits for it.
        EXPECT_TRUE(isLockConflict(errorOf([&] { insert(*other, QStringLiteral("X")); })));
        {
            const ReadScope inner(*m_db);
            EXPECT_EQ(codes(*m_db), u"A");
        }
        // A write of its own ends it and stands at once, seen by the others.
        insert(*m_db, QStringLiteral("B"));
        // The write opened no level of its own that could be left hanging; the other connection
        // sees B while `reads` is still alive.
        EXPECT_EQ(m_db->transactionLevel(), 0);
        EXPECT_EQ(codes(*other), u"A,B");
        // Succeeds inside the block because the write above already ended the shared read.
        insert(*other, QStringLiteral("C"));
    }
    {
        const ReadScope reads(*m_db);
        EXPECT_EQ(codes(*m_db), u"A,B,C");
        // So does a transaction begun, which commits as usual.
        Transaction tx(*m_db);
        insert(*m_db, QStringLiteral("D"));
        tx.commit();
        EXPECT_EQ(codes(*m_db), u"A,B,C,D");
        m_db->executeScript(QStringLiteral("CREATE TABLE Lineas (Codigo TEXT)"));
    }
    // Gone with its scope: nothing held.
    insert(*other, QStringLiteral("E"));
    {
        // Inside a transaction it adds nothing: a rollback takes back what the transaction wrote.
        Transaction tx(*m_db);
        insert(*m_db, QStringLiteral("F"));
        {
            const ReadScope reads(*m_db);
            EXPECT_EQ(codes(*m_db), u"A,B,C,D,E,F");
        }
        // The scope inside the transaction closed without closing the level it found.
        EXPECT_EQ(m_db->transactionLevel(), 1);
        tx.rollback();
    }
    EXPECT_EQ(codes(*other), u"A,B,C,D,E");
    // Nor inside a savepoint that a script opened: the script's own release ends it.
    m_db->executeScript(QStringLiteral("SAVEPOINT nv_script"));
    insert(*m_db, QStringLiteral("G"));
    {
        const ReadScope reads(*m_db);
        EXPECT_EQ(codes(*m_db), u"A,B,C,D,E,G");
    }
    m_db->executeScript(QStringLiteral("RELEASE nv_script"));
    EXPECT_EQ(codes(*other), u"A,B,C,D,E,G");
}

// Equal stamps promise that nothing was written in between, by any connection.
TEST_F(TransactionTest, TheChangeStampMovesWithEveryCommittedWriteAndOnlyThen)
{
    auto other = reopen(QStringLiteral("año.nv1"), Key, {5, 4});
    // Takes the stamp on m_db before and after the work, whichever connection did the writing.
    const auto unchangedBy = [&](const std::function<void()>& work) {
        const Connection::ChangeStamp before = m_db->changeStamp();
        work();
        return m_db->changeStamp() == before;
    };
    struct Case {
        const char* what;
        std::function<void()> work;
        bool unchanged;
    };
    // The cases run in this order on one table, so every insert uses a code of its own to avoid a
    // duplicate. A rolled back transaction must leave the stamp as it was, although it wrote in
    // the meantime.
    const Case cases[] = {
        {"reads", [&] { codes(*m_db); codes(*other); }, true},
        {"an own write", [&] { insert(*m_db, QStringLiteral("A")); }, false},
        {"an own transaction", [&] {
             Transaction tx(*m_db);
             insert(*m_db, QStringLiteral("B"));
             tx.commit();
         }, false},
        {"an own transaction rolled back", [&] {
             Transaction tx(*m_db);
             insert(*m_db, QStringLiteral("C"));
             tx.rollback();
         }, true},
        {"another's write", [&] { insert(*other, QStringLiteral("D")); }, false},
        {"another's write while a read scope is open", [&] {
             // Nothing has been read through this scope yet, so it holds no lock and the other
             // connection's insert goes through; compare the read scope test, where a read comes
             // first and the insert is refused.
             const ReadScope reads(*m_db);
             insert(*other, QStringLiteral("E"));
         }, false},
        {"a script", [&] { m_db->executeScript(QStringLiteral("CREATE TABLE Lineas (Codigo TEXT)")); }, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unchangedBy(c.work), c.unchanged) << c.what;
}

TEST_F(TransactionTest, TheGuardRollsBackEveryLevelItOpened)
{
    {
        Transaction outer(*m_db);
        insert(*m_db, QStringLiteral("A"));
        // The outer guard must close this second level together with its own.
        m_db->beginTrans();  // left open by mistake
        insert(*m_db, QStringLiteral("B"));
    }
    EXPECT_EQ(m_db->transactionLevel(), 0);
    EXPECT_EQ(codes(*m_db), u"");
}

struct HookCase {
    const char* name;
    // Steps: "begin", "commit", "rollback", or "hook:<x>" (a commit and a rollback hook named x).
    const char* steps;
    // The hooks expected to run, in order, as "commit:<x>" or "rollback:<x>".
    QStringList ran;
};


// Plays the short step scripts of HookCase against m_db and records which hooks ran. Both a commit
// and a rollback hook are set for each name, so the record shows the fate of the level they were
// set in. Every script closes the levels it opens, which matters because the hooks write to a
// local list of run().
class TransactionHooksTest : public TransactionTest, public ::testing::WithParamInterface<HookCase> {
protected:
    // Runs the case's steps; with `flat`, the levels inside the outermost are counted only.
    QStringList run(bool flat)
    {
        QStringList ran;
        std::optional<FlatLevels> counted;
        for (const QString& step : QString::fromLatin1(GetParam().steps).split(u' ')) {
            if (step == u"begin") {
                m_db->beginTrans();
                // FlatLevels needs an open transaction, so it is made right after the outermost
                // begin. A script that begins a second transaction replaces the earlier object
                // through emplace.
                if (flat && m_db->transactionLevel() == 1)
                    counted.emplace(*m_db);
            } else if (step == u"commit") {
                m_db->commitTrans();
            } else if (step == u"rollback") {
                m_db->rollbackTrans();
            } else {
                // The part after the colon: "hook:a" gives "a".
                const QString name = step.section(u':', 1);
                m_db->afterCommit([&ran, name] { ran << u"commit:"_qs + name; });
                m_db->onRollback([&ran, name] { ran << u"rollback:"_qs + name; });
            }
        }
        // The scripts write no rows, so even a rolled back inner level leaves nothing behind that
        // would spoil the scope.
        EXPECT_FALSE(counted && counted->spoiled());
        return ran;
    }
};

TEST_P(TransactionHooksTest, HooksFollowTheFateOfTheirLevel)
{
    EXPECT_EQ(run(false), GetParam().ran);
    // The second run uses the same connection, so the first must have closed every level.
    EXPECT_EQ(m_db->transactionLevel(), 0);
    // Levels counted without savepoints run the same hooks at the same moments.
    EXPECT_EQ(run(true), GetParam().ran);
    EXPECT_EQ(m_db->transactionLevel(), 0);
}

TEST_F(TransactionTest, FlatLevelsKeepTheirWritesWithTheirLevelAndARolledBackOneThatWroteSpoilsTheScope)
{
    {
        Transaction outer(*m_db);
        // Made after the transaction it counts levels in; from here on inner levels have no
        // savepoint, and a rollback of one cannot take back its rows.
        FlatLevels flat(*m_db);
        {
            // Ends without commit(), but with nothing written there is nothing left over, so the
            // scope stays unspoiled.
            Transaction nothing(*m_db);  // rolled back without a write
            EXPECT_EQ(nothing.level(), 2);
        }
        EXPECT_FALSE(flat.spoiled());
        {
            Transaction kept(*m_db);
            insert(*m_db, QStringLiteral("A"));
            {
                // This level is rolled back too, yet its only statement failed and left no row, so
                // the scope is still good.
                Transaction failed(*m_db);
                EXPECT_THROW(insert(*m_db, QStringLiteral("A")), NvError);  // the engine undid the statement
            }
            EXPECT_FALSE(flat.spoiled());
            kept.commit();
        }
        QStringList undone;
        {
            // B was really written and the level is dropped. Without a savepoint the row remains,
            // which spoils the scope; the rollback hook runs all the same.
            Transaction dropped(*m_db);
            insert(*m_db, QStringLiteral("B"));
            m_db->onRollback([&] { undone << u"B"_qs; });
        }
        EXPECT_TRUE(flat.spoiled());
        EXPECT_EQ(undone, QStringList{u"B"_qs});
        // The counted level's write waits for the level that holds it.
        EXPECT_EQ(codes(*m_db), u"A,B");
        // Rolling back the whole transaction is what removes the leftover B.
        outer.rollback();
    }
    EXPECT_EQ(codes(*m_db), u"");
    {
        Transaction outer(*m_db);
        {
            FlatLevels flat(*m_db);
            Transaction kept(*m_db);
            insert(*m_db, QStringLiteral("C"));
            kept.commit();
            EXPECT_FALSE(flat.spoiled());
        }
        // Out of the scope a level has its savepoint again.
        {
            // Only D is lost here, and C, written while levels were merely counted, is kept by the
            // commit below.
            Transaction dropped(*m_db);
            insert(*m_db, QStringLiteral("D"));
        }
        outer.commit();
    }
    EXPECT_EQ(codes(*m_db), u"C");
    EXPECT_THROW(FlatLevels{*m_db}, NvError);  // no transaction to hold the writes
}

// In "ThreeLevels" hook b is set at level 3, whose commit hands it to level 2. Rolling back level
// 2 then runs b and a, newest first, and drops their commit hooks; c, set at level 1, runs with
// the last commit. The names become test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Levels, TransactionHooksTest,
    ::testing::Values(
        HookCase{"NoTransactionRunsTheCommitHookAtOnce", "hook:a", {u"commit:a"_qs}},
        HookCase{"Committed", "begin hook:a hook:b commit begin rollback", {u"commit:a"_qs, u"commit:b"_qs}},
        HookCase{"RolledBackNewestFirst", "begin hook:a hook:b rollback", {u"rollback:b"_qs, u"rollback:a"_qs}},
        HookCase{"AReleasedSavepointWaitsForTheOutermostCommit", "begin hook:a begin hook:b commit hook:c commit",
                 {u"commit:a"_qs, u"commit:b"_qs, u"commit:c"_qs}},
        HookCase{"AReleasedSavepointIsUndoneWithItsEnclosingLevel", "begin hook:a begin hook:b commit rollback",
                 {u"rollback:b"_qs, u"rollback:a"_qs}},
        HookCase{"ARolledBackSavepointDropsItsCommitHooks", "begin hook:a begin hook:b rollback commit",
                 {u"rollback:b"_qs, u"commit:a"_qs}},
        HookCase{"ThreeLevels", "begin begin hook:a begin hook:b commit rollback hook:c commit",
                 {u"rollback:b"_qs, u"rollback:a"_qs, u"commit:c"_qs}}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(TransactionTest, ACommitHookRunsOnceOthersSeeTheRowsAndMayWriteAgain)
{
    auto other = reopen(QStringLiteral("año.nv1"), Key, {5, 4});
    QString seen;
    Transaction tx(*m_db);
    insert(*m_db, QStringLiteral("A"));
    // Runs after the commit is done: the other connection already sees A, and the level is back at
    // 0, so the new transaction is level 1. The commit inside must not run this hook again, or B
    // would be inserted twice and break the unique column.
    m_db->afterCommit([&] {
        seen = codes(*other);
        Transaction again(*m_db);
        EXPECT_EQ(again.level(), 1);
        insert(*m_db, QStringLiteral("B"));
        again.commit();
    });
    EXPECT_EQ(seen, u"");
    tx.commit();
    EXPECT_EQ(seen, u"A");
    EXPECT_EQ(codes(*other), u"A,B");
}

TEST_F(TransactionTest, AFailingHookLetsTheOthersRunAndIsRaisedAfterwards)
{
    QStringList ran;
    const auto failing = [&ran](const QString& name) {
        return [&ran, name] {
            ran << name;
            throw NvError(rt::InvalidArgument, name);
        };
    };
    const auto quiet = [&ran](const QString& name) { return [&ran, name] { ran << name; }; };

    m_db->beginTrans();
    insert(*m_db, QStringLiteral("A"));
    m_db->afterCommit(failing(QStringLiteral("c1")));
    m_db->afterCommit(failing(QStringLiteral("c2")));
    m_db->afterCommit(quiet(QStringLiteral("c3")));
    // Two hooks fail, and the first error is the one raised; the second must not replace it or
    // keep c3 from running.
    const NvError commitError = errorOf([&] { m_db->commitTrans(); });
    EXPECT_EQ(commitError.description(), u"c1");
    EXPECT_EQ(ran, (QStringList{u"c1"_qs, u"c2"_qs, u"c3"_qs}));
    EXPECT_EQ(m_db->transactionLevel(), 0);
    EXPECT_EQ(codes(*m_db), u"A");  // the commit stands

    // The guard's own rollback swallows a failing hook and still closes every level.
    ran.clear();
    {
        Transaction tx(*m_db);
        insert(*m_db, QStringLiteral("B"));
        m_db->onRollback(quiet(QStringLiteral("r1")));
        m_db->beginTrans();  // left open by mistake
        // Set at the inner level, so it runs first, and its exception must not stop r1 at the
        // outer level. It cannot be passed on either, because the guard rolls back in its
        // destructor.
        m_db->onRollback(failing(QStringLiteral("r2")));
    }
    EXPECT_EQ(ran, (QStringList{u"r2"_qs, u"r1"_qs}));
    EXPECT_EQ(m_db->transactionLevel(), 0);
    EXPECT_EQ(codes(*m_db), u"A");
}

TEST_F(TransactionTest, RollbackHooksRunWhenTheTransactionIsLostOrTheConnectionCloses)
{
    QStringList ran;
    m_db->beginTrans();
    m_db->beginTrans();
    m_db->afterCommit([&] { ran << u"commit"_qs; });
    m_db->onRollback([&] { ran << u"lost"_qs; });
    exec(*m_db, QStringLiteral("ROLLBACK"));  // SQLite ends the transaction behind the layer's back
    // The layer still counts two levels, while the engine has none. The commit has to fail, run
    // the rollback hook in place of the commit hook, and bring the count back to 0.
    EXPECT_EQ(errorOf([&] { m_db->commitTrans(); }).number(), dberr::CommandFailed);
    EXPECT_EQ(m_db->transactionLevel(), 0);

    m_db->beginTrans();
    insert(*m_db, QStringLiteral("A"));
    // The hook queries the connection while close() is under way, so it has to run after the
    // rollback but before the handle goes. The empty list after "closed:" shows that A was already
    // undone.
    m_db->onRollback([&] { ran << u"closed:"_qs + codes(*m_db); });
    m_db->close();
    EXPECT_EQ(ran, (QStringList{u"lost"_qs, u"closed:"_qs}));
}

// A statement prepared while triggers fire stops firing them inside the scope,
// on every way out of it the connection fires them again, and the writes of a
// failed scope roll back with their transaction.
TEST_F(TransactionTest, TriggersSetAsideFireAgainOnEveryWayOut)
{
    // Table and trigger may share the name Cuenta because SQLite keeps trigger names apart from
    // table names.
    exec(*m_db, QStringLiteral("CREATE TABLE Cuenta (n INTEGER); INSERT INTO Cuenta VALUES (0);"
                               "CREATE TRIGGER Cuenta AFTER INSERT ON Marcas BEGIN UPDATE Cuenta SET n = n + 1; END"));
    // Goes up by one for each insert into Marcas that fires the trigger: A makes it 1, B is
    // skipped, C makes it 2.
    const auto counted = [&] { return scalar(*m_db, QStringLiteral("SELECT n FROM Cuenta")).toInt32(); };
    insert(*m_db, QStringLiteral("A"));
    ASSERT_EQ(counted(), 1);
    {
        TriggersOff off(*m_db);
        insert(*m_db, QStringLiteral("B"));
    }
    EXPECT_EQ(counted(), 1);
    insert(*m_db, QStringLiteral("C"));
    EXPECT_EQ(counted(), 2);
    // `off` is declared after `tx`, so it is destroyed first and triggers are back on before the
    // rollback starts.
    EXPECT_THROW(
        {
            Transaction tx(*m_db);
            TriggersOff off(*m_db);
            insert(*m_db, QStringLiteral("D"));
            insert(*m_db, QStringLiteral("A"));  // duplicate
            tx.commit();
        },
        NvError);
    EXPECT_EQ(codes(*m_db), u"A,B,C");
    insert(*m_db, QStringLiteral("E"));
    // E brings the count from 2 to 3, so triggers fire again after the failed scope and D was
    // never counted.
    EXPECT_EQ(counted(), 3);
}

}  // namespace
}  // namespace nv::db::test
