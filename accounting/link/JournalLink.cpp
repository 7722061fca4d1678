/*
 * Posts documents to the journal: it picks the template, finds the entries a document already has,
 * prepares a numbered entry, builds its lines and stores it. post runs these steps for one
 * document as it is added or updated, and GeneratePartidasByPeriodo runs them for a range of
 * dates. Entries are either one per document or shares of a concentrated entry for a day, and the
 * document's type decides which path the steps take. Building comes before the storing
 * transaction, so a failed build writes no new entry. JournalChart answers the builder's questions
 * about accounts from the same journal.
 */
#include "accounting/link/JournalLink.h"

#include "accounting/link/clsEstilos.h"
#include "datalayer/frame/CopiedText.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsDetPartidas.h"
#include "datalayer/ledger/clsPartida.h"
#include "datalayer/ledger/clsPartidas.h"
#include "platform/db/Connection.h"
#include "platform/errors/DataErrors.h"
#include "platform/prompts/Prompter.h"

namespace nv {

namespace {

const QString CrLf = QStringLiteral("\r\n");
const QString LinkSource = QStringLiteral("clsEstilos");

QString twoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The entry type of an ordinary cash document by its kind, when the numbering mode follows the kind.
qint16 typeByCashKind(qint16 kind, qint16 type)
{
    switch (kind) {
    case 2: return 1;
    case 3: return 2;
    case 1:
    case 4:
    case 5: return 3;
    // Any other kind keeps the type that the document type gave.
    default: return type;
    }
}

}  // namespace

std::optional<int> JournalChart::movementOf(const QString& code)
{
    // A blank code or one longer than 12 characters counts as missing without asking the
    // catalogue.
    if (code.trimmed().isEmpty() || code.size() > 12)
        return std::nullopt;
    const auto account = m_journal.catalogo().Item(code);
    if (!account)
        return std::nullopt;
    return account->TipoMovimiento().toInt();
}

// What the journal holds for a document before it is posted. existingOf fills one of the two
// members, depending on whether the document type is concentrated.
struct JournalPosting::Existing {
    PartidaPtr entry;           // the stored entry of a document posted alone
    QList<PartidaPtr> shares;   // its shares of concentrated entries, on any day

    bool any() const { return entry || !shares.isEmpty(); }
};

JournalPosting::JournalPosting(clsEstilos& store, clsPartidas& journal) : m_store(store), m_journal(journal) {}

QString JournalPosting::templateCode(const LinkDocument& document)
{
    // Ordinary cash documents ignore the type's own codes. Movement 2 with a link value of 0 gives
    // "04", and with any other link value "02". A movement other than 1 or 2 gives no code, so the
    // document is not posted.
    if (document.type.isOrdinaryCash()) {
        const bool settles = document.flujoEnlace != 0;
        if (document.flujoTipoMovimiento == 1)
            return settles ? QStringLiteral("01") : QStringLiteral("03");
        if (document.flujoTipoMovimiento == 2)
            return settles ? QStringLiteral("02") : QStringLiteral("04");
        return {};
    }
    return (document.formaPagoDias > 0 ? document.type.contab2 : document.type.contab1).trimmed();
}

// A null result means that the document gives no entry: its type is not posted, or no code applies
// to it. Callers take this as a normal case, not as an error.
std::shared_ptr<clsEstilo> JournalPosting::templateOf(const LinkDocument& document)
{
    if (!document.type.appContabilidad)
        return nullptr;
    const QString code = templateCode(document);
    return code.trimmed().isEmpty() ? nullptr : m_store.Item(code);
}

JournalPosting::Existing JournalPosting::existingOf(const LinkDocument& document)
{
    Existing existing;
    if (document.control.trimmed().isEmpty())
        return existing;
    if (!document.type.concentrated()) {
        existing.entry = m_journal.Item(document.control);
        return existing;
    }
    // Goes by the document's control and not by its date, so a share made under a former date is
    // found as well.
    for (const QString& key : m_journal.GetControlsByEnlace(document.control)) {
        if (key.isEmpty())
            continue;
        const PartidaPtr share = m_journal.ItemConcentracion(key, document.control);
        // A share without lines is nothing to replace, nor does it count as an existing entry in
        // the batch.
        if (share && share->Detalle()->Count() > 0)
            existing.shares.append(share);
    }
    return existing;
}

JournalPosting::PartidaPtr JournalPosting::prepare(const LinkDocument& document, const Existing& existing,
                                                   Numbering numbering)
{
    auto entry = std::make_shared<clsPartida>();
    qint16 type = document.type.entryType();
    QString number;
    if (document.type.concentrated()) {
        // Concentrated entries are numbered by day, so documents of 15 July all get "C07-15".
        number = QStringLiteral("C") + twoDigits(document.fecha.month()) + QStringLiteral("-") +
                 twoDigits(document.fecha.day());
    } else if (numbering == Numbering::Link && existing.entry) {
        // A rebuilt entry keeps its type and number.
        type = static_cast<qint16>(existing.entry->Tipo().toInt());
        number = existing.entry->Partida();
    } else if (numbering == Numbering::Link && document.type.isOrdinaryCash()) {
        // The store's setting chooses both parts: 1 keeps the type and takes the journal's next
        // number, 2 takes the type from the cash kind and then the next number of that type, 3
        // takes the type from the cash kind and the document's number. Other values keep the type
        // and use the document's number.
        switch (m_store.TipoCorrelativoEfectivo()) {
        case 1: number = m_journal.GetNewItem(type); break;
        case 2:
            type = typeByCashKind(document.tipo, type);
            // The type must be settled first, because the number is taken for that type.
            number = m_journal.GetNewItem(type);
            break;
        case 3:
            type = typeByCashKind(document.tipo, type);
            number = document.numero;
            break;
        default: number = document.numero; break;
        }
    } else {
        // The batch comes here for every document that is not concentrated, ordinary cash ones
        // included; when an entry exists, store takes the number again.
        number = m_journal.GetNewItem(type);
    }
    entry->setTipo(QString::number(type));
    entry->setPartida(number);
    entry->setCONTROL(document.control);
    entry->setFecha(document.fecha);
    return entry;
}

// Fills the prepared entry but stores nothing. It throws when the entry can't be built, and both
// callers catch that before they reach store.
void JournalPosting::build(const LinkDocument& document, const clsEstilo& estilo, clsPartida& entry)
{
    if (document.type.isOrdinaryCash()) {
        // What the cash box's fields hold, not their padding: an empty bank
        // account gives an empty cheque account.
        entry.setCheque(copiedText(document.numero, clsPartida::ChequeColumn,
                                   QStringLiteral("El número %1 del documento").arg(storedContent(document.numero))));
        entry.setCuentaCheque(copiedText(document.efectivoCuenta, clsPartida::CuentaChequeColumn,
                                         QStringLiteral("La cuenta bancaria %1 del efectivo %2 (Opciones > Efectivos)")
                                             .arg(storedContent(document.efectivoCuenta), document.efectivoCodigo)));
    }
    JournalChart chart(m_journal);
    // Filled by position, so the order must follow the fields of PostingSettings; the first two
    // are both account codes.
    const PostingSettings settings{m_store.UseCuentaIfNotDefine(), m_store.UseCuentaPartidaNoCuadra(),
                                   m_store.EmuleBadRound(), [this](const QString& text) { tell(text); }};
    buildEntry(document, estilo, entry, settings, chart);
    // The journal takes no unbalanced entry: without a balancing account it is not stored.
    if (entry.Cargos() != entry.Abonos())
        throw dataError(dataerr::EntryUnbalanced, LinkSource,
                        QStringLiteral(" %1 %2").arg(entry.Partida().trimmed(), entry.Congra()));
}

void JournalPosting::store(const LinkDocument& document, const Existing& existing, const PartidaPtr& entry,
                           Numbering numbering)
{
    // Removal and addition share one transaction, and an exception leaves before the commit at the
    // end.
    db::Transaction transaction(*m_journal.yearContext().yearConnection());
    if (document.type.concentrated()) {
        // The old shares go first, so a document whose date changed does not remain in the former
        // day's entry as well.
        for (const PartidaPtr& share : existing.shares)
            m_journal.RemoveConcentracion(document.control, share);
        m_journal.addConcentracion(entry);
    } else if (existing.entry && numbering == Numbering::Link) {
        // The stored entry keeps its number and type; its lines are replaced.
        clsPartida& stored = *existing.entry;
        for (qint32 i = 1; i <= stored.Detalle()->Count(); ++i)
            stored.Detalle()->Remove(i);
        for (const auto& line : *entry->Detalle())
            stored.Detalle()->add(line);
        stored.setFecha(entry->Fecha());
        stored.setCheque(entry->Cheque());
        stored.setCuentaCheque(entry->CuentaCheque());
        stored.setCongra(entry->Congra());
        stored.setCargos(entry->Cargos());
        stored.setAbonos(entry->Abonos());
        m_journal.Update(existing.entry);
    } else {
        if (existing.entry) {
            // In the batch the old entry is removed and a new one added, unlike the link, which
            // updates the stored entry.
            m_journal.Remove(existing.entry);
            // Taken after the removal: the last entry of its type gets its own number again.
            qint16 type = static_cast<qint16>(entry->Tipo().toInt());
            entry->setPartida(m_journal.GetNewItem(type));
        }
        m_journal.add(entry);
    }
    transaction.commit();
}

QString JournalPosting::failureText(const QString& first, const NvError& error, const LinkDocument& document,
                                    const clsPartida& entry)
{
    return first + CrLf + error.description() + CrLf + QStringLiteral("En la transaccion: ") + document.numero +
           QStringLiteral("|") + document.fecha.toString(u"dd/MM/yyyy"_qs) + QStringLiteral("| PDA:") +
           entry.Partida();
}

void JournalPosting::tell(const QString& text) const
{
    // Keeps its own copy of the text, because it may run after this call has returned and the
    // caller's string is gone.
    const auto show = [text] { prompter()->message(text, QString(), Prompter::Icon::Critical, Prompter::Buttons::Ok); };
    const auto connection = m_journal.yearContext().yearConnection();
    // Inside a transaction the message waits for the commit, so that no open transaction is held
    // while a person reads the box.
    if (connection && connection->transactionLevel() > 0)
        connection->afterCommit(show);
    else
        show();
}

JournalPosting::PartidaPtr JournalPosting::post(const LinkDocument& document, Numbering numbering,
                                                const QString& failureFirst, Former former)
{
    const auto estilo = templateOf(document);
    if (!estilo) {
        // An updated document that no longer has a template must not keep the entry from when it
        // had one.
        if (former == Former::Replace)
            removeEntries(document.control);
        return nullptr;
    }
    // Must come before prepare, which takes over the number and type of an entry found here.
    const Existing existing = existingOf(document);
    const PartidaPtr entry = prepare(document, existing, numbering);
    try {
        build(document, *estilo, *entry);
    } catch (const NvError& error) {
        // An entry with the document's former figures would disagree with it.
        if (former == Former::Replace)
            removeEntries(document.control);
        tell(failureText(failureFirst, error, document, *entry));
        // The entry is returned although it was not stored, so a result that is not null does not
        // prove that it was posted.
        return entry;
    }
    // Stands outside the try block, so an error while storing goes to the caller instead of being
    // told to the person.
    store(document, existing, entry, numbering);
    return entry;
}

JournalPosting::PartidaPtr JournalPosting::AddGPartida(const LinkDocument& document)
{
    // With Former::None a failed build leaves any entry the document already has. With a
    // successful one, store still replaces that entry.
    return post(document, Numbering::Link,
                QStringLiteral("No se adiciono la partida ya que ocurrio el siguiente error: "), Former::None);
}

JournalPosting::PartidaPtr JournalPosting::UpdateGPartida(const LinkDocument& document)
{
    // With Former::Replace the old entries are removed when the build fails or no template
    // applies.
    return post(document, Numbering::Link,
                QStringLiteral("No se Actualizo la partida ya que ocurrio el siguiente error: "), Former::Replace);
}

void JournalPosting::removeEntries(const QString& control)
{
    if (control.trimmed().isEmpty())
        return;
    // Removes both the single entry and the shares, as only the control is known here and not the
    // document's type.
    db::Transaction transaction(*m_journal.yearContext().yearConnection());
    if (const PartidaPtr entry = m_journal.Item(control))
        m_journal.Remove(entry);
    for (const QString& key : m_journal.GetControlsByEnlace(control)) {
        if (key.isEmpty())
            continue;
        if (const PartidaPtr share = m_journal.ItemConcentracion(key, control))
            m_journal.RemoveConcentracion(control, share);
    }
    transaction.commit();
}

void JournalPosting::GeneratePartidasByPeriodo(PostingDocuments& documents, const QDate& from, const QDate& to,
                                               const BatchProgress& progress)
{
    // Read once before the loop, so that the rounding setting build takes from the store is
    // current for the run.
    m_store.readRoundingSetting();
    const QStringList controls = documents.postedInRange(from, to);
    progress.log(QStringLiteral("proceso inicializado..."));
    progress.start(static_cast<int>(controls.size()));
    const QString failed = QStringLiteral("No se adiciono la partida, error: ");
    for (const QString& control : controls) {
        // Declared outside the try block so that the handler can name the document and the entry
        // number when the failure came late enough to have both.
        std::optional<LinkDocument> document;
        PartidaPtr entry;
        try {
            document = documents.document(control);
            const auto estilo = document ? templateOf(*document) : nullptr;
            if (estilo) {
                const Existing existing = existingOf(*document);
                // An existing entry is left alone when its template allows editing, since a
                // rebuild would overwrite changes made to it. Without an existing entry the
                // document is posted either way.
                if (!(existing.any() && estilo->editableEntry())) {
                    entry = prepare(*document, existing, Numbering::Batch);
                    build(*document, *estilo, *entry);
                    // A failure to store is logged here, and the run goes on with the next
                    // document.
                    try {
                        store(*document, existing, entry, Numbering::Batch);
                    } catch (const NvError& error) {
                        progress.log(failed + CrLf + error.description());
                    }
                }
            }
        } catch (const NvError& error) {
            // Unlike an update, a failed build in the batch leaves the document's former entry in
            // place.
            progress.log(document && entry ? failureText(failed, error, *document, *entry)
                                           : failed + CrLf + error.description());
        }
        // Reached for skipped and failed documents too, so the progress ends at the number of
        // controls given to start.
        progress.advance();
    }
    progress.log(QStringLiteral("proceso finalizado..."));
}

}  // namespace nv
