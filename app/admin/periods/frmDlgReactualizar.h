#pragma once

#include "app/admin/users/LibraryDialog.h"

namespace nv {

// The warning before a year's recalculation: "Continuar" sets `choice`,
// "Cerrar" (and Esc, and the close box) leaves it false.
class frmDlgReactualizar : public LibraryDialog {
    Q_OBJECT

public:
    // The program's wording of the warning; a caller may give its own.
    static const QString Warning;

    explicit frmDlgReactualizar(QWidget* parent = nullptr, const QString& warning = Warning);

    bool choice = false;
};

}  // namespace nv
