/*
 * Checks the way from a JSON layout and rows of data to bands and then to pages, using text dumps
 * and the placed items. layoutOf and salesData build the input, bandStream joins the two, and
 * layOutPages breaks the result into pages. A measurer with fixed sizes stands in for real fonts,
 * so line breaks and page breaks do not depend on the machine. The last test gives no bands and
 * looks only at margin and scale.
 */
#include "printing/preview/TextMeasurer.h"
#include "reports/layouts/ReportPages.h"
#include "runtime/NvError.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace nv::report {
namespace {

// Every character 100 twips wide, every line 200 high.
class FixedMeasurer : public TextMeasurer {
public:
    // "uno dos tres" measures 1200 and is too wide for its column of 1000, while "uno dos"
    // measures 700. This is why the dumps below show "uno dos|tres".
    double width(const StdFont&, const QString& text) const override { return 100.0 * double(text.size()); }
    double height(const StdFont&, const QString&) const override { return 200; }
};

// One group with a header and a sub-total, and a grand total after all groups. The sub-total names
// no format of its own, while the Total column and the grand total do.
const char* const SalespersonLayout = R"json({
  "name": "rptPrueba", "titles": "E R H 2 D",
  "columns": [
    {"caption": "Documento", "field": "Numero", "width": 1200},
    {"caption": "Concepto", "field": "Concepto", "width": 1000, "grows": true},
    {"caption": "Total", "field": "Total", "width": 1500, "format": "#,##0.00;(#,##0.00)"}
  ],
  "groups": [{"member": "Group1",
              "header": [{"text": "Vendedor:", "width": 1000}, {"field": "Vendedor", "width": 500},
                         {"field": "NombreVendedor", "width": 2000}],
              "footer": [{"text": "*  Sub-Total", "width": 1500}, {"sum": "Total"}]}],
  "footer": [{"text": "Total General:", "width": 1500}, {"sum": "Total", "format": "#,##0.00"}]
})json";

ReportLayout layoutOf(const char* json)
{
    return ReportLayout::fromJson(QJsonDocument::fromJson(QByteArray(json)).object());
}

// Two salespeople, `perPerson` documents each of 0.10, the last one negative.
ReportData salesData(int perPerson)
{
    ReportData data;
    DataLevel top{QStringLiteral("Group1"), {QStringLiteral("Vendedor"), QStringLiteral("NombreVendedor")}, {}, {}};
    // The layout asks for "Total" and the column here is "TOTAL", so these tests also need column
    // names to match without regard to case.
    DataLevel detail{QStringLiteral("Detalles"),
                     {QStringLiteral("Vendedor"), QStringLiteral("Numero"), QStringLiteral("Concepto"),
                      QStringLiteral("TOTAL")},
                     {},
                     {}};
    for (int p = 0; p < 2; ++p) {
        const QString code = QStringLiteral("0%1").arg(p + 1);
        top.rows.push_back({Value(code), Value(p == 0 ? QStringLiteral("Ana") : QStringLiteral("Luis"))});
        top.children.emplace_back();
        for (int d = 0; d < perPerson; ++d) {
            // Each child entry is the index of a detail row. It is taken before the row is added,
            // so it is the index that row will get: with three documents each, the second person
            // has 3, 4 and 5.
            top.children.back().push_back(int(detail.rows.size()));
            // With a single document per person, that one is the negative.
            const Currency total = *Currency::parse(d == perPerson - 1 ? QStringLiteral("-0.10")
                                                                         : QStringLiteral("0.10"));
            detail.rows.push_back({Value(code), Value(QStringLiteral("F%1").arg(d + 1)),
                                   Value(QStringLiteral("uno dos tres")), Value(total)});
        }
    }
    data.levels = {top, detail};
    return data;
}

TEST(ReportBands, GroupsPrintTheirRowsAndExactSums)
{
    const FixedMeasurer measurer;
    // For each person 0.10 + 0.10 - 0.10 leaves 0.10, and both together give 0.20. The sub-total
    // is expected as "0.10" although it has no format in the layout. The negative row shows the
    // brackets of the column's second section.
    const std::vector<Band> bands = bandStream(layoutOf(SalespersonLayout), salesData(3), measurer);
    EXPECT_EQ(dumpBands(bands).toStdString(),
              "GH0: Vendedor: ; 01 ; Ana\n"
              "D: F1 ; uno dos|tres ; 0.10\n"
              "D: F2 ; uno dos|tres ; 0.10\n"
              "D: F3 ; uno dos|tres ; (0.10)\n"
              "GF0: *  Sub-Total ; 0.10\n"
              "GH0: Vendedor: ; 02 ; Luis\n"
              "D: F1 ; uno dos|tres ; 0.10\n"
              "D: F2 ; uno dos|tres ; 0.10\n"
              "D: F3 ; uno dos|tres ; (0.10)\n"
              "GF0: *  Sub-Total ; 0.10\n"
              "RF: Total General: ; 0.20\n");
    // A grown field makes its band taller.
    EXPECT_EQ(bands[1].height, 2 * LineHeight);
}

TEST(ReportBands, ReportValuesPrintWithoutRowsAndMissingColumnsFail)
{
    const FixedMeasurer measurer;
    ReportData empty = salesData(0);
    // Rows and children are cleared together, since there is one list of children for each top
    // row. With no group left, only the report footer prints, and its total comes from the report
    // value instead of a sum.
    empty.levels[0].rows.clear();
    empty.levels[0].children.clear();
    empty.reportValues.insert(QStringLiteral("total"), Value(*Currency::parse(QStringLiteral("12.5"))));
    EXPECT_EQ(dumpBands(bandStream(layoutOf(SalespersonLayout), empty, measurer)).toStdString(),
              "RF: Total General: ; 12.50\n");

    ReportData missing = salesData(1);
    // Renames the column the layout needs; this must throw rather than print an empty column.
    missing.levels[1].columns[3] = QStringLiteral("Importe");
    EXPECT_THROW(bandStream(layoutOf(SalespersonLayout), missing, measurer), NvError);
}

TEST(ReportLayoutFile, AMistypedKeyIsRefused)
{
    // A wrong key is tried in a column, in a footer item and at the top level.
    for (const char* json : {R"({"name": "x", "columns": [{"feild": "Total"}]})",
                             R"({"name": "x", "columns": [{"field": "Total"}], "footer": [{"summ": "Total"}]})",
                             R"({"name": "x", "columns": [{"field": "Total"}], "grupos": []})"})
        EXPECT_THROW(layoutOf(json), NvError) << json;
    // The same layout with its keys spelled right loads, so the refusals above come from the keys
    // alone.
    EXPECT_NO_THROW(layoutOf(R"({"name": "x", "columns": [{"field": "Total"}], "footer": [{"sum": "Total"}]})"));
}

TEST(ReportPages, EveryPageHasItsHeaderAndNumber)
{
    const FixedMeasurer measurer;
    const ReportLayout layout = layoutOf(SalespersonLayout);
    const std::vector<Band> bands = bandStream(layout, salesData(40), measurer);
    // Margins of 720 leave a body of 12240 - 1440 = 10800 in landscape, far too little for 80
    // documents of two lines each.
    const LaidOutReport report =
        layOutPages(layout, bands, {PageOrientation::Landscape, 720, 720, 567, QDate(2026, 12, 17)});
    // At least three pages, so that one between the first and the last is checked as well. The
    // test stops here if there are fewer.
    ASSERT_GE(report.pages.size(), 3u);
    EXPECT_EQ(report.pageWidth, 15840);
    const int count = int(report.pages.size());
    for (int p = 0; p < count; ++p) {
        QStringList texts;
        qint32 lowest = 0;
        for (const PlacedItem& placed : report.pages[size_t(p)]) {
            texts << placed.item.text;
            // The lower edge of the lowest item shows whether a band ran past the body.
            lowest = std::max(lowest, placed.y + placed.item.height);
        }
        EXPECT_TRUE(texts.contains(QStringLiteral("Página:")));
        EXPECT_TRUE(texts.contains(QStringLiteral("%1 / %2").arg(p + 1).arg(count)));
        EXPECT_TRUE(texts.contains(QStringLiteral("jueves, 17 de diciembre de 2026")));
        EXPECT_LE(lowest, report.bodyHeight()) << "page " << p + 1;
    }
    const QString dump = dumpPages(report);
    EXPECT_TRUE(dump.startsWith(QStringLiteral("page 1/%1\n").arg(count)));
    EXPECT_TRUE(dump.contains(QStringLiteral("Total General:")));
}

// Reports keep a quarter inch from the paper's left and right edges, which
// printers do not print.
TEST(ReportPages, WideReportsShrinkTheLeftMarginThenScale)
{
    struct Case {
        qint32 width;
        qint32 leftMargin;
        qint32 expectedLeft;
        double expectedScale;
    };
    // In portrait the right limit is 11880. A width of 11000 with a margin of 850 ends at 11850
    // and fits, 11500 pushes the margin to 380, and 11520 just fills the space between the
    // borders. Only the two wider cases scale.
    const std::vector<Case> cases = {
        {10000, 850, 850, 1.0},
        {11000, 850, 850, 1.0},
        {11500, 850, 380, 1.0},
        {11520, 0, 360, 1.0},
        {12140, 850, 360, 11520.0 / 12140.0},
        {23040, 850, 360, 0.5},
    };
    for (const Case& c : cases) {
        ReportLayout layout = layoutOf(SalespersonLayout);
        // Set after loading, so the width is the case's own and not the sum of the columns.
        layout.width = c.width;
        const LaidOutReport report = layOutPages(layout, {}, {PageOrientation::Portrait, 0, 0, c.leftMargin, {}});
        EXPECT_EQ(report.leftMargin, c.expectedLeft) << c.width;
        EXPECT_DOUBLE_EQ(report.scale, c.expectedScale) << c.width;
    }
}

}  // namespace
}  // namespace nv::report
