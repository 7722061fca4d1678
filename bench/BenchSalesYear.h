#pragma once

// A working year of sales documents for the benchmarks of the tax books: two
// warehouses, two salespeople, a consumer invoice type and a tax credit type
// (every third document), two customers with their NRC, articles with their
// stock, one article line a document, spread evenly over the year; and the
// stored queries of the resource folder.

#include "bench/BareStatement.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"

#include <QDate>
#include <QDir>
#include <QFile>

namespace nv::bench {

inline void fillSalesYear(db::Connection& year, int documents, int articles)
{
    // The counts go in by name: printf's "%02d" would read as a place marker of arg().
    QString script = QStringLiteral(
        "INSERT INTO Bodegas (Bodega, Nombre) VALUES ('01', 'Central'), ('02', 'Sucursal');"
        "INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('01', 'Ana'), ('02', 'Beto');"
        "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, AppInventarios, AppImpuesto, LibroImpuesto)"
        " VALUES ('01', 'Factura', 2, 1, 1, 1, 3), ('03', 'Credito fiscal', 2, 1, 1, 1, 2);"
        "INSERT INTO Cuentas (Cuenta, Nombre, NRC) VALUES ('         1', 'Cliente', '111-1'), ('         2', 'Otro', '222-2');"
        "BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {articles})"
        " INSERT INTO Articulos (CodigoArticulo, Nombre, Linea, Grupo, CostoPromedio, Precio1)"
        " SELECT printf('A%05d', i), 'Articulo ' || i, 'L' || (i % 5), 'G' || (i % 7), 1.5, 3.0 FROM n;"
        "INSERT INTO ControlBodegas SELECT CodigoArticulo, '01', 1000000 FROM Articulos;"
        "INSERT INTO ControlBodegas SELECT CodigoArticulo, '02', 500000 FROM Articulos;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < {documents})"
        " INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Nombre, Vendedor, Bodega, ValorBruto,"
        "                          ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno)"
        " SELECT printf('C%07d', i), CASE WHEN i % 3 = 0 THEN '03' ELSE '01' END, printf('%8d', i),"
        "        date('2026-01-01', '+' || ((i - 1) * 365 / {documents}) || ' days'), printf('%10d', 1 + i % 2), 'Cliente',"
        "        printf('%02d', 1 + i % 2), '01', 100000, 0, 0, 13000, 0, 0 FROM n;"
        "INSERT INTO DetArticulos (ID_DETARTICULO, CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, PrecioVenta,"
        "                          Descuento)"
        " SELECT rowid, CONTROL, printf('A%05d', 1 + rowid % {articles}), '01', 10000, 1.5, 10.0, 0 FROM Transaccion;"
        "COMMIT;");
    script.replace(QStringLiteral("{articles}"), QString::number(articles));
    script.replace(QStringLiteral("{documents}"), QString::number(documents));
    year.executeScript(script);
}

// Every stored query of the folder's "SQL*.sql" sources, by file name.
inline void storeQueries(db::Connection& year, const QString& folder)
{
    db::QueryStore store(year, db::QueryStore::Layout::DataFile);
    store.ensureTable();
    for (const QString& file : QDir(folder).entryList({QStringLiteral("SQL*.sql")}, QDir::Files)) {
        QFile source(folder + QLatin1Char('/') + file);
        if (!source.open(QIODevice::ReadOnly))
            fail("a query file cannot be read");
        store.save(file.chopped(4), QString::fromUtf8(source.readAll()).trimmed());
    }
}

// Binds a tax book query's parameters for one month of 2026 by their names,
// as the book's dialog gives them; `summary` for the summaries' own names.
inline void bindMonth(BareStatement& statement, int month, bool summary)
{
    const QDate first(2026, month, 1);
    const auto bind = [&](const char* name, const QString& value) {
        if (const int index = sqlite3_bind_parameter_index(statement.handle(), name))
            statement.text(index, value);
    };
    bind(summary ? ":mFecIni" : ":mFechaI", first.toString(Qt::ISODate));
    bind(summary ? ":mFecFin" : ":mFechaF", first.addMonths(1).addDays(-1).toString(Qt::ISODate));
    bind(":mClienteI", QString(10, u' '));
    bind(":mClienteF", QString(10, QChar(0x00FE)));
    bind(":mBodegaI", QStringLiteral("  "));
    bind(":mBodegaF", QString(2, QChar(0x00FE)));
    if (const int index = sqlite3_bind_parameter_index(statement.handle(), ":mMes"))
        statement.integer(index, month);
}

}  // namespace nv::bench
