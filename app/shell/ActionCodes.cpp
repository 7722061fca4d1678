#include "app/shell/ActionCodes.h"

#include "app/shell/Targets.h"

namespace nv {

namespace {

QList<ActionCode> makeTable()
{
    const auto row = [](qint16 code, const char* label, const char* history, const QString& target) {
        return ActionCode{code, QString::fromUtf8(label), QString::fromUtf8(history), target, false};
    };
    const QString none;
    return {
        row(101, "Crear Año de trabajo", "", target::CreateNewYear),
        row(102, "Crear empresa", "", target::CreateCompany),
        row(103, "", "", target::ChangePassword),
        row(104, "", "", target::ImportData),
        row(201, "Catalogo de cuentas", "Acesso: Maestro.Catalogo", target::ListCuentaContable),
        row(202, "Maestro de articulos", "Acesso: Maestro.Articulos", target::ListArticulos),
        row(203, "Maestro de cuentas", "Acesso: Maestro.Cuentas", target::ListCuentaClientes),
        row(204, "Opciones de catalogos", "Acesso: Maestro.Opciones", target::OpenTablas),
        row(301, "Partidas contables", "Acesso: Movimiento.Partidas", target::ListPartidaContable),
        row(302, "Facturacion", "Acesso: Movimiento.Ventas", none),
        row(303, "Efectivos", "Acesso: Movimiento.Efectivo", target::ListEfectivos),
        row(304, "Transacciones", "Acesso: Movimiento.Transacciones", target::ListTransacciones),
        row(401, "", "Acesso: Herramientas.Cierre", target::CierreMensual),
        row(402, "Opciones de configuracion", "Acesso: Herramientas.Opciones", target::OpenEmpresa),
        row(403, "Admin. de usuarios", "Acesso: Herramientas.Usuarios", target::ListUsers),
        row(404, "Recalcular saldos", "Acesso: Herramientas.Recalcular Saldos", target::RecalcularSaldos),
        row(405, "Cierre Anual", "Acesso: Herramientas.Cierre Anual", none),
        row(406, "Generar partidas", "Acesso: Herramientas.Generar partidas", target::GeneratePartidas),
        // The commission menu asks for this restriction itself; the gate opens nothing.
        row(407, "Configurar Comisiones", "", none),
        row(501, "Reportes Contabilidad", "Acesso: Reportes.Contabilidad", target::RunReport),
        row(502, "Reportes Ventas", "Acesso: Reportes.Ventas", target::RunReport),
        row(503, "Reportes Cxc", "Acesso: Reportes.Cuentas por cobrar", target::RunReport),
        row(504, "Reportes Cxp", "Acesso: Reportes.Cuentas por pagar", target::RunReport),
        row(505, "Reportes Impuestos", "Acesso: Reportes.Impuestos", target::RunReport),
        row(506, "Reportes Inventarios", "Acesso: Reportes.Inventarios", target::RunReport),
        row(507, "", "Acesso: Reportes.Generales", target::RunReport),
        // Tasks the sales editor checks by itself.
        ActionCode{9001, QStringLiteral("Cambio Precio"), {}, {}, true},
        ActionCode{9002, QStringLiteral("Facturar Credito"), {}, {}, true},
    };
}

}  // namespace

const QList<ActionCode>& actionCodes()
{
    static const QList<ActionCode> table = makeTable();
    return table;
}

const ActionCode* findActionCode(qint16 code)
{
    for (const ActionCode& row : actionCodes()) {
        if (row.code == code)
            return row.restrictableTask ? nullptr : &row;
    }
    return nullptr;
}

QString targetOf(const ActionCode& row, const QString& name, qint16 versionList)
{
    switch (row.code) {
    case 302: return versionList == 1 ? target::ListFacturacion : target::ListVentas;
    case 405:
        // Exact names; "AjusteInventarios" has a process that does nothing.
        if (name == QStringLiteral("CierreContable"))
            return target::CierreContable;
        if (name == QStringLiteral("TrasladoSaldos"))
            return target::CierreInventarios;
        if (name == QStringLiteral("ActualizaMaestros"))
            return target::ActualizaMaestros;
        return {};
    default: return row.target;
    }
}

}  // namespace nv
