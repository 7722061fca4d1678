#pragma once

#include "runtime/NvError.h"

// The number of the error a call raises, 0 when it raises none.
template <class Call>
qint32 errorOf(Call&& call)
{
    try {
        call();
    } catch (const nv::NvError& e) {
        return e.number();
    }
    return 0;
}
