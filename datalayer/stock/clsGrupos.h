#pragma once

#include "datalayer/frame/DataCollection.h"

namespace nv {

// One article group (table Grupos).
class clsGrupo : public DataItem {
public:
    const QString& Grupo() const { return m_grupo; }
    void setGrupo(const QString& value) { m_grupo = value; }
    const QString& Nombre() const { return m_nombre; }
    // Keeps the first 25 characters.
    void setNombre(const QString& value);

    const ItemSchema& schema() const override;

private:
    QString m_grupo;
    QString m_nombre;
};

// The article groups of a working year; a group some article names cannot be removed.
class clsGrupos : public AppendableCollection<clsGrupo> {
    Q_OBJECT
public:
    explicit clsGrupos(QObject* parent = nullptr);
};

}  // namespace nv
