/*
 * Exercises the document collection against a real database: adding, updating, removing, voiding,
 * renumbering and correcting serials. Each operation has to store the document, post it to
 * customer balances, stock, serials and counters, call the link and announce the change, or else
 * do none of it. The tests therefore compare rows, the figures() snapshot, the recorded events and
 * the link's calls before and after. Rights, closed days and months are set on the fake year the
 * collection is connected to, and refusals are caught with errorOf and told apart by number,
 * source and Status. Amounts read straight from the tables are whole ten-thousandths, so 1130000
 * stands for 113.
 */
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/company/clsCorrelativos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/tests/DocumentsFixture.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulo.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsSeries.h"
#include "platform/db/Connection.h"
#include "security/clsUser.h"

namespace nv::test {
namespace {

const QString Sale = u"01"_qs;

// Follows one sale through everything it touches: header, lines, serial, balance, stock, type
// counter, event and link.
TEST_F(DocumentsTest, AddingACreditSaleStoresAndPostsItInOneGo)
{
    const auto sale = document(Sale, u"       7"_qs, {u"A1:3:0:20"_qs, u"SER:1:0:300:S1"_qs});
    ASSERT_EQ(m_documents.add(sale), sale);

    EXPECT_EQ(m_documents.Status(), StatusObjectEnum::SONormal);
    EXPECT_EQ(rows(u"Transaccion"_qs), 1);
    EXPECT_EQ(rows(u"DetArticulos"_qs), 2);
    EXPECT_EQ(rows(u"DetSeries"_qs), 1);
    // Gross 100 and tax 13 are owed in full, since the sale is on credit; the same 113 becomes the
    // balance of the caller's own object.
    EXPECT_EQ(customer(), u"1130000/0");
    EXPECT_EQ(sale->Saldo(), Currency::fromInt(113));
    // 30 less the 3 sold leaves 27 in the first warehouse; the second keeps its 10.
    EXPECT_EQ(stock(u"A1"_qs), u"270000,100000");
    EXPECT_EQ(text(u"SELECT Existe FROM Series WHERE Serie = 'S1'"_qs), u"0");
    EXPECT_EQ(text(u"SELECT Correlativo FROM TipoTransaccion WHERE Codigo = '01'"_qs), u"       7");
    // The whole list is compared, so a second announcement or a stray one would fail the test as
    // well.
    EXPECT_EQ(m_events, QStringList{u"New:"_qs + sale->CONTROL().trimmed()});
    EXPECT_EQ(m_link->calls, QStringList{u"added:"_qs + sale->CONTROL().trimmed()});
}

TEST_F(DocumentsTest, ANewDocumentPostsItsLinesAsStoredWithTheirArticlesAsTheyStandNow)
{
    // Lines may name their article in other letters than its row; each posts, as the stored rows say.
    const auto sale = document(Sale, u"       7"_qs, {u"A1:3:0:20"_qs, u"A1:2:0:25"_qs});
    auto otherLetters = std::make_shared<clsArticulo>();
    otherLetters->setCodigoArticulo(u"a1"_qs);
    // The line names the article as "a1" while the stored row says "A1"; a comparison by exact
    // letters would leave its 2 units unposted.
    sale->TransaccionArticulos()->Item(2)->setCodigoArticulo(otherLetters);
    m_documents.add(sale);
    // 30 - 3 - 2 = 25: both lines came off the same stock row.
    EXPECT_EQ(stock(u"A1"_qs), u"250000,100000");
    EXPECT_EQ(text(u"SELECT FechaUltVenta || ' ' || ValorUltVenta FROM Articulos WHERE CodigoArticulo = 'A1'"_qs),
              u"2024-03-05 25.0");

    // An article gone since its line was made leaves nothing stored.
    const auto gone = document(Sale, u"       8"_qs, {u"A1:1:0:20"_qs, u"SRV:1:0:20"_qs});
    // Deleted only after the document was built, so the line still holds an article object whose
    // row no longer exists.
    exec(u"DELETE FROM Articulos WHERE CodigoArticulo = 'SRV'"_qs);
    const QString before = figures();
    const NvError error = errorOf([&] { m_documents.add(gone); });
    EXPECT_EQ(error.number(), dataerr::InternalError);
    EXPECT_TRUE(error.description().contains(u"SRV ya no existe"_qs)) << error.description().toStdString();
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(rows(u"Transaccion"_qs), 1);
}

// Every case sets one obstacle on the year, tries the same valid sale and restores the year, so
// that each refusal has a single cause.
TEST_F(DocumentsTest, EachCheckRefusesTheAdditionBeforeAnythingIsWritten)
{
    struct Check {
        const char16_t* name;
        std::function<void()> arrange;
        qint32 number;
    };
    const QDate day(2024, 3, 5);
    const QList<Check> checks = {
        {u"closed day", [&] { m_year.closedDays = {day}; }, dataerr::DateClosed},
        {u"daily close", [&] { m_year.settings[u"Security/SecBindDayLock"_qs] = u"1"_qs; }, dataerr::DailyCloseMissing},
        {u"read-only month", [&] { m_year.readOnlyMonths[3] = true; }, dataerr::ReadOnlyPeriod},
        {u"another working year", [&] { m_year.year = 2025; }, dataerr::DateOutsideYear},
        {u"append right", [&] { m_year.user->setRightAppend(false); }, dataerr::NoAppendRight},
        {u"role", [&] { m_year.refusedRoles = {u"Add:Transacciones:01"_qs}; }, dataerr::NoAppendRight},
    };
    for (const Check& check : checks) {
        SCOPED_TRACE(QString::fromUtf16(check.name).toStdString());
        clsTransacciones documents;  // reads the daily-close setting when it connects
        // The copy restores the plain settings, but it shares the user object, so the append right
        // has to be put back by hand at the end of the round.
        const FakeYear saved = m_year;
        // The obstacle must be in place before connect, or a setting read at that moment would
        // come too late.
        check.arrange();
        ASSERT_TRUE(documents.connect(m_year));
        const auto sale = document(Sale, u"       1"_qs, {u"A1:3:0:20"_qs});
        const NvError error = errorOf([&] { documents.add(sale); });
        EXPECT_EQ(error.number(), check.number);
        EXPECT_EQ(error.source(), u"clsTransacciones.add");
        // A refusal by a check leaves SONotRight; a write that failed and was rolled back leaves
        // SOProcessCancel. Callers can tell the two apart by this.
        EXPECT_EQ(documents.Status(), StatusObjectEnum::SONotRight);
        EXPECT_EQ(rows(u"Transaccion"_qs), 0);
        m_year.closedDays = saved.closedDays;
        m_year.settings = saved.settings;
        m_year.readOnlyMonths = saved.readOnlyMonths;
        m_year.refusedRoles = saved.refusedRoles;
        m_year.year = saved.year;
        m_year.user->setRightAppend(true);
    }
    // The role request carries the type, the warehouse and the cash account, the last one empty
    // here, so a role can be limited to any of them.
    EXPECT_TRUE(m_year.roleRequests.contains(u"Add:Transacciones:01:Bodega=01,Efectivo="_qs))
        << m_year.roleRequests.join(u" | "_qs).toStdString();
}

TEST_F(DocumentsTest, AFailureOnTheLastLineLeavesNothingBehind)
{
    // Without its stock row the serial article cannot post. It is on the second line, so the first
    // line's work is already under way and has to be undone.
    exec(u"DELETE FROM ControlBodegas WHERE CodigoArticulo = 'SER' AND Bodega = '01'"_qs);
    const QString before = figures();
    const auto sale = document(Sale, u"       1"_qs, {u"A1:3:0:20"_qs, u"SER:1:0:300:S1"_qs});
    const NvError error = errorOf([&] { m_documents.add(sale); });
    EXPECT_EQ(error.number(), dataerr::InternalError);
    // The source is a chain: the inner step comes first and the method that was called stands at
    // the end.
    EXPECT_EQ(error.source(), u"clstransacciones.actualizar.clsTransacciones.add");
    EXPECT_EQ(m_documents.Status(), StatusObjectEnum::SOProcessCancel);
    for (const char16_t* table : {u"Transaccion", u"DetArticulos", u"DetSeries", u"Correlativos"})
        EXPECT_EQ(rows(QString::fromUtf16(table)), 0) << QString::fromUtf16(table).toStdString();
    // The counter must go back too, or the next document would skip the number of one that was
    // never stored.
    EXPECT_EQ(text(u"SELECT IFNULL(Correlativo, '') FROM TipoTransaccion WHERE Codigo = '01'"_qs).trimmed(), u"");
    EXPECT_EQ(figures(), before);
    // The caller's object is left as clean as the tables: no balance was set for a document that
    // does not exist.
    EXPECT_EQ(sale->Saldo(), Currency());
    // Listeners must not hear of a document that was rolled back.
    EXPECT_TRUE(m_events.isEmpty());
}

TEST_F(DocumentsTest, ADocumentWhoseEntryCannotBeMadeIsNotStored)
{
    // The link raises error 5 while the document is being written. It has to reach the caller
    // unchanged and take the stored rows and postings back with it.
    m_link->failing = true;
    const QString before = figures();
    EXPECT_EQ(errorOf([&] { m_documents.add(document(Sale, u"       1"_qs, {u"A1:3:0:20"_qs})); }).number(), 5);
    EXPECT_EQ(rows(u"Transaccion"_qs), 0);
    EXPECT_EQ(figures(), before);
}

// The numbering rule (CRLO) decides how far a number must be unique: 0 within the type, 1 within
// the cash account, 2 within the warehouse. The customer plays no part.
TEST_F(DocumentsTest, ASalesNumberIsUniqueWithinItsCounterWhateverTheCustomer)
{
    exec(u"INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
         " VALUES ('C2        ', 'Otro', 0, 0, '01', '00', '00');"
         "INSERT INTO Efectivos (Efectivo, Nombre) VALUES ('E1', 'Caja 1'), ('E2', 'Caja 2')"_qs);
    // The rows were inserted by plain SQL, so the loaded collections do not know them until they
    // are refreshed.
    m_documents.Efectivos().Refresh();
    m_documents.Cuentas().Refresh();
    const auto sale = [&](qint16 crlo, const char* numero, const char* caja, const char* bodega, const char* cuenta) {
        // The rule is changed in the table and in the loaded type object, so both agree whichever
        // of them the write consults.
        exec(u"UPDATE TipoTransaccion SET CRLO = %1 WHERE Codigo = '01'"_qs.arg(crlo));
        m_documents.TipoTransacciones().Item(Sale)->setCRLO(crlo);
        auto doc = document(Sale, QString::fromLatin1(numero), {}, u"01"_qs);
        doc->setCuentaEfectivo(m_documents.Efectivos().Item(QString::fromLatin1(caja)));
        doc->setBodega(m_documents.Articulos().Bodegas().Item(QString::fromLatin1(bodega)));
        // Account codes are stored padded to ten characters, so "C1" must be padded before it is
        // looked up.
        doc->setCuenta(m_documents.Cuentas().Item(QString::fromLatin1(cuenta).leftJustified(10)));
        return errorNumberOf([&] { m_documents.add(doc); });
    };
    struct Case {
        const char* name;
        qint16 crlo;
        const char* numero;
        const char* caja;
        const char* bodega;
        const char* cuenta;
        qint32 error;
    };
    // The cases build on one another, since an accepted sale stays stored and is what a later one
    // clashes with. Their order matters, and each rule has a number of its own so that it meets
    // only its own sales.
    const Case cases[] = {
        {"first of the type", 0, "       1", "E1", "01", "C1", 0},
        {"type counter, other customer", 0, "       1", "E2", "02", "C2", dataerr::RecordRelated},
        {"cash counter, first of its box", 1, "       2", "E1", "01", "C1", 0},
        {"cash counter, other box", 1, "       2", "E2", "01", "C1", 0},
        {"cash counter, same box, other customer", 1, "       2", "E1", "02", "C2", dataerr::RecordRelated},
        {"warehouse counter, first of its warehouse", 2, "       3", "E1", "01", "C1", 0},
        {"warehouse counter, other warehouse", 2, "       3", "E1", "02", "C1", 0},
        {"warehouse counter, same warehouse", 2, "       3", "E2", "01", "C2", dataerr::RecordRelated},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sale(c.crlo, c.numero, c.caja, c.bodega, c.cuenta), c.error) << c.name;
    // Of the eight sales, the first one, two under rule 1 and two under rule 2 were accepted.
    EXPECT_EQ(rows(u"Transaccion"_qs), 5);
}

TEST_F(DocumentsTest, ADocumentNamingAVanishedArticleIsNeitherChangedNorRemoved)
{
    const auto sale = document(Sale, u"       1"_qs, {u"A1:3:0:20"_qs});
    m_documents.add(sale);
    // Changed behind the objects' back: the sale in memory still names A1 while its stored line
    // names an article that does not exist.
    exec(u"UPDATE DetArticulos SET CodigoArticulo = 'GONE'"_qs);
    const QString before = figures();
    // All three have to take the stored line's posting back first, which cannot be done without
    // its article, so none of them may go ahead.
    for (const auto& change : QList<std::function<void()>>{[&] { m_documents.Remove(sale); },
                                                          [&] { m_documents.Anular(sale); },
                                                          [&] { m_documents.Update(sale); }})
        EXPECT_EQ(errorOf(change).number(), dataerr::InternalError);
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(rows(u"DetArticulos"_qs), 1);
}

TEST_F(DocumentsTest, ANumberTheTypeHoldsForTheAccountIsRefused)
{
    m_documents.add(document(Sale, u"       1"_qs));
    // Same type, number and customer as the stored sale; the balance below stays at a single 113.
    const NvError error = errorOf([&] { m_documents.add(document(Sale, u"       1"_qs)); });
    EXPECT_EQ(error.number(), dataerr::RecordRelated);
    EXPECT_EQ(rows(u"Transaccion"_qs), 1);
    EXPECT_EQ(customer(), u"1130000/0");
    m_documents.add(document(u"09"_qs, u"       1"_qs));  // another type may use it
    EXPECT_EQ(rows(u"Transaccion"_qs), 2);

    const auto second = document(Sale, u"       2"_qs);
    m_documents.add(second);
    const auto loaded = m_documents.Item(second->CONTROL());
    // Update must make the same check as add, or a number could be taken by editing.
    loaded->setNumero(u"       1"_qs);
    EXPECT_EQ(errorOf([&] { m_documents.Update(loaded); }).number(), dataerr::RecordRelated);
    EXPECT_EQ(m_documents.Status(), StatusObjectEnum::SOProcessCancel);
    loaded->setNumero(u"       2"_qs);
    EXPECT_TRUE(m_documents.Update(loaded)) << "its own number is no clash";
}

// A save must advance the counter its type's rule points to: the type's own row, or a row in
// Correlativos kept per cash account or per warehouse.
TEST_F(DocumentsTest, TheNumberingModeChoosesTheCounter)
{
    exec(u"INSERT INTO Efectivos (Efectivo, Nombre) VALUES ('CJ', 'Caja')"_qs);
    m_documents.Efectivos().Refresh();
    struct Mode {
        int crlo;
        const char16_t* counter;  // SQL reading the counter after the save
    };
    // The row keys are built from the document: "1", Tipo 3, cash account "CJ" and type "08" give
    // "13CJ08"; "2", warehouse "01" and type "08" give "20108".
    const QList<Mode> modes = {
        {0, u"SELECT Correlativo FROM TipoTransaccion WHERE Codigo = '08'"},
        {1, u"SELECT Correlativo FROM Correlativos WHERE Codigo = '13CJ08'"},
        {2, u"SELECT Correlativo FROM Correlativos WHERE Codigo = '20108'"},
    };
    int number = 0;
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.crlo);
        exec(u"UPDATE TipoTransaccion SET CRLO = "_qs + QString::number(mode.crlo) + u" WHERE Codigo = '08'"_qs);
        // A new number in every round keeps the documents from clashing and shows that the counter
        // read is the one this save has just moved.
        const auto exit = document(u"08"_qs, QString::number(++number).rightJustified(8));
        // The 3 appears as the second character of the cash account's counter key.
        exit->setTipo(3);
        exit->setCuentaEfectivo(m_documents.Efectivos().Item(u"CJ"_qs));
        m_documents.add(exit);
        EXPECT_EQ(text(QString::fromUtf16(mode.counter)).trimmed(), QString::number(number));
    }
}

TEST_F(DocumentsTest, UpdatingMovesOnlyTheDifference)
{
    const auto sale = document(Sale, u"       1"_qs, {u"A1:3:0:20"_qs});
    m_documents.add(sale);
    const auto loaded = m_documents.Item(sale->CONTROL());
    ASSERT_NE(loaded, nullptr);
    loaded->TransaccionArticulos()->Item(1)->setCantidad(Currency::fromInt(5));
    loaded->setValorBruto(Currency::fromInt(200));
    // Cleared so that the lists below hold only what Update announces, without the leftovers of
    // add.
    m_events.clear();
    m_link->calls.clear();

    EXPECT_TRUE(m_documents.Update(loaded));
    // The line goes from 3 to 5 and stock from 27 to 25. Posting the new quantity without taking
    // the old one back would give 22.
    EXPECT_EQ(stock(u"A1"_qs), u"250000,100000");
    // The new total, 200 + 13 = 213, replaces the 113 and is not added to it.
    EXPECT_EQ(customer(), u"2130000/0");
    EXPECT_EQ(loaded->Saldo(), Currency::fromInt(213));
    EXPECT_EQ(m_events, QStringList{u"Change:"_qs + sale->CONTROL().trimmed()});
    EXPECT_EQ(m_link->calls, QStringList{u"changed:"_qs + sale->CONTROL().trimmed()});
    EXPECT_EQ(rows(u"DetArticulos"_qs), 1);
}

TEST_F(DocumentsTest, AnUpdateOfADocumentChangedElsewhereFailsAndChangesNothing)
{
    const auto sale = document(Sale, u"       1"_qs, {u"A1:3:0:20"_qs});
    m_documents.add(sale);
    // Two copies of the same stored version, as two users would hold them; the first to save makes
    // the other one stale.
    const auto mine = m_documents.Item(sale->CONTROL());
    const auto theirs = m_documents.Item(sale->CONTROL());
    theirs->setValorBruto(Currency::fromInt(300));
    m_documents.Update(theirs);
    const QString before = figures();

    mine->setValorBruto(Currency::fromInt(50));
    const NvError error = errorOf([&] { m_documents.Update(mine); });
    // A stale copy is reported as a record not found, because the version it was loaded from is no
    // longer there.
    EXPECT_EQ(error.number(), dataerr::RecordNotFound);
    EXPECT_EQ(m_documents.Status(), StatusObjectEnum::SOProcessCancel);
    EXPECT_EQ(figures(), before);
    // The other user's 300 stands; the late 50 neither replaced it nor reached the balance.
    EXPECT_EQ(text(u"SELECT ValorBruto FROM Transaccion"_qs), u"300");
}

// An edit can move a document out of a closed period as well as into one, so the stored date and
// warehouse are checked together with the new ones.
TEST_F(DocumentsTest, UpdateChecksTheStoredVersionAsWellAsTheNewOne)
{
    const auto sale = document(Sale, u"       1"_qs, {u"A1:3:0:20"_qs});
    m_documents.add(sale);
    const auto loaded = m_documents.Item(sale->CONTROL());
    // The new date is in April and the stored one in March, so each case can block one of them and
    // leave the other open.
    loaded->setFecha(QDate(2024, 4, 2));
    struct Case {
        const char16_t* name;
        std::function<void()> arrange;
        qint32 number;
    };
    const QList<Case> cases = {
        {u"stored day closed", [&] { m_year.closedDays = {QDate(2024, 3, 5)}; }, dataerr::DateClosed},
        {u"new day closed", [&] { m_year.closedDays = {QDate(2024, 4, 2)}; }, dataerr::DateClosed},
        {u"stored month read-only", [&] { m_year.readOnlyMonths[3] = true; }, dataerr::ReadOnlyPeriod},
        {u"edit right", [&] { m_year.user->setRightEdit(false); }, dataerr::NoEditRight},
        {u"stored warehouse role", [&] { m_year.refusedRoles = {u"Update:Transacciones"_qs}; }, dataerr::NoEditRight},
        {u"new date in another year", [&] { loaded->setFecha(QDate(2025, 4, 2)); m_year.year = 2024; },
         dataerr::DateOutsideYear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.name).toStdString());
        c.arrange();
        EXPECT_EQ(errorOf([&] { m_documents.Update(loaded); }).number(), c.number);
        EXPECT_EQ(m_documents.Status(), StatusObjectEnum::SONotRight);
        // One document and one year serve every case, so each obstacle is lifted here, and the
        // date is set again because the last case changes it.
        m_year.closedDays.clear();
        m_year.readOnlyMonths = {};
        m_year.refusedRoles.clear();
        m_year.user->setRightEdit(true);
        m_year.year = 0;
        loaded->setFecha(QDate(2024, 4, 2));
    }
    EXPECT_EQ(text(u"SELECT Fecha || '' FROM Transaccion"_qs), u"2024-03-05");
}

// An application links a receipt to the document it pays. While it exists the paid document can be
// neither removed nor voided, so the receipt has to go first.
TEST_F(DocumentsTest, RemovingAReceiptGivesThePaidDocumentItsBalanceBack)
{
    const auto sale = document(Sale, u"       1"_qs);
    m_documents.add(sale);
    const auto receipt = document(u"05"_qs, u"       1"_qs, {}, u"01"_qs);
    receipt->setCodigoFlujo(m_documents.Flujos().Item(u"IN"_qs));
    auto application = std::make_shared<clsDetDocumento>();
    // The application refers to the paid sale by its stored header, which is how the receipt's
    // write knows whose balance to lower.
    application->setNumero(m_documents.GetHeader(sale->CONTROL()));
    application->setValor(Currency::fromInt(40));
    receipt->TransaccionDocumentos()->add(application);
    m_documents.add(receipt);
    // 113 - 40 = 73, both in the customer's balance and in what the sale still owes.
    EXPECT_EQ(customer(), u"730000/0");
    EXPECT_EQ(m_documents.GetSaldo(sale->CONTROL()), Currency::fromInt(73));

    // Each refusal names the documents that pay it and what to do first.
    const QString named = QString::fromUtf16(dataerr::RecordRelated.text) + u"\r\nLo abonan: "_qs
                          + m_documents.TipoTransacciones().Item(u"05"_qs)->Nombre().trimmed()
                          + u" # 1 del 05/03/2024, abono 40.00. Anule primero esos documentos."_qs;
    for (const auto& refused : {errorOf([&] { m_documents.Remove(sale); }), errorOf([&] { m_documents.Anular(sale); })}) {
        EXPECT_EQ(refused.number(), dataerr::RecordRelated);
        EXPECT_EQ(refused.description(), named);
    }
    // Being paid by another document is not treated as a failed write or a missing right: the
    // status stays normal.
    EXPECT_EQ(m_documents.Status(), StatusObjectEnum::SONormal);

    m_events.clear();
    EXPECT_EQ(m_documents.Remove(receipt), 1);
    // Taking the receipt away returns the 40 to the customer and to the sale, and its application
    // row goes with it.
    EXPECT_EQ(customer(), u"1130000/0");
    EXPECT_EQ(m_documents.GetSaldo(sale->CONTROL()), Currency::fromInt(113));
    EXPECT_EQ(rows(u"DetDocumentos"_qs), 0);
    EXPECT_EQ(m_events, QStringList{u"Remove:"_qs + receipt->CONTROL().trimmed()});
    EXPECT_EQ(m_documents.Remove(receipt), 0) << "already gone";
    // Now that nothing pays it any longer, the sale can be removed, and the customer is back at
    // zero.
    EXPECT_EQ(m_documents.Remove(sale), 1);
    EXPECT_EQ(customer(), u"0/0");
}

TEST_F(DocumentsTest, ApplicationsAreRewrittenRemovedAndAddedOnUpdateAndAnnouncedAfterTheCommit)
{
    const auto sale = document(Sale, u"       1"_qs);
    m_documents.add(sale);
    // The amount identifies each application in the event list, so every amount in this test is
    // different.
    const auto applied = [&](const auto& application) { return application->Valor().toString(); };
    QStringList events;
    QObject::connect(&m_documents, &clsTransacciones::NewDetDocumento, [&](const auto& a) { events << u"New "_qs + applied(a); });
    QObject::connect(&m_documents, &clsTransacciones::ChangeDetDocumento,
                     [&](const auto& a) { events << u"Change "_qs + applied(a); });
    QObject::connect(&m_documents, &clsTransacciones::RemoveDetDocumento,
                     [&](const auto& a) { events << u"Remove "_qs + applied(a); });
    const auto apply = [&](clsTransaccion& receipt, qint64 amount) {
        auto application = std::make_shared<clsDetDocumento>();
        application->setNumero(m_documents.GetHeader(sale->CONTROL()));
        application->setValor(Currency::fromInt(amount));
        receipt.TransaccionDocumentos()->add(application);
    };
    const auto receipt = document(u"05"_qs, u"       1"_qs, {}, u"01"_qs);
    receipt->setCodigoFlujo(m_documents.Flujos().Item(u"IN"_qs));
    // Two applications may pay the same sale; they are told apart as rows and not by the document
    // they pay.
    apply(*receipt, 10);
    apply(*receipt, 20);
    m_documents.add(receipt);
    EXPECT_EQ(events, (QStringList{u"New 10"_qs, u"New 20"_qs}));

    events.clear();
    const auto loaded = m_documents.Item(receipt->CONTROL());
    ASSERT_EQ(loaded->TransaccionDocumentos()->Count(), 2);
    // Marks the 20 without taking it out, so Update can still see which stored row to delete. The
    // 10 is left alone and the 30 is new.
    loaded->TransaccionDocumentos()->Remove(2);
    apply(*loaded, 30);
    EXPECT_TRUE(m_documents.Update(loaded));
    // The events follow the positions in the collection. The untouched 10 is announced as a change
    // too, because a kept application is written again.
    EXPECT_EQ(events, (QStringList{u"Change 10"_qs, u"Remove 20"_qs, u"New 30"_qs}));
    EXPECT_EQ(text(u"SELECT group_concat(ValorTotal / 10000) FROM (SELECT ValorTotal FROM DetDocumentos ORDER BY 1)"_qs),
              u"10,30");
    // 113 - 10 - 30 = 73: the removed 20 no longer counts.
    EXPECT_EQ(m_documents.GetSaldo(sale->CONTROL()), Currency::fromInt(73));
}

TEST_F(DocumentsTest, AnApplicationWithoutItsPaidDocumentCancelsTheWrite)
{
    const auto sale = document(Sale, u"       1"_qs);
    m_documents.add(sale);
    const auto unpaid = [] {
        auto application = std::make_shared<clsDetDocumento>();
        // A new application comes with an empty header object, so the reference has to be cleared
        // on purpose to get the failing case.
        application->setNumero(nullptr);
        return application;
    };
    const auto receipt = document(u"05"_qs, u"       1"_qs, {}, u"01"_qs);
    receipt->setCodigoFlujo(m_documents.Flujos().Item(u"IN"_qs));
    receipt->TransaccionDocumentos()->add(unpaid());

    const struct {
        const char* mode;
        std::function<void()> write;
        qint64 storedApplications;  // what stays stored after the failure
    } writes[] = {
        {"add", [&] { m_documents.add(receipt); }, 0},
        {"update",
         [&] {
             receipt->TransaccionDocumentos()->Item(1)->setNumero(m_documents.GetHeader(sale->CONTROL()));
             receipt->TransaccionDocumentos()->Item(1)->setValor(Currency::fromInt(5));
             m_documents.add(receipt);
             const auto loaded = m_documents.Item(receipt->CONTROL());
             loaded->TransaccionDocumentos()->add(unpaid());
             m_documents.Update(loaded);
         },
         1},
    };
    for (const auto& w : writes) {
        SCOPED_TRACE(w.mode);
        // The count before the write is also the index of the first report the write will add,
        // which is how that report is found below.
        const qsizetype reported = reports().size();
        const NvError error = errorOf(w.write);
        EXPECT_EQ(error.number(), rt::ObjectNotSet);
        EXPECT_TRUE(error.source().contains(u".clsTransacciones.WriteDetArticulos."_qs)) << error.source().toStdString();
        EXPECT_EQ(m_documents.Status(), StatusObjectEnum::SOProcessCancel);
        ASSERT_GT(reports().size(), reported);
        // The first report comes from the step that failed, before the methods that called it.
        EXPECT_EQ(reports().at(reported).procedure, u"clsTransacciones.WriteDetArticulos");
        EXPECT_EQ(rows(u"DetDocumentos"_qs), w.storedApplications) << "nothing of the failed write stays";
    }
    // 113 less the 5 of the receipt that was stored. Neither failed write left a trace in the
    // balance.
    EXPECT_EQ(m_documents.GetSaldo(sale->CONTROL()), Currency::fromInt(108)) << "only the stored receipt counts";
}

TEST_F(DocumentsTest, RemoveAndVoidTakeTheirChecksFromTheStoredDocument)
{
    const auto sale = document(Sale, u"       1"_qs, {u"A1:3:0:20"_qs});
    m_documents.add(sale);
    // If the checks trusted this copy, they would look at May, which is open, and let a March
    // document go.
    sale->setFecha(QDate(2024, 5, 1));  // the caller's copy says another month
    m_year.readOnlyMonths[3] = true;
    EXPECT_EQ(errorOf([&] { m_documents.Remove(sale); }).number(), dataerr::ReadOnlyPeriod);
    EXPECT_EQ(errorOf([&] { m_documents.Anular(sale); }).number(), dataerr::ReadOnlyPeriod);
    m_year.readOnlyMonths[3] = false;
    // The right a void needs: the edit right with role requests off, the append right with them on.
    struct Case { bool requestsDisabled; bool append; bool edit; bool refused; };
    // In the first and third case the needed right is missing, which gives NoDeleteRight. In the
    // second it is held, so the check moves on to the role request, which is refused with
    // NoEditRight.
    const Case cases[] = {{true, true, false, true}, {true, false, true, false}, {false, false, true, true}};
    for (const Case& c : cases) {
        m_year.requestsDisabled = c.requestsDisabled;
        m_year.user->setRightAppend(c.append);
        m_year.user->setRightEdit(c.edit);
        m_year.refusedRoles = {u"Void:Transacciones"_qs};  // a right that passes meets the role request
        const DataErrorCode& expected = c.refused ? dataerr::NoDeleteRight : dataerr::NoEditRight;
        EXPECT_EQ(errorOf([&] { m_documents.Anular(sale); }).number(), expected)
            << c.requestsDisabled << c.append << c.edit;
    }
    m_year.requestsDisabled = false;
    m_year.user->setRightAppend(true);
    m_year.user->setRightEdit(false);
    EXPECT_EQ(errorOf([&] { m_documents.Anular(sale); }).number(), dataerr::NoEditRight);
    // After all the refusals the line is still stored; no attempt got as far as deleting it.
    EXPECT_EQ(rows(u"DetArticulos"_qs), 1);
}

// A voided document keeps its row and number, so the numbering shows no gap, while its amounts
// drop to zero, its lines and serials are deleted and its postings are reversed.
TEST_F(DocumentsTest, VoidingKeepsTheHeaderUnderTheVoidAccountAndTakesEverythingBack)
{
    const QString before = figures();
    const auto sale = document(Sale, u"       1"_qs, {u"A1:3:0:20"_qs, u"SER:1:0:300:S1"_qs});
    m_documents.add(sale);
    m_events.clear();
    EXPECT_EQ(m_documents.Anular(sale), 1);

    // The row moves from the customer to the account "0000000000" and takes a fixed name, so it no
    // longer shows up as that customer's document.
    EXPECT_EQ(text(u"SELECT Cuenta || '|' || Nombre || '|' || ValorBruto || '|' || ValorImpuesto || '|' || Saldo"
                   " || '|' || Numero FROM Transaccion"_qs),
              u"0000000000|DOCUMENTO ANULADO|0|0|0|       1");
    EXPECT_EQ(rows(u"DetArticulos"_qs) + rows(u"DetSeries"_qs), 0);
    EXPECT_EQ(text(u"SELECT Nombre FROM Cuentas WHERE Cuenta = '0000000000'"_qs).trimmed(), u"COMPROBANTE ANULADO");
    // Listeners hear of a change and not of a removal, because the document still exists.
    EXPECT_EQ(m_events, QStringList{u"Change:"_qs + sale->CONTROL().trimmed()});
    // Leaves out the first section of the snapshot; the customer's balance is checked separately
    // on the next line.
    EXPECT_EQ(figures().section(u" | "_qs, 1, 3), before.section(u" | "_qs, 1, 3));
    EXPECT_EQ(customer(), u"0/0");

    // The second void finds the account the first one created and has to reuse it.
    m_documents.add(document(Sale, u"       2"_qs));
    m_documents.Anular(m_documents.GetHeader(m_documents.FindVenta(Sale, u"       2"_qs)));
    EXPECT_EQ(rows(u"Cuentas WHERE Cuenta = '0000000000'"_qs), 1) << "the void account is made once";
}

TEST_F(DocumentsTest, AVoidThatCannotCreateTheVoidAccountIsRolledBack)
{
    const auto sale = document(Sale, u"       1"_qs, {u"A1:3:0:20"_qs});
    m_documents.add(sale);
    const QString before = figures();
    // The void account does not exist yet, so this void has to create it. With that refused, the
    // void has to fail as a whole.
    m_year.refusedRoles = {u"Add:Cuentas"_qs};
    const NvError error = errorOf([&] { m_documents.Anular(sale); });
    EXPECT_EQ(error.number(), dataerr::NoAppendRight);
    EXPECT_TRUE(error.source().endsWith(u".clsTransacciones.Anular")) << error.source().toStdString();
    EXPECT_EQ(m_documents.Status(), StatusObjectEnum::SOProcessCancel);
    // The sale keeps its lines, its stock and its balance, as if the void had never been tried.
    EXPECT_EQ(figures(), before);
    EXPECT_EQ(rows(u"DetArticulos"_qs), 1);
}

TEST_F(DocumentsTest, RenumberingChangesOnlyTheNumber)
{
    const auto first = document(Sale, u"       1"_qs);
    m_documents.add(first);
    m_documents.add(document(Sale, u"       2"_qs));
    // Renumbering obeys the same uniqueness rule as add and Update: number 2 belongs to the other
    // sale.
    const NvError taken = errorOf([&] { m_documents.TransaccionCambiarNumero(first, u"       2"_qs); });
    EXPECT_EQ(taken.number(), dataerr::RecordRelated);
    EXPECT_EQ(taken.source(), u"clsTransacciones.TransaccionCambiarNumero\r\nNumero de documento ya existe");

    const QString changed = u"Change:"_qs + first->CONTROL().trimmed();
    m_events.clear();
    {
        // Inside a caller's transaction the change is announced only once it commits.
        db::Transaction outer(*m_year.connection);
        // The scope ends without a commit, so the outer transaction rolls back and the 8 is lost,
        // although the call itself returned true.
        EXPECT_TRUE(m_documents.TransaccionCambiarNumero(first, u"8"_qs));
        EXPECT_TRUE(m_events.isEmpty());
    }
    EXPECT_TRUE(m_events.isEmpty()) << "nor after a rollback";
    {
        db::Transaction outer(*m_year.connection);
        EXPECT_TRUE(m_documents.TransaccionCambiarNumero(first, u"9"_qs));
        EXPECT_TRUE(m_events.isEmpty());
        // Only this commit makes the number final, and only now may listeners be told; earlier
        // they could read a number that might still vanish.
        outer.commit();
    }
    EXPECT_EQ(m_events, QStringList{changed});
    // The number is stored just as it was given, without padding to eight characters.
    EXPECT_EQ(text(u"SELECT Numero FROM Transaccion WHERE CONTROL = '"_qs + first->CONTROL() + u"'"_qs), u"9");
    // The counter still stands at the 2 of the last added sale: renumbering to 9 does not push it
    // forward.
    EXPECT_EQ(text(u"SELECT Correlativo FROM TipoTransaccion WHERE Codigo = '01'"_qs), u"       2");
    // Only the row is changed; the object passed in keeps its old number, so a caller that needs
    // the new one must load the document again.
    EXPECT_EQ(first->Numero(), u"       1");
}

// A correction swaps one serial of a stored sale for another: the old one returns to stock and the
// new one leaves it. The new serial must differ from the old, belong to the same article and be in
// stock.
TEST_F(DocumentsTest, CorrectingASerialMovesBothSerialsOrNothing)
{
    // S3 is a valid replacement. X4 is in stock but belongs to article A1, so it must be refused
    // for a line that sells SER.
    exec(u"INSERT INTO Series (ID_SERIE, CodigoArticulo, Serie, Existe, Bodega) VALUES"
         " (3, 'SER', 'S3', 1, '01'), (4, 'A1', 'X4', 1, '01')"_qs);
    const auto sale = document(Sale, u"       1"_qs, {u"SER:1:0:300:S1"_qs});
    m_documents.add(sale);
    // Lists each serial followed by its stock flag: "S10" is serial S1 out of stock and "S31" is
    // S3 in stock.
    const QString serials = u"SELECT group_concat(Serie || Existe, ',') FROM (SELECT * FROM Series ORDER BY Serie)"_qs;

    EXPECT_EQ(errorOf([&] { m_documents.CorregirSerieTransaccion(sale->CONTROL(), u"1"_qs, u"1"_qs); }).number(),
              dataerr::RequiredValue);
    // Serial 4 exists and is in stock, but it belongs to another article.
    EXPECT_EQ(errorOf([&] { m_documents.CorregirSerieTransaccion(sale->CONTROL(), u"1"_qs, u"4"_qs); }).number(),
              dataerr::RequiredValue);
    const NvError outOfStock =
        errorOf([&] { m_documents.CorregirSerieTransaccion(sale->CONTROL(), u"1"_qs, u"2"_qs); });
    EXPECT_EQ(outOfStock.number(), dataerr::SerialBalance);
    EXPECT_EQ(text(serials), u"S10,S20,S31,X41") << "the refused move left the link and both serials";
    EXPECT_EQ(text(u"SELECT ID_SERIE FROM DetSeries"_qs), u"1");

    // A list that showed the sale otherwise than it is stored now: refused inside the write.
    EXPECT_EQ(errorOf([&] {
                  m_documents.CorregirSerieTransaccion(sale->CONTROL(), u"1"_qs, u"3"_qs, "another version");
              }).number(),
              dataerr::ChangedSinceShown.number);
    EXPECT_EQ(text(serials), u"S10,S20,S31,X41");

    EXPECT_TRUE(m_documents.CorregirSerieTransaccion(sale->CONTROL(), u"1"_qs, u"3"_qs));
    // S1 is back in stock and S3 is out; S2 and X4, which the correction did not touch, are as
    // before.
    EXPECT_EQ(text(serials), u"S11,S20,S30,X41");
    EXPECT_EQ(text(u"SELECT ID_SERIE FROM DetSeries"_qs), u"3");
    const NvError gone = errorOf([&] { m_documents.CorregirSerieTransaccion(sale->CONTROL(), u"1"_qs, u"2"_qs); });
    EXPECT_EQ(gone.number(), dataerr::RecordNotFound) << "no link names the old serial any more: nothing was corrected";
    EXPECT_TRUE(gone.description().endsWith(u"el documento no tiene la serie S1"_qs)) << gone.what();
    EXPECT_EQ(text(serials), u"S11,S20,S30,X41");
    // A correction counts as a change to the document, so the closed day of the sale blocks it
    // like any other edit.
    m_year.closedDays = {QDate(2024, 3, 5)};
    EXPECT_EQ(errorOf([&] { m_documents.CorregirSerieTransaccion(sale->CONTROL(), u"3"_qs, u"1"_qs); }).number(),
              dataerr::DateClosed);
}

TEST_F(DocumentsTest, CorrectingASaleToANewSerialStoresItAsTheSaleFoundIt)
{
    const auto sale = document(Sale, u"       1"_qs, {u"SER:1:0:300:S1"_qs});
    m_documents.add(sale);
    // In SQL, joining text with NULL gives NULL, and group_concat skips NULL, so a serial without
    // a warehouse would vanish from the list; the dash keeps it visible.
    const QString serials =
        u"SELECT group_concat(Serie || Existe || ifnull(Bodega, '-'), ',') FROM (SELECT * FROM Series ORDER BY Serie)"_qs;
    const QString before = text(serials);

    m_year.closedDays = {QDate(2024, 3, 5)};
    EXPECT_EQ(errorOf([&] { m_documents.CorregirSerieNueva(sale->CONTROL(), u"1"_qs, u"SN900"_qs); }).number(),
              dataerr::DateClosed);
    // The new serial has to be created as part of the correction, or a refusal would leave one
    // behind that no document uses.
    EXPECT_EQ(text(serials), before) << "a refused correction stores no serial";
    m_year.closedDays.clear();

    // Returns the id of the serial it created, which the sale's link must now name.
    const qint32 created = m_documents.CorregirSerieNueva(sale->CONTROL(), u"1"_qs, u"SN900"_qs);
    EXPECT_EQ(text(u"SELECT ID_SERIE FROM DetSeries"_qs), QString::number(created));
    EXPECT_EQ(text(u"SELECT Serie || Existe || Bodega || trim(CodigoArticulo) FROM Series WHERE ID_SERIE = "_qs +
                   QString::number(created)),
              u"SN9000" "01" "SER") << "the sale took it out of its warehouse";
    EXPECT_EQ(text(u"SELECT Existe FROM Series WHERE ID_SERIE = 1"_qs), u"1") << "the old serial is back in stock";
}

TEST_F(DocumentsTest, TheYearProcessesAreSwitchedOff)
{
    // The null arguments are enough because each member has to raise its error before it looks at
    // them; every one gives the same number and text.
    const QList<std::function<void()>> members = {
        [&] { m_documents.ReActualizar(); },
        [&] { m_documents.ActualizaMaestros(nullptr); },
        [&] { m_documents.TrasladaSaldosCxcCxp(nullptr); },
        [&] { m_documents.TrasladaSaldosEfectivo(nullptr); },
        [&] { m_documents.TrasladaSaldosInventario(nullptr); },
        [&] { m_documents.CierreAnual(&m_year); },
    };
    for (const auto& member : members) {
        const NvError error = errorOf(member);
        EXPECT_EQ(error.number(), 99999);
        EXPECT_EQ(error.description(), u"Esta funcion en esta clase se ha deshabilitado");
    }
}

}  // namespace
}  // namespace nv::test
