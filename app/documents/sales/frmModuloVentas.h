#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QPushButton;

namespace nv {

class clsBodega;
class clsBodegas;
class clsEfectivo;
class clsEfectivos;
class clsTipoTransaccion;
class clsTipoTransacciones;

// The opening dialog of a new sales document: cash box, warehouse and type.
class frmModuloVentas : public QDialog {
    Q_OBJECT
public:
    explicit frmModuloVentas(QWidget* parent = nullptr);
    // The title and whether the browser's selected type restricts the type list.
    frmModuloVentas(const QString& title, bool followsBrowser, QWidget* parent);
    ~frmModuloVentas() override;

    // Fills the lists and shows the dialog modally; returns at once after a refusal message.
    void ShowOptions(clsEfectivos& cash, clsBodegas& warehouses, clsTipoTransacciones& types);
    // A preset warehouse the user may not change.
    void setWarehouseFixed(bool fixed);

    std::shared_ptr<clsEfectivo> iEfectivo;
    std::shared_ptr<clsBodega> iBodega;
    std::shared_ptr<clsTipoTransaccion> iTipoT;
    int choice = 0;

protected:
    void accept() override;
    void reject() override;
    QComboBox* m_cash;
    QComboBox* m_warehouse;
    QComboBox* m_type;
    clsEfectivos* m_cashList = nullptr;
    clsBodegas* m_warehouseList = nullptr;
    clsTipoTransacciones* m_typeList = nullptr;
    bool m_followsBrowser = true;
};

}  // namespace nv
