#include "datalayer/documents/BuiltInTypes.h"

#include "datalayer/cash/clsFlujos.h"
#include "datalayer/documents/OpenBalances.h"
#include "datalayer/documents/StoredDocument.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/frame/StoredFigures.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/frame/WriteTogether.h"
#include "datalayer/frame/YearContext.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace nv {

namespace {

// A document type the system relies on; an empty optional leaves the new type's own default.
struct DocumentType {
    const char16_t* codigo;
    const char16_t* nombre;
    qint16 naturaleza;
    qint16 gui;
    std::optional<bool> appInventario;
    std::optional<bool> isTraslado;
    std::optional<bool> appcxp;
    std::optional<bool> appcxc;
    bool cashFlow01;
    // Whether an existing type of this code posts to receivables; none leaves it as it is.
    std::optional<bool> keptAppcxc;
};

// A route salesperson's day is owed through the invoice made from it, which
// also moves the stock and the books: the settlement itself only records the
// day, so that the salesperson's account owes the day once.
const DocumentType DocumentTypes[] = {
    {u"70", u"CREDITO FISCAL AJENO", 1, 4, false, {}, true, true, true, true},
    {u"71", u"CONSUMIDOR FINAL AJENO", 1, 4, true, {}, true, {}, true, {}},
    {u"72", u"FACTURA EXPORTACION AJENO", 1, 4, true, false, true, {}, true, {}},
    {u"87", u"LIQUIDACION VENDEDOR", 2, 3, false, false, {}, false, false, false},
    {u"88", u"TRASLADO BODEGA ORIGEN", 2, 0, true, true, {}, {}, false, {}},
    {u"89", u"TRASLADO BODEGA DESTINO", 1, 0, true, true, {}, {}, false, {}},
};

QString text(const char16_t* value)
{
    return QString::fromUtf16(value);
}

// The payments applied to documents of type `code` go to the invoices made
// from each (the same account, warehouse and day, sales on credit), in the
// order the year's recalculation charges them: each invoice takes what it
// still owes, the first first, so none goes below nothing while a later one
// owes; what a day was paid beyond its invoices stays with the last. A payment
// of a document without such an invoice stays where it is.
void movePaymentsToInvoices(db::Connection& connection, const QString& code)
{
    db::Command invoices(connection,
                         QStringLiteral("SELECT t.CONTROL, t.Saldo FROM Transaccion s JOIN Transaccion t "
                                        "ON t.Cuenta = s.Cuenta AND t.Bodega = s.Bodega AND date(t.Fecha) = date(s.Fecha) "
                                        "JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo "
                                        "JOIN FormasPago fp ON fp.FormaPago = t.FormaPago "
                                        "WHERE s.CONTROL = :s AND t.Codigo <> s.Codigo AND tt.AppVentas <> 0 "
                                        "AND tt.Naturaleza = 2 AND tt.Appcxc <> 0 AND fp.Dias > 0 "
                                        "ORDER BY t.CONTROL COLLATE BINARY"));
    db::Command move(connection, QStringLiteral("UPDATE DetDocumentos SET Numero = :invoice, ValorTotal = :value "
                                                "WHERE ID = :id"));
    // The balance found is written again by the recomputation that follows.
    db::Command share(connection, QStringLiteral("INSERT INTO DetDocumentos (CONTROL, Fecha, Numero, SaldoAnterior, "
                                                 "ValorTotal) SELECT CONTROL, Fecha, :invoice, SaldoAnterior, :value "
                                                 "FROM DetDocumentos WHERE ID = :id"));
    struct Invoice {
        QString control;
        Currency owed;
    };
    QHash<QString, QList<Invoice>> invoicesOf;
    QSet<QString> receipts;
    db::Command payments(connection,
                         QStringLiteral("SELECT a.ID, a.CONTROL, a.Numero, a.ValorTotal FROM DetDocumentos a "
                                        "JOIN Transaccion p ON p.CONTROL = a.CONTROL "
                                        "JOIN Transaccion s ON s.CONTROL = a.Numero "
                                        "WHERE s.Codigo = :codigo ORDER BY p.Fecha, p.CONTROL COLLATE BINARY, a.ID"));
    for (db::Recordset paid = staticRows(payments.bind(QStringLiteral("codigo"), Value(code))); !paid.eof();
         paid.moveNext()) {
        const QString paidDocument = paid.field(2).textOr();
        if (!invoicesOf.contains(paidDocument)) {
            QList<Invoice>& found = invoicesOf[paidDocument];
            for (db::Recordset row = staticRows(invoices.bind(QStringLiteral("s"), Value(paidDocument))); !row.eof();
                 row.moveNext())
                found.append({row.field(0).textOr(), figures::amount(row.field(1))});
        }
        QList<Invoice>& candidates = invoicesOf[paidDocument];
        if (candidates.isEmpty())
            continue;
        const Currency total = figures::amount(paid.field(3));
        Currency left = total.abs();
        QList<std::pair<qsizetype, Currency>> shares;
        for (qsizetype i = 0; i < candidates.size() && left > Currency(); ++i) {
            Invoice& invoice = candidates[i];
            if (invoice.owed <= Currency())
                continue;
            const Currency taken = std::min(left, invoice.owed);
            invoice.owed -= taken;
            left -= taken;
            shares.append({i, taken});
        }
        const qsizetype last = candidates.size() - 1;
        if (shares.isEmpty() || left > Currency()) {
            candidates[last].owed -= left;
            if (!shares.isEmpty() && shares.last().first == last)
                shares.last().second += left;
            else
                shares.append({last, left});
        }
        const Value id = paid.field(0);
        for (qsizetype n = 0; n < shares.size(); ++n) {
            const auto& [invoice, amount] = shares[n];
            db::Command& write = n == 0 ? move : share;
            write.bind(QStringLiteral("invoice"), Value(candidates[invoice].control))
                .bind(QStringLiteral("value"), Value(total.isNegative() ? -amount : amount))
                .bind(QStringLiteral("id"), id)
                .execute();
        }
        receipts.insert(paid.field(1).textOr());
    }
    // A copy of a receipt read before holds the old application.
    for (const QString& receipt : std::as_const(receipts))
        storeddocs::nextVersion(connection, receipt);
}

// The documents of type `code` stop owing: their accounts owe what their
// invoices do, recomputed as the year's recalculation computes them. The
// invoices' balances without the day's payments come first: they say what
// each invoice still owes.
void stopOwing(clsTransacciones& documents, const QString& code)
{
    db::Connection& connection = *documents.Connection();
    QSet<QString> accounts;
    db::Command owners(connection, QStringLiteral("SELECT DISTINCT Cuenta FROM Transaccion "
                                                  "WHERE Codigo = :codigo AND Cuenta IS NOT NULL"));
    for (db::Recordset row = staticRows(owners.bind(QStringLiteral("codigo"), Value(code))); !row.eof(); row.moveNext())
        accounts.insert(row.field(0).textOr());
    OpenBalances(connection).recompute(accounts);
    movePaymentsToInvoices(connection, code);
    OpenBalances(connection).recompute(accounts);
}

void ensureDocumentType(clsTransacciones& documents, const DocumentType& type)
{
    clsTipoTransacciones& types = documents.TipoTransacciones();
    const QString code = text(type.codigo);
    if (const auto existing = types.Item(code)) {
        if (type.keptAppcxc && existing->Appcxc() != *type.keptAppcxc) {
            writeTogether(documents.yearContext(), [&] {
                existing->setAppcxc(*type.keptAppcxc);
                types.Update(code);
                if (!*type.keptAppcxc)
                    stopOwing(documents, code);
            });
        }
        return;
    }
    auto created = std::make_shared<clsTipoTransaccion>();
    created->setCodigo(code);
    created->setNombre(text(type.nombre));
    created->setNaturaleza(type.naturaleza);
    created->setGui(type.gui);
    if (type.appInventario)
        created->setAppInventario(*type.appInventario);
    if (type.isTraslado)
        created->setIsTraslado(*type.isTraslado);
    if (type.appcxp)
        created->setAppcxp(*type.appcxp);
    if (type.appcxc)
        created->setAppcxc(*type.appcxc);
    if (type.cashFlow01)
        created->setDefFlujoEfectivo(documents.Flujos().Item(QStringLiteral("01")));
    created->setReadOnly(true);
    types.add(created);
}

}  // namespace

const QList<BundleTypeNeed>& bundleTypeNeeds()
{
    static const QList<BundleTypeNeed> needs = {
        {QStringLiteral("02"), QStringLiteral("01"), QStringLiteral("VENTAS CREDITO FISCAL"), QStringLiteral("70")},
        {QStringLiteral("03"), QStringLiteral("02"), QStringLiteral("VENTAS CONSUMIDOR FINAL"), QStringLiteral("71")},
        {QStringLiteral("07"), QStringLiteral("03"), QStringLiteral("FACTURA EXPORTACION"), QStringLiteral("72")},
    };
    return needs;
}

bool isSalesType(const clsTipoTransaccion& type)
{
    return type.Gui() == clsTransacciones::SalesEditor;
}

void ensureBundleTypes(const YearContext& year)
{
    auto* compound = findYearCollection<clsTMTransacciones>(year);
    if (!compound)
        return;
    clsTipoTransacciones& types = clsTransacciones::of(year).TipoTransacciones();
    clsTipotms& bundles = compound->TipoTms();
    for (const BundleTypeNeed& need : bundleTypeNeeds()) {
        const auto first = types.Item(need.salesType);
        // A purchase or a cash type under a sales code is no invoice to bill charges with.
        if (!first || !isSalesType(*first) || bundles.Item(need.bundleType))
            continue;
        auto created = std::make_shared<clsTipoTM>();
        created->setCodigotm(need.bundleType);
        created->setNombre(need.nombre);
        created->sethwnd(1);
        created->setOwner(1);
        created->setCodigo1(first);
        created->setCodigo2(types.Item(need.chargesType));
        bundles.add(created);
    }
}

void ensureBuiltInTypes(const YearContext& year)
{
    clsTransacciones& documents = clsTransacciones::of(year);
    for (const DocumentType& type : DocumentTypes)
        ensureDocumentType(documents, type);
    ensureBundleTypes(year);
}

}  // namespace nv
