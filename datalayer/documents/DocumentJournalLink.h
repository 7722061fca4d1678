#pragma once

#include "platform/components/ServiceSlot.h"

#include <memory>

namespace nv {

class YearContext;
class clsTransaccion;

// Turns stored documents into their journal entries. The document collection
// calls it inside the document's own write transaction, so a document and its
// entry commit together; the accounting layer implements it and the program
// installs it at start. With none installed, documents get no entries.
class DocumentJournalLink {
public:
    virtual ~DocumentJournalLink() = default;

    // After a new document was stored.
    virtual void documentAdded(const YearContext& year, clsTransaccion& document) = 0;
    // After a stored document was changed or voided: its entry is rebuilt.
    virtual void documentChanged(const YearContext& year, clsTransaccion& document) = 0;
    // Before a stored document is removed: its entry (or its share of the day's
    // concentrated entry) goes with it.
    virtual void documentRemoved(const YearContext& year, const clsTransaccion& document) = 0;
};

// Installs `link` for the process and returns the one it replaces.
std::shared_ptr<DocumentJournalLink> installDocumentJournalLink(std::shared_ptr<DocumentJournalLink> link);
// The installed link, or none.
std::shared_ptr<DocumentJournalLink> documentJournalLink();

}  // namespace nv
