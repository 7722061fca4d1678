// The writes of ordinary journal entries and the row writers every journal write shares.

#include "datalayer/ledger/PartidasInternal.h"

#include "datalayer/frame/ShownVersion.h"
#include "datalayer/ledger/LedgerCodes.h"
#include "platform/db/Connection.h"
#include "platform/errors/ErrorReporter.h"

namespace nv {

qint64 clsPartidas::appendHeader(const clsPartida& entry, const QString& control, const QString& number,
                                 const LineTotals& totals)
{
    db::Recordset& row = *m_rows;
    row.addNew();
    row.setField(QStringLiteral("Partida"), Value(number));
    row.setField(QStringLiteral("Tipo"), Value(entry.Tipo()));
    row.setField(QStringLiteral("Fecha"), Value(entry.Fecha()));
    row.setField(QStringLiteral("Cargos"), Value(totals.cargos));
    row.setField(QStringLiteral("Abonos"), Value(totals.abonos));
    row.setField(QStringLiteral("Congra"), Value(entry.Congra()));
    row.setField(QStringLiteral("Cheque"), Value(entry.Cheque()));
    row.setField(QStringLiteral("CuentaCheque"), Value(entry.CuentaCheque()));
    row.setField(QStringLiteral("Style"), Value(entry.Style()));
    row.setField(QStringLiteral("CONTROL"), Value(control));
    row.setField(QStringLiteral("User"), Value(loggedUserCode(*m_year)));
    row.setField(QStringLiteral("DateEdit"), Value(QDate::currentDate()));
    row.update();
    return row.bookmark();
}

void clsPartidas::writeLine(db::Recordset& rows, clsDetPartida& line, const QString& control, const QString& number,
                            const QString& tipo, const QString* enlace) const
{
    if (line.isStored())
        rows.setBookmark(line.Bookmark());
    else
        rows.addNew();
    rows.setField(QStringLiteral("Control"), Value(control));
    if (enlace)
        rows.setField(QStringLiteral("Enlace"), Value(*enlace));
    rows.setField(QStringLiteral("Partida"), Value(number));
    rows.setField(QStringLiteral("Tipo"), Value(tipo));
    rows.setField(QStringLiteral("CodigoCuenta"), Value(accountCode(line.CodigoCuenta())));
    rows.setField(QStringLiteral("Cargos"), Value(line.Cargos()));
    rows.setField(QStringLiteral("Abonos"), Value(line.Abonos()));
    rows.setField(QStringLiteral("Concepto"), Value(line.Concepto()));
    rows.update();
    line.setBookmark(rows.bookmark());
    line.setCONTROL(control);
    line.setPartida(number);
    if (enlace)
        line.setEnlace(*enlace);
}

void clsPartidas::deleteLine(db::Recordset& rows, clsDetPartida& line) const
{
    rows.setBookmark(line.Bookmark());
    rows.deleteCurrent();
    line.setBookmark(0);
}

void clsPartidas::checkLines(const WritePath& write, const LineTotals& totals, const clsPartida& entry,
                             const QString& detail) const
{
    if (totals.cargos != entry.Cargos() || totals.cargos != totals.abonos)
        write.reject(dataerr::EntryUnbalanced, detail);
}

clsPartidas::LineTotals clsPartidas::storedTotals(const QString& control, const QString* enlace) const
{
    QString sql = QStringLiteral("SELECT SUM(Cargos), SUM(Abonos) FROM Detalles WHERE Control = :control");
    if (enlace)
        sql += QStringLiteral(" AND Enlace = :enlace");
    db::Command select(connection(), sql);
    select.bind(QStringLiteral("control"), Value(control));
    if (enlace)
        select.bind(QStringLiteral("enlace"), Value(*enlace));
    const db::Recordset sums = staticRows(select);
    return {storedAmount(sums.field(0)), storedAmount(sums.field(1))};
}

void clsPartidas::setHeaderTotals(const QString& control, Stamp stamp) const
{
    QString sql = QStringLiteral(
        "UPDATE Partidas SET Cargos = (SELECT COALESCE(SUM(Cargos), 0) FROM Detalles WHERE Control = :control), "
        "Abonos = (SELECT COALESCE(SUM(Abonos), 0) FROM Detalles WHERE Control = :control)");
    if (stamp != Stamp::Nothing)
        sql += QStringLiteral(", \"User\" = :user");
    if (stamp == Stamp::UserAndDate)
        sql += QStringLiteral(", DateEdit = :today");
    db::Command update(connection(), sql + QStringLiteral(" WHERE CONTROL = :control"));
    update.bind(QStringLiteral("control"), Value(control));
    if (stamp != Stamp::Nothing)
        update.bind(QStringLiteral("user"), Value(loggedUserCode(*m_year)));
    if (stamp == Stamp::UserAndDate)
        update.bind(QStringLiteral("today"), Value(QDate::currentDate()));
    update.execute();
}

clsPartidas::PartidaPtr clsPartidas::add(const PartidaPtr& xPartida)
{
    return store(xPartida, false);
}

clsPartidas::PartidaPtr clsPartidas::store(const PartidaPtr& xPartida, bool renumber)
{
    WritePath write(m_status, QStringLiteral("clsPartidas.add"));
    write.run([&] {
        YearContext& year = yearContext();
        requireEntry(xPartida);
        clsPartida& entry = *xPartida;
        checkMonths(write, {entry.Fecha()});
        checkYear(write, entry.Fecha());
        write.checkRole(year, RoleAction::Add, journal::Role);
        write.checkRight(year, RoleAction::Add);
        if (entry.Cargos() != entry.Abonos())
            write.reject(dataerr::EntryUnbalanced, journal::headerText(entry));
        const auto snapshot = std::make_shared<EntrySnapshot>(*xPartida);
        WriteEffects effects = entryEffects(xPartida, snapshot, [this, xPartida] { Q_EMIT NewItem(xPartida); });
        write.transact(connection(), effects, [&] {
            // Key and number inside the write: no other workstation can take them meanwhile. A number
            // proposed before the write that another entry of the type took since is replaced by the next one.
            if (renumber || entry.CONTROL().isEmpty())
                entry.setCONTROL(GetCorrel());
            if (renumber || entry.Partida().isEmpty() || Find(entry.Tipo(), entry.Partida())) {
                qint16 type = journal::typeNumber(entry.Tipo());
                entry.setPartida(GetNewItem(type));
            }
            entry.setBookmark(appendHeader(entry, entry.CONTROL(), entry.Partida(), {entry.Cargos(), entry.Abonos()}));
            clsDetPartidas& lines = *entry.Detalle();
            snapshot->keepRecordset(openLines(lines, entry.CONTROL()));
            for (const auto& line : lines) {
                if (line->isRemoved())
                    continue;
                line->setBookmark(0);
                writeLine(lines.DRecordset(), *line, entry.CONTROL(), entry.Partida(), entry.Tipo(), nullptr);
            }
            checkLines(write, storedTotals(entry.CONTROL()), entry, journal::lineText(entry));
        });
    });
    m_status = StatusObjectEnum::SONormal;
    return xPartida;
}

clsPartidas::PartidaPtr clsPartidas::Paste(const PartidaPtr& xPartida)
{
    const QString source = QStringLiteral("clsPartidas.paste");
    try {
        WritePath write(m_status, source);
        write.run([&] {
            requireEntry(xPartida);
            write.checkRight(yearContext(), RoleAction::Add);
        });
        return store(xPartida, true);
    } catch (const NvError& e) {
        errorReporter()->report(e, source, true);
        throw NvError(e.number(), e.description(), source);
    }
}

bool clsPartidas::Update(const PartidaPtr& xItem)
{
    WritePath write(m_status, QStringLiteral("clsPartidas.update"));
    write.run([&] {
        YearContext& year = yearContext();
        requireEntry(xItem);
        clsPartida& entry = *xItem;
        const std::optional<StoredHeader> stored = storedHeader(entry.CONTROL());
        // Neither the new date nor the stored one may lie in a read-only month.
        checkMonths(write, {entry.Fecha(), stored ? stored->fecha : QDate()});
        checkYear(write, entry.Fecha());
        write.checkRight(year, RoleAction::Update);
        write.checkRole(year, RoleAction::Update, journal::Role);
        if (!stored)
            write.reject(dataerr::RecordNotFound);
        if (entry.Cargos() != entry.Abonos())
            write.reject(dataerr::EntryUnbalanced, journal::headerText(entry));
        const auto snapshot = std::make_shared<EntrySnapshot>(*xItem);
        WriteEffects effects = entryEffects(xItem, snapshot, [this, xItem] { Q_EMIT ChangeItem(xItem); });
        write.transact(connection(), effects, [&] {
            db::Command update(connection(),
                               QStringLiteral("UPDATE Partidas SET Partida = :partida, Tipo = :tipo, Fecha = :fecha, "
                                              "Cargos = :cargos, Abonos = :abonos, Congra = :congra, Cheque = :cheque, "
                                              "CuentaCheque = :cuenta, Style = :style, \"User\" = :user, "
                                              "DateEdit = :today WHERE rowid = :row"));
            update.bind(QStringLiteral("partida"), Value(entry.Partida()))
                .bind(QStringLiteral("tipo"), Value(entry.Tipo()))
                .bind(QStringLiteral("fecha"), Value(entry.Fecha()))
                .bind(QStringLiteral("cargos"), Value(entry.Cargos()))
                .bind(QStringLiteral("abonos"), Value(entry.Abonos()))
                .bind(QStringLiteral("congra"), Value(entry.Congra()))
                .bind(QStringLiteral("cheque"), Value(entry.Cheque()))
                .bind(QStringLiteral("cuenta"), Value(entry.CuentaCheque()))
                .bind(QStringLiteral("style"), Value(entry.Style()))
                .bind(QStringLiteral("user"), Value(loggedUserCode(year)))
                .bind(QStringLiteral("today"), Value(QDate::currentDate()))
                .bind(QStringLiteral("row"), Value(stored->rowid));
            update.execute();
            clsDetPartidas& lines = *entry.Detalle();
            // Stored lines are found through the recordset that read them, which knows only this entry's rows.
            if (!lines.DRecordset().isOpen())
                snapshot->keepRecordset(openLines(lines, entry.CONTROL()));
            for (const auto& line : lines) {
                if (!line->isRemoved())
                    writeLine(lines.DRecordset(), *line, entry.CONTROL(), entry.Partida(), line->Tipo(), nullptr);
                else if (line->isStored())
                    deleteLine(lines.DRecordset(), *line);
            }
            // All stored lines count, also any the object did not hold.
            checkLines(write, storedTotals(entry.CONTROL()), entry, journal::lineText(entry));
        });
    });
    m_status = StatusObjectEnum::SONormal;
    return true;
}

db::RecordSource clsPartidas::records()
{
    return {QStringLiteral("Partidas"), QStringLiteral("CONTROL"), {{QStringLiteral("Detalles"), QStringLiteral("Control")}}};
}

qint16 clsPartidas::Remove(const PartidaPtr& xItem)
{
    WritePath write(m_status, QStringLiteral("clsPartidas.Remove"));
    const qint64 removed = write.run([&] {
        YearContext& year = yearContext();
        requireEntry(xItem);
        const std::optional<StoredHeader> stored = storedHeader(xItem->CONTROL());
        checkMonths(write, {xItem->Fecha(), stored ? stored->fecha : QDate()});
        write.checkRight(year, RoleAction::Remove);
        write.checkRole(year, RoleAction::Remove, journal::Role);
        WriteEffects effects{this, [this, xItem] { Q_EMIT RemoveItem(xItem); }, {}};
        return write.transact(connection(), effects, [&] {
            refuseUnlessAsShown(write, connection(), records(), xItem->CONTROL(), xItem->shownVersion());
            db::Command lines(connection(), QStringLiteral("DELETE FROM Detalles WHERE Control = :control"));
            lines.bind(QStringLiteral("control"), Value(xItem->CONTROL()));
            lines.execute();
            db::Command header(connection(), QStringLiteral("DELETE FROM Partidas WHERE CONTROL = :control"));
            header.bind(QStringLiteral("control"), Value(xItem->CONTROL()));
            const qint64 count = header.execute();
            if (count == 0)
                effects.announce = {};
            return count;
        });
    });
    m_status = StatusObjectEnum::SONormal;
    return removed == 0 ? 0 : 1;
}

}  // namespace nv
