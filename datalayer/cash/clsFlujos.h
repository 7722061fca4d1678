#pragma once

#include "datalayer/frame/KeyedCatalog.h"
#include "datalayer/frame/LedgerAccounts.h"

namespace nv {

// One cash-flow concept of a working year (table Flujo).
class clsFlujo : public DataItem, public LedgerAccounts {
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
    // The concept's identifier in the ledger's account patterns.
    const QString& IDContab() const { return m_idContab; }
    void setIDContab(const QString& value) { m_idContab = value; }

    const ItemSchema& schema() const override;

private:
    QString m_flujo;
    QString m_nombre;
    qint16 m_tipoMovimiento = 0;
    qint16 m_enlace = 0;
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
