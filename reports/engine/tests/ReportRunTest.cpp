/*
 * Drives a whole report run against a temporary year file, with a scripted dialog in place of the
 * user and a recording output in place of screen and printer. Each run takes the dialog's items,
 * calls a preparation that copies a stored query into a scratch table, reads the rows into memory
 * and lays out pages. The tests then look at both ends: what reached the output, and what was left
 * behind in scratch tables and error reports. The fixture must store the query and fill the dialog
 * before the first run.
 */
#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/tests/ReportTestSupport.h"
#include "platform/db/UntrustedSqlScope.h"

namespace nv::report::test {
namespace {

// The amounts are whole ten-thousandths, chosen to test rounding: 1250000 prints as 125.00, 1 as
// 0.00 and 99999 as 10.00. Seller 01 sums to 125.0001 and seller 02 to 9.9999, so the exact total
// is 135.0000. The first line declares the column types that the copy needs, and the order by v
// keeps each seller's rows together.
const QString Cobros = QStringLiteral(
    "-- columns: Vendedor text, NombreVendedor text, Fecha date, Recibo text, Numero text, Nombre text, Abonos amount\n"
    "WITH t(v, nv, f, r, n, c, a) AS (VALUES ('01', 'Ana Perez', '2026-03-02', 'R1', 'F10', 'Cliente Uno', 1250000),"
    " ('01', 'Ana Perez', '2026-03-09', 'R2', 'F11', 'Cliente Dos', 1),"
    " ('02', 'Luis Mora', '2026-03-03', 'R3', 'F12', 'Cliente Uno', 99999))\n"
    "SELECT v, nv, f, r, n, c, a FROM t WHERE f BETWEEN :mFechaI AND :mFechaF ORDER BY v, f");

// Holds the parts of one run as members, so that a test can change the dialog's answer before
// calling run() and read the output afterwards. A test that runs twice sees counts and pages
// carried over from the first run.
class ReportRunTest : public ReportFixture {
protected:
    ScriptedDialog dialog;
    RecordingOutput output;
    // Counts the calls made to the procedure from copying(), which tells a run that never prepared
    // from one that prepared and then failed.
    int prepared = 0;
    const CatalogueEntry& entry = *findReport(QStringLiteral("ReporteCobros"));

    // The two dates cover the whole of March, so the three fixture rows all fall inside the period
    // and the document name shortens to 2026-03. Etiqueta2 carries the period as ready text that
    // the report prints as it stands.
    void SetUp() override
    {
        storeQuery(QStringLiteral("SQLRepCxcCobros"), Cobros);
        dialog.item("mFechaI", 1, Value(QDate(2026, 3, 1)), 7)
            .item("mFechaF", 1, Value(QDate(2026, 3, 31)), 7)
            .item("Etiqueta2", 2, Value(QStringLiteral("Periodo: 01/03/2026 Al 31/03/2026")));
    }

    // The procedure captures this to count its calls, so it must not outlive the test. The query
    // name is captured by value, so a temporary string may be passed in.
    ReportProcedure copying(const QString& query)
    {
        return [this, query](ReportCommand& command, clsParameters&, ScratchStore& scratch) {
            ++prepared;
            return PreparedData{{scratch.copyQuery(query, command)}, {}};
        };
    }

    // Sets the name after the catalogue's settings are made, because both the title and the
    // document name are taken from it. Each call builds a new context on the same year connection.
    RunEnd run(const ReportProcedure& procedure)
    {
        WriterSettings settings = writerSettings(entry, {});
        settings.name = QStringLiteral("Reporte de Cobros");
        return executeReport(settings, dialog, procedure, context(), output);
    }
};

// The pages' name, which a PDF file is proposed under: the report and its period.
TEST(ReportDocumentName, TheReportsNameWithItsMonthOrItsDays)
{
    // Names the dates mFecha1, mFecha2 and so on in the order given, then adds a text item that
    // must not affect the name. Only the dates and the report's own name decide the result.
    const auto named = [](std::initializer_list<QDate> dates) {
        clsParameters parameters;
        int n = 0;
        for (const QDate& date : dates) {
            auto item = std::make_shared<clsParameter>();
            item->setParName(QStringLiteral("mFecha%1").arg(++n));
            item->setValue(Value(date));
            parameters.add(item);
        }
        auto text = std::make_shared<clsParameter>();
        text->setParName(QStringLiteral("Etiqueta2"));
        text->setValue(Value(QStringLiteral("Periodo")));
        parameters.add(text);
        return reportDocumentName(QStringLiteral("Libro de Compras"), parameters);
    };
    // The first and last day of one month shorten to year and month. A period over several months
    // is written as its two days, and a single date as that day, even when it ends a month.
    EXPECT_EQ(named({QDate(2026, 12, 1), QDate(2026, 12, 31)}), u"Libro de Compras 2026-12");
    EXPECT_EQ(named({QDate(2026, 1, 1), QDate(2026, 3, 31)}), u"Libro de Compras 2026-01-01 a 2026-03-31");
    EXPECT_EQ(named({QDate(2026, 12, 31)}), u"Libro de Compras 2026-12-31");
    EXPECT_EQ(named({}), u"Libro de Compras");
}

// Here the period comes from a month number and not from a date. Month 12 with the working year
// 2026 gives 2026-12.
TEST(ReportDocumentName, AMonthOfTheWorkingYearNamesThatMonth)
{
    clsParameters parameters;
    auto month = std::make_shared<clsParameter>();
    month->setParName(QStringLiteral("mMes"));
    month->setValue(Value(qint32(12)));
    parameters.add(month);
    EXPECT_EQ(reportDocumentName(QStringLiteral("Balance Sumas y Saldos"), parameters, 2026),
              u"Balance Sumas y Saldos 2026-12");
    EXPECT_EQ(reportDocumentName(QStringLiteral("Balance Sumas y Saldos"), parameters), u"Balance Sumas y Saldos")
        << "without the year the month alone names no period";
}

TEST_F(ReportRunTest, PreviewShowsTheRowsAfterTheScratchTablesAreGone)
{
    // An assertion that stops the test, since the checks below read the previewed pages and mean
    // nothing if the run ended otherwise.
    ASSERT_EQ(run(copying(QStringLiteral("SQLRepCxcCobros"))), RunEnd::Previewed);
    EXPECT_EQ(prepared, 1);
    // The title on show is the settings' name in capitals, while the document name below keeps its
    // original case.
    EXPECT_EQ(output.title, QStringLiteral("REPORTE DE COBROS"));
    ASSERT_TRUE(output.previewed);
    EXPECT_EQ(output.previewed->DocumentName(), u"Reporte de Cobros 2026-03");
    // The scratch tables are already dropped here, yet the item texts read below are still
    // complete. The pages must therefore hold their own text and not go back to the database.
    EXPECT_EQ(scratchTables(*year), 0);
    EXPECT_TRUE(reporter->reports().isEmpty());
    QStringList texts;
    for (const ItemRef& item : output.previewed->items())
        texts << item->text;
    for (const char* expected : {"Mi Tienda", "REPORTE DE COBROS", "Periodo: 01/03/2026 Al 31/03/2026", "Página:",
                                 "1 / 1", "Ana Perez", "Total Vendedor/Cobrador:", "135.00"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
}

// Goes through the steps of a run by hand, without the dialog or executeReport, to reach the band
// dump that an ordinary run does not hand out.
TEST_F(ReportRunTest, BandsOfTheRunAreExact)
{
    LaidOutReport pages;
    QString bands;
    ReportData data;
    {
        // The inner scope destroys the scratch store before layout starts. The rows in data must
        // have been read out fully by then, or reportPages would have nothing to print.
        ScratchStore scratch(*year);
        ReportCommand command;
        command.append({QStringLiteral("mFechaI"), 7, 0, Value(QDate(2026, 3, 1))});
        command.append({QStringLiteral("mFechaF"), 7, 0, Value(QDate(2026, 3, 31))});
        data = materialise(*year, chainGroups(entry.chain), {scratch.copyQuery(QStringLiteral("SQLRepCxcCobros"), command)});
    }
    reportPages(writerSettings(entry, {}), data, dialog.items, context(), &pages, &bands);
    // A group header opens each seller and a footer closes it with that seller's sum. The second
    // detail prints 0.00 but still adds 0.0001 to the sums, and 9.9999 prints as 10.00, so the
    // printed figures agree with the total of 135.00.
    EXPECT_EQ(bands.toStdString(),
              "GH0: 01 ; Ana Perez\n"
              "D: 02/03/2026 ; R1 ; F10 ; Cliente Uno ; 125.00\n"
              "D: 09/03/2026 ; R2 ; F11 ; Cliente Dos ; 0.00\n"
              "GF0: Total Vendedor/Cobrador: ; 125.00\n"
              "GH0: 02 ; Luis Mora\n"
              "D: 03/03/2026 ; R3 ; F12 ; Cliente Uno ; 10.00\n"
              "GF0: Total Vendedor/Cobrador: ; 10.00\n"
              "RF: Total ; 135.00\n");
    ASSERT_EQ(pages.pages.size(), 1u);
    EXPECT_TRUE(dumpPages(pages).contains(QStringLiteral("1 / 1")));
}

// With answers 0 and 3 the scripted dialog never calls the run it is given, so the preparation
// count stays at zero and no scratch table is made.
TEST_F(ReportRunTest, CloseAndCancelPrepareNothing)
{
    for (qint16 answer : {qint16(0), qint16(3)}) {
        dialog.answer = answer;
        EXPECT_EQ(run(copying(QStringLiteral("SQLRepCxcCobros"))), RunEnd::Cancelled);
    }
    EXPECT_EQ(prepared, 0);
    EXPECT_FALSE(output.previewed);
    EXPECT_EQ(scratchTables(*year), 0);
}

// Each case fails at a different point: after a table was copied, after a preparation that named
// no table, and inside the copy itself. The end must be the same for each: one report, no output
// and no scratch table.
TEST_F(ReportRunTest, AFailureIsReportedOnceAndLeavesNothing)
{
    struct Case {
        const char* what;
        ReportProcedure procedure;
    };
    // The first lambda spells out its return type because its body ends in a throw, from which the
    // compiler would deduce void. The last one replaces the filled command with an empty one, so
    // the query's date parameters have no values.
    const std::vector<Case> cases = {
        {"copies then fails", [](ReportCommand& command, clsParameters&, ScratchStore& scratch) -> PreparedData {
             scratch.copyQuery(QStringLiteral("SQLRepCxcCobros"), command);
             throw NvError(3001, QStringLiteral("falla"));
         }},
        {"names no table", [](ReportCommand&, clsParameters&, ScratchStore&) { return PreparedData{}; }},
        {"parameter missing", [](ReportCommand& command, clsParameters&, ScratchStore& scratch) {
             command = ReportCommand();
             return PreparedData{{scratch.copyQuery(QStringLiteral("SQLRepCxcCobros"), command)}, {}};
         }},
    };
    for (const Case& c : cases) {
        // The reporter keeps the reports of earlier cases, so each case is measured by growth and
        // not by the total.
        const qsizetype before = reporter->reports().size();
        EXPECT_EQ(run(c.procedure), RunEnd::Failed) << c.what;
        EXPECT_EQ(reporter->reports().size(), before + 1) << c.what;
        EXPECT_FALSE(output.previewed) << c.what;
        EXPECT_EQ(output.printed, 0) << c.what;
        EXPECT_EQ(scratchTables(*year), 0) << c.what;
    }
}

// A stored query a person replaced feeds the report, but may only read: one
// that would write the year file or change its key or journal fails the run.
TEST_F(ReportRunTest, AStoredQueryThatWouldChangeTheYearFileFailsTheRun)
{
    // Two known rows stand for the data at risk. Counting them after each run shows that neither
    // the delete nor the drop took effect.
    year->executeScript(QStringLiteral("CREATE TABLE Guardada (x); INSERT INTO Guardada VALUES (1), (2)"));
    // Reads the stored text and opens it directly on the scratch store's connection, without
    // copyQuery, so the refusal must come from the connection or the command when the statement is
    // run.
    const ReportProcedure reading = [](ReportCommand& command, clsParameters&, ScratchStore& scratch) {
        const QString sql = db::QueryStore(scratch.connection(), db::QueryStore::Layout::DataFile)
                                .sqlText(QStringLiteral("SQLRepHostil"));
        db::Recordset rows;
        rows.openStatic(command.bound(scratch.connection(), sql));
        return PreparedData{};
    };
    for (const QString& hostile : {u"DELETE FROM Guardada"_qs, u"DROP TABLE Guardada"_qs,
                                   u"PRAGMA journal_mode = OFF"_qs, u"PRAGMA writable_schema = ON"_qs}) {
        // The same name is used for each statement, so the row of the previous round is removed
        // first; otherwise the lookup could still find the old text.
        db::Command(*year, QStringLiteral("DELETE FROM NvQueryDefs WHERE Name = 'SQLRepHostil'")).execute();
        storeUncheckedQuery(QStringLiteral("SQLRepHostil"), hostile);
        EXPECT_EQ(run(reading), RunEnd::Failed) << hostile.toStdString();
        // The error number matters here. A preparation that returns no table also fails the run,
        // so Failed alone would not prove that the statement was refused.
        EXPECT_EQ(reporter->reports().last().number, dberr::PermissionDenied) << hostile.toStdString();
        db::Recordset kept;
        kept.openStatic(db::Command(*year, QStringLiteral("SELECT count(*) FROM Guardada")));
        EXPECT_EQ(kept.field(0).toInt64(), 2) << hostile.toStdString();
    }
}

// Answer 2 prints and answer 1 previews, with the same preparation. The preview is needed to see
// the heading, because the recording output only counts print jobs and keeps none of their pages.
TEST_F(ReportRunTest, PrintSendsOneJobAndAHeadingAddedByThePreparationPrints)
{
    dialog.answer = 2;
    const ReportProcedure base = copying(QStringLiteral("SQLRepCxcCobros"));
    // Adds its item to the list it is handed and then lets the ordinary preparation do the copy.
    // Capturing base by reference is fine because both live to the end of the test.
    const ReportProcedure heading = [&](ReportCommand& command, clsParameters& items, ScratchStore& scratch) {
        items.add(items.CreateParameter(QStringLiteral("Encabezado"), 2, Value(QStringLiteral("Registro: 1234-5"))));
        return base(command, items, scratch);
    };
    EXPECT_EQ(run(heading), RunEnd::Printed);
    EXPECT_EQ(output.printed, 1);
    dialog.answer = 1;
    ASSERT_EQ(run(heading), RunEnd::Previewed);
    bool found = false;
    for (const ItemRef& item : output.previewed->items())
        found = found || item->text == QStringLiteral("Registro: 1234-5");
    EXPECT_TRUE(found);
    // Still the three items from SetUp after two runs that each added a heading. The run must work
    // on its own copy of the dialog's items, or the second run would print the heading twice.
    EXPECT_EQ(dialog.items.Count(), 3);
}

TEST_F(ReportRunTest, TitleLabelsFollowTheCompanyAndMissingLabelsAreSkipped)
{
    // One detail row built by hand is enough, since only the labels around it are checked. The
    // columns must carry the names the layout's fields ask for, or building the bands throws.
    ReportData data;
    data.levels.push_back({QStringLiteral("Detalles"),
                           {QStringLiteral("CodigoCuenta"), QStringLiteral("NombreCuenta"), QStringLiteral("SalAnt"),
                            QStringLiteral("Cargos"), QStringLiteral("Abonos"), QStringLiteral("Saldos")},
                           {{Value(QStringLiteral("1101")), Value(QStringLiteral("Caja")), Value(Currency()),
                             Value(Currency()), Value(Currency()), Value(Currency())}},
                           {}});
    WriterSettings settings = writerSettings(*findReport(QStringLiteral("LibroMayor")), {});
    struct Case {
        bool issueDate;
        const char* currency;
        const char* layout;
        const char* expectedCurrency;
        const char* expectedIssue;
    };
    const std::vector<Case> cases = {
        {true, "( En Dolares US$ )", "rptLibroMayor", "( En Dolares US$ )", "jueves, 17 de diciembre de 2026"},
        {false, "", "rptLibroMayor", "", ""},
    };
    // The context is made anew for each case, so the label settings of one case cannot reach the
    // next.
    for (const Case& c : cases) {
        ReportContext ctx = context();
        ctx.printIssueDate = c.issueDate;
        ctx.currencyText = QString::fromLatin1(c.currency);
        settings.layout = QString::fromLatin1(c.layout);
        LaidOutReport pages;
        reportPages(settings, data, dialog.items, ctx, &pages);
        // Collects the first page's texts by control name. A name that was not placed reads back
        // as an empty string, so an absent label and a blank one pass the same check.
        QHash<QString, QString> named;
        for (const PlacedItem& placed : pages.pages.front()) {
            if (!placed.item.name.isEmpty())
                named.insert(placed.item.name, placed.item.text);
        }
        EXPECT_EQ(named.value(QStringLiteral("lblMoneda")), QString::fromLatin1(c.expectedCurrency));
        EXPECT_EQ(named.value(QStringLiteral("lblFechaEmision")), QString::fromLatin1(c.expectedIssue));
        EXPECT_EQ(named.value(QStringLiteral("sNombreReporte")), QStringLiteral("L I B R O   M A Y O R"));
        EXPECT_EQ(named.value(QStringLiteral("Etiqueta2")), QString());
    }
    // The tax books carry neither label: nothing is set and nothing fails.
    ReportLayout tax = ReportLayout::load(QStringLiteral(NV_LAYOUTS_DIR), QStringLiteral("rptIMPVentasConsumidorDetalle"));
    // The result tells whether a matching control was found. A caller may therefore set a label on
    // any layout without first asking whether it has one.
    EXPECT_FALSE(tax.setCaption(QStringLiteral("NVPHeader"), QStringLiteral("lblMoneda"), QStringLiteral("x")));
    EXPECT_FALSE(tax.setCaption(QStringLiteral("NVPHeader"), QStringLiteral("lblFechaEmision"), QStringLiteral("x")));
    // The section name is given in lower case on purpose: sections are matched without regard to
    // case, and this layout does have an Etiqueta1.
    EXPECT_TRUE(tax.setCaption(QStringLiteral("nvpheader"), QStringLiteral("Etiqueta1"), QStringLiteral("x")));
}

}  // namespace
}  // namespace nv::report::test
