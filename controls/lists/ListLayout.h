#pragma once

#include <QList>
#include <QString>

#include <array>

namespace nv {

// One column of a list layout file.
struct LayoutColumn {
    QString field;     // ColFieldname: the source field shown, also the column's key
    QString caption;   // ColCaption
    qint32 widthPercent = 0;  // ColWidth: percent of the list's width
    qint16 alignment = 0;     // ColAligment: 0 left, 1 right, 2 centred
};

// One tab strip definition: a default tab, then one tab per row of its query.
struct TabDefinition {
    QString tabID;
    QString tabName;
    QString tabSQLSource;  // rows: value, caption
    QString tabFieldname;  // what a data tab compares with its value
    QString tabDefFunc;    // what the default tab compares
    QString tabDefValue;   // the default tab's key and pattern
    QString tabDefCaption;
};

// A list layout file: the XML document "lrfmt" naming a list's source query,
// key field, line limit, columns, two tab strips and the filter builder's fields.
struct ListLayout {
    static constexpr qint32 DefaultLineLimit = 1000;

    QString caption;
    QString key;
    QString source;  // ListSQLSource, used as a derived table
    qint32 lineLimit = DefaultLineLimit;
    QList<LayoutColumn> columns;
    // The strips the file defines (at most two); a strip without one has no tabs.
    QList<TabDefinition> tabs;
    QString filtersXml;  // the whole Filters element

    // Reads a layout file; `withTabs` makes the Tabs element required. Raises
    // NvError naming the file and the fault for a file that cannot be read, is
    // no XML, or lacks an element or a number the format requires.
    static ListLayout load(const QString& path, bool withTabs);

    // Writes `lineLimit` as the file's ListMaxLineas, leaving the rest as it
    // was. A file that cannot be read or has no lrfmt element is left alone
    // (false); a failed write raises and leaves the file as it was.
    static bool saveLineLimit(const QString& path, qint32 lineLimit);

    // The file a layout name means: empty is the installation's default
    // "conf/lrfmt.conf"; a relative name lies in the resource folder; "\" reads as "/".
    static QString resolvePath(const QString& name);
};

}  // namespace nv
