#pragma once

#include "printing/preview/clsVirtualPrinter.h"

#include <QStringList>

namespace nv::test {

// The items of a page model in order, one a line: "X Y [font] text" or
// "X Y [rule cols pen P]". Measured widths are left out: they follow the fonts installed.
inline QStringList pageDump(const clsVirtualPrinter& pages)
{
    QStringList lines;
    for (const ItemRef& item : pages.items()) {
        const QString place = QStringLiteral("%1 %2 ").arg(item->X).arg(item->Y);
        if (item->TypeLine == 1) {
            lines << place + QStringLiteral("[rule %1 pen %2]").arg(item->LineCols).arg(item->LinePen);
            continue;
        }
        const StdFont& font = *item->Font;
        const QString weight = font.Bold ? QStringLiteral(" bold") : QString();
        lines << place + QStringLiteral("[%1 %2%3] ").arg(font.Name).arg(font.Size).arg(weight) + item->text;
    }
    return lines;
}

}  // namespace nv::test
