/*
 * Strips the shortcuts from the actions directly in a child window's system menu, leaving the
 * actions themselves in place.
 */
#include "controls/widgets/ChildWindowKeys.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QMenu>

namespace nv {

void releaseSystemMenuKeys(QMdiSubWindow& child)
{
    QMenu* menu = child.systemMenu();
    if (!menu)
        return;
    for (QAction* action : menu->actions())
        action->setShortcuts({});
}

}  // namespace nv
