#pragma once

#include "app/browsers/BrowserWindow.h"
#include "app/ledger/frmOpenCuenta.h"

#include <QPointer>
#include <memory>

namespace nv {

class clsCollCuenta;
class clsItemCuenta;
class clsPartidas;

// The chart-of-accounts list "Catalogo de cuentas": one row per account of
// the working year (title accounts in bold), following the chart's events.
// Accounts are added, opened and removed through the account editor.
class frmListCuentaContable : public BrowserWindow {
    Q_OBJECT
public:
    explicit frmListCuentaContable(QWidget* parent = nullptr);
    ~frmListCuentaContable() override;

    // Binds the journal's chart, fills the list and shows the window.
    void ListCatalog(clsPartidas* journal);

    void Add() override;
    void Edit() override;
    void Remove() override;
    void Copy() override;
    void Paste() override {}
    void Filter() override;
    void Totalizar() override;
    void PrintDocument() override {}

    frmOpenCuenta* editor() const { return m_editor; }
    void FillList();

protected:
    void refill() override { FillList(); }
    void yearChanged(const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno) override;
    bool mayClose() override;

private:
    void bind(clsPartidas* journal);
    QString typeName(const QString& typeCode) const;
    ListRow rowOf(const QString& code, const QString& name, const QString& shownType, bool title) const;
    ListRow rowOf(const clsItemCuenta& account) const;
    void putAccount(const std::shared_ptr<clsItemCuenta>& account, bool onlyListed);
    std::shared_ptr<clsItemCuenta> selectedAccount() const;
    // The account of a delete or open: none, after the person was told, when
    // the row no longer shows what the account holds (see stillAsShown).
    std::shared_ptr<clsItemCuenta> selectedAccountAsShown();

    clsPartidas* m_journal = nullptr;
    clsCollCuenta* m_chart = nullptr;
    QPointer<frmOpenCuenta> m_editor;
};

}  // namespace nv
