/*
 * Runs whole reports against a small stored query and a JSON layout written to a temporary
 * directory. Execute reads the level list, builds the bands and sends the pages to a recording
 * output, so the tests can compare band texts, printed labels, the destination and the reported
 * errors. The fixture holds the connection, layout and output that the report reaches through its
 * service callbacks. Further tests cover runs decided by a dialog and the keyed list of levels.
 */
#include "reports/addons/ScratchRows.h"
#include "reports/addons/srReport.h"
#include "reports/addons/tests/ScriptedPresenter.h"
#include "reports/engine/tests/ReportTestSupport.h"

#include <QDir>
#include <QFile>

namespace nv::report::addons {
namespace {

// Every page-header label the builder fills, one account level over its movements.
const char* const Layout = R"({
  "name": "rptPrueba",
  "width": 10000,
  "titles": "E R M H 1 2 F",
  "columns": [{"caption": "Fecha", "field": "Fecha", "width": 1200, "format": "dd/MM/yyyy"},
              {"caption": "Importe", "field": "Importe", "width": 1400, "format": "#,##0.00;(#,##0.00); "}],
  "groups": [{"member": "Group1", "header": [{"field": "Cuenta", "width": 1000}],
              "footer": [{"text": "Total Cuenta", "width": 1200}, {"sum": "Importe", "format": "#,##0.00"}]}],
  "footer": [{"text": "Total", "width": 1200}, {"sum": "Importe", "format": "#,##0.00"}]
})";

class srReportTest : public test::ReportFixture {
protected:
    void SetUp() override
    {
        QFile file(QDir(layouts.path()).filePath(QStringLiteral("rptPrueba.json")));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no report runs without
        // its layout. Closing the file afterwards flushes it before the engine reads it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Layout);
        file.close();
        // The rows come as B, A, B on purpose: account B must be gathered under one heading, and
        // it must come before A because it appears first. Amounts are ten-thousandths, so 100000
        // prints as 10.00 and -20000 as (2.00).
        storeQuery(QStringLiteral("SQLMovimientos"),
                   QStringLiteral("-- columns: Cuenta text, Fecha date, Importe amount\n"
                                  "SELECT * FROM (SELECT 'B' AS Cuenta, '2024-03-02' AS Fecha, 100000 AS Importe "
                                  "UNION ALL SELECT 'A', '2024-03-01', 250000 UNION ALL SELECT 'B', '2024-03-05', -20000) "
                                  "WHERE Importe >= :mMinimo"));
    }

    AddonServices services()
    {
        // The callbacks hold a pointer to the fixture and hand out its output by address, so a
        // report must not be run after the fixture is gone.
        return {[this] { return context(layouts.path()); }, [this] { return &output; }, [] { return 2024; }};
    }

    // A report over the stored query: accounts in first-appearance order.
    std::unique_ptr<srReport> report(qint64 minimum = -100000000)
    {
        auto r = std::make_unique<srReport>(services());
        r->TitleReport = QStringLiteral("MOVIMIENTOS");
        r->NombreEmpresa = QStringLiteral("Mi Tienda");
        r->MonedaEnCurso = QStringLiteral("EXPRESADO EN DOLARES");
        r->Report = QStringLiteral("rptPrueba");
        r->ActiveConnection = year;
        r->DataParameters = std::make_shared<clsParameters>();
        // The default minimum lies below all three amounts and lets every row through; a test that
        // wants no data passes a higher one.
        r->DataParameters->add(r->DataParameters->CreateParameter(QStringLiteral("mMinimo"), 1, Value(minimum)));
        // The level that heads the bands selects its distinct accounts from the run's scratch
        // table, while the second one names the stored query that supplies the rows. Both relate
        // through Cuenta.
        r->Groups.add(srGroups::Create(QStringLiteral("Group1"), SQLTmpTable, QStringLiteral("Cuenta"),
                                       QStringLiteral("Select Distinct Cuenta "), 0));
        r->Groups.add(srGroups::Create(QStringLiteral("Detalles"), TableCommand, QStringLiteral("Cuenta"),
                                       QStringLiteral("SQLMovimientos")));
        return r;
    }

    QStringList printedTexts() const
    {
        QStringList texts;
        // Without a preview the list is empty, so a positive check on a text fails instead of
        // reading a null pointer.
        if (!output.previewed)
            return texts;
        for (const ItemRef& item : output.previewed->items())
            texts << item->text;
        return texts;
    }

    QTemporaryDir layouts;
    test::RecordingOutput output;
};

TEST_F(srReportTest, LevelsLabelsAndDestinations)
{
    auto r = report();
    r->Parameters = std::make_shared<clsParameters>();
    r->Parameters->add(r->Parameters->CreateParameter(QStringLiteral("lblPageHeader1"), 0, Value(QStringLiteral("Linea uno"))));
    r->Parameters->add(r->Parameters->CreateParameter(QStringLiteral("Encabezado"), 0, Value(QStringLiteral("Marzo"))));
    r->Parameters->add(r->Parameters->CreateParameter(QStringLiteral("lblReportFooter1"), 0, Value(QStringLiteral("sin sitio"))));
    EXPECT_EQ(r->Execute(3), RunEnd::Previewed);
    // The totals follow from the bands: B is 10.00 - 2.00 = 8.00, A is 25.00, and the report total
    // is 8.00 + 25.00 = 33.00.
    EXPECT_EQ(r->LastBands().toStdString(),
              "GH0: B\nD: 02/03/2024 ; 10.00\nD: 05/03/2024 ; (2.00)\nGF0: Total Cuenta ; 8.00\n"
              "GH0: A\nD: 01/03/2024 ; 25.00\nGF0: Total Cuenta ; 25.00\nRF: Total ; 33.00\n");
    const QStringList texts = printedTexts();
    for (const char* text : {"MOVIMIENTOS", "Mi Tienda", "EXPRESADO EN DOLARES", "Marzo", "Linea uno"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    // No issue date without asking for it; a label the layout lacks is skipped.
    EXPECT_FALSE(texts.contains(QStringLiteral("17/12/2026")));
    EXPECT_FALSE(texts.contains(QStringLiteral("sin sitio")));
    EXPECT_EQ(output.title, QStringLiteral("MOVIMIENTOS"));

    r->PrintCurrentDate = true;
    // The list is emptied before the levels are added again, because a name already present makes
    // add throw.
    r->Groups = {};
    r->Groups.add(srGroups::Create(QStringLiteral("Group1"), SQLTmpTable, QStringLiteral("Cuenta"),
                                   QStringLiteral("Select Distinct Cuenta"), 0));
    r->Groups.add(srGroups::Create(QStringLiteral("Detalles"), TableCommand, QStringLiteral("Cuenta"),
                                   QStringLiteral("SQLMovimientos")));
    EXPECT_EQ(r->Execute(2), RunEnd::Printed);
    EXPECT_EQ(output.printed, 1);
    EXPECT_EQ(reporter->reports().size(), 0u);
    // The report object still exists here, so scratch tables have to go at the end of each run and
    // not with the report.
    EXPECT_EQ(test::scratchTables(*year), 0);
}

TEST_F(srReportTest, EmptyDataPrintsHeadingsAndZeroTotals)
{
    auto r = report(1000000000);
    EXPECT_EQ(r->Execute(), RunEnd::Previewed);
    // No account means no group bands at all, yet the report footer is still produced and the run
    // counts as a normal preview.
    EXPECT_EQ(r->LastBands().toStdString(), "RF: Total ; 0.00\n");
    EXPECT_TRUE(printedTexts().contains(QStringLiteral("MOVIMIENTOS")));
    EXPECT_EQ(reporter->reports().size(), 0u);
}

// Each failure is reported once with its own text; nothing is shown and no scratch table stays.
TEST_F(srReportTest, FailuresAreReportedOnce)
{
    // Each change is applied to a working report just before it runs. Index 3 points to an entry
    // that exists but is empty and gives the no-data error, while 11 lies outside the list and
    // fails with number 9. A number of 0 means that only the text is checked.
    const struct {
        const char* what;
        std::function<void(srReport&)> change;
        qint32 number;
        QString text;
    } cases[] = {
        {"no levels", [](srReport& r) { r.Groups = {}; }, 1170, QStringLiteral("La consulta de datos no genero ningun registro")},
        {"a head over an empty entry",
         [](srReport& r) { r.Groups.Item(Value(QStringLiteral("Group1")))->Index = 3; }, 1170,
         QStringLiteral("La consulta de datos no genero ningun registro")},
        {"an entry past the list", [](srReport& r) { r.Groups.Item(Value(QStringLiteral("Group1")))->Index = 11; }, 9, {}},
        {"a failing source",
         [](srReport& r) { r.Groups.Item(Value(QStringLiteral("Detalles")))->SQL = QStringLiteral("(Select * from NoHay)"); },
         0, QStringLiteral("no such table: NoHay")},
    };
    for (const auto& c : cases) {
        // The reporter collects over all cases, so one report per failure is measured against the
        // count before the run. The last preview is cleared for the same reason.
        const size_t before = size_t(reporter->reports().size());
        output.previewed.reset();
        auto r = report();
        (void)r->Scratch();  // a prepared table goes with the run
        c.change(*r);
        EXPECT_EQ(r->Execute(), RunEnd::Failed) << c.what;
        ASSERT_EQ(size_t(reporter->reports().size()), before + 1) << c.what;
        if (c.number != 0) {
            EXPECT_EQ(reporter->reports().back().number, c.number) << c.what;
        }
        EXPECT_TRUE(reporter->reports().back().description.contains(c.text)) << c.what;
        EXPECT_EQ(output.previewed, nullptr) << c.what;
        EXPECT_EQ(test::scratchTables(*year), 0) << c.what;
    }
}

// The dialog's answers go into the run's own bag: the caller's stays as it was
// and the report runs again with the same dialog.
TEST_F(srReportTest, DialogDecidesAndLeavesTheCallersBagAlone)
{
    // This fixture installs no presenter itself, so the test does it and removes it at the end. An
    // ASSERT_ check in between would return early and leave it installed for later tests.
    auto presenter = std::make_shared<ScriptedPresenter>();
    setDialogPresenter(presenter);
    auto r = report();
    r->Parameters = std::make_shared<clsParameters>();
    r->DialogBox = std::make_shared<gdDialogBox>();
    auto group = std::make_shared<gdGroup>();
    group->GroupName = QStringLiteral("Opciones");
    group->Controls.add(gdControls::Create(QStringLiteral("lblPageHeader1"), gdTextBox, gdChar, QStringLiteral("Linea:"), 20,
                                           QStringLiteral("Del dialogo"), 0));
    r->DialogBox->Groups.add(group);
    // The same dialog opens three times and its button decides the destination. Printing adds the
    // one print, the preview supplies the text checked below, and closing neither replaces that
    // preview nor reports an error.
    for (const qint16 button : {gdButtonPrint, gdButtonPreview, gdButtonClose}) {
        presenter->presses = {{button, {}}};
        r->Groups = {};
        r->Groups.add(srGroups::Create(QStringLiteral("Group1"), SQLTmpTable, QStringLiteral("Cuenta"),
                                       QStringLiteral("Select Distinct Cuenta"), 0));
        r->Groups.add(srGroups::Create(QStringLiteral("Detalles"), TableCommand, QStringLiteral("Cuenta"),
                                       QStringLiteral("SQLMovimientos")));
        r->Execute(1);
    }
    EXPECT_EQ(output.printed, 1);
    EXPECT_TRUE(printedTexts().contains(QStringLiteral("Del dialogo")));
    // The dialog's text reached the page although the caller's bag is still empty, so the answers
    // were collected elsewhere.
    EXPECT_EQ(r->Parameters->Count(), 0);
    EXPECT_EQ(reporter->reports().size(), 0u);
    setDialogPresenter(nullptr);
}

TEST(srGroupsTest, KeyedByNameInOrder)
{
    // Positions count from 1 and names ignore case, so detalles is a duplicate of Detalles. The
    // refused add leaves the count at 2. Removing the first level moves the second up to position
    // 1.
    srGroups groups;
    const srGroupRef made = srGroups::Create(QStringLiteral("Group1"), SQLTmpTable);
    EXPECT_EQ(made->SQL, QString());
    EXPECT_EQ(made->Index, 0);
    groups.add(made);
    groups.add(srGroups::Create(QStringLiteral("Detalles"), TableCommand, QStringLiteral("Cuenta"), QStringLiteral("T"), 2));
    EXPECT_THROW(groups.add(srGroups::Create(QStringLiteral("detalles"), TableCommand)), NvError);
    EXPECT_EQ(groups.Count(), 2);
    EXPECT_EQ(groups.Item(Value(qint32(2)))->Relate, QStringLiteral("Cuenta"));
    EXPECT_EQ(groups.Item(Value(QStringLiteral("GROUP1"))), made);
    groups.Remove(Value(QStringLiteral("Group1")));
    EXPECT_EQ(groups.Item(Value(qint32(1)))->Group, QStringLiteral("Detalles"));
}

}  // namespace
}  // namespace nv::report::addons
