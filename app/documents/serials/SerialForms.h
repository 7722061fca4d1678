#pragma once

#include <QString>

class QFormLayout;
class QLineEdit;
class QWidget;

namespace nv {

// A box that only shows a value: disabled, drawn in `role`'s colour.
QLineEdit* shownBox(const QString& name, QWidget* parent, bool tooltipColour = false);

// Enter in `box` moves on as Tab does.
void enterMovesOn(QLineEdit& box);

}  // namespace nv
