#pragma once

#include "platform/db/ListFilter.h"
#include "platform/db/RowDigest.h"
#include "datalayer/frame/YearContext.h"
#include "datalayer/ledger/YearEndJournal.h"
#include "runtime/Currency.h"
#include "platform/errors/DataEnums.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>

namespace nv {

class clsAnno;
class clsCollCuenta;
class clsDetPartida;
class clsDetPartidas;
class clsEmpresa;
class clsPartida;
class clsTipoPartidas;
class WritePath;
struct WriteEffects;
namespace db {
class Connection;
class Recordset;
}  // namespace db

// One row of an entry laid out for printing (GetPartida): an account reached
// from the entry's debit lines (key "A" + code) or credit lines ("B" + code),
// with the sums of the lines rolled into it.
struct PartidaPrintRow {
    QString key;
    QString code;
    QString name;
    Currency cargos;
    Currency abonos;
};

// The journal of a working year: entry headers (table Partidas) and their
// lines (table Detalles). It owns the year's chart of accounts and journal
// types and is connected by the opening of the year.
//
// Every write is one transaction (BEGIN IMMEDIATE, or a savepoint inside a
// caller's transaction) and checks, in its order, the read-only month of the
// entry's new date and of its stored date, that the date lies in the working
// year, the user's right and the role request for "Partidas"; then that the
// entry balances: header debits equal header credits, and the debits and
// credits of the stored lines equal the header. Keys and numbers are taken
// inside the write's transaction, so two workstations never receive the same.
// A refusal leaves Status SONotRight (a balance error leaves it as it was) and
// is raised without a report; any other failure is reported, rolled back,
// leaves SOProcessCancel and is raised with the write's source. A failed write
// leaves the entry object as it was; events follow the commit.
class clsPartidas : public QObject, public DataParent, public YearCollection {
    Q_OBJECT
public:
    using PartidaPtr = std::shared_ptr<clsPartida>;

    explicit clsPartidas(QObject* parent = nullptr);
    ~clsPartidas() override;

    // The collection of the year; raises run-time error 91 when the year holds none.
    static clsPartidas& of(const YearContext& year);

    StatusObjectEnum Status() const { return m_status; }
    // The year's chart of accounts and journal types (connected by connect).
    clsCollCuenta& catalogo() const { return *m_catalogo; }
    clsTipoPartidas& TipoPartidas() const { return *m_tipoPartidas; }
    // The entry headers under the current filter; add appends to it.
    db::Recordset& Recordset() const { return *m_rows; }
    YearContext& yearContext() override;
    // The working year given to connect; raises run-time error 91 when it is none.
    clsAnno& Anno() const;

    // Once (later calls answer true at once): keeps the year, connects the
    // chart of accounts and the journal types and opens the entry headers. A
    // failure is reported, leaves Status SOProcessCancel and answers false.
    bool connect(YearContext& year);
    bool connectToYear(YearContext& year) override { return connect(year); }
    void refreshRows() override { Refresh(); }

    // Stores a new entry with its lines. An empty key is taken inside the write, and so is the number when it
    // is empty or another entry of the type holds it.
    PartidaPtr add(const PartidaPtr& xPartida);
    // Stores the entry as a new one with a new key and the next number of its type.
    PartidaPtr Paste(const PartidaPtr& xPartida);
    // Rewrites the stored entry and its lines: stored lines in place, new lines
    // appended, blanked lines with a stored row deleted.
    bool Update(const PartidaPtr& xItem);
    // Deletes the entry's lines and header; 1 when a header was deleted, else 0.
    // An entry a list handed over with the version it showed (ShownVersion) is
    // refused (dataerr::ChangedSinceShown) when another workstation changed or
    // deleted it since.
    qint16 Remove(const PartidaPtr& xItem);
    // Where an entry is stored, for its version (db::recordVersions): its header and lines.
    static db::RecordSource records();

    // Concentrated daily entries: one entry per journal type and day, holding
    // the lines of each posted document under the document's key (Enlace).
    // Posts the document's lines into the entry of its type and day.
    PartidaPtr addConcentracion(const PartidaPtr& xPartida);
    // Takes the document's share out of the entry of xItem's type and day; the header stays.
    void RemoveConcentracion(const QString& xEnlace, const PartidaPtr& xItem);
    // Saves a share read with ItemConcentracion, moving it when its type or day changed.
    bool UpdateConcentracion(const PartidaPtr& xItem);
    // The document's share of the entry with key xItem (CONTROL = the
    // document's key, totals of the whole entry); none when there is no such entry.
    PartidaPtr ItemConcentracion(const QString& xItem, const QString& xEnlace);

    // Headers under the current filter.
    qint32 Count() const;
    // Keeps the condition and reopens the headers that meet it (all when empty).
    void Filter(const ListFilter& xfilter);
    // The entry of that key with all its lines; none when there is no such entry.
    PartidaPtr Item(const QString& xItem);
    // Reads the headers again, then the journal types and the chart.
    void Refresh();
    // An entry of type xtipo has the number xPartida (as stored, right-aligned to 8).
    bool Find(const QString& xtipo, const QString& xPartida);
    // The type directly followed by the number of the entry of that key; "" when none.
    QString FindLink(const QString& xControl);
    // The next number of the type (a type not above 0 becomes 1, also in the
    // caller's variable): one more than the greatest, right-aligned to 8. A
    // proposal only; add and Paste take the number inside their write.
    QString GetNewItem(qint16& xType);
    // The keys of the entries holding lines of the document; one empty key when none.
    QStringList GetControlsByEnlace(const QString& pEnlace);
    // A new entry key of 20 characters from the year's counter table; never
    // one an entry holds. Inside a caller's transaction it is part of it.
    QString GetCorrel();
    // The headers of SQLPartidas (with NombreTipo) meeting the condition, by
    // key; read-only, owned by the caller.
    db::Recordset GetRecordSet(const ListFilter& xfilter = {}) const;
    // The next number by type and month when the company numbers so (setting
    // "Contabilidad"/"TipoControlCorrelativoPartidas"), else GetNewItem. Stores nothing.
    QString GetCorrelativoPartida(qint16& pTipo, qint16 pMes = 0);

    // Rebuilds the month of xfecini in Saldos from the journal lines dated
    // xfecini to xfecfin, every account's figures rolled into each account
    // whose code begins it; one transaction.
    void ActualizarSaldos(const QDate& xfecini, const QDate& xfecfin);
    // Rebuilds the twelve months of the working year in Saldos as ActualizarSaldos
    // does month by month, in one pass over the journal; one transaction.
    void ActualizarSaldosAnuales();
    // The entry laid out for printing: debit rows before credit rows, each by
    // code, every line rolled into its accounts down to the first level. Empty
    // when the entry has no line.
    QList<PartidaPrintRow> GetPartida(const QString& xControl);
    // Writes the result liquidation entries LIQ1 (debtor result accounts of
    // type xTID into xCuentaPYG), LIQ2 (creditor ones of type xTIA) and LIQ3
    // (xCuentaPYG into the profit xCuentaU or the loss xCuentaP), replacing
    // earlier ones, in one transaction. Needs the append and delete rights.
    void LiquidaCuentasResultado(const QString& xCuentaPYG, const QString& xCuentaP, const QString& xCuentaU,
                                 const QString& xTIA, const QString& xTID);
    // Writes this year's closing entry CIE1 and the opening entry APE1 of the
    // year nwyear (none: nothing happens), replacing earlier ones, in one
    // transaction over both files. An unbalanced close is refused (0x8004021C).
    // Needs the append and delete rights.
    void PartidaCierreApertura(clsAnno* nwyear);
    // Copies into the year nwyear the accounts, account types and journal
    // types it lacks, in one transaction. Needs the append right. Always 0.
    qint16 ActualizaMaestros(clsAnno* nwyear);

Q_SIGNALS:
    void NewItem(const std::shared_ptr<nv::clsPartida>& item);
    void ChangeItem(const std::shared_ptr<nv::clsPartida>& item);
    void RemoveItem(const std::shared_ptr<nv::clsPartida>& item);

private:
    struct StoredHeader;
    struct LineTotals;
    class EntrySnapshot;
    // What a recomputed header records of the write besides its totals.
    enum class Stamp { Nothing, User, UserAndDate };

    static void restoreNumber(clsPartida& entry, const QString& number);
    db::Connection& connection() const;
    clsEmpresa& company() const;
    void release();
    void openJournal();
    void forgetRolledBackHeader();
    // The effects of a write of `entry`: `announce` once committed; on a
    // rollback the entry as `snapshot` kept it and the headers without a
    // rolled-back row.
    WriteEffects entryEffects(const PartidaPtr& entry, const std::shared_ptr<EntrySnapshot>& snapshot,
                              std::function<void()> announce);
    // The read-only month of each date (invalid dates pass).
    void checkMonths(WritePath& write, std::initializer_list<QDate> dates) const;
    // The date lies in the working year.
    void checkYear(WritePath& write, const QDate& date) const;
    // The right to append and to delete that the year-end entries need.
    void checkYearEndRights(WritePath& write) const;

    std::optional<StoredHeader> storedHeader(const QString& control) const;
    void readHeader(clsPartida& entry, const db::Recordset& row) const;
    // Opens the entry's stored lines (of one document when `enlace`) as the
    // lines' recordset; answers the recordset it replaced.
    std::unique_ptr<db::Recordset> openLines(clsDetPartidas& lines, const QString& control,
                                             const QString* enlace = nullptr) const;
    void readLines(clsDetPartidas& lines) const;
    PartidaPtr readEntry(const QString& control, const QString* enlace);
    // Appends the header row through the journal recordset; answers its row id.
    qint64 appendHeader(const clsPartida& entry, const QString& control, const QString& number,
                        const LineTotals& totals);
    // Writes the line into its stored row (a positive bookmark) or a new row,
    // and records the row's key, number, link and row id in the line.
    void writeLine(db::Recordset& rows, clsDetPartida& line, const QString& control, const QString& number,
                   const QString& tipo, const QString* enlace) const;
    // Deletes the stored row of a removed line.
    void deleteLine(db::Recordset& rows, clsDetPartida& line) const;
    // The line totals: the debits must equal the header's debits and the credits.
    void checkLines(const WritePath& write, const LineTotals& totals, const clsPartida& entry,
                    const QString& detail) const;
    LineTotals storedTotals(const QString& control, const QString* enlace = nullptr) const;
    // Sets the header's totals to the sums of its stored lines.
    void setHeaderTotals(const QString& control, Stamp stamp) const;
    PartidaPtr store(const PartidaPtr& xPartida, bool renumber);
    // Attaches the year's file as "nw" for the duration of `work`.
    YearEndPolicy yearEndPolicy();
    // The next year's file and the key it opens with.
    std::pair<QString, QString> nextYearFile(clsAnno& nwyear) const;

    YearContext* m_year = nullptr;
    std::shared_ptr<db::Connection> m_connection;
    std::unique_ptr<clsCollCuenta> m_catalogo;
    std::unique_ptr<clsTipoPartidas> m_tipoPartidas;
    std::unique_ptr<db::Recordset> m_rows;
    ListFilter m_filter;
    bool m_connected = false;
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
};

}  // namespace nv
