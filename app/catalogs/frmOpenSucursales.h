#pragma once

#include "datalayer/parties/clsCuentaSucursales.h"

#include <QDialog>
#include <functional>
#include <memory>

class QPushButton;

namespace nv {

class AutoText;

// What the account editor asks of the branch editor: add, change and mark
// for deletion one branch of the account's branch list in memory (written
// with the account when it is saved).
class BranchEditor {
public:
    virtual ~BranchEditor() = default;
    // The branch list worked on (iCatalog).
    virtual void setBranches(std::shared_ptr<clsCuentaSucursales> branches) = 0;
    // A new branch of `cuenta`, added to the list; none when refused or cancelled.
    virtual SucursalPtr Add(const QString& cuenta) = 0;
    // The branch of the list with the same code, changed when saved; none when refused.
    virtual SucursalPtr Edit(const SucursalPtr& branch) = 0;
    // Marks the branch for deletion after the user's confirmation.
    virtual bool Remove(const SucursalPtr& branch) = 0;
};

// The branch editor "Sucursal": a modal dialog with the branch's code (read
// only), "Nombre:" and "Ubicación:". The name may not be left blank: the
// focus stays in it and neither button acts. Enter moves on, Ctrl+G saves,
// Esc does nothing; "Cerrar" and the close box ask first about changes.
class frmOpenSucursales : public QDialog, public BranchEditor {
    Q_OBJECT
public:
    static const QString NoCodesLeft;

    // `checkRight` asks the logged-in user's right ("Add", "Edit", "Del").
    explicit frmOpenSucursales(std::function<bool(const QString& action)> checkRight, QWidget* parent = nullptr);

    void setBranches(std::shared_ptr<clsCuentaSucursales> branches) override { m_branches = std::move(branches); }
    SucursalPtr Add(const QString& cuenta) override;
    SucursalPtr Edit(const SucursalPtr& branch) override;
    bool Remove(const SucursalPtr& branch) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Shows the branch; true when "Guardar" wrote the typed texts into it.
    bool editModally(clsSucursal& branch);
    void nameLeft(bool& cancel);
    void saveClicked();
    void closeClicked();
    bool changed() const;
    // Asks about changes: true when the dialog may end (saved or discarded).
    bool settleChanges();

    std::function<bool(const QString&)> m_checkRight;
    std::shared_ptr<clsCuentaSucursales> m_branches;
    AutoText* m_code;
    AutoText* m_name;
    AutoText* m_place;
    QPushButton* m_save = nullptr;
    QString m_shownName;
    QString m_shownPlace;
};

}  // namespace nv
