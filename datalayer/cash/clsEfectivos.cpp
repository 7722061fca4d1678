#include "datalayer/cash/clsEfectivos.h"

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace nv {

namespace {

// The balance and the ten counters of the cash documents.
QStringList movedByDocuments()
{
    QStringList columns{QStringLiteral("Saldo")};
    for (int digit = 0; digit <= 9; ++digit)
        columns << QStringLiteral("Correlativo%1").arg(digit);
    return columns;
}

const CollectionTraits EfectivosTraits = CatalogPolicy(QStringLiteral("clsEfectivos"), QStringLiteral("Efectivos"),
                                                   QStringLiteral("Efectivo"), QStringLiteral("Efectivos"))
                                         .inUseBy(QStringLiteral("Transaccion"), QStringLiteral("CuentaEfectivo"))
                                         .source(QStringLiteral("getcorrelat"), QStringLiteral("clsEfectivos.Correlativo"))
                                         .fixedCodes()
                                         .moved(movedByDocuments())
                                         .traits();

QString counterColumn(int xNumero)
{
    return QStringLiteral("Correlativo%1").arg(xNumero);
}

// A counter stored as a member of the item's array, bound by its column name.
// Only a new row takes it: documents advance the stored counters, and a save
// of the account must never put one back.
FieldBinding counterBinding(int xNumero)
{
    FieldBinding binding;
    binding.name = counterColumn(xNumero);
    binding.column = binding.name;
    binding.addOnly = true;
    binding.get = [xNumero](const DataItem& item) {
        return Value(static_cast<const clsEfectivo&>(item).Correlativo(xNumero));
    };
    binding.set = [xNumero](DataItem& item, const Value& v) {
        static_cast<clsEfectivo&>(item).setCorrelativo(xNumero, v.textOr());
    };
    return binding;
}

}  // namespace

QString clsEfectivo::Correlativo(int xNumero) const
{
    return xNumero >= 0 && xNumero < 10 ? m_correlativos[static_cast<size_t>(xNumero)] : QString();
}

void clsEfectivo::setCorrelativo(int xNumero, const QString& value)
{
    if (xNumero >= 0 && xNumero < 10)
        m_correlativos[static_cast<size_t>(xNumero)] = value;
}

const ItemSchema& clsEfectivo::schema() const
{
    static const ItemSchema s = [] {
        ItemSchema schema(QStringLiteral("clsEfectivo"));
        schema.key(QStringLiteral("Efectivo"), &clsEfectivo::m_efectivo)
            .nameField(QStringLiteral("Nombre"), &clsEfectivo::m_nombre)
            .field(QStringLiteral("Cuenta"), &clsEfectivo::m_cuenta, &clsEfectivo::setCuenta)
            .readOnly(QStringLiteral("Saldo"), &clsEfectivo::m_saldo)
            .field(QStringLiteral("Tipo"), &clsEfectivo::m_tipo);
        for (int n = 0; n < 10; ++n)
            schema.add(counterBinding(n));
        LedgerAccounts::bindTo<clsEfectivo>(schema);
        return schema;
    }();
    return s;
}

clsEfectivos::clsEfectivos(QObject* parent) : KeyedCollection<clsEfectivo>(EfectivosTraits, parent) {}

QString clsEfectivos::Correlativo(qint16 xNumero)
{
    if (xNumero < 0 || xNumero > 9)
        return {};
    try {
        // Val reads the number a counter begins with, so "10" is greater than "9".
        db::Recordset greatest;
        greatest.openStatic(db::Command(
            *Connection(), QStringLiteral("SELECT MAX(Val(%1)) AS Ultimo FROM Efectivos").arg(counterColumn(xNumero))));
        const Value ultimo = greatest.eof() ? Value::null() : greatest.field(QStringLiteral("Ultimo"));
        return ultimo.isNull() ? QStringLiteral("0") : QString::number(static_cast<qint64>(ultimo.toDouble()) + 1);
    } catch (const NvError& e) {
        throw NvError(e.number(), e.description(), QStringLiteral("clsEfectivos.Correlativo"));
    }
}

qint16 clsEfectivos::Transaction(const clsEfectivo& item, const Currency& amount, TransactionEnum kind)
{
    const Value& bookmark = item.Bookmark();
    if (bookmark.isEmpty() || bookmark.isNull() || bookmark.toInt64() == 0)
        return -1;
    Currency change;
    if (kind == TransactionEnum::TranAbonoCliente)
        change = amount;
    else if (kind == TransactionEnum::TranCargoProveedor)
        change = -amount;
    else
        return -1;
    db::Command move(*Connection(),
                     QStringLiteral("UPDATE Efectivos SET Saldo = COALESCE(Saldo, 0) + :change WHERE rowid = :row"));
    move.bind(QStringLiteral("change"), Value(change));
    move.bind(QStringLiteral("row"), Value(bookmark.toInt64()));
    return move.execute() == 1 ? 1 : -1;
}

}  // namespace nv
