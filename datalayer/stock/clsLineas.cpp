#include "datalayer/stock/clsLineas.h"

#include "datalayer/stock/CatalogFields.h"

namespace nv {

namespace {

constexpr int AccountWidth = 12;

const CollectionSpec LineasSpec = [] {
    CollectionSpec s;
    s.className = QStringLiteral("clsLineas");
    s.table = QStringLiteral("Lineas");
    s.keyColumn = QStringLiteral("Linea");
    s.role = QStringLiteral("Lineas");
    s.keyChangeable = false;
    s.dependants = {{QStringLiteral("Articulos"), QStringLiteral("Linea")}};
    return s;
}();

}  // namespace

void clsLinea::setNombre(const QString& value)
{
    m_nombre = catalogtext::name(value);
}

void clsLinea::setCuenta1(const QString& value)
{
    m_cuenta1 = catalogtext::blankFilled(value, AccountWidth);
}

void clsLinea::setCuenta2(const QString& value)
{
    m_cuenta2 = catalogtext::blankFilled(value, AccountWidth);
}

void clsLinea::setCuenta3(const QString& value)
{
    m_cuenta3 = catalogtext::blankFilled(value, AccountWidth);
}

const ItemSchema& clsLinea::schema() const
{
    static const ItemSchema s =
        ItemSchema(QStringLiteral("clsLinea"))
            .key(QStringLiteral("Linea"), &clsLinea::m_linea)
            .add(textProperty<clsLinea>(QStringLiteral("Nombre"), &clsLinea::Nombre, &clsLinea::setNombre,
                                        FieldBinding::Role::Name))
            .add(textProperty<clsLinea>(QStringLiteral("Cuenta1"), &clsLinea::Cuenta1, &clsLinea::setCuenta1))
            .add(textProperty<clsLinea>(QStringLiteral("Cuenta2"), &clsLinea::Cuenta2, &clsLinea::setCuenta2))
            .add(textProperty<clsLinea>(QStringLiteral("Cuenta3"), &clsLinea::Cuenta3, &clsLinea::setCuenta3));
    return s;
}

clsLineas::clsLineas(QObject* parent) : AppendableCollection<clsLinea>(LineasSpec, parent) {}

}  // namespace nv
