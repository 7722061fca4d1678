// The compound invoice editor on a bundle of 25 lines and 10 charges, on an
// empty year and on a year of `bundles` bundles:
// - the 25 rows' totals worked again from the grid's texts (goal: within 2x
//   of bare Currency parsing and sums of the same texts), and a quantity cell
//   left, the row checked and the totals worked again (goal: under 20 ms);
// - the bundle saved by Ctrl+G beside the bundle collection's add of the same
//   bundle prepared in memory (goal: within 1.2x).
//     compound_editor_bench [bundles]
#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/documents/compound/editor/ChargeRules.h"
#include "app/documents/compound/editor/ChargesGrid.h"
#include "app/documents/compound/editor/CompoundYearEditor.h"
#include "app/documents/compound/editor/frmFacturacionCargo.h"
#include "bench/BenchSize.h"
#include "bench/BenchArticles.h"
#include "bench/BenchBundles.h"
#include "bench/BenchFigure.h"
#include "bench/BenchProgram.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/EditorFrame.h"
#include "controls/lists/KeyedColumnGrid.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "library/clsLibraryString.h"

#include <QApplication>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::bestOf;
using bench::fail;
using bench::printFigure;

constexpr int Lines = 25;
constexpr int Charges = 10;

QString article(int row) { return QString::number(row).rightJustified(14); }
QString chargeAccount(int k) { return QStringLiteral("%1").arg(900 + k).rightJustified(10); }

// The invoice and charge types, the cash account, flow, warehouse, terms and accounts a bundle needs.
void prepareYear(clsAnno& anno)
{
    clsTransacciones& documents = clsTransacciones::of(anno);
    db::Connection& year = *documents.Connection();
    QString accounts;
    for (int k = 1; k <= Charges; ++k)
        accounts += QStringLiteral(", ('%1', 'Tercero %2', 0, 0, '01', '00', '00', 1, 1)").arg(chargeAccount(k)).arg(k);
    year.executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('01', 'Ventas', 1);"
        "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('01', 'Caja', ' ', 1);"
        "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('01', 'Central');"
        "INSERT OR REPLACE INTO Vendedor (Vendedor, Nombre) VALUES ('01', 'Oficina');"
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, AppInventarios, LibroImpuesto,"
        " DefFlujoEfectivo, Gui, CRLO, AppPercepcion) VALUES ('S1', 'Credito fiscal', 2, 1, 1, 2, '01', 1, 0, 1),"
        " ('S9', 'Cargo ajeno', 2, 1, 0, 0, '01', 4, 0, 0);"
        "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('01', 'Contado', 0), ('02', 'Credito', 30);"
        "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta,"
        " ListaPrecios, Clasificacion) VALUES ('       100', 'Cliente', 0, 0, '01', '00', '00', 1, 1)%1;"
        "DELETE FROM TipoTM;"
        "INSERT INTO TipoTM (Codigotm, Descripcion, hwnd, Owner, Codigo1, Codigo2) VALUES"
        " ('01', 'CON CARGOS', 1, 1, 'S1', 'S9');").arg(accounts));
    year.executeScript(QStringLiteral("DELETE FROM ControlBodegas; DELETE FROM Articulos;"));
    bench::writeArticles(year, Lines + 1, {QStringLiteral("01")});
    documents.Flujos().Refresh();
    documents.Efectivos().Refresh();
    documents.Bodegas().Refresh();
    documents.Vendedores().Refresh();
    documents.TipoTransacciones().Refresh();
    documents.FormaPagos().Refresh();
    documents.Cuentas().Refresh();
    documents.Articulos().Refresh();
    clsTMTransacciones::of(anno).TipoTms().Refresh();
}

QString price(int row) { return QStringLiteral("%1.2500").arg(row + 1); }
QString quantity(int row) { return QString::number(1 + row % 5); }

// The customer, rows and charges as typed, each cell checked as it is left.
void fillWindow(frmFacturacionCargo& form)
{
    auto* customer = form.findChild<CheckedLineEdit*>(QStringLiteral("txtCuenta"));
    customer->setText(QStringLiteral("100"));
    if (!customer->allowDeparture())
        fail("the customer was refused");
    Grid& grid = form.lines();
    for (qint16 row = 1; row <= Lines; ++row) {
        for (const auto& [column, text] : {std::pair<qint16, QString>{1, article(row)}, {4, quantity(row)}}) {
            grid.setTextmatrix(row, column, text);
            if (column == 1)
                grid.setTextmatrix(row, 6, price(row));
            qint16 r = row;
            qint16 c = column;
            bool cancel = false;
            emit grid.ValidCell(r, c, cancel);
            if (cancel)
                fail("a line was refused");
        }
        grid.setTextmatrix(row, 5, row % 3 == 0 ? QStringLiteral("5.00") : QStringLiteral("0.00"));
    }
    ChargesGrid& charges = form.charges();
    for (int k = 0; k < Charges; ++k) {
        for (const auto& [column, text] : {std::pair<const char*, QString>{"CUENTA", chargeAccount(k + 1)},
                                           {"TOTAL", QString::number(10 + k)}}) {
            if (!charges.beginEdit(k, charges.grid()->columnOf(QString::fromLatin1(column)), text)
                || !charges.commitEdit())
                fail("a charge was refused");
        }
    }
}

// The same bundle built in memory, for the collection's add alone.
TMTransaccionPtr preparedBundle(clsAnno& anno, int number)
{
    clsTransacciones& documents = clsTransacciones::of(anno);
    const auto warehouse = documents.Bodegas().Item(QStringLiteral("01"));
    auto bundle = std::make_shared<clsTMTransaccion>();
    bundle->setCodigotm(clsTMTransacciones::of(anno).TipoTms().Item(QStringLiteral("01")));
    for (int k = 0; k <= Charges; ++k) {
        auto document = std::make_shared<clsTransaccion>();
        document->setCodigo(documents.TipoTransacciones().Item(k == 0 ? QStringLiteral("S1") : QStringLiteral("S9")));
        document->setNumero(QString::number(number).rightJustified(8));
        document->setFecha(QDate::currentDate());
        document->setCuenta(documents.Cuentas().Item(k == 0 ? QStringLiteral("       100") : chargeAccount(k)));
        document->setFormaPago(documents.FormaPagos().Item(k == 0 ? QStringLiteral("01") : QStringLiteral("02")));
        document->setBodega(warehouse);
        // As the editor stores them: the invoice with its seller, cash account
        // and flow, each charge with its party's name and the customer's reference.
        if (k == 0) {
            document->setVendedor(documents.Vendedores().Item(1));
            document->setCuentaEfectivo(documents.Efectivos().Item(QStringLiteral("01")));
            document->setCodigoFlujo(documents.Flujos().Item(QStringLiteral("01")));
            document->setNombre(QStringLiteral("Cliente"));
        } else {
            document->setNombre(QStringLiteral("Tercero %1").arg(k));
            document->setReferencia(QString(12, u' '));
        }
        document->setValorBruto(Currency::fromInt(10 + k));
        for (int row = 1; k == 0 && row <= Lines; ++row) {
            auto line = std::make_shared<clsDetArticulo>();
            line->setCodigoArticulo(documents.Articulos().Item(article(row)));
            line->setBodega(warehouse);
            line->setCantidad(clsLibraryString::Convert(quantity(row)));
            line->setPrecioVenta(row + 1.25);
            line->setNaturaleza(document->Codigo()->Naturaleza());
            document->TransaccionArticulos()->add(line);
        }
        auto link = std::make_shared<clsDetTMTransaccion>();
        link->setCONTROL(document);
        bundle->DetTransacciones()->add(link);
    }
    return bundle;
}

// The 25 rows' totals from the same texts with bare Currency parsing and sums.
Currency bareTotals(const QList<std::array<QString, 3>>& rows)
{
    Currency taxable;
    Currency discount;
    for (const auto& row : rows) {
        const Currency total = *Currency::parse(row[0]);
        taxable += total;
        discount += amounts::percentOf(total, *Currency::parse(row[1]), 2);
    }
    const Currency net = taxable - discount;
    return net + amounts::percentOf(net, Currency::fromInt(13), 2) + amounts::percentOf(net, Currency::fromInt(1), 2);
}

void measure(bench::BenchProgram& program, CompoundYearEditor& editor, const char* yearName)
{
    frmFacturacionCargo& form = *editor.window();
    editor.Add(QStringLiteral("tab0"));
    if (!form.isShown())
        fail("the editor did not open");
    fillWindow(form);
    QList<std::array<QString, 3>> texts;
    for (qint16 row = 1; row <= Lines; ++row)
        texts.append({form.lines().textmatrix(row, 7), form.lines().textmatrix(row, 5), form.lines().textmatrix(row, 8)});
    Currency sink;
    const double bare = bestOf(20, [&] { sink += bareTotals(texts); });
    const double totals = bestOf(20, [&] { editor.computeTotals(); });
    int step = 0;
    const double left = bestOf(20, [&] {
        form.lines().setTextmatrix(12, 4, QString::number(2 + (++step % 3)));
        qint16 row = 12;
        qint16 col = 4;
        bool cancel = false;
        emit form.lines().ValidCell(row, col, cancel);
    });
    if (sink.isZero() || form.findChild<QLineEdit*>(QStringLiteral("txtTotal"))->text().isEmpty())
        fail("no totals");
    std::printf("%s\n", yearName);
    printFigure("25 rows' totals from the grid's texts", totals, bare);
    printFigure("a quantity cell left (check and totals)", left, bare);

    double saved = 1e12;
    double added = 1e12;
    for (int run = 0; run < 5; ++run) {
        editor.Add(QStringLiteral("tab0"));
        fillWindow(form);
        saved = std::min(saved, bench::millisecondsOf([&] {
            if (!form.saveThroughGate())
                fail("the editor did not store the bundle");
        }));
        // Below the numbers the editor proposes, which follow the highest one stored.
        const TMTransaccionPtr bundle = preparedBundle(program.year(), 4000000 - run);
        added = std::min(added, bench::millisecondsOf([&] {
            if (!clsTMTransacciones::of(program.year()).add(bundle))
                fail("the collection did not store the bundle");
        }));
    }
    printFigure("25 lines, 10 charges saved (Ctrl+G vs collection add)", saved, added);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 bundles = bench::sizeArgument(argc, argv, 1, 24000, 40);
    bench::BenchProgram program;
    setDocumentPrinter(std::make_shared<RecordingDocumentPrinter>());
    registerCompoundEditor();
    auto* editor = dynamic_cast<CompoundYearEditor*>(CompoundEditors::get());
    editor->setMainCatalog(program.year());

    std::printf("compound_editor_bench: a bundle of %d lines and %d charges\n", Lines, Charges);
    prepareYear(program.year());
    measure(program, *editor, "empty year");

    // The bundles saved above make way for the year's own.
    db::Connection& year = *clsTransacciones::of(program.year()).Connection();
    year.executeScript(QStringLiteral("DELETE FROM DetTMTransaccion; DELETE FROM TMTransaccion;"
                                      " DELETE FROM DetArticulos; DELETE FROM Transaccion;"));
    bench::fillYear(year, bundles, bundles / 12);
    prepareYear(program.year());
    measure(program, *editor, qPrintable(QStringLiteral("year of %1 bundles").arg(bundles)));
    std::fflush(stdout);
    program.window.close();
    return 0;
}
