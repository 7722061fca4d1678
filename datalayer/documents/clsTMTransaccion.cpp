/*
 * Builds bundles and their entries with empty parts already in place, and marks entries for
 * deletion without taking them out of the list.
 */
#include "datalayer/documents/clsTMTransaccion.h"

#include "datalayer/documents/clsTMTransacciones.h"

namespace nv {

clsDetTMTransaccion::clsDetTMTransaccion() : m_bookmark(0), m_document(std::make_shared<clsTransaccion>()) {}

void clsDetTMTransacciones::Remove(qint32 position)
{
    if (const auto entry = Item(position))
        entry->setTAG_FOR_DELETE(true);
}

// An entry tagged for deletion still counts as the first, and the answer is also none when entry 1
// holds no document.
TransaccionPtr clsTMTransaccion::FirstDocument() const
{
    if (!m_documents || m_documents->Count() < 1)
        return {};
    const DetTMTransaccionPtr first = m_documents->Item(1);
    return first ? first->CONTROL() : TransaccionPtr();
}

clsTMTransaccion::clsTMTransaccion()
    : m_bookmark(0),
      m_codigotm(std::make_shared<clsTipoTM>()),
      m_controlA(std::make_shared<clsTransaccion>()),
      m_controlB(std::make_shared<clsTransaccion>()),
      m_documents(std::make_shared<clsDetTMTransacciones>())
{
}

}  // namespace nv
