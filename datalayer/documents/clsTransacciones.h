#pragma once

#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/frame/YearContext.h"
#include "platform/db/ListFilter.h"
#include "platform/db/RowDigest.h"
#include "platform/errors/DataEnums.h"
#include "runtime/Currency.h"

#include <QObject>
#include <QSet>
#include <functional>
#include <memory>
#include <optional>

namespace nv {

class NvError;
class WritePath;
class DocumentReadMemo;
class clsBodega;
struct StoredDocument;
namespace storeddocs {
struct ReadParts;
}
class clsArticulos;
class clsBodegas;
class clsCorrelativos;
class clsCuentaCliente;
class clsCuentaClientes;
class clsDetArticulo;
class clsDetDocumento;
class clsFormaPago;
class clsVendedores;
class clsEfectivos;
class clsFormaPagos;
class clsFlujos;
class clsTipoTransacciones;
namespace db {
class Command;
class Connection;
class Recordset;
}  // namespace db

// The documents of a working year (table Transaccion with its lines in
// DetArticulos, DetSeries, DetRangoSeries and DetDocumentos) and, through it,
// the year's master collections and document counters. Documents are not
// cached: Item loads one whole from its rows, the searches read the table.
//
// The row writers store a document's header, article lines (with their serial
// links and ranges) and applications inside the caller's write transaction on
// the year connection; the line events follow the outermost commit.
class clsTransacciones : public QObject, public DataParent, public YearCollection {
    Q_OBJECT
public:
    explicit clsTransacciones(QObject* parent = nullptr);
    ~clsTransacciones() override;

    // The collection of the year; raises run-time error 91 when the year holds none.
    static clsTransacciones& of(const YearContext& year);

    StatusObjectEnum Status() const { return m_status; }
    // The year's connection; none before connect.
    const std::shared_ptr<db::Connection>& Connection() const { return m_connection; }
    YearContext& yearContext() override;

    // Once (later calls answer true at once): keeps the year, creates the
    // master collections and the counters, connects them with itself as
    // parent (salespeople, articles, accounts, cash accounts, cash-flow
    // concepts, document types, payment terms, counters, in that order,
    // stopping at the first that fails), opens the document rows and reads
    // the company's SecBindDayLock. A failure
    // releases them, is reported, leaves Status SOProcessCancel and answers false.
    bool connect(YearContext& year);
    bool connectToYear(YearContext& year) override { return connect(year); }
    void refreshRows() override { Refresh(); }
    // Puts in place the document types the system relies on, and from then
    // on the multi-document types of each sales type saved.
    void prepareForWork() override;
    // Reads the document rows and every master collection again.
    void Refresh();
    // The document rows under the kept condition.
    int Count() const;
    // Keeps the condition and reads the document rows that meet it (all when empty).
    void Filter(const ListFilter& xfilter);

    // A new control key: 20 characters, the digits of a new number of the
    // year's control table right-aligned with blanks; never one a stored document has.
    QString GetCorrel();

    // The document of that control key (compared as given) with its article
    // lines, or with its applications for a cash type (Gui 2); none when no
    // document has the key. A line whose article is gone comes back with none,
    // an application whose document is gone with none.
    TransaccionPtr Item(const QString& xItem);
    // The documents of these control keys read together, as Item reads each, in
    // that order (none for a key no document has); the catalog items they name
    // are read once for them all, so documents naming one account share it.
    QList<TransaccionPtr> Items(const QStringList& controls);
    // The header alone (no lines, no applications); none when there is no such key.
    TransaccionPtr GetHeader(const QString& xItem);
    // A document of that control key exists.
    bool HasControl(const QString& control);
    // Of these codes of document types, or of cash accounts, those that only
    // documents copied from a branch name: masters the site holds for a
    // branch's import. (The branch import gives its documents keys that
    // begin with "B", the site's own keys are numbers.)
    enum class NamedMaster { Type, CashAccount };
    QSet<QString> OnlyFromBranches(NamedMaster master, const QStringList& codes);

    // The rows of the stored query SQLTransacciones (documents with the names
    // of their type, account, salesperson, cash account and concept) that meet
    // the condition, by control key.
    std::unique_ptr<db::Recordset> GetRecordSet(const ListFilter& xfilter = {});
    // A document of that type, number and account exists.
    bool Find(const QString& xCod, const QString& xNum, const QString& xReg);
    // A document of that type and number exists.
    bool MidFind(const QString& xCod, const QString& xNum);
    // Another document holds this document's number by the rule its save
    // refuses: for a sales or cash type one numbered by the same counter (its
    // type, and for a type numbered per cash account its kind and cash
    // account), for any other type one of the same type and account.
    bool NumberTaken(const clsTransaccion& doc);
    // The control key of a document of that type and number; empty when none.
    QString FindVenta(const QString& xCod, const QString& xNum);
    // The control key of a document of that type, number and account; empty when none.
    QString FindTransaccion(const QString& xCod, const QString& xNum, const QString& xReg);
    // The total every payment applied to the document.
    Currency GetValorAbono(const QString& xControl);
    // The stored open balance; 0 when there is no such document.
    Currency GetSaldo(const QString& pCONTROL);
    // The document's account read afresh; none for no document, a blank or unknown account.
    std::shared_ptr<clsCuentaCliente> GetCuenta(const QString& pCONTROL);
    // The document's payment term; none for no document, a blank or unknown term.
    std::shared_ptr<clsFormaPago> GetFormaPago(const QString& pCONTROL);

    // How the row writers store a document: a new one (every row appended,
    // stored ids ignored, NewDet* events) or a stored one being rewritten
    // (rows found by the bookmarks of the loaded lines, ChangeDet*/RemoveDet* events).
    enum class WriteMode { Add = 1, Update = 2 };
    // The editor kind of cash documents, whose lines are applications.
    static constexpr qint16 CashEditor = 2;
    // The editor kind of sales documents.
    static constexpr qint16 SalesEditor = 1;
    // The account a voided document is moved to.
    static inline const QString VoidedAccount = QStringLiteral("0000000000");
    // The name a voided document shows.
    static inline const QString VoidedName = QStringLiteral("DOCUMENTO ANULADO");
    // The stored document was voided: it is shown, never changed.
    static bool IsVoided(const clsTransaccion& doc);
    // The serial modes of articles whose lines list serials or ranges.
    static constexpr qint16 Serials = 1;
    static constexpr qint16 SerialsWithData = 2;
    static constexpr qint16 SerialRanges = 3;
    // The row writers, for the document operations, inside their write
    // transaction on Connection(). Failures are reported under their own
    // names and raised again; the serial and range refusals (0x80040222) are
    // raised without a report. The caller rolls back.
    // The header row (Saldo is never written: a new row starts at 0, a rewritten one keeps it).
    void writeHeader(clsTransaccion& document, WriteMode mode);
    // The article lines with their serial links (articles with serials, in
    // types that post to stock) and ranges (articles with serial ranges).
    void writeArticleLines(clsTransaccion& document, WriteMode mode);
    // The applications of a cash document.
    void writeApplications(clsTransaccion& document, WriteMode mode);

    // The company setting Security/SecBindDayLock read at connect: a document
    // date needs the day two days before it closed.
    bool SecBindDayLock() const { return m_secBindDayLock; }
    // Reads the company settings the collection keeps again (after the company's setup changed).
    void readCompanySettings();

    // The masters and counters; raise run-time error 91 before a successful connect.
    clsTipoTransacciones& TipoTransacciones() const;
    clsEfectivos& Efectivos() const;
    clsFlujos& Flujos() const;
    clsFormaPagos& FormaPagos() const;
    clsCorrelativos& Correlativos() const;
    clsCuentaClientes& Cuentas() const;
    clsVendedores& Vendedores() const;
    clsArticulos& Articulos() const;
    // The warehouses of the year's articles.
    clsBodegas& Bodegas() const;

    // How `add` treats the document's number. A typed number that another
    // document holds is refused (see isTakenNumber); an untouched proposal is
    // taken again inside the write: when another document took it meanwhile,
    // the document gets the type's next number instead.
    // A number the caller found free is not sought again: no document of its
    // type holds it, looked up inside the transaction the write joins.
    enum class NumberPolicy { Typed, Proposed, FoundFree };

    // Stores a new document and posts it, in one transaction: its header,
    // article lines with serial links and ranges, applications, the counter of
    // its numbering, its journal entry and, for a transfer out, its transfer
    // in. Refused for a number its type already holds for the account, unless
    // the number is a proposal to take again.
    TransaccionPtr add(const TransaccionPtr& xItem, NumberPolicy policy = NumberPolicy::Typed);
    TransaccionPtr Paste(const TransaccionPtr& xItem) { return add(xItem); }
    // add without the transfer in of a transfer out, for a document whose
    // type, warehouses, cash account, payment term and concept are the stored
    // ones, read inside the caller's transaction: they are not read again.
    TransaccionPtr AddOneTransaccion(const TransaccionPtr& xItem, NumberPolicy policy = NumberPolicy::Typed);
    // Replaces the stored document by this version of it: the stored posting
    // taken back, the rows rewritten, the new version posted, in one
    // transaction. Fails (rolled back, SOProcessCancel) when another
    // workstation changed the document after it was read; a recode started
    // from a list passes the version the list showed (`asShown`), compared
    // inside the transaction (dataerr::ChangedSinceShown).
    bool Update(const TransaccionPtr& xItem, const QByteArray& asShown = {});
    // Add or remove a shortcut transfer ("98", entry, a transfer type) and its
    // "89" twin in one transaction. Always false.
    bool ADD_TRASLADO_BODEGA(const TransaccionPtr& xItem, const std::shared_ptr<clsBodega>& pBodega);
    bool REMOVE_TRASLADO_BODEGA(const TransaccionPtr& xItem);
    // Where a document is stored, for its version (db::recordVersions): its
    // header and lines, but the balance its payments move.
    static db::RecordSource records();
    // Remove, Anular and TransaccionCambiarNumero of a document a list handed
    // over with the version it showed (ShownVersion) are refused (dataerr::ChangedSinceShown) when
    // another workstation changed or deleted it since.
    // Deletes a stored document after taking its posting back: its lines,
    // serial links and ranges, applications and header; a transfer out takes
    // its transfer in with it. The checks read the stored document. 1, or 0
    // when no document is stored under the key.
    qint16 Remove(const TransaccionPtr& xItem);
    // Voids a stored document: its posting taken back, its lines and
    // applications deleted, its header kept under the void account with zero
    // amounts. A transfer out voids its transfer in with it. 1.
    qint16 Anular(const TransaccionPtr& xItem);
    // Whether another document drawing from the same counter as `doc` (its
    // type's CRLO scope) holds its number; `doc`'s own control key is passed over.
    bool salesNumberTaken(const clsTransaccion& doc);
    // The refusal of a write whose number another document holds.
    static bool isTakenNumber(const NvError& error);
    // Gives a stored document another number of its type; nothing else changes.
    bool TransaccionCambiarNumero(const TransaccionPtr& pItem, const QString& pNuevoNumero);
    // Links a posted line to another serial of the same article instead of
    // `pIDSerieOld` and moves both serials' stock, in one transaction. A
    // document that lists no link to the old serial is refused (0x8004020E);
    // one a list showed as version `asShown` (db::recordVersions of records())
    // is refused (dataerr::ChangedSinceShown) when it moved since.
    bool CorregirSerieTransaccion(const QString& pCONTROL, const QString& pIDSerieOld, const QString& pIDSerieNew,
                                  const QByteArray& asShown = {});
    // The same to a serial of the old one's article not stored yet: it is
    // stored as `pSerie` as the document found it (in the document's
    // warehouse for an exit, out of stock for an entry) in the same
    // transaction, so a refused correction stores no serial. Its ID_SERIE.
    qint32 CorregirSerieNueva(const QString& pCONTROL, const QString& pIDSerieOld, const QString& pSerie,
                              const QByteArray& asShown = {});

    // Year processes switched off here: each raises 99999 at once.
    qint16 ReActualizar();
    qint16 ActualizaMaestros(YearContext* xAnno);
    qint16 TrasladaSaldosCxcCxp(YearContext* xAnno);
    qint16 TrasladaSaldosEfectivo(YearContext* xAnno);
    qint16 TrasladaSaldosInventario(YearContext* xAnno);
    qint16 CierreAnual(YearContext* xAnno);

Q_SIGNALS:
    // After the outermost commit of the write that stored, changed or removed the document.
    void NewItem(const nv::TransaccionPtr& item);
    void ChangeItem(const nv::TransaccionPtr& item);
    void RemoveItem(const nv::TransaccionPtr& item);
    // After the outermost commit of the write that stored the line or application.
    void NewDetArticulo(const std::shared_ptr<nv::clsDetArticulo>& item);
    void ChangeDetArticulo(const std::shared_ptr<nv::clsDetArticulo>& item);
    void RemoveDetArticulo(const std::shared_ptr<nv::clsDetArticulo>& item);
    void NewDetDocumento(const std::shared_ptr<nv::clsDetDocumento>& item);
    void ChangeDetDocumento(const std::shared_ptr<nv::clsDetDocumento>& item);
    void RemoveDetDocumento(const std::shared_ptr<nv::clsDetDocumento>& item);

private:
    // Relinks the document's old serial to the stored serial `pIDSerieNew`, or
    // to a new one of text `created`; the replacement's ID_SERIE.
    qint32 correctSerial(const QString& pCONTROL, const QString& pIDSerieOld, const QString& pIDSerieNew,
                         const std::optional<QString>& created, const QByteArray& asShown);
    // The stored document, read inside the write's transaction; a document
    // naming a vanished article or paid document is refused.
    std::optional<StoredDocument> stored(const QString& control, const QString& source);
    // Takes the stored document's posting back and deletes its rows (its
    // header too unless it is voided).
    void takeBack(const StoredDocument& doc, bool keepHeader);
    // The transfer in of a transfer out (type "89", same number and account);
    // none when there is none, refused when there are several.
    std::optional<QString> transferInOf(const StoredDocument& transferOut, WritePath& path);
    // A transfer in whose transfer out is stored moves only with it.
    void refuseLoneTransferIn(const StoredDocument& doc, WritePath& path);
    // A document that others apply payments to is refused, naming them.
    void refuseWhilePaid(const QString& control, WritePath& path);
    void voidHeader(const QString& control);
    void ensureVoidAccount();
    // Another document holds the number: of the same counter for sales and
    // cash types, of the same type and account otherwise.
    bool numberHeld(const QString& codigo, const clsTransaccion& doc);
    void refuseTakenNumber(const QString& codigo, const clsTransaccion& doc, WritePath& path);
    // Gives a new document and its lines a new key, inside the write's transaction.
    void takeKey(clsTransaccion& doc);
    // A held number gives way to the next free one of the document's counter;
    // true when the number the document then carries was found free.
    bool takeFreeNumber(clsTransaccion& doc);
    // Gives the document the stored rows of its type, warehouses and cash account.
    void takeStoredMasters(clsTransaccion& doc, const WritePath& path);
    // Writes a new document's rows, posts them and builds its journal entry; its
    // number is checked first unless the caller found it free in the same transaction.
    void storeNew(clsTransaccion& doc, WritePath& path, const QString& source, bool numberFree = false);
    // Posts the document as its rows stand; `parts` names the rows there may be.
    void postStored(clsTransaccion& doc, const QString& source, const storeddocs::ReadParts& parts);
    void advanceCounter(const clsTransaccion& doc);
    // Stores the transfer in of a transfer out; answers it, for the events after the commit.
    TransaccionPtr addTransferIn(const clsTransaccion& transferOut, WritePath& path, const QString& source);
    void refuseUnlessShortcutTransfer(const clsTransaccion& doc, WritePath& path);
    void release();
    void openRows();
    // Creates the optional component "tqmdl10.mdl_transacciones" (not for a
    // company running as the server instance) and calls its Register with the
    // collection, the year, the company and the process id; errors are ignored.
    void registerHook(YearContext& year);
    // Built-in rows are the system's: a failure (another workstation
    // installing them at the same moment) is logged and stops nothing.
    void ensureAsSystem(const std::function<void()>& ensure);
    void typeSaved();
    db::Connection& connection() const;
    TransaccionPtr readHeader(const db::Recordset& row, qint64 bookmark, DocumentReadMemo& memo);
    // The article lines of the documents, read together.
    void loadArticleLines(const QList<clsTransaccion*>& documents, DocumentReadMemo& memo);
    void loadApplications(clsTransaccion& document);
    void writeLine(clsTransaccion& document, const std::shared_ptr<clsDetArticulo>& line, WriteMode mode);
    void writeSerials(clsDetArticulo& line, WriteMode mode);
    void writeRanges(clsDetArticulo& line, WriteMode mode);
    // Gives a written object its stored ids back when the write is rolled back.
    void restoreOnRollback(std::function<void()> restore);
    // Raises the signal once the write commits.
    template <class Line>
    void announce(void (clsTransacciones::*signal)(const std::shared_ptr<Line>&), const std::shared_ptr<Line>& item);
    // The first column of the first row the query answers; Null when it answers none.
    static Value firstValue(const db::Command& select);

    YearContext* m_year = nullptr;
    std::shared_ptr<db::Connection> m_connection;
    std::unique_ptr<clsEfectivos> m_efectivos;
    std::unique_ptr<clsFlujos> m_flujos;
    std::unique_ptr<clsFormaPagos> m_formaPagos;
    std::unique_ptr<clsTipoTransacciones> m_tipoTransacciones;
    std::unique_ptr<clsCorrelativos> m_correlativos;
    std::unique_ptr<clsVendedores> m_vendedores;
    std::unique_ptr<clsArticulos> m_articulos;
    std::unique_ptr<clsCuentaClientes> m_cuentas;
    std::unique_ptr<db::Recordset> m_rows;
    std::unique_ptr<QObject> m_hook;
    ListFilter m_filter;
    QSet<QString> m_loading;  // the keys Item is loading, outermost first
    bool m_secBindDayLock = false;
    bool m_singleDocument = false;  // add writes no transfer in and takes the masters as given
    bool m_connected = false;
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
};

}  // namespace nv
