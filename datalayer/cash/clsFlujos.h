#pragma once

#include "datalayer/frame/KeyedCatalog.h"

namespace nv {

// One cash-flow concept of a working year (table Flujo).
class clsFlujo : public DataItem {
public:
    const QString& Flujo() const { return m_flujo; }
    void setFlujo(const QString& value) { m_flujo = value; }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = value; }
    // 1 income, 2 expense; the collection refuses any other direction.
    qint16 TipoMovimiento() const { return m_tipoMovimiento; }
    void setTipoMovimiento(qint16 value) { m_tipoMovimiento = value; }
    // 1: a document of the concept settles open documents.
    qint16 Enlace() const { return m_enlace; }
    void setEnlace(qint16 value) { m_enlace = value; }
    // The ledger accounts of the accounting link; the empty text is kept as 12 blanks.
    const QString& Cuenta1() const { return m_cuenta1; }
    void setCuenta1(const QString& value) { m_cuenta1 = blankFilled(value, 12); }
    const QString& Cuenta2() const { return m_cuenta2; }
    void setCuenta2(const QString& value) { m_cuenta2 = blankFilled(value, 12); }
    const QString& Cuenta3() const { return m_cuenta3; }
    void setCuenta3(const QString& value) { m_cuenta3 = blankFilled(value, 12); }
    // The concept's identifier in the ledger's account patterns.
    const QString& IDContab() const { return m_idContab; }
    void setIDContab(const QString& value) { m_idContab = value; }

    const ItemSchema& schema() const override;

private:
    QString m_flujo;
    QString m_nombre;
    qint16 m_tipoMovimiento = 0;
    qint16 m_enlace = 0;
    QString m_cuenta1;
    QString m_cuenta2;
    QString m_cuenta3;
    QString m_idContab;
};

// The cash-flow concepts of a working year. A concept that a document names,
// or that a document type names as its default, cannot be removed.
class clsFlujos : public KeyedCollection<clsFlujo> {
    Q_OBJECT
public:
    explicit clsFlujos(QObject* parent = nullptr);

protected:
    // Posting only knows income and expense.
    void checkValues(const DataItem& item, const QString& src) const override;
};

}  // namespace nv
