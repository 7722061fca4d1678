#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace nv::test {

// Walks `window`'s Tab chain with Tab keys from its first focus, as a person
// at the keyboard does (a grid's cells are tabbed through and out), and
// answers one line per fault, named `name`: a shown list, grid or editable box
// the walk never reaches, a control Tab does not move on from, a list with
// rows reached without a selected current row, and a list of several rows
// over which Down and Up do not move the selected current row. `told`, when
// given, counts the messages shown so far: a box that keeps Tab and says why
// (it must be filled first) is no fault.
QStringList tabChainFaults(QWidget& window, const QString& name, const std::function<qsizetype()>& told = {});

}  // namespace nv::test
