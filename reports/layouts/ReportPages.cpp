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

constexpr qint32 LetterShort = 12240;
constexpr qint32 LetterLong = 15840;
constexpr qint32 ColumnGap = 100;

QString fillCodes(QString text, int page, int count, const QString& today)
{
    text.replace(QLatin1String("%p"), QString::number(page));
    text.replace(QLatin1String("%P"), QString::number(count));
    text.replace(QLatin1String("%D"), today);
    return text;
}

}  // namespace

QString longSpanishDate(const QDate& date)
{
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
    out.leftMargin = std::max(0, settings.leftMargin);
    const qint32 usable = out.pageWidth - RightMargin;
    if (out.leftMargin + layout.width > usable)
        out.leftMargin = std::max(0, usable - layout.width);
    if (layout.width > usable)
        out.scale = double(usable) / double(layout.width);
    // Margins too big for any body: keep a body of at least a quarter page.
    const qint32 minBody = out.pageHeight / 4;
    if (out.bodyHeight() < minBody) {
        out.topMargin = std::min(out.topMargin, (out.pageHeight - minBody) / 2);
        out.bottomMargin = std::min(out.bottomMargin, out.pageHeight - minBody - out.topMargin);
    }

    Band header;
    for (const LayoutSection& s : layout.sections) {
        if (s.kind == SectionKind::PageHeader)
            header = sectionBand(s);
    }
    const qint32 body = out.bodyHeight();
    qint32 y = 0;
    auto place = [&](const Band& band) {
        for (const BandItem& item : band.items)
            out.pages.back().push_back({item, y + item.y});
        y += band.height;
    };
    auto newPage = [&] {
        out.pages.emplace_back();
        y = 0;
        place(header);
    };
    newPage();
    bool bodyOnPage = false;
    for (const Band& band : bands) {
        if (band.kind == SectionKind::ReportHeader) {
            // Before the first page header.
            for (PlacedItem& placed : out.pages.back())
                placed.y += band.height;
            for (const BandItem& item : band.items)
                out.pages.back().push_back({item, item.y});
            y += band.height;
            continue;
        }
        if (bodyOnPage && y + band.height > body) {
            newPage();
            bodyOnPage = false;
        }
        place(band);
        bodyOnPage = true;
    }
    const int count = int(out.pages.size());
    const QString today = longSpanishDate(settings.today);
    for (int p = 0; p < count; ++p) {
        for (PlacedItem& placed : out.pages[size_t(p)])
            placed.item.text = fillCodes(placed.item.text, p + 1, count, today);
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
            out += QStringLiteral("%1 %2 %3\n").arg(placed.y).arg(placed.item.x).arg(text);
        }
    }
    return out;
}

void fillPrinter(const LaidOutReport& report, clsVirtualPrinter& printer, const TextMeasurer& measurer)
{
    printer.Clear();
    printer.setOrientation(report.orientation == PageOrientation::Landscape ? VPOrientationLandscape
                                                                            : VPOrientationPortrait);
    printer.setPageSize(VPLetterSize);
    printer.setScaleMode(VPScaleTwips);
    printer.setTopMargin(report.topMargin);
    printer.setBottomMargin(report.bottomMargin);
    printer.setLeftMargin(report.leftMargin);
    const qint32 body = report.bodyHeight();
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
        return &*it;
    };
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
    for (size_t p = 0; p < report.pages.size(); ++p) {
        const qint32 top = qint32(p) * body;
        for (const PlacedItem& placed : report.pages[p]) {
            const BandItem& item = placed.item;
            const qint32 across = qRound(item.x * k);
            qint32 width = qRound(item.width * k);
            if (item.kind == ControlKind::Rule) {
                printer.DrawLine(top + placed.y, across, width, qint16(std::max(1, item.height)));
                continue;
            }
            // A gap before the next column.
            if (item.align == Align::Right)
                width = std::max(0, width - ColumnGap);
            Style& style = *fontOf(item);
            QStringList lines = item.text.split(QLatin1Char('\n'));
            if (item.grows && lines.size() == 1 && widthOf(style, item.text) > width)
                lines = wrapWords(item.text, width, [&](const QString& t) { return widthOf(style, t); });
            for (int i = 0; i < lines.size(); ++i) {
                QString text = lines.at(i);
                if (text.trimmed().isEmpty())
                    continue;
                // Measured once: cut to its box, then placed by its alignment.
                double measured = widthOf(style, text);
                if (measured > width && width > 0) {
                    text = text.left(qsizetype(double(text.size()) * double(width) / measured));
                    measured = measurer.width(*style.font, text);
                }
                auto placedText = std::make_shared<clsVirtualPrinterItem>();
                placedText->text = text;
                placedText->X = top + placed.y + i * LineHeight;
                placedText->Font = style.font;
                placedText->TextWidth = qRound(measured);
                placedText->TextHeight = style.height;
                const qint32 free = std::max(0, width - qRound(measured));
                placedText->Y = across + (item.align == Align::Right ? free : item.align == Align::Centre ? free / 2 : 0);
                printer.add(placedText);
            }
        }
    }
}

}  // namespace nv::report
