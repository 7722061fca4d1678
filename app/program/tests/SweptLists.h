#pragma once

#include <QString>
#include <QStringList>

namespace nv {

// The windows that list records with a command on the row at the cursor
// (open, edit, delete, void), each with the list sweep of the road tests that
// tries it: another workstation changes the row's record out of sight and the
// command is refused. The layout check, which reaches every window, fails on
// such a list not named here; each sweep fails when it did not try every list
// named for it.
struct SweptList {
    const char* window;
    const char* sweep;
};

inline constexpr SweptList SweptListTable[] = {
    {"frmListCuentaClientes", "EveryListRefusesARecordChangedOutOfSightSinceItShowedIt"},
    {"frmListArticulos", "EveryListRefusesARecordChangedOutOfSightSinceItShowedIt"},
    {"frmListCuentaContable", "EveryListRefusesARecordChangedOutOfSightSinceItShowedIt"},
    {"frmListPartidaContable", "EveryListRefusesARecordChangedOutOfSightSinceItShowedIt"},
    {"frmListTransaccion", "EveryListRefusesARecordChangedOutOfSightSinceItShowedIt"},
    {"frmOpenTablas", "EveryListRefusesARecordChangedOutOfSightSinceItShowedIt"},
    {"frmOpenLiquidacion", "TheRouteDaysCashListRefusesAReceiptChangedOutOfSightSinceItShowedIt"},
    {"frmListFacturacionCargo", "TheListsOfTheirOwnWindowsRefuseARecordChangedOutOfSightSinceTheyShowedIt"},
    {"frmListEstilos", "TheListsOfTheirOwnWindowsRefuseARecordChangedOutOfSightSinceTheyShowedIt"},
    {"frmListUsers", "TheListsOfTheirOwnWindowsRefuseARecordChangedOutOfSightSinceTheyShowedIt"},
    {"frmOpenUserRoles", "TheListsOfTheirOwnWindowsRefuseARecordChangedOutOfSightSinceTheyShowedIt"},
};

// The windows of the table, or only those `sweep` tries.
inline QStringList sweptLists(const char* sweep = nullptr)
{
    QStringList windows;
    for (const SweptList& list : SweptListTable)
        if (!sweep || QLatin1String(list.sweep) == QLatin1String(sweep))
            windows << QString::fromLatin1(list.window);
    return windows;
}

}  // namespace nv
