/*
 * Tells whether a control key is stored, by a query of at most one row, and which counter numbers
 * a document. key and numbers switch on the same crlo, so a new kind of counter must be added to
 * both.
 */
#include "datalayer/documents/DocumentKeys.h"

#include "datalayer/documents/clsTransacciones.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "runtime/NvError.h"

namespace nv {

bool documentExists(const clsTransacciones& documents, const QString& control)
{
    // A blank key returns before the connection is tested, so it gives false even on an
    // unconnected collection.
    if (control.trimmed().isEmpty())
        return false;
    if (!documents.Connection())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTransacciones"));
    db::Command select(*documents.Connection(),
                       QStringLiteral("SELECT 1 FROM Transaccion WHERE CONTROL = :control LIMIT 1"));
    select.bind(QStringLiteral("control"), Value(control));
    db::Recordset rows;
    rows.openStatic(select);
    return !rows.eof();
}

QString DocumentCounter::key() const
{
    switch (crlo) {
    // With tipo 3, cash account 0101 and type FV the key is 130101FV.
    case 1: return QStringLiteral("1") + QString::number(tipo) + cashAccount + typeCode;
    case 2: return QStringLiteral("2") + warehouse + typeCode;
    default: return {};
    }
}

bool DocumentCounter::numbers(const QString& otherCashAccount, const QString& otherWarehouse) const
{
    switch (crlo) {
    case 1: return otherCashAccount == cashAccount;
    case 2: return otherWarehouse == warehouse;
    default: return true;
    }
}

}  // namespace nv
