#pragma once

#include "printing/forms/PageRules.h"

#include <QString>

namespace nv::forms {

// Item kinds of a layout (the stored `linetype`).
enum ItemKind : qint32 {
    KindText = 1,      // fixed text
    KindDetail = 2,    // a value of each document line
    KindHeader = 3,    // a header or footer value
    KindBrought = 4,   // brought-forward total
    KindCarried = 5,   // carried-forward total
    KindAnnex = 6,     // a value of each annex line
};

// Font of an item, in points.
struct ItemFont {
    QString name = QStringLiteral("Arial");
    double size = 10.0;
    bool bold = false;
    bool italic = false;

    bool operator==(const ItemFont&) const = default;
};

// One stored item of a layout, in twips from the page's top-left corner.
struct LayoutRow {
    qint32 linetype = KindText;
    QString valueobj;
    double top = 0;
    double left = 0;
    double width = 0;
    double height = 0;
    ItemFont font;
    bool cangrow = false;
    LayoutPage page;

    bool operator==(const LayoutRow&) const = default;
};

}  // namespace nv::forms
