#pragma once

#include "printing/statements/DesignGrid.h"

#include <optional>

class QWidget;

namespace nv::statements {

// The font dialog of the designer, behind an interface so tests can script it.
class FontChooser {
public:
    virtual ~FontChooser() = default;
    // The chosen name, size, bold and italic, preset from `current`; none
    // when the person cancels.
    virtual std::optional<CellFormat> choose(const CellFormat& current, QWidget* parent) = 0;
};

// Qt's font dialog, without effects.
class QtFontChooser : public FontChooser {
public:
    std::optional<CellFormat> choose(const CellFormat& current, QWidget* parent) override;
};

}  // namespace nv::statements
