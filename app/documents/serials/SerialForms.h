#pragma once

#include <QString>

class QFormLayout;
class QLineEdit;
class QWidget;

namespace nv {

// A box that only shows a value: disabled, drawn in `role`'s colour.
QLineEdit* shownBox(const QString& name, QWidget* parent, bool tooltipColour = false);

// The focus goes to the next control that takes Tab, as Tab sends it.
void moveOn(QWidget& from);

// Enter in `control` (or a part of it) moves on as Tab does.
void enterMovesOn(QWidget& control);

}  // namespace nv
