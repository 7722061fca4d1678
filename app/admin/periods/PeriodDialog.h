#pragma once

#include "app/admin/users/LibraryDialog.h"

namespace nv {

// The base of the period dialogs: Enter in a list, an entry box or a check
// box moves on even where the accept button is the default, and Enter on a
// focused button presses it (no button is an automatic default).
class PeriodDialog : public LibraryDialog {
    Q_OBJECT

protected:
    explicit PeriodDialog(QWidget* parent);

    // Enter in `focused` moves to the next control. By default: controls
    // named "Combo…", "Text…", "txt…", "cmb…" or "Check…".
    virtual bool entersMoveOn(const QWidget* focused) const;

    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace nv
