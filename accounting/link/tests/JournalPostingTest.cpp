/*
 * Posts documents through JournalPosting into the ledger database and reads the stored entries
 * back with SQL. The fixture fills a template store and builds the posting over that store and the
 * journal; a document then names its template by code, and the template's formulas yield the
 * entry's lines. Single postings report a failed build through the scripted prompter, whereas the
 * batch reports it through its log callback. Amounts are read as stored, scaled by 10000, so 113
 * appears as 1130000. Tests that post the same document repeatedly remove its entry in between,
 * because a document posted again keeps its entry and number.
 */
#include "accounting/link/JournalLink.h"
#include "accounting/link/clsEstilos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/tests/LedgerFixture.h"
#include "platform/db/Connection.h"
#include "platform/prompts/ScriptedPrompter.h"

#include <QMap>

#include <tuple>

namespace nv::test {
namespace {

using PartidaPtr = std::shared_ptr<clsPartida>;

struct TemplateLine {
    const char16_t* cuenta;
    const char16_t* cargos;
    const char16_t* abonos;
};

// Documents of the ledger company's year posted with templates of its store.
class JournalPostingTest : public LedgerTest {
protected:
    void SetUp() override
    {
        LedgerTest::SetUp();
        // Clears the template lines and the templates coded above 04 before the store is opened,
        // so the codes the tests add from 10 upwards start out absent.
        company().Connection()->executeScript(u"DELETE FROM EstiloItems; DELETE FROM Estilos WHERE Estilo > '04'"_qs);
        m_store = clsEstilos::openFor(company().shared_from_this());
        // Being fatal, this check leaves SetUp before the store is dereferenced on the next line.
        ASSERT_TRUE(m_store);
        m_posting = std::make_unique<JournalPosting>(*m_store, journal());
        addTemplate(u"10"_qs, {{u"1101", u"$TOTAL", u""}, {u"4101", u"", u"$TOTAL"}});
    }

    void addTemplate(const QString& code, std::initializer_list<TemplateLine> lines, const QString& showMe = u"0"_qs)
    {
        // Adding a code that exists replaces that template, which lets a test redefine one halfway
        // through, as template 13 is below.
        auto estilo = m_store->Item(code);
        if (estilo)
            m_store->Remove(code);
        estilo = std::make_shared<clsEstilo>();
        estilo->setEstilo(code);
        estilo->setCongra(u"Documento @DOCUMENTO"_qs);
        estilo->setShowMe(showMe);
        for (const TemplateLine& l : lines) {
            auto line = std::make_shared<clsEstiloItem>();
            line->setEstilo(code);
            line->setCuenta(QString::fromUtf16(l.cuenta));
            line->setConcepto(u"@DOCUMENTO"_qs);
            line->setCargos(QString::fromUtf16(l.cargos));
            line->setAbonos(QString::fromUtf16(l.abonos));
            estilo->EstiloItems()->add(line);
        }
        m_store->add(estilo);
    }

    // Builds a sale whose template is 10 through contab1. The number is five blanks and the last
    // three characters of the control, so K001 becomes an eight-character "     001".
    static LinkDocument document(const QString& control, const QDate& fecha, const char16_t* total = u"113")
    {
        LinkDocument d;
        d.type.codigo = u"10"_qs;
        d.type.nombre = u"Ventas"_qs;
        d.type.appContabilidad = true;
        d.type.contab1 = u"10"_qs;
        d.control = control;
        d.numero = u"     "_qs + control.right(3);
        d.fecha = fecha;
        d.valorBruto = amount(total);
        return d;
    }

    static int entries() { return count(u"SELECT COUNT(*) FROM Partidas"_qs); }
    // Joins the lines in insertion order as account:debit:credit. The inner query does the
    // ordering, so the result follows the order of the template's lines.
    static QString linesOf(const QString& control)
    {
        return text(u"SELECT group_concat(trim(CodigoCuenta) || ':' || Cargos || ':' || Abonos, ' ') FROM "
                    u"(SELECT * FROM Detalles WHERE Control = '%1' ORDER BY rowid)"_qs.arg(control));
    }
    static QString numberOf(const QString& control)
    {
        return text(u"SELECT Tipo || '/' || trim(Partida) FROM Partidas WHERE CONTROL = '%1'"_qs.arg(control));
    }

    std::shared_ptr<ScriptedPrompter> m_prompter = std::make_shared<ScriptedPrompter>();
    // Must be declared after m_prompter, which initialises it. By the same order m_posting is
    // destroyed before the store it was built on.
    PrompterScope m_prompterScope{m_prompter};
    std::shared_ptr<clsEstilos> m_store;
    std::unique_ptr<JournalPosting> m_posting;
};

TEST_F(JournalPostingTest, ADocumentHasOneEntryHoweverOftenItIsPosted)
{
    const LinkDocument sale = document(u"K001"_qs, day(3, 5));
    const PartidaPtr entry = m_posting->AddGPartida(sale);
    ASSERT_TRUE(entry);
    EXPECT_EQ(numberOf(u"K001"_qs), u"3/1"_qs);
    EXPECT_EQ(linesOf(u"K001"_qs), u"1101:1130000:0 4101:0:1130000"_qs);
    EXPECT_EQ(text(u"SELECT Congra FROM Partidas"_qs), u"Documento 001"_qs);

    // Posted again, changed: the same entry, its number kept.
    EXPECT_TRUE(m_posting->AddGPartida(document(u"K001"_qs, day(3, 6), u"200")));
    // Adding and updating both find the entry by the document's control, so neither creates a
    // second one; the amounts become 200 x 10000 = 2000000 while the number stays 3/1.
    EXPECT_TRUE(m_posting->UpdateGPartida(document(u"K001"_qs, day(3, 6), u"200")));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(numberOf(u"K001"_qs), u"3/1"_qs);
    EXPECT_EQ(linesOf(u"K001"_qs), u"1101:2000000:0 4101:0:2000000"_qs);

    // An entry deleted by hand comes back on the next change.
    journal().Remove(journal().Item(u"K001"_qs));
    EXPECT_TRUE(m_posting->UpdateGPartida(sale));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(linesOf(u"K001"_qs), u"1101:1130000:0 4101:0:1130000"_qs);

    m_posting->removeEntries(u"K001"_qs);
    EXPECT_EQ(entries(), 0);
    EXPECT_TRUE(m_prompter->asked().isEmpty());
}

// A template's texts reach the stored entry whether empty or filling their
// columns: a concept keeps its first 100 characters, an account code its 12.
TEST_F(JournalPostingTest, TemplateTextsEmptyOrAtTheirFullWidthAreStored)
{
    // The account has to be in the catalogue first, because a build that meets an unknown account
    // stores nothing.
    const QString code = u"123456789012"_qs;
    exec(u"INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) VALUES ('%1', 'Larga', "
         "'01', 2)"_qs.arg(code));
    // An empty Congra is stored as a single dot, while empty concepts stay empty. At full width,
    // the 255 characters given for Congra are cut to 100, and concepts of exactly 100 pass whole.
    const struct {
        const char* what;
        QString congra;
        QString concepto;
        const char16_t* stored;  // Congra | length of each line's Concepto
    } cases[] = {
        {"empty", QString(), QString(), u".|0,0"},
        {"full", QString(255, u'g'), QString(100, u'c'), u"100|100,100"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Built by hand because addTemplate fixes both the Congra and the concept texts that vary
        // here.
        auto estilo = std::make_shared<clsEstilo>();
        estilo->setEstilo(u"20"_qs);
        estilo->setCongra(c.congra);
        for (const auto& [cuenta, cargos, abonos] : {std::tuple{code, u"$TOTAL"_qs, QString()},
                                                     std::tuple{u"4101"_qs, QString(), u"$TOTAL"_qs}}) {
            auto line = std::make_shared<clsEstiloItem>();
            line->setEstilo(u"20"_qs);
            line->setCuenta(cuenta);
            line->setConcepto(c.concepto);
            line->setCargos(cargos);
            line->setAbonos(abonos);
            estilo->EstiloItems()->add(line);
        }
        if (m_store->Item(u"20"_qs))
            m_store->Remove(u"20"_qs);
        m_store->add(estilo);
        LinkDocument sale = document(u"K020"_qs, day(3, 5));
        sale.type.contab1 = u"20"_qs;
        ASSERT_TRUE(m_posting->AddGPartida(sale));
        EXPECT_EQ(linesOf(u"K020"_qs), code + u":1130000:0 4101:0:1130000"_qs);
        const QString congra = text(u"SELECT Congra FROM Partidas WHERE CONTROL = 'K020'"_qs);
        // Folds the result into one string: the dot is shown as itself, other texts by their
        // length, followed by the concept length of the two lines.
        EXPECT_EQ((congra == u"."_qs ? congra : QString::number(congra.size())) + u"|"_qs +
                      text(u"SELECT group_concat(length(Concepto), ',') FROM (SELECT Concepto FROM Detalles WHERE "
                           "Control = 'K020' ORDER BY rowid)"_qs),
                  QString::fromUtf16(c.stored));
        // Without this the second case would find the first case's entry under K020 instead of
        // creating its own.
        m_posting->removeEntries(u"K020"_qs);
    }
    EXPECT_TRUE(m_prompter->asked().isEmpty());
}

TEST_F(JournalPostingTest, TheTemplateFollowsTheTypeThePaymentTermAndTheCashFlowConcept)
{
    addTemplate(u"01"_qs, {{u"1101", u"$TOTAL", u""}, {u"4101", u"", u"$TOTAL"}});
    // Outside type 00, a term of 0 days takes contab1 and one of 30 days takes contab2, with no
    // fallback when contab2 is empty. Type 00 ignores contab1, which is 10 here too: movement 1 or
    // 2 gives 01 or 02 with enlace 1, and 03 or 04 with enlace 0. Movement 0 gives no template.
    const struct {
        const char16_t* codigo;
        bool applies;
        qint16 dias;
        const char16_t* contab2;
        qint16 movimiento;
        qint16 enlace;
        const char16_t* expected;
    } cases[] = {
        {u"10", true, 0, u"", 0, 0, u"10"},  {u"10", false, 0, u"", 0, 0, u""},   {u"10", true, 30, u"", 0, 0, u""},
        {u"10", true, 30, u"11", 0, 0, u"11"}, {u"00", true, 0, u"", 1, 1, u"01"}, {u"00", true, 0, u"", 2, 1, u"02"},
        {u"00", true, 0, u"", 1, 0, u"03"},  {u"00", true, 0, u"", 2, 0, u"04"},  {u"00", true, 0, u"", 0, 1, u""},
    };
    for (const auto& c : cases) {
        LinkDocument d = document(u"K002"_qs, day(3, 5));
        d.type.codigo = QString::fromUtf16(c.codigo);
        d.type.appContabilidad = c.applies;
        d.type.contab2 = QString::fromUtf16(c.contab2);
        d.formaPagoDias = c.dias;
        d.flujoTipoMovimiento = c.movimiento;
        d.flujoEnlace = c.enlace;
        EXPECT_EQ(c.applies ? JournalPosting::templateCode(d) : QString(), QString::fromUtf16(c.expected));
        // For a type that does not apply to accounting, the rule under test is that posting
        // returns no entry, whatever its template code.
        if (!c.applies) {
            EXPECT_FALSE(m_posting->AddGPartida(d));
        }
    }
    // Template 11 does not exist: no entry and no message.
    LinkDocument credit = document(u"K003"_qs, day(3, 5));
    credit.type.contab2 = u"11"_qs;
    credit.formaPagoDias = 30;
    EXPECT_FALSE(m_posting->AddGPartida(credit));
    EXPECT_EQ(entries(), 0);
}

TEST_F(JournalPostingTest, OrdinaryCashDocumentsAreNumberedByTheStoresMode)
{
    addTemplate(u"01"_qs, {{u"1101", u"$TOTAL", u""}, {u"4101", u"", u"$TOTAL"}});
    // Modes 0 and 3 number the entry by the document's own 555, modes 1 and 2 by a counter. Modes
    // 0 and 1 keep entry type 3; modes 2 and 3 derive it from the document's kind, so kind 3 gives
    // 2, kind 2 gives 1 and kind 9 gives 3.
    const struct {
        qint16 mode;
        qint16 kind;
        const char16_t* expected;
    } cases[] = {{0, 3, u"3/555"}, {1, 3, u"3/1"}, {2, 3, u"2/1"}, {3, 3, u"2/555"}, {2, 2, u"1/1"}, {3, 9, u"3/555"}};
    for (const auto& c : cases) {
        m_store->setTipoCorrelativoEfectivo(c.mode);
        LinkDocument cash = document(u"K555"_qs, day(3, 5));
        cash.type.codigo = u"00"_qs;
        // Movement 1 with enlace 1 selects template 01, which is why the test adds it first.
        cash.flujoTipoMovimiento = 1;
        cash.flujoEnlace = 1;
        cash.tipo = c.kind;
        cash.efectivoCuenta = u"000-111"_qs;
        ASSERT_TRUE(m_posting->AddGPartida(cash));
        EXPECT_EQ(numberOf(u"K555"_qs), QString::fromUtf16(c.expected)) << c.mode;
        EXPECT_EQ(text(u"SELECT Cheque || '|' || CuentaCheque FROM Partidas"_qs), u"     555|000-111"_qs);
        // An entry left behind would keep its number when posted again, and the next mode would
        // have no effect to observe.
        m_posting->removeEntries(u"K555"_qs);
    }
}

TEST_F(JournalPostingTest, AFailedBuildIsShownAndStoresNothing)
{
    addTemplate(u"12"_qs, {{u"1101", u"$TOTAL", u""}, {u"9999", u"", u"$TOTAL"}});
    addTemplate(u"13"_qs, {});
    LinkDocument sale = document(u"K004"_qs, day(3, 5));
    sale.type.contab1 = u"12"_qs;
    m_prompter->thenAnswer(Prompter::Answer::Ok).thenAnswer(Prompter::Answer::Ok).thenAnswer(Prompter::Answer::Ok);
    // A failed build still returns the entry object, so a non-null result does not prove that
    // something was stored; the row count does.
    const PartidaPtr unstored = m_posting->AddGPartida(sale);
    ASSERT_TRUE(unstored);
    // The message carries the padded document number, the date and the entry number 1, which has
    // been assigned by the time the account check fails.
    EXPECT_EQ(m_prompter->asked()[0].text,
              u"No se adiciono la partida ya que ocurrio el siguiente error: \r\nIntenta generar partida con una "
              u"cuenta que no existe\r\nCodigo Cuenta: 9999\r\nEn la transaccion:      004|"_qs +
                  day(3, 5).toString(u"dd/MM/yyyy"_qs) + u"| PDA:       1"_qs);
    EXPECT_EQ(entries(), 0);

    // A template without lines and an unbalanced entry store nothing either.
    sale.type.contab1 = u"13"_qs;
    EXPECT_TRUE(m_posting->UpdateGPartida(sale));
    EXPECT_TRUE(m_prompter->asked()[1].text.startsWith(u"No se Actualizo la partida ya que ocurrio el siguiente "
                                                       u"error: \r\nEl formato de partida no tiene lineas: 13"_qs));
    // Redefines template 13 with a debit line alone, so 113 stands against a credit of 0 and the
    // entry cannot balance.
    addTemplate(u"13"_qs, {{u"1101", u"$TOTAL", u""}});
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    EXPECT_TRUE(m_posting->AddGPartida(sale));
    EXPECT_EQ(entries(), 0);
    // Four answers were queued over the test, and none may be left, so the failures must have
    // raised at least four prompts.
    EXPECT_EQ(m_prompter->pending(), 0);
}

TEST_F(JournalPostingTest, AConcentratedDocumentMovesItsShareWhenItsDateChanges)
{
    LinkDocument a = document(u"K005"_qs, day(3, 5));
    // With this value, documents of the same day share one entry instead of having one each.
    a.type.ctbTipoContab = 1;
    LinkDocument b = document(u"K006"_qs, day(3, 5), u"50");
    b.type.ctbTipoContab = 1;
    // The shared entry's control is built from the date, so a new date means another entry. Its
    // visible number is month and day, C03-05 for 5 March.
    const QString fifth = u"3lnk%1"_qs.arg(day(3, 5).toString(u"ddMMyyyy"_qs));
    const QString sixth = u"3lnk%1"_qs.arg(day(3, 6).toString(u"ddMMyyyy"_qs));
    ASSERT_TRUE(m_posting->AddGPartida(a));
    ASSERT_TRUE(m_posting->AddGPartida(b));
    EXPECT_EQ(entries(), 1);
    EXPECT_EQ(text(u"SELECT trim(Partida) FROM Partidas"_qs), u"C03-05"_qs);
    // Two documents with two template lines each give four lines in the shared entry.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Detalles WHERE Control = '%1'"_qs.arg(fifth)), 4);

    a.fecha = day(3, 6);
    EXPECT_TRUE(m_posting->UpdateGPartida(a));
    // Enlace holds the control of the document a line came from, which is how one document's share
    // is found and moved without touching the other's.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Detalles WHERE Control = '%1' AND Enlace = 'K005'"_qs.arg(fifth)), 0);
    EXPECT_EQ(linesOf(sixth), u"1101:1130000:0 4101:0:1130000"_qs);
    // The header total must follow the lines: 163 less the 113 that moved leaves 50.
    EXPECT_EQ(money(u"SELECT Cargos FROM Partidas WHERE CONTROL = '%1'"_qs.arg(fifth)), amount(u"50"));

    // Removal takes the document's control, not that of the shared entry, and still clears its
    // lines there.
    m_posting->removeEntries(u"K006"_qs);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Detalles WHERE Control = '%1'"_qs.arg(fifth)), 0);
}

// Documents of the batch, by key.
class FakeDocuments : public PostingDocuments {
public:
    QMap<QString, LinkDocument> documents;

    // Both ends of the range are included, and documents whose type does not apply are left out.
    // The map iterates by key, so the batch receives the controls in ascending order.
    QStringList postedInRange(const QDate& from, const QDate& to) override
    {
        QStringList keys;
        for (const LinkDocument& d : documents)
            if (d.fecha >= from && d.fecha <= to && d.type.appContabilidad)
                keys << d.control;
        return keys;
    }
    std::optional<LinkDocument> document(const QString& control) override
    {
        // Testing for the key first matters because indexing a non-const QMap would insert a
        // default document for an unknown control.
        return documents.contains(control) ? std::optional(documents[control]) : std::nullopt;
    }
};

TEST_F(JournalPostingTest, TheBatchRebuildsEntriesAndKeepsTheFormerOneWhenABuildFails)
{
    addTemplate(u"11"_qs, {{u"1101", u"$TOTAL", u""}, {u"4101", u"", u"$TOTAL"}}, u"1"_qs);
    addTemplate(u"12"_qs, {{u"1101", u"$TOTAL", u""}, {u"9999", u"", u"$TOTAL"}});
    FakeDocuments source;
    // K007 to K009 are stored at 113 and take numbers 1 to 3; K010 names a template that does not
    // exist and gets no entry. The source then holds them at 300, so a rebuilt entry can be told
    // from a kept one.
    const QList<std::pair<const char16_t*, const char16_t*>> documents{
        {u"K007", u"10"}, {u"K008", u"11"}, {u"K009", u"10"}, {u"K010", u"14"}};
    for (const auto& [control, estilo] : documents) {
        LinkDocument d = document(QString::fromUtf16(control), day(3, 5));
        d.type.contab1 = QString::fromUtf16(estilo);
        ASSERT_EQ(bool(m_posting->AddGPartida(d)), QString::fromUtf16(estilo) != u"14");
        d.valorBruto = amount(u"300");
        source.documents.insert(d.control, d);
    }
    // Switched after the first posting, so that K009 has a stored entry to lose when its rebuild
    // meets account 9999.
    source.documents[u"K009"_qs].type.contab1 = u"12"_qs;
    LinkDocument outside = document(u"K011"_qs, day(4, 1));
    source.documents.insert(outside.control, outside);

    QStringList log;
    int started = 0;
    int advanced = 0;
    m_posting->GeneratePartidasByPeriodo(source, day(3, 1), day(3, 31),
                                         {[&](const QString& t) { log << t; }, [&](int n) { started = n; },
                                          [&] { ++advanced; }});
    // K007 to K010 count as work, K010 included although it has no template; K011 is dated 1 April
    // and falls outside. The three log lines are the start, the K009 error and the end, so keeping
    // K008 and passing over K010 leave no message.
    EXPECT_EQ(started, 4);
    EXPECT_EQ(advanced, 4);
    ASSERT_EQ(log.size(), 3);
    EXPECT_EQ(log.first(), u"proceso inicializado..."_qs);
    EXPECT_TRUE(log[1].startsWith(u"No se adiciono la partida, error: \r\nIntenta generar partida con una cuenta que "
                                  u"no existe\r\nCodigo Cuenta: 9999\r\nEn la transaccion:      009|"_qs));
    EXPECT_EQ(log.last(), u"proceso finalizado..."_qs);
    // Rebuilt with a new number; kept as it was (open to editing); kept when the build failed.
    EXPECT_EQ(linesOf(u"K007"_qs), u"1101:3000000:0 4101:0:3000000"_qs);
    // Numbers 1 to 3 went to the first postings, so the rebuilt K007 takes 4 rather than getting
    // its 1 back.
    EXPECT_EQ(numberOf(u"K007"_qs), u"3/4"_qs);
    EXPECT_EQ(linesOf(u"K008"_qs), u"1101:1130000:0 4101:0:1130000"_qs);
    EXPECT_EQ(linesOf(u"K009"_qs), u"1101:1130000:0 4101:0:1130000"_qs);
    EXPECT_EQ(entries(), 3);
    EXPECT_EQ(m_prompter->pending(), 0);
}

}  // namespace
}  // namespace nv::test
