/*
 * Describes the article groups to the shared collection code: their table and key, the article
 * column that blocks a removal, and the fields of one group.
 */
#include "datalayer/stock/clsGrupos.h"

#include "datalayer/frame/KeyedCatalog.h"
#include "datalayer/stock/CatalogFields.h"

namespace nv {

namespace {

const CollectionTraits GruposTraits = CatalogPolicy(u"clsGrupos"_qs, u"Grupos"_qs, u"Grupo"_qs, u"Grupos"_qs)
                                      .inUseBy(u"Articulos"_qs, u"Grupo"_qs)
                                      .fixedCodes()
                                      .traits();

}  // namespace

void clsGrupo::setNombre(const QString& value)
{
    m_nombre = catalogName(value);
}

const ItemSchema& clsGrupo::schema() const
{
    // Built once and shared by all groups. The key is bound to its member, while the name goes
    // through setNombre and so is shortened there too.
    static const ItemSchema s =
        ItemSchema(QStringLiteral("clsGrupo"))
            .key(QStringLiteral("Grupo"), &clsGrupo::m_grupo)
            .add(textProperty<clsGrupo>(QStringLiteral("Nombre"), &clsGrupo::Nombre, &clsGrupo::setNombre,
                                        FieldBinding::Role::Name));
    return s;
}

clsGrupos::clsGrupos(QObject* parent) : AppendableCollection<clsGrupo>(GruposTraits, parent) {}

}  // namespace nv
