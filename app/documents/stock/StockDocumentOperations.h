#pragma once

#include "datalayer/documents/clsTransaccion.h"

class QWidget;

namespace nv {

class clsTransacciones;

// What the inventory editor does to a stored document without showing it:
// remove, void, recode and renumber. Each asks its own question and hands
// the write to the collection, which keeps the journal entry in step in the
// same transaction.
class StockDocumentOperations {
public:
    StockDocumentOperations(clsTransacciones& documents, QWidget* owner) : m_documents(documents), m_owner(owner) {}

    void remove(const TransaccionPtr& document);
    void voidDocument(const TransaccionPtr& document);
    void recode(const TransaccionPtr& document);
    void renumber(const TransaccionPtr& document);

private:
    bool hasRight(const QString& right) const;

    clsTransacciones& m_documents;
    QWidget* m_owner;
};

}  // namespace nv
