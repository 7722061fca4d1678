#include "reports/engine/ReportCatalogue.h"

#include "runtime/NvError.h"

#include <QDir>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace nv::report {
namespace {

// The columns a level's select list names ("Select Distinct a, b as c").
QStringList selectedColumns(const QString& sql)
{
    QString list = sql.trimmed();
    list.remove(QRegularExpression(QStringLiteral("^select\\s+(distinct\\s+)?"), QRegularExpression::CaseInsensitiveOption));
    QStringList columns;
    for (QString part : list.split(QLatin1Char(','))) {
        part = part.trimmed();
        const QRegularExpressionMatch alias =
            QRegularExpression(QStringLiteral("\\bas\\s+(\\w+)$"), QRegularExpression::CaseInsensitiveOption).match(part);
        columns << (alias.hasMatch() ? alias.captured(1) : part);
    }
    return columns;
}

bool containsName(const QStringList& names, const QString& name)
{
    return names.contains(name, Qt::CaseInsensitive);
}

// Every layout an entry may print with loads, has one group section per level
// of the entry's chain named as the chain names it, and reads from each level
// only what that level's query selects; every relation column stands in both
// levels it relates.
TEST(LayoutLint, LayoutsMatchTheirLevels)
{
    const QString folder = QStringLiteral(NV_LAYOUTS_DIR);
    for (const CatalogueEntry& entry : reportCatalogue()) {
        if (entry.kind != EntryKind::Writer)
            continue;
        const std::vector<GroupDef> chain = chainGroups(entry.chain);
        for (const QString& name : {entry.layout, entry.agentLayout, entry.settingLayout}) {
            if (name.isEmpty())
                continue;
            const std::string where = (entry.name + QStringLiteral(" / ") + name).toStdString();
            ReportLayout layout;
            try {
                layout = ReportLayout::load(folder, name);
            } catch (const NvError& error) {
                ADD_FAILURE() << where << ": " << error.description().toStdString();
                continue;
            }
            ASSERT_EQ(layout.members.size(), qsizetype(chain.size())) << where;
            for (size_t i = 0; i < chain.size(); ++i) {
                EXPECT_EQ(layout.members.at(qsizetype(i)).toLower(), chain[i].group.toLower()) << where;
                if (chain[i].kind != 2)
                    continue;
                const QStringList selected = selectedColumns(chain[i].sql);
                for (const QString& field : layout.fieldsOf(int(i)))
                    EXPECT_TRUE(containsName(selected, field)) << where << ": " << field.toStdString();
                if (i + 1 < chain.size()) {
                    EXPECT_TRUE(containsName(selected, chain[i + 1].relate)) << where << ": " << chain[i + 1].relate.toStdString();
                }
                if (i > 0) {
                    EXPECT_TRUE(containsName(selected, chain[i].relate)) << where << ": " << chain[i].relate.toStdString();
                }
            }
            EXPECT_FALSE(layout.fieldsOf(int(chain.size()) - 1).isEmpty()) << where;
            for (const char* label : {"sNombreEmpresa", "sNombreReporte", "lblPagina", "lblPaginas"})
                EXPECT_NE(layout.control(QStringLiteral("NVPHeader"), QString::fromLatin1(label)), nullptr) << where << label;
        }
    }
}

// A total reads as the figures it adds up: a sum under a column of amounts
// prints with a number format too.
TEST(LayoutLint, SumsPrintAsTheirFigures)
{
    for (const CatalogueEntry& entry : reportCatalogue()) {
        if (entry.kind != EntryKind::Writer)
            continue;
        for (const QString& name : {entry.layout, entry.agentLayout, entry.settingLayout}) {
            if (name.isEmpty())
                continue;
            const ReportLayout layout = ReportLayout::load(QStringLiteral(NV_LAYOUTS_DIR), name);
            const auto numeric = [](const QString& format) { return format.contains(QLatin1Char('#')); };
            for (const LayoutSection& section : layout.sections) {
                for (const LayoutControl& sum : section.controls) {
                    if (sum.kind != ControlKind::Sum || numeric(sum.format))
                        continue;
                    for (const LayoutSection& detail : layout.sections)
                        for (const LayoutControl& field : detail.controls)
                            EXPECT_FALSE(field.kind == ControlKind::Field && numeric(field.format)
                                         && field.field.compare(sum.field, Qt::CaseInsensitive) == 0)
                                << name.toStdString() << ": " << sum.field.toStdString() << " sums as \""
                                << sum.format.toStdString() << "\"";
                }
            }
        }
    }
}

// Every layout a writer entry may print with, loaded once each.
std::vector<ReportLayout> writerLayouts()
{
    std::vector<ReportLayout> layouts;
    QStringList seen;
    for (const CatalogueEntry& entry : reportCatalogue()) {
        for (const QString& name : {entry.layout, entry.agentLayout, entry.settingLayout}) {
            if (entry.kind != EntryKind::Writer || name.isEmpty() || seen.contains(name))
                continue;
            seen << name;
            layouts.push_back(ReportLayout::load(QStringLiteral(NV_LAYOUTS_DIR), name));
        }
    }
    return layouts;
}

// The page header's texts that stand over the detail column at x.
QStringList captionsOver(const ReportLayout& layout, qint32 x)
{
    QStringList captions;
    for (const LayoutSection& section : layout.sections) {
        if (section.kind != SectionKind::PageHeader)
            continue;
        for (const LayoutControl& c : section.controls) {
            if (c.kind == ControlKind::Label && !c.caption.isEmpty() && c.x <= x && x < c.x + c.width)
                captions << c.caption;
        }
    }
    return captions;
}

// A registration number prints as it was typed in every book, under a
// caption: a mask would print one typed with its hyphen cut and hyphenated
// twice, and a number under no caption reads as any other code.
TEST(LayoutLint, RegistrationNumbersPrintAsTyped)
{
    for (const ReportLayout& layout : writerLayouts()) {
        for (const LayoutSection& section : layout.sections) {
            for (const LayoutControl& c : section.controls) {
                if (c.field.compare(u"NRC", Qt::CaseInsensitive) != 0)
                    continue;
                EXPECT_TRUE(c.format.isEmpty()) << layout.name.toStdString() << ": " << c.format.toStdString();
                if (section.kind == SectionKind::Detail) {
                    EXPECT_FALSE(captionsOver(layout, c.x).isEmpty()) << layout.name.toStdString();
                }
            }
        }
    }
}

// A report prints a negative amount one way: in parentheses everywhere, or
// with a minus sign everywhere, never "-50.00" beside "(50.00)".
TEST(LayoutLint, NegativesPrintOneWayInAReport)
{
    const QString folder = QStringLiteral(NV_LAYOUTS_DIR);
    for (const QString& file : QDir(folder).entryList({QStringLiteral("*.json")}, QDir::Files)) {
        const ReportLayout layout = ReportLayout::load(folder, file.chopped(5));
        QSet<bool> parenthesised;
        QStringList formats;
        for (const LayoutSection& section : layout.sections) {
            for (const LayoutControl& c : section.controls) {
                if (!c.format.contains(u'#'))
                    continue;
                parenthesised.insert(c.format.section(u';', 1, 1).contains(u'('));
                formats << c.format;
            }
        }
        EXPECT_LE(parenthesised.size(), 1) << file.toStdString() << ": " << formats.join(u' ').toStdString();
    }
}

// A date prints with its century in every report.
TEST(LayoutLint, DatesPrintWithTheirCentury)
{
    for (const ReportLayout& layout : writerLayouts()) {
        for (const LayoutSection& section : layout.sections) {
            for (const LayoutControl& c : section.controls) {
                if (c.format.contains(u"yy")) {
                    EXPECT_TRUE(c.format.contains(u"yyyy")) << layout.name.toStdString() << ": " << c.format.toStdString();
                }
            }
        }
    }
}

// The lists whose preparation adds the tax to the prices say so under the
// price captions; the cost list says its cost is without it.
TEST(LayoutLint, PricesWithTaxSaySo)
{
    const QString withTax = QStringLiteral("Precios de venta incluyen IVA");
    const struct {
        const char* layout;
        const char* field;
        QString note;
    } cases[] = {
        {"rptGralArticulosCostoPrecio", "Precio1", withTax}, {"rptGralArticulosCostoPrecio", "Precio5", withTax},
        {"rptGralArticulosCostoPrecio", "CostoPromedio", QStringLiteral("Sin IVA")},
        {"rptGralArticulosUbicacion", "Precio1", withTax}, {"rptGralArticulosUbicacion", "Precio5", withTax},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + c.field);
        const ReportLayout layout = ReportLayout::load(QStringLiteral(NV_LAYOUTS_DIR), QString::fromLatin1(c.layout));
        const LayoutSection* detail = layout.section(QStringLiteral("NVDetail"));
        ASSERT_NE(detail, nullptr);
        const auto field = std::find_if(detail->controls.begin(), detail->controls.end(), [&](const LayoutControl& control) {
            return control.field == QLatin1String(c.field);
        });
        ASSERT_NE(field, detail->controls.end());
        EXPECT_TRUE(captionsOver(layout, field->x).contains(c.note)) << captionsOver(layout, field->x).join(u'/').toStdString();
    }
    const ReportLayout master = ReportLayout::load(QStringLiteral(NV_LAYOUTS_DIR), QStringLiteral("rptGralMaestroArticulos"));
    const LayoutSection* header = master.section(QStringLiteral("NVPHeader"));
    ASSERT_NE(header, nullptr);
    for (const LayoutControl& control : header->controls)
        EXPECT_NE(control.caption, withTax);
}

}  // namespace
}  // namespace nv::report
