#pragma once

#include <QDialog>
#include <memory>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;

namespace nv {

class clsBodega;
class clsBodegas;
class clsTipoTransaccion;
class clsTipoTransacciones;

// What the inventory option dialogs share: lists of "code name" entries
// found again by their first two characters, "Continuar" and "Salir", the
// checks of the two collections, and the close box counted as "Salir".
class StockOptionDialog : public QDialog {
    Q_OBJECT
public:
    enum Choice : qint16 { None = 0, Continuar = 1, Salir = 2 };

    // The answers survive the window: they are the dialog's, read after ShowOptions.
    std::shared_ptr<clsBodega> iBodega;
    std::shared_ptr<clsTipoTransaccion> iTipoT;
    qint16 choice = None;

protected:
    explicit StockOptionDialog(QWidget* parent);

    // Adds a labelled list in the next row of the frame, the list in `column`.
    QComboBox* addList(const QString& label, const QString& name, QLabel** labelOut = nullptr, int column = 1);
    QGridLayout* rows() const { return m_rows; }
    // The start of ShowOptions: false (after its message) when either collection is empty.
    bool collectionsUsable(clsBodegas& warehouses, clsTipoTransacciones& types);
    static void fillWarehouses(QComboBox* list, clsBodegas& warehouses);
    // Every type of the inventory editor; false (after its message) when there is none.
    static bool fillTypes(QComboBox* list, clsTipoTransacciones& types);
    // The entry whose code is the warehouse's; the first entry when none is.
    static bool selectWarehouse(QComboBox* list, const clsBodega& warehouse);
    std::shared_ptr<clsBodega> warehouseOf(const QComboBox* list) const;
    std::shared_ptr<clsTipoTransaccion> typeOf(const QComboBox* list) const;
    // "Continuar": with an entry chosen in both lists, the warehouse and the type they name.
    bool takeChoice(const QComboBox* warehouses, const QComboBox* types);
    // Runs the dialog; `accept` fills the answers when "Continuar" may go on.
    void run(const std::function<bool()>& accept);

    void reject() override;
    void keyPressEvent(QKeyEvent* event) override;

    QPushButton* m_continuar;
    QPushButton* m_salir;
    clsBodegas* m_warehouses = nullptr;
    clsTipoTransacciones* m_types = nullptr;

private:
    QGridLayout* m_rows;
};

}  // namespace nv
