#pragma once

#include <QString>

class QLineEdit;

namespace nv {

// At least as wide as `widest` shows in the box, its frame and margins included.
void fitTextWidth(QLineEdit& box, const QString& widest);

// Widens a box that shows amounts in `pattern` so that a figure in the hundred
// millions, negative too, shows whole. A right-aligned box narrower than its
// figure shows only the figure's tail ("000.00" for 5,000.00).
void fitFigureWidth(QLineEdit& box, const QString& pattern);

// Widens a box that holds a document number of up to `digits` digits so that
// the whole number shows: a layout would otherwise squeeze it to its blanks.
void fitNumberWidth(QLineEdit& box, int digits);

}  // namespace nv
