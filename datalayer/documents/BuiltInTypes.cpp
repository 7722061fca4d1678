#include "datalayer/documents/BuiltInTypes.h"

#include "datalayer/cash/clsFlujos.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/frame/WriteTogether.h"
#include "datalayer/frame/YearContext.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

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

// The documents of type `code` stop owing: what each still owes is taken off
// its account, as taking it back would have done while its type posted to receivables.
void takeBackOpenBalances(clsTransacciones& documents, const QString& code)
{
    db::Connection& connection = *documents.Connection();
    db::Recordset open;
    open.openStatic(db::Command(connection, QStringLiteral("SELECT CONTROL, Cuenta, Saldo FROM Transaccion "
                                                           "WHERE Codigo = :codigo AND Saldo <> 0"))
                        .bind(QStringLiteral("codigo"), db::FieldType::Text, Value(code), 2));
    clsCuentaClientes& accounts = documents.Cuentas();
    db::Command settle(connection, QStringLiteral("UPDATE Transaccion SET Saldo = 0 WHERE CONTROL = :c"));
    for (; !open.eof(); open.moveNext()) {
        const Currency saldo = open.field(QStringLiteral("Saldo")).toCurrency();
        accounts.Transaction(accounts.accountToMove(open.field(QStringLiteral("Cuenta")).textOr()), saldo,
                             TransactionEnum::TranAbonoCliente);
        settle.bind(QStringLiteral("c"), db::FieldType::Text, open.field(QStringLiteral("CONTROL")), 20).execute();
    }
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
                    takeBackOpenBalances(documents, code);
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
