/*
 * Turns layout rows and one document's values into texts placed on pages. composeForm hands the
 * work to a short-lived Composer, which counts the detail lines a page holds and compares that
 * with the document's "Rows". It then takes either the single-page path, where long values may
 * grow downwards, or the multi-page path, where totals are carried between pages. Both paths walk
 * the rows in order on each page and share line counters that advance when a row's Top changes, so
 * the rows must arrive in Top, Left order.
 */
#include "printing/forms/FormComposer.h"

#include "controls/widgets/PatternFormat.h"
#include "printing/forms/PageRules.h"
#include "library/clsParameters.h"
#include "runtime/Currency.h"
#include "runtime/NvError.h"

#include <QSet>
#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace nv::forms {

namespace {

const QString Source = QStringLiteral("clsDEFPrintForms");
// The lookups below drop these four characters with mid(4), so prefix and count must change
// together.
const QString CarriedPrefix = QStringLiteral("Pas_");
constexpr qint16 RightAligned = 7;
// Portrait forms take this width whatever the layout stores; only landscape reads the stored page
// width.
constexpr qint32 PortraitWidth = 12240;

// The entry itself must exist; a null value inside it becomes an empty text.
QString textOf(const ParameterRef& entry)
{
    const Value value = entry->Value();
    return value.isNull() ? QString() : value.toString();
}

// A bag that was not supplied answers like a missing name, so an absent annex list prints nothing
// instead of failing.
ParameterRef entryOf(const std::shared_ptr<clsParameters>& bag, const QString& name)
{
    return bag ? bag->Item(name) : nullptr;
}

// An amount as the editors write it: "," grouping, "." decimals, a negative in parentheses.
Currency readAmount(const QString& text)
{
    QString t = text.trimmed();
    bool negative = false;
    if (t.size() >= 2 && t.startsWith(u'(') && t.endsWith(u')')) {
        negative = true;
        t = t.mid(1, t.size() - 2).trimmed();
    }
    // A blank text, "()" included, gives a default Currency instead of raising, so an empty value
    // does not stop a carried total.
    if (t.isEmpty())
        return Currency();
    const auto amount = Currency::parse(t);
    if (!amount)
        throw NvError(rt::TypeMismatch, QStringLiteral("El valor '%1' no es un número").arg(text), Source);
    return negative ? -*amount : *amount;
}

QString formatTotal(Currency total)
{
    return formatByPattern(total.toString(), QStringLiteral("#,##0.00"));
}

class Composer {
public:
    // Only references are kept, so all three arguments must outlive the Composer; composeForm
    // composes within the same expression.
    Composer(const std::vector<LayoutRow>& rows, const FormValues& values, const TextWidth& measure)
        : m_rows(rows), m_values(values), m_measure(measure)
    {
    }

    ComposedForm compose();

private:
    void newPage();
    void place(const LayoutRow& row, const QString& text, qint32 size, qint16 alignment);
    // A value: an amount is never cut and runs left past its box when wider.
    void placeValue(const LayoutRow& row, const ParameterRef& entry);
    // The detail line of a detail row; a page's first detail row takes the next line.
    qint32 detailLine(const LayoutRow& row);
    qint32 annexLine(const LayoutRow& row);
    // Texts, header values and annex values, which print alike on every page; false for other kinds.
    bool placeFixedKind(const LayoutRow& row);
    bool growthFits(qint32 documentLines) const;
    qint32 growLines(const LayoutRow& row, qint32 line) const;
    void composeSinglePage(qint32 documentLines);
    void composeMultiPage(qint32 documentLines, double limit);

    const std::vector<LayoutRow>& m_rows;
    const FormValues& m_values;
    const TextWidth& m_measure;
    ComposedForm m_form;
    qint32 m_linesPerPage = 0;  // distinct Tops of the detail rows
    qint32 m_detailLine = 0;
    qint32 m_annexLine = 0;
    // Empty until the page's first detail row, so that a row at Top 0 still counts as a new line.
    std::optional<double> m_lastDetailTop;
    std::optional<double> m_lastAnnexTop;
};

// Must run before anything is placed on a page. Forgetting the last Tops lets a page's first
// detail row advance the line even when its Top equals that of the previous page's last one, as in
// a layout with a single detail line.
void Composer::newPage()
{
    m_form.pages.emplace_back();
    m_lastDetailTop.reset();
    m_lastAnnexTop.reset();
}

void Composer::place(const LayoutRow& row, const QString& text, qint32 size, qint16 alignment)
{
    m_form.pages.back().texts.push_back({text, row.top, row.left, row.font, size, alignment});
}

void Composer::placeValue(const LayoutRow& row, const ParameterRef& entry)
{
    const QString text = textOf(entry);
    const auto width = static_cast<qint32>(row.width);
    if (entry->ParType() != 2) {
        place(row, text, width, 0);
        return;
    }
    const double wide = m_measure(row.font, text.trimmed());
    if (wide <= width) {
        place(row, text, width, RightAligned);
        return;
    }
    // Moves the left edge so that the right edge stays put: left 1000, width 800 and a text 950
    // wide give left 850, still ending at 1800. Size 0 then keeps the amount from being cut.
    LayoutRow moved = row;
    moved.left = row.left + row.width - wide;
    place(moved, text.trimmed(), 0, 0);
}

qint32 Composer::detailLine(const LayoutRow& row)
{
    if (!m_lastDetailTop || *m_lastDetailTop != row.top)
        ++m_detailLine;
    m_lastDetailTop = row.top;
    return m_detailLine;
}

qint32 Composer::annexLine(const LayoutRow& row)
{
    if (!m_lastAnnexTop || *m_lastAnnexTop != row.top)
        ++m_annexLine;
    m_lastAnnexTop = row.top;
    return m_annexLine;
}

// True means the kind was dealt with, even when its value is missing and nothing is printed.
bool Composer::placeFixedKind(const LayoutRow& row)
{
    switch (row.linetype) {
    case KindText: place(row, row.valueobj, 0, 0); return true;
    case KindHeader:
        if (const ParameterRef entry = entryOf(m_values.headers, row.valueobj))
            placeValue(row, entry);
        return true;
    case KindAnnex: {
        // Counted before the lookup, so a missing annex value still uses up its line.
        const qint32 line = annexLine(row);
        if (const ParameterRef entry = entryOf(m_values.annexes, row.valueobj + QString::number(line)))
            placeValue(row, entry);
        return true;
    }
    default: return false;
    }
}

// The lines a growing value of `row` needs on document line `line` (1 when it does not grow).
qint32 Composer::growLines(const LayoutRow& row, qint32 line) const
{
    if (row.linetype != KindDetail || !row.cangrow)
        return 1;
    const ParameterRef entry = entryOf(m_values.details, row.valueobj + QString::number(line));
    if (!entry || entry->ParType() == 2)
        return 1;
    const QString text = textOf(entry);
    if (text.isEmpty())
        return 1;
    // The floor of 1 covers a text such as "|", which splits into no lines at all.
    return std::max<qint32>(1, static_cast<qint32>(SplitTextToWidth(text, row.width, row.font, m_measure).size()));
}

// Growth is used only when every document line, grown, finds its detail rows.
bool Composer::growthFits(qint32 documentLines) const
{
    // Rows of one name, width and font grow alike: each such column is measured once a line.
    std::vector<const LayoutRow*> columns;
    for (const LayoutRow& row : m_rows) {
        if (row.linetype != KindDetail || !row.cangrow)
            continue;
        const bool known = std::any_of(columns.begin(), columns.end(), [&](const LayoutRow* column) {
            return column->valueobj == row.valueobj && column->width == row.width && column->font == row.font;
        });
        if (!known)
            columns.push_back(&row);
    }
    // Each document line takes as many detail lines as its tallest column: heights 1, 3 and 1 need
    // 5. The loop stops once the page is exceeded.
    qint64 needed = 0;
    for (qint32 line = 1; line <= documentLines && needed <= m_linesPerPage; ++line) {
        qint32 most = 1;
        for (const LayoutRow* column : columns)
            most = std::max(most, growLines(*column, line));
        needed += most;
    }
    return needed <= m_linesPerPage;
}

void Composer::composeSinglePage(qint32 documentLines)
{
    // Decided once for the whole page: if the grown lines do not all fit, no value grows and each
    // stays in its own row.
    const bool grow = growthFits(documentLines);
    newPage();
    for (size_t index = 0; index < m_rows.size(); ++index) {
        const LayoutRow& row = m_rows[index];
        if (placeFixedKind(row))
            continue;
        switch (row.linetype) {
        case KindDetail: {
            const qint32 line = detailLine(row);
            const ParameterRef entry = entryOf(m_values.details, row.valueobj + QString::number(line));
            if (!entry)
                break;
            const QString text = textOf(entry);
            if (!grow || !row.cangrow || entry->ParType() == 2 || text.isEmpty()) {
                placeValue(row, entry);
                break;
            }
            // The value continues on the next rows of its name; rows passed over print nothing.
            const QStringList lines = SplitTextToWidth(text, row.width, row.font, m_measure);
            size_t current = index;
            for (qsizetype n = 0; n < lines.size(); ++n) {
                place(m_rows[current], lines[n], static_cast<qint32>(m_rows[current].width), 0);
                if (n + 1 == lines.size())
                    break;
                size_t next = current + 1;
                while (next < m_rows.size() && m_rows[next].valueobj != row.valueobj)
                    ++next;
                if (next == m_rows.size())
                    break;  // no room left: the rest is not printed over other lines
                current = next;
            }
            index = current;
            m_lastDetailTop = m_rows[current].top;
            break;
        }
        default: break;  // totals print on documents of several pages only
        }
    }
}

void Composer::composeMultiPage(qint32 documentLines, double limit)
{
    // Rounds up: 25 lines at 10 a page give 34 / 10 = 3 pages. The caller comes here only with at
    // least one detail line a page, so the divisor is not zero.
    const qint32 pages = (documentLines + m_linesPerPage - 1) / m_linesPerPage;
    // One total per detail value name; every document line adds to it once.
    std::map<QString, Currency> totals;
    for (const LayoutRow& row : m_rows) {
        if (row.linetype != KindCarried)
            continue;
        if (row.valueobj.startsWith(CarriedPrefix))
            totals.emplace(row.valueobj.mid(4).toLower(), Currency());
        // Raises the limit from the last detail Top to the lowest carried row, so that row still
        // prints on the pages before the last.
        limit = std::max(limit, row.top);
    }
    QSet<QString> added;
    const ParameterRef pageEntry = m_values.headers->Item(QStringLiteral("Pagina"));
    for (qint32 page = 1; page <= pages; ++page) {
        // Set before the rows are walked, because header rows read this entry. It changes the
        // caller's bag, which ends up holding the last page's text, such as "3/3".
        if (pageEntry)
            pageEntry->setValue(Value(QStringLiteral("%1/%2").arg(page).arg(pages)));
        newPage();
        for (const LayoutRow& row : m_rows) {
            // Rows below the limit wait for the last page; leaving the loop here relies on the Top
            // order.
            if (page < pages && row.top > limit)
                break;
            if (placeFixedKind(row))
                continue;
            switch (row.linetype) {
            case KindDetail: {
                const qint32 line = detailLine(row);
                const ParameterRef entry = m_values.details->Item(row.valueobj + QString::number(line));
                if (!entry)
                    break;
                placeValue(row, entry);
                const auto total = totals.find(row.valueobj.toLower());
                const QString key = row.valueobj.toLower() + u'|' + QString::number(line);
                // A value shown by two rows of one line is added once. Only names with a carried
                // row are read as amounts, so other texts cannot raise here.
                if (total != totals.end() && !added.contains(key)) {
                    total->second = total->second + readAmount(textOf(entry));
                    added.insert(key);
                }
                break;
            }
            case KindBrought:
            case KindCarried: {
                if ((row.linetype == KindBrought && page == 1) || (row.linetype == KindCarried && page == pages))
                    break;
                // The total holds what the rows walked so far have added: lines of 100 and 50 on
                // page 1 carry 150.00 below them, and page 2 brings 150.00 forward above its own.
                // Without a matching carried row there is no total, and the row's own name prints.
                const auto total = totals.find(row.valueobj.mid(4).toLower());
                if (total == totals.end())
                    place(row, row.valueobj, static_cast<qint32>(row.width), 0);
                else
                    place(row, formatTotal(total->second), static_cast<qint32>(row.width), RightAligned);
                break;
            }
            default: break;
            }
        }
    }
}

ComposedForm Composer::compose()
{
    if (m_rows.empty())
        return m_form;
    // The first row's page settings stand for the whole form.
    const LayoutRow& first = m_rows.front();
    m_form.landscape = first.page.orientation == PageLandscape;
    m_form.pageWidth = m_form.landscape ? first.page.width : PortraitWidth;
    m_form.pageHeight = first.page.height;

    if (!m_values.details)
        throw NvError(rt::ObjectNotSet, QStringLiteral("Falta la lista de valores del detalle"), Source);
    const ParameterRef rowsEntry = m_values.details->Item(QStringLiteral("Rows"));
    if (!rowsEntry)
        throw NvError(rt::InvalidArgument, QStringLiteral("Falta el valor Rows del detalle"), Source);
    const double documentLines = roundHalfEven(readAmount(textOf(rowsEntry)).toDouble());
    // Checked before the narrowing cast below. Zero and negative counts pass and take the
    // single-page path.
    if (documentLines < std::numeric_limits<qint16>::min() || documentLines > std::numeric_limits<qint16>::max())
        throw NvError(rt::Overflow, QStringLiteral("Rows fuera de rango"), Source);

    double limit = 0;
    for (const LayoutRow& row : m_rows) {
        // The zero test counts a first detail row at Top 0, which would otherwise equal the
        // starting limit. Afterwards the limit is the last detail row's Top.
        if (row.linetype == KindDetail && (m_linesPerPage == 0 || row.top != limit)) {
            ++m_linesPerPage;
            limit = row.top;
        }
    }
    const auto lines = static_cast<qint32>(documentLines);
    // A layout without detail rows prints its header and footer once.
    if (m_linesPerPage == 0 || lines <= m_linesPerPage) {
        composeSinglePage(lines);
        return m_form;
    }
    if (!m_values.headers)
        throw NvError(rt::ObjectNotSet, QStringLiteral("Falta la lista de valores del encabezado"), Source);
    composeMultiPage(lines, limit);
    return m_form;
}

}  // namespace

QStringList SplitTextToWidth(const QString& text, double width, const ItemFont& font, const TextWidth& measure)
{
    QStringList lines;
    QString line;
    double lineWidth = 0;
    QString word;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool bar = c == u'|';
        if (!bar)
            word += c;
        if (c != u' ' && !bar && i + 1 < text.size())
            continue;
        if (!word.isEmpty()) {
            const double wordWidth = measure(font, word);
            // Widths include a word's trailing blank. At 100 a character and width 500, "ab cd ef"
            // breaks after "ab " because 300 + 300 is too wide, then "cd ef" fits exactly.
            if (line.isEmpty() || lineWidth + wordWidth <= width) {
                line += word;
                lineWidth += wordWidth;
            } else {
                lines << line;
                line = word;
                lineWidth = wordWidth;
            }
            word.clear();
        }
        // A bar with no text before it on the line adds nothing, so "a||b" gives two lines, not
        // three.
        if (bar && !line.isEmpty()) {
            lines << line;
            line.clear();
            lineWidth = 0;
        }
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

ComposedForm composeForm(const std::vector<LayoutRow>& rows, const FormValues& values, const TextWidth& measure)
{
    return Composer(rows, values, measure).compose();
}

}  // namespace nv::forms
