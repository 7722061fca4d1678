/*
 * Runs ChargeBuilder over hand-made grid rows and an in-memory bundle, then checks the documents
 * added and what is written back to the rows. The invoice sits at position 1, so charges begin at
 * 2, and build stores that position in the row's index, where 0 means no charge. The index links
 * one build to the next: a later build over the same rows and bundle rewrites the charges already
 * there. The fixture owns the type, term, warehouse and accounts that the header and the account
 * lookup hand out, so tests can compare them by pointer.
 */
#include "app/documents/compound/editor/ChargeBuilder.h"

#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/stock/clsBodegas.h"

#include <gtest/gtest.h>

#include <QMap>

namespace nv {
namespace {

// The parse result is dereferenced directly, so the literal must be one that Currency::parse
// accepts.
Currency amount(const char* text)
{
    return *Currency::parse(QString::fromLatin1(text));
}

// Leaves index at its default, as in a row that has no charge in the bundle yet.
ChargeRow typed(const char* account, const char* total, const char* conceptText = "flete")
{
    ChargeRow row;
    row.cuenta = QString::fromLatin1(account);
    row.total = QString::fromLatin1(total);
    row.concepto = QString::fromLatin1(conceptText);
    row.nombre = row.cuenta.trimmed() + QStringLiteral(" S.A.");
    return row;
}

class ChargeBuilderTest : public ::testing::Test {
protected:
    // The default member initialisers below run before this body, so the pointers used here are
    // already set.
    ChargeBuilderTest()
    {
        m_type->setCodigo(QStringLiteral("70"));
        m_term->setFormaPago(QStringLiteral("02"));
        for (const char* code : {"        A1", "        B2", "        C3"}) {
            auto account = std::make_shared<clsCuentaCliente>();
            account->setCuenta(QString::fromLatin1(code));
            m_accounts.insert(QString::fromLatin1(code), account);
        }
    }

    // Numbers are padded on the left to eight characters, and the tests expect the builder to pass
    // them on unchanged.
    ChargeBuilder::Header header(const char* number = "      15") const
    {
        return {QString::fromLatin1(number), QDate(2024, 5, 3), m_warehouse, m_type, m_term, QStringLiteral("1101")};
    }
    // The lookup gives a null pointer for a code outside m_accounts. It captures the fixture, so
    // the builder must not outlive the test.
    ChargeBuilder builder(ChargeBuilder::Header h) const
    {
        return ChargeBuilder(std::move(h), [this](const QString& code) { return m_accounts.value(code); });
    }
    static TMTransaccionPtr newBundle()
    {
        auto bundle = std::make_shared<clsTMTransaccion>();
        bundle->setDetTransacciones(std::make_shared<clsDetTMTransacciones>());
        bundle->DetTransacciones()->add(std::make_shared<clsDetTMTransaccion>());  // the invoice
        return bundle;
    }
    // Positions count from 1. Position 1 is the invoice link, which newBundle leaves without a
    // document, so callers pass 2 or more.
    static TransaccionPtr documentAt(const TMTransaccionPtr& bundle, qint32 position)
    {
        return bundle->DetTransacciones()->Item(position)->CONTROL();
    }

    std::shared_ptr<clsTipoTransaccion> m_type = std::make_shared<clsTipoTransaccion>();
    std::shared_ptr<clsFormaPago> m_term = std::make_shared<clsFormaPago>();
    std::shared_ptr<clsBodega> m_warehouse = std::make_shared<clsBodega>();
    QMap<QString, CuentaClientePtr> m_accounts;
};

TEST_F(ChargeBuilderTest, TypedRowsWithAccountAndAmountBecomeChargesInRowOrder)
{
    // Five rows give two charges: the blank row, C3 with its blank total and the 40.00 without an
    // account are passed over. A1 takes position 2 and B2 position 3, because skipped rows leave
    // no gap.
    QList<ChargeRow> rows = {typed("        A1", "100.00"), ChargeRow(), typed("        B2", "2,500.00"),
                             typed("        C3", " "), typed("", "40.00")};
    auto bundle = newBundle();
    ASSERT_EQ(builder(header()).build(*bundle, rows), ChargeBuilder::Result::Built);

    ASSERT_EQ(bundle->DetTransacciones()->Count(), 3);
    struct Expect { qint32 position; const char* account; const char* value; };
    for (const Expect& e : {Expect{2, "        A1", "100"}, Expect{3, "        B2", "2500"}}) {
        const TransaccionPtr document = documentAt(bundle, e.position);
        EXPECT_EQ(document->Cuenta(), m_accounts.value(QString::fromLatin1(e.account)));
        EXPECT_EQ(document->ValorBruto(), amount(e.value));
        EXPECT_EQ(document->Numero(), QStringLiteral("      15"));
        EXPECT_EQ(document->Fecha(), QDate(2024, 5, 3));
        EXPECT_EQ(document->Codigo(), m_type);
        EXPECT_EQ(document->FormaPago(), m_term);
        EXPECT_EQ(document->Bodega(), m_warehouse);
        EXPECT_EQ(document->Referencia(), QStringLiteral("1101"));
        EXPECT_EQ(document->Concepto(), QStringLiteral("flete"));
    }
    EXPECT_EQ(rows[0].index, 2);
    EXPECT_EQ(rows[2].index, 3);
    EXPECT_EQ(rows[3].index, 0);  // a zero amount gives no charge
    EXPECT_EQ(rows[4].index, 0);
}

TEST_F(ChargeBuilderTest, ARetryAfterARefusedSaveRewritesInsteadOfAddingAgain)
{
    QList<ChargeRow> rows = {typed("        A1", "100.00"), typed("        B2", "5.00")};
    auto bundle = newBundle();
    // This build sets the rows' indexes to 2 and 3, which lets the next build find these
    // documents.
    builder(header()).build(*bundle, rows);
    rows[1].total = QStringLiteral("7.00");
    builder(header("      16")).build(*bundle, rows);

    // One invoice link plus two charges; adding again would have given 5.
    ASSERT_EQ(bundle->DetTransacciones()->Count(), 3);
    EXPECT_EQ(documentAt(bundle, 3)->ValorBruto(), amount("7"));
    // Row 0 was not edited, yet its charge takes the number of the new header.
    EXPECT_EQ(documentAt(bundle, 2)->Numero(), QStringLiteral("      16"));
}

TEST_F(ChargeBuilderTest, HeldChargesAreRewrittenOrMarkedAndNewOnesFollowThem)
{
    auto bundle = newBundle();
    QList<ChargeRow> rows = {typed("        A1", "10.00"), typed("        B2", "20.00"), typed("        C3", "30.00")};
    builder(header()).build(*bundle, rows);
    // A term object distinct from m_term, so the check below passes only if the second build
    // leaves the held charge's term alone.
    const auto storedTerm = std::make_shared<clsFormaPago>();
    documentAt(bundle, 3)->setFormaPago(storedTerm);

    rows[0].cuenta.clear();                  // emptied: deleted on the save
    rows[1].total = QStringLiteral(" ");     // zero: rewritten, never dropped
    rows[2].cuenta = QStringLiteral("        A1");
    rows.append(typed("        B2", "1.00"));  // typed since shown
    ChargeBuilder::Header changed = header("      99");
    changed.referencia = QStringLiteral("2202");
    builder(changed).build(*bundle, rows);

    // The invoice, three held charges and one new one make 5. The emptied charge stays in the
    // collection, tagged, so positions 3 and 4 still match their rows.
    clsDetTMTransacciones& links = *bundle->DetTransacciones();
    ASSERT_EQ(links.Count(), 5);
    EXPECT_TRUE(links.Item(2)->TAG_FOR_DELETE());
    EXPECT_FALSE(links.Item(3)->TAG_FOR_DELETE());
    EXPECT_EQ(documentAt(bundle, 3)->ValorBruto(), Currency());
    EXPECT_EQ(documentAt(bundle, 3)->FormaPago(), storedTerm);  // a held charge keeps its term
    EXPECT_EQ(documentAt(bundle, 4)->Cuenta(), m_accounts.value(QStringLiteral("        A1")));
    // Position 2 is left out because it is tagged for deletion.
    for (qint32 position : {3, 4, 5}) {
        EXPECT_EQ(documentAt(bundle, position)->Numero(), QStringLiteral("      99")) << position;
        EXPECT_EQ(documentAt(bundle, position)->Referencia(), QStringLiteral("2202")) << position;
    }
    EXPECT_EQ(rows[3].index, 5);
}

TEST_F(ChargeBuilderTest, WithoutTermTwoNewChargesChangeNothing)
{
    ChargeBuilder::Header noTerm = header();
    noTerm.formaPago.reset();
    auto bundle = newBundle();
    QList<ChargeRow> rows = {typed("        A1", "10.00")};
    // A build refused for its term must leave both sides as they were: the bundle holds the
    // invoice link alone and the row still has no position.
    EXPECT_EQ(builder(noTerm).build(*bundle, rows), ChargeBuilder::Result::MissingTerm);
    EXPECT_EQ(bundle->DetTransacciones()->Count(), 1);
    EXPECT_EQ(rows[0].index, 0);

    // Only held charges: the term is not needed.
    builder(header()).build(*bundle, rows);
    // The row now has index 2, so this build creates no new document and can finish without a
    // term.
    rows[0].total = QStringLiteral("11.00");
    EXPECT_EQ(builder(noTerm).build(*bundle, rows), ChargeBuilder::Result::Built);
    EXPECT_EQ(documentAt(bundle, 2)->ValorBruto(), amount("11"));
}

}  // namespace
}  // namespace nv
