#pragma once

#include "app/documents/compound/editor/ChargeRules.h"
#include "datalayer/documents/clsTMTransaccion.h"

#include <QDate>
#include <functional>
#include <memory>

namespace nv {

class clsBodega;
class clsCuentaCliente;
class clsFormaPago;
class clsTipoTransaccion;

// Brings a bundle's charge documents in line with the rows of the charges
// grid, in memory only: the bundle collection's add or Update writes them.
class ChargeBuilder {
public:
    struct Header {
        QString numero;  // the invoice's number, carried by every charge
        QDate fecha;
        std::shared_ptr<clsBodega> bodega;            // for new charges
        std::shared_ptr<clsTipoTransaccion> tipo;     // the bundle type's charge type
        std::shared_ptr<clsFormaPago> formaPago;      // the year's term "02"; none when missing
        QString referencia;                           // the current customer's ledger account
    };
    using AccountOf = std::function<std::shared_ptr<clsCuentaCliente>(const QString& code)>;

    enum class Result { Built, MissingTerm };

    static inline const QString MissingTermText = QStringLiteral("No existe la forma de pago 02");

    ChargeBuilder(Header header, AccountOf accountOf) : m_header(std::move(header)), m_accountOf(std::move(accountOf)) {}

    // Typed rows with an account and a non-zero amount become new charges,
    // each appended after the links already there; their position goes back
    // into the row, so that a retry after a refused save rewrites them
    // instead of adding them again. A held row is rewritten, or marked for
    // deletion when its account was emptied. New charges without a term "02"
    // change nothing and answer MissingTerm.
    Result build(clsTMTransaccion& bundle, QList<ChargeRow>& rows) const;

    // Whether the row makes a new charge.
    static bool isNewCharge(const ChargeRow& row);

private:
    void fill(clsTransaccion& document, const ChargeRow& row) const;

    Header m_header;
    AccountOf m_accountOf;
};

}  // namespace nv
