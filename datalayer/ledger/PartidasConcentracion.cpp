// Concentrated daily entries: the documents of one journal type and day posted
// into one entry, each document's lines kept apart under its key (Enlace).

#include "datalayer/ledger/PartidasInternal.h"

#include "platform/db/Connection.h"

namespace nv {

// Posts one document into the concentrated entry of its type and day. The document's own CONTROL
// becomes the Enlace of its lines, which is how UpdateConcentracion and RemoveConcentracion tell
// them from the other documents' lines under the same key. The pointer passed in is returned; a
// failure leaves by exception.
clsPartidas::PartidaPtr clsPartidas::addConcentracion(const PartidaPtr& xPartida)
{
    LedgerWrite write(m_status, QStringLiteral("clsPartidas.addConcentracion"));
    const bool created = write.run([&] {
        YearContext& year = yearContext();
        requireEntry(xPartida);
        clsPartida& share = *xPartida;
        checkMonths(write, {share.Fecha()});
        checkYear(write, share.Fecha());
        write.checkRight(year, RoleAction::Add);
        // The document's own totals must agree before a transaction is opened. reject() leaves
        // m_status untouched, where a missing right sets SONotRight.
        if (share.Cargos() != share.Abonos())
            write.reject(dataerr::EntryUnbalanced, journal::lineText(share));
        const QString key = journal::concentrationKey(share);
        const QString number = journal::concentrationNumber(share.Fecha());
        const QString enlace = share.CONTROL();
        // Taken before the first change and declared outside the try, so that it still exists in
        // the catch block.
        EntrySnapshot snapshot(share);
        m_status = StatusObjectEnum::SOBeginTrans;
        try {
            db::Transaction tx(connection());
            m_status = StatusObjectEnum::SOProcessing;
            clsDetPartidas& lines = *share.Detalle();
            snapshot.keepRecordset(openLines(lines, key, &enlace));
            LineTotals written;
            for (const auto& line : lines) {
                if (line->isRemoved())
                    continue;
                line->setBookmark(0);
                writeLine(lines.DRecordset(), *line, key, number, share.Tipo(), &enlace);
                written.add(*line);
            }
            // The totals in `written` cover this document's lines alone, not the whole entry
            // stored under the key.
            checkLines(write, written, share, journal::lineText(share));
            // The header's totals are the sums of all its rows, whoever wrote them.
            const bool isNew = !storedHeader(key);
            // The header comes after the lines so that its totals include them: with 100.00 a side
            // stored by one document and 50.00 added by this one, it shows 150.00.
            if (isNew)
                share.setBookmark(appendHeader(share, key, number, storedTotals(key)));
            else
                setHeaderTotals(key, Stamp::User);
            tx.commit();
            return isNew;
        } catch (...) {
            // Unwinding has already destroyed tx, so the rows are rolled back before the objects
            // in memory are restored. The rethrow hands the error to run().
            snapshot.restore();
            forgetRolledBackHeader();
            throw;
        }
    });
    // Reached only when run() returns, so the status of a refused or failed write is not
    // overwritten.
    m_status = StatusObjectEnum::SONormal;
    // A document that joins an existing entry raises no NewItem. The signal comes after the commit
    // and outside run(), so an error in a listener cannot roll the write back.
    if (created)
        Q_EMIT NewItem(xPartida);
    return xPartida;
}

// Takes one document out of its entry: xItem gives the key, xEnlace picks the lines. No snapshot
// is needed, as only stored rows change and xItem is just read.
void clsPartidas::RemoveConcentracion(const QString& xEnlace, const PartidaPtr& xItem)
{
    LedgerWrite write(m_status, QStringLiteral("clsPartidas.RemoveConcentracion"));
    write.run([&] {
        YearContext& year = yearContext();
        requireEntry(xItem);
        checkMonths(write, {xItem->Fecha()});
        write.checkRight(year, RoleAction::Remove);
        const QString key = journal::concentrationKey(*xItem);
        m_status = StatusObjectEnum::SOBeginTrans;
        db::Transaction tx(connection());
        m_status = StatusObjectEnum::SOProcessing;
        // Control alone would delete the lines of every document in the entry.
        db::Command remove(connection(),
                           QStringLiteral("DELETE FROM Detalles WHERE Control = :control AND Enlace = :enlace"));
        remove.bind(QStringLiteral("control"), Value(key)).bind(QStringLiteral("enlace"), Value(xEnlace));
        remove.execute();
        // The header stays, also with no row left.
        setHeaderTotals(key, Stamp::Nothing);
        tx.commit();
    });
    m_status = StatusObjectEnum::SONormal;
}

// Rewrites one document's lines and moves them to another entry when its key has changed. Failure
// is an exception, never a false result.
bool clsPartidas::UpdateConcentracion(const PartidaPtr& xItem)
{
    LedgerWrite write(m_status, QStringLiteral("clsPartidas.updateconcentracion"));
    write.run([&] {
        YearContext& year = yearContext();
        requireEntry(xItem);
        clsPartida& share = *xItem;
        const QString key = journal::concentrationKey(share);
        const QString number = journal::concentrationNumber(share.Fecha());
        const QString enlace = share.CONTROL();
        clsDetPartidas& lines = *share.Detalle();
        // The entry the share is stored in now: the key of its first stored line.
        QString oldKey;
        // Removed lines count too, so a document whose lines are all being deleted still finds its
        // entry. This must precede the writes, which store the lines under the new key.
        for (const auto& line : lines) {
            if (line->isStored()) {
                oldKey = line->CONTROL();
                break;
            }
        }
        const std::optional<StoredHeader> old = oldKey.isEmpty() ? std::nullopt : storedHeader(oldKey);
        // A share may neither leave nor enter a read-only month.
        checkMonths(write, {share.Fecha(), old ? old->fecha : QDate()});
        checkYear(write, share.Fecha());
        write.checkRight(year, RoleAction::Update);
        EntrySnapshot snapshot(share);
        m_status = StatusObjectEnum::SOBeginTrans;
        try {
            db::Transaction tx(connection());
            m_status = StatusObjectEnum::SOProcessing;
            // The stored rows are still under the old key, so they are opened by it; the new key
            // serves a document with no stored line.
            if (!lines.DRecordset().isOpen())
                snapshot.keepRecordset(openLines(lines, oldKey.isEmpty() ? key : oldKey, &enlace));
            LineTotals written;
            for (const auto& line : lines) {
                if (!line->isRemoved()) {
                    writeLine(lines.DRecordset(), *line, key, number, line->Tipo(), &enlace);
                    // A line removed before it was ever stored matches neither branch: there is no
                    // row to delete.
                    written.add(*line);
                } else if (line->isStored()) {
                    deleteLine(lines.DRecordset(), *line);
                }
            }
            checkLines(write, written, share, journal::savingText(share));
            if (storedHeader(key))
                setHeaderTotals(key, Stamp::UserAndDate);
            else
                share.setBookmark(appendHeader(share, key, number, storedTotals(key)));
            // After a move both entries change: 50.00 moved from the 3rd to the 4th leaves the
            // 3rd's totals and joins the 4th's. Both headers are updated in the one transaction.
            if (old && oldKey != key)
                setHeaderTotals(oldKey, Stamp::UserAndDate);
            tx.commit();
        } catch (...) {
            snapshot.restore();
            forgetRolledBackHeader();
            throw;
        }
    });
    m_status = StatusObjectEnum::SONormal;
    Q_EMIT ChangeItem(xItem);
    return true;
}

}  // namespace nv
