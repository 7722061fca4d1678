#pragma once

#include "app/catalogs/CatalogDialog.h"
#include "app/catalogs/LedgerAccountFields.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsLineas.h"

class QAbstractButton;
class QCheckBox;

namespace nv {

// The catalog dialogs whose entries carry ledger accounts.

// Salespeople: past "99" the proposed code may be typed over; a blank one is refused.
class frmOpenVendedores
    : public LedgerCatalogDialog<clsVendedores, clsVendedor, CatalogDialogOf<clsVendedores, clsVendedor>> {
    Q_OBJECT
public:
    explicit frmOpenVendedores(QWidget* parent = nullptr);

protected:
    void prepare() override;
    void newCode() override;
    bool typedValuesAccepted() override;
};

// Cash boxes, bank accounts and credit cards: the bank account number, the
// balance (shown only), the kind and the print layout of the account's documents.
class frmOpenEfectivos
    : public LedgerCatalogDialog<clsEfectivos, clsEfectivo, CatalogDialogOf<clsEfectivos, clsEfectivo>> {
    Q_OBJECT
public:
    explicit frmOpenEfectivos(QWidget* parent = nullptr);
    // A bank account number wider than a journal entry's cheque account: the
    // account's documents would be saved without their entries.
    static QString numberTooLongText(const QString& number);

protected:
    void newCode() override;
    void showItem() override;
    void readItem() override;

private:
    void tellNumberTooLongForEntries();

    AutoText* m_number;
    QString m_numberTold;  // the number last told about, or shown as stored
    QLineEdit* m_balance;
    QList<QAbstractButton*> m_kind;
};

// Warehouses: the location besides the accounts.
class frmOPenBodegas : public LedgerCatalogDialog<clsBodegas, clsBodega, CatalogDialogOf<clsBodegas, clsBodega>> {
    Q_OBJECT
public:
    explicit frmOPenBodegas(QWidget* parent = nullptr);

protected:
    void showItem() override;
    void readItem() override;

private:
    AutoText* m_place;
};

// Article lines.
class frmOpenLineas : public LedgerCatalogDialog<clsLineas, clsLinea, CatalogDialogOf<clsLineas, clsLinea>> {
    Q_OBJECT
public:
    explicit frmOpenLineas(QWidget* parent = nullptr);
};

// Cash-flow concepts: income or expense, and whether their documents settle
// customer or supplier documents; a new concept takes the direction chosen last.
class frmOpenFlujos : public LedgerCatalogDialog<clsFlujos, clsFlujo, CatalogDialogOf<clsFlujos, clsFlujo>> {
    Q_OBJECT
public:
    explicit frmOpenFlujos(QWidget* parent = nullptr);

protected:
    void showItem() override;
    void readItem() override;

private:
    QList<QAbstractButton*> m_direction;
    QCheckBox* m_link;
};

}  // namespace nv
