/*
 * Prepares the tax books, stock reports, price lists, account list and sales summaries over one
 * small invented year, and compares the resulting scratch tables with figures that can be worked
 * out from its rows. SetUp builds the tables, loads the year and stores the report queries from
 * their files. The helper prepare then merges a case's changes into a full set of dialog values
 * and runs the preparation, and rows reads its table in stored order. A ScratchStore has to
 * outlive the reading of its tables. The last test goes on to the printed page.
 */
#include "datalayer/company/SchemaFile.h"
#include "platform/components/ComponentRegistry.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/tests/ReportTestSupport.h"
#include "reports/prep/ListsData.h"
#include "reports/prep/PrepareReportData.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <map>

namespace nv::report::test {
namespace {

// A hand-made year: two warehouses, sales of each kind (consumer invoices, a
// voided one, an export, tax-credit documents, a credit note), purchases
// (local, import, excluded subject, book dates in and out of the month) and
// stock movements before, in and after March. Amounts in ten-thousandths.
const char* const Year = R"(
INSERT INTO Bodegas (Bodega, Nombre) VALUES ('01', 'Central'), ('02', 'Sucursal');
INSERT INTO Lineas (Linea, Nombre) VALUES ('L1', 'Ferreteria');
INSERT INTO Grupos (Grupo, Nombre) VALUES ('G1', 'Tornillos'), ('G2', 'Clavos');
INSERT INTO Articulos (CodigoArticulo, Nombre, Linea, Grupo, Exento, CostoPromedio, Precio1, Precio2, Precio3, Precio4,
                       Precio5, Existencia, ExistenciaMinima, ExistenciaMaxima, Ubicacion, Modelo, Marca, ValorUltCompra) VALUES
  ('A1', 'Tornillo', 'L1', 'G1', 0, 2.0, 100.0, 9.99, NULL, 0.125, 1.0, 280000, 50000, 500000, 'E1', 'M1', '', 2.5),
  ('A2', 'Clavo', 'L1', 'G2', 1, 1.0, 20.0, NULL, NULL, NULL, NULL, 80000, 0, 0, 'E2', '', '', 1.0),
  ('A3', 'Arandela', 'L1', 'G1', 0, 0.5, 5.0, NULL, NULL, NULL, NULL, 0, 0, 0, 'E0', '', '', 0.5);
INSERT INTO ControlBodegas VALUES ('A1', '01', 260000), ('A1', '02', 20000), ('A2', '01', 80000), ('A3', '01', 0);
INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('01', 'Ana'), ('02', 'Beto');
INSERT INTO Zonas (Zona, Nombre) VALUES ('Z1', 'Norte'), ('Z2', 'Sur');
INSERT INTO TipoCuenta (TipoCuenta, Nombre) VALUES ('T1', 'Clientes'), ('T2', 'Contado'), ('T3', 'Proveedores');
INSERT INTO Cuentas (Cuenta, Nombre, NRC, Nit, TazaCero, Exento, Vendedor, TipoCuenta, Zona, Direccion, Municipio) VALUES
  ('         1', 'Cliente Uno', '111-1', '0614', 0, 0, '01', 'T1', 'Z1', 'Calle 1', 'San Salvador'),
  ('         2', 'Exportadora', '222-2', '', 1, 0, '01', 'T1', 'Z1', '', ''),
  ('         3', 'Consumidor', '', '', 0, 0, '02', 'T2', 'Z1', '', ''),
  ('         4', 'Cliente Cuatro', '444-4', '', 0, 0, '02', 'T1', 'Z2', '', ''),
  ('         9', 'Proveedor', '999-9', '06141203761013', 0, 0, '01', 'T3', 'Z1', '', '');
INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, AppCompras, AppInventarios, AppImpuesto, LibroImpuesto,
                             AppPercepcion, IsRetencion, ImpLocalExt, ImpComprasExcl) VALUES
  ('01', 'Factura', 2, 1, 0, 1, 1, 3, 0, 0, 0, 0), ('03', 'Credito fiscal', 2, 1, 0, 1, 1, 2, 0, 0, 0, 0),
  ('05', 'Nota de credito', 1, 1, 0, 1, 1, 2, 0, 0, 0, 0), ('07', 'Exportacion', 2, 1, 0, 1, 1, 3, 0, 0, 0, 0),
  ('10', 'Compra', 1, 0, 1, 1, 1, 1, 0, 0, 0, 0), ('11', 'Importacion', 1, 0, 1, 0, 1, 1, 0, 0, 1, 0),
  ('12', 'Sujeto excluido', 1, 0, 1, 0, 1, 1, 0, 0, 0, 1);
INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, FechaLibro, Cuenta, Nombre, Vendedor, Bodega, ValorBruto,
                         ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, NumeroFin) VALUES
  ('P0', '10', '    5000', '2026-02-10', NULL, '         9', 'Proveedor', '01', '01', 200000, 0, 0, 26000, 0, 0, ''),
  ('F1', '01', '     101', '2026-03-05', NULL, '         3', 'Consumidor', '01', '01', 1000000, 100000, 200000, 117000, 0, 0, ''),
  ('F2', '01', '     102', '2026-03-05', NULL, '         3', 'Consumidor', '02', '02', 100000, 0, 0, 13000, 0, 0, ''),
  ('F3', '01', '     103', '2026-03-06', NULL, '0000000000', 'DOCUMENTO ANULADO', '01', '01', 0, 0, 0, 0, 0, 0, ''),
  ('X1', '07', '     201', '2026-03-06', NULL, '         2', 'Exportadora', '01', '01', 2000000, 0, 0, 0, 0, 0, ''),
  ('C1', '03', '     301', '2026-03-10', NULL, '         1', 'Cliente Uno', '01', '01', 3000000, 0, 0, 390000, -30000, 0, ''),
  ('C2', '03', '     302', '2026-03-12', NULL, '         4', 'Cliente Cuatro', '02', '01', 0, 0, 500000, 0, 0, 0, ''),
  ('N1', '05', '     401', '2026-03-15', NULL, '         1', 'Cliente Uno', '01', '01', 1000000, 0, 0, 130000, 0, 0, ''),
  ('P1', '10', '    5001', '2026-03-20', '2026-03-20', '         9', NULL, '01', '01', 500000, 0, 0, 65000, 0, 0, ''),
  ('P2', '11', '    5002', '2026-03-21', NULL, '         9', 'Proveedor', '01', '01', 1000000, 0, 100000, 130000, 0, 0, ''),
  ('P3', '12', '    5003', '2026-03-22', NULL, '         9', 'Proveedor', '01', '01', 300000, 0, 0, 0, 0, 0, ''),
  ('P4', '10', '    5004', '2026-02-27', '2026-03-02', '         9', '', '01', '01', 100000, 0, 0, 13000, 0, 0, ''),
  ('P5', '10', '    5005', '2026-03-30', '2026-04-02', '         9', 'Proveedor', '01', '01', 100000, 0, 0, 13000, 0, 0, ''),
  ('F4', '01', '     104', '2026-04-02', NULL, '         3', 'Consumidor', '01', '01', 100000, 0, 0, 13000, 0, 0, '');
INSERT INTO DetArticulos (ID_DETARTICULO, CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, PrecioVenta, Descuento) VALUES
  (1, 'P0', 'A1', '01', 100000, 2.0, 0, 0), (2, 'F1', 'A1', '01', 20000, 2.0, 50.0, 100000),
  (3, 'F1', 'A2', '01', 10000, 1.0, 20.0, 0), (4, 'F2', 'A1', '02', 10000, 2.0, 10.0, 0),
  (5, 'X1', 'A1', '01', 40000, 2.0, 50.0, 0), (6, 'C1', 'A1', '01', 30000, 2.0, 100.0, 0),
  (7, 'C2', 'A2', '01', 10000, 1.0, 50.0, 0), (8, 'N1', 'A1', '01', 10000, 2.0, 100.0, 0),
  (9, 'P1', 'A1', '01', 200000, 2.5, 0, 0), (10, 'F4', 'A1', '01', 10000, 2.0, 10.0, 0);
)";

// The two ends of an open range for two-character codes: blanks sort before digits and letters,
// U+00FE after them.
const QString AllTwo = QStringLiteral("  ");
const QString TopTwo = QString(2, QChar(0x00FE));

using Values = std::map<std::string, Value>;

// Every parameter the dialogs of these reports give, named in other letter
// cases than the queries use: March, all codes.
Values dialogValues()
{
    // The map's keys are case-sensitive, so "mFechaI" would be a second entry beside "MFECHAI".
    // Changes of the period must therefore go through ReportCommand::set, as prepare does, and not
    // through the map. Customer bounds are 10 characters wide and article bounds 14. The codes
    // filtered with "%" take one value instead of a range.
    return {{"MFECHAI", Value(QDate(2026, 3, 1))}, {"mfechaf", Value(QDate(2026, 3, 31))},
            {"mMesSaldo", Value(qint64(2))},       {"mMes", Value(qint64(3))},
            {"mClienteI", Value(QString(10, u' '))}, {"mClienteF", Value(QString(10, QChar(0x00FE)))},
            {"mVendedorI", Value(AllTwo)},         {"mVendedorF", Value(TopTwo)},
            {"mGrupoI", Value(AllTwo)},            {"mGrupoF", Value(TopTwo)},
            {"mLineaI", Value(AllTwo)},            {"mLineaF", Value(TopTwo)},
            {"mBodegaI", Value(AllTwo)},           {"mBodegaF", Value(TopTwo)},
            {"mCodigoI", Value(QString(14, u' '))}, {"mCodigoF", Value(QString(14, QChar(0x00FE)))},
            {"Consolidado", Value(qint64(0))},     {"Todos", Value(qint64(0))},
            {"OrdenNombre", Value(qint64(0))},     {"mTipo", Value(QStringLiteral("%"))},
            {"mVendedor", Value(QStringLiteral("%"))}, {"mZona", Value(QStringLiteral("%"))}};
}

// The type follows from the value alone: 7 for a date, 129 for text and 3 for anything else,
// numbers included.
qint32 typeOf(const Value& value)
{
    return value.isDate() ? 7 : value.isText() ? 129 : 3;
}

ReportCommand commandOf(const Values& values)
{
    ReportCommand command;
    for (const auto& [name, value] : values)
        command.append({QString::fromStdString(name), typeOf(value), 0, value});
    return command;
}

// No prefix here is the beginning of another, so a file is listed once at most. chopped(4) removes
// ".sql", leaving the name under which SetUp stores the query and later looks are made.
QStringList queryFiles()
{
    QStringList names;
    for (const QString& file : QDir(QStringLiteral(NV_QUERIES_DIR)).entryList({QStringLiteral("*.sql")}, QDir::Files)) {
        for (const char* prefix : {"SQLRepImp", "SQLImp", "SQLRepInv", "SQLInv", "SQLRepGralMaestro", "SQLRepGralArticulos",
                                   "SQLRepVtaResumen"}) {
            if (file.startsWith(QString::fromLatin1(prefix)))
                names << file.chopped(4);
        }
    }
    return names;
}

class SecondReportDataTest : public ReportFixture {
protected:
    // The default company: a tax rate of 13 percent and the registration printed by one of the
    // consumer books. A test that needs another rate passes its own context to prepare.
    PrepContext company{{}, Currency::fromInt(13), QStringLiteral("1234-5")};

    void SetUp() override
    {
        // One transaction: the fixture is written with one sync.
        db::Transaction fixture(*year);
        // The order matters: the script inserts into tables that buildTables has to create first.
        SchemaFile(QStringLiteral(NV_RESOURCES_DIR)).buildTables(SchemaFile::Kind::Year, *year, {});
        year->executeScript(QString::fromUtf8(Year));
        for (const QString& name : queryFiles()) {
            QFile file(QStringLiteral(NV_QUERIES_DIR "/") + name + QStringLiteral(".sql"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            storeQuery(name, QString::fromUtf8(file.readAll()).trimmed());
        }
        // Tables, rows and stored queries take effect together here; the tests rely on this commit
        // having been reached.
        fixture.commit();
    }

    // The table's rows in stored order, one text each.
    QStringList rows(const QString& table, const QString& expression)
    {
        // `expression` has to give one column, as field 0 is all that is read. Callers join
        // several with ||, and in SQLite one NULL operand makes the whole text NULL; where a null
        // is expected they wrap the column in quote(), which spells it out.
        QStringList out;
        db::Recordset r;
        r.openStatic(db::Command(*year, QStringLiteral("SELECT %1 FROM temp.\"%2\" ORDER BY rowid").arg(expression, table)));
        for (; !r.eof(); r.moveNext())
            out << r.field(0).textOr();
        return out;
    }

    // The items are kept with the data because a preparation can add to them, as the salesperson's
    // consumer book does with its heading.
    struct Run {
        PreparedData data;
        clsParameters items;
    };

    // `changes` replace dialog parameters in the command, whereas `options` become report items,
    // and the two do not mix: Consolidado stays 0 in the command even when an option sets it to 1.
    // Options are created with type 3 whatever they hold, which lets a test pass text where a
    // number is expected. A null `context` means the fixture's company.
    Run prepare(ScratchStore& scratch, const char* key, const Values& changes = {}, const Values& options = {},
                const PrepContext* context = nullptr)
    {
        ReportCommand command = commandOf(dialogValues());
        for (const auto& [name, value] : changes)
            command.set(QString::fromStdString(name), value, typeOf(value));
        Run run;
        for (const auto& [name, value] : options)
            run.items.add(run.items.CreateParameter(QString::fromStdString(name), 1, value, 0, {}, 3));
        run.data = PrepareReportData(QString::fromLatin1(key), command, run.items, scratch, context ? *context : company);
        return run;
    }

    // The kardex of A3, consolidated and by warehouse alike: its number and `figures` a row.
    void expectCardOfA3(const QString& figures, const QStringList& expected)
    {
        // A3 has stock in warehouse 01 alone, so adding warehouses together must not change its
        // card. A new store per pass keeps the two cards apart.
        for (const qint64 consolidated : {0, 1}) {
            SCOPED_TRACE(consolidated);
            ScratchStore scratch(*year);
            const Run run = prepare(scratch, "KardexArticulo", {}, {{"Consolidado", Value(consolidated)}});
            // The kardex covers the other articles too; the anchored pattern keeps the rows that
            // begin with A3 and its bar.
            const QStringList card =
                rows(run.data.tables.first(), u"CodigoArticulo || '|' || trim(Numero) || '|' || "_qs + figures)
                    .filter(QRegularExpression(u"^A3\\|"_qs));
            EXPECT_EQ(card, expected);
        }
    }
};

// Each stored query accepts its dialog's parameters by name and delivers
// exactly the columns it declares.
TEST_F(SecondReportDataTest, EveryQueryDeliversItsDeclaredColumns)
{
    const QStringList names = queryFiles();
    // The fixed count keeps the loop from passing on nothing, for instance when the folder is not
    // found or a prefix no longer matches. It has to change when a query of these families is
    // added or removed.
    EXPECT_EQ(names.size(), 40);
    Values values = dialogValues();
    // Some period parameters go by these other names; the values are added so that one command can
    // serve the whole list.
    values["mFecIni"] = Value(QDate(2026, 3, 1));
    values["mFecFin"] = Value(QDate(2026, 3, 31));
    const ReportCommand command = commandOf(values);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString sql = db::QueryStore(*year, db::QueryStore::Layout::DataFile).sqlText(name);
        QStringList declared;
        for (const ColumnDecl& column : declaredColumns(name, sql))
            declared << column.name.toLower();
        db::Recordset r;
        r.openStatic(command.bound(*year, sql));
        QStringList delivered;
        for (const QString& field : r.fieldNames())
            delivered << field.toLower();
        // Both lists are lowercased, so letter case does not count, but order does. Joined into
        // one text, a failure shows the two column lists in full.
        EXPECT_EQ(delivered.join(u' ').toStdString(), declared.join(u' ').toStdString());
    }
}

struct BookCase {
    const char* key;
    Values changes;
    const char* columns;
    QStringList expected;
};

// Total is net plus exempt plus tax, without the withholding: 301 gives 3000000 + 390000 = 3390000
// although -30000 stands beside it. In the consumer book, 5 March joins 101 and 102: taxed net
// 900000 + 100000, tax 117000 + 13000, exempt 200000, together 1330000. The variants split such
// rows by warehouse or salesperson, and the Ser one keeps 103 and 201 apart.
TEST_F(SecondReportDataTest, TaxBooksListTheirDocuments)
{
    const char* taxpayer = "Item || '|' || fecha || '|' || trim(Numero) || '|' || NRC || '|' || ValorExentoI || '|' || "
                           "ValorGravadoI || '|' || ValorImpuesto || '|' || ValorPercepcion || '|' || Total";
    const char* consumer = "Fecha || '|' || trim(NInicial) || '-' || trim(NFinal) || '|' || ValorExento || '|' || TotalGravado"
                           " || '|' || ValorGravado || '|' || ValorIVA || '|' || Exportacion || '|' || Total";
    // Customer bounds are written at full width, the digit after nine blanks, because codes are
    // compared as text. In the purchase book 5004, dated 27 February but booked on 2 March, is in,
    // and 5005, booked on 2 April, is out. Purchases 5002 and 5003 have no book date and are
    // placed by their document date.
    const BookCase cases[] = {
        // A credit note prints negative; the withholding as stored; Total is the document's.
        {"LibroVentasContribuyente", {}, taxpayer,
         {"1|2026-03-10|301|111-1|0|3000000|390000|-30000|3390000", "2|2026-03-12|302|444-4|500000|0|0|0|500000",
          "3|2026-03-15|401|111-1|0|-1000000|-130000|0|-1130000"}},
        {"LibroVentasContribuyente", {{"mClienteI", Value(QStringLiteral("         4"))}, {"mClienteF", Value(QStringLiteral("         4"))}},
         taxpayer, {"1|2026-03-12|302|444-4|500000|0|0|0|500000"}},
        // Numbered over the whole table, each salesperson's rows together.
        {"LibroVentasContribuyenteV", {}, "Vendedor || '|' || NombreVendedor || '|' || Item || '|' || trim(Numero)",
         {"01|Ana|1|301", "01|Ana|2|401", "02|Beto|3|302"}},
        {"LibroVentasContribuyenteV", {{"mVendedorI", Value(QStringLiteral("02"))}, {"mVendedorF", Value(QStringLiteral("02"))}},
         "Vendedor || '|' || Item || '|' || trim(Numero)", {"02|1|302"}},
        // By book date; imports in the E columns; an excluded subject only in its own column;
        // a purchase stored without a name (5004, 5001) shows its supplier's.
        {"LibroCompras", {},
         "Item || '|' || Fecha || '|' || trim(Numero) || '|' || Nombre || '|' || NIT || '|' || ValorExentoI || '|' || "
         "ValorExentoE || '|' || ValorGravadoI || '|' || ValorGravadoE || '|' || ValorImpuesto || '|' || Total || '|' || "
         "ValorSujetosExcl",
         {"1|2026-03-02|5004|Proveedor|06141203761013|0|0|100000|0|13000|113000|0",
          "2|2026-03-20|5001|Proveedor|06141203761013|0|0|500000|0|65000|565000|0",
          "3|2026-03-21|5002|Proveedor|06141203761013|0|100000|0|1000000|130000|1230000|0",
          "4|2026-03-22|5003|Proveedor|06141203761013|0|0|0|0|0|300000|300000"}},
        // One row per date; taxed net less the taxed line's discount; the voided
        // number keeps the range whole; the export apart.
        {"LibroVentasConsumidor", {}, consumer,
         {"2026-03-05|101-102|200000|1130000|1000000|130000|0|1330000", "2026-03-06|103-201|0|0|0|0|2000000|2000000"}},
        {"LibroVentasConsumidorBod", {}, "Fecha || '|' || trim(NInicial) || '-' || trim(NFinal) || '|' || Total",
         {"2026-03-05|101-101|1217000", "2026-03-05|102-102|113000", "2026-03-06|103-201|2000000"}},
        {"LibroVentasConsumidorSer", {}, "Fecha || '|' || trim(NInicial) || '-' || trim(NFinal) || '|' || Total",
         {"2026-03-05|101-102|1330000", "2026-03-06|103-103|0", "2026-03-06|201-201|2000000"}},
        {"LibroVentasConsumidorV", {}, "Vendedor || '|' || Fecha || '|' || trim(NInicial) || '-' || trim(NFinal) || '|' || Total",
         {"01|2026-03-05|101-101|1217000", "01|2026-03-06|103-201|2000000", "02|2026-03-05|102-102|113000"}},
        {"DetalleVentasConsumidor", {},
         "fecha || '|' || trim(Numero) || '|' || Nombre || '|' || ValorExentoI || '|' || ValorGravadoI || '|' || Total",
         {"2026-03-05|101|Consumidor|200000|900000|1217000", "2026-03-05|102|Consumidor|0|100000|113000",
          "2026-03-06|103|DOCUMENTO ANULADO|0|0|0", "2026-03-06|201|Exportadora|0|0|2000000"}},
        {"DetalleAnexoExportaciones", {}, "Item || '|' || Fecha || '|' || trim(Numero) || '|' || Nombre || '|' || Total",
         {"1|2026-03-06|201|Exportadora|2000000"}},
        // A month without documents: an empty table with every column.
        {"LibroCompras", {{"mFechaI", Value(QDate(2026, 5, 1))}, {"mFechaF", Value(QDate(2026, 5, 31))}}, "Item", {}},
    };
    for (const BookCase& c : cases) {
        SCOPED_TRACE(c.key);
        // Declared inside the loop, so the tables of one book are gone before the next is
        // prepared.
        ScratchStore scratch(*year);
        const Run run = prepare(scratch, c.key, c.changes);
        ASSERT_EQ(run.data.tables.size(), 1);
        EXPECT_EQ(rows(run.data.tables.first(), QString::fromLatin1(c.columns)), c.expected);
    }
    // Every store of the loop has ended by now, so a scratch table still found would have outlived
    // its owner.
    EXPECT_EQ(scratchTables(*year), 0);
}

// Charges billed for other accounts are no sale of the company's: a tax book's
// row adds up across its columns, and so do its totals.
TEST_F(SecondReportDataTest, TaxBooksLeaveOutChargesForOtherAccounts)
{
    // Document 303 is billed for 1500000 plus 195000 tax, with 750000 of charges for others held
    // separately. Its Total has to be 1695000; with those charges in it would be 2445000 and no
    // longer match the columns beside it. Document 105 does the same for the consumer book.
    year->executeScript(QStringLiteral(
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Nombre, Vendedor, Bodega, ValorBruto, ValorDescuento,"
        " ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, NumeroFin) VALUES"
        " ('C3', '03', '     303', '2026-03-25', '         4', 'Cliente Cuatro', '02', '01', 1500000, 0, 0, 195000, 0, 750000, ''),"
        " ('F5', '01', '     105', '2026-03-25', '         3', 'Consumidor', '01', '01', 100000, 0, 0, 13000, 0, 50000, '')"));
    // TotalGravado already includes the tax, as 1000000 + 130000 = 1130000 on 5 March shows, so
    // the consumer sum does not add ValorIVA again. The withholding is left out because Total does
    // not contain it.
    const char* const sums[][2] = {
        {"LibroVentasContribuyente", "(ValorExentoI + ValorGravadoI + ValorImpuesto) || '|' || Total"},
        {"LibroVentasContribuyenteV", "(ValorExentoI + ValorGravadoI + ValorImpuesto) || '|' || Total"},
        {"LibroVentasConsumidor", "(ValorExento + TotalGravado + Exportacion) || '|' || Total"},
    };
    for (const auto& [key, sum] : sums) {
        SCOPED_TRACE(key);
        ScratchStore scratch(*year);
        const QString table = prepare(scratch, key).data.tables.first();
        const QStringList lines = rows(table, QString::fromLatin1(sum));
        // An empty book would satisfy the loop below without comparing anything.
        ASSERT_FALSE(lines.isEmpty());
        for (const QString& line : lines)
            EXPECT_EQ(line.section(u'|', 0, 0), line.section(u'|', 1, 1)) << line.toStdString();
    }
    ScratchStore scratch(*year);
    EXPECT_EQ(rows(prepare(scratch, "LibroVentasContribuyente").data.tables.first(),
                   QStringLiteral("trim(Numero) || '|' || Total")),
              (QStringList{u"301|3390000"_qs, u"302|500000"_qs, u"401|-1130000"_qs, u"303|1695000"_qs}));
}

// The summary figures reach the report as values and the first row; with all
// customers the taxpayer figures are the book's column sums.
TEST_F(SecondReportDataTest, TaxpayerBooksCarryThePeriodsSummary)
{
    // `figures` lists the summary values a case cares about, not necessarily the full set; `rows`
    // is the number of documents in the book.
    struct SummaryCase {
        const char* key;
        Values changes;
        std::map<std::string, qint64> figures;
        int rows;
    };
    // Taxpayer sales are 3000000 less the credit note's 1000000, so ccfgravado is 2000000 and its
    // tax 390000 - 130000 = 260000. The general total leaves tax out: 3000000 taxed, 700000 exempt
    // and 2000000 exported make 5700000. With customer 1 alone the 500000 exempt of customer 4
    // drops out, giving 5200000. A salesperson range, by contrast, narrows both halves: 100000 +
    // 500000 = 600000.
    const SummaryCase cases[] = {
        {"LibroVentasContribuyente", {},
         {{"fcfgravado", 1000000}, {"fcfimpuesto", 130000}, {"fcfexportacion", 2000000}, {"fcfexento", 200000},
          {"ccfgravado", 2000000}, {"ccfimpuesto", 260000}, {"ccfexento", 500000}, {"totalventas", 3000000},
          {"totalexentas", 700000}, {"totalgeneral", 5700000}, {"totalimpuesto", 390000}},
         3},
        // The customer range reaches the taxpayer summary, not the consumer one.
        {"LibroVentasContribuyente", {{"mClienteI", Value(QStringLiteral("         1"))}, {"mClienteF", Value(QStringLiteral("         1"))}},
         {{"fcfgravado", 1000000}, {"ccfgravado", 2000000}, {"ccfexento", 0}, {"totalgeneral", 5200000}}, 2},
        {"LibroVentasContribuyenteV", {{"mVendedorI", Value(QStringLiteral("02"))}, {"mVendedorF", Value(QStringLiteral("02"))}},
         {{"fcfgravado", 100000}, {"fcfexportacion", 0}, {"ccfgravado", 0}, {"ccfexento", 500000}, {"totalgeneral", 600000}}, 1},
        // April has no taxpayer document: the figures stay, the table is empty.
        {"LibroVentasContribuyente", {{"mFechaI", Value(QDate(2026, 4, 1))}, {"mFechaF", Value(QDate(2026, 4, 30))}},
         {{"fcfgravado", 100000}, {"fcfimpuesto", 13000}, {"ccfgravado", 0}, {"totalgeneral", 100000}}, 0},
    };
    for (const SummaryCase& c : cases) {
        SCOPED_TRACE(c.key);
        ScratchStore scratch(*year);
        const Run run = prepare(scratch, c.key, c.changes);
        const QString table = run.data.tables.first();
        for (const auto& [name, amount] : c.figures) {
            const QString column = QString::fromStdString(name);
            EXPECT_EQ(run.data.reportValues.value(column).toCurrency(), Currency::fromRaw(amount)) << name;
            // SQLite's sum over no rows is NULL, so an empty table is checked through the report
            // values alone.
            if (c.rows > 0) {
                // The sum must equal the figure while later rows add nothing. Were the figure
                // repeated on each of three rows, a column total would come out three times too
                // large.
                EXPECT_EQ(rows(table, QStringLiteral("sum(%1) || '|' || max(CASE WHEN rowid > 1 THEN %1 ELSE 0 END)").arg(column)),
                          QStringList{QStringLiteral("%1|0").arg(amount)})
                    << name;
            }
        }
        EXPECT_EQ(rows(table, QStringLiteral("Item")).size(), c.rows);
    }
    ScratchStore scratch(*year);
    const QString table = prepare(scratch, "LibroVentasContribuyente").data.tables.first();
    // SQLite gives 1 for a true condition. Taxed amounts, for example, add up to 3000000 + 0 -
    // 1000000 = 2000000 on both sides.
    EXPECT_EQ(rows(table, QStringLiteral("sum(ValorGravadoI) = sum(ccfgravado) AND sum(ValorImpuesto) = sum(ccfimpuesto) "
                                         "AND sum(ValorExentoI) = sum(ccfexento)")),
              QStringList{u"1"_qs});
}

TEST_F(SecondReportDataTest, TheSalespersonConsumerBookIsHeadedByTheRegistration)
{
    ScratchStore scratch(*year);
    const Run run = prepare(scratch, "LibroVentasConsumidorV");
    // The test passes no options, so this item can come only from the preparation. It must exist
    // before its value and type are read through the pointer.
    ASSERT_TRUE(run.items.Item(QStringLiteral("Encabezado")));
    EXPECT_EQ(run.items.Item(QStringLiteral("Encabezado"))->Value().textOr(), u"Registro: 1234-5"_qs);
    EXPECT_EQ(run.items.Item(QStringLiteral("Encabezado"))->ParType(), 2);
}

// `options` are report items and `changes` command parameters, as in prepare; most cases keep the
// full month and leave `changes` empty.
struct StockCase {
    const char* key;
    Values options;
    const char* columns;
    QStringList expected;
    Values changes = {};
};

// Opening stock is worked back from the present stock, not added up from old movements. A1 in
// warehouse 01 holds 260000 now; the movements since 1 March, the April sale included, come to
// +110000, so March opens with 150000. The one earlier purchase brought in just 100000. At cost
// 2.0 the opening is worth 300000, and the purchase of 200000 at 2.5 adds 500000, closing at
// 270000 units worth 640000.
TEST_F(SecondReportDataTest, StockReportsFollowTheirOptions)
{
    const char* kardex = "Group1 || '|' || Fecha || '|' || SaldoAnterior || '|' || SaldoActual || '|' || SaldoAnteriorv || '|' || SaldoActualv";
    const char* balances = "Bodega || '|' || CodigoArticulo || '|' || SaldoAnterior || '|' || Entradas || '|' || Salidas || '|' || "
                           "SaldoActual || '|' || printf('%.4f', CostoMes)";
    // The closing cost is value over units: 640000 / 270000 = 2.3704, and with both warehouses
    // 680000 / 290000 = 2.3448. A3 has no units to divide by and shows its stored 0.5. A3 comes
    // before A2 because the group is sorted first; for the same reason, name order puts Arandela
    // and Tornillo of G1 ahead of Clavo of G2. The comparison shows -10000 for A1 because the
    // April sale separates March's close from the present stock.
    const StockCase cases[] = {
        // The period opens with the stock of the day before; earlier rows go.
        {"KardexArticulo", {}, kardex,
         {"01A1|2026-03-05|150000|130000|300000|260000", "01A1|2026-03-06|130000|90000|260000|180000",
          "01A1|2026-03-10|90000|60000|180000|120000", "01A1|2026-03-15|60000|70000|120000|140000",
          "01A1|2026-03-20|70000|270000|140000|640000", "01A2|2026-03-05|100000|90000|100000|90000",
          "01A2|2026-03-12|90000|80000|90000|80000", "02A1|2026-03-05|30000|20000|60000|40000"}},
        {"KardexArticulo", {{"Consolidado", Value(qint64(1))}}, "Group1 || '|' || trim(Numero) || '|' || SaldoAnterior || '|' || SaldoActual",
         {"A1|101|180000|160000", "A1|102|160000|150000", "A1|201|150000|110000", "A1|301|110000|80000", "A1|401|80000|90000",
          "A1|5001|90000|290000", "A2|101|100000|90000", "A2|302|90000|80000"}},
        // Both ends of the period stay.
        {"KardexArticulo", {}, "Group1 || '|' || Fecha", {"01A1|2026-03-06", "01A1|2026-03-10"},
         {{"mFechaI", Value(QDate(2026, 3, 6))}, {"mFechaF", Value(QDate(2026, 3, 10))}}},
        // The closing unit cost where units remain; the query's cost otherwise.
        {"SaldosInventario", {}, balances,
         {"01|A1|150000|210000|90000|270000|2.3704", "01|A3|0|0|0|0|0.5000", "01|A2|100000|0|20000|80000|1.0000",
          "02|A1|30000|0|10000|20000|2.0000"}},
        {"SaldosInventario", {{"Consolidado", Value(qint64(1))}, {"Todos", Value(qint64(1))}}, balances,
         {"|A1|180000|210000|100000|290000|2.3448", "|A2|100000|0|20000|80000|1.0000"}},
        {"SaldosInventario", {{"Consolidado", Value(qint64(2))}, {"Todos", Value(qint64(1))}}, "Bodega || CodigoArticulo",
         {"01A1", "01A2", "02A1"}},
        {"MovimientosInventario", {}, "Group1 || '|' || trim(Numero) || '|' || CodigoArticulo || '|' || Cantidad || '|' || Total",
         {"0101|101|A1|20000|40000", "0101|101|A2|10000|10000", "0103|301|A1|30000|60000", "0103|302|A2|10000|10000",
          "0105|401|A1|10000|20000", "0107|201|A1|40000|80000", "0110|5001|A1|200000|500000", "0201|102|A1|10000|20000"}},
        {"MovimientosInventario", {{"Consolidado", Value(qint64(1))}}, "Group1 || '|' || trim(Numero)",
         {"01|101", "01|101", "01|102", "03|301", "03|302", "05|401", "07|201", "10|5001"}},
        {"ExistenciasInventario", {}, "Bodega || CodigoArticulo || '|' || Existencia || '|' || Total || '|' || DifMinima",
         {"01A1|260000|520000|210000", "01A3|0|0|0", "01A2|80000|80000|80000", "02A1|20000|40000|-30000"}},
        {"ExistenciasInventario", {{"Consolidado", Value(qint64(1))}}, "Bodega || CodigoArticulo || '|' || Existencia || '|' || Total",
         {"A1|280000|560000", "A3|0|0", "A2|80000|80000"}},
        // The stock at the end of 5 March, by code or by name.
        {"ExistenciasFecha", {}, "Bodega || CodigoArticulo || '|' || Existencia", {"01A1|130000", "01A3|0", "01A2|90000", "02A1|20000"},
         {{"mFechaI", Value(QDate(2026, 3, 5))}}},
        {"ExistenciasFecha", {{"Consolidado", Value(qint64(1))}, {"OrdenNombre", Value(qint64(2))}},
         "CodigoArticulo || '|' || Existencia", {"A3|0", "A1|150000", "A2|90000"}, {{"mFechaI", Value(QDate(2026, 3, 5))}}},
        {"ComparacionFisicoSistema", {{"Consolidado", Value(qint64(1))}},
         "Bodega || CodigoArticulo || '|' || SaldoActual || '|' || Existencia || '|' || Diferencia",
         {"01A1|270000|260000|-10000", "01A3|0|0|0", "01A2|80000|80000|0", "02A1|20000|20000|0"}},
        {"LevantarInventario", {}, "Bodega || CodigoArticulo || '|' || SaldoActual", {"01A1|270000", "01A2|80000", "02A1|20000"}},
        {"LevantarInventario", {{"ExistenciaCero", Value(qint64(1))}}, "Bodega || CodigoArticulo || '|' || SaldoActual",
         {"01A1|270000", "01A3|0", "01A2|80000", "02A1|20000"}},
    };
    for (const StockCase& c : cases) {
        // Several cases share a key, so the columns are added to tell them apart in a failure.
        SCOPED_TRACE(std::string(c.key) + " " + c.columns);
        ScratchStore scratch(*year);
        const Run run = prepare(scratch, c.key, c.changes, c.options);
        ASSERT_EQ(run.data.tables.size(), 1);
        EXPECT_EQ(rows(run.data.tables.first(), QString::fromLatin1(c.columns)), c.expected);
    }
}

// A purchase stored first and two sales after it on the same day, the sales
// numbered below the purchase: the card runs in the order they were stored.
TEST_F(SecondReportDataTest, WithinADayTheKardexRunsInTheOrderDocumentsWereStored)
{
    // Storing order is the sole ordering that gives 502, 1, 2. Sorting by number or by CONTROL
    // would put the purchase last, and the detail ids run the opposite way, from Z2 back to Z9.
    // With a sale first the card would fall to -20000; in stored order it goes 40000, 20000, 0.
    year->executeScript(QStringLiteral(
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, Bodega) VALUES "
        "('Z9', '10', '     502', '2026-03-25', '         9', '01', '01'), "
        "('Z1', '03', '       1', '2026-03-25', '         1', '01', '01'), "
        "('Z2', '03', '       2', '2026-03-25', '         1', '01', '01');"
        "INSERT INTO DetArticulos (ID_DETARTICULO, CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto) VALUES "
        "(20, 'Z2', 'A3', '01', 20000, 0.5), (21, 'Z1', 'A3', '01', 20000, 0.5), (22, 'Z9', 'A3', '01', 40000, 0.5);"));
    expectCardOfA3(u"SaldoAnterior || '|' || SaldoActual || '|' || SaldoActualv"_qs,
                   {u"A3|502|0|40000|20000"_qs, u"A3|1|40000|20000|10000"_qs, u"A3|2|20000|0|0"_qs});
}

// The year's opening stock written again after a sale of its first day (a
// second carry-forward) still stands first on that day: the card never dips
// below what the day held.
TEST_F(SecondReportDataTest, TheOpeningStockStandsFirstOnItsDayWheneverItWasWritten)
{
    // The sale's rows are written before the opening's. The present stock is set to 10000, the net
    // of -10000 + 30000 - 10000, so that the stock worked back to the start of the period is 0.
    // The card then reads 30000, 20000, 10000, at half that in value; with the sale first it would
    // begin at -10000.
    year->executeScript(QStringLiteral(
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, Bodega) VALUES "
        "('Z1', '03', '       1', '2026-03-25', '         1', '01', '01'), "
        "('SALINV01', '10', 'SALINV01', '2026-03-25', '         9', '01', '01'), "
        "('Z2', '03', '       2', '2026-03-26', '         1', '01', '01');"
        "INSERT INTO DetArticulos (ID_DETARTICULO, CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto) VALUES "
        "(20, 'Z1', 'A3', '01', 10000, 0.5), (21, 'SALINV01', 'A3', '01', 30000, 0.5), "
        "(22, 'Z2', 'A3', '01', 10000, 0.5);"
        "UPDATE ControlBodegas SET Existencia = 10000 WHERE CodigoArticulo = 'A3';"));
    expectCardOfA3(u"SaldoActual || '|' || SaldoActualv"_qs,
                   {u"A3|SALINV01|30000|15000"_qs, u"A3|1|20000|10000"_qs, u"A3|2|10000|5000"_qs});
}

// Consolidated and per-warehouse variants agree on totals.
TEST_F(SecondReportDataTest, WarehouseVariantsAgreeOnTotals)
{
    // Quantities and values can be added over warehouses, unit costs cannot, so no cost column is
    // summed. For March the opening is 150000 + 30000 + 100000 = 280000 either way.
    const char* sums = "sum(SaldoAnterior) || '|' || sum(Entradas) || '|' || sum(Salidas) || '|' || sum(SaldoActualv)";
    const std::pair<const char*, const char*> reports[] = {{"SaldosInventario", sums},
                                                           {"ExistenciasInventario", "sum(Existencia) || '|' || sum(Total)"},
                                                           {"ExistenciasFecha", "sum(Existencia) || '|' || sum(Total)"},
                                                           {"MovimientosInventario", "sum(Cantidad) || '|' || sum(Total)"}};
    for (const auto& [key, columns] : reports) {
        SCOPED_TRACE(key);
        ScratchStore scratch(*year);
        // Both variants are prepared in one store and read afterwards, so the second must not
        // replace the tables of the first.
        const Run apart = prepare(scratch, key, {}, {{"Consolidado", Value(qint64(0))}});
        const Run together = prepare(scratch, key, {}, {{"Consolidado", Value(qint64(1))}});
        EXPECT_EQ(rows(apart.data.tables.first(), QString::fromLatin1(columns)),
                  rows(together.data.tables.first(), QString::fromLatin1(columns)));
    }
}

TEST_F(SecondReportDataTest, PriceListsAddTheCompanysTax)
{
    // The rate is in ten-thousandths of a percent: 130000 means 13 percent.
    struct PriceCase {
        const char* key;
        qint64 rateTenThousandths;
        const char* columns;
        QString expected;
    };
    const char* five = "quote(Precio1) || '|' || quote(Precio2) || '|' || quote(Precio3) || '|' || quote(Precio4) || '|' || quote(Precio5)";
    // At 13 percent 9.99 becomes 11.2887 and prints 11.29. The ties show the rounding rule: 0.125
    // at rate 0 gives 0.12, and 1.0 at 12.5 percent gives 1.125, hence 1.12. A missing price stays
    // NULL and does not turn into 0. ArticulosPrecio1Impuesto keeps the plain price beside the
    // taxed one, and MaestroArticulos neither taxes nor rounds, so 0.125 survives.
    const PriceCase cases[] = {
        {"ArticulosCostoPrecio", 130000, five, u"113.0|11.29|NULL|0.14|1.13"_qs},
        {"ArticulosUbicacion", 130000, five, u"113.0|11.29|NULL|0.14|1.13"_qs},
        // Halves go to the even digit; a rate of 0 only rounds.
        {"ArticulosCostoPrecio", 0, five, u"100.0|9.99|NULL|0.12|1.0"_qs},
        {"ArticulosCostoPrecio", 125000, five, u"112.5|11.24|NULL|0.14|1.12"_qs},
        {"ArticulosPrecio1Impuesto", 130000, "quote(Precio1) || '|' || quote(Precio1iva)", u"100.0|113.0"_qs},
        {"MaestroArticulos", 130000, five, u"100.0|9.99|NULL|0.125|1.0"_qs},
    };
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.rateTenThousandths));
        const PrepContext context{{}, Currency::fromRaw(c.rateTenThousandths), {}};
        ScratchStore scratch(*year);
        const Run run = prepare(scratch, c.key, {}, {}, &context);
        const QStringList got = rows(run.data.tables.first(), QStringLiteral("CodigoArticulo || '|' || %1").arg(QString::fromLatin1(c.columns)));
        // The list has the other articles as well, so the whole line of A1 is looked for among
        // them.
        EXPECT_TRUE(got.contains(u"A1|"_qs + c.expected)) << got.join(u' ').toStdString();
    }
}

// The cost list's stock is the warehouses' one, as every stock report gives
// it, whatever the article's own row holds.
TEST_F(SecondReportDataTest, TheCostListShowsTheWarehousesStock)
{
    // With the article's own figure at 0, the expected 280000 can come only from the warehouses,
    // 260000 + 20000.
    year->executeScript(QStringLiteral("UPDATE Articulos SET Existencia = 0"));
    ScratchStore scratch(*year);
    const Run run = prepare(scratch, "ArticulosCostoPrecio");
    EXPECT_EQ(rows(run.data.tables.first(), QStringLiteral("CodigoArticulo || '|' || Existencia")),
              (QStringList{u"A1|280000"_qs, u"A3|0"_qs, u"A2|80000"_qs}));
}

// The account a void leaves on a document is no account of the list.
TEST_F(SecondReportDataTest, TheAccountMasterTakesPercentAsEveryCode)
{
    year->executeScript(QStringLiteral("INSERT INTO Cuentas (Cuenta, Nombre, Vendedor, TipoCuenta, Zona) VALUES "
                                       "('0000000000', 'COMPROBANTE ANULADO', '01', 'T1', 'Z1')"));
    struct AccountCase {
        Values changes;
        QStringList expected;
    };
    // A lone "%" stands for all codes but is not a pattern: "0%" finds no salesperson, though 01
    // and 02 begin with 0. Filters combine, so zone Z2 with salesperson 02 leaves account 4. The
    // added account 0000000000 has type T1 and salesperson 01, and still stays out of the first
    // two lists.
    const AccountCase cases[] = {
        {{}, {"01|1", "01|2", "01|9", "02|3", "02|4"}},
        {{{"mTipo", Value(QStringLiteral("T1"))}}, {"01|1", "01|2", "02|4"}},
        {{{"mVendedor", Value(QStringLiteral("0%"))}}, {}},
        {{{"mZona", Value(QStringLiteral("Z2"))}, {"mVendedor", Value(QStringLiteral("02"))}}, {"02|4"}},
    };
    for (const AccountCase& c : cases) {
        ScratchStore scratch(*year);
        const Run run = prepare(scratch, "MaestroCuentas", c.changes);
        EXPECT_EQ(rows(run.data.tables.first(), QStringLiteral("Vendedor || '|' || trim(Cuenta)")), c.expected);
    }
}

TEST_F(SecondReportDataTest, TheSalesPivotSpreadsSalespeopleOverBandsOfSeven)
{
    {
        ScratchStore scratch(*year);
        const Run run = prepare(scratch, "VentasRangoFecha");
        ASSERT_EQ(run.data.tables.size(), 2);
        // The second table holds the headings of a band. TOTALES takes the column after the last
        // salesperson, V3 here, and the headings beyond it stay NULL, while unused amounts in the
        // first table are 0.
        EXPECT_EQ(rows(run.data.tables.at(1), QStringLiteral("Grupo || '|' || V1 || '|' || V2 || '|' || V3 || '|' || quote(V4)")),
                  QStringList{u"01|Ana|Beto|TOTALES|NULL"_qs});
        // Indice joins band and date. Sales are net of tax: Ana's 5 March is 1000000 - 100000 +
        // 200000 exempt = 1100000, and Beto's 100000 brings the row to 1200000. Rows keep the
        // order in which the query first met their date, so 12 March, sold by Beto alone, comes
        // after Ana's 15 March.
        EXPECT_EQ(rows(run.data.tables.at(0), QStringLiteral("Indice || '|' || F1 || '|' || F2 || '|' || F3 || '|' || F4")),
                  (QStringList{u"01_2026-03-05|1100000|100000|1200000|0"_qs, u"01_2026-03-06|2000000|0|2000000|0"_qs,
                               u"01_2026-03-10|3000000|0|3000000|0"_qs, u"01_2026-03-15|-1000000|0|-1000000|0"_qs,
                               u"01_2026-03-12|0|500000|500000|0"_qs}));
    }
    // Eight salespeople: a second band; a repeated salesperson and day adds up.
    storeQuery(u"SQLRepVtaResumenVendedorFecha"_qs,
               u"-- columns: Vendedor text, NombreVendedor text, Fecha date, Venta amount\n"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8)\n"
               "SELECT printf('%02d', i) AS Vendedor, 'V' || i AS NombreVendedor, '2026-03-01' AS Fecha, i * 10000 AS Venta\n"
               "FROM n WHERE :mFechaI IS NOT NULL\n"
               "UNION ALL SELECT '01', 'V1', '2026-03-01', 5 UNION ALL SELECT '08', 'V8', '2026-02-28', 7"_qs);
    {
        ScratchStore scratch(*year);
        const Run run = prepare(scratch, "VentasRangoFecha");
        // Seven salespeople fill V1 to V7 and push TOTALES into V8; the eighth opens band 02 in
        // V1.
        EXPECT_EQ(rows(run.data.tables.at(1), QStringLiteral("Grupo || '|' || V1 || '|' || quote(V7) || '|' || quote(V8)")),
                  (QStringList{u"01|V1|'V7'|'TOTALES'"_qs, u"02|V8|NULL|NULL"_qs}));
        EXPECT_EQ(rows(run.data.tables.at(1), QStringLiteral("V2")).last(), u"TOTALES"_qs);
        // Totals belong to one band. Band 01 sums 10000 to 70000 plus the repeated 5, which makes
        // 280005, and band 02 has 80000 by itself. The extra day of the eighth salesperson gets a
        // row of band 02 alone.
        EXPECT_EQ(rows(run.data.tables.at(0), QStringLiteral("Indice || '|' || F1 || '|' || F2 || '|' || F8")),
                  (QStringList{u"01_2026-03-01|10005|20000|280005"_qs, u"02_2026-03-01|80000|80000|0"_qs,
                               u"02_2026-02-28|7|7|0"_qs}));
    }
    // More salespeople than bands can hold: a clear error before any table.
    storeQuery(u"SQLRepVtaResumenVendedorFecha"_qs,
               u"-- columns: Vendedor text, NombreVendedor text, Fecha date, Venta amount\n"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 694)\n"
               "SELECT printf('%04d', i) AS Vendedor, 'V' || i AS NombreVendedor, '2026-03-01' AS Fecha, 1 AS Venta\n"
               "FROM n WHERE :mFechaI IS NOT NULL"_qs);
    ScratchStore scratch(*year);
    // The band number has two digits, and 99 bands of seven hold 693 salespeople; 694 would need a
    // hundredth.
    EXPECT_THROW(prepare(scratch, "VentasRangoFecha"), NvError);
    EXPECT_TRUE(scratch.tables().isEmpty());
}

TEST_F(SecondReportDataTest, TheSalesCostSummaryGoesByDate)
{
    ScratchStore scratch(*year);
    const Run run = prepare(scratch, "ResumenVentasCosto");
    // The net sale is 1100000 + 100000. The cost takes quantity times unit cost, 40000 + 10000 for
    // document 101 and 20000 for 102, so 70000. That leaves 1130000, or 94.17 percent of the sale.
    EXPECT_EQ(rows(run.data.tables.first(), QStringLiteral("Fecha || '|' || ValorVentaNeta || '|' || ValorCosto || '|' || "
                                                           "Utilidad || '|' || printf('%.2f', PorUV)"))
                  .first(),
              u"2026-03-05|1200000|70000|1130000|94.17"_qs);
}

TEST_F(SecondReportDataTest, AnOptionThatIsNoNumberRunsNothing)
{
    ScratchStore scratch(*year);
    // Text in a numeric option must stop the run before a scratch table is created, not pass for
    // 0.
    EXPECT_THROW(prepare(scratch, "SaldosInventario", {}, {{"Consolidado", Value(QStringLiteral("si"))}}), NvError);
    EXPECT_TRUE(scratch.tables().isEmpty());
}

// The reports print their figures end to end from a scripted dialog.
TEST_F(SecondReportDataTest, EachFamilyPrintsItsFigures)
{
    struct PrintCase {
        const char* report;
        const char* dialog;
        Values extra;
        QStringList texts;
    };
    // Printed texts have two decimals and put negatives in parentheses, so the credit note's
    // -1130000 reads (113.00) and the general total of 5700000 reads 570.00.
    const PrintCase cases[] = {
        {"LibroVentasContribuyente", "frmdlgPeriodoCuenta", {}, {"Cliente Uno", "339.00", "570.00", "(113.00)"}},
        {"LibroCompras", "frmdlgPeriodoCuenta", {}, {"Proveedor", "123.00", "30.00"}},
        {"LibroVentasConsumidor", "frmdlgPeriodoCuenta", {}, {"133.00", "200.00"}},
        {"KardexArticulo", "frmdlgPeriodoLineaGrupoArticuloBodega", {{"Consolidado", Value(qint64(0))}}, {"Tornillo", "Central"}},
        {"ArticulosCostoPrecio", "frmdlgLineaGrupoArticulo", {}, {"Tornillo", "113.00", "11.29"}},
        {"ResumenFecha", "frmdlgRangoFecha", {}, {"Ana", "Beto", "TOTALES", "120.00"}},
    };
    ReportRegistry registry;
    registerReportPreparations(registry, [this] { return company; });
    ComponentRegistry components;
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.report);
        Values values = dialogValues();
        for (const auto& [name, value] : c.extra)
            values[name] = value;
        // The values are copied into the factory because the registry keeps it beyond this pass,
        // when the local map is gone. The dialog offers the full set of values, whatever the
        // report uses.
        registry.addDialog(QString::fromLatin1(c.dialog), [values] {
            auto dialog = std::make_unique<ScriptedDialog>();
            for (const auto& [name, value] : values)
                dialog->item(name.c_str(), 1, value, qint16(typeOf(value)));
            return dialog;
        });
        RecordingOutput output;
        QStringList unavailable;
        // The callback collects names reported as unavailable, so an incomplete run fails by name.
        CatalogueRun run{registry, components, context(), {}, output, [&](const QString& name) { unavailable << name; }};
        runReport(QString::fromLatin1(c.report), run);
        EXPECT_TRUE(unavailable.isEmpty());
        EXPECT_TRUE(reporter->reports().isEmpty());
        // Stops the test here when nothing was previewed, before the pointer is used.
        ASSERT_TRUE(output.previewed);
        QStringList texts;
        for (const ItemRef& item : output.previewed->items())
            texts << item->text;
        for (const QString& expected : c.texts)
            EXPECT_TRUE(texts.contains(expected)) << expected.toStdString() << "\n" << texts.join(u'\n').toStdString();
        // The output is still alive at this point, so the printed page must not depend on the
        // scratch tables.
        EXPECT_EQ(scratchTables(*year), 0);
    }
}

}  // namespace
}  // namespace nv::report::test
