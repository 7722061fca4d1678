#pragma once

#include "app/admin/users/LibraryDialog.h"

#include <QList>

class QDate;
class QDateEdit;
class QVBoxLayout;

namespace nv {

// The base of the period dialogs: Enter in a list, an entry box or a check
// box moves on even where the accept button is the default, and Enter on a
// focused button presses it (no button is an automatic default). Tab follows
// the dialog's reading order, its buttons after the controls they act on.
class PeriodDialog : public LibraryDialog {
    Q_OBJECT

protected:
    explicit PeriodDialog(QWidget* parent);

    // A date box ("dd/MM/yyyy", with its calendar) holding `date`.
    QDateEdit* makePicker(const QString& name, const QDate& date);
    // The buttons one under the other at the dialog's side.
    static QVBoxLayout* buttonColumn(const QList<QPushButton*>& buttons);

    // Enter in `focused` moves to the next control. By default: controls
    // named "Combo…", "Text…", "txt…", "cmb…" or "Check…".
    virtual bool entersMoveOn(const QWidget* focused) const;

    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool m_tabOrderSet = false;
};

}  // namespace nv
