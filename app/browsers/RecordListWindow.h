#pragma once

#include "app/shell/ListWindow.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QMdiSubWindow;

namespace nv {

class ctlListRecord;
class frmMainSystem;

// Shows `window` as a child window of `main` (placed there once, kept in
// `sub`), in front; without a main window it shows on its own.
void showChildWindow(QWidget& window, QPointer<QMdiSubWindow>& sub, frmMainSystem* main);
bool childWindowShown(const QWidget& window, const QMdiSubWindow* sub);
// The list of a list window takes the focus as the window opens, and again
// once the menu that opened it has given the focus back to where it was.
void focusListOf(QWidget& window, QWidget& list);

// The frame of the list windows on the record list: the window holds the one
// list `ctlListRecord1`; its "Cerrar" command and Esc close the window.
class RecordListWindow : public QWidget, public RefreshingWindow {
    Q_OBJECT

public:
    ctlListRecord* list() const { return m_list; }
    // Reads the list's rows again.
    void Refresh() override;
    bool isShown() const { return childWindowShown(*this, m_sub); }

protected:
    RecordListWindow(const QString& name, const QString& caption, QWidget* parent = nullptr);

    void showIn(frmMainSystem* main);
    void closeWindow();
    // Runs a handler under the error convention, with the window's name.
    void guarded(const std::function<void()>& action) const;
    void keyPressEvent(QKeyEvent* event) override;

private:
    ctlListRecord* m_list;
    QPointer<QMdiSubWindow> m_sub;
};

}  // namespace nv
