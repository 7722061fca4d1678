#pragma once

#include "controls/widgets/ShownValues.h"
#include "datalayer/stock/clsSeries.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;

namespace nv {

// "Editar Serie": one serial with its article, presence and warehouse; its
// five remarks and the delivered-contract flag are edited and saved. Esc,
// "Cerrar" and the close box ask before an edit is dropped.
class frmOpenSerie : public QDialog {
    Q_OBJECT
public:
    // `customIni`: the workstation's Custom.ini, which may name the remarks.
    explicit frmOpenSerie(const QString& customIni, QWidget* parent = nullptr);

    void setCatalog(clsSeries* catalog) { m_catalog = catalog; }
    // Shows the serial modally; nothing for none.
    void Edit(const SeriePtr& serie);

    // Esc, "Cerrar" and the close box: over changed remarks the person is
    // asked first, and Enter or Esc there keep them on screen.
    void reject() override;

private:
    void save();

    clsSeries* m_catalog = nullptr;
    SeriePtr m_serie;
    QLineEdit* m_serieBox;
    QLineEdit* m_codigo;
    QLineEdit* m_descripcion;
    QLineEdit* m_existe;
    QLineEdit* m_bodega;
    std::array<QLabel*, 5> m_labels{};
    std::array<QLineEdit*, 5> m_remarks{};
    QCheckBox* m_contract;
    ShownValues m_shown;
};

}  // namespace nv
