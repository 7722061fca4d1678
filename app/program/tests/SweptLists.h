#pragma once

#include <QString>
#include <QStringList>

namespace nv {

// The commands on the row at a list's cursor (open, delete, void, recode,
// renumber, correct: whatever acts on the record the row shows), each with the
// list sweep of the road tests that gives it over a row whose record another
// workstation changed out of sight: the command is refused. A command is named
// as the layout check names it: a button's caption, an action's text, a key.
// The layout check, which reaches every window and finds such commands by what
// they do, fails on one not named here; each sweep fails when it did not try
// every command named for it.
struct SweptList {
    const char* window;
    const char* command;
    const char* sweep;
};

inline constexpr const char* EveryList = "EveryListRefusesARecordChangedOutOfSightSinceItShowedIt";
inline constexpr const char* RouteDay = "TheRouteDaysCashListRefusesAReceiptChangedOutOfSightSinceItShowedIt";
inline constexpr const char* OwnWindows = "TheListsOfTheirOwnWindowsRefuseARecordChangedOutOfSightSinceTheyShowedIt";
inline constexpr const char* ToolLists = "TheListsOfToolButtonsAndTheSerialQueryRefuseARecordChangedOutOfSight";

inline constexpr SweptList SweptListTable[] = {
    {"frmListCuentaClientes", "Abrir", EveryList},
    {"frmListCuentaClientes", "Eliminar", EveryList},
    {"frmListArticulos", "Abrir", EveryList},
    {"frmListArticulos", "Eliminar", EveryList},
    {"frmListCuentaContable", "Abrir", EveryList},
    {"frmListCuentaContable", "Eliminar", EveryList},
    {"frmListPartidaContable", "Abrir", EveryList},
    {"frmListPartidaContable", "Eliminar", EveryList},
    {"frmListTransaccion", "Abrir", EveryList},
    {"frmListTransaccion", "Eliminar", EveryList},
    {"frmListTransaccion", "Anular", EveryList},
    {"frmListTransaccion", "Recodificar", EveryList},
    {"frmListTransaccion", "Cambiar Numero", EveryList},
    {"frmOpenTablas", "Editar", EveryList},
    {"frmOpenTablas", "Eliminar", EveryList},
    {"frmOpenLiquidacion", "Abrir", RouteDay},
    {"frmOpenLiquidacion", "Eliminar", RouteDay},
    {"frmListFacturacionCargo", "Abrir", OwnWindows},
    {"frmListFacturacionCargo", "Eliminar", OwnWindows},
    {"frmListFacturacionCargo", "Anular", OwnWindows},
    {"frmListEstilos", "Abrir", OwnWindows},
    {"frmListEstilos", "Eliminar", OwnWindows},
    {"frmListUsers", "Abrir", OwnWindows},
    {"frmListUsers", "Eliminar", OwnWindows},
    {"frmOpenUserRoles", "Abrir", OwnWindows},
    {"frmOpenUserRoles", "Eliminar", OwnWindows},
    {"frmListFacturacion", "Abrir", ToolLists},
    {"frmListFacturacion", "Eliminar", ToolLists},
    {"frmListFacturacion", "Anular", ToolLists},
    {"frmListFacturacion", "Recodificar", ToolLists},
    {"frmLISTSeries", "Serie Info", ToolLists},
    {"frmLISTSeries", "Corregir Serie", ToolLists},
    {"frmLISTSeries", "Eliminar Serie", ToolLists},
};

// "window > command" of every command of the table, or only of those `sweep` tries.
inline QStringList sweptCommands(const char* sweep = nullptr)
{
    QStringList commands;
    for (const SweptList& list : SweptListTable)
        if (!sweep || QLatin1String(list.sweep) == QLatin1String(sweep))
            commands << QStringLiteral("%1 > %2").arg(QLatin1String(list.window), QLatin1String(list.command));
    return commands;
}

// The windows of the table.
inline QStringList sweptLists()
{
    QStringList windows;
    for (const SweptList& list : SweptListTable)
        if (!windows.contains(QLatin1String(list.window)))
            windows << QString::fromLatin1(list.window);
    return windows;
}

// How a sweep names what it tried.
inline QString sweptCommand(const QString& window, const QString& command)
{
    return QStringLiteral("%1 > %2").arg(window, command);
}

}  // namespace nv
