#include "datalayer/ledger/LedgerListings.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/ledger/clsTipoPartidas.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace nv {

namespace {

QString textOf(const db::Recordset& rows, const QString& field)
{
    const Value value = rows.field(field);
    return value.isNull() ? QString() : value.toString();
}

}  // namespace

QList<AccountListRow> accountListRows(const clsCollCuenta& chart)
{
    QList<AccountListRow> result;
    db::Recordset rows = chart.GetRecordSet();
    for (; !rows.eof(); rows.moveNext()) {
        const Value kind = rows.field(QStringLiteral("TipoMovimiento"));
        result.append({textOf(rows, QStringLiteral("CodigoCuenta")), textOf(rows, QStringLiteral("NombreCuenta")),
                       textOf(rows, QStringLiteral("TipoCuenta")),
                       static_cast<qint16>(kind.isNull() ? 0 : kind.toInt32())});
    }
    return result;
}

QList<EntryListRow> entryListRows(const clsPartidas& journal, const ListFilter& filter)
{
    QList<EntryListRow> result;
    db::Recordset rows = journal.GetRecordSet(filter);
    for (; !rows.eof(); rows.moveNext()) {
        const Value fecha = rows.field(QStringLiteral("Fecha"));
        result.append({textOf(rows, QStringLiteral("Control")), textOf(rows, QStringLiteral("NombreTipo")),
                       textOf(rows, QStringLiteral("Tipo")), textOf(rows, QStringLiteral("Partida")),
                       fecha.isNull() ? QDate() : fecha.toDate(), textOf(rows, QStringLiteral("Congra")),
                       storedAmount(rows.field(QStringLiteral("Cargos"))),
                       storedAmount(rows.field(QStringLiteral("Abonos")))});
    }
    return result;
}

QStringList entryListKeys(const clsPartidas& journal, const ListFilter& filter)
{
    db::Connection& connection = *journal.catalogo().Connection();
    QString sql = QStringLiteral("SELECT p.Control FROM SQLPartidas AS p");
    if (!filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + filter.sql(db::Catalogue(connection).fieldNames(QStringLiteral("SQLPartidas")));
    db::Command select(connection, sql + QStringLiteral(" ORDER BY p.Control"));
    filter.bind(select);
    db::Recordset rows;
    rows.openStatic(select);
    QStringList keys;
    keys.reserve(qsizetype(rows.recordCount()));
    for (; !rows.eof(); rows.moveNext())
        keys << rows.field(0).textOr();
    return keys;
}

bool hasSubAccounts(const clsCollCuenta& chart, const QString& code)
{
    const QString prefix = accountCode(code).trimmed();
    db::Command select(*chart.Connection(),
                       QStringLiteral("SELECT 1 FROM Catalogo WHERE substr(CodigoCuenta, 1, :n) = :prefix "
                                      "AND length(rtrim(CodigoCuenta)) > :n LIMIT 1"));
    select.bind(QStringLiteral("n"), Value(qint64(prefix.size())));
    select.bind(QStringLiteral("prefix"), Value(prefix));
    db::Recordset rows;
    rows.openStatic(select);
    return !rows.eof();
}

QList<EntryTypeRow> entryTypeRows(const clsTipoPartidas& types)
{
    QList<EntryTypeRow> result;
    db::Recordset rows = types.GetRecordSet();
    for (; !rows.eof(); rows.moveNext())
        result.append({textOf(rows, QStringLiteral("TipoPartida")), textOf(rows, QStringLiteral("Nombre"))});
    return result;
}

}  // namespace nv
