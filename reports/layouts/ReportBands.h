#pragma once

#include "reports/layouts/ReportData.h"
#include "reports/layouts/ReportLayout.h"

#include <functional>
#include <vector>

namespace nv {
class TextMeasurer;
}

namespace nv::report {

// One control of a band with its final text; a grown text holds its lines
// separated by '\n'. A label of the page header that grows goes on to a
// second line when its text is wider than its box.
struct BandItem : ControlLook {
    QString text;
};

struct Band {
    SectionKind kind = SectionKind::Detail;
    QString section;
    int level = -1;
    qint32 height = 0;
    std::vector<BandItem> items;
};

// The bands a layout prints for the rows, in print order (the page header
// and page footer aside): report header; per row of each level its group
// header, its rows, its group footer; the detail rows; report footer. A sum
// adds its field over the detail rows of its scope, exactly; a report-footer
// sum that names a report value prints that value. Grown fields wrap by the
// measurer. Raises NvError when a field names a column its level lacks.
std::vector<Band> bandStream(const ReportLayout& layout, const ReportData& data, const TextMeasurer& measurer);

// The band of one section as designed (the page header's, for the pages).
Band sectionBand(const LayoutSection& section);

// Words onto lines no wider than `width` by `measure`; a longer word stays
// whole; a '\n' starts a new line.
QStringList wrapWords(const QString& text, qint32 width, const std::function<double(const QString&)>& measure);

// "section level | name=text ..." lines: the font-free record of the bands.
QString dumpBands(const std::vector<Band>& bands);

}  // namespace nv::report
