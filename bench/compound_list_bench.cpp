// Opening the compound-invoice list on a month of 2,000 bundles (6,000
// documents) in a year of 24,000 bundles (fill and first paint; goal: under
// 300 ms, the last month as fast as the first), beside bare SQLite reading the
// same rows on the same file in the same run, and their ratio.
//     compound_list_bench [bundles] [bundles in each measured month]
#include "app/documents/compound/list/CompoundWindows.h"
#include "app/documents/compound/list/frmListFacturacionCargo.h"
#include "app/shell/WorkingPeriod.h"
#include "bench/BenchFigure.h"
#include "bench/BenchProgram.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::bareReadAll;
using bench::bestOf;
using bench::fail;
using bench::printFigure;

constexpr int DocumentsPerBundle = 3;

// `inMonth` bundles in January and as many in December; the rest on the months between, in turn.
void fillYear(db::Connection& year, qint64 bundles, qint64 inMonth)
{
    db::Transaction tx(year);
    year.executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, CRLO) VALUES ('S1', 'Factura', 2, 1, 0);"
        "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
        " VALUES ('C1        ', 'Cliente de contado', 0, 0, '01', '00', '00');"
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

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 bundles = argc > 1 ? std::atoll(argv[1]) : 24000;
    const qint64 inMonth = std::min(bundles / 2, argc > 2 ? std::atoll(argv[2]) : 2000);

    bench::BenchProgram program;
    registerCompoundWindows();
    db::Connection& year = *clsTransacciones::of(program.year()).Connection();
    fillYear(year, bundles, inMonth);
    clsTMTransacciones::of(program.year()).TipoTms().Refresh();
    sqlite3* db = year.nativeHandle();
    const int calendarYear = QDate::currentDate().year();

    std::printf("compound_list_bench: %lld bundles of %d documents in the year, %lld in each measured month\n",
                bundles, DocumentsPerBundle, inMonth);
    for (const int month : {1, 12}) {
        const QDate first(calendarYear, month, 1);
        const QByteArray sql =
            QStringLiteral("SELECT tm.ID, tm.Codigotm, t.*, tt.hwnd, tt.Descripcion AS NombreTipotm, "
                           "c.Nombre AS nombrecuenta, d.ID AS LinkID FROM DetTMTransaccion d "
                           "JOIN TMTransaccion tm ON tm.ID = d.ID_TM JOIN Transaccion t ON t.CONTROL = d.CONTROL "
                           "LEFT JOIN Cuentas c ON c.Cuenta = t.Cuenta JOIN TipoTM tt ON tt.Codigotm = tm.Codigotm "
                           "WHERE tt.hwnd = 1 AND t.Fecha >= '%1' AND t.Fecha < '%2' ORDER BY d.ID")
                .arg(first.toString(Qt::ISODate), first.addMonths(1).toString(Qt::ISODate))
                .toUtf8();
        qint64 read = 0;
        const double bare = bestOf(3, [&] { read = bareReadAll(db, sql.constData()); });
        workingPeriod().setWorkingMonth(month);
        const double project = bestOf(3, [&] {
            program.window.menuItem(QStringLiteral("mnuMovFacturacionAjena"))->trigger();
            compoundList()->listView()->grab();
        });
        if (!compoundList() || compoundList()->rows().rowCount() != inMonth || read != inMonth * DocumentsPerBundle)
            fail("the list does not show every bundle of the month");
        printFigure(month == 1 ? "open the compound list on the first month" : "open the compound list on the last month",
                    project, bare);
    }
    program.window.close();
    return 0;
}
