#pragma once

#include "runtime/KeyedList.h"
#include "runtime/Value.h"

namespace nv::report::addons {

// The item of a collection by key (a text) or by position from 1 (a number).
template <class List, class Ref>
Ref itemOf(const List& list, const Value& item)
{
    if (item.isText())
        return list.find(item.toString());
    return list.at(item.toInt32());
}

template <class List>
void removeFrom(List& list, const Value& item)
{
    if (item.isText())
        list.remove(item.toString());
    else
        list.removeAt(item.toInt32());
}

}  // namespace nv::report::addons
