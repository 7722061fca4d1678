#pragma once

#include <QtGlobal>

namespace nv {

// The outcome of a collection's last write, as its `Status` reports it.
enum class StatusObjectEnum : qint32 {
    SONormal = 0,         // the last write succeeded, or a write has just begun its checks
    SONotRight = 4,       // the last write was refused by the user's right or by a role request
    SOProcessing = 7,     // inside the database transaction of a write
    SOProcessCancel = 11, // the last write, connect or counter update failed and was undone
    SOBeginTrans = 13,    // about to begin the transaction (journal entries only)
};

// The kind of balance or stock movement that posting a document passes to the
// balance and stock operations of accounts, warehouses and serials.
enum class TransactionEnum : qint32 {
    TranCargoCliente = 1,      // charge to a customer balance
    TranAbonoCliente = 2,      // credit to a customer balance
    TranCargoProveedor = 3,    // charge to a supplier balance
    TranAbonoProveedor = 4,    // credit to a supplier balance
    TranEntradaArticulo = 5,   // stock entry
    TranSalidaArticulo = 6,    // stock exit
    TranCargoCuentaAjena = 7,  // charge to an account held for another party
    TranAbonoCuentaAjena = 8,  // credit to an account held for another party
};

}  // namespace nv
