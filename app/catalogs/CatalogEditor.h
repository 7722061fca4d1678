#pragma once

#include <QWidget>

class QMdiSubWindow;

namespace nv {

// The frame of the article and account editors: a modeless child window of
// the main window that hides instead of closing and is reused for the next
// article or account. Esc and "Cerrar" close it, asking first when the user
// changed something; Enter on a list or a check box moves to the next
// control; Ctrl+G saves once the field being left accepts its text.
class CatalogEditor : public QWidget {
    Q_OBJECT
public:
    explicit CatalogEditor(QWidget* parent = nullptr);

    // Shown in the main window (when there is one) and brought to the front.
    void showEditor();
    // Hidden without a question.
    void hideEditor();
    bool isShown() const;

    // Whether the user changed something since the window was filled or saved.
    bool isDirty() const { return m_dirty; }
    void setDirty(bool dirty) { m_dirty = dirty; }

    // Before unsaved changes would be lost: true when the window may let them
    // go (nothing changed, saved, or the user chose to discard them).
    bool settleUnsavedWork();

    // "Cerrar": hides the window unless the user keeps the unsaved changes.
    void closeEditor();

protected:
    // "Guardar": true when the window saved and hid itself.
    virtual bool save() = 0;

    // Marks the window dirty on every change the user makes in a control
    // below `root`, and routes Esc, Enter and Ctrl+G; call once the controls exist.
    void watchControls(QWidget* root);
    // The main window's child that holds this window, none outside it.
    QMdiSubWindow* subWindow() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void saveFromKey();
    bool m_dirty = false;
};

}  // namespace nv
