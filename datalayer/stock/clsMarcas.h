#pragma once

#include "datalayer/frame/DataCollection.h"

namespace nv {

// One brand of articles (table Marcas).
class clsMarca : public DataItem {
public:
    const QString& Marca() const { return m_marca; }
    void setMarca(const QString& value) { m_marca = value; }
    const QString& Nombre() const { return m_nombre; }
    // Keeps the first 25 characters.
    void setNombre(const QString& value);

    const ItemSchema& schema() const override;

private:
    QString m_marca;
    QString m_nombre;
};

// The brands of a working year; a brand some article uses cannot be removed.
class clsMarcas : public AppendableCollection<clsMarca> {
    Q_OBJECT
public:
    explicit clsMarcas(QObject* parent = nullptr);
};

}  // namespace nv
