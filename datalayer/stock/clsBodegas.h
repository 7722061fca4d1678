#pragma once

#include "datalayer/frame/DataCollection.h"
#include "datalayer/frame/LedgerAccounts.h"
#include "runtime/Currency.h"

namespace nv {

class clsArticulo;

// One warehouse (table Bodegas).
class clsBodega : public DataItem, public LedgerAccounts {
public:
    // An empty code reads as two blanks.
    QString Bodega() const;
    // An empty text is stored as one blank.
    void setBodega(const QString& value);
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value);
    const QString& Ubicacion() const { return m_ubicacion; }
    void setUbicacion(const QString& value);
    // The warehouse's sub-account in the accounting.
    const QString& IDContab() const { return m_idContab; }
    void setIDContab(const QString& value) { m_idContab = value; }

    const ItemSchema& schema() const override;

private:
    QString m_bodega;
    QString m_nombre;
    QString m_ubicacion;
    QString m_idContab;
};

// The warehouses of a working year. A new warehouse gets a zero stock row
// (ControlBodegas) for every article in its own transaction; a warehouse is
// removed with its stock rows, and only while no document, serial or stock
// quantity refers to it.
class clsBodegas : public KeyedCollection<clsBodega> {
    Q_OBJECT
public:
    explicit clsBodegas(QObject* parent = nullptr);

    // The stock movement of posting: adds (TranEntradaArticulo) or takes away
    // (TranSalidaArticulo) `cantidad` of the article in the warehouse, inside
    // the caller's transaction. Answers the rows changed: 1, or 0 when the
    // article has no stock row there or for any other kind (no row is ever
    // created); -1 with no article or a service article (Tipo 3). Stock may go
    // below zero. ChangeExistencia follows the outermost commit.
    qint16 Transaction(const clsBodega& bodega, const std::shared_ptr<clsArticulo>& articulo, Currency cantidad,
                       TransactionEnum kind);

Q_SIGNALS:
    void ChangeExistencia(const std::shared_ptr<nv::clsArticulo>& item);

protected:
    void addRelatedRows(const DataItem& item) override;
    void removeRelatedRows(const QString& code) override;
};

}  // namespace nv
