// The document collection's writes on stored documents: removing, voiding,
// renumbering, correcting a serial, and the year processes switched off here.
#include "datalayer/documents/clsTransacciones.h"

#include "datalayer/documents/DocumentChecks.h"
#include "datalayer/documents/DocumentJournalLink.h"
#include "datalayer/documents/DocumentPosting.h"
#include "datalayer/documents/StoredDocument.h"
#include "datalayer/frame/ShownVersion.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsTipoCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/parties/clsZonas.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsSeries.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace nv {

namespace {

// The two halves of a transfer are separate documents that share Numero and Cuenta. Nothing else
// links them here, so a write that changed one of these on a single half would part the pair.
const QString TransferOut = QStringLiteral("88");
const QString TransferIn = QStringLiteral("89");
const QString& VoidAccount = clsTransacciones::VoidedAccount;

// The controls of the documents of `codigo` with the number and account given.
QStringList controlsOf(db::Connection& connection, const QString& codigo, const QString& numero, const QString& cuenta)
{
    // All matches come back, not just the first, so that a caller can tell none, one and several
    // apart. The query sets no order, so nothing may depend on which control stands first.
    db::Recordset rows;
    rows.openStatic(db::Command(connection, QStringLiteral("SELECT CONTROL FROM Transaccion WHERE Codigo = :codigo "
                                                           "AND Numero = :numero AND Cuenta = :cuenta"))
                        .bind(QStringLiteral("codigo"), Value(codigo))
                        .bind(QStringLiteral("numero"), Value(numero))
                        .bind(QStringLiteral("cuenta"), Value(cuenta)));
    QStringList controls;
    for (; !rows.eof(); rows.moveNext())
        controls.append(rows.field(0).textOr());
    return controls;
}

}  // namespace

// Empty when no document has this control. Removing and voiding call it twice: once for the
// checks, and again inside the transaction for the state that is really taken back.
std::optional<StoredDocument> clsTransacciones::stored(const QString& control, const QString& source)
{
    return storeddocs::read(*m_connection, control, source);
}

// Reverses the posting of `doc` and then deletes its rows. What is reversed is what `doc` holds,
// so it must be read before any of its figures change. With `keepHeader` the Transaccion row stays
// for voidHeader to blank; without it that row goes too.
void clsTransacciones::takeBack(const StoredDocument& doc, bool keepHeader)
{
    DocumentPosting(*m_connection, Articulos(), Cuentas()).post(doc, true);
    storeddocs::deleteRows(*m_connection, doc.control, !keepHeader);
}

// Gives the control of the transfer in that shares number and account with `transferOut`. Its
// callers run it inside their transaction, so a refusal here stops the write before either half is
// touched.
std::optional<QString> clsTransacciones::transferInOf(const StoredDocument& transferOut, WritePath& path)
{
    const QStringList controls = controlsOf(*m_connection, TransferIn, transferOut.numero, transferOut.cuenta);
    if (controls.size() > 1)  // which one belongs to this transfer cannot be told
        path.reject(dataerr::RecordRelated);
    // A transfer out without its other half is no error; the caller then handles it as a single
    // document.
    if (controls.isEmpty())
        return std::nullopt;
    return controls.first();
}

// A transfer in is refused while its transfer out is stored, because removing or voiding the
// transfer out takes both. Example: 89 number 15 is refused while 88 number 15 of the same account
// exists, and is accepted once there is none. Voiding gives both halves the same account, so they
// still find each other afterwards.
void clsTransacciones::refuseLoneTransferIn(const StoredDocument& doc, WritePath& path)
{
    if (doc.codigo == TransferIn && !controlsOf(*m_connection, TransferOut, doc.numero, doc.cuenta).isEmpty())
        path.reject(dataerr::TransfersNotEditable);
}

// Refuses a document that payments are applied to, since taking it back would leave them pointing
// at a balance that is gone. The message lists the payments, which have to be voided first.
void clsTransacciones::refuseWhilePaid(const QString& control, WritePath& path)
{
    const QStringList payments = storeddocs::paymentsApplied(*m_connection, control);
    if (!payments.isEmpty())
        path.reject(dataerr::RecordRelated, QStringLiteral("Lo abonan: %1. Anule primero esos documentos.")
                                                .arg(payments.join(QStringLiteral("; "))));
}

// Describes a stored document to refuseUnlessAsShown: the header table, its key, and the two
// detail tables that carry the same key. Every transaction in these writes compares through this
// one description.
db::RecordSource clsTransacciones::records()
{
    return {QStringLiteral("Transaccion"),
            QStringLiteral("CONTROL"),
            {{QStringLiteral("DetArticulos"), QStringLiteral("CONTROL")},
             {QStringLiteral("DetDocumentos"), QStringLiteral("CONTROL")}},
            {QStringLiteral("Saldo")}};
}

// Gives 1 when the document was removed and 0 when it was not stored, whether it was missing at
// the start or vanished before the transaction read it again. Refusals leave through `path`
// instead.
qint16 clsTransacciones::Remove(const TransaccionPtr& xItem)
{
    const QString procedure = QStringLiteral("clsTransacciones.remove");
    WritePath path(m_status, procedure, WriteCore::Raise::Extended, WriteCore::RefusalInside::Cancels);
    return path.run([&]() -> qint16 {
        const QString control = xItem->CONTROL();
        const auto before = stored(control, procedure);
        if (!before)
            return 0;
        // The checks judge the stored date and facts, not those of `xItem`, which a caller may
        // have changed without saving.
        DocumentChecks checks(yearContext(), path);
        checks.closedDay(before->fecha);
        checks.month(before->fecha);
        checks.right(RoleAction::Remove, dataerr::NoDeleteRight);
        checks.role(KeyedRoleAction::Remove, before->facts(), dataerr::NoDeleteRight);
        refuseWhilePaid(control, path);
        refuseLoneTransferIn(*before, path);

        // Both are shared pointers because the effects copy their captures before the transaction
        // body runs. A plain bool captured by value would still be false when the signals are
        // decided.
        auto removed = std::make_shared<bool>(false);
        auto transferIn = std::make_shared<TransaccionPtr>();
        WriteEffects effects{this, [this, xItem, removed, transferIn] {
                                 if (*transferIn)
                                     Q_EMIT RemoveItem(*transferIn);
                                 if (*removed)
                                     Q_EMIT RemoveItem(xItem);
                             },
                             {}};
        path.transact(*m_connection, effects, [&] {
            // Comes first in the transaction, so that nothing is reversed for a caller who was
            // looking at an older state.
            refuseUnlessAsShown(path, *m_connection, records(), control, xItem->shownVersion());
            // What another workstation left is what is taken back.
            const auto doc = stored(control, procedure);
            // Already gone: `removed` stays false, so no signal is sent and the result is 0.
            if (!doc)
                return;
            // May be null, so each use is tested.
            const auto link = documentJournalLink();
            // The transfer in goes first. Its header is fetched before takeBack deletes the row,
            // because both the journal link and the later signal need the object.
            if (doc->codigo == TransferOut)
                if (const auto pair = transferInOf(*doc, path)) {
                    *transferIn = GetHeader(*pair);
                    if (link)
                        link->documentRemoved(yearContext(), **transferIn);
                    takeBack(*stored(*pair, procedure), false);
                }
            // The journal link is told while the document's rows still exist; takeBack deletes
            // them next.
            if (link)
                link->documentRemoved(yearContext(), *xItem);
            takeBack(*doc, false);
            *removed = true;
        });
        m_status = StatusObjectEnum::SONormal;
        return *removed ? 1 : 0;
    });
}

// The account alone marks a document as voided; neither its name nor its zero amounts are looked
// at. A document without an account counts as not voided.
bool clsTransacciones::IsVoided(const clsTransaccion& doc)
{
    return doc.Cuenta() && doc.Cuenta()->Cuenta() == VoidedAccount;
}

// Creates the account of voided documents the first time one is needed, and does nothing once it
// exists. Anular calls it inside its transaction and before voidHeader, so no header points to an
// account that is missing.
void clsTransacciones::ensureVoidAccount()
{
    if (Cuentas().Find(VoidAccount))
        return;
    auto account = std::make_shared<clsCuentaCliente>();
    account->setCuenta(VoidAccount);
    account->setNombre(QStringLiteral("COMPROBANTE ANULADO"));
    // Zone, seller, account type and price list all take entry 1, as the account needs some value
    // in each.
    account->setZona(Cuentas().Zonas().Item(1));
    account->setVendedor(Vendedores().Item(1));
    account->setTipoCuenta(Cuentas().TipoCuentaClientes().Item(1));
    account->setListaPrecios(1);
    Cuentas().add(account);
}

// Moves the header to the void account and sets its amounts and balance to zero. Columns not
// named, such as Codigo and Numero, keep their values, so the number stays on record. It must
// follow takeBack, which needs the original figures.
void clsTransacciones::voidHeader(const QString& control)
{
    db::Command(*m_connection,
                QStringLiteral("UPDATE Transaccion SET Cuenta = :cuenta, Nombre = :nombre, ValorBruto = 0, "
                               "ValorExento = 0, ValorDescuento = 0, ValorImpuesto = 0, ValorPercepcion = 0, "
                               "ValorAjeno = 0, Saldo = 0, RowVersion = RowVersion + 1 WHERE CONTROL = :control"))
        .bind(QStringLiteral("cuenta"), Value(VoidAccount))
        .bind(QStringLiteral("nombre"), Value(VoidedName))
        .bind(QStringLiteral("control"), db::FieldType::Text, Value(control), 20)
        .execute();
}

// Voids a document: its effects are reversed and its detail rows deleted, but the header stays
// under the void account. Unlike Remove, it treats a missing document as an error, so the result
// is 1 or a failure.
qint16 clsTransacciones::Anular(const TransaccionPtr& xItem)
{
    const QString procedure = QStringLiteral("clsTransacciones.Anular");
    WritePath path(m_status, procedure, WriteCore::Raise::Extended, WriteCore::RefusalInside::Cancels);
    return path.run([&]() -> qint16 {
        const QString control = xItem->CONTROL();
        const auto before = stored(control, procedure);
        if (!before)
            path.abandon(dataerr::RecordNotFound);
        DocumentChecks checks(yearContext(), path);
        checks.closedDay(before->fecha);
        checks.month(before->fecha);
        // With role requests on, the void's own role request governs and the append right suffices.
        checks.right(yearContext().roleRequestsDisabled() ? RoleAction::Update : RoleAction::Add,
                     dataerr::NoDeleteRight);
        checks.role(KeyedRoleAction::Void, before->facts(), dataerr::NoEditRight);
        refuseWhilePaid(control, path);
        refuseLoneTransferIn(*before, path);

        auto voided = std::make_shared<TransaccionPtr>();
        auto transferIn = std::make_shared<TransaccionPtr>();
        // `voided` needs no test, unlike `transferIn`: the transaction body either fills it or
        // leaves by a refusal.
        WriteEffects effects{this, [this, voided, transferIn] {
                                 if (*transferIn)
                                     Q_EMIT ChangeItem(*transferIn);
                                 Q_EMIT ChangeItem(*voided);
                             },
                             {}};
        path.transact(*m_connection, effects, [&] {
            refuseUnlessAsShown(path, *m_connection, records(), control, xItem->shownVersion());
            const auto doc = stored(control, procedure);
            if (!doc)
                path.reject(dataerr::RecordNotFound);
            // Order matters: the document itself stands first and its transfer in, if found, last.
            // An ordinary document gives one entry, a paired transfer two, and the later test on
            // the size relies on that.
            QStringList controls{control};
            if (doc->codigo == TransferOut)
                if (const auto pair = transferInOf(*doc, path)) {
                    // True keeps the header row of the transfer in, which voidHeader updates
                    // below.
                    takeBack(*stored(*pair, procedure), true);
                    controls.append(*pair);
                }
            takeBack(*doc, true);
            ensureVoidAccount();
            // Runs after both halves are taken back, so no posting is reversed from figures
            // already set to zero.
            for (const QString& each : controls)
                voidHeader(each);
            *voided = Item(control);
            // Fetched after the update, so that the signal and the journal link get the transfer
            // in as voided.
            if (controls.size() > 1)
                *transferIn = GetHeader(controls.last());
            // Reported as a change, not as a removal, because the headers still exist.
            if (const auto link = documentJournalLink()) {
                link->documentChanged(yearContext(), **voided);
                if (*transferIn)
                    link->documentChanged(yearContext(), **transferIn);
            }
        });
        m_status = StatusObjectEnum::SONormal;
        return 1;
    });
}

// Changes only the number in the header. Amounts, account and details stay the same, so no posting
// is reversed or repeated. Gives true, or fails through `path`.
bool clsTransacciones::TransaccionCambiarNumero(const TransaccionPtr& pItem, const QString& pNuevoNumero)
{
    const QString procedure = QStringLiteral("clsTransacciones.TransaccionCambiarNumero");
    WritePath path(m_status, procedure, WriteCore::Raise::Extended, WriteCore::RefusalInside::Cancels);
    return path.run([&] {
        const QString control = pItem->CONTROL();
        const auto before = stored(control, procedure);
        if (!before)
            path.reject(dataerr::RecordNotFound);
        DocumentChecks checks(yearContext(), path);
        checks.closedDay(before->fecha);
        checks.month(before->fecha);
        checks.right(RoleAction::Update, dataerr::NoEditRight);
        refuseWhilePaid(control, path);
        // The halves of a transfer are found by their common number.
        if (before->codigo == TransferOut || before->codigo == TransferIn)
            path.reject(dataerr::TransfersNotEditable);
        WriteEffects effects{this, [this, pItem] { Q_EMIT ChangeItem(pItem); }, {}};
        path.transact(*m_connection, effects, [&] {
            refuseUnlessAsShown(path, *m_connection, records(), control, pItem->shownVersion());
            // The search uses the stored Codigo, so a number has to be free only within its type:
            // 15 may exist under two types, but not twice under one. It runs inside the
            // transaction, close to the update it guards.
            if (MidFind(before->codigo, pNuevoNumero))
                throw WriteRefusal{NvError(dataerr::RecordRelated, QString::fromUtf16(dataerr::RecordRelated.text),
                                           procedure + QStringLiteral("\r\nNumero de documento ya existe"))};
            db::Command(*m_connection, QStringLiteral("UPDATE Transaccion SET Numero = :numero, RowVersion = RowVersion + 1 "
                                                       "WHERE CONTROL = :control"))
                .bind(QStringLiteral("numero"), db::FieldType::Text, Value(pNuevoNumero), 8)
                .bind(QStringLiteral("control"), db::FieldType::Text, Value(control), 20)
                .execute();
            // The header is fetched again after the update, so the journal link sees the new
            // number and not the one `pItem` was read with.
            if (const auto link = documentJournalLink())
                link->documentChanged(yearContext(), *GetHeader(control));
        });
        m_status = StatusObjectEnum::SONormal;
        return true;
    });
}

// Puts a serial that is already stored in place of another. Passing no text for a new serial
// selects that path in correctSerial. The result is true whenever it returns, as failures leave by
// exception.
bool clsTransacciones::CorregirSerieTransaccion(const QString& pCONTROL, const QString& pIDSerieOld,
                                                const QString& pIDSerieNew, const QByteArray& asShown)
{
    correctSerial(pCONTROL, pIDSerieOld, pIDSerieNew, std::nullopt, asShown);
    return true;
}

// Creates the serial `pSerie` and puts it in place of the old one, giving the new ID. The presence
// of the text selects creation, not its content, so an empty `pSerie` still takes this path.
qint32 clsTransacciones::CorregirSerieNueva(const QString& pCONTROL, const QString& pIDSerieOld, const QString& pSerie,
                                            const QByteArray& asShown)
{
    return correctSerial(pCONTROL, pIDSerieOld, QString(), pSerie, asShown);
}

// Shared by both corrections: relinks one detail row to the other serial, then moves the two
// serials in opposite directions so that stock follows the document. `created` holds the text of a
// serial to be stored first; without it `pIDSerieNew` names an existing one.
qint32 clsTransacciones::correctSerial(const QString& pCONTROL, const QString& pIDSerieOld, const QString& pIDSerieNew,
                                       const std::optional<QString>& created, const QByteArray& asShown)
{
    const QString source = QStringLiteral("clsTransacciones");
    const QString& procedure = source;
    // Used here for its refusals and its transaction only; the body itself runs under
    // `correction`.
    WritePath path(m_status, source);
    // The caller reports a failure; it goes on with this member's name added.
    WriteCore correction(m_status, QStringLiteral("CorregirSerieTransaccion"), [](const NvError&, const QString&) {},
                         WriteCore::Raise::Extended);
    return correction.run([&] {
        // Read once, outside the transaction. The comparison with `asShown` inside it is what
        // refuses the correction if the document has changed in the meantime.
        const auto doc = stored(pCONTROL, procedure);
        if (!doc)
            path.reject(dataerr::RecordNotFound, QStringLiteral("no existe el id de la transaccion numero ") +
                                                      pCONTROL.trimmed());
        if (doc->type.isTraslado)
            throw WriteRefusal{NvError(dataerr::RecordNotFound,
                                       QStringLiteral("El elemento ") + pCONTROL.trimmed() +
                                           QStringLiteral(" \r\n es un traslado, no puede modificarlo "),
                                       source)};
        // Blanks around the ID are dropped, so " 12 " looks up 12. Text that is no number becomes
        // 0 and is looked up as such.
        const auto serialOf = [&](const QString& id) {
            const SeriePtr serie = Articulos().Series().Item(id.trimmed().toInt());
            if (!serie)
                path.reject(dataerr::RecordNotFound, QStringLiteral("no existe el id de la serie ") + id);
            return serie;
        };
        const SeriePtr oldSerie = serialOf(pIDSerieOld);
        // Stays null for a serial to be created, until the transaction stores it. The ID is empty
        // in that case and must not be looked up.
        SeriePtr newSerie = created ? nullptr : serialOf(pIDSerieNew);
        // The same serial would change nothing, and one of another article would no longer match
        // the line it hangs on. A created serial takes the old one's article, so it needs no such
        // test.
        if (newSerie && (newSerie->ID_SERIE() == oldSerie->ID_SERIE()
                         || newSerie->CodigoArticulo()->CodigoArticulo() != oldSerie->CodigoArticulo()->CodigoArticulo()))
            path.reject(dataerr::RequiredValue, QStringLiteral("la serie nueva debe ser otra serie del mismo articulo"));
        DocumentChecks checks(yearContext(), path);
        checks.closedDay(doc->fecha);
        checks.month(doc->fecha);
        checks.right(RoleAction::Update, dataerr::NoEditRight);

        // The direction the document moves a serial in: 1 for an entry, -1 for anything else. On
        // an exit the old serial therefore moves by 1, back into the warehouse, and the new one by
        // -1, out of it. On an entry the old one moves by -1 and the new one by 1.
        const qint16 entering = doc->type.naturaleza == 1 ? 1 : -1;
        path.transact(*m_connection, [&] {
            refuseUnlessAsShown(path, *m_connection, records(), pCONTROL, asShown);
            if (created) {
                // Stored as the document found it: an exit took it out of the document's warehouse.
                auto serie = std::make_shared<clsSerie>();
                serie->setCodigoArticulo(oldSerie->CodigoArticulo());
                serie->setSerie(*created);
                // On an exit the serial starts as present in the warehouse, so that the movement
                // of -1 below has something to take out. On an entry these fields are left alone,
                // as the movement of 1 brings it in.
                if (entering < 0) {
                    serie->setExiste(1);
                    serie->setBodega(doc->bodega);
                }
                // Must come before the relinking, which needs the ID of the stored serial.
                newSerie = Articulos().Series().add(serie);
            }
            // Changes one link only, the one with the lowest ID_DETSERIE, even if the document
            // holds the serial more than once. That matches the single movement made for each
            // serial below.
            db::Command relink(*m_connection,
                               QStringLiteral("UPDATE DetSeries SET ID_SERIE = :new WHERE ID_DETSERIE = "
                                              "(SELECT s.ID_DETSERIE FROM DetSeries s JOIN DetArticulos d "
                                              "ON d.ID_DETARTICULO = s.ID_DETARTICULO WHERE d.CONTROL = :control "
                                              "AND s.ID_SERIE = :old ORDER BY s.ID_DETSERIE LIMIT 1)"));
            relink.bind(QStringLiteral("new"), Value(int(newSerie->ID_SERIE())))
                .bind(QStringLiteral("control"), db::FieldType::Text, Value(pCONTROL), 20)
                .bind(QStringLiteral("old"), Value(int(oldSerie->ID_SERIE())));
            // A stale list, or a correction already made elsewhere: nothing to correct is no success.
            if (relink.execute() == 0)
                path.reject(dataerr::RecordNotFound,
                            QStringLiteral("el documento no tiene la serie ") + oldSerie->Serie().trimmed());
            // Both movements use the document's warehouse and cancel each other in number, so only
            // the serials trade places.
            Articulos().Series().Transaction(*oldSerie, static_cast<qint16>(-entering), doc->bodega);
            Articulos().Series().Transaction(*newSerie, entering, doc->bodega);
            storeddocs::nextVersion(*m_connection, pCONTROL);  // a copy read before holds the old link
        });
        m_status = StatusObjectEnum::SONormal;
        return newSerie->ID_SERIE();
    });
}

namespace {

// Never returns, which is why the functions below can promise a result and still have no return
// statement.
[[noreturn]] void disabled()
{
    throw dataError(dataerr::FunctionDisabled, {});
}

}  // namespace

// This and the year processes below fail at once, before touching data or status; a caller gets an
// exception, never a count of 0.
qint16 clsTransacciones::ReActualizar()
{
    disabled();
}

qint16 clsTransacciones::ActualizaMaestros(YearContext*)
{
    disabled();
}

qint16 clsTransacciones::TrasladaSaldosCxcCxp(YearContext*)
{
    disabled();
}

qint16 clsTransacciones::TrasladaSaldosEfectivo(YearContext*)
{
    disabled();
}

qint16 clsTransacciones::TrasladaSaldosInventario(YearContext*)
{
    disabled();
}

qint16 clsTransacciones::CierreAnual(YearContext*)
{
    disabled();
}

}  // namespace nv
