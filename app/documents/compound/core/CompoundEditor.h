#pragma once

#include "datalayer/documents/clsTMTransaccion.h"

#include <QString>
#include <functional>

namespace nv {

class YearContext;

// What the compound-invoice list asks of the editor. The list knows the
// editor only through this, so either may be built without the other.
class CompoundEditor {
public:
    virtual ~CompoundEditor() = default;

    // Binds the working year's collections; a shown editor of another year hides.
    virtual void setMainCatalog(YearContext& year) = 0;
    // A new bundle of the type the list's selected type tab names ("tab0" or "i" and the code).
    virtual void Add(const QString& typeTabKey) = 0;
    virtual void Edit(const TMTransaccionPtr& bundle) = 0;
    virtual bool Remove(const TMTransaccionPtr& bundle) = 0;
    virtual void Anular(const TMTransaccionPtr& bundle) = 0;
    // Prints the stored bundle without showing the editor.
    virtual void PrintItem(const TMTransaccionPtr& bundle) = 0;
    virtual bool isShown() const = 0;
    virtual void hideEditor() = 0;
};

// The program's one compound-invoice editor, registered by the window that
// implements it; none registered answers "Opción no disponible todavía".
class CompoundEditors {
public:
    using Instance = std::function<CompoundEditor*()>;
    // Registers or replaces; an empty instance withdraws it.
    static void set(Instance instance);
    // The editor; none when none is registered.
    static CompoundEditor* get();
};

}  // namespace nv
