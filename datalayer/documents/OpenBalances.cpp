/*
 * Rebuilds the open balances of documents and accounts, and the prior balance noted on each
 * applied payment, from the stored amounts. Documents first get their opening balance, the account
 * balances are then read from those, and only afterwards are payments charged to the documents.
 * That order is essential, because Saldo holds the opening figure only between the first step and
 * the last. A null pointer passed to a step means everything, otherwise it limits the work to some
 * accounts or documents. No step opens a transaction, so a failure midway leaves the earlier steps
 * written unless the caller has one open.
 */
#include "datalayer/documents/OpenBalances.h"

#include "datalayer/documents/PostingRules.h"
#include "datalayer/frame/StoredFigures.h"
#include "datalayer/frame/WritePath.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QMap>

namespace nv {

namespace {

using figures::amount;
using figures::ColumnOf;
using figures::number;

db::Recordset rows(db::Connection& connection, const QString& sql)
{
    return staticRows(db::Command(connection, sql));
}

// Runs a statement over the documents of `account`, or of every account without one.
void execute(db::Connection& connection, const QString& sql, const QString* account,
             std::initializer_list<std::pair<QString, Value>> values = {})
{
    // The account condition is appended with AND, so every statement passed in must already end in
    // a WHERE clause.
    db::Command command(connection, account ? sql + QStringLiteral(" AND Cuenta = :cuenta") : sql);
    for (const auto& [name, value] : values)
        command.bind(name, value);
    if (account)
        command.bind(QStringLiteral("cuenta"), Value(*account));
    command.execute();
}

struct Party {
    Currency cliente;
    Currency proveedor;
};

}  // namespace

void OpenBalances::recompute()
{
    openingBalances(nullptr);
    partyBalances(nullptr);
    chargePayments(nullptr);
}

// Limits the rebuild to `accounts`. The controls of their documents are collected on the way,
// since payments are charged by document and not by account.
void OpenBalances::recompute(const QSet<QString>& accounts)
{
    QSet<QString> controls;
    db::Command documents(m_connection, QStringLiteral("SELECT CONTROL FROM Transaccion WHERE Cuenta = :cuenta"));
    for (const QString& account : accounts) {
        openingBalances(&account);
        for (db::Recordset row = staticRows(documents.bind(QStringLiteral("cuenta"), Value(account))); !row.eof();
             row.moveNext())
            controls.insert(row.field(0).textOr());
    }
    partyBalances(&accounts);
    chargePayments(&controls);
}

// The comparisons use IS NOT, which also holds for a null Saldo, so nulls are filled in while rows
// already right are left alone.
void OpenBalances::openingBalances(const QString* account)
{
    // A document on a term without credit owes nothing.
    execute(m_connection,
            QStringLiteral("UPDATE Transaccion SET Saldo = 0 WHERE Saldo IS NOT 0 "
                           "AND FormaPago IN (SELECT FormaPago FROM FormasPago WHERE Dias = 0)"),
            account);
    // One on credit starts at its total, signed by the sides its type moves: a
    // sale or purchase raises, a note against one lowers; a type on both sides
    // nets them, as posting does. A document whose type moves no open balance
    // owes nothing whatever its term; one on a term that is unknown keeps its Saldo.
    const QString opening = QStringLiteral(
        ":sign * (COALESCE(ValorBruto, 0) - COALESCE(ValorDescuento, 0) + COALESCE(ValorExento, 0)"
        " + COALESCE(ValorImpuesto, 0) + COALESCE(ValorAjeno, 0) + :perception * COALESCE(ValorPercepcion, 0))");
    for (db::Recordset type = rows(m_connection, QStringLiteral("SELECT Codigo, Naturaleza, Appcxc, Appcxp, AppPercepcion, "
                                                                "IsRetencion FROM TipoTransaccion"));
         !type.eof(); type.moveNext()) {
        // Only natures 1 and 2 move a balance, and only with a receivable or payable flag; other
        // types are set to zero below without regard to the term.
        PostingFlags flags;
        flags.appCxc = number(type, QStringLiteral("Appcxc")) != 0;
        flags.appCxp = number(type, QStringLiteral("Appcxp")) != 0;
        flags.naturaleza = static_cast<qint16>(number(type, QStringLiteral("Naturaleza")));
        const bool movesBalances = (flags.appCxc || flags.appCxp) && (flags.naturaleza == 1 || flags.naturaleza == 2);
        if (!movesBalances) {
            execute(m_connection,
                    QStringLiteral("UPDATE Transaccion SET Saldo = 0 WHERE Codigo = :codigo AND Saldo IS NOT 0"), account,
                    {{QStringLiteral("codigo"), type.field(QStringLiteral("Codigo"))}});
            continue;
        }
        // Posting a unit of 1 yields just the signs. A type that raises one side and lowers the
        // other gives 1 + -1 = 0 and so opens at zero.
        const postingrules::Sides own = postingrules::ownMoves(flags, qint16(1));
        const bool perception = number(type, QStringLiteral("AppPercepcion")) != 0
                                || number(type, QStringLiteral("IsRetencion")) != 0;
        // Both places of %1 take the same expression, so the comparison tests exactly what would
        // be written. Example: gross 100, discount 10 and tax 18 with sign -1 give -108.
        execute(m_connection,
                QStringLiteral("UPDATE Transaccion SET Saldo = %1 WHERE Codigo = :codigo AND Saldo IS NOT %1 "
                               "AND FormaPago IN (SELECT FormaPago FROM FormasPago WHERE Dias > 0)")
                    .arg(opening),
                account,
                {{QStringLiteral("sign"), Value(own.receivable + own.payable)},
                 {QStringLiteral("perception"), Value(perception ? 1 : 0)},
                 {QStringLiteral("codigo"), type.field(QStringLiteral("Codigo"))}});
    }
}

// The balance query covers all accounts; `accounts` only limits which rows of Cuentas are compared
// and written.
void OpenBalances::partyBalances(const QSet<QString>* accounts)
{
    // Read while the documents hold their opening balances; an account the query leaves out owes nothing.
    QHash<QString, Party> balances;
    for (db::Recordset row = storedRows(QStringLiteral("SQLrccTotalSaldoCuenta")); !row.eof(); row.moveNext())
        balances.insert(row.field(QStringLiteral("Cuenta")).textOr(),
                        {amount(row, QStringLiteral("SaldoCliente")), amount(row, QStringLiteral("SaldoProveedor"))});
    db::Command write(m_connection,
                      QStringLiteral("UPDATE Cuentas SET SaldoCliente = :c, SaldoProveedor = :p WHERE rowid = :id"));
    for (db::Recordset stored = rows(m_connection, QStringLiteral("SELECT rowid, Cuenta, SaldoCliente, SaldoProveedor "
                                                                  "FROM Cuentas"));
         !stored.eof(); stored.moveNext()) {
        const QString code = stored.field(1).textOr();
        if (accounts && !accounts->contains(code))
            continue;
        const Party party = balances.value(code);
        const Value cliente = stored.field(2);
        const Value proveedor = stored.field(3);
        // A stored null is written even when the balance is zero, so that both columns end up with
        // a number.
        if (party.cliente != amount(cliente) || party.proveedor != amount(proveedor) || cliente.isNull()
            || proveedor.isNull())
            write.bind(QStringLiteral("c"), Value(party.cliente))
                .bind(QStringLiteral("p"), Value(party.proveedor))
                .bind(QStringLiteral("id"), stored.field(0))
                .execute();
    }
}

// Charges the applied payments to their documents one after another, in memory, and then writes
// what differs. Without `controls` it covers every document.
void OpenBalances::chargePayments(const QSet<QString>* controls)
{
    db::Recordset documents = storedRows(QStringLiteral("SQLTransaccionesCredito"));
    db::Recordset applications = storedRows(QStringLiteral("SQLDetDocCredito"));
    // With either list empty there is nothing to charge, and the documents keep their opening
    // balances.
    if (documents.eof() || applications.eof())
        return;
    struct Paid {
        QString control;
        Currency opening, saldo;
        int towardsZero = 0;  // what a payment's amount does to the balance: -1 lowers, +1 raises
    };
    QList<Paid> paid;
    // Holds positions and not pointers, as `paid` may move its elements while it grows.
    QHash<QString, qsizetype> byControl;
    const ColumnOf appCxc(documents, QStringLiteral("Appcxc"));
    const ColumnOf appCxp(documents, QStringLiteral("Appcxp"));
    const ColumnOf documentNature(documents, QStringLiteral("Naturaleza"));
    const ColumnOf documentControl(documents, QStringLiteral("Control"));
    const ColumnOf documentSaldo(documents, QStringLiteral("Saldo"));
    for (; !documents.eof(); documents.moveNext()) {
        const QString control = documentControl().textOr();
        if (controls && !controls->contains(control))
            continue;
        const bool cxc = number(appCxc()) != 0;
        const bool cxp = number(appCxp()) != 0;
        const auto naturaleza = static_cast<int>(number(documentNature()));
        Paid doc{control, amount(documentSaldo()), {}, 0};
        doc.saldo = doc.opening;
        // The paid document's own side decides: a sale or purchase comes down, a note against it comes up.
        if ((cxc && naturaleza == 2) || (cxp && naturaleza == 1))
            doc.towardsZero = -1;
        else if ((cxc && naturaleza == 1) || (cxp && naturaleza == 2))
            doc.towardsZero = 1;
        byControl.insert(doc.control, paid.size());
        paid << doc;
    }

    // Each application records the balance the ones charged before it left;
    // written afterwards in key order, as the applications come in date order.
    // Only the whole year's recomputation speaks for a payment of a document it does not know.
    QMap<qint64, Currency> balancesFound;
    // Despite its name, this column holds the control of the paid document, which is what it is
    // looked up by.
    const ColumnOf applicationNumber(applications, QStringLiteral("Numero"));
    const ColumnOf applicationTotal(applications, QStringLiteral("ValorTotal"));
    const ColumnOf applicationBefore(applications, QStringLiteral("SaldoAnterior"));
    const ColumnOf applicationId(applications, QStringLiteral("ID"));
    // Example: a sale opening at 100 with payments of 30 and 50 records 100 and 70 as prior
    // balances and ends at 20.
    for (; !applications.eof(); applications.moveNext()) {
        const auto found = byControl.constFind(applicationNumber().textOr());
        if (controls && found == byControl.cend())
            continue;
        Currency before;
        if (found != byControl.cend()) {
            Paid& doc = paid[*found];
            before = doc.saldo;
            // The sign of the stored total is ignored; the paid document gives the direction.
            // Nothing stops at zero, so 120 paid on 100 leaves -20.
            doc.saldo += amount(applicationTotal()).abs() * doc.towardsZero;
        }
        const Value stored = applicationBefore();
        if (amount(stored) != before || stored.isNull())
            balancesFound.insert(applicationId().toInt64(), before);
    }
    // One statement each for every row it writes.
    db::Command applicationWrite(m_connection,
                                 QStringLiteral("UPDATE DetDocumentos SET SaldoAnterior = :s WHERE ID = :id"));
    for (auto row = balancesFound.cbegin(); row != balancesFound.cend(); ++row)
        applicationWrite.bind(QStringLiteral("s"), Value(*row)).bind(QStringLiteral("id"), Value(row.key())).execute();

    db::Command documentWrite(m_connection, QStringLiteral("UPDATE Transaccion SET Saldo = :s WHERE CONTROL = :c"));
    // A document without payments keeps the balance the first step wrote, so it needs no
    // statement.
    for (const Paid& doc : std::as_const(paid))
        if (doc.saldo != doc.opening)
            documentWrite.bind(QStringLiteral("s"), Value(doc.saldo))
                .bind(QStringLiteral("c"), Value(doc.control))
                .execute();
}

// The stored queries run without parameters, so callers narrow the rows down themselves.
db::Recordset OpenBalances::storedRows(const QString& query) const
{
    return staticRows(db::QueryStore(m_connection, db::QueryStore::Layout::DataFile).command(query, QStringList()));
}

}  // namespace nv
