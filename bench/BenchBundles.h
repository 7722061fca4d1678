#pragma once

// A working year of compound invoices for the benchmarks, written straight
// to the year file in one transaction: invoice type "S1", bundle type "01".

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "runtime/Value.h"

#include <QDate>

namespace nv::bench {

inline constexpr int DocumentsPerBundle = 3;

// `inMonth` bundles in January and as many in December; the rest on the months between, in turn.
inline void fillYear(db::Connection& year, qint64 bundles, qint64 inMonth)
{
    db::Transaction tx(year);
    year.executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, CRLO) VALUES ('S1', 'Factura', 2, 1, 0);"
        "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
        " VALUES ('C1        ', 'Cliente de contado', 0, 0, '01', '00', '00');"
        "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('00', 'Contado', 0);"
        "INSERT OR REPLACE INTO Vendedor (Vendedor, Nombre) VALUES ('01', 'Vendedor');"
        "DELETE FROM TipoTM;"
        "INSERT INTO TipoTM (Codigotm, Descripcion, hwnd, Owner, Codigo1, Codigo2) VALUES ('01', 'CON CARGOS', 1, 1, 'S1', 'S1');"));
    db::Command bundle(year, QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
        "INSERT INTO TMTransaccion (ID, Codigotm, \"User\", DateEdit) SELECT i, '01', 'SUP', :first FROM n"));
    bundle.bind(QStringLiteral("count"), Value(bundles));
    bundle.bind(QStringLiteral("first"), Value(QDate(QDate::currentDate().year(), 1, 1).toString(Qt::ISODate)));
    bundle.execute();
    db::Command documents(year, QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < :count * :per) "
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, FormaPago, Bodega, ValorBruto, "
        "ValorImpuesto, ValorPercepcion, Saldo, \"User\", DateEdit) "
        "SELECT printf('%20d', i + 1), 'S1', printf('%8d', i + 1), "
        "CASE WHEN i / :per < :inMonth THEN date(:first, '+' || ((i / :per) % 28) || ' days') "
        "WHEN i / :per < 2 * :inMonth THEN date(:first, '+11 months', '+' || ((i / :per) % 28) || ' days') "
        "ELSE date(:first, '+' || (1 + (i / :per) % 10) || ' months', '+' || ((i / :per) % 28) || ' days') END, "
        "'C1        ', '01', '00', '01', 1000000, 130000, 0, 1130000, 'SUP', :first FROM n"));
    documents.bind(QStringLiteral("count"), Value(bundles));
    documents.bind(QStringLiteral("per"), Value(qint64(DocumentsPerBundle)));
    documents.bind(QStringLiteral("inMonth"), Value(inMonth));
    documents.bind(QStringLiteral("first"), Value(QDate(QDate::currentDate().year(), 1, 1).toString(Qt::ISODate)));
    documents.execute();
    db::Command links(year, QStringLiteral(
        "INSERT INTO DetTMTransaccion (ID, ID_TM, CONTROL) "
        "SELECT CAST(CONTROL AS INTEGER), (CAST(CONTROL AS INTEGER) - 1) / :per + 1, CONTROL FROM Transaccion"));
    links.bind(QStringLiteral("per"), Value(qint64(DocumentsPerBundle)));
    links.execute();
    tx.commit();
}

}  // namespace nv::bench
