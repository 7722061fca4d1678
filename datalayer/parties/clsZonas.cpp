/*
 * Describes the zone catalog as data: which table and key hold it, which column elsewhere blocks a
 * removal, and how an item's members map to columns. The shared collection template does the work
 * from these two descriptions.
 */
#include "datalayer/parties/clsZonas.h"

namespace nv {

namespace {

const CollectionSpec ZonasSpec = CatalogPolicy(QStringLiteral("clsZonas"), QStringLiteral("Zonas"),
                                               QStringLiteral("Zona"), QStringLiteral("Zonas"))
                                     .inUseBy(QStringLiteral("Cuentas"), QStringLiteral("Zona"))
                                     .source(QStringLiteral("add.right"), QStringLiteral("TAVEX"))
                                     .source(QStringLiteral("add"), QStringLiteral("clsZonasclsZonas"))
                                     .spec();

}  // namespace

const ItemSchema& clsZona::schema() const
{
    // Built once on first use and shared by all zones, so it must hold nothing that belongs to one
    // item.
    static const ItemSchema s = ItemSchema(QStringLiteral("clsZona"))
                                    .key(QStringLiteral("Zona"), &clsZona::m_zona)
                                    .nameField(QStringLiteral("Nombre"), &clsZona::m_nombre)
                                    .withoutAudit();
    return s;
}

clsZonas::clsZonas(QObject* parent) : AppendableCollection<clsZona>(ZonasSpec, parent) {}

}  // namespace nv
