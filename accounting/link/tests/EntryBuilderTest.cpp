/*
 * Builds entries in memory from a document, a template, posting settings and a small fixed chart
 * of accounts, and compares the lines, header totals, messages and reported failures. The fixture
 * fills one document and one entry header, which tests adjust before they call buildEntry. Built
 * lines are added to those the entry already has, so a test that builds more than once uses a new
 * entry for each further build. Prompter and reporter are scripted and record what reaches them;
 * an answer must be queued before a build that shows a message.
 */
#include "accounting/link/EntryBuilder.h"
#include "accounting/link/LinkErrors.h"
#include "accounting/link/clsEstilo.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/clsDetPartidas.h"
#include "datalayer/ledger/clsPartida.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "testsupport/ErrorOf.h"

#include <QHash>
#include <gtest/gtest.h>

namespace nv::test {
namespace {

// One template line as formulas: the account, the text with its @ placeholders, and the debit and
// credit amounts. An empty amount leaves its column at zero.
struct TemplateLine {
    const char16_t* cuenta;
    const char16_t* concepto;
    const char16_t* cargos;
    const char16_t* abonos;
};

// Stands in for the company's chart. The value 2 marks an account that takes postings and 1 a
// title account, which the builder refuses; a code not listed, such as 7777, answers nullopt and
// counts as missing.
class FakeChart : public AccountChart {
public:
    std::optional<int> movementOf(const QString& code) override
    {
        // The codes in the table have no padding, so a padded code is trimmed before the lookup.
        const auto found = m_accounts.constFind(code.trimmed());
        return found == m_accounts.cend() ? std::nullopt : std::optional<int>(*found);
    }

private:
    QHash<QString, int> m_accounts{{u"1"_qs, 1},    {u"1101"_qs, 2}, {u"1105"_qs, 2}, {u"1106"_qs, 2},
                                   {u"4101"_qs, 2}, {u"5101"_qs, 2}, {u"8888"_qs, 2}, {u"9999"_qs, 2}};
};

// The text must be a valid amount, because the parse result is dereferenced directly; it is meant
// for literals in the tests.
Currency money(const char16_t* text)
{
    return *Currency::parse(QString::fromUtf16(text));
}

// The template has code 10, which shows up in the message about missing lines, and by default a
// header concept with a placeholder. Lines keep the order of the list, and the built entry follows
// that order.
clsEstilo estiloOf(std::initializer_list<TemplateLine> lines, const QString& congra = u"Venta @DOCUMENTO"_qs)
{
    clsEstilo estilo;
    estilo.setEstilo(u"10"_qs);
    estilo.setCongra(congra);
    for (const TemplateLine& l : lines) {
        auto line = std::make_shared<clsEstiloItem>();
        line->setCuenta(QString::fromUtf16(l.cuenta));
        line->setConcepto(QString::fromUtf16(l.concepto));
        line->setCargos(QString::fromUtf16(l.cargos));
        line->setAbonos(QString::fromUtf16(l.abonos));
        estilo.EstiloItems()->add(line);
    }
    return estilo;
}

// What a built line carries: account, concept, debit, credit.
QStringList linesOf(const clsPartida& entry)
{
    QStringList lines;
    for (const auto& line : *entry.Detalle())
        lines << QStringLiteral("%1|%2|%3|%4")
                     .arg(line->CodigoCuenta().trimmed(), line->Concepto(), line->Cargos().toString(),
                          line->Abonos().toString());
    return lines;
}

class EntryBuilderTest : public ::testing::Test {
protected:
    // Net 100 and tax 13 give a total of 113, the figure most expectations start from. The blank
    // after "Ventas" and the padding of the number are deliberate: the expected messages show
    // where each is cut and where it is kept.
    EntryBuilderTest()
    {
        m_document.type.codigo = u"10"_qs;
        m_document.type.nombre = u"Ventas "_qs;
        m_document.numero = u"     123"_qs;
        m_document.fecha = QDate(2024, 3, 5);
        m_document.valorBruto = money(u"100");
        m_document.valorImpuesto = money(u"13");
        m_entry.setCONTROL(u"K1"_qs);
        m_entry.setPartida(u"7"_qs);
        m_entry.setTipo(u"3"_qs);
    }

    // Works on the shared m_entry, so a second call in the same test would add to the lines of the
    // first.
    void build(const clsEstilo& estilo) { buildEntry(m_document, estilo, m_entry, m_settings, m_chart); }
    NvError failure(const clsEstilo& estilo)
    {
        return errorOf([&] { build(estilo); });
    }

    LinkDocument m_document;
    clsPartida m_entry;
    PostingSettings m_settings;
    FakeChart m_chart;
    std::shared_ptr<ScriptedPrompter> m_prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope m_prompterScope{m_prompter};
    std::shared_ptr<RecordingErrorReporter> m_reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reporter};
};

// An amount below zero changes column with its sign turned, and there it replaces the line's own
// amount: 5 and -2 give debit 2, -5 and 3 give credit 5. Two positive amounts stay side by side,
// as 4 and 3 do. When both come out zero there is no line.
TEST_F(EntryBuilderTest, AmountFormulasGiveLinesWithNegativesMovedToTheOtherColumn)
{
    // Operators are applied from left to right without precedence: 2+3*4 is (2+3)*4 = 20, not 14.
    // The blank in "$NETO *0.13" is needed, as it ends the placeholder's name.
    const struct {
        const char16_t* cargos;
        const char16_t* abonos;
        const char16_t* expected;  // empty: no line
    } cases[] = {
        {u"$TOTAL", u"", u"1101||113|0"},
        {u"$NETO *0.13", u"", u"1101||13|0"},
        {u"2+3*4", u"", u"1101||20|0"},
        {u"", u"-13", u"1101||13|0"},
        {u"5", u"-2", u"1101||2|0"},
        {u"-5", u"3", u"1101||0|5"},
        {u"4", u"3", u"1101||4|3"},
        {u"0", u"", u""},
        {u"$DESCUENTO", u"$PERCEPCION", u""},
    };
    qsizetype told = 0;
    for (const auto& c : cases) {
        const bool anyLine = !QString::fromUtf16(c.expected).isEmpty();
        if (anyLine)
            m_prompter->thenAnswer(Prompter::Answer::Ok);  // a line alone leaves the entry unbalanced
        told += anyLine ? 1 : 0;
        clsPartida entry;
        // The settings name no balancing account, so the unbalanced entry is told but gets no
        // extra line, and the result can be compared as one line.
        buildEntry(m_document, estiloOf({{u"1101", u"", c.cargos, c.abonos}}), entry, m_settings, m_chart);
        const QString expected = QString::fromUtf16(c.expected);
        EXPECT_EQ(linesOf(entry), expected.isEmpty() ? QStringList() : QStringList{expected})
            << QString::fromUtf16(c.cargos).toStdString();
    }
    EXPECT_EQ(m_prompter->asked().size(), told);
}

TEST_F(EntryBuilderTest, ConceptsAndTheHeaderComeFromTheTemplate)
{
    // A line that was in the entry before the build. It stays in front of the built ones, but its
    // 999 is left out of the header totals, which come to 113 on both sides.
    auto earlier = std::make_shared<clsDetPartida>();
    earlier->setCodigoCuenta(u"5101"_qs);
    earlier->setCargos(money(u"999"));
    m_entry.Detalle()->add(earlier);
    build(estiloOf({{u"1101", u"Doc @DOCUMENTO del @FECHA", u"$TOTAL", u""},
                    {u"4101", u"Venta", u"", u"$NETO"},
                    {u"5101", u"IVA", u"", u"$IVA"}}));
    EXPECT_EQ(linesOf(m_entry), (QStringList{u"5101||999|0"_qs, u"1101|Doc 123del 05/03/2024|113|0"_qs,
                                             u"4101|Venta|0|100"_qs, u"5101|IVA|0|13"_qs}));
    EXPECT_EQ(m_entry.Congra(), u"Venta 123"_qs);
    EXPECT_EQ(m_entry.Cargos(), money(u"113"));
    EXPECT_EQ(m_entry.Abonos(), money(u"113"));
    // Any built line serves here; it must have taken key, number and type from the header.
    const auto line = m_entry.Detalle()->Item(2);
    EXPECT_EQ(line->CONTROL(), u"K1"_qs);
    // Compared with the header and not with "7", because the number is held padded, as the message
    // for a blank account shows.
    EXPECT_EQ(line->Partida(), m_entry.Partida());
    EXPECT_EQ(line->Tipo(), u"3"_qs);
    EXPECT_TRUE(m_prompter->asked().isEmpty());
}

// A new company's templates ship with the editor's hint as their concept: an
// entry built from one takes no concept of its own, never the hint.
TEST_F(EntryBuilderTest, TheShippedHintIsNoConcept)
{
    // The hint is recognised by its text and replaced by a single period, so the header concept is
    // not left empty.
    build(estiloOf({{u"1101", u"", u"$TOTAL", u""}, {u"4101", u"", u"", u"$TOTAL"}}, clsEmpresa::PostingConceptHint));
    EXPECT_EQ(m_entry.Congra(), u"."_qs);
}

// A template without lines names itself and where its lines are given.
TEST_F(EntryBuilderTest, ATemplateWithoutLinesSaysWhereItsLinesAreGiven)
{
    EXPECT_EQ(failure(estiloOf({})).description(),
              u"El formato de partida no tiene lineas: 10\r\nSus lineas se dan en Herramientas > Opciones, "
              u"\"Formatos Partidas\", \"Formatos por tipo de transaccion\", el formato 10, \"Abrir\"."_qs);
}

TEST_F(EntryBuilderTest, EveryEvaluationFailureStopsTheBuild)
{
    // Each row breaks the build in its own way. In "$TOTAL*0.13" the missing blank makes the
    // factor part of the name; "@DOCUMENT" is no known placeholder; the fixture's document has
    // nothing behind #LINEA1; "2++3" is not a number formula. Failures of the account check name
    // saverecord as their source, the others BuildPartida.
    const struct {
        std::initializer_list<TemplateLine> lines;
        qint32 number;
        const char16_t* source;
    } cases[] = {
        {{}, linkerr::TemplateWithoutLines, u"clsEstilos.BuildPartida"},
        {{{u"1101", u"", u"$TOTAL*0.13", u""}}, linkerr::UnknownPlaceholder, u"clsEstilos.BuildPartida"},
        {{{u"1101", u"@DOCUMENT", u"$TOTAL", u""}}, linkerr::UnknownPlaceholder, u"clsEstilos.BuildPartida"},
        {{{u"7777", u"", u"$TOTAL", u""}}, linkerr::AccountMissing, u"clsEstilos.saverecord"},
        {{{u"1", u"", u"$TOTAL", u""}}, linkerr::TitleAccount, u"clsEstilos.saverecord"},
        {{{u"#LINEA1", u"", u"$NETO", u""}}, rt::ObjectNotSet, u"clsEstilos.BuildPartida"},
        {{{u"1101", u"", u"2++3", u""}}, rt::TypeMismatch, u"clsEstilos.BuildPartida"},
    };
    for (const auto& c : cases) {
        clsPartida entry;
        const NvError error = errorOf([&] { buildEntry(m_document, estiloOf(c.lines), entry, m_settings, m_chart); });
        EXPECT_EQ(error.number(), c.number);
        EXPECT_EQ(error.source(), QString::fromUtf16(c.source));
    }
    EXPECT_EQ(failure(estiloOf({{u"7777", u"", u"$TOTAL", u""}})).description(),
              u"Intenta generar partida con una cuenta que no existe\r\nCodigo Cuenta: 7777"_qs);
    // One report per failed build: those of the table plus the one just above. A failure that was
    // reported twice on its way out would show here.
    EXPECT_EQ(m_reporter->reports().size(), std::size(cases) + 1);
}

TEST_F(EntryBuilderTest, ABlankAccountIsToldAndTakesTheWildcardAccount)
{
    // The fixture's document has no vendor accounts, so both formulas come out blank. The second
    // line amounts to 0 and is dropped without a message; only a line that carries an amount asks
    // for an account.
    const clsEstilo estilo = estiloOf({{u"#VENDEDOR1", u"", u"$TOTAL", u""}, {u"#VENDEDOR2", u"", u"0", u""}});
    // Two answers are needed: one for the blank account and one for the entry, which has 113 in
    // debit and nothing in credit.
    m_prompter->thenAnswer(Prompter::Answer::Ok).thenAnswer(Prompter::Answer::Ok);
    m_settings.wildcardAccount = u"8888"_qs;
    build(estilo);
    EXPECT_EQ(linesOf(m_entry), QStringList{u"8888||113|0"_qs});
    ASSERT_EQ(m_prompter->asked().size(), 2);  // the blank account, then the unbalanced entry
    EXPECT_EQ(m_prompter->asked()[0].text,
              u"la formula #VENDEDOR1 ha generado una cuenta en blanco en la partida\r\nverifique la partida #       7"
              u" Transaccion Ventas/#123\r\nse utilizara la cuenta comodin si existe"_qs);
    EXPECT_EQ(m_prompter->asked()[0].icon, Prompter::Icon::Critical);

    // A wildcard account of blanks counts as none. The user is still told about the formula, then
    // the build fails on the missing account, so it never reaches the message about the balance
    // and one answer is enough.
    m_settings.wildcardAccount = u" "_qs;
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    clsPartida entry;
    EXPECT_EQ(errorNumberOf([&] { buildEntry(m_document, estilo, entry, m_settings, m_chart); }),
              linkerr::AccountMissing);
}

TEST_F(EntryBuilderTest, AReceiptSettlesEachAppliedDocumentOnItsOwnAccount)
{
    m_document.type.codigo = u"00"_qs;
    m_document.valorBruto = money(u"100.005");
    // The applied amounts 50.005 + 20 + 30 make exactly this value. The tax is cleared because it
    // would otherwise be part of $TOTAL and leave the entry unbalanced.
    m_document.valorImpuesto = {};
    const struct {
        const char16_t* numero;
        const char16_t* cuenta;
        const char16_t* valor;
        // False stands for an applied row without its document; F-X must give no line, and its 7
        // must not count.
        bool present;
    } applied[] = {{u"F-1", u"1105", u"50.005", true}, {u"F-2", u"1106", u"20", true}, {u"F-X", u"1101", u"7", false},
                   {u"F-3", u"1105", u"30", true}};
    for (const auto& a : applied) {
        LinkAppliedDocument document;
        document.hasDocument = a.present;
        document.numero = QString::fromUtf16(a.numero);
        document.cuenta.cuentaCliente = QString::fromUtf16(a.cuenta);
        document.valor = money(a.valor);
        m_document.documentos.append(document);
    }
    const clsEstilo estilo = estiloOf({{u"#CLIENTE", u"Abono @DOCUMENTO", u"", u"$TOTAL"},
                                       {u"1101", u"Cobro @DOCUMENTO", u"$TOTAL", u""}});
    // For type 00 the #CLIENTE line is repeated for each applied document, with that document's
    // number, account and amount. F-1 and F-3 share account 1105 and still keep separate lines.
    // The 1101 line does not depend on the client and is written once, with the receipt's own
    // number and total.
    build(estilo);
    EXPECT_EQ(linesOf(m_entry), (QStringList{u"1105|Abono F-1|0|50.005"_qs, u"1106|Abono F-2|0|20"_qs,
                                             u"1105|Abono F-3|0|30"_qs, u"1101|Cobro 123|100.005|0"_qs}));
    EXPECT_EQ(m_entry.Cargos(), m_entry.Abonos());

    // Another type posts the document total on the document's own account.
    m_document.type.codigo = u"10"_qs;
    m_document.cuenta.cuentaCliente = u"1106"_qs;
    clsPartida entry;
    buildEntry(m_document, estilo, entry, m_settings, m_chart);
    EXPECT_EQ(linesOf(entry), (QStringList{u"1106|Abono 123|0|100.005"_qs, u"1101|Cobro 123|100.005|0"_qs}));
}

TEST_F(EntryBuilderTest, ArticleLinesGiveOneLineEachWithTheirAmounts)
{
    // The middle row has no article and must be skipped everywhere: its cost and price of 9 appear
    // neither in a line nor in the $COSTO sum of 7.51.
    const struct {
        bool hasArticle;
        const char16_t* account;
        const char16_t* cantidad;
        double costo;
        double venta;
    } lines[] = {{true, u"1105", u"500", 0.011, 0.12346}, {false, u"1101", u"1", 9, 9}, {true, u"1106", u"2", 1.005, 3}};
    for (const auto& l : lines) {
        LinkArticleLine line;
        line.hasArticle = l.hasArticle;
        line.articleAccounts = {QString::fromUtf16(l.account), {}, {}};
        line.cantidad = money(l.cantidad);
        line.precioCosto = l.costo;
        line.precioVenta = l.venta;
        m_document.articulos.append(line);
    }
    // #ARTICULO1 repeats its line for each article, using the first of the three accounts. All
    // articles of one template line are written before the next template line begins, so both
    // sales come ahead of both costs.
    const clsEstilo estilo = estiloOf({{u"#ARTICULO1", u"", u"", u"$PRECIOV"},
                                       {u"#ARTICULO1", u"", u"$COSTOU", u""},
                                       {u"5101", u"", u"$COSTO", u""}});
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    build(estilo);
    // 500 x 0.12346 = 61.73; costs 5.50 and 2.01; $COSTO is their sum.
    EXPECT_EQ(linesOf(m_entry), (QStringList{u"1105||0|61.73"_qs, u"1106||0|6"_qs, u"1105||5.5|0"_qs,
                                             u"1106||2.01|0"_qs, u"5101||7.51|0"_qs}));

    // With this setting the price is rounded to four decimals before it is multiplied: 0.12346
    // becomes 0.1235, and 500 x 0.1235 = 61.75 instead of 61.73.
    m_settings.emuleBadRound = 1;
    m_prompter->thenAnswer(Prompter::Answer::Ok);
    clsPartida entry;
    buildEntry(m_document, estilo, entry, m_settings, m_chart);
    EXPECT_EQ(linesOf(entry).first(), u"1105||0|61.75"_qs);
}

// The difference goes to the smaller side: 100 against 90 gives a credit of 10 and 90 against 100
// a debit of 10, after which both header totals are 100. With a blank balancing account the user
// is told all the same, but no line is added and the header keeps 100 and 90.
TEST_F(EntryBuilderTest, AnUnbalancedEntryIsToldAndBalancedOnTheBalancingAccount)
{
    const struct {
        const char16_t* cargos;
        const char16_t* abonos;
        const char16_t* balancing;
        const char16_t* line;  // empty: none added
        const char16_t* headerCargos;
        const char16_t* headerAbonos;
    } cases[] = {
        {u"100", u"90", u"9999", u"9999|Valor generado automaticamente para cuadrar partida|0|10", u"100", u"100"},
        {u"90", u"100", u"9999", u"9999|Valor generado automaticamente para cuadrar partida|10|0", u"100", u"100"},
        {u"100", u"90", u" ", u"", u"100", u"90"},
    };
    for (const auto& c : cases) {
        m_prompter->thenAnswer(Prompter::Answer::Ok);
        m_settings.balancingAccount = QString::fromUtf16(c.balancing);
        clsPartida entry;
        buildEntry(m_document, estiloOf({{u"1101", u"", c.cargos, u""}, {u"4101", u"", u"", c.abonos}}), entry,
                   m_settings, m_chart);
        const QStringList lines = linesOf(entry);
        EXPECT_EQ(lines.size(), QString::fromUtf16(c.line).isEmpty() ? 2 : 3);
        if (lines.size() == 3) {
            EXPECT_EQ(lines.last(), QString::fromUtf16(c.line));
        }
        EXPECT_EQ(entry.Cargos(), money(c.headerCargos));
        EXPECT_EQ(entry.Abonos(), money(c.headerAbonos));
    }
    // This message keeps the number's padding, whereas the one for a blank account shows it
    // trimmed.
    EXPECT_EQ(m_prompter->asked().last().text,
              u"la Transaccion Ventas/#     123\r\nenvio una partida descuadrada, verifique el documento\r\n"
              u"se genera un registro para cuadrarla si ha definido cuenta comodin"_qs);
}

}  // namespace
}  // namespace nv::test
