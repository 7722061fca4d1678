/*
 * Shows the font dialog preset from a cell's format and merges the answer back into a copy of it.
 */
#include "printing/statements/designer/FontChooser.h"

#include <QFontDialog>

namespace nv::statements {

std::optional<CellFormat> QtFontChooser::choose(const CellFormat& current, QWidget* parent)
{
    QFont preset(current.fontName);
    // A stored size of 0 opens the dialog at 9.75 points.
    preset.setPointSizeF(current.fontSize > 0 ? current.fontSize : 9.75);
    preset.setBold(current.bold);
    preset.setItalic(current.italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, preset, parent, QStringLiteral("Fuente"),
                                              QFontDialog::DontUseNativeDialog | QFontDialog::ScalableFonts);
    if (!ok)
        return std::nullopt;
    // Starting from `current` carries over the alignment and the underline, which the lines below
    // leave alone.
    CellFormat result = current;
    result.fontName = chosen.family();
    result.fontSize = chosen.pointSizeF();
    result.bold = chosen.bold();
    result.italic = chosen.italic();
    return result;
}

}  // namespace nv::statements
