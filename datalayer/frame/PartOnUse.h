#pragma once

#include <QtGlobal>
#include <memory>

namespace nv {

// A part an object holds, made empty on first use when it was neither made nor
// set before: most objects never look at their parts, and a part set is kept
// as set, none included. `made` holds one bit per part.
template <class T>
const std::shared_ptr<T>& partOnUse(std::shared_ptr<T>& part, quint8& made, quint8 bit)
{
    if (!(made & bit)) {
        part = std::make_shared<T>();
        made |= bit;
    }
    return part;
}

// Sets the part as given, none included: it is never made on use after this.
template <class T>
void setPart(std::shared_ptr<T>& part, quint8& made, quint8 bit, std::shared_ptr<T> value)
{
    part = std::move(value);
    made |= bit;
}

}  // namespace nv
