#pragma once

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

inline constexpr qint32 RightMargin = 100;

struct PlacedItem {
    BandItem item;
    qint32 y = 0;  // down from the top of the page body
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

// When the report and its margins are wider than the paper, the left margin
// shrinks first, then the page scales; it never fails.
LaidOutReport layOutPages(const ReportLayout& layout, const std::vector<Band>& bands, const PageSettings& settings);

// "page k/N" then one "y x text" line per item, in page order.
QString dumpPages(const LaidOutReport& report);

// Puts the pages into the page model, one page per band of its strip; texts
// are measured by the model's measurer, cut to their box and aligned in it.
void fillPrinter(const LaidOutReport& report, clsVirtualPrinter& printer, const TextMeasurer& measurer);

// The long Spanish date of "%D" ("jueves, 17 de diciembre de 2026").
QString longSpanishDate(const QDate& date);

}  // namespace nv::report
