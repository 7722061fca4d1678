#pragma once

#include "datalayer/frame/KeyedCatalog.h"

namespace nv {

// One party account type (table TipoCuenta); it keeps no audit fields.
class clsTipoCuentaCliente : public DataItem {
public:
    const QString& TipoCuenta() const { return m_tipoCuenta; }
    void setTipoCuenta(const QString& value) { m_tipoCuenta = value; }
    const QString& Nombre() const { return m_nombre; }
    // Keeps the first 25 characters.
    void setNombre(const QString& value) { m_nombre = value.left(25); }

    const ItemSchema& schema() const override;

private:
    QString m_tipoCuenta;
    QString m_nombre;
};

// The party account types of a working year, owned by the account
// collection; a type some account names cannot be removed.
class clsTipoCuentaClientes : public AppendableCollection<clsTipoCuentaCliente> {
    Q_OBJECT
public:
    explicit clsTipoCuentaClientes(QObject* parent = nullptr);
};

}  // namespace nv
