#pragma once

#include "platform/errors/DataErrors.h"

namespace nv::companyerr {

// A company file whose schema version is above the program's: opening it would
// rebuild it into an older form and lose what the newer program stored.
inline constexpr DataErrorCode FileNewerThanProgram{
    dataerr::component(0x230), u"La base de datos fue creada por una versión más reciente del programa",
    DetailJoin::Direct};
// The person declined to give the first user's initial password: nothing was created.
inline constexpr DataErrorCode CreationCancelled{
    dataerr::component(0x231),
    u"Se canceló la creación de la empresa: falta la clave inicial del usuario Supervisor"};
// A company file that does not read whole: it is opened for nothing, not even the access history.
inline constexpr DataErrorCode DamagedFile{
    dataerr::component(0x232),
    u"La base de datos está dañada; repárela con «Reparar Base de datos» del menú Archivo", DetailJoin::Direct};

}  // namespace nv::companyerr
