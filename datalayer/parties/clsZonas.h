#pragma once

#include "datalayer/frame/KeyedCatalog.h"

namespace nv {

// One sales zone (table Zonas). User and DateEdit live in memory and in the
// XML form only: the table has no such columns.
class clsZona : public DataItem {
public:
    const QString& Zona() const { return m_zona; }
    void setZona(const QString& value) { m_zona = value; }
    const QString& Nombre() const { return m_nombre; }
    // Keeps the first 25 characters.
    void setNombre(const QString& value) { m_nombre = value.left(25); }

    const ItemSchema& schema() const override;

private:
    QString m_zona;
    QString m_nombre;
};

// The sales zones of a working year, owned by the account collection; a zone
// some account names cannot be removed.
class clsZonas : public AppendableCollection<clsZona> {
    Q_OBJECT
public:
    explicit clsZonas(QObject* parent = nullptr);
};

}  // namespace nv
