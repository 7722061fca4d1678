/*
 * Describes an account with both client and supplier figures as a data item. One schema maps its
 * columns to members, and two hooks write and read the objects it holds: seller, account type,
 * zone and, on saving, the branches. In the schema the three catalog items appear only by their
 * codes, read from the assigned objects; an object that is not set raises ObjectNotSet.
 */
#include "datalayer/parties/clsCuentaCliente.h"

#include "datalayer/frame/XmlNode.h"
#include "runtime/NvError.h"

namespace nv {

namespace {

// The code of an assigned catalog item, as its column stores it.
template <class Item, class Code>
FieldBinding reference(const QString& column, std::shared_ptr<Item> clsCuentaCliente::*member, Code code)
{
    FieldBinding binding;
    binding.name = column;
    binding.column = column;
    binding.role = FieldBinding::Role::Reference;
    // The member and code pointers let one template serve all three catalog items. The cast is
    // unchecked, so the binding may only be used on a clsCuentaCliente. Only a getter is bound
    // here: the code cannot be assigned through this binding.
    binding.get = [member, code](const DataItem& account) {
        const std::shared_ptr<Item>& item = static_cast<const clsCuentaCliente&>(account).*member;
        if (!item)
            throw NvError::runtime(rt::ObjectNotSet);
        return Value(((*item).*code)());
    };
    return binding;
}

template <class Child>
void saveChild(const std::shared_ptr<Child>& child, XmlNode& xml)
{
    // A missing child stops the save with an error instead of silently leaving its part out of the
    // XML.
    if (!child)
        throw NvError::runtime(rt::ObjectNotSet);
    child->SaveXML(&xml);
}

template <class Child>
void loadChild(const std::shared_ptr<Child>& child, XmlNode& xml)
{
    if (!child)
        throw NvError::runtime(rt::ObjectNotSet);
    child->LoadXML(&xml);
}

}  // namespace

// The held objects start out empty, not null, so a new account can be saved and its codes read
// without raising ObjectNotSet.
clsCuentaCliente::clsCuentaCliente()
    : m_vendedor(std::make_shared<clsVendedor>()),
      m_tipoCuenta(std::make_shared<clsTipoCuentaCliente>()),
      m_zona(std::make_shared<clsZona>()),
      m_sucursales(std::make_shared<clsCuentaSucursales>())
{
}

const QString& clsCuentaCliente::blankedWhenEmpty(QString& held)
{
    // The 12 blanks are written into the member itself, so later reads see them too. Text made
    // only of blanks is not empty and stays as it is.
    if (held.isEmpty())
        held = QString(12, u' ');
    return held;
}

// The properties in the order of the XML node; the account collection reads
// and writes the columns by name.
const ItemSchema& clsCuentaCliente::schema() const
{
    using C = clsCuentaCliente;
    // Built on the first call and then shared: it holds pointers to members, not values, so one
    // copy serves every account.
    static const ItemSchema s =
        ItemSchema(QStringLiteral("clsCuentaCliente"))
            .key(QStringLiteral("Cuenta"), &C::m_cuenta)
            .nameField(QStringLiteral("Nombre"), &C::m_nombre)
            .field(QStringLiteral("NombreComercial"), &C::m_nombreComercial)
            .field(QStringLiteral("Nit"), &C::m_nit)
            .field(QStringLiteral("Giro"), &C::m_giro)
            .field(QStringLiteral("Direccion"), &C::m_direccion)
            .field(QStringLiteral("Telefono1"), &C::m_telefono1)
            .field(QStringLiteral("Telefono2"), &C::m_telefono2)
            .field(QStringLiteral("CuentaCliente"), &C::m_cuentaCliente)
            .field(QStringLiteral("CuentaProveedor"), &C::m_cuentaProveedor)
            .field(QStringLiteral("CuentaCliente2"), &C::m_cuentaCliente2)
            .field(QStringLiteral("CuentaProveedor2"), &C::m_cuentaProveedor2)
            .field(QStringLiteral("Contacto"), &C::m_contacto)
            .field(QStringLiteral("TazaCero"), &C::m_tazaCero)
            .field(QStringLiteral("Exento"), &C::m_exento)
            .field(QStringLiteral("LimiteCliente"), &C::m_limiteCliente)
            .field(QStringLiteral("LimiteProveedor"), &C::m_limiteProveedor)
            .field(QStringLiteral("SaldoCliente"), &C::m_saldoCliente)
            .field(QStringLiteral("SaldoProveedor"), &C::m_saldoProveedor)
            .field(QStringLiteral("Descuento"), &C::m_descuento)
            .field(QStringLiteral("ListaPrecios"), &C::m_listaPrecios)
            .field(QStringLiteral("Municipio"), &C::m_municipio)
            .field(QStringLiteral("Departamento"), &C::m_departamento)
            .field(QStringLiteral("NRC"), &C::m_nrc)
            .field(QStringLiteral("Clasificacion"), &C::m_clasificacion)
            .storedOnly(QStringLiteral("PrefArtref"), &C::m_prefArtref)
            .add(reference(QStringLiteral("Vendedor"), &C::m_vendedor, &clsVendedor::Vendedor))
            .add(reference(QStringLiteral("TipoCuenta"), &C::m_tipoCuenta, &clsTipoCuentaCliente::TipoCuenta))
            .add(reference(QStringLiteral("Zona"), &C::m_zona, &clsZona::Zona));
    return s;
}

// Seller, account type and zone are written in the order in which loadChildren reads them. The
// branches follow last, and loadChildren does not read them.
void clsCuentaCliente::saveChildren(XmlNode& xml) const
{
    saveChild(m_vendedor, xml);
    saveChild(m_tipoCuenta, xml);
    saveChild(m_zona, xml);
    if (!m_sucursales)
        throw NvError::runtime(rt::ObjectNotSet);
    for (const SucursalPtr& branch : *m_sucursales)
        branch->SaveXML(&xml);
}

void clsCuentaCliente::loadChildren(XmlNode& xml)
{
    loadChild(m_vendedor, xml);
    loadChild(m_tipoCuenta, xml);
    loadChild(m_zona, xml);
}

}  // namespace nv
