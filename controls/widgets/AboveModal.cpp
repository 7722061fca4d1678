#include "controls/widgets/AboveModal.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace nv {

void showAboveModal(QWidget& window)
{
    window.show();
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* own = window.windowHandle();
    if (!modal || modal == &window || !own || !modal->windowHandle())
        return;
    // A modal dialog blocks every window but its own: the window becomes one of its own.
    own->setTransientParent(modal->windowHandle());
    QPointer<QWidget> kept(&window);
    QObject::connect(modal->windowHandle(), &QWindow::visibleChanged, &window, [kept](bool visible) {
        if (visible || !kept || !kept->windowHandle())
            return;
        QWidget* parent = kept->parentWidget();
        kept->windowHandle()->setTransientParent(parent ? parent->window()->windowHandle() : nullptr);
    });
}

}  // namespace nv
