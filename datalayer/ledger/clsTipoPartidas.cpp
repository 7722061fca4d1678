#include "datalayer/ledger/clsTipoPartidas.h"

#include "datalayer/frame/KeyedCatalog.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/ledger/clsPartidas.h"
#include "platform/db/Command.h"
#include "platform/db/Recordset.h"

namespace nv {

namespace {

const CollectionTraits TipoPartidasTraits =
    CatalogPolicy(QStringLiteral("clsTipoPartidas"), QStringLiteral("TipoPartida"), QStringLiteral("Tipo"), QString())
        .withoutEvents()
        .traits();

}  // namespace

const ItemSchema& clsTipoPartida::schema() const
{
    static const ItemSchema s =
        ItemSchema(QStringLiteral("clsTipoPartida"))
            .key(QStringLiteral("TipoPartida"), &clsTipoPartida::m_tipoPartida, QStringLiteral("Tipo"))
            .nameField(QStringLiteral("Nombre"), &clsTipoPartida::m_nombre, QStringLiteral("Descripcion"))
            .withoutAudit();
    return s;
}

clsTipoPartidas::clsTipoPartidas(QObject* parent) : KeyedCollection<clsTipoPartida>(TipoPartidasTraits, parent) {}

bool clsTipoPartidas::connect(clsPartidas& journal)
{
    return DataCollection::connect(journal);
}

db::Recordset clsTipoPartidas::GetRecordSet() const
{
    if (!Connection())
        throw NvError::runtime(rt::ObjectNotSet, TipoPartidasTraits.className);
    return staticRows(db::Command(
        *Connection(),
        QStringLiteral("SELECT Tipo AS TipoPartida, Descripcion AS Nombre FROM TipoPartida ORDER BY Tipo")));
}

}  // namespace nv
