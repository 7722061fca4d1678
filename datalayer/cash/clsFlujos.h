#pragma once

#include "datalayer/frame/DataCollection.h"

namespace nv {

// One cash-flow concept of a working year (table Flujo).
class clsFlujo : public DataItem {
public:
    const QString& Flujo() const { return m_flujo; }
    void setFlujo(const QString& value) { m_flujo = value; }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = value; }
    // 1 income, 2 expense.
    qint16 TipoMovimiento() const { return m_tipoMovimiento; }
    void setTipoMovimiento(qint16 value) { m_tipoMovimiento = value; }

    const ItemSchema& schema() const override;

private:
    QString m_flujo;
    QString m_nombre;
    qint16 m_tipoMovimiento = 0;
};

// The cash-flow concepts of a working year; a concept some document names cannot be removed.
class clsFlujos : public KeyedCollection<clsFlujo> {
    Q_OBJECT
public:
    explicit clsFlujos(QObject* parent = nullptr);
};

}  // namespace nv
