#pragma once

#include "printing/forms/LayoutRow.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace nv {
class clsParameters;
}

namespace nv::forms {

// A text's width in twips in a font.
using TextWidth = std::function<double(const ItemFont& font, const QString& text)>;

// The lines of `text` within `width` twips: words stay whole (a blank stays at
// the end of the word before it), a word that does not fit starts the next
// line, a word wider than the width keeps a line of its own, and "|" ends the
// line after the word before it.
QStringList SplitTextToWidth(const QString& text, double width, const ItemFont& font, const TextWidth& measure);

// One text placed on a page: `top` down and `left` across from the page's
// corner, in twips. `size` > 0 cuts the text to that width; alignment 7
// right-aligns it within `size`, 0 leaves it at `left`.
struct PlacedText {
    QString text;
    double top = 0;
    double left = 0;
    ItemFont font;
    qint32 size = 0;
    qint16 alignment = 0;

    bool operator==(const PlacedText&) const = default;
};

struct ComposedPage {
    std::vector<PlacedText> texts;
};

// A document's values laid on a print-form layout, page by page.
struct ComposedForm {
    std::vector<ComposedPage> pages;
    qint32 pageWidth = 0;
    qint32 pageHeight = 0;
    bool landscape = false;
};

// The values of one document. The header bag's "Pagina" takes each page's
// number on a document of several pages.
struct FormValues {
    std::shared_ptr<clsParameters> details;  // "Rows" and <name><line>
    std::shared_ptr<clsParameters> annexes;  // optional: <name><line>
    std::shared_ptr<clsParameters> headers;  // <name>
};

// Fills a layout (rows in Top, Left order) with one document's values.
// Raises, composing nothing, when the detail bag or its "Rows" is missing, a
// document of several pages has no header bag, or an amount to carry does not read.
ComposedForm composeForm(const std::vector<LayoutRow>& rows, const FormValues& values, const TextWidth& measure);

}  // namespace nv::forms
