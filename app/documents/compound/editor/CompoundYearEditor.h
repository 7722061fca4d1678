#pragma once

#include "app/documents/compound/core/CompoundEditor.h"
#include "app/documents/compound/core/CompoundOpening.h"
#include "app/documents/compound/core/CompoundTransfer.h"
#include "app/documents/compound/editor/frmFacturacionCargo.h"

#include "datalayer/stock/clsArticulo.h"

#include <QHash>
#include <QPointer>

namespace nv {

class clsEmpresa;
class clsTMTransacciones;
class clsTransacciones;
class frmOpenCuentaCliente;

// The compound-invoice editor the list drives: opens a new bundle or a
// stored one of the bound year in frmFacturacionCargo, answers the window's
// look-ups, checks and totals, saves the bundle through the year's bundle
// collection and prints it; removes and voids whole bundles.
class CompoundYearEditor : public CompoundEditor, private frmFacturacionCargo::Binding {
public:
    CompoundYearEditor();
    ~CompoundYearEditor() override;

    void setMainCatalog(YearContext& year) override;
    void Add(const QString& typeTabKey) override;
    void Edit(const TMTransaccionPtr& bundle) override;
    bool Remove(const TMTransaccionPtr& bundle) override;
    void Anular(const TMTransaccionPtr& bundle) override;
    void PrintItem(const TMTransaccionPtr& bundle) override;
    bool isShown() const override;
    void hideEditor() override;

    frmFacturacionCargo* window() const { return m_window; }
    // The invoice totals worked again from the line grid's texts (ComputeTotals).
    void computeTotals() override;
    const TMTransaccionPtr& bundle() const { return m_bundle; }

private:
    bool bound() const;
    clsEmpresa& company() const;
    CompoundLookups lookups() const;
    TransaccionPtr invoice() const;
    // Read once per bundle; a code that names nothing is asked again.
    ArticuloPtr article(const QString& code) const;
    CuentaClientePtr account(const QString& code) const;
    void open(const TMTransaccionPtr& bundle, bool readOnly, bool closedDay, CompoundSaveRoad::Mode mode);
    QString proposedNumber() const;

    // The window's binding.
    bool numberInUse(const QString& number) override;
    QString nextNumber() override;
    bool lacksLedgerAccount() override;
    bool fillBundle() override;
    CompoundSaveRoad::Written writeBundle(CompoundSaveRoad::Mode mode) override;
    void print() override;
    bool addCycleOption() const override;
    void startNext() override;
    CompoundLineCheck lineCheck(int row) override;
    bool mayChangePrices() override;
    std::optional<std::array<double, 5>> articlePrices(const QString& code) override;
    CuentaClientePtr chargeAccount(const QString& code) override;
    void addAccount(const QString& code) override;
    bool chargeStored(const QString& code) override;
    QString customerReference() override;
    void showAccounts() override;
    void showArticles() override;
    void customerChosen(const CuentaClientePtr& account) override;
    CuentaClientePtr customer() override;
    void branchChosen(const SucursalPtr& branch) override;
    QString customerSalesperson(const CuentaClientePtr& account) override;
    QString invoiceNumber() override;
    TMTransaccionPtr holdingBundle(const QString& number) override;
    void editBundle(const TMTransaccionPtr& bundle) override;

    QPointer<frmFacturacionCargo> m_window;
    QPointer<frmOpenCuentaCliente> m_accountEditor;
    YearContext* m_year = nullptr;
    clsTMTransacciones* m_bundles = nullptr;
    clsTransacciones* m_documents = nullptr;
    TMTransaccionPtr m_bundle;
    CompoundRowMap m_rows;
    mutable QHash<QString, ArticuloPtr> m_articles;
    mutable QHash<QString, CuentaClientePtr> m_accounts;
    // What Add chose, for the next bundle of the add cycle.
    QString m_typeTab;
    CompoundNewBundle m_start;
};

// Registers the editor with CompoundEditors, so the list's commands reach it.
void registerCompoundEditor();

}  // namespace nv
