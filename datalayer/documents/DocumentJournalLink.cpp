/*
 * Keeps the process-wide link in one function-local slot, built on first use, so installing and
 * reading do not depend on static initialisation order.
 */
#include "datalayer/documents/DocumentJournalLink.h"

namespace nv {

namespace {
ServiceSlot<DocumentJournalLink>& slot()
{
    static ServiceSlot<DocumentJournalLink> installed;
    return installed;
}
}  // namespace

std::shared_ptr<DocumentJournalLink> installDocumentJournalLink(std::shared_ptr<DocumentJournalLink> link)
{
    return slot().exchange(std::move(link));
}

std::shared_ptr<DocumentJournalLink> documentJournalLink()
{
    return slot().get();
}

}  // namespace nv
