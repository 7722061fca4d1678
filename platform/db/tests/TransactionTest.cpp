#include "platform/db/tests/DbTestSupport.h"

#include <QThread>
#include <thread>

namespace nv::db::test {
namespace {

class TransactionTest : public DbTest {
protected:
    void SetUp() override
    {
        m_db = create(QStringLiteral("año.nv1"));
        exec(*m_db, QStringLiteral("CREATE TABLE Marcas (Codigo TEXT UNIQUE, Nombre TEXT)"));
    }

    static void insert(Connection& db, const QString& code)
    {
        Command(db, QStringLiteral("INSERT INTO Marcas (Codigo) VALUES (:c)")).bind(QStringLiteral("c"), code).execute();
    }

    static QString codes(Connection& db)
    {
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
        insert(*m_db, QStringLiteral("A"));  // duplicate
        tx.commit();
    });
    EXPECT_EQ(error.number(), dberr::IntegrityViolation);
    EXPECT_FALSE(isLockConflict(error));
    EXPECT_EQ(m_db->transactionLevel(), 0);
    EXPECT_EQ(codes(*m_db), u"");
}

TEST_F(TransactionTest, AFailedNestedLevelRollsBackOnlyItself)
{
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
    auto other = reopen(QStringLiteral("año.nv1"), Key, {5, 4});
    Transaction tx(*m_db);
    insert(*m_db, QStringLiteral("A"));
    for (auto write : std::initializer_list<std::function<void()>>{
             [&] { insert(*other, QStringLiteral("B")); }, [&] { other->beginTrans(); }}) {
        const NvError error = errorOf(write);
        EXPECT_TRUE(isLockConflict(error)) << error.what();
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

    std::optional<NvError> failure;
    std::thread writer([&] {
        try {
            insert(*other, QStringLiteral("B"));
        } catch (const NvError& error) {
            failure = error;
        }
    });
    QThread::msleep(100);  // the writer is waiting now (or soon)
    m_db->commitTrans();
    writer.join();
    EXPECT_FALSE(failure) << (failure ? failure->what() : "");
    EXPECT_EQ(codes(*m_db), u"A,B");
}

TEST_F(TransactionTest, AnOpenKeysetRecordsetDoesNotHoldOffAnotherWriter)
{
    insert(*m_db, QStringLiteral("A"));
    Recordset rs;
    rs.openKeyset(Command(*m_db, QStringLiteral("SELECT * FROM Marcas")));
    ASSERT_FALSE(rs.eof());
    auto other = reopen(QStringLiteral("año.nv1"), Key, {5, 4});
    {
        Transaction tx(*other);
        insert(*other, QStringLiteral("B"));
        Command(*other, QStringLiteral("UPDATE Marcas SET Nombre = 'Uno' WHERE Codigo = 'A'")).execute();
        EXPECT_NO_THROW(tx.commit());
    }
    rs.moveFirst();
    EXPECT_EQ(rs.field(QStringLiteral("Nombre")).toString(), u"Uno");
}

TEST_F(TransactionTest, TheGuardRollsBackEveryLevelItOpened)
{
    {
        Transaction outer(*m_db);
        insert(*m_db, QStringLiteral("A"));
        m_db->beginTrans();  // left open by mistake
        insert(*m_db, QStringLiteral("B"));
    }
    EXPECT_EQ(m_db->transactionLevel(), 0);
    EXPECT_EQ(codes(*m_db), u"");
}

}  // namespace
}  // namespace nv::db::test
