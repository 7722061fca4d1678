#pragma once

#include "app/tools/RunDialog.h"
#include "exchange/import/ImportDescriptors.h"

#include <optional>

class QTreeWidget;

namespace nv::dataimport {

// "Seleccion de Campos": the source's columns beside the receiving fields,
// paired by position; the person moves source columns up and down and checks
// the pairs to import. Required receiving fields come checked, tagged "R".
class frmLibSelectFields : public RunDialog {
    Q_OBJECT
public:
    frmLibSelectFields(const clsLibFields& destination, const QStringList& origin, QWidget* parent = nullptr);

    // Shows the window modally; the chosen pairs, none after "Cancelar".
    std::optional<clsLibFields> choose();

private:
    void move(int step);
    void importar();

    QTreeWidget* m_origin;
    QTreeWidget* m_destination;
    std::optional<clsLibFields> m_selected;
};

}  // namespace nv::dataimport
