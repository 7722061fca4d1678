/*
 * Keeps one replaceable provider for the whole process and calls it at each request, so no editor
 * pointer is cached here.
 */
#include "app/documents/compound/core/CompoundEditor.h"

namespace nv {

namespace {

CompoundEditors::Instance& registered()
{
    static CompoundEditors::Instance instance;
    return instance;
}

}  // namespace

void CompoundEditors::set(Instance instance)
{
    registered() = std::move(instance);
}

CompoundEditor* CompoundEditors::get()
{
    return registered() ? registered()() : nullptr;
}

}  // namespace nv
