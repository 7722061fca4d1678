#pragma once

#include "controls/widgets/EditorFrame.h"

#include <QSet>

namespace nv {

// The window of a document editor: the editor frame with the keys the
// document editors share.
// - Esc and the close box run the focused field's check, then the editor's
//   own close action, `DocumentAction(CloseMode)`, which asks and hides.
// - Enter moves to the next control (after the field's check) from a control
//   named "cmb..." or "chk...", and from the boxes registered with
//   `setEnterAsTab` (concept, final number, date pickers); elsewhere Enter is
//   left to the control (the grid, the account and number boxes).
// - Ctrl+G reaches `save()` through the gate, as in every editor frame.
class DocumentEditorFrame : public EditorFrame {
    Q_OBJECT
public:
    // The modes of the save road.
    enum ActionMode : qint16 { PrintMode = 1, SaveMode = 2, CloseMode = 3 };

    explicit DocumentEditorFrame(QWidget* parent = nullptr) : EditorFrame(parent) {}

    // Enter in `box` moves on: the concept and final-number boxes, the date pickers.
    void setEnterAsTab(QWidget* box) { m_enterAsTab.insert(box); }

    // Whether Enter moves on from a control of this name ("cmb...", "chk...").
    static bool enterMovesOnByName(const QString& objectName);

protected:
    // The editor's save road: 1 save and print, 2 save, 3 close after asking.
    virtual void DocumentAction(qint16 mode) = 0;
    // The editor's own shortcuts (Ctrl+I, Ctrl+U...), as `isWindowKey`/`windowKey` of the frame.
    virtual bool isEditorKey(const QKeyEvent* event) const;
    virtual void editorKey(QKeyEvent* event);

    bool ownsEnterAndEsc(QWidget* focus) const override;
    bool isWindowKey(const QKeyEvent* event) const final;
    void windowKey(QKeyEvent* event) final;
    void closeEvent(QCloseEvent* event) override;

private:
    QSet<const QWidget*> m_enterAsTab;
};

}  // namespace nv
