#pragma once

#include "datalayer/frame/DataCollection.h"

namespace nv {

class clsCollCuenta;

// One account type (table Tipos): its two-character code, its name and the
// nature of its accounts, 1 debit or 2 credit. Values are kept as given.
class clsItemTipoCuenta : public DataItem {
public:
    const QString& TipoCuenta() const { return m_tipoCuenta; }
    void setTipoCuenta(const QString& value) { m_tipoCuenta = value; }
    const QString& Descripcion() const { return m_descripcion; }
    void setDescripcion(const QString& value) { m_descripcion = value; }
    qint16 Naturaleza() const { return m_naturaleza; }
    void setNaturaleza(qint16 value) { m_naturaleza = value; }

    const ItemSchema& schema() const override;

private:
    QString m_tipoCuenta;
    QString m_descripcion;
    qint16 m_naturaleza = 0;
};

// The account types of a working year, held in memory. Owned by the chart of
// accounts, which connects it; a type that some account uses cannot be removed.
class clsCollTipoCuenta : public KeyedCollection<clsItemTipoCuenta> {
    Q_OBJECT
public:
    explicit clsCollTipoCuenta(QObject* parent = nullptr);

    // Binds the types to the chart's year (once).
    bool connect(clsCollCuenta& chart);
    // The chart given at connect; none before.
    clsCollCuenta* Catalogo() const { return m_catalogo; }

private:
    clsCollCuenta* m_catalogo = nullptr;
};

}  // namespace nv
