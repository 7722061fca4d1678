#include "datalayer/documents/DocumentKeys.h"

#include "datalayer/documents/clsTransacciones.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "runtime/NvError.h"

namespace nv {

bool documentExists(const clsTransacciones& documents, const QString& control)
{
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

}  // namespace nv
