#pragma once

#include "app/shell/ListWindow.h"
#include "controls/widgets/EditorFrame.h"

namespace nv {

// The article and account editors on the editor frame: shown as a child
// window of the main window, which they keep without its Edit menu's
// "&Borrar" and "&Copiar"; Enter on an option button stays where it is.
// Before the current company or year changes, it settles its unsaved work.
class CatalogEditor : public EditorFrame, public UnsavedWork {
    Q_OBJECT
public:
    explicit CatalogEditor(QWidget* parent = nullptr);

    // Shown in the main window (when there is one), centred and in front.
    void showEditor();
    bool settleUnsavedWork() override { return settleUnsaved(); }

protected:
    bool ownsEnterAndEsc(QWidget* focus) const override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace nv
