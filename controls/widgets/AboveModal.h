#pragma once

class QWidget;

namespace nv {

// Shows a window that lives on beside the dialog it came from (a report's
// preview). While a modal dialog is up the window belongs to it, so it takes
// keys and the mouse above the dialog; once the dialog closes it goes back to
// its own parent. Without a modal dialog it is simply shown.
void showAboveModal(QWidget& window);

}  // namespace nv
