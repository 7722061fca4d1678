#pragma once

#include "datalayer/frame/DataCollection.h"

namespace nv {

class clsPartidas;
namespace db {
class Recordset;
}

// One journal type (table TipoPartida): the code entries carry in Tipo, and its name.
class clsTipoPartida : public DataItem {
public:
    const QString& TipoPartida() const { return m_tipoPartida; }
    void setTipoPartida(const QString& value) { m_tipoPartida = value; }
    const QString& Nombre() const { return m_nombre; }
    void setNombre(const QString& value) { m_nombre = value; }

    const ItemSchema& schema() const override;

private:
    QString m_tipoPartida;
    QString m_nombre;
};

// The journal types of a working year, read-only and held in memory; owned and
// connected by the year's journal. The table is filled when the year file is
// made and by the year-end copy of masters.
class clsTipoPartidas : public KeyedCollection<clsTipoPartida> {
    Q_OBJECT
public:
    explicit clsTipoPartidas(QObject* parent = nullptr);

    // Binds the list to the journal's year (once) and loads it.
    bool connect(clsPartidas& journal);
    // Every type, by code, as TipoPartida and Nombre; read-only, owned by the caller.
    db::Recordset GetRecordSet() const;

private:
    // Nothing writes the journal types through this list.
    using KeyedCollection<clsTipoPartida>::add;
    using KeyedCollection<clsTipoPartida>::Paste;
    using DataCollection::Update;
    using DataCollection::Remove;
    using DataCollection::getCorrelat;
};

}  // namespace nv
