/*
 * Checks that an invoice and its charges are stored, changed, voided and removed as one bundle.
 * The fixture adds a bundle type and builds bundles in memory; add gives their documents the
 * stored keys, and later calls use the bundle's ID or the object add returned. Events collect in a
 * shared list, and plain SQL reads the tables independently of the collection. Some cases also
 * change tables through exec, standing in for another workstation or a lost document.
 */
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/tests/DocumentsFixture.h"
#include "platform/db/Connection.h"
#include "platform/db/RowDigest.h"
#include "testsupport/StatementLog.h"

namespace nv::test {
namespace {

// bundle() only builds; the test stores. Bundles within one test need number ranges that do not
// overlap, since a second document of the same type and number makes add fail.
class BundleTest : public DocumentsTest {
protected:
    BundleTest()
    {
        // The row is written by SQL without the collection knowing, so Refresh has to run before
        // bundle() asks for type 01.
        exec(u"INSERT INTO TipoTM (Codigotm, Descripcion, hwnd, Owner, Codigo1, Codigo2)"
             " VALUES ('01', 'Factura con cargos', 0, 0, '01', '09')"_qs);
        m_bundles.TipoTms().Refresh();
        QObject::connect(&m_bundles, &clsTMTransacciones::NewItem, [this](const TMTransaccionPtr&) { m_events << u"NewBundle"_qs; });
        QObject::connect(&m_bundles, &clsTMTransacciones::ChangeItem, [this](const TMTransaccionPtr&) { m_events << u"ChangeBundle"_qs; });
    }

    // An invoice and `charges` charges, numbered from `first`, each selling one A1.
    TMTransaccionPtr bundle(int charges, int first = 1)
    {
        auto result = std::make_shared<clsTMTransaccion>();
        result->setCodigotm(m_bundles.TipoTms().Item(u"01"_qs));
        // Runs up to and including charges because entry 0 is the invoice: bundle(2) gives 01
        // number 1, 09 number 2 and 09 number 3.
        for (int i = 0; i <= charges; ++i)
            result->DetTransacciones()->add(entry(i == 0 ? u"01"_qs : u"09"_qs, first + i));
        return result;
    }
    DetTMTransaccionPtr entry(const QString& type, int number)
    {
        auto result = std::make_shared<clsDetTMTransaccion>();
        result->setCONTROL(document(type, QString::number(number).rightJustified(8), {u"A1:1:0:20"_qs}));
        return result;
    }
    QString keys() const
    {
        return text(u"SELECT group_concat(trim(CONTROL), ',') FROM (SELECT CONTROL FROM DetTMTransaccion ORDER BY ID)"_qs);
    }
};

TEST_F(BundleTest, AddStoresEveryDocumentUnderTheBundlesRunningKeys)
{
    const auto stored = m_bundles.add(bundle(2));
    const QString id = QString::number(stored->ID());
    EXPECT_EQ(keys(), id + u"C01I1,"_qs + id + u"C09I2,"_qs + id + u"C09I3"_qs);
    EXPECT_EQ(stored->DetTransacciones()->Item(3)->CONTROL()->CONTROL(), (id + u"C09I3"_qs).rightJustified(20));
    EXPECT_EQ(stock(u"A1"_qs), u"290000,100000") << "the charges move no stock";
    EXPECT_EQ(m_events.count(u"NewBundle"_qs), 1);
    EXPECT_EQ(m_bundles.Count(), 1);
}

TEST_F(BundleTest, ADocumentsControlKeyFindsTheBundleThatHoldsIt)
{
    m_bundles.add(bundle(1));
    // The other bundle gives the search a wrong one to pass over, and the key used is that of the
    // charge, not the invoice.
    const auto held = m_bundles.add(bundle(1, 5));
    const auto loose = document(u"01"_qs, u"       9"_qs);
    m_documents.add(loose);
    const auto found = m_bundles.ItemByControl(held->DetTransacciones()->Item(2)->CONTROL()->CONTROL());
    ASSERT_TRUE(found);
    EXPECT_EQ(found->ID(), held->ID());
    EXPECT_EQ(found->DetTransacciones()->Count(), 2);
    EXPECT_FALSE(m_bundles.ItemByControl(loose->CONTROL())) << "a document of no bundle";
    EXPECT_FALSE(m_bundles.ItemByControl(QString()));
}

TEST_F(BundleTest, AFailedAddPutsEverythingBackSoThatARetrySavesEveryDocument)
{
    // Has the type and number of the bundle's third document, so the failure comes from the last
    // one and nothing of the first two may remain.
    const auto clash = document(u"09"_qs, u"       3"_qs);
    m_documents.add(clash);
    const auto failing = bundle(2);
    QStringList keysBefore;
    for (const auto& e : *failing->DetTransacciones())
        keysBefore << e->CONTROL()->CONTROL();

    EXPECT_EQ(errorOf([&] { m_bundles.add(failing); }).number(), dataerr::RecordRelated);
    EXPECT_EQ(m_bundles.Status(), StatusObjectEnum::SOProcessCancel);
    EXPECT_EQ(rows(u"TMTransaccion"_qs) + rows(u"DetTMTransaccion"_qs), 0);
    EXPECT_EQ(rows(u"Transaccion"_qs), 1);
    EXPECT_EQ(failing->ID(), 0);
    QStringList keysAfter;
    // The object in memory is checked like the tables, because the retry below uses the same
    // object and needs its IDs and keys as they were.
    for (const auto& e : *failing->DetTransacciones()) {
        EXPECT_EQ(e->ID(), 0);
        keysAfter << e->CONTROL()->CONTROL();
    }
    EXPECT_EQ(keysAfter, keysBefore);

    m_documents.Remove(clash);
    m_bundles.add(failing);
    EXPECT_EQ(rows(u"DetTMTransaccion"_qs), 3);
    EXPECT_EQ(rows(u"Transaccion"_qs), 3);
}

TEST_F(BundleTest, UpdateRemovesMarkedDocumentsAndContinuesTheNumbering)
{
    const auto stored = m_bundles.add(bundle(2));
    const QString id = QString::number(stored->ID());
    const auto loaded = m_bundles.Item(stored->ID());
    ASSERT_EQ(loaded->DetTransacciones()->Count(), 3);
    // Removing the second document leaves a gap that is not refilled: the new charge gets I4 after
    // I3. The document count stays 3 - 1 + 1 = 3.
    loaded->DetTransacciones()->Remove(2);
    loaded->DetTransacciones()->add(entry(u"09"_qs, 9));
    m_events.clear();

    EXPECT_TRUE(m_bundles.Update(loaded));
    EXPECT_EQ(keys(), id + u"C01I1,"_qs + id + u"C09I3,"_qs + id + u"C09I4"_qs);
    EXPECT_EQ(rows(u"Transaccion"_qs), 3);
    EXPECT_TRUE(m_events.contains(u"ChangeBundle"_qs));
}

TEST_F(BundleTest, VoidingKeepsTheFirstDocumentVoidedAndRemovingTakesEverything)
{
    const QString before = figures();
    const auto voided = m_bundles.add(bundle(2));
    // Returns 1 for the one bundle although it held three documents; one document stays, along
    // with its entry and the bundle row.
    EXPECT_EQ(m_bundles.Anular(voided), 1);
    EXPECT_EQ(rows(u"Transaccion"_qs), 1);
    EXPECT_EQ(text(u"SELECT Nombre FROM Transaccion"_qs), u"DOCUMENTO ANULADO");
    EXPECT_EQ(rows(u"DetTMTransaccion"_qs), 1);
    EXPECT_EQ(rows(u"TMTransaccion"_qs), 1);

    const auto removed = m_bundles.add(bundle(1, 10));
    EXPECT_EQ(m_bundles.Remove(removed), 1);
    // The rows left are the voided bundle's, so the removal took its own two documents and no
    // others.
    EXPECT_EQ(rows(u"TMTransaccion"_qs), 1);
    EXPECT_EQ(rows(u"Transaccion"_qs), 1);
    EXPECT_EQ(figures().section(u" | "_qs, 1, 3), before.section(u" | "_qs, 1, 3));
    EXPECT_EQ(m_bundles.Remove(nullptr), 0);
    EXPECT_EQ(errorOf([&] { m_bundles.Paste(removed); }).number(), dataerr::NotImplemented);
}

// A list showed the bundle; another workstation changed it before the void or
// delete ran: the version the list showed is compared inside the write.
TEST_F(BundleTest, AVoidOrRemoveOfABundleChangedSinceTheListShowedItIsRefused)
{
    const auto stored = m_bundles.add(bundle(1));
    const QString id = QString::number(stored->ID());
    const auto versionNow = [&] {
        return db::recordVersions(*m_year.connection, clsTMTransacciones::records(), {id}).value(id);
    };
    const QByteArray shown = versionNow();
    ASSERT_FALSE(shown.isEmpty());
    // Plain SQL changes the stored row, so the version in shown is now out of date.
    exec(u"UPDATE TMTransaccion SET User = 'WS1'"_qs);
    const QString before = figures();
    const std::function<qint16(const TMTransaccionPtr&)> writes[] = {
        [&](const TMTransaccionPtr& item) { return m_bundles.Anular(item); },
        [&](const TMTransaccionPtr& item) { return m_bundles.Remove(item); },
    };
    for (const auto& write : writes) {
        // Loaded anew for both writes, so its contents are current and only the version set below
        // is old; that alone must cause the refusal.
        const auto item = m_bundles.Item(stored->ID());
        ASSERT_NE(item, nullptr);
        item->setShownVersion(shown);
        EXPECT_EQ(errorOf([&] { write(item); }).number(), dataerr::ChangedSinceShown.number);
        EXPECT_EQ(figures(), before);
        EXPECT_EQ(rows(u"Transaccion"_qs), 2);
        EXPECT_EQ(text(u"SELECT User FROM TMTransaccion"_qs), u"WS1");
    }
    const auto item = m_bundles.Item(stored->ID());
    // With the present version the removal goes through, which shows that the old version was what
    // stopped it.
    item->setShownVersion(versionNow());
    EXPECT_EQ(m_bundles.Remove(item), 1);
    EXPECT_EQ(rows(u"TMTransaccion"_qs), 0);
}

TEST_F(BundleTest, TheListJoinsEachDocumentWithItsBundleAndAGoneDocumentReadsAsNone)
{
    const auto stored = m_bundles.add(bundle(1));
    m_bundles.add(bundle(0, 5));
    // Hides the rows() helper for the rest of this test. The list has one row per document: two
    // from the first bundle and one from the second.
    auto rows = m_bundles.GetRecordSet();
    EXPECT_EQ(rows->recordCount(), 3);
    EXPECT_EQ(rows->field(u"NombreTipotm"_qs).textOr(), u"Factura con cargos");
    EXPECT_EQ(rows->field(u"nombrecuenta"_qs).textOr().trimmed(), u"Cliente");
    ListFilter onlyCharges;
    onlyCharges.where(u"Codigo"_qs, ListFilter::Equal, u"09"_qs);
    EXPECT_EQ(m_bundles.GetRecordSet(onlyCharges)->recordCount(), 1);

    // Deletes the charge but leaves its bundle entry, so the entry still counts and its document
    // reads as null.
    exec(u"DELETE FROM Transaccion WHERE Codigo = '09'"_qs);
    const auto read = m_bundles.Item(stored->ID());
    ASSERT_EQ(read->DetTransacciones()->Count(), 2);
    EXPECT_NE(read->DetTransacciones()->Item(1)->CONTROL(), nullptr);
    EXPECT_EQ(read->DetTransacciones()->Item(2)->CONTROL(), nullptr);
    EXPECT_EQ(m_bundles.Item(stored->ID() + 100), nullptr);
}

TEST_F(BundleTest, ABundlesDocumentsAreReadTogetherNotOneByOne)
{
    const auto small = m_bundles.add(bundle(1));
    const auto large = m_bundles.add(bundle(6, 10));
    // The charges of a compound invoice carry no article lines.
    exec(u"DELETE FROM DetArticulos WHERE CONTROL IN (SELECT CONTROL FROM Transaccion WHERE Codigo = '09')"_qs);
    const auto statementsOf = [this](qint32 id) {
        // Has to exist before Item runs, so that the statements of the read are counted.
        StatementLog statements(*m_documents.Connection());
        const auto read = m_bundles.Item(id);
        EXPECT_TRUE(read && read->DetTransacciones()->Item(2)->CONTROL());
        return statements.count();
    };
    EXPECT_EQ(statementsOf(large->ID()), statementsOf(small->ID())) << "as many statements for seven documents as for two";
    const auto read = m_bundles.Item(large->ID());
    ASSERT_EQ(read->DetTransacciones()->Count(), 7);
    for (qint32 i = 1; i <= 7; ++i) {
        const auto& document = read->DetTransacciones()->Item(i)->CONTROL();
        ASSERT_TRUE(document) << i;
        EXPECT_EQ(document->CONTROL(), large->DetTransacciones()->Item(i)->CONTROL()->CONTROL()) << i;
        // Lines read together must reach the right document: the one line belongs to the invoice
        // at position 1, and the charges, whose lines were deleted, get none.
        ASSERT_EQ(document->TransaccionArticulos()->Count(), i == 1 ? 1 : 0) << i;
    }
    EXPECT_EQ(read->DetTransacciones()->Item(1)->CONTROL()->TransaccionArticulos()->Item(1)->CodigoArticulo()->CodigoArticulo().trimmed(),
              u"A1");
}

}  // namespace
}  // namespace nv::test
