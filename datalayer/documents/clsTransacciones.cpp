/*
 * Connects a working year's master collections in dependency order, then opens the document rows
 * under the kept filter and answers small questions about documents with direct queries on the
 * year connection. The lookups share firstValue, which turns an empty answer into Null, and each
 * caller maps that Null to false, an empty key, zero or no object. A successful connect has to
 * come before these queries and the master accessors, because both rest on members that connect
 * fills and release empties. prepareForWork comes after connect too: it installs the built-in rows
 * and then listens for saved document types.
 */
#include "datalayer/documents/clsTransacciones.h"

#include <QCoreApplication>

#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/ControlKeys.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/clsCorrelativos.h"
#include "datalayer/documents/BuiltInTypes.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/frame/WritePath.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "library/clsLibraryString.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"

namespace nv {

namespace {

const QString ClassName = QStringLiteral("clsTransacciones");
const QString HookName = QStringLiteral("tqmdl10.mdl_transacciones");

// The company that owns the year, when the year is a company's.
const clsEmpresa* owningCompany(const YearContext& year)
{
    // The cast gives null for a year context that is not a clsAnno. That case, a missing Annos and
    // a missing Empresa all end as a null company, which callers have to test.
    const auto* anno = dynamic_cast<const clsAnno*>(&year);
    return anno && anno->Annos() ? anno->Annos()->Empresa() : nullptr;
}

// Turns an empty master pointer into run-time error 91, so the accessors below can hand out plain
// references. The pointers are empty before connect and again after a failed one.
template <class T>
T& required(const std::unique_ptr<T>& member)
{
    if (!member)
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    return *member;
}

}  // namespace

// The recordset exists from construction, though closed, so Count can ask it before connect
// without a null test.
clsTransacciones::clsTransacciones(QObject* parent) : QObject(parent), m_rows(std::make_unique<db::Recordset>()) {}

clsTransacciones::~clsTransacciones()
{
    // The optional component hears of the end; whatever it does is its own affair.
    if (m_hook)
        QMetaObject::invokeMethod(m_hook.get(), "Unregister");
}

void clsTransacciones::registerHook(YearContext& year)
{
    const clsEmpresa* company = owningCompany(year);
    // Only a known company running as the server instance skips the component. A year without a
    // company still registers, with a null company pointer.
    if (company && company->ServerInstance())
        return;
    try {
        m_hook = componentRegistry().create(HookName);
        // An empty answer from the registry simply leaves the collection without a hook, and the
        // destructor tests for that as well.
        if (m_hook)
            QMetaObject::invokeMethod(m_hook.get(), "Register", Q_ARG(QObject*, this),
                                      Q_ARG(void*, static_cast<void*>(&year)),
                                      Q_ARG(void*, const_cast<void*>(static_cast<const void*>(company))),
                                      Q_ARG(qint32, static_cast<qint32>(QCoreApplication::applicationPid())));
    } catch (const std::exception&) {
        // The component is optional: a failing one changes nothing here.
    }
}

clsTransacciones& clsTransacciones::of(const YearContext& year)
{
    auto* collection = findYearCollection<clsTransacciones>(year);
    if (!collection)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTransacciones"));
    return *collection;
}

void clsTransacciones::readCompanySettings()
{
    // Text that is not a whole number converts to 0 and leaves the lock off: " 1 " turns it on,
    // while "0", "" and "yes" leave it off.
    m_secBindDayLock =
        yearContext().companySetting(QStringLiteral("Security"), QStringLiteral("SecBindDayLock"), QStringLiteral("0"))
            .trimmed()
            .toInt() != 0;
}

YearContext& clsTransacciones::yearContext()
{
    if (!m_year)
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    return *m_year;
}

bool clsTransacciones::connect(YearContext& year)
{
    // Once connected, the argument is not looked at: a call with another year answers true and
    // keeps the first one.
    if (m_connected)
        return true;
    try {
        // Set before the masters connect, since they receive this object as their parent and
        // yearContext() raises error 91 while the pointer is null.
        m_year = &year;
        m_efectivos = std::make_unique<clsEfectivos>();
        m_flujos = std::make_unique<clsFlujos>();
        // The types keep to the concepts object passed here by reference, so m_flujos has to be
        // created first.
        m_tipoTransacciones = std::make_unique<clsTipoTransacciones>(*m_flujos);
        m_connection = year.yearConnection();
        // Raised inside the try, so a year without a connection ends in the same report and
        // release as other NvError failures.
        if (!m_connection)
            throw NvError::runtime(rt::ObjectNotSet);
        m_formaPagos = std::make_unique<clsFormaPagos>();
        m_correlativos = std::make_unique<clsCorrelativos>();
        m_vendedores = std::make_unique<clsVendedores>();
        m_articulos = std::make_unique<clsArticulos>();
        m_cuentas = std::make_unique<clsCuentaClientes>();
        // Each master reads its rows through the ones connected before it:
        // accounts need the salespeople, types the cash-flow concepts.
        if (m_vendedores->connect(*this) && m_articulos->connect(*this) &&
            m_cuentas->connect(*this, m_vendedores.get()) && m_efectivos->connect(*this) &&
            m_flujos->connect(*this) && m_tipoTransacciones->connect(*this) && m_formaPagos->connect(*this) &&
            m_correlativos->connect(*this)) {
            openRows();
            m_connected = true;
            readCompanySettings();
            registerHook(year);
            return true;
        }
    } catch (const NvError& e) {
        errorReporter()->report(e, ClassName, true);
    }
    // Reached both after a caught error and when a master answered false, which skips the masters
    // after it in the chain. Either way the half-built set is dropped, so the accessors raise
    // instead of serving unconnected masters.
    release();
    m_status = StatusObjectEnum::SOProcessCancel;
    return false;
}

// Dependents go before what they were given: accounts before salespeople, types before cash-flow
// concepts. The connection and the year go last, after the masters that were connected through
// them.
void clsTransacciones::release()
{
    m_cuentas.reset();
    m_articulos.reset();
    m_vendedores.reset();
    m_tipoTransacciones.reset();
    m_flujos.reset();
    m_efectivos.reset();
    m_formaPagos.reset();
    m_correlativos.reset();
    m_connection.reset();
    m_year = nullptr;
}

void clsTransacciones::openRows()
{
    QString sql = QStringLiteral("SELECT * FROM Transaccion");
    // The condition is rendered against the table's actual column names, while its values are
    // bound separately once the command exists.
    if (!m_filter.isEmpty())
        sql += QStringLiteral(" WHERE ") + m_filter.sql(db::Catalogue(connection()).fieldNames(QStringLiteral("Transaccion")));
    db::Command select(connection(), sql);
    m_filter.bind(select);
    // A year of many documents opens without reading every document's row id.
    m_rows->openKeyset(select, db::Recordset::KeysetRead::WhenFirstWanted);
}

// Reopens the rows under the filter last kept, not the whole table. Salespeople are refreshed
// before accounts, the order in which they were connected.
void clsTransacciones::Refresh()
{
    openRows();
    if (m_connected) {
        m_vendedores->Refresh();
        m_cuentas->Refresh();
        m_articulos->Refresh();
        // Types read their cash-flow concepts: the concepts first.
        m_efectivos->Refresh();
        m_flujos->Refresh();
        m_tipoTransacciones->Refresh();
        m_formaPagos->Refresh();
    }
}

int clsTransacciones::Count() const
{
    return m_rows->isOpen() ? static_cast<int>(m_rows->recordCount()) : 0;
}

void clsTransacciones::Filter(const ListFilter& xfilter)
{
    // Kept before the rows are opened, so later calls to Refresh apply the same condition until
    // another Filter call replaces it.
    m_filter = xfilter;
    openRows();
}

db::Connection& clsTransacciones::connection() const
{
    if (!m_connection)
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    return *m_connection;
}

// Null can mean no row or a stored Null. Existence checks therefore select the constant 1, which
// leaves "no row" as the only reading of Null.
Value clsTransacciones::firstValue(const db::Command& select)
{
    db::Recordset rows = staticRows(select);
    return rows.eof() ? Value::null() : rows.field(0);
}

QString clsTransacciones::GetCorrel()
{
    constexpr int KeyWidth = 20;
    // Each pass takes another control number, so a key already used by a document is skipped.
    // Number 1234 becomes 16 blanks followed by "1234", and the lookup compares that padded text,
    // so the blanks are part of the key.
    for (;;) {
        const QString key =
            clsLibraryString::padl(QString::number(takeControlNumber(connection())), KeyWidth);
        if (firstValue(db::Command(connection(), QStringLiteral("SELECT 1 FROM Transaccion WHERE CONTROL = :control"))
                           .bind(QStringLiteral("control"), Value(key)))
                .isNull())
            return key;
    }
}

std::unique_ptr<db::Recordset> clsTransacciones::GetRecordSet(const ListFilter& xfilter)
{
    const QString view = QStringLiteral("SQLTransacciones");
    QString sql = QStringLiteral("SELECT * FROM SQLTransacciones");
    if (!xfilter.isEmpty())
        sql += QStringLiteral(" WHERE ") + xfilter.sql(db::Catalogue(connection()).fieldNames(view));
    // Keys sort as text, and the left padding is what puts them in numeric order: padded 9 comes
    // before padded 10, whereas bare "10" would come before "9". The order clause has to follow
    // the optional WHERE.
    db::Command select(connection(), sql + QStringLiteral(" ORDER BY CONTROL"));
    xfilter.bind(select);
    auto rows = std::make_unique<db::Recordset>();
    rows->openStatic(select);
    return rows;
}

bool clsTransacciones::Find(const QString& xCod, const QString& xNum, const QString& xReg)
{
    return !FindTransaccion(xCod, xNum, xReg).isEmpty();
}

bool clsTransacciones::HasControl(const QString& control)
{
    return !firstValue(db::Command(connection(), QStringLiteral("SELECT 1 FROM Transaccion WHERE CONTROL = :control"))
                           .bind(QStringLiteral("control"), Value(control)))
                .isNull();
}

QSet<QString> clsTransacciones::OnlyFromBranches(NamedMaster master, const QStringList& codes)
{
    // Each code through its index: a site's own document ends the search at once.
    const QString column = master == NamedMaster::Type ? QStringLiteral("Codigo") : QStringLiteral("CuentaEfectivo");
    // Ends just before the comparison, so the same text can be completed with <> 'B' or = 'B'.
    // ltrim lets a key padded with blanks be judged by its first visible character.
    const QString named = QStringLiteral("SELECT 1 FROM Transaccion WHERE %1 = :code AND substr(ltrim(CONTROL), 1, 1) ")
                              .arg(column);
    // Both halves must hold. A code used only by key "B15" gives 1; add a document with key "57"
    // and NOT EXISTS fails, giving 0; a code no document uses fails EXISTS, giving 0 too. Both
    // subqueries share the :code parameter, so one bind serves them.
    db::Command probe(connection(), QStringLiteral("SELECT NOT EXISTS(%1<> 'B') AND EXISTS(%1= 'B')").arg(named));
    QSet<QString> codesOfBranches;
    for (const QString& code : codes) {
        probe.bind(QStringLiteral("code"), Value(code));
        if (firstValue(probe).toInt32() == 1)
            codesOfBranches.insert(code);
    }
    return codesOfBranches;
}

bool clsTransacciones::MidFind(const QString& xCod, const QString& xNum)
{
    return !FindVenta(xCod, xNum).isEmpty();
}

QString clsTransacciones::FindVenta(const QString& xCod, const QString& xNum)
{
    // The account is not part of the condition and no order is given, so when several accounts
    // hold the same type and number, any one of their keys may come back. Use FindTransaccion
    // where the account matters.
    return firstValue(db::Command(connection(), QStringLiteral("SELECT CONTROL FROM Transaccion "
                                                               "WHERE Codigo = :codigo AND Numero = :numero"))
                          .bind(QStringLiteral("codigo"), Value(xCod))
                          .bind(QStringLiteral("numero"), Value(xNum)))
        .textOr();
}

QString clsTransacciones::FindTransaccion(const QString& xCod, const QString& xNum, const QString& xReg)
{
    return firstValue(db::Command(connection(), QStringLiteral("SELECT CONTROL FROM Transaccion WHERE Codigo = :codigo "
                                                               "AND Numero = :numero AND Cuenta = :cuenta"))
                          .bind(QStringLiteral("codigo"), Value(xCod))
                          .bind(QStringLiteral("numero"), Value(xNum))
                          .bind(QStringLiteral("cuenta"), Value(xReg)))
        .textOr();
}

Currency clsTransacciones::GetValorAbono(const QString& xControl)
{
    // DetDocumentos.Numero is matched against the control key of the paid document, not its
    // printed number. A sum over no rows is Null, which becomes zero; a stored sum of 1502500
    // becomes 150.25.
    const Value total =
        firstValue(db::Command(connection(), QStringLiteral("SELECT sum(ValorTotal) FROM DetDocumentos WHERE Numero = :control"))
                       .bind(QStringLiteral("control"), Value(xControl)));
    // An aggregate carries no column type: the sum comes back as stored, in ten-thousandths.
    return total.isNull() ? Currency() : Currency::fromRaw(total.toInt64());
}

namespace {

// A column name cannot be a bound parameter, so it is placed in the text while the key is bound.
// The chained result is moved into the returned command.
db::Command columnOfDocument(db::Connection& connection, const QString& column, const QString& control)
{
    // `column` is one of this file's own column names, never a caller's text.
    return std::move(db::Command(connection, QStringLiteral("SELECT %1 FROM Transaccion WHERE CONTROL = :control").arg(column))
                         .bind(QStringLiteral("control"), Value(control)));
}

// A stored code that names something: not Null and not blank.
QString codeOf(const Value& stored)
{
    // Blankness is tested on a trimmed copy, but the code is returned as stored: "  " gives an
    // empty string, while " 01" keeps its leading blank for the lookup that follows.
    return stored.isNull() || stored.isEmpty() || stored.toString().trimmed().isEmpty() ? QString() : stored.toString();
}

}  // namespace

Currency clsTransacciones::GetSaldo(const QString& pCONTROL)
{
    // Unlike the sum in GetValorAbono, this reads the column itself, so the value converts with
    // toCurrency instead of from raw units. A stored Null counts as zero, just like a missing
    // document.
    const Value saldo = firstValue(columnOfDocument(connection(), QStringLiteral("Saldo"), pCONTROL));
    return saldo.isNull() ? Currency() : saldo.toCurrency();
}

std::shared_ptr<clsCuentaCliente> clsTransacciones::GetCuenta(const QString& pCONTROL)
{
    // A blank code is stopped here, so the master collection is asked only for codes that name
    // something. GetFormaPago follows the same path.
    const QString code = codeOf(firstValue(columnOfDocument(connection(), QStringLiteral("Cuenta"), pCONTROL)));
    return code.isEmpty() ? nullptr : Cuentas().Item(code);
}

std::shared_ptr<clsFormaPago> clsTransacciones::GetFormaPago(const QString& pCONTROL)
{
    const QString code = codeOf(firstValue(columnOfDocument(connection(), QStringLiteral("FormaPago"), pCONTROL)));
    return code.isEmpty() ? nullptr : FormaPagos().Item(code);
}

void clsTransacciones::ensureAsSystem(const std::function<void()>& ensure)
{
    try {
        // The guard lives exactly as long as the ensure step. It is destroyed on leaving the try
        // block, also when the step raises, so it has ended before the error is reported.
        const SystemWrites system(yearContext());
        ensure();
    } catch (const NvError& error) {
        errorReporter()->report(error, QStringLiteral("clsTransacciones.prepareForWork"), true);
    }
}

void clsTransacciones::prepareForWork()
{
    // Both steps share one guard and one handler: if the built-in types raise an NvError, the
    // articles step is skipped and work goes on.
    ensureAsSystem([this] {
        ensureBuiltInTypes(yearContext());
        Articulos().giveKindToKindless();
    });
    // Connected after the built-in types are ensured, so on the first call storing them cannot set
    // off typeSaved. The unique connection keeps a repeated prepareForWork from making one save
    // run the slot twice.
    QObject::connect(m_tipoTransacciones.get(), &DataCollection::NewItem, this, &clsTransacciones::typeSaved,
                     Qt::UniqueConnection);
    // Changes count as well as additions, since an edit to an existing type can also call for its
    // bundle types.
    QObject::connect(m_tipoTransacciones.get(), &DataCollection::ChangeItem, this, &clsTransacciones::typeSaved,
                     Qt::UniqueConnection);
}

void clsTransacciones::typeSaved()
{
    // A sales type saved under "02", "03" or "07" bills charges for others at once, not after the next open.
    ensureAsSystem([this] { ensureBundleTypes(yearContext()); });
}

// This and the following accessors are const but give out modifiable masters. The collection keeps
// ownership, so the references must not outlive it.
clsTipoTransacciones& clsTransacciones::TipoTransacciones() const
{
    return required(m_tipoTransacciones);
}

clsEfectivos& clsTransacciones::Efectivos() const
{
    return required(m_efectivos);
}

clsFormaPagos& clsTransacciones::FormaPagos() const
{
    return required(m_formaPagos);
}

clsFlujos& clsTransacciones::Flujos() const
{
    return required(m_flujos);
}

clsCorrelativos& clsTransacciones::Correlativos() const
{
    return required(m_correlativos);
}

clsCuentaClientes& clsTransacciones::Cuentas() const
{
    return required(m_cuentas);
}

clsVendedores& clsTransacciones::Vendedores() const
{
    return required(m_vendedores);
}

clsArticulos& clsTransacciones::Articulos() const
{
    return required(m_articulos);
}

clsBodegas& clsTransacciones::Bodegas() const
{
    // The warehouses belong to the articles collection, so this raises the same error 91 when the
    // articles are absent.
    return Articulos().Bodegas();
}

}  // namespace nv
