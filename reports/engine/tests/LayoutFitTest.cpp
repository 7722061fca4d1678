// Every shipped report layout, filled with hard data (long names, amounts in
// the millions, negative ones), printed in the real fonts: nothing crosses the
// page's printable edge, no caption or figure loses characters, nor any text
// the program itself writes into a column, no two texts print over each other,
// no text below the page header runs past the rules, and a figure of a footer
// stands under one heading only.
#include "printing/preview/QtPainting.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/layouts/ReportBands.h"
#include "reports/layouts/ReportPages.h"
#include "runtime/Currency.h"
#include "runtime/NvError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace nv::report {
namespace {

// Longer than any name column holds: those texts are cut to their box.
const QString LongName = QStringLiteral("COMERCIALIZADORA INTERNACIONAL DEL PACIFICO Y DEL NORTE, S.A. DE C.V.");
const QString CompanyName = QStringLiteral("DISTRIBUIDORA COMERCIAL DEL SUR, S.A. DE C.V.");
// A registration number as long as the accounts keep it, printed as typed.
const QString RegistrationNumber = QStringLiteral("12345678-9");

// The format the layout gives a column, from any control that reads it.
QString formatOf(const ReportLayout& layout, const QString& field)
{
    for (const LayoutSection& section : layout.sections) {
        for (const LayoutControl& control : section.controls) {
            if ((control.kind == ControlKind::Field || control.kind == ControlKind::Sum)
                && control.field.compare(field, Qt::CaseInsensitive) == 0 && !control.format.isEmpty())
                return control.format;
        }
    }
    return {};
}

// A value as hard to print as the column allows: the widest amounts, dates
// and masks, and a long text.
Value hardValue(const ReportLayout& layout, const QString& field, int row)
{
    const QString format = formatOf(layout, field);
    if (format.contains(QLatin1String(".000"))) {
        // Unit costs and prices: four decimals, hundreds of thousands.
        static const char* const prices[] = {"123456.7891", "98765.4321", "-23456.7891"};
        return Value(*Currency::parse(QString::fromLatin1(prices[row % 3])));
    }
    if (format.contains(QLatin1Char('#'))) {
        static const char* const amounts[] = {"1234567.89", "987654.32", "-234567.89"};
        return Value(*Currency::parse(QString::fromLatin1(amounts[row % 3])));
    }
    if (format == QLatin1String("0"))
        return Value(qint64(1234 + row));
    if (format.contains(QLatin1String("dd")) || field.contains(QLatin1String("fecha"), Qt::CaseInsensitive))
        return Value(QDate(2026, 12, 28));
    if (format.contains(QLatin1Char('&')))
        return Value(QStringLiteral("06141203761013"));
    if (field.compare(u"NRC"_qs, Qt::CaseInsensitive) == 0)
        return Value(RegistrationNumber);
    return Value(LongName);
}

// The texts the program itself writes into the columns (by column name, in
// lower case): the name and code a void leaves on a document and on its
// account, the widest codes, and each fixed text a stored query gives a
// column ("CASE ... 'PENDIENTE' END AS Status"). Unlike a long name they are
// never cut.
QHash<QString, QStringList> ownTexts()
{
    QHash<QString, QStringList> texts{{u"nombre"_qs, {u"DOCUMENTO ANULADO"_qs, u"COMPROBANTE ANULADO"_qs}},
                                      {u"cuenta"_qs, {u"0000000000"_qs}},
                                      {u"numero"_qs, {u"00000000"_qs}},
                                      {u"nrc"_qs, {RegistrationNumber}}};
    // A literal, then up to the column's end other words and literals, then its name.
    const QRegularExpression literal(uR"('([A-Z][A-Z ]{3,})'(?=(?:[^',]|'[^']*')*?\bAS\s+(\w+)))"_qs);
    const QDir queries(QStringLiteral(NV_QUERIES_DIR));
    for (const QString& name : queries.entryList({u"*.sql"_qs}, QDir::Files)) {
        QFile file(queries.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString sql = QString::fromUtf8(file.readAll());
        for (auto match = literal.globalMatch(sql); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            QStringList& column = texts[m.captured(2).toLower()];
            if (!column.contains(m.captured(1)))
                column << m.captured(1);
        }
    }
    return texts;
}

// Two rows on every level, each group row with two rows of the next level;
// with `own`, the program's own texts (the `pick`th of each column) stand in
// the columns that take them.
ReportData hardData(const ReportLayout& layout, const QHash<QString, QStringList>* own = nullptr, int pick = 0)
{
    ReportData data;
    int parents = 1;
    for (int level = 0; level < int(layout.members.size()); ++level) {
        DataLevel rows;
        rows.name = layout.members.at(level);
        rows.columns = layout.fieldsOf(level);
        const bool detail = level == int(layout.members.size()) - 1;
        // The names a void leaves stand where a document's or an account's name
        // prints: on a level with a number or an account code.
        const bool named = rows.columns.contains(u"Numero"_qs, Qt::CaseInsensitive)
                           || rows.columns.contains(u"Cuenta"_qs, Qt::CaseInsensitive);
        for (int r = 0; r < 2 * parents; ++r) {
            std::vector<Value> values;
            for (const QString& field : rows.columns) {
                const bool name = field.compare(u"Nombre"_qs, Qt::CaseInsensitive) == 0;
                const QStringList texts = own && (named || !name) ? own->value(field.toLower()) : QStringList();
                values.push_back(texts.isEmpty() ? hardValue(layout, field, r)
                                                 : Value(texts.at(std::min(pick, int(texts.size()) - 1))));
            }
            rows.rows.push_back(values);
            if (!detail)
                rows.children.push_back({2 * r, 2 * r + 1});
        }
        parents *= 2;
        data.levels.push_back(rows);
    }
    return data;
}

bool hasLetters(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

bool overlap(qint32 from1, qint32 to1, qint32 from2, qint32 to2)
{
    return from1 < to2 && from2 < to1;
}

struct Subject {
    QString layout;
    PageOrientation orientation;
    QString title;
};

// Every layout the catalogue prints with, in the orientation it prints in.
QList<Subject> subjects()
{
    QList<Subject> out;
    for (const CatalogueEntry& entry : reportCatalogue()) {
        if (entry.kind != EntryKind::Writer)
            continue;
        for (const QString& name : {entry.layout, entry.agentLayout, entry.settingLayout}) {
            const PageOrientation orientation = entry.orientation.value_or(PageOrientation::Portrait);
            const bool known = std::any_of(out.begin(), out.end(), [&](const Subject& s) {
                return s.layout == name && s.orientation == orientation;
            });
            CompanyFacts facts;
            facts.nrc = QStringLiteral("123456-7");
            facts.legalBook = QStringLiteral("LIBRO DIARIO MAYOR AUTORIZADO");
            if (!name.isEmpty() && !known)
                out.append({name, orientation, entryTitle(entry, facts)});
        }
    }
    return out;
}

class LayoutFit : public ::testing::Test {
protected:
    QtTextMeasurer measurer;

    // The layout of a subject with its page header's texts filled.
    static ReportLayout headed(const Subject& subject)
    {
        ReportLayout layout = ReportLayout::load(QStringLiteral(NV_LAYOUTS_DIR), subject.layout);
        const QString header = QStringLiteral("NVPHeader");
        layout.setCaption(header, QStringLiteral("sNombreEmpresa"), CompanyName);
        layout.setCaption(header, QStringLiteral("sNombreReporte"), subject.title);
        layout.setCaption(header, QStringLiteral("sEncabezado"), QStringLiteral("Del 01/12/2026 al 31/12/2026"));
        for (const char* name : {"Etiqueta1", "Etiqueta2", "Etiqueta3"})
            layout.setCaption(header, QString::fromLatin1(name), QStringLiteral("Periodo: 01/12/2026 Al 31/12/2026"));
        return layout;
    }

    // The program's own texts a layout prints cut, one line each.
    QStringList ownTextsCut(const Subject& subject)
    {
        const ReportLayout layout = headed(subject);
        const QHash<QString, QStringList> own = ownTexts();
        QSet<QString> all;
        for (const QStringList& texts : own)
            all.unite(QSet<QString>(texts.begin(), texts.end()));
        QStringList found;
        for (int pick = 0; pick < 3; ++pick) {
            const std::vector<Band> bands = bandStream(layout, hardData(layout, &own, pick), measurer);
            const LaidOutReport report = layOutPages(layout, bands, {subject.orientation, 0, 0, 0, QDate(2026, 12, 17)});
            for (const PrintedPiece& p : printedPieces(report, measurer)) {
                if (!p.rule && p.cut && all.contains(p.placed->item.text))
                    found << QStringLiteral("\"%1\" prints as \"%2\"").arg(p.placed->item.text, p.text);
            }
        }
        found.removeDuplicates();
        return found;
    }

    // What is wrong with one layout printed with hard data, one line per fault.
    QStringList faults(const Subject& subject)
    {
        const ReportLayout layout = headed(subject);
        const std::vector<Band> bands = bandStream(layout, hardData(layout), measurer);
        const LaidOutReport report = layOutPages(layout, bands, {subject.orientation, 0, 0, 0, QDate(2026, 12, 17)});
        const std::vector<PrintedPiece> pieces = printedPieces(report, measurer);

        QStringList found;
        const qint32 right = report.pageWidth - PrintableBorder;
        auto where = [&](const PrintedPiece& p) {
            return QStringLiteral("\"%1\" at %2,%3").arg(p.text).arg(p.down).arg(report.leftMargin + p.across);
        };
        auto sectionOf = [&](const PrintedPiece& p) {
            return p.placed->band < 0 ? SectionKind::PageHeader : bands[size_t(p.placed->band)].kind;
        };
        for (const PrintedPiece& p : pieces) {
            const qint32 from = report.leftMargin + p.across;
            if (from < PrintableBorder || from + p.width > right)
                found << QStringLiteral("past the printable edge: ") + (p.rule ? QStringLiteral("rule") : where(p));
            // Only a text of a text column may be cut to its box.
            if (p.cut && (p.placed->item.kind != ControlKind::Field || !hasLetters(p.placed->item.text)))
                found << QStringLiteral("cut: ") + where(p) + QStringLiteral(" of \"%1\"").arg(p.placed->item.text);
        }
        // Below the page header, every text stands within the rules that box the report.
        qint32 rulesEnd = -1;
        for (const PrintedPiece& p : pieces)
            if (p.rule)
                rulesEnd = std::max(rulesEnd, p.across + p.width);
        for (const PrintedPiece& p : pieces) {
            if (!p.rule && rulesEnd >= 0 && sectionOf(p) != SectionKind::PageHeader && p.across + p.width > rulesEnd)
                found << QStringLiteral("past the rules' end at %1: %2 twips of ")
                                 .arg(report.leftMargin + rulesEnd)
                                 .arg(p.width)
                             + where(p);
        }
        for (size_t i = 0; i < pieces.size(); ++i) {
            for (size_t j = i + 1; j < pieces.size(); ++j) {
                const PrintedPiece& a = pieces[i];
                const PrintedPiece& b = pieces[j];
                if (a.rule || b.rule || a.page != b.page || !overlap(a.down, a.down + a.height, b.down, b.down + b.height))
                    continue;
                if (overlap(a.across, a.across + a.width, b.across, b.across + b.width))
                    found << QStringLiteral("over each other: ") + where(a) + QStringLiteral(" and ") + where(b);
            }
        }
        // A footer figure under a line of headings of its band stands under one of them.
        auto boxOverlaps = [&](const PrintedPiece& label, const PrintedPiece& value) {
            const BandItem& item = label.placed->item;
            return overlap(qRound(item.x * report.scale), qRound((item.x + item.width) * report.scale), value.across,
                           value.across + value.width);
        };
        for (const PrintedPiece& value : pieces) {
            const SectionKind kind = value.rule ? SectionKind::PageHeader : sectionOf(value);
            if ((kind != SectionKind::ReportFooter && kind != SectionKind::GroupFooter)
                || value.placed->item.kind != ControlKind::Sum)
                continue;
            qint32 headingLine = -1;
            for (const PrintedPiece& label : pieces) {
                if (!label.rule && label.placed->band == value.placed->band && label.page == value.page
                    && label.placed->item.kind == ControlKind::Label && label.down < value.down
                    && boxOverlaps(label, value))
                    headingLine = std::max(headingLine, label.down);
            }
            if (headingLine < 0)
                continue;
            QStringList headings;
            for (const PrintedPiece& label : pieces) {
                if (!label.rule && label.placed->band == value.placed->band && label.page == value.page
                    && label.down == headingLine && label.placed->item.kind == ControlKind::Label
                    && boxOverlaps(label, value))
                    headings << label.text;
            }
            if (headings.size() != 1)
                found << QStringLiteral("under %1 headings (%2): ").arg(headings.size()).arg(headings.join(u'/'))
                             + where(value);
        }
        found.removeDuplicates();
        return found;
    }
};

TEST_F(LayoutFit, EveryLayoutFitsItsPageWithHardData)
{
    for (const Subject& subject : subjects()) {
        SCOPED_TRACE(subject.layout.toStdString());
        QStringList found;
        try {
            found = faults(subject);
        } catch (const NvError& error) {
            found << error.description();
        }
        EXPECT_TRUE(found.isEmpty()) << found.mid(0, 12).join(u'\n').toStdString();
    }
}

TEST_F(LayoutFit, TheProgramsOwnTextsPrintInFull)
{
    ASSERT_TRUE(ownTexts().value(u"status"_qs).contains(u"PENDIENTE"_qs));
    for (const Subject& subject : subjects()) {
        SCOPED_TRACE(subject.layout.toStdString());
        EXPECT_EQ(ownTextsCut(subject).join(u'\n').toStdString(), "");
    }
}

// The stock report's two differences read in full, each under its own figures.
TEST_F(LayoutFit, StockReportCaptionsReadInFull)
{
    const ReportLayout layout = ReportLayout::load(QStringLiteral(NV_LAYOUTS_DIR), QStringLiteral("rptInvExistencias"));
    QStringList captions;
    for (const LayoutSection& section : layout.sections)
        if (section.kind == SectionKind::PageHeader)
            for (const LayoutControl& c : section.controls)
                if (c.caption.startsWith(u"Dif"))
                    captions << c.caption;
    EXPECT_EQ(captions, QStringList({QStringLiteral("Diferencia"), QStringLiteral("Diferencia")}));
}

// The bank book's "Fecha" and "Documento" stand over the dates and numbers they name.
TEST_F(LayoutFit, BankBookHeadingsStandOverTheirColumns)
{
    ReportLayout layout = ReportLayout::load(QStringLiteral(NV_LAYOUTS_DIR), QStringLiteral("rptCHQLibroBancos"));
    const std::vector<Band> bands = bandStream(layout, hardData(layout), measurer);
    const LaidOutReport report = layOutPages(layout, bands, {PageOrientation::Portrait, 0, 0, 0, QDate(2026, 12, 17)});
    const std::vector<PrintedPiece> pieces = printedPieces(report, measurer);
    // The box of a detail field, as the page prints it.
    const auto fieldBox = [&layout, &report](const QString& field) -> std::pair<qint32, qint32> {
        for (const LayoutSection& section : layout.sections)
            for (const LayoutControl& c : section.controls)
                if (section.kind == SectionKind::Detail && c.field.compare(field, Qt::CaseInsensitive) == 0)
                    return {qRound(c.x * report.scale), qRound((c.x + c.width) * report.scale)};
        return {0, 0};
    };
    const std::pair<QString, QString> columns[] = {{QStringLiteral("Fecha"), QStringLiteral("Fecha")},
                                                   {QStringLiteral("Documento"), QStringLiteral("Numero")}};
    for (const auto& [heading, field] : columns) {
        const auto over = std::find_if(pieces.begin(), pieces.end(), [&](const PrintedPiece& p) {
            return !p.rule && p.placed->band < 0 && p.text == heading;
        });
        ASSERT_NE(over, pieces.end()) << heading.toStdString();
        const auto [from, to] = fieldBox(field);
        EXPECT_TRUE(from < to && overlap(over->across, over->across + over->width, from, to))
            << heading.toStdString() << " at " << over->across << ", its figures from " << from << " to " << to;
    }
}

}  // namespace
}  // namespace nv::report
