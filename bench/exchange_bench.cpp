// The branch exchange on encrypted companies on disk: exporting a month of
// 5,000 documents (25,000 lines) from a year of 100,000 beside bare SQL
// running the same copies and key rewrites into an attached keyed file; and
// importing a day's file of 200 documents at a time, ten days, beside bare
// SQLCipher opening the same file and reading its documents and lines, and
// AddOneTransaccion alone storing as many, given per 1,000 documents. Both
// first in a small year, then in the full one.
// The import's baseline stores by the project's own add; opening a keyed file
// costs the engine one key derivation, which no import can skip.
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
#include "platform/prompts/Prompter.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cstdio>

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
        return buttons == Buttons::YesNo ? Answer::Yes : Answer::Ok;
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

// Opens the file by bare SQLCipher with the company's key and reads every
// column of its documents and lines; answers the milliseconds.
double readFileBare(const QString& path, const QString& key)
{
    return millisecondsOf([&] {
        sqlite3* db = bench::bareOpenKeyed(path, key, SQLITE_OPEN_READONLY);
        if (bench::bareReadAll(db, "SELECT * FROM Transaccion") != PerDay
            || bench::bareReadAll(db, "SELECT * FROM DetArticulos") != PerDay * Lines)
            fail("the bare read did not find the day's documents", db);
        sqlite3_close(db);
    });
}

// The same documents built beforehand (another type, so that their numbers are free) and stored one by one.
// The import stores the branch's texts as they come, and the fill leaves the
// texts it does not name to the schema's blanks: the documents built here
// carry the same blanks, so that both ways store rows of one size.
double addAlone(clsAnno& receiver, int first, int count)
{
    clsTransacciones& documents = clsTransacciones::of(receiver);
    QList<TransaccionPtr> built;
    for (int i = first; i < first + count; ++i) {
        auto document = std::make_shared<clsTransaccion>();
        document->setCONTROL(documents.GetCorrel());
        document->setCodigo(documents.TipoTransacciones().Item(QStringLiteral("03")));
        document->setNumero(QString::number(i).rightJustified(8));
        document->setFecha(march(1 + (i - 1) / PerDay));
        document->setFechaLibro(document->Fecha());
        document->setCuenta(documents.Cuentas().Item(QStringLiteral("C1        ")));
        document->setFormaPago(documents.FormaPagos().Item(QStringLiteral("04")));
        document->setBodega(documents.Articulos().Bodegas().Item(QStringLiteral("01")));
        document->setValorBruto(Currency::fromInt(100));
        document->setValorImpuesto(Currency::fromInt(13));
        document->setNumeroFin(QString(8, u' '));
        document->setConcepto(QString(255, u' '));
        document->setReferencia(QString(50, u' '));
        document->setNombre(QString(50, u' '));
        for (int j = 0; j < Lines; ++j) {
            auto line = std::make_shared<clsDetArticulo>();
            line->setCodigoArticulo(documents.Articulos().Item(QStringLiteral("ART%1").arg(j, 3, 10, QLatin1Char('0'))));
            line->setBodega(document->Bodega());
            line->setCantidad(Currency::fromInt(1));
            line->setPrecioCosto(5);
            line->setPrecioVenta(10);
            line->setNaturaleza(2);
            line->setReferencia(QString(50, u' '));
            document->TransaccionArticulos()->add(line);
        }
        built.append(document);
    }
    return millisecondsOf([&] {
        for (const TransaccionPtr& document : built)
            if (!documents.AddOneTransaccion(document))
                fail("a document was not stored");
    });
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
    prepare(branch);
    prepare(head);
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
    // A day's file (PerDay documents) imported, then as many documents stored
    // alone, in turns for ImportDays days; the sums are given per 1,000
    // documents. Many short turns spread a durable commit's swings over both.
    int alone = 1;
    const QString headKey = head.company->databasePassword();
    double fileOpens = 0;
    const auto importRounds = [&](int firstDay) {
        double project = 0;
        double bare = 0;
        for (int day = firstDay; day < firstDay + ImportDays; ++day) {
            const QString file = exportDays(*branch.company, day, day);
            project += importFile(head.year, file, PerDay);
            const double opened = readFileBare(file, headKey);
            fileOpens += opened;
            bare += opened + addAlone(*head.year, alone, PerDay);
            alone += PerDay;
        }
        const double perThousand = 1000.0 / (PerDay * ImportDays);
        return std::pair{project * perThousand, bare * perThousand};
    };
    fillYear(branchYear, 1, SmallYear, QStringLiteral("01"));
    exportMonth(*branch.company);  // warm-up
    const auto [exportSmall, bareSmall] = exportRounds();
    fillYear(branchYear, SmallYear + 1, FullYear, QStringLiteral("01"));
    const auto [exportLarge, bareLarge] = exportRounds();
    printFigure("export a month of 5,000 documents, year 10,000", exportSmall, bareSmall);
    printFigure("export a month of 5,000 documents, year 100,000", exportLarge, bareLarge);

    const auto [importSmall, aloneSmall] = importRounds(1);
    fillYear(*head.year->Connection(), 2 * FullYear + 1, 3 * FullYear, QStringLiteral("02"));
    const auto [importLarge, aloneLarge] = importRounds(1 + ImportDays);
    printFigure("import 1,000 five-line documents, small year", importSmall, aloneSmall);
    printFigure("import 1,000 five-line documents, year 100,000", importLarge, aloneLarge);
    std::printf("  %-46s %8.2f ms a file, in the bare side\n", "bare open and read of a day's file",
                fileOpens / (2 * ImportDays));
    std::printf("  %-46s export %6.2f x   import %6.2f x\n", "cost as the year grows (full / small)",
                exportLarge / exportSmall, importLarge / importSmall);
    branch.year.reset();
    head.year.reset();
    branch.company->CloseEmpresa();
    head.company->CloseEmpresa();
    return 0;
}
