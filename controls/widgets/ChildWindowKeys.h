#pragma once

class QMdiSubWindow;

namespace nv {

// A child window's system menu brings keys of its own (Ctrl+F4 closes it),
// which would shadow the main menu's commands of the same key ("Efectivo")
// whenever the child is active. The menu stays for the mouse; its keys go,
// and Esc or "Cerrar" closes the window as before.
void releaseSystemMenuKeys(QMdiSubWindow& child);

}  // namespace nv
