#pragma once

#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <array>


namespace nv {

class AutoText;
class clsCollCuenta;
class YearContext;

// The sub-account box TxtIDContable: at most 5 characters of any kind, the
// whole text selected on every entry.
QLineEdit* makeSubAccountBox();

// The frame "Contabilidad" of the catalog dialogs: three ledger account codes
// (txtCuenta1..3), each with the account's name beside it
// (txtNombreCuenta1..3), and, where the entry has one, the sub-account
// identifier (TxtIDContable). A code is looked up in the year's chart when
// the user leaves its box: one the chart does not hold is refused with "La
// cuenta no existe" and emptied, and the focus stays there.
class LedgerAccountFields : public QGroupBox {
    Q_OBJECT
public:
    struct Options {
        bool subAccount = false;
        // Leaving an emptied code clears its name too (the cash accounts keep it).
        bool blankClearsName = true;
    };

    explicit LedgerAccountFields(const Options& options, QWidget* parent = nullptr);

    // The chart of the year the entry belongs to, taken on every Add and Edit.
    void takeChart(const YearContext& year);
    // Shows the codes as stored and their names as the chart holds them.
    void showAccounts(const QString& cuenta1, const QString& cuenta2, const QString& cuenta3);
    QString account(int number) const;
    void clearNames();
    // The sub-account box; none when the frame has none.
    QLineEdit* subAccount() const { return m_subAccount; }

private:
    clsCollCuenta& chart() const;

    Options m_options;
    QPointer<clsCollCuenta> m_chart;
    std::array<AutoText*, 3> m_codes{};
    std::array<QLineEdit*, 3> m_names{};
    QLineEdit* m_subAccount = nullptr;
};

// A dialog whose entry carries the three ledger accounts, and, where the
// item has IDContab, the sub-account: the frame "Contabilidad" shows and
// reads them with the code and the name, and takes the chart of the
// collection's year on every Add and Edit.
template <class Coll, class Item, class Base>
class LedgerCatalogDialog : public Base {
protected:
    static constexpr bool HasSubAccount = requires(Item& item) { item.setIDContab(QString()); };

    LedgerCatalogDialog(const typename Base::Look& look, const typename Base::Fields& fields, bool blankClearsName,
                        QWidget* parent)
        : Base(look, fields, parent), m_accounts(new LedgerAccountFields({HasSubAccount, blankClearsName}))
    {
    }

    LedgerAccountFields* accounts() const { return m_accounts; }

    void prepare() override { m_accounts->takeChart(this->collection().yearContext()); }
    void newCode() override
    {
        Base::newCode();
        m_accounts->clearNames();
    }
    void showItem() override
    {
        Base::showItem();
        const Item& entry = this->item();
        m_accounts->showAccounts(entry.Cuenta1(), entry.Cuenta2(), entry.Cuenta3());
        if constexpr (HasSubAccount)
            m_accounts->subAccount()->setText(entry.IDContab());
    }
    void readItem() override
    {
        Base::readItem();
        Item& entry = this->item();
        entry.setCuenta1(m_accounts->account(1));
        entry.setCuenta2(m_accounts->account(2));
        entry.setCuenta3(m_accounts->account(3));
        if constexpr (HasSubAccount)
            entry.setIDContab(m_accounts->subAccount()->text());
    }

private:
    LedgerAccountFields* m_accounts;
};

}  // namespace nv
