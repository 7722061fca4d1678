#pragma once

#include "datalayer/frame/DataItem.h"

#include <QString>

namespace nv {

// The three ledger accounts of an article, a warehouse, a product line, a cash
// account or a cash-flow concept, which the accounting link reads. An empty
// account is stored as 12 blanks.
class LedgerAccounts {
public:
    static constexpr int Width = 12;

    const QString& Cuenta1() const { return m_cuenta1; }
    void setCuenta1(const QString& value) { m_cuenta1 = blankFilled(value, Width); }
    const QString& Cuenta2() const { return m_cuenta2; }
    void setCuenta2(const QString& value) { m_cuenta2 = blankFilled(value, Width); }
    const QString& Cuenta3() const { return m_cuenta3; }
    void setCuenta3(const QString& value) { m_cuenta3 = blankFilled(value, Width); }

    // Adds Cuenta1 to Cuenta3 of item class T to its schema: a row's value
    // passes the setter (an empty column reads as blanks), the XML form is read unchanged.
    template <class T>
    static void bindTo(ItemSchema& schema)
    {
        bindOne<T>(schema, QStringLiteral("Cuenta1"), &LedgerAccounts::m_cuenta1, &LedgerAccounts::setCuenta1);
        bindOne<T>(schema, QStringLiteral("Cuenta2"), &LedgerAccounts::m_cuenta2, &LedgerAccounts::setCuenta2);
        bindOne<T>(schema, QStringLiteral("Cuenta3"), &LedgerAccounts::m_cuenta3, &LedgerAccounts::setCuenta3);
    }

protected:
    explicit LedgerAccounts(const QString& initial = {}) : m_cuenta1(initial), m_cuenta2(initial), m_cuenta3(initial) {}

    QString m_cuenta1;
    QString m_cuenta2;
    QString m_cuenta3;

private:
    template <class T>
    static void bindOne(ItemSchema& schema, const QString& name, QString LedgerAccounts::*member,
                        void (LedgerAccounts::*setter)(const QString&))
    {
        FieldBinding binding;
        binding.name = name;
        binding.column = name;
        binding.get = [member](const DataItem& item) {
            return Value(static_cast<const LedgerAccounts&>(static_cast<const T&>(item)).*member);
        };
        binding.set = [member](DataItem& item, const Value& v) {
            static_cast<LedgerAccounts&>(static_cast<T&>(item)).*member = v.textOr();
        };
        binding.fromRow = [setter](DataItem& item, const Value& v) {
            (static_cast<LedgerAccounts&>(static_cast<T&>(item)).*setter)(v.textOr());
        };
        schema.add(std::move(binding));
    }
};

}  // namespace nv
