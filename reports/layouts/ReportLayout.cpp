/*
 * Turns a layout description in JSON into a ReportLayout whose controls are placed in twips. load
 * reads and parses the file, and fromJson does the rest: it checks the keys, sets the columns side
 * by side, then appends the sections in print order. The page header is built directly from the
 * titles and captions, while the group, detail and report-footer bands go through BandCompiler,
 * which takes positions from the same columns, so values stand under their captions. Section
 * heights come from a running y. The lookups, setCaption and fieldsOf then work on the finished
 * layout.
 */
#include "reports/layouts/ReportLayout.h"

#include "runtime/NvError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace nv::report {

namespace {

// Stands in for a missing width, of a column as well as of an item that sits under no column.
constexpr qint32 DefaultWidth = 1400;
constexpr qint32 TitleHeight = 280;
// The space a header rule takes up; the rule is drawn at half of it, so 30 twips stay clear above.
constexpr qint32 RuleHeight = 60;
// About the width of a caption in the body font, to tell long captions:
// capitals are wider than the rest.
qint32 captionWidth(const QString& caption)
{
    // An estimate that needs no font: "Fecha Doc." gives 2 capitals at 115, 6 small letters at 90
    // and a space and a full stop at 50, 870 in all.
    qint32 width = 0;
    for (const QChar c : caption)
        width += c.isUpper() ? 115 : c.isSpace() || c.isPunct() ? 50 : 90;
    return width;
}

// Builds the error and leaves the throw to the caller. Both texts go into one arg call, so a "%2"
// inside a layout name is not taken for a placeholder.
NvError layoutError(const QString& name, const QString& what)
{
    return NvError(rt::InvalidArgument, QStringLiteral("Formato de reporte %1: %2").arg(name, what),
                   QStringLiteral("ReportLayout"));
}

// A key a layout file may not carry is a fault of the file, never ignored.
void requireKnownKeys(const QString& layout, const QJsonObject& object, const QStringList& known)
{
    // Looks at key names alone, with letter case significant. A value of the wrong type passes
    // here and later reads as its default, because toInt and toString fall back: a width written
    // as "900" in quotes becomes 1400.
    for (const QString& key : object.keys()) {
        if (!known.contains(key))
            throw layoutError(layout, QStringLiteral("clave desconocida \"%1\"").arg(key));
    }
}

// Has to list whatever BandCompiler::compileLine reads: a key added there but not here makes
// fromJson raise for any layout that uses it.
const QStringList ItemKeys = {QStringLiteral("text"),  QStringLiteral("label"),     QStringLiteral("field"),
                              QStringLiteral("sum"),   QStringLiteral("at"),        QStringLiteral("x"),
                              QStringLiteral("width"), QStringLiteral("span"),      QStringLiteral("format"),
                              QStringLiteral("align"), QStringLiteral("bold"),      QStringLiteral("underline"),
                              QStringLiteral("grows"), QStringLiteral("rule")};

// Every item of a band (one line, or a list of lines) has known keys only.
void requireKnownItems(const QString& layout, const QJsonValue& band)
{
    // A band that is absent gives an empty array, so it passes and later compiles to a section of
    // no height.
    for (const QJsonValue& entry : band.toArray()) {
        if (entry.isArray())
            requireKnownItems(layout, entry);
        else
            requireKnownKeys(layout, entry.toObject(), ItemKeys);
    }
}

// One entry of "columns", shared by the page header, which prints its captions, and the bands,
// which borrow its place, format and alignment.
struct Column {
    QString caption;
    // Captions printed above (upper) and below (lower) the main one; neighbouring columns with
    // equal text share a single label.
    QString upper;
    QString lower;
    QString field;
    // Names a label that the detail line prints in this column in place of the field's value; its
    // caption starts empty and can be set by name.
    QString label;
    QString format;
    // Left edge, the sum of the widths of the columns before it.
    qint32 x = 0;
    qint32 width = DefaultWidth;
    Align align = Align::Left;
    bool grows = false;
};

// Matches the exact lower-case words; an absent or different word, "center" included, keeps the
// fallback, which is how a default by kind or format survives.
Align alignOf(const QString& text, Align fallback)
{
    if (text == QLatin1String("right"))
        return Align::Right;
    if (text == QLatin1String("centre"))
        return Align::Centre;
    if (text == QLatin1String("left"))
        return Align::Left;
    return fallback;
}

// Compiles the item lines of one band against the columns.
class BandCompiler {
public:
    // Keeps a reference to the columns, so they must outlive the compiler. The detail member is
    // held apart because sums read the detail level whichever section they stand in.
    BandCompiler(const std::vector<Column>& columns, qint32 width, QString detailMember)
        : m_columns(columns), m_width(width), m_detail(std::move(detailMember))
    {
    }

    // Stacks the lines from the top of the section: y is the top of the next line and ends up as
    // the section's height. Three lines stand at 0, 240 and 480 and give a height of 720.
    LayoutSection compile(SectionKind kind, const QString& sectionName, int level, const QJsonValue& band,
                          const QString& member) const
    {
        LayoutSection section{kind, sectionName, level, 0, {}};
        QJsonArray lines = band.toArray();
        // The first entry decides how the band is read: if it is not itself a list, the entries
        // are the items of a single line.
        if (!lines.isEmpty() && !lines.first().isArray())
            lines = QJsonArray{lines};
        qint32 y = 0;
        for (const QJsonValue& line : lines)
            y += compileLine(line.toArray(), y, member, section.controls);
        section.height = y;
        return section;
    }

    const Column* column(const QString& field) const
    {
        for (const Column& c : m_columns) {
            // The test for an empty name matters: an item without "at" asks for "", which would
            // otherwise match the first column that has no field.
            if (!field.isEmpty() && c.field.compare(field, Qt::CaseInsensitive) == 0)
                return &c;
        }
        return nullptr;
    }

private:
    // Places the items of one line from left to right and returns the line's height, which is the
    // same for an empty line; an empty list therefore works as a blank line.
    qint32 compileLine(const QJsonArray& items, qint32 y, const QString& member,
                       std::vector<LayoutControl>& out) const
    {
        // Where an item without a column or an "x" begins: the right edge of the control before
        // it.
        qint32 cursor = 0;
        qint32 height = LineHeight;
        for (const QJsonValue& entry : items) {
            const QJsonObject item = entry.toObject();
            // The value of "rule" is its thickness; one that is not a whole number, such as true,
            // gives 15. The rule sits halfway down the line and leaves the cursor alone, so it can
            // share a line with text without moving it.
            if (item.contains(QLatin1String("rule"))) {
                LayoutControl rule;
                rule.kind = ControlKind::Rule;
                rule.x = item.value(QLatin1String("x")).toInt(0);
                // Without a width the rule runs from its x to the right edge of the report: at x
                // 2000 in a report 9000 wide it is 7000 long.
                rule.width = item.value(QLatin1String("width")).toInt(m_width - rule.x);
                rule.y = y + LineHeight / 2;
                rule.height = item.value(QLatin1String("rule")).toInt(15);
                out.push_back(rule);
                continue;
            }
            LayoutControl control;
            const Column* at = column(item.value(QLatin1String("at")).toString());
            if (item.contains(QLatin1String("sum"))) {
                control.kind = ControlKind::Sum;
                control.field = item.value(QLatin1String("sum")).toString();
                control.member = m_detail;
                control.align = Align::Right;
                // Under its column, unless the line places it itself.
                if (!at && !item.contains(QLatin1String("x")))
                    at = column(control.field);
            } else if (item.contains(QLatin1String("field"))) {
                control.kind = ControlKind::Field;
                control.field = item.value(QLatin1String("field")).toString();
                control.member = member;
            } else {
                control.kind = ControlKind::Label;
                control.caption = item.value(QLatin1String("text")).toString();
                control.name = item.value(QLatin1String("label")).toString();
            }
            // A column found through "at" takes precedence over the item's own x and width. Labels
            // take just the place from it, fields also the format and alignment, and sums the
            // format, keeping their right alignment.
            if (at) {
                control.x = at->x;
                control.width = at->width;
                if (control.kind != ControlKind::Label)
                    control.format = at->format;
                if (control.kind == ControlKind::Field)
                    control.align = at->align;
            } else {
                // Two items with neither x nor width stand at 0 and 1400, each 1400 wide.
                control.x = item.value(QLatin1String("x")).toInt(cursor);
                control.width = item.value(QLatin1String("width")).toInt(DefaultWidth);
            }
            // Comes after the column's width so that an item can start at a column and reach over
            // its neighbours; the cursor below then counts the span too.
            if (item.contains(QLatin1String("span")))
                control.width = item.value(QLatin1String("span")).toInt();
            if (item.contains(QLatin1String("format")))
                control.format = item.value(QLatin1String("format")).toString();
            // The current alignment is the fallback, so this has to follow the defaults set by
            // kind and column above.
            control.align = alignOf(item.value(QLatin1String("align")).toString(), control.align);
            control.bold = item.value(QLatin1String("bold")).toBool(false);
            control.underline = item.value(QLatin1String("underline")).toBool(false);
            control.grows = item.value(QLatin1String("grows")).toBool(false);
            control.y = y;
            control.height = LineHeight;
            cursor = control.x + control.width;
            out.push_back(control);
        }
        return height;
    }

    const std::vector<Column>& m_columns;
    qint32 m_width;
    QString m_detail;
};

// Sets the columns edge to edge in file order: widths of 1000, none given and 800 put them at 0,
// 1000 and 2400, ending at 3200.
std::vector<Column> readColumns(const QJsonArray& array)
{
    std::vector<Column> columns;
    qint32 x = 0;
    for (const QJsonValue& entry : array) {
        const QJsonObject o = entry.toObject();
        Column c;
        c.caption = o.value(QLatin1String("caption")).toString();
        c.upper = o.value(QLatin1String("upper")).toString();
        c.lower = o.value(QLatin1String("lower")).toString();
        c.field = o.value(QLatin1String("field")).toString();
        c.label = o.value(QLatin1String("label")).toString();
        c.format = o.value(QLatin1String("format")).toString();
        c.width = o.value(QLatin1String("width")).toInt(DefaultWidth);
        c.grows = o.value(QLatin1String("grows")).toBool(false);
        // A '#' anywhere in the format, or the format "0" by itself, marks a number and moves the
        // default to the right; an explicit "align" still wins.
        const bool number = c.format.contains(QLatin1Char('#')) || c.format == QLatin1String("0");
        c.align = alignOf(o.value(QLatin1String("align")).toString(), number ? Align::Right : Align::Left);
        c.x = x;
        x += c.width;
        columns.push_back(c);
    }
    return columns;
}

// A font size above 8 selects the taller title height; the caller must advance its y by the same
// amount or the next control overlaps.
LayoutControl label(const QString& name, const QString& caption, qint32 x, qint32 y, qint32 width, Align align,
                    bool bold = false, double size = 8)
{
    LayoutControl c;
    c.kind = ControlKind::Label;
    c.name = name;
    c.caption = caption;
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = size > 8 ? TitleHeight : LineHeight;
    c.align = align;
    c.bold = bold;
    c.fontSize = size;
    return c;
}

// x stays 0, so the rule starts at the left edge.
LayoutControl rule(qint32 y, qint32 width)
{
    LayoutControl c;
    c.kind = ControlKind::Rule;
    c.y = y;
    c.width = width;
    c.height = 15;
    return c;
}

// One line of captions, each centred over the run of columns sharing it;
// returns the height taken (none when no column has one).
qint32 spannedCaptions(LayoutSection& s, const std::vector<Column>& columns, QString Column::*text, qint32 y)
{
    // Returning 0 keeps the header from leaving a blank line. The member pointer lets the same
    // code serve the upper and the lower captions.
    if (std::none_of(columns.begin(), columns.end(), [&](const Column& c) { return !(c.*text).isEmpty(); }))
        return 0;
    for (size_t i = 0; i < columns.size();) {
        size_t j = i;
        qint32 span = 0;
        // Takes in equal neighbours and adds their widths. With texts A, A, B over widths 1000,
        // 1200 and 900, A is centred over 0 to 2200 and B over 2200 to 3100. Equal texts with
        // another column between them print twice. The first pass compares a column with itself,
        // so j moves past i and the outer loop ends.
        while (j < columns.size() && columns[j].*text == columns[i].*text) {
            span += columns[j].width;
            ++j;
        }
        // A run of columns without text is stepped over; it still separates the runs on either
        // side.
        if (!(columns[i].*text).isEmpty())
            s.controls.push_back(label({}, columns[i].*text, columns[i].x, y, span, Align::Centre));
        i = j;
    }
    return LineHeight;
}

// The title block, the page number, the column captions and their rules.
LayoutSection pageHeader(const QJsonObject& d, const std::vector<Column>& columns, qint32 width)
{
    LayoutSection s{SectionKind::PageHeader, QStringLiteral("NVPHeader"), -1, 0, {}};
    const QStringList titles = d.value(QLatin1String("titles")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The right column holds "Página: n / N"; the titles take the rest.
    const qint32 side = 1500;
    qint32 y = 0;
    // Adds a label with an empty caption, to be set later by its name, and moves y down by the
    // height that label() gives the same size. An absent letter takes no room.
    auto centred = [&](const QString& letter, const char* name, bool big) {
        if (!titles.contains(letter))
            return;
        s.controls.push_back(label(QString::fromLatin1(name), {}, side, y, width - 2 * side, Align::Centre, big,
                                   big ? 10 : 8));
        y += big ? TitleHeight : LineHeight;
    };
    centred(QStringLiteral("E"), "sNombreEmpresa", true);
    centred(QStringLiteral("R"), "sNombreReporte", true);
    // A long title runs into the right column: the date of printing goes below it.
    const qint32 titlesEnd = y;
    if (const QString subtitle = d.value(QLatin1String("subtitle")).toString(); !subtitle.isEmpty()) {
        s.controls.push_back(label({}, subtitle, side, y, width - 2 * side, Align::Centre, true));
        y += LineHeight;
    }
    centred(QStringLiteral("M"), "lblMoneda", false);
    centred(QStringLiteral("H"), "sEncabezado", false);
    for (const char* n : {"1", "2", "3"}) {
        if (titles.contains(QLatin1String(n))) {
            s.controls.push_back(label(QStringLiteral("Etiqueta") + QLatin1String(n), {}, 0, y, width - side,
                                       Align::Left));
            y += LineHeight;
        }
    }
    for (const QJsonValue& line : d.value(QLatin1String("titleLines")).toArray()) {
        s.controls.push_back(label({}, line.toString(), 0, y, width - side, Align::Left));
        y += LineHeight;
    }
    // The right column: page number, date of printing, issue date.
    qint32 right = 0;
    // The right column is 1500 wide: 700 for the word and the remaining 800 for the numbers.
    s.controls.push_back(label(QStringLiteral("lblPagina"), QStringLiteral("Página:"), width - side, right, 700,
                               Align::Left));
    s.controls.push_back(label(QStringLiteral("lblPaginas"), QStringLiteral("%p / %P"), width - side + 700, right,
                               side - 700, Align::Right));
    right += LineHeight;
    if (titles.contains(QLatin1String("D"))) {
        right = std::max(right, titlesEnd);
        s.controls.push_back(label(QStringLiteral("lblFecha"), QStringLiteral("%D"), width - 2 * side, right,
                                   2 * side, Align::Right));
        right += LineHeight;
    }
    if (titles.contains(QLatin1String("F"))) {
        s.controls.push_back(label(QStringLiteral("lblFechaEmision"), {}, width - 2 * side, right, 2 * side,
                                   Align::Right));
        right += LineHeight;
    }
    // Either stack may be the longer. With E, R, D and F the titles end at 560 but the right
    // column at 560 + 240 + 240 = 1040, so the rule goes at 1070 and the captions begin at 1100.
    y = std::max(y, right);
    s.controls.push_back(rule(y + RuleHeight / 2, width));
    y += RuleHeight;
    // Upper captions span the columns that share them.
    y += spannedCaptions(s, columns, &Column::upper, y);
    // A caption longer than its column goes on to a second line.
    bool twoLines = false;
    for (const Column& c : columns) {
        if (c.caption.isEmpty())
            continue;
        LayoutControl caption = label({}, c.caption, c.x, y, c.width, c.align);
        // An estimated width equal to the column's still counts as fitting. The control keeps the
        // height of one line; the second is reserved in y below.
        caption.grows = captionWidth(c.caption) > c.width;
        twoLines = twoLines || caption.grows;
        s.controls.push_back(caption);
    }
    y += twoLines ? 2 * LineHeight : LineHeight;
    // A line below the captions says what the columns it spans hold.
    y += spannedCaptions(s, columns, &Column::lower, y);
    s.controls.push_back(rule(y + RuleHeight / 2, width));
    y += RuleHeight;
    s.height = y;
    return s;
}

}  // namespace

// Returns the first match as a pointer into the sections vector, valid until sections are added or
// removed.
LayoutSection* ReportLayout::section(const QString& sectionName)
{
    for (LayoutSection& s : sections) {
        if (s.name.compare(sectionName, Qt::CaseInsensitive) == 0)
            return &s;
    }
    return nullptr;
}

const LayoutSection* ReportLayout::section(const QString& sectionName) const
{
    // The cast selects the other overload, which just reads; without it this function would call
    // itself.
    return const_cast<ReportLayout*>(this)->section(sectionName);
}

// Finds labels only, by exact letter case, unlike the section's name. The first one with the name
// is returned.
const LayoutControl* ReportLayout::control(const QString& sectionName, const QString& controlName) const
{
    const LayoutSection* s = section(sectionName);
    if (!s)
        return nullptr;
    for (const LayoutControl& c : s->controls) {
        if (c.kind == ControlKind::Label && c.name == controlName)
            return &c;
    }
    return nullptr;
}

bool ReportLayout::setCaption(const QString& sectionName, const QString& controlName, const QString& text)
{
    // Casting away const is allowed because the control belongs to this object, which is not const
    // here.
    auto* found = const_cast<LayoutControl*>(control(sectionName, controlName));
    if (!found)
        return false;
    found->caption = text;
    return true;
}

// Field controls count for the level of their own section, sums from any section for the detail
// level. A report-footer sum that names a report value is therefore listed among the detail's
// columns as well.
QStringList ReportLayout::fieldsOf(int level) const
{
    const int detail = int(members.size()) - 1;
    QStringList fields;
    for (const LayoutSection& s : sections) {
        const int sectionLevel = s.kind == SectionKind::Detail ? detail : s.level;
        for (const LayoutControl& c : s.controls) {
            const bool read = (c.kind == ControlKind::Field && sectionLevel == level)
                              || (c.kind == ControlKind::Sum && level == detail);
            // Names that differ in letter case count as one, and the spelling met first is kept.
            if (read && !fields.contains(c.field, Qt::CaseInsensitive))
                fields << c.field;
        }
    }
    return fields;
}

ReportLayout ReportLayout::fromJson(const QJsonObject& d)
{
    ReportLayout layout;
    layout.name = d.value(QLatin1String("name")).toString();
    // The checks run before any value is used, so a misspelt key raises an error instead of
    // quietly giving a default.
    requireKnownKeys(layout.name, d,
                     {QStringLiteral("name"), QStringLiteral("titles"), QStringLiteral("titleLines"),
                      QStringLiteral("subtitle"), QStringLiteral("columns"), QStringLiteral("groups"),
                      QStringLiteral("footer"), QStringLiteral("detailLines"), QStringLiteral("detailMember"),
                      QStringLiteral("width")});
    for (const QJsonValue& c : d.value(QLatin1String("columns")).toArray())
        requireKnownKeys(layout.name, c.toObject(),
                         {QStringLiteral("caption"), QStringLiteral("upper"), QStringLiteral("lower"), QStringLiteral("field"),
                          QStringLiteral("label"), QStringLiteral("format"), QStringLiteral("width"),
                          QStringLiteral("align"), QStringLiteral("grows")});
    for (const QJsonValue& g : d.value(QLatin1String("groups")).toArray()) {
        requireKnownKeys(layout.name, g.toObject(),
                         {QStringLiteral("member"), QStringLiteral("header"), QStringLiteral("footer")});
        requireKnownItems(layout.name, g.toObject().value(QLatin1String("header")));
        requireKnownItems(layout.name, g.toObject().value(QLatin1String("footer")));
    }
    requireKnownItems(layout.name, d.value(QLatin1String("footer")));
    requireKnownItems(layout.name, d.value(QLatin1String("detailLines")));
    const std::vector<Column> columns = readColumns(d.value(QLatin1String("columns")).toArray());
    // The right edge of the columns is the default width of the report. A layout without columns
    // is accepted if it states a positive "width" itself.
    qint32 columnsWidth = 0;
    for (const Column& c : columns)
        columnsWidth = std::max(columnsWidth, c.x + c.width);
    layout.width = d.value(QLatin1String("width")).toInt(columnsWidth);
    if (layout.width <= 0)
        throw layoutError(layout.name, QStringLiteral("sin columnas"));

    // A group's index here is also its level and its index in members, with the detail member
    // after the last group. The loops below rely on that, so members must be complete before the
    // bands are compiled.
    const QJsonArray groups = d.value(QLatin1String("groups")).toArray();
    for (const QJsonValue& g : groups)
        layout.members << g.toObject().value(QLatin1String("member")).toString();
    const QString detail = d.value(QLatin1String("detailMember")).toString(QStringLiteral("Detalles"));
    layout.members << detail;

    const BandCompiler bands(columns, layout.width, detail);
    // An empty section of no height that holds the report header's place in the print order and
    // can be found by name; the page footer below is the same.
    layout.sections.push_back({SectionKind::ReportHeader, QStringLiteral("NVRHeader"), -1, 0, {}});
    layout.sections.push_back(pageHeader(d, columns, layout.width));
    for (int i = 0; i < groups.size(); ++i) {
        const QJsonObject g = groups.at(i).toObject();
        layout.sections.push_back(bands.compile(SectionKind::GroupHeader, QStringLiteral("GH_") + layout.members[i],
                                                i, g.value(QLatin1String("header")), layout.members[i]));
    }
    // The detail: one line of the columns' fields, then any further lines.
    QJsonArray detailLine;
    for (const Column& c : columns) {
        if (!c.label.isEmpty())
            detailLine.append(QJsonObject{{QStringLiteral("label"), c.label}, {QStringLiteral("at"), c.field},
                                          {QStringLiteral("x"), c.x}, {QStringLiteral("width"), c.width}});
        else if (!c.field.isEmpty())
            detailLine.append(QJsonObject{{QStringLiteral("field"), c.field}, {QStringLiteral("at"), c.field},
                                          {QStringLiteral("grows"), c.grows}});
    }
    // The columns' line comes first and those of "detailLines" go below it. Each of these must be
    // a list of items; any other entry reads as an empty line.
    QJsonArray detailLines{detailLine};
    for (const QJsonValue& more : d.value(QLatin1String("detailLines")).toArray())
        detailLines.append(more);
    LayoutSection detailSection =
        bands.compile(SectionKind::Detail, QStringLiteral("NVDetail"), int(groups.size()), detailLines, detail);
    layout.sections.push_back(detailSection);
    // Runs backwards so that inner groups close first: two groups give headers 0 and 1, the
    // detail, then footers 1 and 0.
    for (int i = int(groups.size()) - 1; i >= 0; --i) {
        const QJsonObject g = groups.at(i).toObject();
        layout.sections.push_back(bands.compile(SectionKind::GroupFooter, QStringLiteral("GF_") + layout.members[i],
                                                i, g.value(QLatin1String("footer")), layout.members[i]));
    }
    layout.sections.push_back({SectionKind::PageFooter, QStringLiteral("NVPFooter"), -1, 0, {}});
    // Its fields are tied to the detail member, since no group encloses this section.
    layout.sections.push_back(bands.compile(SectionKind::ReportFooter, QStringLiteral("NVRFooter"), -1,
                                            d.value(QLatin1String("footer")), detail));
    return layout;
}

// Raises an error when the file cannot be opened, is not JSON or holds something other than an
// object; errors from fromJson pass through to the caller.
ReportLayout ReportLayout::load(const QString& folder, const QString& name)
{
    QFile file(folder + QLatin1Char('/') + name + QStringLiteral(".json"));
    if (!file.open(QIODevice::ReadOnly))
        throw layoutError(name, QStringLiteral("no se encuentra ") + file.fileName());
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw layoutError(name, error.errorString());
    ReportLayout layout = fromJson(document.object());
    // The name inside must equal the file's, letter case included, which catches a file copied
    // under a new name with the old one left in it. The check comes after fromJson, so errors
    // raised there carry the name written inside the file.
    if (layout.name != name)
        throw layoutError(name, QStringLiteral("el archivo nombra ") + layout.name);
    return layout;
}

}  // namespace nv::report
