// Opening the compound-invoice list on a month of 2,000 bundles (6,000
// documents) in a year of 24,000 bundles (fill and first paint; goal: under
// 300 ms, the last month as fast as the first), beside bare SQLite reading the
// same rows on the same file in the same run, and their ratio; then a bundle
// of 25 lines and 10 charges read and laid out as the editor opens it (goal:
// under 100 ms), beside bare SQLite reading its rows.
//     compound_list_bench [bundles] [bundles in each measured month]
#include "app/documents/compound/list/CompoundWindows.h"
#include "app/documents/compound/list/frmListFacturacionCargo.h"
#include "app/shell/WorkingPeriod.h"
#include "app/documents/compound/core/CompoundTransfer.h"
#include "app/documents/common/RowwiseTotals.h"
#include "bench/BenchSize.h"
#include "bench/BenchArticles.h"
#include "bench/BenchBundles.h"
#include "bench/BenchFigure.h"
#include "bench/BenchProgram.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::bareReadAll;
using bench::DocumentsPerBundle;
using bench::fillYear;
using bench::fail;
using bench::printFigure;

constexpr int Lines = 25;
constexpr int Charges = 10;

// An invoice of `Lines` lines and `Charges` charges, stored through the bundle collection; its ID.
qint64 writeOpenedBundle(const clsAnno& anno)
{
    clsTransacciones& documents = clsTransacciones::of(anno);
    clsTMTransacciones& bundles = clsTMTransacciones::of(anno);
    bench::writeArticles(*documents.Connection(), Lines, {QStringLiteral("01")});
    auto bundle = std::make_shared<clsTMTransaccion>();
    bundle->setCodigotm(bundles.TipoTms().Item(QStringLiteral("01")));
    for (int i = 0; i <= Charges; ++i) {
        auto document = std::make_shared<clsTransaccion>();
        document->setCONTROL(documents.GetCorrel());
        document->setCodigo(documents.TipoTransacciones().Item(QStringLiteral("S1")));
        document->setNumero(QStringLiteral("X%1").arg(i).rightJustified(8));
        document->setFecha(QDate(QDate::currentDate().year(), 2, 2));
        document->setCuenta(documents.Cuentas().Item(QStringLiteral("C1        ")));
        document->setFormaPago(documents.FormaPagos().Item(QStringLiteral("00")));
        document->setBodega(documents.Articulos().Bodegas().Item(QStringLiteral("01")));
        document->setValorBruto(Currency::fromInt(10));
        for (int k = 0; i == 0 && k < Lines; ++k) {
            auto line = std::make_shared<clsDetArticulo>();
            line->setCodigoArticulo(documents.Articulos().Item(QString::number(k).rightJustified(14)));
            line->setBodega(document->Bodega());
            line->setCantidad(Currency::fromInt(2));
            line->setPrecioVenta(12.35);
            line->setDescuento(Currency::fromInt(5));
            line->setNaturaleza(document->Codigo()->Naturaleza());
            document->TransaccionArticulos()->add(line);
        }
        auto entry = std::make_shared<clsDetTMTransaccion>();
        entry->setCONTROL(document);
        bundle->DetTransacciones()->add(entry);
    }
    const TMTransaccionPtr stored = bundles.add(bundle);
    if (!stored)
        fail("the bundle does not store");
    return stored->ID();
}

qint64 bareBundleReads(sqlite3* db, qint64 id)
{
    const QByteArray bundle = QByteArray::number(id);
    qint64 rows = bareReadAll(db, "SELECT * FROM TMTransaccion WHERE ID = " + bundle);
    rows += bareReadAll(db, "SELECT * FROM DetTMTransaccion d JOIN Transaccion t ON t.CONTROL = d.CONTROL "
                            "JOIN Cuentas c ON c.Cuenta = t.Cuenta WHERE d.ID_TM = " + bundle + " ORDER BY d.ID");
    rows += bareReadAll(db, "SELECT * FROM DetArticulos l JOIN Articulos a ON a.CodigoArticulo = l.CodigoArticulo "
                            "WHERE l.CONTROL IN (SELECT CONTROL FROM DetTMTransaccion WHERE ID_TM = " + bundle +
                            ") ORDER BY l.ID_DETARTICULO");
    return rows;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 bundles = bench::sizeArgument(argc, argv, 1, 24000, 40);
    const qint64 inMonth = std::min(bundles / 2, bench::sizeArgument(argc, argv, 2, 2000, 10));

    bench::BenchProgram program;
    registerCompoundWindows();
    db::Connection& year = *clsTransacciones::of(program.year()).Connection();
    fillYear(year, bundles, inMonth);
    clsTMTransacciones::of(program.year()).TipoTms().Refresh();
    clsTransacciones::of(program.year()).FormaPagos().Refresh();
    clsTransacciones::of(program.year()).Vendedores().Refresh();
    clsTransacciones::of(program.year()).TipoTransacciones().Refresh();
    clsTransacciones::of(program.year()).Cuentas().Refresh();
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
        workingPeriod().setWorkingMonth(month);
        const auto [project, bare] = bench::bestInTurns(5, [&] {
            program.window.menuItem(QStringLiteral("mnuMovFacturacionAjena"))->trigger();
            compoundList()->listView()->grab();
        }, [&] { read = bareReadAll(db, sql.constData()); });
        if (!compoundList() || compoundList()->rows().rowCount() != inMonth || read != inMonth * DocumentsPerBundle)
            fail("the list does not show every bundle of the month");
        printFigure(month == 1 ? "open the compound list on the first month" : "open the compound list on the last month",
                    project, bare);
    }

    const qint64 opened = writeOpenedBundle(program.year());
    qint64 bareRows = 0;
    int shownLines = 0;
    const auto [project, bare] = bench::bestInTurns(9, [&] {
        const TMTransaccionPtr read = clsTMTransacciones::of(program.year()).Item(qint32(opened));
        if (!read)
            fail("the bundle does not read");
        CompoundRowMap map;
        const TransaccionPtr invoice = read->DetTransacciones()->Item(1)->CONTROL();
        const QList<CompoundGridRow> rows = showCompoundLines(*invoice, map);
        std::vector<RowwiseLine> lines;
        for (const CompoundGridRow& row : rows)
            lines.push_back(rowwiseLine(row.total, row.discount, row.marker));
        computeRowwiseTotals(lines, RowwiseRules{});
        shownLines = int(invoice->TransaccionArticulos()->Count());
        if (compoundChargeRows(*read).size() != Charges)
            fail("the charges do not read");
    }, [&] { bareRows = bareBundleReads(db, opened); });
    if (shownLines != Lines || bareRows != 1 + 1 + Charges + Lines)
        fail("the bundle's lines do not read");
    printFigure("read and lay out a bundle of 25 lines, 10 charges", project, bare);
    program.window.close();
    return 0;
}
