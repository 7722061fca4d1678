/*
 * Turns the library's fixed error numbers into NvError values with Spanish texts; the functions
 * return the error and leave the throwing to the caller.
 */
#include "security/SecurityErrors.h"

namespace nv::secerr {

// A number outside the five cases goes to NvError::runtime with its source, so an unlisted number
// still yields an error.
NvError error(qint32 number, const QString& source)
{
    switch (number) {
    case NoRightAppend: return NvError(number, QStringLiteral("No tiene derechos para adicionar registros"), source);
    case NoRightEdit: return NvError(number, QStringLiteral("No tiene derechos para modificar registros"), source);
    case NoRightDelete: return NvError(number, QStringLiteral("No tiene derechos para eliminar registros"), source);
    case NotFound: return NvError(number, QStringLiteral("El registro no existe en la base de datos"), source);
    case SupervisorOnly:
        return NvError(number, QStringLiteral("Solo el supervisor tiene acceso a esta opcion"), source);
    default: return NvError::runtime(number, source);
    }
}

}  // namespace nv::secerr

namespace nv::secerr {

// Takes no source, unlike error().
NvError rowDeleted()
{
    return NvError(dberr::RowDeleted, QStringLiteral("El registro fue eliminado por otro usuario"));
}

}  // namespace nv::secerr
