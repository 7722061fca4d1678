#pragma once

// Sales documents of a benchmark's working year, written in one statement
// straight to the year file, and the bare query of the sales view's month.

#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "runtime/Value.h"

#include <QDate>
#include <QString>

namespace nv::bench {

// Sales [from, to]: the first `inMonth` in January and as many next in
// December, all invoices; the rest on the months between, in turn, one in ten a
// ticket.
inline void fillSales(db::Connection& year, qint64 from, qint64 to, qint64 inMonth)
{
    db::Transaction tx(year);
    year.executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, CRLO) VALUES ('S1', 'Factura', 2, 1, 0),"
        " ('S2', 'Ticket', 2, 1, 0);"
        "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
        " VALUES ('C1        ', 'Cliente de contado', 0, 0, '01', '00', '00');"));
    db::Command insert(year, QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < :to) "
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, FormaPago, Bodega, ValorBruto, "
        "ValorImpuesto, ValorPercepcion, Saldo, \"User\", DateEdit) "
        "SELECT printf('%20d', i), CASE WHEN i > 2 * :inMonth AND i % 10 = 0 THEN 'S2' ELSE 'S1' END, printf('%8d', i), "
        "CASE WHEN i <= :inMonth THEN date(:first, '+' || (i % 28) || ' days') "
        "WHEN i <= 2 * :inMonth THEN date(:first, '+11 months', '+' || (i % 28) || ' days') "
        "ELSE date(:first, '+' || (1 + i % 10) || ' months', '+' || (i % 28) || ' days') END, "
        "'C1        ', '01', '00', '01', 1000000, 130000, 0, 1130000, 'SUP', :first FROM n"));
    insert.bind(QStringLiteral("from"), Value(from));
    insert.bind(QStringLiteral("to"), Value(to));
    insert.bind(QStringLiteral("inMonth"), Value(inMonth));
    insert.bind(QStringLiteral("first"), Value(QDate(QDate::currentDate().year(), 1, 1).toString(Qt::ISODate)));
    insert.execute();
    tx.commit();
}

// The sales view's sales in `month`: the month tab under every type, or the
// invoices' type tab on that month.
inline QByteArray bareSalesSql(int month, bool invoicesOnly)
{
    const QDate first(QDate::currentDate().year(), month, 1);
    return QStringLiteral("SELECT CONTROL, Gui, Codigo, CuentaEfectivo, Fecha, Numero, Nombre, NombreCodigo, "
                          "NombreVendedor, NombreCuenta, NombreEfectivo, NombreFlujo, ValorBruto, ValorExento, "
                          "ValorImpuesto, ValorDescuento, ValorPercepcion FROM SQLTransacciones WHERE Gui = 1 "
                          "AND Fecha >= '%1' AND Fecha < '%2'%3 ORDER BY CONTROL")
        .arg(first.toString(Qt::ISODate), first.addMonths(1).toString(Qt::ISODate),
             invoicesOnly ? QStringLiteral(" AND Codigo = 'S1'") : QString())
        .toUtf8();
}

}  // namespace nv::bench
