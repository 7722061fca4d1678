#pragma once

#include "accounting/link/EntryBuilder.h"
#include "accounting/link/LinkDocument.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace nv {

class clsEstilo;
class clsEstilos;
class clsPartida;
class clsPartidas;
class NvError;

// The chart of accounts of a working year's journal.
class JournalChart : public AccountChart {
public:
    explicit JournalChart(clsPartidas& journal) : m_journal(journal) {}
    std::optional<int> movementOf(const QString& code) override;

private:
    clsPartidas& m_journal;
};

// The documents a batch run walks.
class PostingDocuments {
public:
    virtual ~PostingDocuments() = default;
    // The keys of the documents dated from..to (both included) whose type
    // applies to accounting, in key order.
    virtual QStringList postedInRange(const QDate& from, const QDate& to) = 0;
    // The document of that key; none when there is none.
    virtual std::optional<LinkDocument> document(const QString& control) = 0;
};

// What a batch run tells as it goes.
struct BatchProgress {
    std::function<void(const QString& text)> log;
    std::function<void(int count)> start;  // the number of documents
    std::function<void()> advance;         // one document done
};

// Posts documents into one working year's journal with the templates of its
// company's store. An entry is built completely before anything is stored;
// storing replaces the document's former entry (or its shares of concentrated
// entries, on whatever day) in one journal transaction.
class JournalPosting {
public:
    using PartidaPtr = std::shared_ptr<clsPartida>;

    JournalPosting(clsEstilos& store, clsPartidas& journal);

    // The template code a document is posted with; empty when none applies.
    static QString templateCode(const LinkDocument& document);
    // The document's template; none when its type does not post or names no stored template.
    std::shared_ptr<clsEstilo> templateOf(const LinkDocument& document);

    // Posts a saved document: its entry is built and stored, replacing an
    // entry the document already has. None when the document gets no entry.
    // Inside a caller's transaction its messages wait for the commit.
    // A build that fails (or gives an unbalanced entry) is shown with the
    // message "No se adiciono la partida ..." and stores nothing; the entry
    // comes back unstored. Refusals of the journal are raised.
    PartidaPtr AddGPartida(const LinkDocument& document);
    // As AddGPartida for a changed document; a stored entry keeps its number
    // and type, and its message begins "No se Actualizo la partida ...".
    // When the document no longer gets an entry (its type stopped posting or
    // the build fails), its former entry and shares are removed.
    PartidaPtr UpdateGPartida(const LinkDocument& document);
    // Removes every entry and share the document has. Refusals are raised.
    void removeEntries(const QString& control);

    // Rebuilds the entries of the documents dated from..to. An entry whose
    // template leaves it open to editing stays; a document whose build or
    // storing fails keeps its former entry and is logged; the run goes on.
    void GeneratePartidasByPeriodo(PostingDocuments& documents, const QDate& from, const QDate& to,
                                   const BatchProgress& progress);

private:
    enum class Numbering { Link, Batch };
    // What becomes of a document's former entry when it gets none: a new document has none.
    enum class Former { None, Replace };
    struct Existing;

    PartidaPtr post(const LinkDocument& document, Numbering numbering, const QString& failureText, Former former);
    // The document's stored entry or concentrated shares.
    Existing existingOf(const LinkDocument& document);
    PartidaPtr prepare(const LinkDocument& document, const Existing& existing, Numbering numbering);
    void build(const LinkDocument& document, const clsEstilo& estilo, clsPartida& entry);
    // Replaces the former entry or shares by `entry` in one transaction.
    void store(const LinkDocument& document, const Existing& existing, const PartidaPtr& entry, Numbering numbering);
    static QString failureText(const QString& first, const NvError& error, const LinkDocument& document,
                               const clsPartida& entry);
    // Shows a message box; inside a caller's transaction once it commits, so
    // that no message holds the year file locked.
    void tell(const QString& text) const;

    clsEstilos& m_store;
    clsPartidas& m_journal;
};

}  // namespace nv
