/*
 * Turns a layout and its levels of data into the ordered list of bands that a report prints,
 * before any division into pages. BandWalker sorts the layout's sections by kind, then goes down
 * the data from the outermost level: a header, the rows beneath it, then a footer with their sums.
 * Sums build up as detail rows are passed, so a footer can be made only after its children. Text
 * that may grow is wrapped here, which settles each band's height. Page headers and footers are
 * not part of the stream.
 */
#include "reports/layouts/ReportBands.h"

#include "printing/preview/TextMeasurer.h"
#include "reports/layouts/ValueFormat.h"
#include "runtime/NvError.h"

#include <QStringList>

#include <optional>
#include <unordered_map>

namespace nv::report {

namespace {

// An exact running sum: amounts and whole numbers as Currency, doubles apart.
struct Sum {
    Currency amount;
    double real = 0;
    // Once a double has been added the result is a double for good, even if that double was 0.
    // Until then the result is a Currency, and a sum that received nothing is a Currency of zero.
    bool isReal = false;

    void add(const Value& v)
    {
        switch (v.type()) {
        case Value::Type::Currency: amount += v.toCurrency(); break;
        case Value::Type::Integer:
        case Value::Type::Boolean: amount += Currency::fromInt(v.toInt64()); break;
        case Value::Type::Double:
            isReal = true;
            real += v.toDouble();
            break;
        default: break;
        }
    }
    Value value() const { return isReal ? Value(real + amount.toDouble()) : Value(amount); }
};

using Sums = QHash<QString, Sum>;

NvError missingColumn(const QString& field, const QString& level)
{
    return NvError(dberr::ItemNotFound,
                   QStringLiteral("El campo %1 no existe en el nivel %2 del reporte").arg(field, level),
                   QStringLiteral("clsReportDataSource"));
}

// Serves one walk only: run() moves the bands out at the end. It keeps references to the layout,
// data and measurer and pointers to sections and controls, so these must stay alive and in place
// while it works.
class BandWalker {
public:
    BandWalker(const ReportLayout& layout, const ReportData& data, const TextMeasurer& measurer)
        : m_layout(layout), m_data(data), m_measurer(measurer)
    {
        // Sum fields are gathered from all sections in lower case and without duplicates. A field
        // summed in both a group footer and the report footer is thus added once per row and not
        // twice.
        for (const LayoutSection& s : layout.sections) {
            for (const LayoutControl& c : s.controls) {
                if (c.kind == ControlKind::Sum)
                    m_sumFields << c.field.toLower();
            }
            if (s.kind == SectionKind::GroupHeader)
                m_headers.push_back(&s);
            else if (s.kind == SectionKind::GroupFooter)
                m_footers.insert(s.level, &s);
            else if (s.kind == SectionKind::Detail)
                m_detail = &s;
        }
        m_sumFields.removeDuplicates();
    }

    std::vector<Band> run()
    {
        // Without levels or a detail section the result is empty, without even a report header. A
        // level that exists but has no rows goes on, and still gets its report header and footer.
        if (m_data.levels.empty() || !m_detail)
            return {};
        // Headers are matched to levels by position and the last level is the detail, so two
        // headers need exactly three levels. The check must come before the walk, which indexes
        // the headers without looking.
        if (int(m_headers.size()) + 1 != int(m_data.levels.size()))
            throw NvError(rt::InvalidArgument,
                          QStringLiteral("El formato %1 tiene %2 niveles y los datos %3")
                              .arg(m_layout.name)
                              .arg(m_headers.size() + 1)
                              .arg(m_data.levels.size()),
                          QStringLiteral("clsReportW"));
        emitPlain(SectionKind::ReportHeader);
        // The first set of sums belongs to the report and stays at the bottom of the stack. Each
        // group puts its own on top and takes it off again, so after the loop the report's set is
        // the one left.
        m_open.push_back({});
        for (int row = 0; row < int(m_data.levels.front().rows.size()); ++row)
            walk(0, row);
        for (const LayoutSection& s : m_layout.sections) {
            // The footer belongs to no row, hence -1 for level and row. Its controls may be
            // captions or sums, but not fields, which would have no row to read from.
            if (s.kind == SectionKind::ReportFooter)
                m_bands.push_back(resolve(s, -1, -1, m_open.back(), true));
        }
        return std::move(m_bands);
    }

private:
    void emitPlain(SectionKind kind)
    {
        for (const LayoutSection& s : m_layout.sections) {
            // A section without controls gives no band, so its height takes up no space in the
            // stream.
            if (s.kind == kind && !s.controls.empty())
                m_bands.push_back(sectionBand(s));
        }
    }

    // Handles one row and everything beneath it. The order is fixed: header, children, footer.
    void walk(int level, int row)
    {
        const int detailLevel = int(m_data.levels.size()) - 1;
        if (level == detailLevel) {
            const DataLevel& d = m_data.levels[size_t(level)];
            // The columns are looked up at the first detail row and kept in the same order as
            // m_sumFields, so one index serves both lists. A missing field throws here, which
            // means that a report without detail rows never notices it.
            if (m_sumColumns.empty()) {
                for (const QString& f : std::as_const(m_sumFields)) {
                    const int c = d.column(f);
                    if (c < 0)
                        throw missingColumn(f, d.name);
                    m_sumColumns.push_back(c);
                }
            }
            for (qsizetype i = 0; i < m_sumFields.size(); ++i) {
                const Value& v = d.rows[size_t(row)][size_t(m_sumColumns[size_t(i)])];
                // Each value goes straight into every open set, so no footer has to add up the
                // groups below it. With one group level, a detail amount of 9.9999 goes to its own
                // group and to the report.
                for (Sums& open : m_open)
                    open[m_sumFields.at(i)].add(v);
            }
            m_bands.push_back(resolve(*m_detail, level, row, {}, false));
            return;
        }
        m_bands.push_back(resolve(*m_headers[size_t(level)], level, row, {}, false));
        // Opened after the header, which gets an empty set, and before the children, which fill
        // this one. A row without children still prints its header and a footer, with sums of
        // zero.
        m_open.push_back({});
        for (int child : m_data.levels[size_t(level)].children[size_t(row)])
            walk(level + 1, child);
        // The sums are copied before they are removed from the stack, as the footer still needs
        // them. The removal must happen even when this level has no footer, or the next group
        // would add into the wrong set.
        const Sums sums = m_open.back();
        m_open.pop_back();
        if (const LayoutSection* footer = m_footers.value(level))
            m_bands.push_back(resolve(*footer, level, row, sums, false));
    }

    // What a control needs of every row it prints, found once: its format
    // read, its column's place at its section's level, its sum's key.
    struct ControlPlan {
        ValueFormat format;
        int column = -1;
        QString sumKey;
    };

    // The address of the control is enough as a key because a control belongs to one section, and
    // a section is resolved at one level throughout a walk. The returned reference stays valid
    // when more plans are added, since an unordered_map does not move its elements.
    const ControlPlan& planOf(const LayoutControl& c, int level) const
    {
        auto found = m_plans.find(&c);
        if (found != m_plans.end())
            return found->second;
        ControlPlan plan{ValueFormat(c.format), -1, {}};
        if (c.kind == ControlKind::Field) {
            const DataLevel& d = m_data.levels[size_t(level)];
            plan.column = d.column(c.field);
            if (plan.column < 0)
                throw missingColumn(c.field, d.name);
        } else if (c.kind == ControlKind::Sum) {
            // In lower case to match the keys under which the walk stores its sums.
            plan.sumKey = c.field.toLower();
        }
        return m_plans.emplace(&c, std::move(plan)).first->second;
    }

    // Makes the printed form of one section for one row. The sums matter only to Sum controls;
    // other controls keep their caption unless they are fields.
    Band resolve(const LayoutSection& s, int level, int row, const Sums& sums, bool reportFooter) const
    {
        Band band{s.kind, s.name, s.level, s.height, {}};
        band.items.reserve(s.controls.size());
        for (const LayoutControl& c : s.controls) {
            BandItem item{c, c.caption};
            // Cleared on the copy because the final height is worked out below. The layout's own
            // control keeps the flag, and that is the one tested further on.
            item.grows = false;
            if (c.kind == ControlKind::Field) {
                const ControlPlan& plan = planOf(c, level);
                item.text = plan.format.apply(m_data.levels[size_t(level)].rows[size_t(row)][size_t(plan.column)]);
            } else if (c.kind == ControlKind::Sum) {
                const ControlPlan& plan = planOf(c, level);
                // In the report footer a value supplied with the data takes precedence over the
                // running sum. It is looked up by the lower-case field name, so reportValues must
                // use such keys. Group footers skip this and use their own sums.
                const auto value = reportFooter ? m_data.reportValues.constFind(plan.sumKey) : m_data.reportValues.cend();
                if (value != m_data.reportValues.cend())
                    item.text = plan.format.apply(*value);
                else
                    item.text = plan.format.apply(sums.value(plan.sumKey).value());
            }
            // An empty text keeps its designed height. Otherwise the number of lines sets the
            // height, so three lines give three times LineHeight, even where the layout had drawn
            // the control taller or shorter.
            if (c.grows && !item.text.isEmpty()) {
                StdFont font;
                font.Size = c.fontSize;
                font.Bold = c.bold;
                const QStringList lines =
                    wrapWords(item.text, c.width, [&](const QString& t) { return m_measurer.width(font, t); });
                item.text = lines.join(QLatin1Char('\n'));
                item.height = qint32(lines.size()) * LineHeight;
                // The band only ever gets taller, enough to reach the bottom of its lowest grown
                // item. Items below a grown one are not moved down.
                band.height = std::max(band.height, item.y + item.height);
            }
            band.items.push_back(item);
        }
        return band;
    }

    const ReportLayout& m_layout;
    const ReportData& m_data;
    const TextMeasurer& m_measurer;
    QStringList m_sumFields;
    std::vector<const LayoutSection*> m_headers;
    QHash<int, const LayoutSection*> m_footers;
    const LayoutSection* m_detail = nullptr;
    std::vector<Sums> m_open;  // the report's sums, then one per open group
    std::vector<Band> m_bands;
    std::vector<int> m_sumColumns;  // the sum fields' places at the detail level
    mutable std::unordered_map<const LayoutControl*, ControlPlan> m_plans;
};

QString sectionLabel(const Band& band)
{
    switch (band.kind) {
    case SectionKind::ReportHeader: return QStringLiteral("RH");
    case SectionKind::PageHeader: return QStringLiteral("PH");
    case SectionKind::GroupHeader: return QStringLiteral("GH%1").arg(band.level);
    case SectionKind::Detail: return QStringLiteral("D");
    case SectionKind::GroupFooter: return QStringLiteral("GF%1").arg(band.level);
    case SectionKind::PageFooter: return QStringLiteral("PF");
    case SectionKind::ReportFooter: return QStringLiteral("RF");
    }
    return {};
}

}  // namespace

// Breaks text only at spaces and keeps its own line breaks. With 100 per character and a width of
// 700, "uno dos tres" gives "uno dos", which fits exactly, and then "tres". Several spaces in a
// row become one.
QStringList wrapWords(const QString& text, qint32 width, const std::function<double(const QString&)>& measure)
{
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString& word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString tried = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // The test for an empty line lets a word wider than the column stand alone on its
            // line. Without it an empty line would be written before such a word.
            if (!line.isEmpty() && measure(tried) > width) {
                lines << line;
                line = word;
            } else {
                line = tried;
            }
        }
        // Added even when empty, so a blank line in the text is kept and an empty text gives one
        // empty line.
        lines << line;
    }
    return lines;
}

std::vector<Band> bandStream(const ReportLayout& layout, const ReportData& data, const TextMeasurer& measurer)
{
    return BandWalker(layout, data, measurer).run();
}

// Uses the captions alone and needs no data or measurer, so text that may grow is not wrapped and
// the height stays as designed.
Band sectionBand(const LayoutSection& s)
{
    Band band{s.kind, s.name, s.level, s.height, {}};
    for (const LayoutControl& c : s.controls)
        band.items.push_back({c, c.caption});
    return band;
}

// Writes one line per band in a form that tests can compare exactly. A named item is written as
// name=text and an unnamed one as its text alone.
QString dumpBands(const std::vector<Band>& bands)
{
    QString out;
    for (const Band& band : bands) {
        QStringList parts;
        for (const BandItem& item : band.items) {
            if (item.kind == ControlKind::Rule)
                continue;
            QString text = item.text;
            // Wrapped text would otherwise break the rule of one line per band, so "uno dos" over
            // "tres" is written as "uno dos|tres".
            text.replace(QLatin1Char('\n'), QLatin1Char('|'));
            parts << (item.name.isEmpty() ? text : item.name + QLatin1Char('=') + text);
        }
        out += sectionLabel(band) + QStringLiteral(": ") + parts.join(QStringLiteral(" ; ")) + QLatin1Char('\n');
    }
    return out;
}

}  // namespace nv::report
