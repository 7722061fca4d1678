#pragma once

#include "datalayer/frame/KeyedCatalog.h"

namespace nv {

// One salesperson (table Vendedor): the ledger accounts that posting
// templates name "#VENDEDOR1" to "#VENDEDOR3" and the text that stands for
// the salesperson in generated account codes.
class clsVendedor : public DataItem {
public:
    const QString& Vendedor() const { return m_vendedor; }
    void setVendedor(const QString& value) { m_vendedor = value; }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = value; }
    // The empty text is stored as twelve blanks.
    const QString& Cuenta1() const { return m_cuenta1; }
    void setCuenta1(const QString& value) { m_cuenta1 = blankFilled(value, 12); }
    const QString& Cuenta2() const { return m_cuenta2; }
    void setCuenta2(const QString& value) { m_cuenta2 = blankFilled(value, 12); }
    const QString& Cuenta3() const { return m_cuenta3; }
    void setCuenta3(const QString& value) { m_cuenta3 = blankFilled(value, 12); }
    const QString& IDContab() const { return m_idContab; }
    void setIDContab(const QString& value) { m_idContab = value; }

    const ItemSchema& schema() const override;

private:
    QString m_vendedor;
    QString m_nombre;
    QString m_cuenta1;
    QString m_cuenta2;
    QString m_cuenta3;
    QString m_idContab;
};

// The codes of salespeople: "01" to "99", then "A1" to "A9", "B0" to "Z9", then "00".
class SalespersonCodes : public CodeSequence {
public:
    QString after(const QString& greatest) const override;
    QStringList all() const override;
};

// The salespeople of a working year, connected first among the year's
// masters; one that an account or a document names cannot be removed.
class clsVendedores : public KeyedCollection<clsVendedor> {
    Q_OBJECT
public:
    explicit clsVendedores(QObject* parent = nullptr);
};

}  // namespace nv
