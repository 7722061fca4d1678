/*
 * Checks the list rules and the bundle lifecycle against a test database. The fixture stores
 * bundles of a shown and a hidden type, and the list tests put the same selections to the query
 * and to the in-memory rule so that the two cannot drift apart. The lifecycle tests reuse that
 * fixture with scripted answers and a recorded rights check, then count table rows to see what a
 * delete or void left behind.
 */
#include "app/documents/common/DocumentSubject.h"
#include "app/documents/compound/core/CompoundLifecycle.h"
#include "app/documents/compound/list/CompoundListRules.h"
#include "datalayer/documents/tests/DocumentsFixture.h"
#include "datalayer/documents/DocumentListings.h"
#include "platform/prompts/ScriptedPrompter.h"

#include <QSet>

namespace nv::test {
namespace {

// Bundles of type 01 (listed) and 02 (hwnd 0, never listed); every document dated 2024-03-05.
class CompoundListTest : public DocumentsTest {
protected:
    CompoundListTest()
    {
        exec(u"INSERT INTO TipoTM (Codigotm, Descripcion, hwnd, Owner, Codigo1, Codigo2) VALUES"
             " ('01', 'VENTAS CREDITO FISCAL', 1, 1, '01', '09'), ('02', 'OCULTO', 0, 1, '01', '09')"_qs);
        // The types were inserted by SQL, past the collection, so it has to read them again before
        // store can look them up.
        m_bundles.TipoTms().Refresh();
    }

    TMTransaccionPtr store(const QString& type, int charges)
    {
        auto result = std::make_shared<clsTMTransaccion>();
        result->setCodigotm(m_bundles.TipoTms().Item(type));
        // The loop runs charges + 1 times: the first document is the invoice of type 01, the rest
        // are charges of type 09. With charges = 2 a bundle holds three documents.
        for (int i = 0; i <= charges; ++i) {
            auto entry = std::make_shared<clsDetTMTransaccion>();
            // Numbers are padded to eight characters, which is why the tests trim them before
            // comparing.
            entry->setCONTROL(document(i == 0 ? u"01"_qs : u"09"_qs, QString::number(++m_number).rightJustified(8)));
            result->DetTransacciones()->add(entry);
        }
        return m_bundles.add(result);
    }

    // The bundle IDs the list's query gives for the selection, once each.
    QList<qint32> listed(const CompoundListSelection& selection)
    {
        QList<qint32> ids;
        for (const BundleListRow& row : bundleListRows(m_bundles, compoundListFilter(selection)))
            ids << row.id;
        return ids;
    }

    // Counts on across bundles, so no two documents stored in one test share a number.
    int m_number = 0;
};

TEST_F(CompoundListTest, TheQueryListsShownTypesByMonthAndType)
{
    // Stored first so that its invoice gets number 1, which the row check at the end expects.
    const auto shown = store(u"01"_qs, 2);
    const auto hidden = store(u"02"_qs, 0);
    const QList<qint32> one{shown->ID()};
    // "02" matches a stored bundle but its type has hwnd 0, so nothing is listed. The quote in
    // "0'1" must travel as a bound value: it matches no type, where pasted into the SQL it would
    // break the statement.
    const struct { int month; const char* type; QList<qint32> ids; } cases[] = {
        {3, "", one}, {0, "", one}, {3, "01", one}, {0, "02", {}}, {4, "", {}}, {3, "0'1", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(listed({2024, c.month, QString::fromLatin1(c.type)}), c.ids) << c.month << " " << c.type;

    // The rules the events follow agree with the query.
    for (const auto& c : cases)
        EXPECT_EQ(compoundListShows({2024, c.month, QString::fromLatin1(c.type)}, *shown), !c.ids.isEmpty());
    EXPECT_FALSE(compoundListShows({2024, 0, {}}, *hidden));
    EXPECT_FALSE(compoundListShows({2025, 3, {}}, *shown)) << "the same month of another year";

    // Read back by ID, so the row is built from what the collection returns and not from the
    // object the test put in.
    const CompoundListRow row = compoundListRow(*m_bundles.Item(shown->ID()));
    EXPECT_EQ(row.key, compoundRowKey(shown->ID()));
    EXPECT_EQ(compoundBundleId(row.key), shown->ID());
    EXPECT_EQ(row.type, u"VENTAS CREDITO FISCAL"_qs);
    EXPECT_EQ(row.fecha, QDate(2024, 3, 5));
    EXPECT_EQ(row.numero.trimmed(), u"1"_qs);
    EXPECT_FALSE(row.cliente.trimmed().isEmpty());
}

TEST_F(CompoundListTest, ADocumentWhoseAccountIsGoneStaysListed)
{
    const auto shown = store(u"01"_qs, 0);
    // Foreign keys are switched off because the update points the document at an account that does
    // not exist. The row must survive with an empty customer, so the query may not drop documents
    // that lack an account.
    exec(u"PRAGMA foreign_keys = OFF; UPDATE Transaccion SET Cuenta = 'ZZ'"_qs);
    const QList<BundleListRow> rows = bundleListRows(m_bundles, compoundListFilter({2024, 3, {}}));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.at(0).id, shown->ID());
    EXPECT_EQ(rows.at(0).cliente, QString());
}

TEST(CompoundRowKeyTest, KeysAndIds)
{
    EXPECT_EQ(compoundRowKey(17), u"T17"_qs);
    // These cover an empty key, a prefix without digits, a wrong prefix, text that is no number,
    // and a negative number.
    for (const QString& bad : {u""_qs, u"T"_qs, u"i17"_qs, u"Tx"_qs, u"T-3"_qs})
        EXPECT_EQ(compoundBundleId(bad), 0) << bad.toStdString();
}

class CompoundLifecycleTest : public CompoundListTest {
protected:
    CompoundLifecycle lifecycle(bool right = true)
    {
        // The callback records the action asked for and gives the fixed answer, so a test can
        // check which right was requested as well as the effect of a refusal.
        return CompoundLifecycle(m_bundles, [this, right](const QString& action) {
            m_rights << action;
            return right;
        });
    }
    std::shared_ptr<ScriptedPrompter> m_prompter = std::make_shared<ScriptedPrompter>();
    // Declared after m_prompter because members are initialized in declaration order and the scope
    // takes that pointer.
    PrompterScope m_scope{m_prompter};
    QStringList m_rights;
};

TEST_F(CompoundLifecycleTest, RefusedOrDeclinedChangesNothing)
{
    const auto stored = store(u"01"_qs, 1);
    EXPECT_EQ(lifecycle(false).remove(stored), CompoundLifecycle::Outcome::Refused);
    // A missing right must end the removal before any question is put, so no answer has been
    // scripted yet.
    EXPECT_TRUE(m_prompter->asked().isEmpty());
    m_prompter->thenAnswer(Prompter::Answer::Cancel).thenAnswer(Prompter::Answer::Cancel);
    EXPECT_EQ(lifecycle().remove(stored), CompoundLifecycle::Outcome::Declined);
    EXPECT_EQ(lifecycle().anular(stored), CompoundLifecycle::Outcome::Declined);
    // The refused attempt counts too: two removals ask for "Del" and the void asks for "Edit".
    // Only the last two calls reached a question.
    EXPECT_EQ(m_rights, (QStringList{u"Del"_qs, u"Del"_qs, u"Edit"_qs}));
    EXPECT_EQ(rows(u"Transaccion"_qs), 2);
    ASSERT_EQ(m_prompter->asked().size(), 2);
    // Each question keeps its words and names the bundle by its first document.
    ASSERT_NE(stored->FirstDocument(), nullptr);
    const QString named = u"\n"_qs + documentSubject(*stored->FirstDocument());
    EXPECT_EQ(m_prompter->asked().at(0).text, u"Desea Eliminar Documento"_qs + named);
    EXPECT_EQ(m_prompter->asked().at(1).text, u"Desea Anular el Documento"_qs + named);
    EXPECT_TRUE(named.contains(u"# "_qs + stored->FirstDocument()->Numero().trimmed())) << named.toStdString();
}

TEST_F(CompoundLifecycleTest, RemoveTakesEveryDocumentAndItsEntryTogether)
{
    const auto stored = store(u"01"_qs, 2);
    // Storing the bundle made calls of its own; clearing them leaves only those of the removal to
    // count.
    m_link->calls.clear();
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    EXPECT_EQ(lifecycle().remove(stored), CompoundLifecycle::Outcome::Done);
    EXPECT_EQ(rows(u"Transaccion"_qs) + rows(u"DetTMTransaccion"_qs) + rows(u"TMTransaccion"_qs), 0);
    // One call for the invoice and one for each of the two charges.
    EXPECT_EQ(m_link->calls.filter(u"removed:"_qs).size(), 3);
}

TEST_F(CompoundLifecycleTest, VoidKeepsTheInvoiceVoidedAndDropsTheCharges)
{
    const auto stored = store(u"01"_qs, 2);
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    EXPECT_EQ(lifecycle().anular(stored), CompoundLifecycle::Outcome::Done);
    // Of three documents only the invoice is left, with its one entry, and its account is replaced
    // by the zero code checked below.
    EXPECT_EQ(rows(u"Transaccion"_qs), 1);
    EXPECT_EQ(rows(u"DetTMTransaccion"_qs), 1);
    EXPECT_EQ(text(u"SELECT trim(Cuenta) FROM Transaccion"_qs), u"0000000000"_qs);
}

TEST_F(CompoundLifecycleTest, ARefusedWriteIsAFailure)
{
    const auto stored = store(u"01"_qs, 0);
    // The bundle's rows are deleted behind the loaded object, so the removal finds its entries
    // gone and has to fail as a whole.
    exec(u"DELETE FROM DetTMTransaccion; DELETE FROM TMTransaccion"_qs);
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    EXPECT_EQ(lifecycle().remove(stored), CompoundLifecycle::Outcome::Failed);
    EXPECT_EQ(rows(u"Transaccion"_qs), 1) << "the rollback keeps the document";
    EXPECT_FALSE(reports().isEmpty());
}

}  // namespace
}  // namespace nv::test
