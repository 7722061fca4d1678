#pragma once

#include <QDialog>

class QTreeWidget;

namespace nv {

// The modal list of the error texts an operation collected, one per line,
// closed by "Cerrar" (or Esc, or the close box).
class frmDlgShowError : public QDialog {
    Q_OBJECT
public:
    explicit frmDlgShowError(QWidget* owner = nullptr);

    // Empties the list and adds one line per text.
    void setErrors(const QStringList& errors);

    // Shows `errors` modally over `owner`.
    static void showErrors(const QStringList& errors, QWidget* owner = nullptr);

private:
    QTreeWidget* m_list;
};

}  // namespace nv
