#include "datalayer/documents/clsTransacciones.h"

#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/BuiltInTypes.h"
#include "datalayer/company/clsCorrelativos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"

namespace nv {

namespace {

const QString ClassName = QStringLiteral("clsTransacciones");

template <class T>
T& required(const std::unique_ptr<T>& member)
{
    if (!member)
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    return *member;
}

}  // namespace

clsTransacciones::clsTransacciones(QObject* parent) : QObject(parent), m_rows(std::make_unique<db::Recordset>()) {}

clsTransacciones::~clsTransacciones() = default;

clsTransacciones& clsTransacciones::of(const YearContext& year)
{
    auto* collection = findYearCollection<clsTransacciones>(year);
    if (!collection)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsTransacciones"));
    return *collection;
}

YearContext& clsTransacciones::yearContext()
{
    if (!m_year)
        throw NvError::runtime(rt::ObjectNotSet, ClassName);
    return *m_year;
}

bool clsTransacciones::connect(YearContext& year)
{
    if (m_connected)
        return true;
    try {
        m_year = &year;
        m_efectivos = std::make_unique<clsEfectivos>();
        m_flujos = std::make_unique<clsFlujos>();
        m_tipoTransacciones = std::make_unique<clsTipoTransacciones>(*m_flujos);
        m_connection = year.yearConnection();
        if (!m_connection)
            throw NvError::runtime(rt::ObjectNotSet);
        m_formaPagos = std::make_unique<clsFormaPagos>();
        m_correlativos = std::make_unique<clsCorrelativos>();
        // Each master reads its rows through the ones connected before it.
        if (m_efectivos->connect(*this) && m_flujos->connect(*this) && m_tipoTransacciones->connect(*this) &&
            m_formaPagos->connect(*this) && m_correlativos->connect(*this)) {
            m_rows->openKeyset(db::Command(*m_connection, QStringLiteral("SELECT * FROM Transaccion")));
            m_connected = true;
            return true;
        }
    } catch (const NvError& e) {
        errorReporter()->report(e, ClassName, true);
    }
    release();
    m_status = StatusObjectEnum::SOProcessCancel;
    return false;
}

void clsTransacciones::release()
{
    m_articulos.reset();
    m_cuentas.reset();
    m_vendedores.reset();
    m_tipoTransacciones.reset();
    m_flujos.reset();
    m_efectivos.reset();
    m_formaPagos.reset();
    m_correlativos.reset();
    m_connection.reset();
    m_year = nullptr;
}

void clsTransacciones::Refresh()
{
    m_rows->requery();
    if (m_vendedores)
        m_vendedores->Refresh();
    if (m_cuentas)
        m_cuentas->Refresh();
    if (m_articulos)
        m_articulos->Refresh();
}

void clsTransacciones::prepareForWork()
{
    ensureBuiltInTypes(yearContext());
}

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

// The salespeople, accounts and articles connect when first asked for.
template <class T, class Connect>
T& clsTransacciones::master(std::unique_ptr<T>& member, Connect connect) const
{
    if (!member) {
        if (!m_connected)
            throw NvError::runtime(rt::ObjectNotSet, ClassName);
        auto made = std::make_unique<T>();
        if (!connect(*made))
            throw NvError::runtime(rt::ObjectNotSet, ClassName);
        member = std::move(made);
    }
    return *member;
}

clsVendedores& clsTransacciones::Vendedores() const
{
    auto* self = const_cast<clsTransacciones*>(this);
    return master(m_vendedores, [self](clsVendedores& made) { return made.connect(*self); });
}

clsCuentaClientes& clsTransacciones::Cuentas() const
{
    auto* self = const_cast<clsTransacciones*>(this);
    clsVendedores* vendedores = &Vendedores();
    return master(m_cuentas, [self, vendedores](clsCuentaClientes& made) { return made.connect(*self, vendedores); });
}

clsArticulos& clsTransacciones::Articulos() const
{
    auto* self = const_cast<clsTransacciones*>(this);
    return master(m_articulos, [self](clsArticulos& made) { return made.connect(*self); });
}

}  // namespace nv
