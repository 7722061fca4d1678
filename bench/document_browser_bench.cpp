// Opening the document browser's sales view on a month of 10,000 documents in
// a year of 100,000 (fill and first paint; goal: under 300 ms), on the first
// and on the last month of the year, beside bare SQLite reading the same rows
// and columns on the same file in the same run, and their ratio. The list
// keeps the month's keys and reads the rows it shows, so its figure covers the
// keys of every row and the cells of the rows in view.
//     document_browser_bench [documents] [documents in each measured month]
#include "app/browsers/documents/DocumentBrowsers.h"
#include "app/browsers/documents/frmListTransaccion.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchFigure.h"
#include "bench/BenchProgram.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "security/SecurityTypes.h"

#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::fail;
using bench::millisecondsOf;
using bench::bareReadAll;
using bench::bestOf;
using bench::printFigure;

// `inMonth` sales in January and as many in December; the rest on the months between, in turn.
void fillYear(db::Connection& year, qint64 documents, qint64 inMonth)
{
    db::Transaction tx(year);
    year.executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, CRLO) VALUES ('S1', 'Factura', 2, 1, 0);"
        "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
        " VALUES ('C1        ', 'Cliente de contado', 0, 0, '01', '00', '00');"));
    db::Command insert(year, QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, FormaPago, Bodega, ValorBruto, "
        "ValorImpuesto, ValorPercepcion, Saldo, \"User\", DateEdit) "
        "SELECT printf('%20d', i), 'S1', printf('%8d', i), "
        "CASE WHEN i <= :inMonth THEN date(:first, '+' || (i % 28) || ' days') "
        "WHEN i <= 2 * :inMonth THEN date(:first, '+11 months', '+' || (i % 28) || ' days') "
        "ELSE date(:first, '+' || (1 + i % 10) || ' months', '+' || (i % 28) || ' days') END, "
        "'C1        ', '01', '00', '01', 1000000, 130000, 0, 1130000, 'SUP', :first FROM n"));
    insert.bind(QStringLiteral("count"), Value(documents));
    insert.bind(QStringLiteral("inMonth"), Value(inMonth));
    insert.bind(QStringLiteral("first"), Value(QDate(QDate::currentDate().year(), 1, 1).toString(Qt::ISODate)));
    insert.execute();
    tx.commit();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 documents = bench::sizeArgument(argc, argv, 1, 100000, 200);
    const qint64 inMonth = std::min(documents / 2, bench::sizeArgument(argc, argv, 2, 10000, 20));

    bench::BenchProgram program;
    frmMainSystem& window = program.window;
    registerDocumentBrowsers();
    clsTransacciones& collection = clsTransacciones::of(program.year());
    db::Connection& year = *collection.Connection();
    fillYear(year, documents, inMonth);
    collection.TipoTransacciones().Refresh();
    sqlite3* db = year.nativeHandle();
    const int calendarYear = QDate::currentDate().year();

    std::printf("document_browser_bench: %lld documents in the year, %lld in each measured month\n", documents,
                inMonth);
    for (const int month : {1, 12}) {
        const QDate first(calendarYear, month, 1);
        const QByteArray sql =
            QStringLiteral("SELECT CONTROL, Gui, Codigo, CuentaEfectivo, Fecha, Numero, Nombre, NombreCodigo, "
                           "NombreVendedor, NombreCuenta, NombreEfectivo, NombreFlujo, ValorBruto, ValorExento, "
                           "ValorImpuesto, ValorDescuento, ValorPercepcion FROM SQLTransacciones WHERE Gui = 1 "
                           "AND Fecha >= '%1' AND Fecha < '%2' ORDER BY CONTROL")
                .arg(first.toString(Qt::ISODate), first.addMonths(1).toString(Qt::ISODate))
                .toUtf8();
        qint64 read = 0;
        const double bare = bestOf(3, [&] { read = bareReadAll(db, sql.constData()); });
        workingPeriod().setWorkingMonth(month);
        const double project = bestOf(3, [&] {
            window.menuItem(QStringLiteral("mnuMovFacturacion"))->trigger();
            // The first paint reads the rows in view.
            documentBrowser()->listView()->grab();
        });
        if (!documentBrowser() || documentBrowser()->rows().rowCount() != read || read != inMonth)
            fail("the sales view does not show every document of the month");
        printFigure(month == 1 ? "open the sales view on the first month" : "open the sales view on the last month",
                    project, bare);
    }
    window.close();
    return 0;
}
