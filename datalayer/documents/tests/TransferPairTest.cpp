/*
 * Checks transfers between warehouses, where saving a transfer out (88) also stores its transfer
 * in (89). The tests build an unsaved transfer of five A1 and the serial S1 from warehouse 01 to
 * 02, save it through m_documents and read rows, stock, serials and events back. They also cover
 * refusals, voiding and removing the pair, saving a single half, and the shortcut transfer calls.
 */
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/tests/DocumentsFixture.h"
#include "datalayer/stock/clsBodegas.h"

namespace nv::test {
namespace {

const QString Out = u"88"_qs;
const QString In = u"89"_qs;

class TransferPairTest : public DocumentsTest {
protected:
    TransaccionPtr transfer(const QString& numero = u"       1"_qs)
    {
        return document(Out, numero, {u"A1:5:0:0"_qs, u"SER:1:0:0:S1"_qs}, {});
    }
    // Joins the flag and the warehouse: "101" is in stock in 01, "102" in stock in 02.
    QString serial() const { return text(u"SELECT Existe || Bodega FROM Series WHERE Serie = 'S1'"_qs); }
    // Gives one value, so it suits tests with a single transfer in stored at the time.
    QString transferIn() const { return text(u"SELECT CONTROL FROM Transaccion WHERE Codigo = '89'"_qs); }
};

TEST_F(TransferPairTest, ATransferOutMakesItsTransferInInTheSameSave)
{
    const auto out = transfer();
    m_documents.add(out);

    EXPECT_EQ(text(u"SELECT group_concat(Codigo || Numero || Bodega, ',') FROM (SELECT * FROM Transaccion ORDER BY Codigo)"_qs),
              u"88       101,89       102");
    // Scaled by 10,000: 30 - 5 = 25 in warehouse 01 and 10 + 5 = 15 in 02.
    EXPECT_EQ(stock(u"A1"_qs), u"250000,150000");
    EXPECT_EQ(serial(), u"102");
    EXPECT_EQ(text(u"SELECT Correlativo FROM TipoTransaccion WHERE Codigo = '88'"_qs), u"       1");
    // The transfer in takes the number of the transfer out and leaves the counter of its own type
    // untouched.
    EXPECT_EQ(text(u"SELECT IFNULL(Correlativo, '') FROM TipoTransaccion WHERE Codigo = '89'"_qs).trimmed(), u"");
    EXPECT_EQ(text(u"SELECT group_concat(Bodega, ',') FROM DetArticulos"_qs), u"01,01,01,01")
        << "the transfer in's lines keep the origin's warehouse field";
    // A list that follows the documents shows both halves, the saved one last.
    EXPECT_EQ(m_events, QStringList({u"New:"_qs + transferIn().trimmed(), u"New:"_qs + out->CONTROL().trimmed()}));
    EXPECT_EQ(m_link->calls.size(), 2);
}

TEST_F(TransferPairTest, ARefusedTransferLeavesNothingStored)
{
    // arrange changes the new document or the tables so that the save must fail with the given
    // number.
    struct Refusal {
        const char16_t* name;
        std::function<void(clsTransaccion&)> arrange;
        qint32 number;
    };
    const QList<Refusal> refusals = {
        {u"not a transfer type",
         [&](clsTransaccion& d) {
             exec(u"UPDATE TipoTransaccion SET IsTraslado = 0 WHERE Codigo = '88'"_qs);
             m_documents.TipoTransacciones().Refresh();
             // After the Refresh the document is given the type as it now reads, because it was
             // built with the earlier one.
             d.setCodigo(m_documents.TipoTransacciones().Item(Out));
         },
         dataerr::NotATransfer},
        {u"same warehouse", [&](clsTransaccion& d) { d.setEnlaceBodega(d.Bodega()); }, dataerr::NotATransfer},
        {u"no destination", [&](clsTransaccion& d) { d.setEnlaceBodega(std::make_shared<clsBodega>()); },
         dataerr::NotATransfer},
        {u"transfer in number taken",
         [&](clsTransaccion&) { m_documents.add(document(In, u"       1"_qs, {u"A1:1:0:0"_qs}, {})); },
         dataerr::RecordRelated},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(QString::fromUtf16(r.name).toStdString());
        const auto out = transfer();
        r.arrange(*out);
        // Taken after arrange, so that rows arrange itself stored are not mistaken for leftovers
        // of the refused save.
        const qint64 headers = rows(u"Transaccion"_qs);
        const QString before = figures();
        EXPECT_EQ(errorOf([&] { m_documents.add(out); }).number(), r.number);
        EXPECT_EQ(m_documents.Status(), StatusObjectEnum::SOProcessCancel);
        EXPECT_EQ(rows(u"Transaccion"_qs), headers);
        EXPECT_EQ(figures(), before);
        // Undoes the first case for the ones that follow; for the others it changes nothing.
        exec(u"UPDATE TipoTransaccion SET IsTraslado = 1 WHERE Codigo = '88'"_qs);
        m_documents.TipoTransacciones().Refresh();
    }
}

TEST_F(TransferPairTest, TheHalvesMoveOnlyTogether)
{
    const QString before = figures();
    const auto out = transfer();
    m_documents.add(out);
    const auto in = m_documents.Item(transferIn());
    ASSERT_NE(in, nullptr);

    // The transfer in cannot be removed, voided or updated by itself, and the transfer out cannot
    // be updated either. Voiding and removing go through the transfer out and take both halves
    // along.
    EXPECT_EQ(errorOf([&] { m_documents.Remove(in); }).number(), dataerr::TransfersNotEditable);
    EXPECT_EQ(errorOf([&] { m_documents.Anular(in); }).number(), dataerr::TransfersNotEditable);
    EXPECT_EQ(errorOf([&] { m_documents.Update(in); }).number(), dataerr::TransfersNotEditable);
    EXPECT_EQ(errorOf([&] { m_documents.Update(m_documents.Item(out->CONTROL())); }).number(),
              dataerr::TransfersNotEditable);

    m_events.clear();
    EXPECT_EQ(m_documents.Anular(out), 1);
    // Sections 1 to 3 are stock, costs and serials. The last section is left out because the
    // voided pair stays stored and so adds entries that were not there before.
    EXPECT_EQ(figures().section(u" | "_qs, 1, 3), before.section(u" | "_qs, 1, 3));
    EXPECT_EQ(text(u"SELECT group_concat(Nombre, ',') FROM Transaccion"_qs), u"DOCUMENTO ANULADO,DOCUMENTO ANULADO");
    EXPECT_EQ(m_events, QStringList({u"Change:"_qs + in->CONTROL().trimmed(), u"Change:"_qs + out->CONTROL().trimmed()}));

    // Number 2, since the voided pair still holds number 1.
    const auto second = transfer(u"       2"_qs);
    m_documents.add(second);
    // Read before Remove, as the row is gone afterwards. The number is part of the condition
    // because the voided transfer in is still stored.
    const QString secondIn = text(u"SELECT CONTROL FROM Transaccion WHERE Codigo = '89' AND Numero = '       2'"_qs);
    m_events.clear();
    EXPECT_EQ(m_documents.Remove(second), 1);
    // The two headers left are the voided pair.
    EXPECT_EQ(rows(u"Transaccion"_qs), 2);
    EXPECT_EQ(stock(u"A1"_qs), u"300000,100000");
    EXPECT_EQ(serial(), u"101");
    EXPECT_EQ(m_events, QStringList({u"Remove:"_qs + secondIn.trimmed(), u"Remove:"_qs + second->CONTROL().trimmed()}));
}

TEST_F(TransferPairTest, ASingleDocumentSaveWritesNoTransferIn)
{
    m_documents.AddOneTransaccion(transfer());
    EXPECT_EQ(rows(u"Transaccion"_qs), 1);
    // The five units leave warehouse 01, but nothing arrives in 02.
    EXPECT_EQ(stock(u"A1"_qs), u"250000,100000");
    m_documents.add(document(Out, u"       2"_qs, {u"A1:5:0:0"_qs}, {}));
    // rows() takes the text after FROM, so a condition can follow the table name. The single 89
    // belongs to number 2.
    EXPECT_EQ(rows(u"Transaccion WHERE Codigo = '89'"_qs), 1) << "the next transfer gets its transfer in again";
}

TEST_F(TransferPairTest, TheShortcutTransfersAcceptOnlyTheirOwnType)
{
    exec(u"INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, IsTraslado) VALUES ('98', 'Traslado', 2, 0)"_qs);
    m_documents.TipoTransacciones().Refresh();
    const auto shortcut = document(u"98"_qs, u"       1"_qs);
    // Type 98 is not marked as a transfer yet, so both shortcut calls refuse it.
    EXPECT_EQ(errorOf([&] { m_documents.ADD_TRASLADO_BODEGA(shortcut, shortcut->Bodega()); }).number(),
              dataerr::NotATransfer);
    EXPECT_EQ(errorOf([&] { m_documents.REMOVE_TRASLADO_BODEGA(shortcut); }).number(), dataerr::NotATransfer);
    exec(u"UPDATE TipoTransaccion SET Naturaleza = 1, IsTraslado = 1 WHERE Codigo = '98'"_qs);
    m_documents.TipoTransacciones().Refresh();
    // Built anew after the Refresh, so that it carries the changed type.
    const auto qualifying = document(u"98"_qs, u"       1"_qs);
    // With a type that qualifies, a null destination warehouse is answered with false instead of
    // an error, and nothing is stored.
    EXPECT_FALSE(m_documents.ADD_TRASLADO_BODEGA(qualifying, nullptr));
    EXPECT_EQ(rows(u"Transaccion"_qs), 0);
}

}  // namespace
}  // namespace nv::test
