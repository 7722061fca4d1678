#pragma once

#include "printing/preview/VirtualPrinterTypes.h"

namespace nv {

// Measures one line of text in twips for a font, the same on every device.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual double width(const StdFont& font, const QString& text) const = 0;
    virtual double height(const StdFont& font, const QString& text) const = 0;
};

}  // namespace nv
