#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/documents/tests/DocumentsFixture.h"
#include "platform/db/Command.h"
#include "platform/db/RowDigest.h"
#include "security/clsUser.h"

#include <atomic>
#include <thread>

namespace nv::test {
namespace {

constexpr int SalesEach = 10;

// One workstation saving `count` cash sales of one A1 to C1, each under the
// number its type proposes; a number another workstation took meanwhile is
// refused and the sale is saved again under the next one.
void sellFromAnotherWorkstation(const QString& path, const std::shared_ptr<clsUser>& user, std::atomic<int>& failures)
{
    try {
        FakeYear year;
        year.connection = openYearAsWorkstation(path);
        year.user = user;
        clsTransacciones documents;
        year.collections = {&documents};
        if (!documents.connect(year))
            throw NvError(0, u"not connected"_qs);
        for (int i = 0; i < SalesEach; ++i) {
            for (;;) {
                const auto sale = makeDocument(documents, u"01"_qs, documents.TipoTransacciones().Correlativo(u"01"_qs),
                                               {u"A1:1:0:20"_qs});
                try {
                    documents.add(sale);
                    break;
                } catch (const NvError& error) {
                    if (error.number() != dataerr::RecordRelated)
                        throw;
                }
            }
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << "workstation: " << error.what();
        ++failures;
    }
}

TEST_F(DocumentsTest, TwoWorkstationsSellingToOneCustomerAtOnceEndExact)
{
    const QString path = m_year.connection->path();
    std::atomic<int> failures = 0;
    std::thread first(sellFromAnotherWorkstation, path, m_year.user, std::ref(failures));
    std::thread second(sellFromAnotherWorkstation, path, m_year.user, std::ref(failures));
    first.join();
    second.join();

    EXPECT_EQ(failures, 0);
    EXPECT_EQ(rows(u"Transaccion"_qs), 2 * SalesEach);
    EXPECT_EQ(text(u"SELECT COUNT(DISTINCT Numero) FROM Transaccion"_qs), QString::number(2 * SalesEach));
    EXPECT_EQ(customer(), QString::number(2 * SalesEach * 1130000) + u"/0"_qs);
    EXPECT_EQ(stock(u"A1"_qs), QString::number((30 - 2 * SalesEach) * 10000) + u",100000"_qs);
}

// A purchase number proposed here and taken meanwhile by another workstation:
// the untouched proposal is stored under the type's next number, the same
// number typed by hand is refused inside the write and nothing is stored.
TEST_F(DocumentsTest, ANumberTakenAfterItWasProposedIsTakenAgainOrRefused)
{
    FakeYear other;
    other.connection = openYearAsWorkstation(m_year.connection->path());
    other.user = m_year.user;
    clsTransacciones theirs;
    other.collections = {&theirs};
    ASSERT_TRUE(theirs.connect(other));

    const QString proposal = m_documents.TipoTransacciones().Correlativo(u"03"_qs);
    theirs.add(makeDocument(theirs, u"03"_qs, proposal));

    const auto proposed = document(u"03"_qs, proposal);
    m_documents.add(proposed, clsTransacciones::NumberPolicy::Proposed);
    EXPECT_EQ(proposed->Numero(), u"       2"_qs);

    const auto typed = document(u"03"_qs, proposal);
    try {
        m_documents.add(typed);
        ADD_FAILURE() << "a taken number was stored";
    } catch (const NvError& error) {
        EXPECT_TRUE(clsTransacciones::isTakenNumber(error)) << error.what();
    }
    EXPECT_EQ(typed->Numero(), proposal);
    EXPECT_EQ(rows(u"Transaccion"_qs), 2);

    // A proposal nobody took stays as it was.
    const auto untouched = document(u"03"_qs, u"       3"_qs);
    m_documents.add(untouched, clsTransacciones::NumberPolicy::Proposed);
    EXPECT_EQ(untouched->Numero(), u"       3"_qs);
}

// A list showed the sale; another workstation changed a column of it the list
// does not show while the question of a delete, void, recode or renumbering
// was up: the write compares the version the list showed inside its
// transaction, refuses, and keeps the other's change. Handed the version as it
// is now, the void goes.
TEST_F(DocumentsTest, ADeleteOrVoidOfADocumentChangedSinceTheListShowedItIsRefused)
{
    const auto sale = document(u"01"_qs, u"       1"_qs, {u"A1:3:0:20"_qs});
    m_documents.add(sale);
    const QString control = sale->CONTROL();
    const auto versionNow = [&] {
        return db::recordVersions(*m_year.connection, clsTransacciones::records(), {control}).value(control);
    };
    const QByteArray shown = versionNow();
    ASSERT_FALSE(shown.isEmpty());
    const auto other = openYearAsWorkstation(m_year.connection->path());
    db::Command(*other, u"UPDATE Transaccion SET Referencia = 'REF WS1' WHERE CONTROL = '"_qs + control + u"'"_qs)
        .execute();
    const QString before = figures();

    const std::function<void(const TransaccionPtr&)> writes[] = {
        [&](const TransaccionPtr& item) { m_documents.Anular(item); },
        [&](const TransaccionPtr& item) { m_documents.Remove(item); },
        [&](const TransaccionPtr& item) { m_documents.Update(item, item->shownVersion()); },
        [&](const TransaccionPtr& item) { m_documents.TransaccionCambiarNumero(item, u"       9"_qs); },
    };
    for (const auto& write : writes) {
        const auto item = m_documents.Item(control);
        ASSERT_NE(item, nullptr);
        item->setShownVersion(shown);
        const NvError error = errorOf([&] { write(item); });
        EXPECT_EQ(error.number(), dataerr::ChangedSinceShown.number);
        EXPECT_EQ(error.description(), QString::fromUtf16(dataerr::ChangedSinceShown.text));
        EXPECT_EQ(figures(), before);
        EXPECT_EQ(text(u"SELECT Referencia || '/' || Cuenta || '/' || Codigo || trim(Numero) FROM Transaccion"_qs),
                  u"REF WS1/C1        /011"_qs);
    }

    const auto item = m_documents.Item(control);
    item->setShownVersion(versionNow());
    EXPECT_EQ(m_documents.Anular(item), 1);
    EXPECT_EQ(text(u"SELECT Cuenta FROM Transaccion"_qs), clsTransacciones::VoidedAccount);
}

}  // namespace
}  // namespace nv::test
