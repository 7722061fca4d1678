#include "app/admin/users/RestrictableActions.h"

namespace nv {

const QList<Restrictable>& restrictableActions()
{
    static const QList<Restrictable> actions{
        {QStringLiteral("Crear Año de trabajo"), 101},
        {QStringLiteral("Crear empresa"), 102},
        {QStringLiteral("Catalogo de cuentas"), 201},
        {QStringLiteral("Maestro de articulos"), 202},
        {QStringLiteral("Maestro de cuentas"), 203},
        {QStringLiteral("Opciones de catalogos"), 204},
        {QStringLiteral("Partidas contables"), 301},
        {QStringLiteral("Facturacion"), 302},
        {QStringLiteral("Efectivos"), 303},
        {QStringLiteral("Transacciones"), 304},
        {QStringLiteral("Admin. de usuarios"), UsersAdministrationCode},
        {QStringLiteral("Opciones de configuracion"), 402},
        {QStringLiteral("Recalcular saldos"), 404},
        {QStringLiteral("Cierre Anual"), 405},
        {QStringLiteral("Generar partidas"), 406},
        {QStringLiteral("Configurar Comisiones"), 407},
        {QStringLiteral("Reportes Contabilidad"), 501},
        {QStringLiteral("Reportes Ventas"), 502},
        {QStringLiteral("Reportes Inventarios"), 506},
        {QStringLiteral("Reportes Impuestos"), 505},
        {QStringLiteral("Reportes Cxc"), 503},
        {QStringLiteral("Reportes Cxp"), 504},
    };
    return actions;
}

const QList<Restrictable>& restrictableTasks()
{
    static const QList<Restrictable> tasks{
        {QStringLiteral("Cambio Precio"), 9001},
        {QStringLiteral("Facturar Credito"), 9002},
    };
    return tasks;
}

}  // namespace nv
