#include "reports/engine/ReportCatalogue.h"

#include "runtime/NvError.h"

#include <QRegularExpression>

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

// A registration number prints as it was typed in every book: a mask would
// print one typed with its hyphen cut and hyphenated twice.
TEST(LayoutLint, RegistrationNumbersPrintAsTyped)
{
    for (const CatalogueEntry& entry : reportCatalogue()) {
        for (const QString& name : {entry.layout, entry.agentLayout, entry.settingLayout}) {
            if (entry.kind != EntryKind::Writer || name.isEmpty())
                continue;
            const ReportLayout layout = ReportLayout::load(QStringLiteral(NV_LAYOUTS_DIR), name);
            for (const LayoutSection& section : layout.sections)
                for (const LayoutControl& c : section.controls)
                    EXPECT_FALSE(c.field.compare(u"NRC", Qt::CaseInsensitive) == 0 && !c.format.isEmpty())
                        << name.toStdString() << ": " << c.format.toStdString();
        }
    }
}

}  // namespace
}  // namespace nv::report
