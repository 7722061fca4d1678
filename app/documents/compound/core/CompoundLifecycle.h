#pragma once

#include "datalayer/documents/clsTMTransaccion.h"

#include <QString>
#include <functional>

namespace nv {

class clsTMTransacciones;

// Removal and voiding of whole bundles. The collection writes every document,
// its links and its journal entries in one transaction, so nothing is left
// to bring in line afterwards.
class CompoundLifecycle {
public:
    enum class Outcome { Done, Refused, Declined, Failed };
    // The user's right for an action ("Edit", "Del"); it tells the user itself.
    using RightCheck = std::function<bool(const QString& action)>;

    CompoundLifecycle(clsTMTransacciones& bundles, RightCheck right);

    // Asks "Desea Eliminar Documento" first.
    Outcome remove(const TMTransaccionPtr& bundle);
    // Asks "Desea Anular el Documento" first, as the other document lists do.
    Outcome anular(const TMTransaccionPtr& bundle);

private:
    Outcome run(const QString& right, const QString& question, const QString& title, const TMTransaccionPtr& bundle,
                const std::function<qint16()>& write);

    clsTMTransacciones& m_bundles;
    RightCheck m_right;
};

}  // namespace nv
