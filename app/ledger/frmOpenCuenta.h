#pragma once

#include "app/shell/ListWindow.h"
#include "controls/widgets/EditorFrame.h"

#include <array>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace nv {

class AutoText;
class clsCollCuenta;
class clsItemCuenta;
class clsPartidas;

// The ledger account editor "Cuenta Contable": adds an account to the working
// year's chart, changes the name, type, kind and generic concept of one,
// removes one after a question, and shows its twelve month balances. A new
// code must be new, end a level of the company's account format and have its
// parent account (a title account from the second level on). Every change
// goes through the chart, whose events keep the lists up to date.
class frmOpenCuenta : public EditorFrame, public UnsavedWork {
    Q_OBJECT
public:
    using AccountPtr = std::shared_ptr<clsItemCuenta>;

    explicit frmOpenCuenta(QWidget* parent = nullptr);
    ~frmOpenCuenta() override;

    // The working year's journal, whose chart the editor works on.
    void setMainCatalog(clsPartidas* journal);
    void Add();
    void Edit(const AccountPtr& account);
    void Remove(const AccountPtr& account);
    // True when the chart holds an account under `code`.
    bool IsChild(const QString& code) const;

    // 1 adding, 2 editing, 0 before the first opening.
    int mode() const { return m_mode; }
    bool settleUnsavedWork() override { return settleUnsaved(); }

protected:
    bool save() override;
    bool holdsWork() const override;

private:
    enum class CodeVerdict { Accepted, Blank, Refused };

    void fillAccountTypes();
    void showItem(const clsItemCuenta& account);
    // False when no account type is chosen and the account has none.
    bool readItem(clsItemCuenta& account) const;
    bool codeDeparture();
    CodeVerdict checkCode();
    bool parentAccepted(const QString& code) const;
    bool accountExists(const QString& code) const;
    void chooseTitle();
    void choosePosting();
    void applyNameCase();
    bool namesInCapitals() const;

    QLineEdit* m_codigo;
    QLineEdit* m_descripcion;
    QComboBox* m_tipoCuenta;
    QRadioButton* m_titulo;
    QRadioButton* m_movimiento;
    AutoText* m_concepto;
    QLabel* m_formato;  // the account format and the code lengths it admits
    std::array<QLineEdit*, 12> m_meses{};
    QPushButton* m_guardar;
    QPushButton* m_cerrar;

    clsPartidas* m_journal = nullptr;
    clsCollCuenta* m_chart = nullptr;
    AccountPtr m_current;
    AccountPtr m_previous;
    QString m_acceptedCode;  // the code that last passed the check on leaving its box
    int m_mode = 0;
};

}  // namespace nv
