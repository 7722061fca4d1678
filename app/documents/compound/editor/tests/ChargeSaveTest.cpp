/*
 * Saves bundles filled by ChargeBuilder into the test database and checks the stored rows, the
 * result codes and what the user is told. A test makes an invoice bundle, lets the builder add
 * charges from grid rows, then stores it through m_bundles, directly or by way of
 * writeCompoundBundle. The rows keep their indexes between builds, so the same grid can be applied
 * again after a refusal, or to the bundle read back from the collection.
 */
#include "app/documents/compound/editor/ChargeBuilder.h"
#include "app/documents/compound/editor/CompoundYearWrites.h"
#include "controls/widgets/UiErrors.h"

#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/tests/DocumentsFixture.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "testsupport/ErrorOf.h"

namespace nv::test {
namespace {

// The charges builder against the year's bundle collection: what a save,
// a refused save and its retry, and a later change leave stored.
class ChargeSaveTest : public DocumentsTest {
protected:
    ChargeSaveTest()
    {
        // Bundle type 01 pairs document type 01, used for the invoice, with type 70, used for the
        // charges. C2 joins C1 as a second account, so one bundle can hold charges for two
        // customers.
        exec(u"INSERT INTO TipoTM (Codigotm, Descripcion, hwnd, Owner, Codigo1, Codigo2)"
             " VALUES ('01', 'Factura con cargos', 0, 0, '01', '70');"
             "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, Appcxp, Gui)"
             " VALUES ('70', 'Credito fiscal ajeno', 1, 1, 1, 4);"
             "INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
             " VALUES ('C2        ', 'Tercero', 0, 0, '01', '00', '00')"_qs);
        // The inserts go straight to the tables, so the collections are reloaded before their Item
        // lookups are used.
        m_documents.TipoTransacciones().Refresh();
        m_documents.Cuentas().Refresh();
        m_bundles.TipoTms().Refresh();
    }

    TMTransaccionPtr newBundle()
    {
        auto bundle = std::make_shared<clsTMTransaccion>();
        bundle->setCodigotm(m_bundles.TipoTms().Item(u"01"_qs));
        auto invoice = std::make_shared<clsDetTMTransaccion>();
        // The invoice gets its number here, while the charges take theirs from the header passed
        // to the builder.
        invoice->setCONTROL(document(u"01"_qs, u"      15"_qs, {u"A1:1:0:20"_qs}));
        bundle->DetTransacciones()->add(invoice);
        return bundle;
    }
    ChargeBuilder builder(const QString& numero = u"      15"_qs)
    {
        ChargeBuilder::Header header{numero,
                                     QDate(2024, 3, 5),
                                     m_documents.Articulos().Bodegas().Item(u"01"_qs),
                                     m_documents.TipoTransacciones().Item(u"70"_qs),
                                     m_documents.FormaPagos().Item(u"30"_qs),
                                     u"1101"_qs};
        return ChargeBuilder(header, [this](const QString& code) { return m_documents.Cuentas().Item(code); });
    }
    static ChargeRow charge(const char* account, const char* total)
    {
        ChargeRow row;
        // Codes are padded on the right to ten characters, the form in which the insert above
        // stores C2.
        row.cuenta = QString::fromLatin1(account).leftJustified(10);
        row.nombre = u"Cliente"_qs;
        row.concepto = u"flete"_qs;
        row.total = QString::fromLatin1(total);
        return row;
    }
    // Amounts come back as stored integers in ten-thousandths, so 10.00 reads 100000. The inner
    // query sorts by CONTROL to give the text a fixed order, and the type filter leaves the
    // invoice out.
    QString charges() const
    {
        return text(u"SELECT group_concat(Numero || ':' || ValorBruto, ',') FROM "
                    "(SELECT Numero, ValorBruto FROM Transaccion WHERE Codigo = '70' ORDER BY CONTROL)"_qs);
    }
};

TEST_F(ChargeSaveTest, ARefusedSaveRetriedStoresEachChargeOnce)
{
    QList<ChargeRow> grid = {charge("C1", "10.00"), ChargeRow(), charge("C2", "20.00")};
    const auto bundle = newBundle();
    // Another document holds the invoice's number: the first save is refused whole.
    const auto clash = document(u"01"_qs, u"      15"_qs);
    m_documents.add(clash);
    ASSERT_EQ(builder().build(*bundle, grid), ChargeBuilder::Result::Built);
    EXPECT_NE(errorOf([&] { m_bundles.add(bundle); }).number(), 0);
    // No link row is left behind, though the bundle in memory still holds its two charges.
    EXPECT_EQ(rows(u"DetTMTransaccion"_qs), 0);

    m_documents.Remove(clash);
    // The filled rows still carry indexes 2 and 3, so this build rewrites those charges and three
    // links are stored, not five.
    ASSERT_EQ(builder().build(*bundle, grid), ChargeBuilder::Result::Built);
    m_bundles.add(bundle);
    EXPECT_EQ(rows(u"DetTMTransaccion"_qs), 3);
    EXPECT_EQ(charges(), u"      15:100000,      15:200000");
}

TEST_F(ChargeSaveTest, AStoredBundleLosesAnEmptiedChargeKeepsTheOtherAndGainsANewOne)
{
    QList<ChargeRow> grid = {charge("C1", "10.00"), charge("C2", "20.00")};
    const auto bundle = newBundle();
    builder().build(*bundle, grid);
    m_bundles.add(bundle);

    // The positions in the bundle read back match the indexes the first build left in the grid,
    // which is why the same rows can be applied to it.
    const auto stored = m_bundles.Item(bundle->ID());
    ASSERT_EQ(stored->DetTransacciones()->Count(), 3);
    grid[0].cuenta.clear();
    grid[1].total = u"25.00"_qs;
    grid.append(charge("C1", "5.00"));
    // Row 0 tags position 2 for deletion, row 1 rewrites position 3 and the appended row becomes
    // position 4; Update then carries out all three changes.
    builder(u"      16"_qs).build(*stored, grid);
    ASSERT_TRUE(m_bundles.Update(stored));

    // The C1 charge of 10.00 is gone, and the surviving C2 charge takes number 16 along with its
    // new total.
    EXPECT_EQ(charges(), u"      16:250000,      16:50000");
    EXPECT_EQ(rows(u"DetTMTransaccion"_qs), 3);
}

}  // namespace
}  // namespace nv::test

namespace nv::test {
namespace {

TEST_F(ChargeSaveTest, TheWriteTellsATakenNumberFromOtherRefusals)
{
    QList<NvError> reported;
    // The handler refers to a local list, so it has to be cleared before the test returns.
    setUiErrorHandler([&](const NvError& error, const QString&) { reported << error; });
    const auto clash = document(u"01"_qs, u"      15"_qs);
    m_documents.add(clash);
    QList<ChargeRow> grid = {charge("C2", "10.00")};
    const auto bundle = newBundle();
    builder().build(*bundle, grid);
    // A taken number has a result of its own and reports no error, which leaves the caller to deal
    // with it.
    EXPECT_EQ(writeCompoundBundle(m_bundles, bundle, CompoundSaveRoad::Adding), CompoundSaveRoad::Written::NumberTaken);
    EXPECT_TRUE(reported.isEmpty());

    m_documents.Remove(clash);
    // Position 2 is the bundle's one charge. Without an account its save fails for a reason other
    // than the number, so an error is reported.
    bundle->DetTransacciones()->Item(2)->CONTROL()->setCuenta(nullptr);  // an account gone since it was typed
    EXPECT_EQ(writeCompoundBundle(m_bundles, bundle, CompoundSaveRoad::Adding), CompoundSaveRoad::Written::Refused);
    EXPECT_EQ(reported.size(), 1);
    EXPECT_EQ(rows(u"TMTransaccion"_qs), 0);

    // Building again restores the account through the row's index 2, and the same bundle object
    // can then be stored after two refusals.
    builder().build(*bundle, grid);
    EXPECT_EQ(writeCompoundBundle(m_bundles, bundle, CompoundSaveRoad::Adding), CompoundSaveRoad::Written::Stored);
    setUiErrorHandler({});
}

// Another workstation removed the bundle while it was open here: the save says
// so with one button, reports nothing else and writes nothing.
TEST_F(ChargeSaveTest, ASaveOverABundleDeletedElsewhereSaysSoAndWritesNothing)
{
    QList<NvError> reported;
    setUiErrorHandler([&](const NvError& error, const QString&) { reported << error; });
    auto prompts = std::make_shared<ScriptedPrompter>();
    // Prompts go to the scripted prompter for as long as this scope lives.
    PrompterScope scope{prompts};
    QList<ChargeRow> grid = {charge("C2", "10.00")};
    const auto bundle = newBundle();
    builder().build(*bundle, grid);
    m_bundles.add(bundle);
    // Read before the removal, so this object still describes a bundle that the database no longer
    // has.
    const auto open = m_bundles.Item(bundle->ID());
    ASSERT_EQ(m_bundles.Remove(m_bundles.Item(bundle->ID())), 1);

    grid[0].total = u"12.00"_qs;
    builder(u"      16"_qs).build(*open, grid);
    // The answer is queued ahead of the write, which asks during the call.
    prompts->thenAnswer(Prompter::Answer::Ok);
    EXPECT_EQ(writeCompoundBundle(m_bundles, open, CompoundSaveRoad::Editing), CompoundSaveRoad::Written::Refused);
    EXPECT_TRUE(reported.isEmpty());
    ASSERT_EQ(prompts->asked().size(), 1);
    EXPECT_EQ(prompts->asked()[0].text,
              u"Otro usuario eliminó este documento mientras estaba abierto: no se guardó nada"_qs);
    EXPECT_EQ(prompts->asked()[0].buttons, Prompter::Buttons::Ok);
    // Three tables are checked because a partial save could bring back the bundle row, a link or a
    // document.
    EXPECT_EQ(rows(u"TMTransaccion"_qs), 0);
    EXPECT_EQ(rows(u"DetTMTransaccion"_qs), 0);
    EXPECT_EQ(rows(u"Transaccion"_qs), 0);
    setUiErrorHandler({});
}

TEST_F(ChargeSaveTest, AChargeAlreadyBilledUnderTheNumberElsewhereIsFound)
{
    QList<ChargeRow> grid = {charge("C2", "10.00")};
    const auto stored = newBundle();
    builder().build(*stored, grid);
    m_bundles.add(stored);

    // This bundle is neither built nor saved; it plays a new invoice being typed while the stored
    // one already holds number 15.
    const auto fresh = newBundle();
    // The bundle is kept as a pointer to a shared pointer, hence the double dereference in the
    // call below.
    struct Case { const TMTransaccionPtr* bundle; const char* number; const char* account; bool found; };
    const Case cases[] = {
        {&fresh, "      15", "C2", true},    // a charge of another bundle
        {&fresh, "      15", "C1", true},    // the stored invoice's own customer
        {&fresh, "      16", "C2", false},   // another number
        {&stored, "      15", "C2", false},   // its own charge
    };
    for (const Case& c : cases)
        EXPECT_EQ(chargeBilledElsewhere(m_documents, **c.bundle, QString::fromLatin1(c.number),
                                        QString::fromLatin1(c.account).leftJustified(10)),
                  c.found)
            << c.number << "/" << c.account;
}

}  // namespace
}  // namespace nv::test
