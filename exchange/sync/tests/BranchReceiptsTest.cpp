// A month of two sites that both take receipts: cash documents (type "00")
// numbered per cash account, the office on its cash box "01", the branch on
// its own "02", so that both number their receipts from 1. The branch's month
// reaches the office in two files, and every receipt is copied.
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsCorrelativos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "exchange/sync/ExchangeImport.h"
#include "exchange/sync/tests/ExchangeFixture.h"
#include "platform/db/Connection.h"
#include "testsupport/ErrorOf.h"

namespace nv::test {
namespace {

// Besides choosing the document type, this code ends the counter key: "11", the cash box and "00",
// so box "02" counts under "110200" and box "01" under "110100".
const QString CashType = QStringLiteral("00");
const QString OfficeSale = QStringLiteral("01");
const QString BranchSale = QStringLiteral("31");

// Keeps the outcome of a row and drops its key and document text, so a whole run can be compared
// with a list of repeated results. The order of arrival is kept and matters to the second import.
class Rows : public ImportRows {
public:
    QStringList results;
    void clearRows() override { results.clear(); }
    void addRow(const QString&, const QString&, const QString& resultado) override { results << resultado; }
};

// The masters are written at both sites because an import refuses a document whose type the office
// lacks. The helpers take the site's documents as an argument, so the same steps serve the office
// and the branch.
class BranchReceipts : public ExchangeTest {
protected:
    BranchReceipts()
    {
        // Both sites hold both cash boxes and the branch's sales type; type
        // "00" is numbered per cash account at both.
        for (TestCompany* site : {&m_head, &m_branch}) {
            site->yearConnection().executeScript(
                u"INSERT INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('01', 'CAJA CENTRAL', ' ', 1),"
                " ('02', 'CAJA S1', ' ', 1);"
                "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, AppInventarios, Gui) VALUES"
                " ('31', 'VENTA S1', 2, 1, 1, 1);"
                "UPDATE TipoTransaccion SET CRLO = 1 WHERE Codigo = '00'"_qs);
            clsTransacciones& documents = clsTransacciones::of(site->year());
            // The rows above went in by SQL, past these collections. They are refreshed before a
            // helper asks for "31" or a cash box by its code.
            documents.TipoTransacciones().Refresh();
            documents.Efectivos().Refresh();
        }
    }

    // A sale on credit of two A1 at 10.00, numbered by its type.
    static QString sale(clsTransacciones& documents, const QString& codigo, const QString& cuenta, int day)
    {
        auto document = std::make_shared<clsTransaccion>();
        document->setCodigo(documents.TipoTransacciones().Item(codigo));
        // The counter's text is trimmed and set right in eight characters, so 1 becomes seven
        // blanks and a 1. Numbers of different lengths then sort in numeric order as text.
        document->setNumero(documents.TipoTransacciones().Correlativo(codigo).trimmed().rightJustified(8));
        document->setFecha(march(day));
        document->setFechaLibro(march(day));
        document->setCuenta(documents.Cuentas().Item(cuenta.leftJustified(10)));
        document->setFormaPago(documents.FormaPagos().Item(u"04"_qs));
        document->setBodega(documents.Articulos().Bodegas().Item(u"01"_qs));
        // Matches the line below: 2 pieces at 10 make 20. The receipts pay less than this, so the
        // sale keeps an open balance to compare.
        document->setValorBruto(Currency::fromInt(20));
        auto line = std::make_shared<clsDetArticulo>();
        line->setCodigoArticulo(documents.Articulos().Item(u"A1"_qs));
        line->setBodega(document->Bodega());
        line->setCantidad(Currency::fromInt(2));
        line->setPrecioVenta(10);
        line->setNaturaleza(2);
        document->TransaccionArticulos()->add(line);
        // No control key is set beforehand, unlike in the fixture's branchDocument, so it is read
        // back after the add. The receipt needs it to find the sale.
        EXPECT_TRUE(documents.add(document, clsTransacciones::NumberPolicy::Proposed));
        return document->CONTROL();
    }

    // A receipt of `amount` on the cash box, applied to the sale, numbered as
    // the cash editor proposes: the next of the cash box's counter.
    static QString receipt(clsTransacciones& documents, const QString& caja, const QString& cuenta, int day,
                           const QString& paid, int amount)
    {
        auto receipt = std::make_shared<clsTransaccion>();
        receipt->setCodigo(documents.TipoTransacciones().Item(CashType));
        receipt->setTipo(1);
        receipt->setCuentaEfectivo(documents.Efectivos().Item(caja));
        // The counter belongs to the cash box as well as to the type. The first receipt on "01"
        // and the first on "02" therefore both get number 1 without clashing.
        receipt->setNumero(documents.Correlativos().GetCorrelativo(u"11"_qs + caja + CashType).rightJustified(8));
        receipt->setFecha(march(day));
        receipt->setFechaLibro(march(day));
        receipt->setCuenta(documents.Cuentas().Item(cuenta.leftJustified(10)));
        receipt->setFormaPago(documents.FormaPagos().Item(u"01"_qs));
        receipt->setCodigoFlujo(documents.Flujos().Item(u"00"_qs));
        receipt->setValorBruto(Currency::fromInt(amount));
        auto application = std::make_shared<clsDetDocumento>();
        // The sale must already be stored, since the application points to the document found
        // under its control key. The applied value is the receipt's whole amount, leaving nothing
        // of it unapplied.
        application->setNumero(documents.Item(paid));
        application->setFecha(march(day));
        application->setValor(Currency::fromInt(amount));
        receipt->TransaccionDocumentos()->add(application);
        EXPECT_TRUE(documents.add(receipt, clsTransacciones::NumberPolicy::Proposed));
        return receipt->Numero().trimmed();
    }

    QStringList importFile(const QString& path)
    {
        // A new importer for each file shows that what was copied earlier is recognised from the
        // year itself and not from memory of a former run.
        ExchangeImport importer(m_head.year().shared_from_this());
        importer.open(path);
        // The run ends with a message, so its answer has to be waiting before the run starts.
        m_prompter->thenAnswer(Prompter::Answer::Ok);
        Rows rows;
        importer.importar(u"02"_qs, rows);
        // An exact match also proves that nothing was left out: when documents are not copied, the
        // closing message carries further lines after this text.
        EXPECT_EQ(m_prompter->asked().last().text, ExchangeImport::Finished);
        return rows.results;
    }

    // The branch's customer and sales as each site holds them.
    static const inline QString Balances = QStringLiteral(
        "SELECT (SELECT SaldoCliente FROM Cuentas WHERE Cuenta = 'C1        ') || ' / ' ||"
        " (SELECT group_concat(trim(Numero) || ':' || Saldo, ' ') FROM (SELECT Numero, Saldo FROM Transaccion"
        " WHERE Codigo = '31' ORDER BY Numero))");
};

TEST_F(BranchReceipts, EveryReceiptOfTheBranchsMonthIsCopiedAndTheBalancesAgree)
{
    // Twenty days reach past the first file, which ends on the 10th, so the second file holds ten
    // days already copied and ten new ones.
    constexpr int Days = 20;
    QStringList officeNumbers;
    QStringList branchNumbers;
    for (int day = 1; day <= Days; ++day) {
        const QString own = sale(headDocuments(), OfficeSale, u"H1"_qs, day);
        officeNumbers << receipt(headDocuments(), u"01"_qs, u"H1"_qs, day, own, 5);
        // The branch sells under its own type "31". With type "01" at both sites its sale 1 would
        // meet the office's sale 1 and be turned away for having the same number.
        const QString theirs = sale(branchDocuments(), BranchSale, u"C1"_qs, day);
        // The amount runs from 3 to 6: day 1 pays 4, day 3 pays 6, day 4 pays 3. Neighbouring
        // sales so keep different balances, and a receipt applied to the wrong one would show.
        branchNumbers << receipt(branchDocuments(), u"02"_qs, u"C1"_qs, day, theirs, 3 + day % 4);
    }
    // Without equal numbers the test would prove nothing, since the point is that receipts alike
    // in type and number, but on different cash boxes, can share the office's year.
    ASSERT_EQ(branchNumbers, officeNumbers) << "both sites number their receipts from 1";

    const QStringList firstHalf = importFile(exportBranch(march(1), march(10)));
    // Ten days with one sale and one receipt each give 20 rows.
    EXPECT_EQ(firstHalf, QStringList(2 * 10, ExchangeImport::Copied));
    const QString month = exportBranch(march(1), march(31));
    const QStringList whole = importFile(month);
    // Days 1 to 10 come first in the file and are found in the year; days 11 to 20 follow and are
    // copied. A changed row order would fail here even with the right totals.
    EXPECT_EQ(whole, QStringList(2 * 10, ExchangeImport::Exists) + QStringList(2 * 10, ExchangeImport::Copied));
    // Once its documents are all in the year, the file is refused as soon as it is opened.
    EXPECT_EQ(errorOf([&] { ExchangeImport(m_head.year().shared_from_this()).open(month); }).description(),
              ExchangeImport::Imported);

    EXPECT_EQ(headCount(u"SELECT count(*) FROM Transaccion WHERE Codigo = '00' AND CuentaEfectivo = '02'"_qs), Days);
    EXPECT_EQ(headCount(u"SELECT count(*) FROM Transaccion WHERE Codigo = '00' AND CuentaEfectivo = '01'"_qs), Days);
    const QString atBranch = scalar(m_branch.yearConnection(), Balances).textOr();
    EXPECT_EQ(scalar(m_head.yearConnection(), Balances).textOr(), atBranch);
    // Guards the comparison above: two sites with nothing posted would agree as well.
    EXPECT_NE(branchCount(u"SELECT SaldoCliente FROM Cuentas WHERE Cuenta = 'C1        '"_qs), 0);
    // The office knows the branch's cash box and sales type as the branch's: only copied documents name them.
    using Master = clsTransacciones::NamedMaster;
    const QStringList boxes{u"01"_qs, u"02"_qs};
    const QStringList types{CashType, OfficeSale, BranchSale, u"05"_qs};
    // Box "01" is left out because the office's own receipts use it. In the same way "00" and "01"
    // are left out of the types below, and "05" because no document names it.
    EXPECT_EQ(headDocuments().OnlyFromBranches(Master::CashAccount, boxes), QSet<QString>{u"02"_qs});
    EXPECT_EQ(headDocuments().OnlyFromBranches(Master::Type, types), QSet<QString>{BranchSale});
    EXPECT_TRUE(branchDocuments().OnlyFromBranches(Master::Type, types).isEmpty());
    // The office's next receipt on its own box follows its own series.
    EXPECT_EQ(headDocuments().Correlativos().GetCorrelativo(u"1101"_qs + CashType).toStdString(),
              std::to_string(Days + 1));
}

// Recoding a receipt to another cash box moves it to that box's counter, where
// its number must be free.
TEST_F(BranchReceipts, ARecodeToACashBoxWhoseCounterHoldsTheNumberIsRefused)
{
    const QString onOne = sale(branchDocuments(), BranchSale, u"C1"_qs, 2);
    const QString onTwo = sale(branchDocuments(), BranchSale, u"C1"_qs, 3);
    // Each box starts its own count, so both receipts get number 1. That is what makes the later
    // move collide.
    ASSERT_EQ(receipt(branchDocuments(), u"01"_qs, u"C1"_qs, 2, onOne, 5), u"1"_qs);
    ASSERT_EQ(receipt(branchDocuments(), u"02"_qs, u"C1"_qs, 3, onTwo, 5), u"1"_qs);
    // The helper answers the receipt's number, which both receipts share, so the control key is
    // looked up by cash box.
    const QString first = scalar(m_branch.yearConnection(),
                                 u"SELECT Control FROM Transaccion WHERE Codigo = '00' AND CuentaEfectivo = '01'"_qs)
                              .textOr();
    const TransaccionPtr moved = branchDocuments().Item(first);
    ASSERT_TRUE(moved);
    // Only the box changes; number 1 stays with the receipt and is already used on "02".
    moved->setCuentaEfectivo(branchDocuments().Efectivos().Item(u"02"_qs));
    const NvError refused = errorOf([&] { branchDocuments().Update(moved); });
    EXPECT_TRUE(clsTransacciones::isTakenNumber(refused)) << refused.description().toStdString();
    // Asks the database and not the object, whose box was changed in memory: one receipt on "02"
    // means that the refused update stored nothing.
    EXPECT_EQ(branchCount(u"SELECT count(*) FROM Transaccion WHERE Codigo = '00' AND CuentaEfectivo = '02'"_qs), 1);
}

}  // namespace
}  // namespace nv::test
