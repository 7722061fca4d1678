#pragma once

#include "platform/errors/DataErrors.h"

namespace nv::linkerr {

inline constexpr DataErrorCode AccountMissing{dataerr::component(0x3ef),
                                              u"Intenta generar partida con una cuenta que no existe"};
inline constexpr DataErrorCode TitleAccount{dataerr::component(0x3f0),
                                            u"la partida generada incluye una cuenta que es de mayor"};
// A formula names a placeholder that is not in the vocabulary; the name follows.
inline constexpr DataErrorCode UnknownPlaceholder{dataerr::component(0x3f1),
                                                  u"La formula usa un campo que no existe: ", DetailJoin::Direct};
// A template without lines gives no entry; its code follows.
inline constexpr DataErrorCode TemplateWithoutLines{dataerr::component(0x3f2),
                                                    u"El formato de partida no tiene lineas: ", DetailJoin::Direct};

}  // namespace nv::linkerr
