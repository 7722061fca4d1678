#pragma once

#include "datalayer/frame/DataItem.h"

namespace nv {

// A text property of a catalog item read and written through its accessors,
// so that rows read back under the setter's rules (an empty account as blanks).
template <class T, class Getter, class Setter>
FieldBinding textProperty(const QString& name, Getter getter, Setter setter,
                          FieldBinding::Role role = FieldBinding::Role::Plain)
{
    return FieldBinding{name, name, role,
                        [getter](const DataItem& item) { return Value((static_cast<const T&>(item).*getter)()); },
                        [setter](DataItem& item, const Value& v) { (static_cast<T&>(item).*setter)(v.textOr()); }};
}

// A catalog's name keeps its first 25 characters.
inline QString catalogName(const QString& value)
{
    return value.left(25);
}

}  // namespace nv
