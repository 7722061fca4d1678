#include "datalayer/documents/clsTransacciones.h"

#include "datalayer/documents/BuiltInTypes.h"
#include "datalayer/company/clsCorrelativos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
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
        m_flujos = std::make_unique<clsFlujos>();
        m_tipoTransacciones = std::make_unique<clsTipoTransacciones>(*m_flujos);
        m_connection = year.yearConnection();
        if (!m_connection)
            throw NvError::runtime(rt::ObjectNotSet);
        m_correlativos = std::make_unique<clsCorrelativos>();
        // Each master reads its rows through the ones connected before it.
        if (m_flujos->connect(*this) && m_tipoTransacciones->connect(*this) && m_correlativos->connect(*this)) {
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
    m_tipoTransacciones.reset();
    m_flujos.reset();
    m_correlativos.reset();
    m_connection.reset();
    m_year = nullptr;
}

void clsTransacciones::Refresh()
{
    m_rows->requery();
}

void clsTransacciones::prepareForWork()
{
    ensureBuiltInTypes(yearContext());
}

clsTipoTransacciones& clsTransacciones::TipoTransacciones() const
{
    return required(m_tipoTransacciones);
}

clsFlujos& clsTransacciones::Flujos() const
{
    return required(m_flujos);
}

clsCorrelativos& clsTransacciones::Correlativos() const
{
    return required(m_correlativos);
}

}  // namespace nv
