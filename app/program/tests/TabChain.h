#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace nv::test {

// Walks `window`'s Tab chain with Tab keys from its first focus, as a person
// at the keyboard does (a control that keeps Tab for itself, as a grid does
// between its cells, is left as Tab past its last cell would), and answers one
// line per fault, named `name`: a shown list, grid or editable box the walk
// never reaches, and a list with rows reached without a selected current row.
QStringList tabChainFaults(QWidget& window, const QString& name);

}  // namespace nv::test
