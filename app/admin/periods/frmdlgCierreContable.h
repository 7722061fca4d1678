#pragma once

#include "app/admin/periods/PeriodDialog.h"

#include <QList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace nv {

class SettingsStore;

// The options of the accounting year close: the liquidation of the result
// accounts (with its three accounts and two account types) or the closing and
// opening entries. "Continuar" sets `choice` after checking the accounts;
// "Cancelar", Esc and the close box leave it false. No type is selected
// until the person or the stored settings choose one. The five values are kept
// in the user's settings ("Miscellaneous") whenever the dialog loses the
// focus or closes, so they survive "Cancelar".
class frmdlgCierreContable : public PeriodDialog {
    Q_OBJECT

public:
    struct AccountType {
        QString code;
        QString description;
        int nature = 0;
    };
    // Whether a normalised code is a posting account of the closing year's chart.
    using AccountCheck = std::function<bool(const QString& code)>;

    frmdlgCierreContable(const QList<AccountType>& types, AccountCheck isPostingAccount, SettingsStore& settings,
                         bool defaultButton, QWidget* parent = nullptr);

    bool choice = false;

    bool liquidate() const;
    bool closeAndOpen() const;
    // The accounts, normalised.
    QString pyg() const;
    QString profit() const;
    QString loss() const;
    // The two-character codes of the chosen types.
    QString creditType() const;
    QString debitType() const;

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void enableLiquidation(bool enabled);
    void proceed();
    // True after telling what is wrong and going back to it.
    bool refuseAccounts();
    void readSettings();
    void writeSettings();

    AccountCheck m_isPostingAccount;
    SettingsStore& m_settings;
    bool m_settingsRead = false;
    QCheckBox* m_check1;
    QCheckBox* m_check2;
    QLineEdit* m_pyg;
    QLineEdit* m_profit;
    QLineEdit* m_loss;
    QComboBox* m_credit;
    QComboBox* m_debit;
};

}  // namespace nv
