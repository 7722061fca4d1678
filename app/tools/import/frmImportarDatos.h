#pragma once

#include "app/tools/RunDialog.h"
#include "exchange/import/ImportDescriptors.h"
#include "library/clsParameters.h"

#include <optional>

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace nv::dataimport {

// "Importar Información": the import targets and the source file. "Importar"
// gives the bag the wizard reads; "Cerrar", Esc and the close box give none.
class frmImportarDatos : public RunDialog {
    Q_OBJECT
public:
    frmImportarDatos(const clsTargetTables& targets, const clsDataSources& sources, const QString& startPath,
                     QWidget* parent = nullptr);

    // What the person chose: the target's row, the file and its type.
    struct Choice {
        int target = -1;
        QString path;
        int filterIndex = 0;
    };
    // Shows a choice made before (an import refused, tried again) in place of the first target.
    void offer(const Choice& choice);
    Choice choice() const;

    // Shows the window modally; the bag when the person chose "Importar".
    std::optional<clsParameters> ShowOpen();

private:
    void selectTarget(int row);
    void browse();
    void importar();
    QString filter() const;
    // The names of the file kinds the selected target takes.
    QString wantedFiles() const;

    const clsTargetTables& m_targets;
    const clsDataSources& m_sources;
    QString m_folder;
    int m_filterIndex = 0;  // the open dialog's last filter; 0 before it was used
    std::optional<clsParameters> m_parameters;
    QListWidget* m_list;
    QLineEdit* m_path;
    QToolButton* m_browse;
    QPushButton* m_importar;
    QPushButton* m_cerrar;
};

}  // namespace nv::dataimport
