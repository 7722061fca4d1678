#include "accounting/link/PostingLink.h"
#include "accounting/link/clsEstilos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/ledger/tests/LedgerFixture.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/db/Connection.h"
#include "platform/prompts/ScriptedPrompter.h"

namespace nv::test {
namespace {

// Documents of the ledger company posted through the installed link, as the document collection calls it.
class DocumentLinkTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        company().Connection()->executeScript(u"DELETE FROM EstiloItems; DELETE FROM Estilos WHERE Estilo > '04'"_qs);
        const auto store = clsEstilos::openFor(company().shared_from_this());
        auto estilo = std::make_shared<clsEstilo>();
        estilo->setEstilo(u"10"_qs);
        estilo->setCongra(u"Factura @DOCUMENTO @NOMBRECUENTA"_qs);
        const struct {
            const char16_t* cuenta;
            const char16_t* cargos;
            const char16_t* abonos;
        } lines[] = {{u"#CLIENTE", u"$TOTAL", u""}, {u"#BODEGA1", u"", u"$NETO"}, {u"51VV", u"", u"$IVA"}};
        for (const auto& l : lines) {
            auto line = std::make_shared<clsEstiloItem>();
            line->setEstilo(u"10"_qs);
            line->setCuenta(QString::fromUtf16(l.cuenta));
            line->setCargos(QString::fromUtf16(l.cargos));
            line->setAbonos(QString::fromUtf16(l.abonos));
            estilo->EstiloItems()->add(line);
        }
        store->add(estilo);
    }

    static TransaccionPtr invoice()
    {
        auto document = std::make_shared<clsTransaccion>();
        clsTipoTransaccion& type = *document->Codigo();
        type.setCodigo(u"10"_qs);
        type.setNombre(u"Factura"_qs);
        type.setAppContabilidad(true);
        type.setContab1(u"10"_qs);
        document->setCONTROL(u"D0000000000000000001"_qs);
        document->setNumero(u"      77"_qs);
        document->setFecha(day(3, 5));
        document->Cuenta()->setNombre(u"Cliente Uno"_qs);
        document->Cuenta()->setCuentaCliente(u"1102"_qs);
        document->Bodega()->setCuenta1(u"4101"_qs);
        document->Vendedor()->setIDContab(u"1"_qs);
        document->setValorBruto(amount(u"100"));
        document->setValorImpuesto(amount(u"13"));
        return document;
    }

    static QString lines()
    {
        return text(u"SELECT group_concat(trim(CodigoCuenta) || ':' || Cargos || ':' || Abonos, ' ') FROM "
                    u"(SELECT * FROM Detalles ORDER BY rowid)"_qs);
    }

    PostingLink m_link;
    std::shared_ptr<ScriptedPrompter> m_prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope m_prompterScope{m_prompter};
};

TEST_F(DocumentLinkTest, AStoredDocumentGetsItsEntryFromItsMasters)
{
    const TransaccionPtr document = invoice();
    m_link.documentAdded(year(), *document);
    EXPECT_EQ(lines(), u"1102:1130000:0 4101:0:1000000 5101:0:130000"_qs);
    EXPECT_EQ(text(u"SELECT Congra FROM Partidas WHERE CONTROL = 'D0000000000000000001'"_qs),
              u"Factura 77Cliente Uno"_qs);

    document->setValorImpuesto(amount(u"26"));
    m_link.documentChanged(year(), *document);
    EXPECT_EQ(lines(), u"1102:1260000:0 4101:0:1000000 5101:0:260000"_qs);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Partidas"_qs), 1);

    m_link.documentRemoved(year(), *document);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Partidas"_qs), 0);
    EXPECT_TRUE(m_prompter->asked().isEmpty());
}

TEST_F(DocumentLinkTest, AnEvaluationFailureSavesTheDocumentWithoutEntryAndAJournalRefusalIsRaised)
{
    const TransaccionPtr document = invoice();
    document->Bodega()->setCuenta1(u"9999"_qs);
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    m_link.documentAdded(year(), *document);
    ASSERT_EQ(m_prompter->asked().size(), 1);
    EXPECT_TRUE(
        m_prompter->asked()[0].text.startsWith(u"No se adiciono la partida ya que ocurrio el siguiente error: "_qs));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Partidas"_qs), 0);

    document->Bodega()->setCuenta1(u"4101"_qs);
    year().setROM(3, true);
    EXPECT_EQ(errorNumberOf([&] { m_link.documentAdded(year(), *document); }), dataerr::ReadOnlyPeriod);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Partidas"_qs), 0);
}

}  // namespace
}  // namespace nv::test
