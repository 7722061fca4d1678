#pragma once

#include "printing/preview/VirtualPrinterTypes.h"
#include "reports/layouts/ReportBands.h"

#include <QDate>

#include <vector>

namespace nv {
class clsVirtualPrinter;
class TextMeasurer;
}

namespace nv::report {

enum class PageOrientation { Portrait = 1, Landscape = 2 };

// The page of a run: Letter paper in the run's orientation, margins in twips.
struct PageSettings {
    PageOrientation orientation = PageOrientation::Portrait;
    qint32 topMargin = 0;
    qint32 bottomMargin = 0;
    qint32 leftMargin = 0;
    QDate today;  // for "%D"
};

// What printers leave unprinted at the paper's left and right edges: a
// quarter inch. Reports keep within it, whatever the workstation's margin.
inline constexpr qint32 PrintableBorder = 360;

struct PlacedItem {
    BandItem item;
    qint32 y = 0;     // down from the top of the page body
    int band = -1;    // its band in the stream; -1 for the page header
};

// Bands laid out on pages: the page header on every page (after the report
// header on the first), bands never split, "%p", "%P" and "%D" filled.
struct LaidOutReport {
    PageOrientation orientation = PageOrientation::Portrait;
    qint32 pageWidth = 0;
    qint32 pageHeight = 0;
    qint32 topMargin = 0;
    qint32 bottomMargin = 0;
    qint32 leftMargin = 0;
    double scale = 1;  // below 1 when the report is wider than the paper
    std::vector<std::vector<PlacedItem>> pages;

    qint32 bodyHeight() const { return pageHeight - topMargin - bottomMargin; }
};

// When the report and its margins are wider than the printable width, the
// left margin shrinks first (down to the printable border), then the page
// scales; it never fails.
LaidOutReport layOutPages(const ReportLayout& layout, const std::vector<Band>& bands, const PageSettings& settings);

// "page k/N" then one "y x text" line per item, in page order.
QString dumpPages(const LaidOutReport& report);

// One text line or rule as it prints, in twips: a text cut to its box (less
// a gap before the next column when right-aligned) and aligned in it.
struct PrintedPiece {
    const PlacedItem* placed = nullptr;
    int page = 0;        // from 0
    qint32 down = 0;     // from the top of the page body
    qint32 across = 0;   // from the left margin
    qint32 width = 0;    // the text's measured width, or the rule's
    bool rule = false;
    QString text;
    bool cut = false;    // the text lost characters to its box
    FontRef font;
    qint32 height = 0;
};

// The pieces of every page, in page and item order; texts are measured by
// `measurer`.
std::vector<PrintedPiece> printedPieces(const LaidOutReport& report, const TextMeasurer& measurer);

// Puts the pieces into the page model, one page per band of its strip.
void fillPrinter(const LaidOutReport& report, clsVirtualPrinter& printer, const TextMeasurer& measurer);

// The long Spanish date of "%D" ("jueves, 17 de diciembre de 2026").
QString longSpanishDate(const QDate& date);

}  // namespace nv::report
