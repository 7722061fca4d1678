/*
 * Checks which number is proposed for a new sale and which numbers count as taken, for the three
 * ways a sales type can be numbered. The fixture stores the same numbers 1 to 3 under each type,
 * so the cases differ only in the counter that a type, cash account and warehouse lead to. Each
 * test builds scopes from codes and puts them to a SalesNumberProposal over the fixture's
 * documents.
 */
#include "app/documents/common/SalesNumberProposal.h"

#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/tests/DocumentsFixture.h"
#include "datalayer/stock/clsBodegas.h"

namespace nv::test {
namespace {

// Sales types 01, 09 and 02 numbered by the type, by cash account and kind,
// and by warehouse; numbers 1 to 3 stored for cash account CJ in warehouse 01
// while every counter of Correlativos still says 1.
class SalesNumberProposalTest : public DocumentsTest {
protected:
    SalesNumberProposalTest()
    {
        exec(u"INSERT INTO Efectivos (Efectivo, Nombre) VALUES ('CJ', 'Caja'), ('CK', 'Caja chica')"_qs);
        // The cash accounts went in by SQL, past the collection, so it is refreshed before scope()
        // looks them up by code.
        m_documents.Efectivos().Refresh();
        // Runs on across the types, so the nine documents get the distinct keys P1 to P9.
        int control = 0;
        for (const char16_t* type : {u"01", u"09", u"02"}) {
            for (int number = 1; number <= 3; ++number)
                exec(u"INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Bodega, CuentaEfectivo, Tipo,"
                     " ValorBruto, ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Saldo)"
                     " VALUES ('P"_qs + QString::number(++control) + u"', '"_qs + QString::fromUtf16(type)
                     + u"', '"_qs + QString::number(number).rightJustified(8) + u"', '2024-03-05', 'C1        ',"
                     " '01', 'CJ', 0, 0, 0, 0, 0, 0, 0, 0)"_qs);
        }
        // One counter is for cash account CJ with type 09, the other for warehouse 01 with type
        // 02. CK with 09 and warehouse 02 with 02 have none, which the cases expecting 1 rely on.
        exec(u"INSERT INTO Correlativos (Codigo, Correlativo) VALUES ('10CJ09', '1'), ('20102', '1')"_qs);
        // CRLO 1 numbers type 09 by cash account, and CRLO 2 numbers type 02 by warehouse.
        exec(u"UPDATE TipoTransaccion SET CRLO = 1 WHERE Codigo = '09'; UPDATE TipoTransaccion SET CRLO = 2 WHERE Codigo = '02'"_qs);
    }

    std::shared_ptr<clsTipoTransaccion> type(const QString& code) { return m_documents.TipoTransacciones().Item(code); }
    // The second member stays 0, the value the stored documents hold in Tipo.
    SalesNumberScope scope(const QString& code, const QString& cash, const QString& warehouse)
    {
        return {type(code), 0, m_documents.Efectivos().Item(cash), m_documents.Bodegas().Item(warehouse)};
    }
};

// For type 02 only the warehouse matters: cash account CK has no documents of its own, yet in
// warehouse 01 it gets 4, while CJ in warehouse 02 starts at 1.
TEST_F(SalesNumberProposalTest, TheProposalIsTheNextNumberItsCounterLeavesFree)
{
    struct Case { const char* type; const char* cash; const char* warehouse; const char* proposed; };
    const Case cases[] = {
        {"01", "CJ", "01", "       4"},  // the type's highest number and one
        {"01", "CK", "02", "       4"},  // the type's counter serves every cash account and warehouse
        {"09", "CJ", "01", "       4"},  // the counter's 2 and 3 are taken
        {"09", "CK", "01", "       1"},  // a new counter; the numbers of CJ do not count
        {"02", "CK", "01", "       4"},
        {"02", "CJ", "02", "       1"},
    };
    const SalesNumberProposal proposal(m_documents);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.cash + "/" + c.warehouse);
        EXPECT_EQ(proposal.propose(scope(QString::fromLatin1(c.type), QString::fromLatin1(c.cash),
                                         QString::fromLatin1(c.warehouse))),
                  QString::fromLatin1(c.proposed));
    }
    // The two rows are the fixture's own; the scopes without a counter must not have added one.
    EXPECT_EQ(rows(u"Correlativos"_qs), 2) << "proposing stores no counter";
}

// The same number can be taken in one scope and free in another: 3 of type 09 is taken for CJ even
// from warehouse 02, but free for CK.
TEST_F(SalesNumberProposalTest, ANumberIsTakenOnlyWithinItsCounter)
{
    struct Case { const char* type; const char* cash; const char* warehouse; const char* number; bool taken; };
    const Case cases[] = {
        {"01", "CK", "02", "       2", true},
        {"01", "CJ", "01", "       4", false},
        {"09", "CJ", "02", "       3", true},
        {"09", "CK", "01", "       3", false},
        {"02", "CK", "01", "       1", true},
        {"02", "CJ", "02", "       1", false},
        {"01", "CJ", "01", "2", false},  // numbers compare as stored, right-aligned
    };
    const SalesNumberProposal proposal(m_documents);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "/" + c.cash + "/" + c.warehouse + "/" + c.number);
        EXPECT_EQ(proposal.taken(scope(QString::fromLatin1(c.type), QString::fromLatin1(c.cash),
                                       QString::fromLatin1(c.warehouse)),
                                 QString::fromLatin1(c.number)),
                  c.taken);
    }
}

}  // namespace
}  // namespace nv::test
