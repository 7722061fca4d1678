// The branch exchange on encrypted companies on disk: exporting a month of
// 5,000 documents (25,000 lines) from a year of 100,000 beside bare SQL
// running the same copies and key rewrites into an attached keyed file; and
// importing a day's file of 200 documents at a time, ten days, given per 1,000
// documents, first into a small year, then into one where the head office
// holds 100,000 other documents.
// The import's bare side is two companies alike: the program imports each
// file into one, bare prepared SQLite statements copy the same file into the
// other and store the same rows: it attaches the file with the key (one key
// derivation, which no import can skip) and, document by document, each in
// its own durable transaction as the program commits them (so that a killed
// import keeps whole documents), looks the key and the type and number up,
// checks the day is open, copies the header and the lines with the header's
// warehouse and the applications, moves each line's stock and last sale, the
// document's balance and its account's, and the type's counter. The sale type
// applies to no accounting, so neither side writes a journal entry. Both
// companies are compared at the end: the same rows or the benchmark fails.
// The import's check of every page of the file is given apart.
//     exchange_bench
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchCompany.h"
#include "bench/BenchFigure.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "exchange/sync/ExchangeFile.h"
#include "exchange/sync/ExchangeImport.h"
#include "exchange/sync/clsSincExport.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Maintenance.h"
#include "platform/prompts/Prompter.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

using namespace nv;
using bench::BareStatement;
using bench::fail;
using bench::millisecondsOf;
using bench::printFigure;

const int MonthDocuments = int(bench::sized(5000, 50));  // in March, PerDay a day from the 1st to the 25th
const int PerDay = MonthDocuments / 25;
const qint64 SmallYear = bench::sized(10000, 100);
const qint64 FullYear = bench::sized(100000, 200);
constexpr int Lines = 5;
constexpr int ExportRounds = 3;
constexpr int ImportDays = 10;  // of the month's 25, for each size of year

// Answers Yes and OK.
class QuietPrompter : public Prompter {
public:
    Answer message(const QString&, const QString&, Icon, Buttons buttons) override
    {
        return buttons == Buttons::YesNo || buttons == Buttons::NoYes ? Answer::Yes : Answer::Ok;
    }
    std::optional<QString> inputText(const QString&, const QString&, const QString&, bool) override { return {}; }
    std::optional<QString> openFile(const FileDialog&) override { return {}; }
    std::optional<QString> saveFile(const FileDialog&) override { return {}; }
};

int year()
{
    return QDate::currentDate().year();
}

void writeMasters(db::Connection& file)
{
    file.executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, AppInventarios, Gui) VALUES "
        "('01', 'Venta', 2, 1, 1, 1), ('02', 'Venta local', 2, 1, 1, 1), ('03', 'Venta directa', 2, 1, 1, 1);"
        "INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta) "
        "VALUES ('C1        ', 'Cliente', 0, 0, '01', '00', '00');"
        "WITH k(j) AS (VALUES (0), (1), (2), (3), (4)) INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, "
        "CostoPromedio, UseSerial) SELECT printf('ART%03d', j), 'Articulo', 1, 5, 0 FROM k;"
        "WITH k(j) AS (VALUES (0), (1), (2), (3), (4)) INSERT INTO ControlBodegas (CodigoArticulo, Bodega, "
        "Existencia) SELECT printf('ART%03d', j), '01', 1000000000000 FROM k"));
}

// Documents [from, to] of type `codigo` with five lines each: the first
// MonthDocuments in March, the others in the other months.
void fillYear(db::Connection& file, qint64 from, qint64 to, const QString& codigo)
{
    const auto run = [&](const QString& sql) {
        db::Command command(file, sql);
        command.bind(QStringLiteral("from"), Value(from)).bind(QStringLiteral("to"), Value(to));
        command.bind(QStringLiteral("codigo"), Value(codigo));
        command.bind(QStringLiteral("first"), Value(QDate(year(), 1, 1)));
        command.execute();
    };
    const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < :to)");
    const QString day = QStringLiteral(
        "CASE WHEN i <= %1 THEN date(:first, '+2 months', '+' || ((i - 1) / %2) || ' days') "
        "ELSE date(:first, '+' || (CASE WHEN i % 11 >= 2 THEN i % 11 + 1 ELSE i % 11 END) || ' months', "
        "'+' || (i % 28) || ' days') END").arg(MonthDocuments).arg(PerDay);
    db::Transaction tx(file);
    run(numbers + QStringLiteral(" INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, FechaLibro, Cuenta, FormaPago, "
                                 "Bodega, ValorBruto, ValorImpuesto, Saldo, \"User\", DateEdit) SELECT printf('%20d', i), "
                                 ":codigo, printf('%8d', i), ") + day + QStringLiteral(", ") + day +
        QStringLiteral(", 'C1        ', '04', '01', 1000000, 130000, 0, 'SUP', :first FROM n"));
    run(numbers + QStringLiteral(", k(j) AS (VALUES (0), (1), (2), (3), (4)) INSERT INTO DetArticulos (CONTROL, "
                                 "CodigoArticulo, Bodega, Cantidad, PrecioCosto, PrecioVenta, Naturaleza) SELECT "
                                 "printf('%20d', i), printf('ART%03d', j), '01', 10000, 5, 10, 2 FROM n, k WHERE "
                                 ":first IS NOT NULL AND :codigo IS NOT NULL"));
    tx.commit();
}

QDate march(int day)
{
    return QDate(year(), 3, day);
}

double exportMonth(clsEmpresa& company)
{
    clsSincExport exporter;
    exporter.setEmpresa(company.shared_from_this());
    exporter.setInclRecords(exchange::InclRecTrans);
    exporter.setInitDate(march(1));
    exporter.setEnddate(march(31));
    QFile::remove(exchange::filePath(company.FileName(), QStringLiteral("01"), march(1), march(31)));
    const double ms = millisecondsOf([&] { exporter.SincExportData(); });
    if (exporter.documentsCopied() != MonthDocuments)
        fail("the export did not copy the month");
    return ms;
}

// The same copies and rewrites by bare statements into a new keyed file.
double exportBare(const QString& yearPath, const QString& target, const QString& key)
{
    QFile::remove(target);
    db::OpenOptions options;
    options.key = key;
    options.presenceLock = false;
    const auto own = db::Connection::open(yearPath, options);
    sqlite3* db = own->nativeHandle();
    const char* tables[] = {"Transaccion", "DetArticulos", "DetDocumentos", "DetSeries", "DetRangoSeries",
                            "Articulos", "Series", "Cuentas"};
    const double ms = millisecondsOf([&] {
        // The handle may not create files: the new file is made empty and keyed first.
        db::OpenOptions create = options;
        create.create = true;
        db::Connection::open(target, create)->close();
        BareStatement attach(db, "ATTACH DATABASE ? AS nve KEY ?");
        attach.text(1, target).text(2, key).run();
        for (const char* table : tables)
            BareStatement(db, QStringLiteral("CREATE TABLE nve.%1 AS SELECT * FROM main.%1 WHERE 0")
                                  .arg(QLatin1String(table)).toUtf8().constData())
                .run();
        BareStatement(db, "BEGIN IMMEDIATE").run();
        BareStatement(db, "INSERT INTO nve.Transaccion SELECT * FROM main.Transaccion WHERE Fecha BETWEEN ? AND ?")
            .text(1, march(1).toString(Qt::ISODate))
            .text(2, march(31).toString(Qt::ISODate))
            .run();
        const char* copies[] = {
            "INSERT INTO nve.DetArticulos SELECT * FROM main.DetArticulos WHERE Control IN (SELECT Control FROM nve.Transaccion)",
            "INSERT INTO nve.DetDocumentos SELECT * FROM main.DetDocumentos WHERE Control IN (SELECT Control FROM nve.Transaccion)",
            "INSERT INTO nve.DetSeries SELECT * FROM main.DetSeries WHERE ID_DETARTICULO IN (SELECT ID_DETARTICULO FROM nve.DetArticulos)",
            "INSERT INTO nve.DetRangoSeries SELECT * FROM main.DetRangoSeries WHERE ID_DETARTICULO IN (SELECT ID_DETARTICULO FROM nve.DetArticulos)",
            "INSERT INTO nve.Articulos SELECT * FROM main.Articulos WHERE CodigoArticulo IN (SELECT CodigoArticulo FROM nve.DetArticulos)",
            "INSERT INTO nve.Series SELECT * FROM main.Series WHERE ID_SERIE IN (SELECT ID_SERIE FROM nve.DetSeries)",
            "INSERT INTO nve.Cuentas SELECT * FROM main.Cuentas WHERE Cuenta IN (SELECT Cuenta FROM nve.Transaccion)",
            "UPDATE nve.Transaccion SET Control = substr('                    ' || ('B' || '01' || 'C' || trim(Control)), -20)",
            "UPDATE nve.DetArticulos SET Control = substr('                    ' || ('B' || '01' || 'C' || trim(Control)), -20)",
            "UPDATE nve.DetDocumentos SET Control = substr('                    ' || ('B' || '01' || 'C' || trim(Control)), -20)",
            "COMMIT",
            "DETACH DATABASE nve"};
        for (const char* sql : copies)
            BareStatement(db, sql).run();
    });
    own->close();
    return ms;
}

// Imports the documents of the file into the receiving company's year; answers the milliseconds.
double importFile(const std::shared_ptr<clsAnno>& receiver, const QString& path, int documents)
{
    ExchangeImport import(receiver);
    struct Count : ImportRows {
        int copied = 0;
        void clearRows() override {}
        int addRow(const QString&, const QString&) override { return 0; }
        void setDocumento(int, const QString&) override {}
        void setResultado(int, const QString& resultado) override { copied += resultado == ExchangeImport::Copied; }
    } rows;
    const double ms = millisecondsOf([&] {
        import.open(path);
        import.importar(QStringLiteral("01"), rows);
    });
    if (rows.copied != documents)
        fail("the import did not copy every document");
    return ms;
}

// The bare copy of the file's documents into `year`, as the comment at the top
// tells; answers the milliseconds.
double importBare(db::Connection& year, const QString& path, const QString& key, const QString& user, int documents)
{
    sqlite3* db = year.nativeHandle();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    int copied = 0;
    const double ms = millisecondsOf([&] {
        BareStatement(db, "ATTACH DATABASE ? AS nve KEY ?").text(1, path).text(2, key).run();
        {
            BareStatement keys(db, "SELECT CONTROL FROM nve.Transaccion ORDER BY CONTROL");
            BareStatement begin(db, "BEGIN IMMEDIATE");
            BareStatement commit(db, "COMMIT");
            BareStatement rollback(db, "ROLLBACK");
            BareStatement exists(db, "SELECT 1 FROM main.Transaccion WHERE CONTROL = ?");
            BareStatement header(db, "SELECT Codigo, Numero, Fecha, Cuenta, Bodega, ValorBruto + ValorExento + "
                                     "ValorImpuesto - ValorDescuento FROM nve.Transaccion WHERE CONTROL = ?");
            BareStatement sameNumber(db, "SELECT 1 FROM main.Transaccion WHERE Codigo = ? AND Numero = ?");
            BareStatement closedDay(db, "SELECT 1 FROM main.LockDates WHERE substr(Fecha, 1, 10) = ?");
            // A blank code is stored as the program stores a master it did not name.
            BareStatement copyHeader(
                db, "INSERT INTO main.Transaccion (Codigo, CONTROL, Numero, Fecha, Cuenta, SubCuenta, FormaPago, "
                    "CodigoFlujo, CuentaEfectivo, Vendedor, ValorBruto, ValorDescuento, ValorExento, ValorImpuesto, "
                    "ValorPercepcion, ValorAjeno, FechaLibro, NumeroFin, Bodega, EnlaceBodega, Concepto, Referencia, "
                    "Nombre, Estatus, Tipo, \"User\", DateEdit, Saldo) SELECT Codigo, CONTROL, Numero, Fecha, Cuenta, "
                    "ifnull(nullif(trim(SubCuenta), ''), ''), FormaPago, ifnull(nullif(trim(CodigoFlujo), ''), ''), "
                    "ifnull(nullif(trim(CuentaEfectivo), ''), ''), ifnull(nullif(trim(Vendedor), ''), ''), ValorBruto, "
                    "ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, 0, ifnull(FechaLibro, Fecha), "
                    "NumeroFin, Bodega, CASE WHEN trim(ifnull(EnlaceBodega, '')) = '' THEN '  ' ELSE EnlaceBodega END, "
                    "Concepto, Referencia, Nombre, 0, Tipo, ?, ?, 0 FROM nve.Transaccion WHERE CONTROL = ?");
            BareStatement copyLines(
                db, "INSERT INTO main.DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, "
                    "PrecioVenta, Descuento, Referencia, Naturaleza, TextCustom1, TextCustom2, TextCustom3, "
                    "TextCustom4, TextCustom5, TextCustom6, TextCustom7, TextCustom8, TextCustom9, TextCustom10) "
                    "SELECT CONTROL, CodigoArticulo, ?, Cantidad, PrecioCosto, PrecioVenta, Descuento, Referencia, "
                    "Naturaleza, '', '', '', '', '', '', '', '', '', '' FROM nve.DetArticulos WHERE CONTROL = ? "
                    "ORDER BY rowid");
            BareStatement copyApplications(
                db, "INSERT INTO main.DetDocumentos (CONTROL, Fecha, Numero, SaldoAnterior, ValorTotal) SELECT "
                    "CONTROL, Fecha, Numero, SaldoAnterior, ValorTotal FROM nve.DetDocumentos WHERE CONTROL = ? "
                    "ORDER BY rowid");
            BareStatement lines(db, "SELECT CodigoArticulo, Cantidad, PrecioVenta FROM nve.DetArticulos "
                                    "WHERE CONTROL = ? ORDER BY rowid");
            BareStatement lastSale(db, "UPDATE main.Articulos SET FechaUltVenta = ?, ValorUltVenta = ? "
                                       "WHERE CodigoArticulo = ?");
            BareStatement stock(db, "UPDATE main.ControlBodegas SET Existencia = Existencia - ? "
                                    "WHERE Bodega = ? AND CodigoArticulo = ?");
            BareStatement saldo(db, "UPDATE main.Transaccion SET Saldo = Saldo + ? WHERE CONTROL = ?");
            BareStatement balance(db, "UPDATE main.Cuentas SET SaldoCliente = SaldoCliente + ? WHERE Cuenta = ?");
            BareStatement counter(db, "UPDATE main.TipoTransaccion SET Correlativo = ? WHERE Codigo = ?");
            const auto found = [](BareStatement& select) {
                const bool row = sqlite3_step(select.handle()) == SQLITE_ROW;
                sqlite3_reset(select.handle());
                return row;
            };
            const auto column = [](BareStatement& select, int index) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select.handle(), index)));
            };
            while (sqlite3_step(keys.handle()) == SQLITE_ROW) {
                const QString control = column(keys, 0);
                begin.run();
                exists.text(1, control);
                header.text(1, control);
                if (found(exists) || sqlite3_step(header.handle()) != SQLITE_ROW) {
                    sqlite3_reset(header.handle());
                    rollback.run();
                    continue;
                }
                const QString codigo = column(header, 0);
                const QString numero = column(header, 1);
                const QString fecha = column(header, 2).left(10);
                const QString cuenta = column(header, 3);
                const QString bodega = column(header, 4);
                const qint64 total = sqlite3_column_int64(header.handle(), 5);
                sqlite3_reset(header.handle());
                if (found(sameNumber.text(1, codigo).text(2, numero)) || found(closedDay.text(1, fecha))) {
                    rollback.run();
                    continue;
                }
                copyHeader.text(1, user).text(2, today).text(3, control).run();
                copyLines.text(1, bodega).text(2, control).run();
                copyApplications.text(1, control).run();
                lines.text(1, control);
                while (sqlite3_step(lines.handle()) == SQLITE_ROW) {
                    const QString articulo = column(lines, 0);
                    const qint64 cantidad = sqlite3_column_int64(lines.handle(), 1);
                    const double precio = sqlite3_column_double(lines.handle(), 2);
                    lastSale.text(1, fecha).real(2, precio).text(3, articulo).run();
                    stock.integer(1, cantidad).text(2, bodega).text(3, articulo).run();
                }
                sqlite3_reset(lines.handle());
                saldo.integer(1, total).text(2, control).run();
                balance.integer(1, total).text(2, cuenta).run();
                counter.text(1, numero).text(2, codigo).run();
                commit.run();
                ++copied;
            }
        }
        BareStatement(db, "DETACH DATABASE nve").run();
    });
    if (copied != documents)
        fail("the bare import did not copy every document");
    return ms;
}

// The rows an import writes, as one text, to hold the two companies alike.
QString importedRows(db::Connection& year)
{
    sqlite3* db = year.nativeHandle();
    BareStatement select(
        db, "SELECT (SELECT count(*) || '/' || total(Saldo) || '/' || group_concat(length(Concepto || Referencia || "
            "Nombre || NumeroFin || EnlaceBodega || SubCuenta || CodigoFlujo || \"User\"), '') FROM Transaccion) || "
            "'|' || (SELECT count(*) || '/' || group_concat(Bodega || Cantidad || length(Referencia), '') FROM "
            "DetArticulos) || '|' || (SELECT group_concat(Existencia, ',') FROM ControlBodegas) || '|' || "
            "(SELECT group_concat(ifnull(FechaUltVenta, '') || ValorUltVenta, ',') FROM Articulos) || '|' || "
            "(SELECT group_concat(SaldoCliente, ',') FROM Cuentas) || '|' || (SELECT group_concat(Correlativo, ',') "
            "FROM TipoTransaccion)");
    if (sqlite3_step(select.handle()) != SQLITE_ROW)
        fail("the rows could not be read", db);
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select.handle(), 0)));
}

// Milliseconds of the import's check of every page of the file at `path`.
double checkPages(const QString& path, const QString& key)
{
    db::OpenOptions options;
    options.key = key;
    options.readOnly = true;
    options.presenceLock = false;
    const auto file = db::Connection::open(path, options);
    double ms = 0;
    ms = millisecondsOf([&] {
        if (!db::quickCheck(*file))
            fail("a good file failed its check");
    });
    file->close();
    return ms;
}

// The processor time of the process so far, in milliseconds: what the work
// costs on its own, without the disk's waits that a shared machine stretches.
double processorMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

QString exportDays(clsEmpresa& branch, int firstDay, int lastDay)
{
    clsSincExport exporter;
    exporter.setEmpresa(branch.shared_from_this());
    exporter.setInclRecords(exchange::InclRecTrans);
    exporter.setInitDate(march(firstDay));
    exporter.setEnddate(march(lastDay));
    exporter.SincExportData();
    return exchange::filePath(branch.FileName(), QStringLiteral("01"), march(firstDay), march(lastDay));
}

void prepare(bench::BenchCompany& company)
{
    writeMasters(*company.year->Connection());
    clsTransacciones::of(*company.year).TipoTransacciones().Refresh();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    PrompterScope quiet(std::make_shared<QuietPrompter>());
    bench::BenchCompany branch;
    bench::BenchCompany head;
    bench::BenchCompany bareHead;
    prepare(branch);
    prepare(head);
    prepare(bareHead);
    branch.company->GlobalPropertySet(QStringLiteral("System"), QStringLiteral("ID"), QStringLiteral("01"));
    const QString key = branch.company->databasePassword();
    const QString yearPath = branch.year->FileName();
    const QString bareTarget = branch.disk.filePath(QStringLiteral("bare.nve"));
    db::Connection& branchYear = *branch.year->Connection();

    std::printf("exchange_bench: encrypted companies on disk\n");
    // The two ways run in turns, and each keeps its best round, so that the
    // disk's mood (other work on the machine) weighs on both alike.
    const auto exportRounds = [&] {
        double project = 1e12;
        double bare = 1e12;
        for (int round = 0; round < ExportRounds; ++round) {
            project = std::min(project, exportMonth(*branch.company));
            bare = std::min(bare, exportBare(yearPath, bareTarget, key));
        }
        return std::pair{project, bare};
    };
    // A day's file (PerDay documents) imported by the program into one head
    // office and by bare statements into the other, in turns for ImportDays
    // days; the sums are given per 1,000 documents. Many short turns spread a
    // durable commit's swings over both.
    const QString headKey = head.company->databasePassword();
    QString user;
    double dayChecks = 0;
    struct ImportFigures {
        double project = 0;
        double bare = 0;
        double projectProcessor = 0;
        double bareProcessor = 0;
    };
    const auto importRounds = [&](int firstDay) {
        ImportFigures figures;
        for (int day = firstDay; day < firstDay + ImportDays; ++day) {
            const QString file = exportDays(*branch.company, day, day);
            const double start = processorMilliseconds();
            figures.project += importFile(head.year, file, PerDay);
            const double between = processorMilliseconds();
            if (user.isEmpty()) {
                BareStatement stored(head.year->Connection()->nativeHandle(), "SELECT \"User\" FROM Transaccion");
                if (sqlite3_step(stored.handle()) == SQLITE_ROW)
                    user = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stored.handle(), 0)));
            }
            const double bareStart = processorMilliseconds();
            figures.bare += importBare(*bareHead.year->Connection(), file, headKey, user, PerDay);
            figures.projectProcessor += between - start;
            figures.bareProcessor += processorMilliseconds() - bareStart;
            dayChecks += checkPages(file, headKey);
        }
        if (importedRows(*head.year->Connection()) != importedRows(*bareHead.year->Connection()))
            fail("the bare import did not store the rows the program stored");
        const double perThousand = 1000.0 / (PerDay * ImportDays);
        for (double* figure : {&figures.project, &figures.bare, &figures.projectProcessor, &figures.bareProcessor})
            *figure *= perThousand;
        return figures;
    };
    fillYear(branchYear, 1, SmallYear, QStringLiteral("01"));
    exportMonth(*branch.company);  // warm-up
    const auto [exportSmall, bareSmall] = exportRounds();
    fillYear(branchYear, SmallYear + 1, FullYear, QStringLiteral("01"));
    const auto [exportLarge, bareLarge] = exportRounds();
    printFigure("export a month of 5,000 documents, year 10,000", exportSmall, bareSmall);
    printFigure("export a month of 5,000 documents, year 100,000", exportLarge, bareLarge);

    const double monthCheck =
        checkPages(exchange::filePath(branch.company->FileName(), QStringLiteral("01"), march(1), march(31)), key);

    const ImportFigures small = importRounds(1);
    for (bench::BenchCompany* office : {&head, &bareHead})
        fillYear(*office->year->Connection(), 2 * FullYear + 1, 3 * FullYear, QStringLiteral("02"));
    const ImportFigures large = importRounds(1 + ImportDays);
    printFigure("import 1,000 five-line documents, small year", small.project, small.bare);
    printFigure("import 1,000 five-line documents, year 100,000", large.project, large.bare);
    printFigure("  the same, processor time, small year", small.projectProcessor, small.bareProcessor);
    printFigure("  the same, processor time, year 100,000", large.projectProcessor, large.bareProcessor);
    std::printf("  %-46s %8.2f ms a day's file, %8.2f ms the month's\n", "the import's check of every page",
                dayChecks / (2 * ImportDays), monthCheck);
    std::printf("  %-46s export %6.2f x   import %6.2f x\n", "cost as the year grows (full / small)",
                exportLarge / exportSmall, large.project / small.project);
    branch.year.reset();
    head.year.reset();
    bareHead.year.reset();
    branch.company->CloseEmpresa();
    head.company->CloseEmpresa();
    bareHead.company->CloseEmpresa();
    return 0;
}
