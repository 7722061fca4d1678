#pragma once

class QWidget;

namespace nv {

// Sets the Tab order of `window`'s controls to the order a person reads its
// layout in: a row's controls from left to right, the rows from top to
// bottom, a form's label before its field, a group's controls where the group
// stands and a tab strip before its pages. Controls the layouts do not place
// keep their places.
void setReadingTabOrder(QWidget& window);

// Whether no control of its window follows `control` before the window's Tab
// order starts again at its first: Enter stops there, since going round would
// take what is typed next into the header unseen (Tab goes round as ever).
bool isLastInTabOrder(const QWidget& control);

}  // namespace nv
