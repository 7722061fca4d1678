#pragma once

#include "app/tools/RunDialog.h"

class QTreeWidget;

namespace nv::dataimport {

// "Seleccion de tablas": one of the source's tables, by double click, Enter
// on a row or "Cerrar" with a row selected; Esc chooses none.
class frmSelectTable : public RunDialog {
    Q_OBJECT
public:
    frmSelectTable(const QStringList& tables, QWidget* parent = nullptr);

    // Shows the window modally; the chosen table, empty when none.
    QString choose();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void close(bool keepSelection);

    QTreeWidget* m_list;
    QString m_chosen;
};

}  // namespace nv::dataimport
