/*
 * Exercises the movement of account balances through clsCuentaClientes::Transaction against a real
 * test database. Each test starts from account C001 with 250 owed on the client side and 100 on
 * the supplier side, then compares three things: the stored columns, the balances held by the
 * object and the announced events. The later tests add an enclosing transaction, two threads with
 * their own connections, and a lock held by somebody else.
 */
#include "datalayer/parties/tests/CuentasFixture.h"
#include "datalayer/company/clsAnno.h"
#include "platform/db/Connection.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "security/clsUser.h"
#include "testsupport/YearFixture.h"

#include <atomic>
#include <thread>

namespace nv::test {
namespace {

Currency amount(const char16_t* text)
{
    // The parse result is dereferenced unchecked, so the text must be a valid amount.
    return *Currency::parse(QString::fromUtf16(text));
}

class BalanceTest : public CuentasTest {
protected:
    // The order matters: the account must exist before the UPDATE can set its balances, and it is
    // read only afterwards so that m_account holds them too. Stored amounts count ten-thousandths,
    // so 2500000 reads as 250. The events are cleared last because add has already announced
    // New:C001.
    BalanceTest()
    {
        m_cuentas.add(account(u"C001"_qs));
        exec(u"UPDATE Cuentas SET SaldoCliente = 2500000, SaldoProveedor = 1000000"_qs);  // 250 and 100
        m_account = m_cuentas.Item(u"C001"_qs);
        m_events.clear();
    }

    // Reads the row directly instead of through the collection, so a test can tell the stored
    // balance from the held one. The column name is pasted into the SQL text and must be a plain
    // column of Cuentas.
    Currency stored(const QString& column) const
    {
        return scalar(yearConnection(), u"SELECT %1 FROM Cuentas WHERE Cuenta = 'C001'"_qs.arg(column)).toCurrency();
    }

    CuentaClientePtr m_account;
};

struct MoveCase {
    const char* name;
    TransactionEnum kind;
    const char16_t* amount;
    const char16_t* cliente;    // stored and held afterwards
    const char16_t* proveedor;
};

class BalanceMoveTest : public BalanceTest, public ::testing::WithParamInterface<MoveCase> {};

// The return value 1 stands for the one row written. Both balances are compared in every case, so
// a movement that touched the wrong side would show up as well.
TEST_P(BalanceMoveTest, MovesExactlyTheStoredBalanceAndThenTheObject)
{
    const MoveCase& c = GetParam();
    EXPECT_EQ(m_cuentas.Transaction(m_account, amount(c.amount), c.kind), 1);
    EXPECT_EQ(stored(u"SaldoCliente"_qs), amount(c.cliente));
    EXPECT_EQ(stored(u"SaldoProveedor"_qs), amount(c.proveedor));
    EXPECT_EQ(m_account->SaldoCliente(), amount(c.cliente));
    EXPECT_EQ(m_account->SaldoProveedor(), amount(c.proveedor));
    EXPECT_EQ(m_events, QStringList{u"Change:C001"_qs});
}

// A cargo raises the client balance (250 + 100 = 350) but lowers the supplier balance (100 - 40 =
// 60), and an abono does the reverse. The amounts 0.0001 and 12.3456 use all four decimals, so any
// rounding would be seen. A negative cargo works as an abono and may take the balance below zero:
// 250 - 300 = -50.
INSTANTIATE_TEST_SUITE_P(
    Kinds, BalanceMoveTest,
    ::testing::Values(MoveCase{"CargoCliente", TransactionEnum::TranCargoCliente, u"100", u"350", u"100"},
                      MoveCase{"AbonoCliente", TransactionEnum::TranAbonoCliente, u"0.0001", u"249.9999", u"100"},
                      MoveCase{"CargoProveedor", TransactionEnum::TranCargoProveedor, u"40", u"250", u"60"},
                      MoveCase{"AbonoProveedor", TransactionEnum::TranAbonoProveedor, u"12.3456", u"250",
                               u"112.3456"},
                      MoveCase{"NegativeReverses", TransactionEnum::TranCargoCliente, u"-300", u"-50", u"100"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(BalanceTest, MovementsThatWriteNothing)
{
    // An account without a stored row gives 0 rather than an error, yet the object still moves
    // from 0 to 5 and its change is announced.
    auto unknown = account(u"C404"_qs);
    EXPECT_EQ(m_cuentas.Transaction(unknown, amount(u"5"), TransactionEnum::TranCargoCliente), 0);
    EXPECT_EQ(unknown->SaldoCliente(), amount(u"5"));

    // A code of blanks, a null account and a kind that names neither a client nor a supplier
    // movement give -1, and no balance changes.
    auto blank = account(u"   "_qs);
    EXPECT_EQ(m_cuentas.Transaction(blank, amount(u"5"), TransactionEnum::TranCargoCliente), -1);
    EXPECT_EQ(m_cuentas.Transaction(nullptr, amount(u"5"), TransactionEnum::TranCargoCliente), -1);
    EXPECT_EQ(m_cuentas.Transaction(m_account, amount(u"5"), TransactionEnum::TranCargoCuentaAjena), -1);
    EXPECT_EQ(m_cuentas.Transaction(m_account, amount(u"5"), TransactionEnum{0}), -1);

    EXPECT_EQ(stored(u"SaldoCliente"_qs), amount(u"250"));
    EXPECT_EQ(m_account->SaldoCliente(), amount(u"250"));
    // One of the two refused calls on m_account still announces C001, so an event alone does not
    // prove that a balance moved.
    EXPECT_EQ(m_events, (QStringList{u"Change:C404"_qs, u"Change:C001"_qs}));
}

TEST_F(BalanceTest, ACallersRollbackLeavesTheStoredAndTheHeldBalanceAsTheyWere)
{
    {
        // While the caller's transaction is open, the call returns 1 for the row it wrote, but the
        // object and the event wait for the outcome. Updating the object at once would leave it at
        // 350 after the rollback.
        db::Transaction posting(yearConnection());
        EXPECT_EQ(m_cuentas.Transaction(m_account, amount(u"100"), TransactionEnum::TranCargoCliente), 1);
        EXPECT_EQ(m_account->SaldoCliente(), amount(u"250"));
        EXPECT_TRUE(m_events.isEmpty());
        posting.rollback();
    }
    EXPECT_EQ(stored(u"SaldoCliente"_qs), amount(u"250"));
    EXPECT_EQ(m_account->SaldoCliente(), amount(u"250"));
    EXPECT_TRUE(m_events.isEmpty());

    db::Transaction posting(yearConnection());
    {
        // Committing the inner transaction releases nothing yet: the events stay empty until the
        // outermost commit. Then both movements arrive together, 250 + 100 - 30 = 320, with one
        // event for each movement.
        db::Transaction line(yearConnection());
        m_cuentas.Transaction(m_account, amount(u"100"), TransactionEnum::TranCargoCliente);
        line.commit();
    }
    m_cuentas.Transaction(m_account, amount(u"30"), TransactionEnum::TranAbonoCliente);
    EXPECT_TRUE(m_events.isEmpty());
    posting.commit();
    EXPECT_EQ(stored(u"SaldoCliente"_qs), amount(u"320"));
    EXPECT_EQ(m_account->SaldoCliente(), amount(u"320"));
    EXPECT_EQ(m_events, (QStringList{u"Change:C001"_qs, u"Change:C001"_qs}));
}

// One workstation posting `moves` movements of `each` to account C001, each in a transaction of its own.
void postFromAnotherWorkstation(const std::shared_ptr<clsUser>& user, const QString& path, int moves,
                                const char16_t* each, TransactionEnum kind, std::atomic<int>& failures)
{
    // An exception that left a thread's function would end the whole test program, so it is turned
    // into a test failure and counted here.
    try {
        // Its own connection and nothing of the working year's, which another thread uses.
        const std::shared_ptr<db::Connection> own = openYearAsWorkstation(path);
        FakeYear seen;
        seen.connection = own;
        seen.user = user;
        clsVendedores vendedores;
        clsCuentaClientes cuentas;
        if (!vendedores.connect(seen) || !cuentas.connect(seen, &vendedores))
            throw NvError(0, u"not connected"_qs);
        // This object is read once and its held balance soon falls behind the other thread's
        // postings. The sum stays right only if each movement is applied to the stored value and
        // not to the held one.
        const auto target = cuentas.Item(u"C001"_qs);
        for (int i = 0; i < moves; ++i) {
            db::Transaction posting(*own);
            cuentas.Transaction(target, amount(each), kind);
            posting.commit();
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << "workstation: " << error.what();
        ++failures;
    }
}

TEST_F(BalanceTest, TwoWorkstationsMovingOneBalanceAtOnceAddUpExactly)
{
    const QString path = yearConnection().path();
    std::atomic<int> failures = 0;
    // std::thread copies its arguments, so the shared counter has to go through std::ref. It
    // outlives both threads because they are joined before the test ends.
    std::thread first(postFromAnotherWorkstation, year().loggedUser(), path, 150, u"12.3457",
                      TransactionEnum::TranCargoCliente, std::ref(failures));
    std::thread second(postFromAnotherWorkstation, year().loggedUser(), path, 150, u"0.0001",
                       TransactionEnum::TranAbonoCliente, std::ref(failures));
    first.join();
    second.join();

    // 250 + 150 x 12.3457 - 150 x 0.0001
    EXPECT_EQ(failures, 0);
    // The movements add 1851.8550 and take away 0.0150. A single lost update would change the
    // total.
    EXPECT_EQ(stored(u"SaldoCliente"_qs), amount(u"2101.8400"));
    EXPECT_TRUE(reports().isEmpty());
}

TEST_F(BalanceTest, ALockConflictAnsweredNoRaisesTheErrorWithTheMovementsSource)
{
    // A second connection to the same database is needed, since a transaction does not conflict
    // with its own connection. The collection is connected before the lock is taken, so that only
    // the movement meets it.
    const std::shared_ptr<db::Connection> mine = inspect(yearConnection().path());
    mine->setLockWait({10, 2});
    StandInYear seen(year());
    seen.connection = mine;
    clsCuentaClientes cuentas;
    ASSERT_TRUE(cuentas.connect(seen, &m_vendedores));

    auto prompts = std::make_shared<ScriptedPrompter>();
    prompts->thenAnswer(Prompter::Answer::No);
    PrompterScope scope(prompts);
    db::Transaction holding(yearConnection());
    // This uncommitted write keeps the lock until the rollback below.
    exec(u"UPDATE Cuentas SET Nombre = 'bloqueada'"_qs);

    const NvError error =
        errorOf([&] { cuentas.Transaction(m_account, amount(u"1"), TransactionEnum::TranCargoCliente); });
    EXPECT_TRUE(db::isLockConflict(error));
    EXPECT_TRUE(error.source().endsWith(u".clsCuentaClientes.Transaction"_qs));
    // Exactly one question is asked: the answer No ends the attempts and lets the lock error
    // through to the caller.
    ASSERT_EQ(prompts->asked().size(), 1);
    EXPECT_TRUE(prompts->asked().front().text.endsWith(u"\r\nDesea intentar nuevamente?"_qs));
    holding.rollback();
    EXPECT_EQ(stored(u"SaldoCliente"_qs), amount(u"250"));
}

}  // namespace
}  // namespace nv::test
