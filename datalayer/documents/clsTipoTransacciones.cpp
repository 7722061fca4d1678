#include "datalayer/documents/clsTipoTransacciones.h"

#include "datalayer/frame/XmlNode.h"
#include "datalayer/cash/clsFlujos.h"
#include "platform/db/Recordset.h"

namespace nv {

namespace {

const CollectionTraits TipoTransaccionesTraits = [] {
    CollectionTraits s;
    s.className = QStringLiteral("clsTipoTransacciones");
    s.table = QStringLiteral("TipoTransaccion");
    s.keyColumn = QStringLiteral("Codigo");
    s.role = QStringLiteral("TipoTransacciones");
    s.dependants = {{QStringLiteral("Transaccion"), QStringLiteral("Codigo")}};
    s.codes = {2, 50};
    return s;
}();

const QString NoConcept = QStringLiteral("  ");

}  // namespace

clsTipoTransaccion::clsTipoTransaccion() : m_codigo(NoConcept) {}

const ItemSchema& clsTipoTransaccion::schema() const
{
    // The default flujo is stored as its code, two blanks when there is none.
    static const auto conceptCode = [](const DataItem& item) {
        const auto& flujo = static_cast<const clsTipoTransaccion&>(item).m_defFlujoEfectivo;
        return Value(flujo && !flujo->Flujo().isEmpty() ? flujo->Flujo() : NoConcept);
    };
    static const ItemSchema s =
        ItemSchema(QStringLiteral("clsTipoTransaccion"))
            .key(QStringLiteral("Codigo"), &clsTipoTransaccion::m_codigo)
            .nameField(QStringLiteral("Nombre"), &clsTipoTransaccion::m_nombre)
            .field(QStringLiteral("Naturaleza"), &clsTipoTransaccion::m_naturaleza)
            .field(QStringLiteral("Gui"), &clsTipoTransaccion::m_gui)
            .field(QStringLiteral("AppInventario"), &clsTipoTransaccion::m_appInventario,
                   QStringLiteral("AppInventarios"))
            .field(QStringLiteral("IsTraslado"), &clsTipoTransaccion::m_isTraslado)
            .field(QStringLiteral("Appcxp"), &clsTipoTransaccion::m_appcxp)
            .field(QStringLiteral("Appcxc"), &clsTipoTransaccion::m_appcxc)
            .field(QStringLiteral("ReadOnly"), &clsTipoTransaccion::m_readOnly)
            .field(QStringLiteral("AppContabilidad"), &clsTipoTransaccion::m_appContabilidad)
            .field(QStringLiteral("Contab1"), &clsTipoTransaccion::m_contab1)
            .field(QStringLiteral("Contab2"), &clsTipoTransaccion::m_contab2)
            .field(QStringLiteral("CTBTipoContab"), &clsTipoTransaccion::m_ctbTipoContab)
            .field(QStringLiteral("CTBTipoPartida"), &clsTipoTransaccion::m_ctbTipoPartida)
            .field(QStringLiteral("IDContab"), &clsTipoTransaccion::m_idContab)
            .add(FieldBinding{QStringLiteral("DefFlujoEfectivo"), {}, FieldBinding::Role::Reference, conceptCode, {}});
    return s;
}

void clsTipoTransaccion::saveChildren(XmlNode& xml) const
{
    if (m_defFlujoEfectivo)
        m_defFlujoEfectivo->SaveXML(&xml);
}

void clsTipoTransaccion::loadChildren(XmlNode& xml)
{
    // A flujo already held stays as it is.
    if (m_defFlujoEfectivo)
        return;
    auto flujo = std::make_shared<clsFlujo>();
    flujo->LoadXML(&xml);
    m_defFlujoEfectivo = std::move(flujo);
}

clsTipoTransacciones::clsTipoTransacciones(clsFlujos& flujos, QObject* parent)
    : KeyedCollection<clsTipoTransaccion>(TipoTransaccionesTraits, parent), m_flujos(flujos)
{
}

void clsTipoTransacciones::afterRead(DataItem& item, const db::Recordset& row)
{
    // A blank code leaves the flujo as it was; an unknown one gives none.
    const QString code = row.field(QStringLiteral("DefFlujoEfectivo")).textOr().trimmed();
    if (!code.isEmpty())
        static_cast<clsTipoTransaccion&>(item).setDefFlujoEfectivo(m_flujos.Item(code));
}

}  // namespace nv
