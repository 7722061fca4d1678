#pragma once

#include "datalayer/frame/YearContext.h"
#include "platform/errors/DataEnums.h"

#include <QObject>
#include <memory>

namespace nv {

class clsArticulos;
class clsCorrelativos;
class clsCuentaClientes;
class clsEfectivos;
class clsFormaPagos;
class clsFlujos;
class clsTipoTransacciones;
class clsVendedores;
namespace db {
class Connection;
class Recordset;
}  // namespace db

// The documents of a working year (table Transaccion) and, through it, the
// year's master collections and document counters. What opening a year needs
// of it: connect, which creates and connects the masters and the counters,
// the masters it hands out, and Refresh.
class clsTransacciones : public QObject, public DataParent, public YearCollection {
    Q_OBJECT
public:
    explicit clsTransacciones(QObject* parent = nullptr);
    ~clsTransacciones() override;

    // The collection of the year; raises run-time error 91 when the year holds none.
    static clsTransacciones& of(const YearContext& year);

    StatusObjectEnum Status() const { return m_status; }
    // The year's connection; none before connect.
    const std::shared_ptr<db::Connection>& Connection() const { return m_connection; }
    YearContext& yearContext() override;

    // Once (later calls answer true at once): keeps the year, creates the
    // master collections and the counters, connects them with itself as
    // parent (cash accounts, cash-flow concepts, document types, payment
    // terms, counters, in that order,
    // stopping at the first that fails) and opens the document rows. A failure
    // releases them, is reported, leaves Status SOProcessCancel and answers false.
    bool connect(YearContext& year);
    bool connectToYear(YearContext& year) override { return connect(year); }
    void refreshRows() override { Refresh(); }
    // Puts in place the document types the system relies on.
    void prepareForWork() override;
    // Reads the document rows again.
    void Refresh();

    // The masters and counters; raise run-time error 91 before a successful connect.
    clsTipoTransacciones& TipoTransacciones() const;
    clsEfectivos& Efectivos() const;
    clsFlujos& Flujos() const;
    clsFormaPagos& FormaPagos() const;
    clsCorrelativos& Correlativos() const;
    // The year's salespeople, customer and supplier accounts and articles: one
    // object each for the year, so that their events reach every window.
    // Each connects when first asked for; one that cannot raises 91 (reported).
    clsVendedores& Vendedores() const;
    clsCuentaClientes& Cuentas() const;
    clsArticulos& Articulos() const;

private:
    void release();

    YearContext* m_year = nullptr;
    std::shared_ptr<db::Connection> m_connection;
    std::unique_ptr<clsEfectivos> m_efectivos;
    std::unique_ptr<clsFlujos> m_flujos;
    std::unique_ptr<clsFormaPagos> m_formaPagos;
    std::unique_ptr<clsTipoTransacciones> m_tipoTransacciones;
    std::unique_ptr<clsCorrelativos> m_correlativos;
    template <class T, class Connect>
    T& master(std::unique_ptr<T>& member, Connect connect) const;
    mutable std::unique_ptr<clsVendedores> m_vendedores;
    mutable std::unique_ptr<clsCuentaClientes> m_cuentas;
    mutable std::unique_ptr<clsArticulos> m_articulos;
    std::unique_ptr<db::Recordset> m_rows;
    bool m_connected = false;
    StatusObjectEnum m_status = StatusObjectEnum::SONormal;
};

}  // namespace nv
