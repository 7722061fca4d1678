#include "datalayer/ledger/clsPartida.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/ledger/clsDetPartidas.h"
#include "runtime/Numbers.h"
#include "runtime/NvError.h"

namespace nv {

namespace {

QString orDefault(const QString& value, const QString& fallback)
{
    return value.isEmpty() ? fallback : value;
}

}  // namespace

clsPartida::clsPartida()
    : m_fecha(QDate::currentDate()),
      m_style(QStringLiteral("Nueva Partida")),
      m_detalle(std::make_shared<clsDetPartidas>())
{
}

clsPartida::~clsPartida() = default;

void clsPartida::setPartida(const QString& value)
{
    if (!value.isEmpty())
        m_partida = entryNumber(value);
}

void clsPartida::setTipo(const QString& value)
{
    const std::optional<double> number = parseNumber(value);
    if (!number)
        throw NvError::runtime(rt::TypeMismatch);
    m_tipo = *number > 0 ? value : QStringLiteral("1");
}

void clsPartida::setCongra(const QString& value)
{
    m_congra = orDefault(value, QStringLiteral("."));
}

void clsPartida::setCheque(const QString& value)
{
    m_cheque = orDefault(value, QStringLiteral("0"));
}

void clsPartida::setCuentaCheque(const QString& value)
{
    // No bank account is shown as none, never as an account "0"; stored as text, never Null.
    m_cuentaCheque = value.isNull() ? QStringLiteral("") : value;
}

void clsPartida::setStyle(const QString& value)
{
    m_style = orDefault(value, QStringLiteral("Nueva Partida"));
}

void clsPartida::setDetalle(std::shared_ptr<clsDetPartidas> value)
{
    m_detalle = value ? std::move(value) : std::make_shared<clsDetPartidas>();
}

}  // namespace nv
