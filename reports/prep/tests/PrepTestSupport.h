/*
 * Fixtures and helpers for testing report preparations on a real year file. The fixtures build on
 * each other: the first adds a scratch store and ways to run a preparation and read its table
 * back, the second creates the schema and stores the queries, the third adds the rows of
 * documents. A derived SetUp calls its base first, since the rows need the tables. Small functions
 * build commands and options in the form a dialog would hand over, and expectPrinted takes a
 * report through the whole catalogue run to its preview.
 */
#pragma once

#include "datalayer/company/SchemaFile.h"
#include "platform/components/ComponentRegistry.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/tests/ReportTestSupport.h"
#include "reports/prep/PrepareReportData.h"
#include "reports/prep/ReceivablesData.h"

#include <QDir>
#include <QFile>

namespace nv::report::test {

// Scratch tables on a year file, read back row by row.
class ScratchFixture : public ReportFixture {
protected:
    // Takes a whole script, so one call can hold several statements.
    void exec(const QString& sql) { year->executeScript(sql); }

    // The table's rows in stored order, each the columns' texts joined by '|'.
    QStringList rows(const QString& table, const QString& columns)
    {
        // Splits at every comma, so an expression in columns may be a call such as trim(x) but
        // must not contain a comma itself.
        QStringList names = columns.split(QLatin1Char(','));
        for (QString& name : names)
            name = QStringLiteral("COALESCE(%1, '')").arg(name.trimmed());
        // In SQL, joining text with a null gives null, which would blank out the whole row.
        // COALESCE turns a null column into an empty field instead: an account without a date
        // reads as "1101002||500000|500000|1".
        QStringList out;
        db::Recordset r;
        // Reads from the temp schema, where the scratch tables are. The order by rowid makes the
        // row order part of what a test checks.
        r.openStatic(db::Command(*year, QStringLiteral("SELECT %1 FROM temp.\"%2\" ORDER BY rowid")
                                            .arg(names.join(QStringLiteral(" || '|' || ")), table)));
        for (; !r.eof(); r.moveNext())
            out << r.field(0).textOr();
        return out;
    }

    // Runs one key through the dispatcher.
    PreparedData prepare(const char* key, ReportCommand& command, const clsParameters& items = {},
                         const PrepContext& context = {{1, 2, 4, 7, 7, 7, 7, 7, 7, 7}})
    {
        // The caller's items are const, while a preparation may add or replace parameters, so it
        // gets this local bag. The command is passed on by reference, and a test can look at the
        // changes made to it afterwards.
        clsParameters bag = items;
        // As a run does: the program's own step first, then the preparation.
        ReportRegistry steps;
        // The registry must live until the step has run, as programStep answers a pointer to it. A
        // key without a step goes straight to the preparation.
        registerAccountMonthSteps(steps);
        if (const ProgramStep* step = steps.programStep(QString::fromLatin1(key)))
            (*step)(command, *year);
        return PrepareReportData(QString::fromLatin1(key), command, bag, *scratch, context);
    }

    // Made while the fixture is constructed, so year must already exist once the base class is
    // built; SetUp would be too late. Being a member of the derived class, the store is destroyed
    // before the base's members.
    std::unique_ptr<ScratchStore> scratch = std::make_unique<ScratchStore>(*year);
};

// A year file with the program's own tables and every stored query of the
// resource folder, for hand-made rows.
class PrepFixture : public ScratchFixture {
protected:
    void SetUp() override
    {
        // One transaction spans the schema and the stored queries, and the commit comes after the
        // last file.
        db::Transaction setup(*year);
        SchemaFile(QStringLiteral(NV_RESOURCES_DIR)).buildTables(SchemaFile::Kind::Year, *year, {});
        const QDir queries(QStringLiteral(NV_QUERIES_DIR));
        // The name of a query is its file name without the ending: chopped(4) takes off ".sql". A
        // new file in the folder is therefore picked up without a change here.
        for (const QString& file : queries.entryList({QStringLiteral("*.sql")})) {
            QFile source(queries.filePath(file));
            // A file that can't be opened fails the test by name and leaves this function before
            // the commit.
            ASSERT_TRUE(source.open(QIODevice::ReadOnly)) << file.toStdString();
            storeQuery(file.chopped(4), QString::fromUtf8(source.readAll()).trimmed());
        }
        setup.commit();
    }
};

// A chart of format "1123" with March's journal (the period 10 to 20 March
// has one entry; others lie before, after and in February) and its monthly
// balances; 1101002 is idle with an opening.
inline const char* const LedgerRows = R"(
INSERT INTO Tipos VALUES ('A', 'Activo', 1), ('P', 'Pasivo', 2);
INSERT INTO TipoPartida VALUES ('1', 'Ingreso'), ('3', 'Diario');
INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) VALUES
  ('1', 'Activo', 'A', 1), ('1101001', 'Caja', 'A', 2), ('1101002', 'Bancos', 'A', 2),
  ('2', 'Pasivo', 'P', 1), ('2101001', 'Proveedores', 'P', 2), ('3', 'Capital', 'P', 1);
INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Congra) VALUES
  ('P1', '       1', '3', '2026-03-05', 'Compra'), ('P2', '       2', '1', '2026-03-12', 'Venta'),
  ('P3', '       3', '3', '2026-03-25', 'Ajuste'), ('P4', '       4', '3', '2026-02-10', 'Apertura');
INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos, Concepto) VALUES
  ('P1', '       1', '3', '1101001', 500000, 0, 'c1'), ('P1', '       1', '3', '2101001', 0, 500000, 'p1'),
  ('P2', '       2', '1', '1101001', 200000, 0, 'c2'), ('P2', '       2', '1', '2101001', 0, 200000, 'p2'),
  ('P3', '       3', '3', '2101001', 100000, 0, 'p3'), ('P3', '       3', '3', '1101001', 0, 100000, 'c3'),
  ('P4', '       4', '3', '1101001', 1000000, 0, 'c4'), ('P4', '       4', '3', '2101001', 0, 1000000, 'p4');
INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) VALUES
  (2, '1101001', 0, 1000000, 0, 1000000), (2, '2101001', 0, 0, 1000000, -1000000),
  (3, '1', 1500000, 700000, 100000, 2100000), (3, '1101001', 1000000, 700000, 100000, 1600000),
  (3, '1101002', 500000, 0, 0, 500000), (3, '2', -1000000, 100000, 700000, -1600000),
  (3, '2101001', -1000000, 100000, 700000, -1600000);
UPDATE Catalogo SET CodigoCuenta = printf('%-12s', CodigoCuenta);
UPDATE Detalles SET CodigoCuenta = printf('%-12s', CodigoCuenta);
UPDATE Saldos SET CodigoCuenta = printf('%-12s', CodigoCuenta);
)";

// Customers C001 ("Zoila") and C002 ("Ana") of salesperson 01, supplier P001;
// credit sales, a credit note, a collection, a cash sale, a purchase and a
// payment, with their article lines and March's monthly balances.
inline const char* const DocumentRows = R"(
INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('01', 'Luis');
INSERT INTO Zonas VALUES ('01', 'Centro');
INSERT INTO Bodegas (Bodega, Nombre) VALUES ('01', 'Central');
INSERT INTO Efectivos (Efectivo, Nombre) VALUES ('CA', 'Caja');
INSERT INTO Lineas (Linea, Nombre) VALUES ('L1', 'Ferreteria');
INSERT INTO Grupos (Grupo, Nombre) VALUES ('G1', 'Metal'), ('G2', 'Plastico');
INSERT INTO Articulos (CodigoArticulo, Nombre, Linea, Grupo) VALUES ('A1', 'Tornillo', 'L1', 'G1'), ('A2', 'Tuerca', 'L1', 'G2');
INSERT INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('01', 'Contado', 0), ('02', 'Credito', 30);
INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('IN', 'Cobros', 1), ('OU', 'Pagos', 2);
INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, Appcxp, AppCompras, AppPercepcion, IsRetencion)
  VALUES ('01', 'Factura', 2, 1, 1, 0, 0, 0, 0), ('02', 'Nota de credito', 1, 1, 1, 0, 0, 0, 0),
         ('10', 'Recibo', 1, 0, 1, 0, 0, 0, 0), ('20', 'Compra', 1, 0, 0, 1, 1, 0, 0),
         ('30', 'Pago', 2, 0, 0, 1, 0, 0, 0);
INSERT INTO Cuentas (Cuenta, Nombre, NRC, Vendedor, Zona) VALUES
  ('      C001', 'Zoila', '1234-5', '01', '01'), ('      C002', 'Ana', '999-9', '01', '01'),
  ('      P001', 'Proveedor', '', '01', '01');
INSERT INTO Transaccion (Codigo, CONTROL, Numero, Fecha, Cuenta, FormaPago, CodigoFlujo, CuentaEfectivo, Vendedor, Bodega,
                         ValorBruto, ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Saldo) VALUES
  ('01', 'F0', '       9', '2026-01-09', '      C002', '02', '', 'CA', '01', '01', 100000, 0, 0, 0, 0, 0, 100000),
  ('01', 'F1', '       1', '2026-03-02', '      C001', '02', '', 'CA', '01', '01', 500000, 0, 0, 0, 0, 0, 300000),
  ('01', 'F2', '       2', '2026-03-10', '      C001', '02', '', 'CA', '01', '01', 300000, 0, 0, 39000, 0, 0, 339000),
  ('02', 'N1', '       1', '2026-03-12', '      C001', '02', '', 'CA', '01', '01', 100000, 0, 0, 0, 0, 0, 0),
  ('10', 'R1', '       1', '2026-03-15', '      C001', '01', 'IN', 'CA', '01', '', 200000, 0, 0, 0, 0, 0, 0),
  ('01', 'F3', '       3', '2026-03-20', '      C002', '01', '', 'CA', '01', '01', 200000, 0, 0, 0, 0, 0, 0),
  ('01', 'F4', '       4', '2026-04-01', '      C001', '02', '', 'CA', '01', '01', 10000, 0, 0, 0, 0, 0, 10000),
  ('20', 'C1', '       1', '2026-03-08', '      P001', '02', '', 'CA', '01', '01', 400000, 0, 0, 0, 0, 0, 250000),
  ('30', 'G1', '       1', '2026-03-18', '      P001', '01', 'OU', 'CA', '01', '', 150000, 0, 0, 0, 0, 0, 0);
INSERT INTO DetDocumentos (CONTROL, Fecha, Numero, SaldoAnterior, ValorTotal) VALUES
  ('R1', '2026-03-15', 'F1', 500000, 200000), ('G1', '2026-03-18', 'C1', 400000, 150000);
INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, PrecioVenta, Descuento) VALUES
  ('F1', 'A1', '01', 50000, 4.0, 10.0, 0), ('F2', 'A2', '01', 30000, 5.0, 10.0, 0),
  ('N1', 'A1', '01', 10000, 4.0, 10.0, 0), ('F3', 'A1', '01', 20000, 4.0, 10.0, 0),
  ('C1', 'A1', '01', 100000, 4.0, 0, 0);
INSERT INTO SaldosCuentas VALUES (3, '      C001', 1000000, 0, 0, 0, 0, 0), (3, '      C002', 0, 0, 0, 0, 0, 0),
  (3, '      P001', 0, 0, 0, 2000000, 0, 0);
)";

// A year with the documents above.
class DocumentFixture : public PrepFixture {
protected:
    // The documents refer to tables that the base creates, so the base runs first.
    void SetUp() override
    {
        PrepFixture::SetUp();
        exec(QString::fromLatin1(DocumentRows));
    }
};

// Runs a catalogue report on these registrations and checks that it runs
// without a report, previews every expected text and leaves no scratch table.
inline void expectPrinted(const QString& report, ReportRegistry& registry, const ReportContext& context,
                          const RecordingErrorReporter& reporter, const QStringList& expected)
{
    // Empty: the report has to run without registered components.
    ComponentRegistry components;
    RecordingOutput output;
    QStringList unavailable;
    // The last entry is called with the name of a report that is not available; the names are
    // collected, so the check below can require that there were none.
    CatalogueRun run{registry, components, context, {}, output, [&](const QString& name) { unavailable << name; }};
    runReport(report, run);
    EXPECT_TRUE(unavailable.isEmpty());
    EXPECT_TRUE(reporter.reports().isEmpty());
    // Stops here without a preview, because the lines below go through the pointer.
    ASSERT_TRUE(output.previewed);
    QStringList texts;
    for (const ItemRef& item : output.previewed->items())
        texts << item->text;
    // Looks for a whole item text that is equal, wherever it stands; neither the order nor the
    // number of occurrences is checked. On failure the complete list of printed texts is shown.
    for (const QString& text : expected)
        EXPECT_TRUE(texts.contains(text)) << text.toStdString() << "\n" << texts.join(u'\n').toStdString();
    // Counted after the run has ended, so a table that the report created and did not drop fails
    // the test.
    EXPECT_EQ(scratchTables(*context.year), 0);
}

// Twelve blanks, the width to which the test ledger pads its account codes. A blank sorts before
// the digits, so no code lies below this end.
inline const QString AllAccounts = QStringLiteral("            ");
// Twelve times a character that sorts after the digits, so a code such as "1101001" padded to
// twelve lies below it. With AllAccounts it spans the full chart.
inline const QString AllAccountsTo = QString(12, QChar(0x00FE));

// The size is 0 unless given. Tests pass the width of the field, 12 for account codes and 8 for
// entry numbers.
inline ReportParameter text(const char* name, const QString& value, qint32 size = 0)
{
    return {QString::fromLatin1(name), 129, size, Value(value)};
}

// Uses type 7 and size 0, the same pair that the preparations use when they build a date parameter
// themselves.
inline ReportParameter date(const char* name, int y, int m, int d)
{
    return {QString::fromLatin1(name), 7, 0, Value(QDate(y, m, d))};
}

// Holds the value as a 64-bit integer under type 3, for months and entry types.
inline ReportParameter number(const char* name, qint64 value)
{
    return {QString::fromLatin1(name), 3, 0, Value(value)};
}

// Keeps the parameters in the order given. Tests can rely on that: a parameter added during the
// run is found at the back.
inline ReportCommand commandOf(std::initializer_list<ReportParameter> parameters)
{
    ReportCommand c;
    for (const ReportParameter& p : parameters)
        c.append(p);
    return c;
}

// Builds the options bag that prepare() takes beside the command. The bag itself creates the
// parameters it then receives, and an empty list gives an empty bag.
inline clsParameters optionsOf(std::initializer_list<std::pair<const char*, Value>> options)
{
    clsParameters bag;
    for (const auto& [name, value] : options)
        bag.add(bag.CreateParameter(QString::fromLatin1(name), 2, value));
    return bag;
}

}  // namespace nv::report::test
