/*
 * Places report bands on Letter pages, then turns the pages into measured text and rule pieces for
 * the preview's page model. layOutPages settles paper, margins and scale first, because page
 * breaks depend on the body height they leave, and fills the page codes last, once the number of
 * pages is known. printedPieces wraps, cuts and aligns the texts of that result, and fillPrinter
 * hands the pieces on in the same order. dumpPages shows the laid-out pages before any scaling or
 * cutting.
 */
#include "reports/layouts/ReportPages.h"

#include "printing/preview/TextMeasurer.h"
#include "printing/preview/clsVirtualPrinter.h"

#include <QHash>
#include <functional>
#include <QLocale>
#include <QPair>

#include <algorithm>

namespace nv::report {

namespace {

// Letter paper in twips, 1440 to the inch: 8.5 by 11 inches.
constexpr qint32 LetterShort = 12240;
constexpr qint32 LetterLong = 15840;
constexpr qint32 ColumnGap = 100;

QString fillCodes(QString text, int page, int count, const QString& today)
{
    // Most texts carry no code: they are kept as they are, without a copy.
    if (!text.contains(QLatin1Char('%')))
        return text;
    // The search respects case, so "%P" is left for the next line: "%p / %P" on page 2 of 5
    // becomes "2 / 5".
    text.replace(QLatin1String("%p"), QString::number(page));
    text.replace(QLatin1String("%P"), QString::number(count));
    text.replace(QLatin1String("%D"), today);
    return text;
}

}  // namespace

QString longSpanishDate(const QDate& date)
{
    // The quotes keep "de" as a plain word; unquoted, its "d" would be read as the day.
    return QLocale(QLocale::Spanish, QLocale::ElSalvador).toString(date, QStringLiteral("dddd, d 'de' MMMM 'de' yyyy"));
}

LaidOutReport layOutPages(const ReportLayout& layout, const std::vector<Band>& bands, const PageSettings& settings)
{
    LaidOutReport out;
    out.orientation = settings.orientation;
    const bool landscape = settings.orientation == PageOrientation::Landscape;
    out.pageWidth = landscape ? LetterLong : LetterShort;
    out.pageHeight = landscape ? LetterShort : LetterLong;
    out.topMargin = std::max(0, settings.topMargin);
    out.bottomMargin = std::max(0, settings.bottomMargin);
    out.leftMargin = std::max(PrintableBorder, settings.leftMargin);
    const qint32 right = out.pageWidth - PrintableBorder;
    // In portrait the right limit is 12240 - 360 = 11880. A width of 11500 with a margin of 850
    // would end at 12350, so the margin drops to 380.
    if (out.leftMargin + layout.width > right)
        out.leftMargin = std::max(PrintableBorder, right - layout.width);
    // A width of zero never gets to this division. In portrait 11520 twips are free, so a report
    // 23040 wide gets the scale 0.5.
    if (layout.width > right - PrintableBorder)
        out.scale = double(right - PrintableBorder) / double(layout.width);
    // Margins too big for any body: keep a body of at least a quarter page.
    const qint32 minBody = out.pageHeight / 4;
    if (out.bodyHeight() < minBody) {
        // The top margin gives way first, to at most half of what the smallest body leaves; the
        // bottom margin may keep the rest. In portrait with both margins at 8000, the smallest
        // body is 3960 and each margin becomes 5940.
        out.topMargin = std::min(out.topMargin, (out.pageHeight - minBody) / 2);
        out.bottomMargin = std::min(out.bottomMargin, out.pageHeight - minBody - out.topMargin);
    }

    // With several page header sections the last one counts; with none, the band has no items to
    // place.
    Band header;
    for (const LayoutSection& s : layout.sections) {
        if (s.kind == SectionKind::PageHeader)
            header = sectionBand(s);
    }
    const qint32 body = out.bodyHeight();
    qint32 y = 0;
    auto place = [&](const Band& band, int index) {
        for (const BandItem& item : band.items)
            out.pages.back().push_back({item, y + item.y, index});
        y += band.height;
    };
    auto newPage = [&] {
        out.pages.emplace_back();
        y = 0;
        place(header, -1);
    };
    // Made before any band is seen, so a report without bands still gives one page.
    newPage();
    // Tells whether the page holds a band besides its headers. Only then may a band move to a new
    // page; otherwise one taller than the body would leave a page of headers alone behind it.
    bool bodyOnPage = false;
    for (int index = 0; index < int(bands.size()); ++index) {
        const Band& band = bands[size_t(index)];
        // What is already on the page moves down and this band takes the top. y grows by the same
        // height, so the next band still follows the page header.
        if (band.kind == SectionKind::ReportHeader) {
            // Before the first page header.
            for (PlacedItem& placed : out.pages.back())
                placed.y += band.height;
            for (const BandItem& item : band.items)
                out.pages.back().push_back({item, item.y, index});
            y += band.height;
            continue;
        }
        if (bodyOnPage && y + band.height > body) {
            newPage();
            bodyOnPage = false;
        }
        place(band, index);
        bodyOnPage = true;
    }
    const int count = int(out.pages.size());
    const QString today = longSpanishDate(settings.today);
    for (int p = 0; p < count; ++p) {
        for (PlacedItem& placed : out.pages[size_t(p)])
            placed.item.text = fillCodes(std::move(placed.item.text), p + 1, count, today);
    }
    return out;
}

QString dumpPages(const LaidOutReport& report)
{
    QString out;
    const int count = int(report.pages.size());
    for (int p = 0; p < count; ++p) {
        out += QStringLiteral("page %1/%2\n").arg(p + 1).arg(count);
        for (const PlacedItem& placed : report.pages[size_t(p)]) {
            if (placed.item.kind == ControlKind::Rule) {
                out += QStringLiteral("%1 %2 ----\n").arg(placed.y).arg(placed.item.x);
                continue;
            }
            if (placed.item.text.trimmed().isEmpty())
                continue;
            QString text = placed.item.text;
            text.replace(QLatin1Char('\n'), QLatin1Char('|'));
            // The text goes in last, so a "%1" inside it is not taken for a placeholder.
            out += QStringLiteral("%1 %2 %3\n").arg(placed.y).arg(placed.item.x).arg(text);
        }
    }
    return out;
}

namespace {

// Nothing to print: empty or only what trimmed() takes away.
bool isBlank(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

}  // namespace

std::vector<PrintedPiece> printedPieces(const LaidOutReport& report, const TextMeasurer& measurer)
{
    // Scales widths, positions across and font sizes. Positions down stay as laid out, so the page
    // breaks already made still hold.
    const double k = report.scale;
    // One font object, line height and table of character widths per style:
    // a report has few styles and few distinct characters.
    struct Style {
        FontRef font;
        qint32 height = 0;
        QHash<QChar, double> widths;
    };
    QHash<QPair<double, int>, Style> fonts;
    auto fontOf = [&](const BandItem& item) {
        const QPair<double, int> key{item.fontSize * k, (item.bold ? 1 : 0) | (item.underline ? 2 : 0)};
        auto it = fonts.find(key);
        if (it == fonts.end()) {
            auto font = std::make_shared<StdFont>();
            font->Size = key.first;
            font->Bold = item.bold;
            font->Underline = item.underline;
            it = fonts.insert(key, {font, qRound(measurer.height(*font, QStringLiteral("Ag"))), {}});
        }
        // The address holds until the next insert into fonts, which may move the entries; no font
        // is added while an item uses its style.
        return &*it;
    };
    // Adds up single characters, each measured once per style, which spares a call to the measurer
    // for every text. Any spacing that depends on neighbouring characters is not in the sum.
    auto widthOf = [&](Style& style, const QString& text) {
        double sum = 0;
        for (const QChar c : text) {
            auto known = style.widths.constFind(c);
            if (known == style.widths.cend())
                known = style.widths.insert(c, measurer.width(*style.font, QString(c)));
            sum += *known;
        }
        return sum;
    };
    std::vector<PrintedPiece> pieces;
    size_t items = 0;
    for (const auto& page : report.pages)
        items += page.size();
    pieces.reserve(items);
    for (size_t p = 0; p < report.pages.size(); ++p) {
        for (const PlacedItem& placed : report.pages[p]) {
            const BandItem& item = placed.item;
            const qint32 across = qRound(item.x * k);
            qint32 width = qRound(item.width * k);
            if (item.kind == ControlKind::Rule) {
                PrintedPiece rule;
                // Points into the report, which must therefore outlive the pieces.
                rule.placed = &placed;
                rule.page = int(p);
                rule.down = placed.y;
                rule.across = across;
                rule.width = width;
                rule.rule = true;
                rule.height = std::max(1, item.height);
                pieces.push_back(rule);
                continue;
            }
            // A gap before the next column, scaled with it.
            if (item.align == Align::Right)
                width = std::max(0, width - qRound(ColumnGap * k));
            Style& style = *fontOf(item);
            // Most texts are one line: they are taken as they are, without a list of lines.
            QStringList lines;
            // A text with line breaks keeps just those lines and is not wrapped again; a line too
            // wide is cut below.
            if (item.text.contains(QLatin1Char('\n')))
                lines = item.text.split(QLatin1Char('\n'));
            else if (item.grows && widthOf(style, item.text) > width)
                lines = wrapWords(item.text, width, [&](const QString& t) { return widthOf(style, t); });
            const int lineCount = lines.isEmpty() ? 1 : int(lines.size());
            for (int i = 0; i < lineCount; ++i) {
                PrintedPiece piece;
                piece.placed = &placed;
                piece.page = int(p);
                piece.text = lines.isEmpty() ? item.text : lines.at(i);
                // A blank line gives no piece, but i still counts it, so the lines after it keep
                // their places.
                if (isBlank(piece.text))
                    continue;
                // Measured once: cut to its box, then placed by its alignment.
                double measured = widthOf(style, piece.text);
                // A box without width cuts nothing. Otherwise 12 characters measuring 1200 in a
                // box of 1000 are first cut to 12 * 1000 / 1200 = 10.
                if (measured > width && width > 0) {
                    // Characters differ in width: a cut in proportion may still not fit.
                    piece.text = piece.text.left(qsizetype(double(piece.text.size()) * double(width) / measured));
                    measured = measurer.width(*style.font, piece.text);
                    // Stops at the latest with an empty text, which still becomes a piece marked
                    // as cut.
                    while (measured > width && !piece.text.isEmpty()) {
                        piece.text.chop(1);
                        measured = measurer.width(*style.font, piece.text);
                    }
                    piece.cut = true;
                }
                piece.down = placed.y + i * LineHeight;
                piece.font = style.font;
                piece.width = qRound(measured);
                piece.height = style.height;
                // At scale 1, a right-aligned item at 2000 and 1500 wide has 1400 left after the
                // gap. A text of 400 leaves 1000 free, so it starts at 3000 and ends at 3400, 100
                // before the next column.
                const qint32 free = std::max(0, width - piece.width);
                piece.across = across + (item.align == Align::Right ? free : item.align == Align::Centre ? free / 2 : 0);
                pieces.push_back(std::move(piece));
            }
        }
    }
    return pieces;
}

void fillPrinter(const LaidOutReport& report, clsVirtualPrinter& printer, const TextMeasurer& measurer)
{
    printer.Clear();
    printer.setOrientation(report.orientation == PageOrientation::Landscape ? VPOrientationLandscape
                                                                            : VPOrientationPortrait);
    printer.setPageSize(VPLetterSize);
    printer.setScaleMode(VPScaleTwips);
    // These must be the margins of the layout, since the body height below comes from them. The
    // scale is not passed on: the pieces already carry it.
    printer.setTopMargin(report.topMargin);
    printer.setBottomMargin(report.bottomMargin);
    printer.setLeftMargin(report.leftMargin);
    const qint32 body = report.bodyHeight();
    for (const PrintedPiece& piece : printedPieces(report, measurer)) {
        // With a body of 14400, a piece 500 down on the third page stands at 2 * 14400 + 500 =
        // 29300 in the strip.
        const qint32 top = qint32(piece.page) * body;
        if (piece.rule) {
            printer.DrawLine(top + piece.down, piece.across, piece.width, qint16(piece.height));
            continue;
        }
        // Made with its font: an item left to its default would make a font of its own first.
        printer.add(std::make_shared<clsVirtualPrinterItem>(clsVirtualPrinterItem{.text = piece.text,
                                                                                  .X = top + piece.down,
                                                                                  .Y = piece.across,
                                                                                  .Font = piece.font,
                                                                                  .TextWidth = piece.width,
                                                                                  .TextHeight = piece.height}));
    }
}

}  // namespace nv::report
