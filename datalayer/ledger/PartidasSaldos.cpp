// The monthly balance rebuild and the print layout of an entry.

#include "datalayer/ledger/PartidasInternal.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"

#include <QHash>
#include <QMap>
#include <QSet>

namespace nv {

namespace {

struct MonthFigures {
    Currency saldoAnterior;
    Currency cargos;
    Currency abonos;
    Currency saldoActual;
};

db::Command storedQuery(db::Connection& connection, const QString& name)
{
    return db::QueryStore(connection, db::QueryStore::Layout::DataFile).command(name);
}

}  // namespace

void clsPartidas::ActualizarSaldos(const QDate& xfecini, const QDate& xfecfin)
{
    db::Connection& conn = connection();
    const Value month(xfecini.month());
    // One transaction: a failure leaves the month as it was, never half rebuilt.
    db::Transaction tx(conn);
    db::Command clear(conn, QStringLiteral("DELETE FROM Saldos WHERE Mes = :mes"));
    clear.bind(QStringLiteral("mes"), month).execute();
    db::Command zeros(conn, QStringLiteral("INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, "
                                           "SaldoActual) SELECT :mes, CodigoCuenta, 0, 0, 0, 0 FROM Catalogo"));
    zeros.bind(QStringLiteral("mes"), month).execute();

    QSet<QString> chart;
    for (db::Recordset codes = staticRows(db::Command(conn, QStringLiteral("SELECT CodigoCuenta FROM Catalogo")));
         !codes.eof(); codes.moveNext())
        chart.insert(accountCode(codes.field(0).textOr()));

    // Every account's figures go to each account whose code begins its code, itself included.
    QHash<QString, MonthFigures> sums;
    db::Command movements = storedQuery(conn, QStringLiteral("SQLContabSaldoMensual"));
    movements.bind(QStringLiteral("mFecIni"), Value(xfecini)).bind(QStringLiteral("mFecFin"), Value(xfecfin));
    for (db::Recordset rows = staticRows(movements); !rows.eof(); rows.moveNext()) {
        const MonthFigures row{storedAmount(rows.field(QStringLiteral("SalAnt"))),
                               storedAmount(rows.field(QStringLiteral("Cargos"))),
                               storedAmount(rows.field(QStringLiteral("Abonos"))),
                               storedAmount(rows.field(QStringLiteral("SalAct")))};
        const QString code = rows.field(QStringLiteral("CodigoCuenta")).textOr().trimmed();
        for (qsizetype length = code.size(); length > 0; --length) {
            const QString prefix = accountCode(code.left(length));
            if (!chart.contains(prefix))
                continue;
            MonthFigures& sum = sums[prefix];
            sum.saldoAnterior += row.saldoAnterior;
            sum.cargos += row.cargos;
            sum.abonos += row.abonos;
            sum.saldoActual += row.saldoActual;
        }
    }
    for (auto it = sums.cbegin(); it != sums.cend(); ++it) {
        db::Command update(conn, QStringLiteral("UPDATE Saldos SET SaldoAnterior = :anterior, Cargos = :cargos, "
                                                "Abonos = :abonos, SaldoActual = :actual "
                                                "WHERE CodigoCuenta = :code AND Mes = :mes"));
        update.bind(QStringLiteral("anterior"), Value(it->saldoAnterior))
            .bind(QStringLiteral("cargos"), Value(it->cargos))
            .bind(QStringLiteral("abonos"), Value(it->abonos))
            .bind(QStringLiteral("actual"), Value(it->saldoActual))
            .bind(QStringLiteral("code"), Value(it.key()))
            .bind(QStringLiteral("mes"), month)
            .execute();
    }
    tx.commit();
}

QList<PartidaPrintRow> clsPartidas::GetPartida(const QString& xControl)
{
    db::Connection& conn = connection();
    db::Command query = storedQuery(conn, QStringLiteral("SQLPartidaContable"));
    query.bind(QStringLiteral("mControl"), Value(xControl));
    db::Recordset lines = staticRows(query);
    if (lines.eof())
        return {};
    // Lines roll up to the first level, whose length is the first digit of the company's account format.
    const int firstLevel = std::max(1, company().FormatoCuenta().left(1).toInt());
    QHash<QString, std::optional<QString>> names;
    const auto nameOf = [&](const QString& code) -> const std::optional<QString>& {
        const auto found = names.constFind(code);
        if (found != names.cend())
            return *found;
        db::Command select(conn, QStringLiteral("SELECT NombreCuenta FROM Catalogo WHERE CodigoCuenta = :code"));
        select.bind(QStringLiteral("code"), Value(code));
        const db::Recordset account = staticRows(select);
        return *names.insert(code, account.eof() ? std::nullopt : std::optional(account.field(0).textOr()));
    };
    QMap<QString, PartidaPrintRow> rows;
    for (; !lines.eof(); lines.moveNext()) {
        const Currency cargos = storedAmount(lines.field(QStringLiteral("Cargos")));
        const Currency abonos = storedAmount(lines.field(QStringLiteral("Abonos")));
        const QString code = lines.field(QStringLiteral("CodigoCuenta")).textOr().trimmed();
        for (qsizetype length = code.size(); length >= firstLevel; --length) {
            const QString prefix = code.left(length);
            const std::optional<QString>& name = nameOf(accountCode(prefix));
            if (!name)
                continue;
            const QString key = (cargos > Currency() ? QStringLiteral("A") : QStringLiteral("B")) + prefix;
            PartidaPrintRow& row = rows[key];
            row.key = key;
            row.code = prefix;
            row.name = *name;
            row.cargos += cargos;
            row.abonos += abonos;
        }
    }
    return rows.values();
}

}  // namespace nv
