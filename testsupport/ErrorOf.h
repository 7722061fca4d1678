#pragma once

#include "runtime/NvError.h"

#include <gtest/gtest.h>

namespace nv::test {

// The error a call raises; fails the running test when it raises none.
template <class F>
NvError errorOf(F&& call)
{
    try {
        call();
    } catch (const NvError& error) {
        return error;
    }
    ADD_FAILURE() << "no error raised";
    return NvError(0, {});
}

// The number of the error a call raises, 0 when it raises none.
template <class F>
qint32 errorNumberOf(F&& call)
{
    try {
        call();
    } catch (const NvError& error) {
        return error.number();
    }
    return 0;
}

}  // namespace nv::test
