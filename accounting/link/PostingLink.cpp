/*
 * Carries document events into the journal of the document's year. An event looks up the company
 * of the year, takes that company's template store from a list shared by the process, opening one
 * when none is alive, and runs a JournalPosting made for that one call. A year without a company
 * store leaves the journal untouched. Batch runs use YearPostingDocuments instead, which first
 * lists keys by query and then reads the documents one at a time.
 */
#include "accounting/link/PostingLink.h"

#include "accounting/link/DocumentValues.h"
#include "accounting/link/JournalLink.h"
#include "accounting/link/clsEstilos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/clsPartidas.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <vector>

namespace nv {

namespace {

// Both pointers are weak, so the list prolongs neither the company nor the store; an entry is dead
// as soon as one of them is gone.
struct KeptStore {
    std::weak_ptr<clsEmpresa> company;
    std::weak_ptr<clsEstilos> store;
};

std::vector<KeptStore>& keptStores()
{
    static std::vector<KeptStore> stores;
    return stores;
}

std::shared_ptr<clsEmpresa> companyOf(const YearContext& year)
{
    // A year that is not a clsAnno, or one without its collection or company, ends as null, which
    // postingStoreOf answers with no store.
    const auto* anno = dynamic_cast<const clsAnno*>(&year);
    clsEmpresa* company = anno && anno->Annos() ? anno->Annos()->Empresa() : nullptr;
    return company ? company->shared_from_this() : nullptr;
}

// Runs `work` with the posting of the year's journal; nothing when the year has no company store.
template <class Work>
void withPosting(const YearContext& year, Work work)
{
    // The posting holds the store by reference, so this local pointer must stay alive until the
    // work returns.
    const auto store = postingStoreOf(companyOf(year));
    if (!store)
        return;
    JournalPosting posting(*store, clsPartidas::of(year));
    work(posting);
}

}  // namespace

std::shared_ptr<clsEstilos> postingStoreOf(const std::shared_ptr<clsEmpresa>& company)
{
    if (!company)
        return nullptr;
    auto& stores = keptStores();
    // Dead entries go first, so a match below still has its store.
    std::erase_if(stores, [](const KeptStore& kept) { return kept.company.expired() || kept.store.expired(); });
    for (const KeptStore& kept : stores)
        if (kept.company.lock() == company)
            return kept.store.lock();
    // A failed opening is not kept, so the next call tries again.
    auto store = clsEstilos::openFor(company);
    if (store)
        stores.push_back({company, store});
    return store;
}

void PostingLink::documentAdded(const YearContext& year, clsTransaccion& document)
{
    // A new document of a type that does not apply to accounting has no entry to write or replace.
    if (const auto& type = document.Codigo(); !type || !type->AppContabilidad())
        return;
    withPosting(year, [&](JournalPosting& posting) { posting.AddGPartida(linkDocumentOf(document)); });
}

void PostingLink::documentChanged(const YearContext& year, clsTransaccion& document)
{
    // There is no type check here as there is for a new document: a type that stopped posting may
    // have left an entry, which UpdateGPartida has to remove.
    withPosting(year, [&](JournalPosting& posting) { posting.UpdateGPartida(linkDocumentOf(document)); });
}

void PostingLink::documentRemoved(const YearContext& year, const clsTransaccion& document)
{
    withPosting(year, [&](JournalPosting& posting) { posting.removeEntries(document.CONTROL()); });
}

QStringList YearPostingDocuments::postedInRange(const QDate& from, const QDate& to)
{
    const auto connection = m_year.yearConnection();
    if (!connection)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsEstilos"));
    // Both bounds are included, so a run with the same day twice covers that whole day.
    db::Command select(*connection, QStringLiteral("SELECT t.CONTROL FROM Transaccion t JOIN TipoTransaccion y "
                                                   "ON y.Codigo = t.Codigo WHERE y.AppContabilidad = 1 "
                                                   "AND t.Fecha >= :from AND t.Fecha <= :to ORDER BY t.CONTROL"));
    select.bind(QStringLiteral("from"), Value(from)).bind(QStringLiteral("to"), Value(to));
    db::Recordset rows;
    rows.openStatic(select);
    QStringList keys;
    for (; !rows.eof(); rows.moveNext())
        keys << rows.field(0).textOr();
    return keys;
}

std::optional<LinkDocument> YearPostingDocuments::document(const QString& control)
{
    // A key listed earlier may have no document by now; the caller then gets none.
    const TransaccionPtr read = clsTransacciones::of(m_year).Item(control);
    if (!read)
        return std::nullopt;
    return linkDocumentOf(*read);
}

void installPostingLink()
{
    installDocumentJournalLink(std::make_shared<PostingLink>());
}

}  // namespace nv
