#pragma once

#include "app/admin/users/LibraryDialog.h"

namespace nv {

// The warning before a year's recalculation: "Continuar" sets `choice`,
// "Cerrar" (and Esc, and the close box) leaves it false.
class frmDlgReactualizar : public LibraryDialog {
    Q_OBJECT

public:
    explicit frmDlgReactualizar(QWidget* parent = nullptr);

    bool choice = false;
};

}  // namespace nv
