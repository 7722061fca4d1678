/*
 * Turns documents into journal entries through posting templates and checks the outcome with SQL
 * on Partidas and Detalles. Some tests hand the link a document held in memory, others save,
 * change or remove one through the year's document collection, and one runs the batch over a date
 * range. Set-up stores template 10, which a test may replace, and rows written by SQL are followed
 * by a refresh of the collection that reads them. A scripted prompter plays the user, so an answer
 * is queued before the call that shows a message. Amounts in the entry tables read as
 * ten-thousandths: 100 is 1000000.
 */
#include "accounting/link/PostingLink.h"
#include "accounting/link/clsEstilos.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/clsPartidas.h"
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
        // The base set-up has to run first, as it provides the company whose file is changed
        // below.
        LedgerTest::SetUp();
        // Takes away the lines of all templates but only the headers above '04', so a header up to
        // '04' stays without lines until a test stores that template anew, as the receipt test
        // does with 03.
        company().Connection()->executeScript(u"DELETE FROM EstiloItems; DELETE FROM Estilos WHERE Estilo > '04'"_qs);
        setTemplate({{u"#CLIENTE", u"$TOTAL", u""}, {u"#BODEGA1", u"", u"$NETO"}, {u"51VV", u"", u"$IVA"}});
    }

    // cuenta is an account code or a formula that yields one; cargos and abonos are the debit and
    // credit formulas, left empty for the column the line does not use. In 51VV the VV is filled
    // from the vendor's IDContab, so "1" gives 5101.
    struct TemplateLine {
        const char16_t* cuenta;
        const char16_t* cargos;
        const char16_t* abonos;
    };

    // Template `code` with these lines.
    void setTemplate(std::initializer_list<TemplateLine> lines, const QString& code = u"10"_qs)
    {
        const auto store = clsEstilos::openFor(company().shared_from_this());
        // Remove raises for a code that is not stored and add raises for one that is, so a stored
        // template is taken out first. That lets a test call this again to replace its template
        // midway.
        if (store->Find(code))
            store->Remove(code);
        auto estilo = std::make_shared<clsEstilo>();
        estilo->setEstilo(code);
        estilo->setCongra(u"Factura @DOCUMENTO @NOMBRECUENTA"_qs);
        for (const TemplateLine& l : lines) {
            auto line = std::make_shared<clsEstiloItem>();
            line->setEstilo(code);
            line->setCuenta(QString::fromUtf16(l.cuenta));
            line->setCargos(QString::fromUtf16(l.cargos));
            line->setAbonos(QString::fromUtf16(l.abonos));
            estilo->EstiloItems()->add(line);
        }
        store->add(estilo);
    }

    // No documents; type L1 "Factura" posts through template 10 (cash into
    // sales), type L2 "Pedido" does not post. The year's document collection.
    clsTransacciones& cashTypesPostingTo10()
    {
        // Apart from code and name the two types differ only in AppContabilidad, so a missing
        // entry for L2 can be put down to that flag. Contab1 holds the template code. Partidas and
        // Detalles are not emptied here; a test that calls this repeatedly has to do so itself.
        exec(u"DELETE FROM Transaccion; DELETE FROM TipoTransaccion WHERE Codigo IN ('L1', 'L2');"
             "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, AppContabilidad, Contab1, DefFlujoEfectivo)"
             " VALUES ('L1', 'Factura', 2, 1, 1, '10', '  '), ('L2', 'Pedido', 2, 1, 0, '10', '  ')"_qs);
        // Both sides use $TOTAL, so the entry balances for whatever amount a test gives and no
        // message about an unbalanced entry comes up.
        setTemplate({{u"1101", u"$TOTAL", u""}, {u"4101", u"", u"$TOTAL"}});
        clsTransacciones& documents = clsTransacciones::of(year());
        // The types were written by SQL behind the collection's back, so they are read again
        // before a caller looks up L1 or L2.
        documents.TipoTransacciones().Refresh();
        return documents;
    }

    // An unsaved document of type L1 numbered 5 on 5 March for 100.
    static TransaccionPtr newInvoice(clsTransacciones& documents)
    {
        // The type is looked up in the collection, so cashTypesPostingTo10 must have run before.
        // Only the gross value is set; without tax $TOTAL is 100.
        auto document = std::make_shared<clsTransaccion>();
        document->setCodigo(documents.TipoTransacciones().Item(u"L1"_qs));
        // This key is also the key of the entry, by which a test finds the lines that belong to
        // the document.
        document->setCONTROL(documents.GetCorrel());
        document->setNumero(u"       5"_qs);
        document->setFecha(day(3, 5));
        document->setValorBruto(amount(u"100"));
        return document;
    }

    // Needs neither collection nor stored masters: type, client, Bodega and vendor are filled in
    // place on the objects the new document hands out. With the set-up's template, #CLIENTE gives
    // 1102, #BODEGA1 gives 4101 and 51VV gives 5101; $TOTAL is 100 + 13 = 113.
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

    // Gives account:debit:credit for each line, joined by blanks. The inner query puts the rows in
    // rowid order, the order they were written in. The whole table is read, so this suits a test
    // that has a single entry.
    static QString lines()
    {
        return text(u"SELECT group_concat(trim(CodigoCuenta) || ':' || Cargos || ':' || Abonos, ' ') FROM "
                    u"(SELECT * FROM Detalles ORDER BY rowid)"_qs);
    }

    PostingLink m_link;
    // The scope is built from the prompter and must stay declared after it; members are destroyed
    // in reverse order, so the scope ends while the prompter still exists.
    std::shared_ptr<ScriptedPrompter> m_prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope m_prompterScope{m_prompter};
};

// The document goes straight to the link and is never saved itself, so the three calls show what
// the link alone does on add, change and remove.
TEST_F(DocumentLinkTest, AStoredDocumentGetsItsEntryFromItsMasters)
{
    const TransaccionPtr document = invoice();
    m_link.documentAdded(year(), *document);
    EXPECT_EQ(lines(), u"1102:1130000:0 4101:0:1000000 5101:0:130000"_qs);
    // The blank after @DOCUMENTO ends the placeholder and does not reach the text, hence
    // "77Cliente" without a space. The padding in front of the number is dropped as well.
    EXPECT_EQ(text(u"SELECT Congra FROM Partidas WHERE CONTROL = 'D0000000000000000001'"_qs),
              u"Factura 77Cliente Uno"_qs);

    document->setValorImpuesto(amount(u"26"));
    m_link.documentChanged(year(), *document);
    // Tax 26 makes the total 126. The lines with the former 113 are gone and one header remains: a
    // change replaces the entry instead of adding a second one.
    EXPECT_EQ(lines(), u"1102:1260000:0 4101:0:1000000 5101:0:260000"_qs);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Partidas"_qs), 1);

    m_link.documentRemoved(year(), *document);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Partidas"_qs), 0);
    EXPECT_TRUE(m_prompter->asked().isEmpty());
}

// Two kinds of failure part ways here. An entry that cannot be built is told to the user and the
// call returns normally, so the document can still be saved. A refusal by the journal is raised to
// the caller instead.
TEST_F(DocumentLinkTest, AnEvaluationFailureSavesTheDocumentWithoutEntryAndAJournalRefusalIsRaised)
{
    const TransaccionPtr document = invoice();
    // 9999 is not in the company's chart, so the credit line for $NETO cannot be built.
    document->Bodega()->setCuenta1(u"9999"_qs);
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    {
        // Inside the document's transaction the message waits for its commit.
        db::Transaction transaction(yearConnection());
        m_link.documentAdded(year(), *document);
        EXPECT_TRUE(m_prompter->asked().isEmpty());
        transaction.commit();
    }
    ASSERT_EQ(m_prompter->asked().size(), 1);
    EXPECT_TRUE(
        m_prompter->asked()[0].text.startsWith(u"No se adiciono la partida ya que ocurrio el siguiente error: "_qs));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Partidas"_qs), 0);

    document->Bodega()->setCuenta1(u"4101"_qs);
    // The account is valid again, so what stops the entry now is the read-only month 3, the month
    // of the document's date.
    year().setROM(3, true);
    EXPECT_EQ(errorNumberOf([&] { m_link.documentAdded(year(), *document); }), dataerr::ReadOnlyPeriod);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Partidas"_qs), 0);
}

TEST_F(DocumentLinkTest, TheBatchPostsTheStoredDocumentsOfTheRangeWhoseTypePosts)
{
    clsTransacciones& documents = cashTypesPostingTo10();
    // Days count from 1 March, so 40 is 1 March plus 39 days, 9 April, past the end of the range.
    // L2 does not post. That leaves the first and third rows, 100 and 30.
    const struct {
        const char16_t* type;
        int day;
        const char16_t* bruto;
    } stored[] = {{u"L1", 5, u"100"}, {u"L2", 6, u"50"}, {u"L1", 7, u"30"}, {u"L1", 40, u"70"}};
    QStringList keys;
    for (const auto& s : stored) {
        auto document = std::make_shared<clsTransaccion>();
        document->setCodigo(documents.TipoTransacciones().Item(QString::fromUtf16(s.type)));
        document->setCONTROL(documents.GetCorrel());
        document->setNumero(u"       1"_qs);
        document->setFecha(day(3, 1).addDays(s.day - 1));
        document->setValorBruto(amount(s.bruto));
        db::Transaction transaction(yearConnection());
        // Stores the document without posting it; going through add would create the entry at once
        // and leave the batch nothing to prove. The commit comes before the next GetCorrel, so the
        // next key is drawn with this one already stored.
        documents.writeHeader(*document, clsTransacciones::WriteMode::Add);
        transaction.commit();
        keys << document->CONTROL();
    }

    YearPostingDocuments source(year());
    QStringList log;
    JournalPosting(*clsEstilos::openFor(company().shared_from_this()), journal())
        .GeneratePartidasByPeriodo(source, day(3, 1), day(3, 31),
                                   {[&](const QString& t) { log << t; }, [](int) {}, [] {}});
    // Only the start and end messages are expected: documents passed over leave no trace in the
    // log.
    EXPECT_EQ(log, (QStringList{u"proceso inicializado..."_qs, u"proceso finalizado..."_qs}));
    // The rows come in CONTROL order, so the expected text relies on keys[0], drawn first, sorting
    // before keys[2].
    EXPECT_EQ(text(u"SELECT group_concat(CONTROL || ':' || Cargos, ' ') FROM (SELECT * FROM Partidas ORDER BY "
                   u"CONTROL)"_qs),
              u"%1:1000000 %2:300000"_qs.arg(keys[0], keys[2]));
}

TEST_F(DocumentLinkTest, DocumentsSavedAndRemovedThroughTheCollectionCarryTheirEntry)
{
    clsTransacciones& documents = cashTypesPostingTo10();
    auto document = newInvoice(documents);
    ASSERT_EQ(documents.add(document), document);
    EXPECT_EQ(text(u"SELECT group_concat(trim(CodigoCuenta) || ':' || Cargos || ':' || Abonos, ' ') FROM "
                   u"(SELECT * FROM Detalles WHERE Control = '"_qs + document->CONTROL() + u"' ORDER BY rowid)"_qs),
              u"1101:1000000:0 4101:0:1000000"_qs);

    EXPECT_EQ(documents.Remove(document), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Partidas"_qs), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Transaccion"_qs), 0);

    // A template naming a missing account: the document is stored, without an entry, and the user is told.
    setTemplate({{u"9999", u"$TOTAL", u""}, {u"4101", u"", u"$TOTAL"}});
    // The message appears during add, so its answer has to be waiting beforehand.
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    // The removed object is added again as a new document and therefore draws a new key.
    document->setCONTROL(documents.GetCorrel());
    ASSERT_EQ(documents.add(document), document);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Transaccion"_qs), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Partidas"_qs), 0);
    EXPECT_EQ(m_prompter->asked().size(), 1);
}

TEST_F(DocumentLinkTest, AChangedDocumentThatGetsNoEntryLosesItsFormerOneWithTheChange)
{
    // apply runs after the amount is changed and before Update. The first case breaks the template
    // and leaves the document's type alone, the second changes only the type. messages is the
    // number of prompts Update must show: one for the failure, none for a type that does not post.
    const struct {
        const char* change;
        std::function<void(clsTransacciones&, clsTransaccion&)> apply;
        int messages;
    } changes[] = {
        {"the template fails",
         [this](clsTransacciones&, clsTransaccion&) {
             setTemplate({{u"9999", u"$TOTAL", u""}, {u"4101", u"", u"$TOTAL"}});
         },
         1},
        {"the type stops posting",
         [](clsTransacciones& documents, clsTransaccion& d) { d.setCodigo(documents.TipoTransacciones().Item(u"L2"_qs)); },
         0},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        clsTransacciones& documents = cashTypesPostingTo10();
        // The counts below cover the whole tables, so no entry from before this case may be left
        // in them.
        exec(u"DELETE FROM Detalles; DELETE FROM Partidas"_qs);
        const auto document = newInvoice(documents);
        ASSERT_EQ(documents.add(document), document);
        ASSERT_EQ(count(u"SELECT COUNT(*) FROM Partidas"_qs), 1);

        const auto changed = documents.Item(document->CONTROL());
        changed->setValorBruto(amount(u"250"));
        c.apply(documents, *changed);
        // The prompter keeps its messages across the cases, so each case counts from here.
        const qsizetype told = m_prompter->asked().size();
        for (int i = 0; i < c.messages; ++i)
            m_prompter->thenAnswer(Prompter::Answer::Ok);
        EXPECT_TRUE(documents.Update(changed));
        // The change itself is kept in both cases; only the entry goes. This column holds the
        // plain amount, without the factor of the entry tables.
        EXPECT_EQ(text(u"SELECT ValorBruto FROM Transaccion"_qs), u"250");
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Partidas"_qs), 0) << "no entry with the former figures";
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Detalles"_qs), 0);
        EXPECT_EQ(m_prompter->asked().size() - told, c.messages);
    }
}

// A cash receipt of type "00" saved through the collection, its cash box's
// bank account as the cash-box window stores it: padded to its 15 characters,
// or filling them. The padding never reaches the entry's 12-character cheque
// account; a number too long for it saves the receipt without its entry and
// says which cash box to correct.
TEST_F(DocumentLinkTest, ACashReceiptPostsWhateverItsCashBoxBankAccountHolds)
{
    // Type 00 is made to post, and cash box E1 carries 1101 as Cuenta1 for the template's
    // #EFECTIVO1. E1 and F1 are deleted first so that the inserts meet no earlier row.
    exec(u"DELETE FROM Transaccion; DELETE FROM Efectivos WHERE Efectivo = 'E1'; DELETE FROM Flujo WHERE Flujo = 'F1';"
         "UPDATE TipoTransaccion SET AppContabilidad = 1 WHERE Codigo = '00';"
         "INSERT INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo, Cuenta1) VALUES ('E1', 'Caja', '', 1, '1101');"
         "INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento, Enlace) VALUES ('F1', 'Ingresos varios', 1, 0)"_qs);
    // The receipt is posted with template 03, not 10. Both lines use $TOTAL, so the entry balances
    // and no other message disturbs the prompt counts below.
    setTemplate({{u"#EFECTIVO1", u"$TOTAL", u""}, {u"4101", u"", u"$TOTAL"}}, u"03"_qs);
    // What counts is the length without padding: the fourth number has exactly 12 characters and
    // fits, the last fills all 15 and does not. An empty account and one of blanks both give an
    // empty cheque account.
    const struct {
        const char16_t* cuenta;
        const char16_t* cuentaCheque;  // none: no entry
    } cases[] = {
        {u"", u""},
        {u"               ", u""},
        {u"000-111        ", u"000-111"},
        {u"123456789012   ", u"123456789012"},
        {u"123456789012345", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.cuenta).toStdString());
        exec(u"DELETE FROM Detalles; DELETE FROM Partidas; DELETE FROM Transaccion;"
             "UPDATE Efectivos SET Cuenta = '%1' WHERE Efectivo = 'E1'"_qs.arg(QString::fromUtf16(c.cuenta)));
        clsTransacciones& documents = clsTransacciones::of(year());
        documents.TipoTransacciones().Refresh();
        // Cuenta was just changed by SQL; without reading the cash boxes again, E1 could still
        // carry the number of the case before.
        documents.Efectivos().Refresh();
        documents.Flujos().Refresh();
        auto receipt = std::make_shared<clsTransaccion>();
        receipt->setCodigo(documents.TipoTransacciones().Item(u"00"_qs));
        receipt->setCONTROL(documents.GetCorrel());
        receipt->setNumero(u"      12"_qs);
        receipt->setFecha(day(3, 5));
        receipt->setTipo(1);
        receipt->setCuentaEfectivo(documents.Efectivos().Item(u"E1"_qs));
        receipt->setCodigoFlujo(documents.Flujos().Item(u"F1"_qs));
        receipt->setValorBruto(amount(u"100"));
        const qsizetype told = m_prompter->asked().size();
        // A null pointer marks the refused case, since an empty text is a valid expected cheque
        // account.
        if (!c.cuentaCheque)
            m_prompter->thenAnswer(Prompter::Answer::Ok);
        ASSERT_EQ(documents.add(receipt), receipt);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM Transaccion"_qs), 1);
        if (c.cuentaCheque) {
            // Cheque keeps the document number padded to 8 characters, while CuentaCheque has lost
            // its trailing blanks.
            EXPECT_EQ(text(u"SELECT Cheque || '|' || CuentaCheque FROM Partidas"_qs),
                      u"      12|"_qs + QString::fromUtf16(c.cuentaCheque));
            EXPECT_EQ(m_prompter->asked().size(), told);
        } else {
            EXPECT_EQ(count(u"SELECT COUNT(*) FROM Partidas"_qs), 0);
            ASSERT_EQ(m_prompter->asked().size(), told + 1);
            EXPECT_TRUE(m_prompter->asked().back().text.contains(
                u"La cuenta bancaria 123456789012345 del efectivo E1 (Opciones > Efectivos) tiene 15 caracteres y "
                u"la cuenta de cheque de la partida admite 12"_qs))
                << m_prompter->asked().back().text.toStdString();
        }
    }
}

}  // namespace
}  // namespace nv::test
