#include "datalayer/stock/clsGrupos.h"

#include "datalayer/stock/CatalogFields.h"

namespace nv {

namespace {

const CollectionSpec GruposSpec = [] {
    CollectionSpec s;
    s.className = QStringLiteral("clsGrupos");
    s.table = QStringLiteral("Grupos");
    s.keyColumn = QStringLiteral("Grupo");
    s.role = QStringLiteral("Grupos");
    s.keyChangeable = false;
    s.dependants = {{QStringLiteral("Articulos"), QStringLiteral("Grupo")}};
    return s;
}();

}  // namespace

void clsGrupo::setNombre(const QString& value)
{
    m_nombre = catalogtext::name(value);
}

const ItemSchema& clsGrupo::schema() const
{
    static const ItemSchema s =
        ItemSchema(QStringLiteral("clsGrupo"))
            .key(QStringLiteral("Grupo"), &clsGrupo::m_grupo)
            .add(textProperty<clsGrupo>(QStringLiteral("Nombre"), &clsGrupo::Nombre, &clsGrupo::setNombre,
                                        FieldBinding::Role::Name));
    return s;
}

clsGrupos::clsGrupos(QObject* parent) : AppendableCollection<clsGrupo>(GruposSpec, parent) {}

}  // namespace nv
