#pragma once

#include "accounting/link/JournalLink.h"
#include "datalayer/documents/DocumentJournalLink.h"

#include <memory>

namespace nv {

class clsEmpresa;
class clsEstilos;

// The posting-template store of an open company: the one the program keeps
// for it, or a new one connected to it when none is kept (none when it
// cannot connect).
std::shared_ptr<clsEstilos> postingStoreOf(const std::shared_ptr<clsEmpresa>& company);

// Posts documents into the journal of their year as the document collection
// stores, changes and removes them, inside the document's own transaction.
//
// A template that cannot be evaluated for the document (a missing or title
// account, a placeholder outside the vocabulary, a template without lines,
// an unbalanced result) stores no entry: the person is told with the
// "No se adiciono la partida ..." message and the document is saved without
// its entry. A refusal of the journal itself (a read-only month, a missing
// right, a database failure) is raised, so that the document rolls back with
// it and the ledger never disagrees with the documents.
class PostingLink : public DocumentJournalLink {
public:
    void documentAdded(const YearContext& year, clsTransaccion& document) override;
    void documentChanged(const YearContext& year, clsTransaccion& document) override;
    void documentRemoved(const YearContext& year, const clsTransaccion& document) override;
};

// The documents of a working year for a batch run: the keys of the documents
// of the range whose type posts, by a bound query of the year file, each
// document read whole by the year's document collection.
class YearPostingDocuments : public PostingDocuments {
public:
    explicit YearPostingDocuments(const YearContext& year) : m_year(year) {}
    QStringList postedInRange(const QDate& from, const QDate& to) override;
    std::optional<LinkDocument> document(const QString& control) override;

private:
    const YearContext& m_year;
};

// Installs the posting link for the process.
void installPostingLink();

}  // namespace nv
