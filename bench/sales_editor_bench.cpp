// The sales editor on a document of 200 lines: one line entered with the
// document's totals worked again (goal: under 20 ms, within 2x of bare
// Currency arithmetic over the same rows), and the document stored through
// the editor and through the document collection's add alone, each beside bare
// prepared statements writing and moving the same rows (goal: the editor adds
// at most a tenth to the collection's add, the median of the runs' pairs).
// Both are measured on a year that already holds `documents` sales of five
// lines each, so a figure that grew with the year's size would show.
//     sales_editor_bench [documents]
#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/documents/sales/SalesEditor.h"
#include "app/documents/sales/frmFacturacion.h"
#include "bench/BareStatement.h"
#include "bench/BenchSize.h"
#include "bench/BenchFigure.h"
#include "bench/BenchProgram.h"
#include "controls/grid/Grid.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "library/clsLibraryString.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"

#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using namespace nv;
using bench::BareStatement;
using bench::bestOf;
using bench::fail;
using bench::printFigure;

constexpr int Lines = 200;

void prepareYear(db::Connection& year, qint64 documents)
{
    db::Transaction tx(year);
    year.executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('IN', 'Cobros', 1);"
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, AppInventarios,"
        " LibroImpuesto, DefFlujoEfectivo, Gui, CRLO, AppPercepcion, DefMaxLin)"
        " VALUES ('CF', 'Credito fiscal', 2, 1, 1, 1, 2, 'IN', 1, 0, 1, 200);"
        "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('E1', 'Caja', ' ', 1);"
        "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('01', 'Central');"
        "INSERT OR REPLACE INTO Vendedor (Vendedor, Nombre) VALUES ('01', 'Oficina');"
        "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('01', 'Contado', 0);"
        "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta,"
        " ListaPrecios, Clasificacion) VALUES ('       100', 'Cliente', 0, 0, '01', '00', '00', 1, 1);"));
    db::Command articles(year, QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
        "INSERT OR REPLACE INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, Precio1, Exento, UseSerial) "
        "SELECT printf('%14d', i), 'Articulo ' || i, 1, 1, 1.25 + i, i % 7 = 0, 0 FROM n"));
    articles.execute();
    year.executeScript(QStringLiteral("INSERT OR REPLACE INTO ControlBodegas (CodigoArticulo, Bodega, Existencia)"
                                      " SELECT CodigoArticulo, '01', 100000000 FROM Articulos"));
    db::Command sales(year, QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, FormaPago, Bodega, ValorBruto, "
        "ValorImpuesto, ValorPercepcion, Saldo, \"User\", DateEdit) "
        "SELECT printf('%20d', 100000 + i), 'CO', printf('%8d', i), :day, '       100', '01', '01', '01', 10000, "
        "1300, 0, 0, 'SUP', :day FROM n"));
    sales.bind(QStringLiteral("count"), Value(documents));
    sales.bind(QStringLiteral("day"), Value(QDate::currentDate().toString(Qt::ISODate)));
    sales.execute();
    // A year's sales have lines: five each, over the articles, so a stored
    // sale's lines land in a table and indexes of a year's size.
    db::Command lines(year, QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count), "
        "k(j) AS (VALUES (0), (1), (2), (3), (4)) "
        "INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, PrecioVenta, Descuento, "
        "Referencia, Naturaleza) SELECT printf('%20d', 100000 + i), printf('%14d', 1 + (i * 5 + j * 37) % 200), '01', "
        "10000, 1, 2.25, 0, '', 2 FROM n, k"));
    lines.bind(QStringLiteral("count"), Value(documents));
    lines.execute();
    tx.commit();
}

void refresh(clsTransacciones& documents)
{
    documents.TipoTransacciones().Refresh();
    documents.Efectivos().Refresh();
    documents.Bodegas().Refresh();
    documents.Vendedores().Refresh();
    documents.FormaPagos().Refresh();
    documents.Flujos().Refresh();
}

// The editor's checks of a cell the user leaves.
void leaveCell(Grid& grid, qint16 row, qint16 column)
{
    bool cancel = false;
    emit grid.ValidCell(row, column, cancel);
    if (cancel)
        fail("a typed cell was refused");
}

// Each code is entered as at the keyboard, so the editor reads its article as it
// would while the user types; the other cells are then set as typed, and leaving
// the price works the line's total and the document's totals out, as Enter does.
void fillLines(frmFacturacion& form)
{
    Grid& grid = *form.grid();
    for (qint16 row = 1; row <= Lines; ++row) {
        grid.setTextmatrix(row, 1, QString::number(row).rightJustified(14));
        leaveCell(grid, row, 1);
        grid.setTextmatrix(row, 3, QStringLiteral("Articulo %1").arg(row));
        grid.setTextmatrix(row, 4, QString::number(1 + row % 5));
        grid.setTextmatrix(row, 5, row % 3 == 0 ? QStringLiteral("5") : QStringLiteral("0"));
        grid.setTextmatrix(row, 8, row % 7 == 0 ? QStringLiteral("0") : QStringLiteral("1"));
        grid.setTextmatrix(row, 6, QStringLiteral("%1.25").arg(row + 1));
        leaveCell(grid, row, 6);
    }
}

// The same rows worked with bare Currency arithmetic: line totals, discounts, tax and perception.
Currency bareTotals(const std::vector<std::array<QString, 4>>& rows)
{
    Currency taxable;
    Currency exempt;
    Currency discount;
    for (const auto& r : rows) {
        const Currency q = clsLibraryString::Convert(r[0]);
        const Currency d = clsLibraryString::Convert(r[1]);
        const Currency gross = amounts::rowTotal(q, amounts::priceOf(r[2]), 2);
        const Currency off = amounts::percentOf(gross, d, 2);
        discount += off;
        (r[3] == QStringLiteral("1") ? taxable : exempt) += gross;
    }
    const Currency net = taxable - discount;
    return net + exempt + amounts::percentOf(net, Currency::fromInt(13), 2) + amounts::percentOf(net, Currency::fromInt(1), 2);
}

// The rows the stored sale writes and moves, by bare prepared statements in
// one transaction: header with its key and number, the lines, each article's
// stock and last sale, and the type's counter. A sale leaves the cash
// account's balance to the year's recalculation. The rows hold what the editor
// stores, free texts and all: a column left to its default would be stored as
// the schema's blanks, a larger row than the editor's.
double saveBare(db::Connection& year, int serial)
{
    sqlite3* db = year.nativeHandle();
    BareStatement begin(db, "BEGIN IMMEDIATE");
    BareStatement commit(db, "COMMIT");
    BareStatement key(db, "INSERT INTO control DEFAULT VALUES");
    BareStatement header(db, "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, FechaLibro, NumeroFin, Cuenta, "
                             "SubCuenta, FormaPago, CodigoFlujo, CuentaEfectivo, Vendedor, ValorBruto, ValorDescuento, "
                             "ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Bodega, EnlaceBodega, Concepto, "
                             "Referencia, Nombre, Estatus, Tipo, \"User\", DateEdit, Saldo) VALUES (?1, 'CF', ?2, ?3, ?3, "
                             "'', '       100', '', '01', 'IN', 'E1', '01', 1000000, 0, 0, 130000, 10000, 0, '01', '  ', "
                             "' ', ' ', 'Cliente', 0, 0, 'Supervisor', ?4, 0)");
    BareStatement line(db, "INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, "
                           "PrecioVenta, Descuento, Referencia, Naturaleza, TextCustom1, TextCustom2, TextCustom3, "
                           "TextCustom4, TextCustom5, TextCustom6, TextCustom7, TextCustom8, TextCustom9, TextCustom10) "
                           "VALUES (?, ?, '01', ?, 1, ?, 0, '', 2, '', '', '', '', '', '', '', '', '', '')");
    BareStatement stock(db, "UPDATE ControlBodegas SET Existencia = Existencia - ? WHERE Bodega = '01' AND "
                            "CodigoArticulo = ?");
    BareStatement lastSale(db, "UPDATE Articulos SET FechaUltVenta = ?, ValorUltVenta = ? WHERE CodigoArticulo = ?");
    BareStatement counter(db, "UPDATE TipoTransaccion SET Correlativo = ? WHERE Codigo = 'CF'");
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    return bench::millisecondsOf([&] {
        begin.run();
        key.run();
        const QString control = QString::number(sqlite3_last_insert_rowid(db)).rightJustified(20);
        const QString number = QString::number(7000000 + serial).rightJustified(8);
        header.text(1, control).text(2, number).text(3, today).text(4, today).run();
        for (int row = 1; row <= Lines; ++row) {
            const QString article = QString::number(row).rightJustified(14);
            line.text(1, control).text(2, article).integer(3, (1 + row % 5) * 10000).real(4, row + 1.25).run();
            stock.integer(1, (1 + row % 5) * 10000).text(2, article).run();
            lastSale.text(1, today).real(2, row + 1.25).text(3, article).run();
        }
        counter.text(1, number).run();
        commit.run();
    });
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The editor's document built as a caller of the collection would, lines and all.
TransaccionPtr collectionDocument(clsTransacciones& year, int run)
{
    const auto type = year.TipoTransacciones().Item(QStringLiteral("CF"));
    const auto warehouse = year.Bodegas().Item(QStringLiteral("01"));
    auto doc = std::make_shared<clsTransaccion>();
    doc->setCodigo(type);
    doc->setCuentaEfectivo(year.Efectivos().Item(QStringLiteral("E1")));
    doc->setBodega(warehouse);
    doc->setCuenta(year.Cuentas().Item(QStringLiteral("       100")));
    doc->setFormaPago(year.FormaPagos().Item(1));
    doc->setVendedor(year.Vendedores().Item(1));
    doc->setCodigoFlujo(type->DefFlujoEfectivo());
    doc->setFecha(QDate::currentDate());
    // Beyond the numbers the editor proposes, which follow the highest one stored.
    doc->setNumero(QString::number(5000000 + 2 * run).rightJustified(8));
    auto lines = std::make_shared<clsDetArticulos>();
    for (qint16 row = 1; row <= Lines; ++row) {
        auto line = std::make_shared<clsDetArticulo>();
        const auto article = year.Articulos().Item(QString::number(row).rightJustified(14));
        line->setCodigoArticulo(article);
        line->setBodega(warehouse);
        line->setCantidad(Currency::fromInt(1 + row % 5));
        line->setPrecioVenta(row + 1.25);
        line->setPrecioCosto(article->CostoPromedio());
        line->setNaturaleza(type->Naturaleza());
        lines->add(line);
    }
    doc->setTransaccionArticulos(lines);
    return doc;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 documents = bench::sizeArgument(argc, argv, 1, 100000, 200);
    bench::BenchProgram program;
    clsTransacciones& year = clsTransacciones::of(program.year());
    prepareYear(*year.Connection(), documents);
    refresh(year);
    registerSalesEditor();
    auto* editor = dynamic_cast<SalesEditor*>(DocumentEditors::of(DocumentView::Sales));
    editor->setMainCatalog(&year);
    frmFacturacion& form = *editor->window();
    setDocumentPrinter(std::make_shared<RecordingDocumentPrinter>());
    const auto type = year.TipoTransacciones().Item(QStringLiteral("CF"));
    const auto cash = year.Efectivos().Item(QStringLiteral("E1"));
    const auto warehouse = year.Bodegas().Item(QStringLiteral("01"));

    std::printf("sales editor, %d lines, year of %lld sales\n", Lines, static_cast<long long>(documents));
    form.openNew(type, cash, warehouse);
    fillLines(form);
    std::vector<std::array<QString, 4>> rows;
    for (qint16 row = 1; row <= Lines; ++row)
        rows.push_back({form.grid()->textmatrix(row, 4), form.grid()->textmatrix(row, 5),
                        form.grid()->textmatrix(row, 6), form.grid()->textmatrix(row, 8)});
    int step = 0;
    const double entry = bestOf(20, [&] {
        form.grid()->setTextmatrix(100, 4, QString::number(2 + (++step % 3)));
        form.ComputeTotals();
    });
    Currency sink;
    const double bareEntry = bestOf(20, [&] { sink += bareTotals(rows); });
    printFigure("one line entered, totals of 200 lines", entry, bareEntry);
    if (sink.isZero())
        fail("no totals");

    // Storing: the editor's save road against the collection's add of the same document.
    double saved = 1e12;
    double added = 1e12;
    double bare = 1e12;
    std::vector<double> editorOverAdd;
    // Many runs: the machine may be shared.
    const qint64 runs = bench::sized(30, 3);
    for (int run = 0; run < runs; ++run) {
        const TransaccionPtr doc = collectionDocument(year, run);
        double byCollection = 0;
        const auto addToCollection = [&] {
            byCollection = bench::millisecondsOf([&] {
                doc->setCONTROL(year.GetCorrel());
                year.add(doc);
            });
        };
        // Each goes first in half the runs, since the second finds the pages the first has just
        // written; the collection's add then comes before the sale is typed, as the shop's
        // previous sale would.
        if (run % 2 == 1)
            addToCollection();
        form.openNew(type, cash, warehouse);
        fillLines(form);
        form.findChild<QLineEdit*>(QStringLiteral("txtCuenta"))->setText(QStringLiteral("       100"));
        form.ComputeTotals();
        // The window has painted what was typed before the person saves it.
        QCoreApplication::processEvents();
        program.env.prompter->thenAnswer(Prompter::Answer::Yes);
        const double throughEditor = bench::millisecondsOf([&] {
            if (!form.runAction(frmFacturacion::SaveMode))
                fail("the editor did not store the document");
        });
        if (run % 2 == 0)
            addToCollection();
        saved = std::min(saved, throughEditor);
        added = std::min(added, byCollection);
        editorOverAdd.push_back(throughEditor / byCollection);
        bare = std::min(bare, saveBare(*year.Connection(), run));
    }
    printFigure("200-line sale stored through the editor", saved, bare);
    printFigure("200-line sale stored by the collection's add", added, bare);
    // Paired within a run, the two saves meet the same moment of a shared machine.
    std::printf("  %-46s editor / collection add %6.2f x (median of %lld runs)\n", "what the editor adds to the save",
                median(editorOverAdd), static_cast<long long>(runs));
    std::fflush(stdout);
    // The main window closes its child windows as the program would.
    program.window.close();
    return 0;
}
