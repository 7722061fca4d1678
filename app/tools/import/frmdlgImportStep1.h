#pragma once

#include <QDialog>

class QListWidget;

namespace nv::dataimport {

// "Importar": the legacy company to import, from rows "numempre-NomEmpre".
// "Siguiente >" (the default button) takes the selected row; "Cancelar", Esc
// and the close box take none.
class frmdlgImportStep1 : public QDialog {
    Q_OBJECT
public:
    frmdlgImportStep1(const QStringList& companies, QWidget* parent = nullptr);

    // Shows the window modally; the chosen company's number (the row's first
    // two characters), empty when none was chosen.
    QString choose();

private:
    QListWidget* m_list;
    bool m_choice = false;
};

}  // namespace nv::dataimport
