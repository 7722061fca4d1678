#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class QJsonObject;

namespace nv::report {

enum class SectionKind { ReportHeader, PageHeader, GroupHeader, Detail, GroupFooter, PageFooter, ReportFooter };
enum class ControlKind { Label, Field, Sum, Rule };
enum class Align { Left, Centre, Right };

// Where and how a control prints: its place in twips from its section's
// top-left corner, its alignment and its font.
struct ControlLook {
    ControlKind kind = ControlKind::Label;
    QString name;
    qint32 x = 0;
    qint32 y = 0;
    qint32 width = 0;
    qint32 height = 0;
    Align align = Align::Left;
    bool grows = false;  // wraps downwards to fit its text
    bool bold = false;
    bool underline = false;
    double fontSize = 8;
};

// One control of a section.
struct LayoutControl : ControlLook {
    QString caption;  // labels; "%p", "%P" and "%D" are filled when the pages are made
    QString member;   // the data level a field or sum reads (sums: the detail level)
    QString field;    // column name, letter case ignored
    QString format;
};

struct LayoutSection {
    SectionKind kind = SectionKind::Detail;
    QString name;
    int level = -1;  // group sections: 0 is the outermost level
    qint32 height = 0;
    std::vector<LayoutControl> controls;
};

// A report layout: its sections in print order (report header, page header,
// group headers outermost first, detail, group footers innermost first, page
// footer, report footer). Built from a layout data file of resources/layouts.
class ReportLayout {
public:
    QString name;
    qint32 width = 0;  // the report's width in twips
    QStringList members;  // level names, outermost first; the last is the detail's
    std::vector<LayoutSection> sections;

    // The section by name (letter case ignored), or none.
    LayoutSection* section(const QString& sectionName);
    const LayoutSection* section(const QString& sectionName) const;
    // Sets a label's caption; false when the section or label is missing.
    bool setCaption(const QString& sectionName, const QString& controlName, const QString& text);
    const LayoutControl* control(const QString& sectionName, const QString& controlName) const;

    // The columns the layout reads from level `level` (0 outermost; the last
    // is the detail, whose columns include every summed one), once each.
    QStringList fieldsOf(int level) const;

    // Compiles a layout data file's description into placed sections.
    static ReportLayout fromJson(const QJsonObject& description);
    // Reads `<folder>/<name>.json`; raises NvError when missing or malformed.
    static ReportLayout load(const QString& folder, const QString& name);
};

inline constexpr qint32 LineHeight = 240;

}  // namespace nv::report
