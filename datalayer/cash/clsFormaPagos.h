#pragma once

#include "datalayer/frame/KeyedCatalog.h"

namespace nv {

// One payment term of a working year (table FormasPago): Dias 0 is a cash
// term, more than 0 a credit term of that many days.
class clsFormaPago : public DataItem {
public:
    const QString& FormaPago() const { return m_formaPago; }
    void setFormaPago(const QString& value) { m_formaPago = value; }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = value; }
    qint16 Dias() const { return m_dias; }
    void setDias(qint16 value) { m_dias = value; }

    const ItemSchema& schema() const override;

private:
    QString m_formaPago;
    QString m_nombre;
    qint16 m_dias = 0;
};

// The payment terms of a working year, owned by the year's document
// collection; a term some document names cannot be removed.
class clsFormaPagos : public KeyedCollection<clsFormaPago> {
    Q_OBJECT
public:
    explicit clsFormaPagos(QObject* parent = nullptr);
};

}  // namespace nv
