#pragma once

#include "datalayer/frame/DataItem.h"

#include <QString>

namespace nv {

// The three ledger accounts of an article, a warehouse or a product line,
// which the accounting link reads. An empty account is stored as 12 blanks.
class LedgerAccounts {
public:
    static constexpr int Width = 12;

    const QString& Cuenta1() const { return m_cuenta1; }
    void setCuenta1(const QString& value) { m_cuenta1 = blankFilled(value, Width); }
    const QString& Cuenta2() const { return m_cuenta2; }
    void setCuenta2(const QString& value) { m_cuenta2 = blankFilled(value, Width); }
    const QString& Cuenta3() const { return m_cuenta3; }
    void setCuenta3(const QString& value) { m_cuenta3 = blankFilled(value, Width); }

protected:
    explicit LedgerAccounts(const QString& initial = {}) : m_cuenta1(initial), m_cuenta2(initial), m_cuenta3(initial) {}

    QString m_cuenta1;
    QString m_cuenta2;
    QString m_cuenta3;
};

}  // namespace nv
