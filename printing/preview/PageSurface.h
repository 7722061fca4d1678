#pragma once

#include "printing/preview/VirtualPrinterTypes.h"

namespace nv {

// Where one page is drawn. Coordinates are twips from the left margin (across)
// and from the top of the page body (down).
class PageSurface {
public:
    virtual ~PageSurface() = default;
    virtual void setFont(const StdFont& font) = 0;
    // The text's top-left corner sits at the position.
    virtual void text(qint32 across, qint32 down, const QString& text) = 0;
    // A black filled rectangle.
    virtual void rule(qint32 across, qint32 down, qint32 width, qint32 height) = 0;
};

}  // namespace nv
