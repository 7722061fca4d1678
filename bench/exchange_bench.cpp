// The branch exchange on encrypted companies on disk: exporting a month of
// 5,000 documents (25,000 lines) from a year of 10,000 and of 100,000 beside
// bare SQL making the same file in its fastest correct form (set-based copies
// from the year into the file attached under the key, the keys rewritten as
// they are copied, the same seal, one transaction; both files must hold the
// same rows); and importing five-line documents into a head office: a month's
// file of 5,000 into a year of 95,000 documents, then a file of 1,000 into the
// year of 100,000 it makes, given per 1,000 documents.
// The import's bare sides are more head offices alike: bare prepared
// SQLite statements copy the same file into each and store the same rows. As
// the program does, they open the file on a connection of their own (one key
// derivation, which no import can skip) and, document by document, look the
// key and the type and number up, check the day is open, copy the header and
// the lines with the header's warehouse and the applications, move each
// line's stock and last sale, the document's balance and its account's, and
// the type's counter. One commits each document in its own transaction
// (plain BEGIN), the other the whole file in one; the program's figure is set
// against the second. The program and the second take ImportRounds turns, each
// turn into head offices of their own, and each keeps its best turn, so that a
// slow spell of a shared machine weighs on both alike. The sale type applies
// to no accounting, so no side writes a journal entry. The offices are
// compared after each turn: the same rows or the benchmark fails. While the
// program imports, another workstation
// (a process of its own) saves every few milliseconds; its longest wait for
// the year is given. The import's check of every page of the file is given apart.
//     exchange_bench
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchCompany.h"
#include "bench/BenchFigure.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/SchemaFile.h"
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
#include "platform/db/RowDigest.h"
#include "platform/prompts/Prompter.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSocketNotifier>
#include <QTextStream>
#include <QThread>
#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <ctime>
#include <vector>

namespace {

using namespace nv;
using bench::BareStatement;
using bench::fail;
using bench::millisecondsOf;
using bench::printFigure;

const int MonthDocuments = int(bench::sized(5000, 50));  // in March, PerDay a day from the 1st to the 25th
const int PerDay = MonthDocuments / 25;
// The next ones in February, a fifth of them a day from the 1st to the 5th.
const int ThousandDocuments = int(bench::sized(1000, 20));
const qint64 SmallYear = bench::sized(10000, 100);
const qint64 FullYear = bench::sized(100000, 200);
// The head office's own documents before the month comes in.
const qint64 OfficeYear = FullYear - MonthDocuments;
constexpr int ExportRounds = 5;
constexpr int ImportRounds = 3;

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
// MonthDocuments in March, the next ThousandDocuments in February, the others
// in the other months.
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
        "WHEN i <= %3 THEN date(:first, '+1 months', '+' || ((i - %1 - 1) / %4) || ' days') "
        "ELSE date(:first, '+' || (CASE WHEN i % 10 >= 1 THEN i % 10 + 2 ELSE 0 END) || ' months', "
        "'+' || (i % 28) || ' days') END")
                            .arg(MonthDocuments)
                            .arg(PerDay)
                            .arg(MonthDocuments + ThousandDocuments)
                            .arg(ThousandDocuments / 5);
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

// The program's export of March; answers the milliseconds.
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

QString quotedName(const QString& name)
{
    return u'"' + name + u'"';
}

// What the bare export writes, read before it is timed from a file the
// program exported: the statements that make the file's tables and indexes,
// under the alias "nve"; the copies of the month's rows, each with its column
// list and its keys rewritten on the way; the tables the seal covers, in the
// order it takes them; the manifest's values but the counts and the digest.
struct BareExport {
    QStringList schema;
    QStringList copies;
    QStringList sealed;
    QList<QPair<QString, QString>> manifest;
};

BareExport bareExport(sqlite3* exported, const QStringList& yearTables)
{
    BareExport plan;
    plan.sealed = yearTables;
    BareStatement objects(exported, "SELECT type, sql FROM sqlite_master WHERE sql IS NOT NULL AND "
                                    "name <> 'nv_exchange' AND name NOT LIKE 'sqlite%' ORDER BY rowid");
    while (sqlite3_step(objects.handle()) == SQLITE_ROW) {
        const QString type = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(objects.handle(), 0)));
        QString sql = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(objects.handle(), 1)));
        // "CREATE [UNIQUE] TABLE|INDEX name": the name goes into the attached file.
        const QString word = type == u"table" ? QStringLiteral("TABLE ") : QStringLiteral("INDEX ");
        const qsizetype at = sql.indexOf(word, 0, Qt::CaseInsensitive);
        if (at < 0)
            fail("an object of the exchange file has no name");
        plan.schema << sql.insert(at + word.size(), QStringLiteral("nve."));
    }
    const auto columnsOf = [&](const char* table) {
        QStringList names;
        const QByteArray pragma = QStringLiteral("PRAGMA table_info(\"%1\")").arg(QLatin1String(table)).toUtf8();
        BareStatement columns(exported, pragma.constData());
        while (sqlite3_step(columns.handle()) == SQLITE_ROW)
            names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(columns.handle(), 1)));
        return names;
    };
    const QString key = QStringLiteral("substr('                    ' || ('B01C' || trim(%1)), -20)");
    const QString month = QStringLiteral("Fecha BETWEEN '%1' AND '%2'")
                              .arg(march(1).toString(Qt::ISODate), march(31).toString(Qt::ISODate));
    const QString ofMonth = QStringLiteral("Control IN (SELECT Control FROM main.Transaccion WHERE %1)").arg(month);
    const QString ofLines = QStringLiteral("ID_DETARTICULO IN (SELECT ID_DETARTICULO FROM nve.DetArticulos)");
    const struct {
        const char* table;
        QString where;
        QStringList keys;
    } copies[] = {
        {"Transaccion", month, {QStringLiteral("control")}},
        {"DetArticulos", ofMonth, {QStringLiteral("control")}},
        {"DetDocumentos", ofMonth, {QStringLiteral("control"), QStringLiteral("numero")}},
        {"DetSeries", ofLines, {}},
        {"DetRangoSeries", ofLines, {}},
        {"Articulos", QStringLiteral("CodigoArticulo IN (SELECT CodigoArticulo FROM nve.DetArticulos)"), {}},
        {"Series", QStringLiteral("ID_SERIE IN (SELECT ID_SERIE FROM nve.DetSeries)"), {}},
        {"Cuentas", QStringLiteral("Cuenta IN (SELECT Cuenta FROM nve.Transaccion)"), {}},
    };
    for (const auto& copy : copies) {
        QStringList names;
        QStringList values;
        for (const QString& name : columnsOf(copy.table)) {
            names << quotedName(name);
            values << (copy.keys.contains(name.toLower()) ? key.arg(quotedName(name)) : quotedName(name));
        }
        plan.copies << QStringLiteral("INSERT INTO nve.%1 (%2) SELECT %3 FROM main.%1 WHERE %4")
                           .arg(QLatin1String(copy.table), names.join(u','), values.join(u','), copy.where);
    }
    BareStatement manifest(exported, "SELECT Clave, Valor FROM nv_exchange ORDER BY rowid");
    while (sqlite3_step(manifest.handle()) == SQLITE_ROW) {
        const QString clave = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(manifest.handle(), 0)));
        const QString valor = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(manifest.handle(), 1)));
        if (!clave.startsWith(QLatin1String("Filas:")) && clave != u"Digest")
            plan.manifest.append({clave, valor});
    }
    return plan;
}

// The manifest value `clave` of the exchange file open on `file`.
QString manifestValue(sqlite3* file, const char* clave)
{
    BareStatement select(file, "SELECT Valor FROM nv_exchange WHERE Clave = ?");
    select.text(1, QString::fromLatin1(clave));
    if (sqlite3_step(select.handle()) != SQLITE_ROW)
        fail("the exchange file has no manifest");
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select.handle(), 0)));
}

// The fastest correct form of the same export by bare statements: an empty
// file attached to the year under the key (one key derivation), its tables and
// indexes, one set-based copy per table with the keys rewritten as they are
// copied, the seal over every row of every table (the same bytes the program
// hashes) and the manifest, in one transaction; the file takes its name only
// when complete. Answers the milliseconds; the digest goes to `digest`.
double exportBare(sqlite3* year, const BareExport& plan, const QString& target, const QString& key, QString& digest)
{
    QFile::remove(target);
    const QString work = target + QStringLiteral(".work");
    const double ms = millisecondsOf([&] {
        // The year's handle may not create files: an empty one is a database to SQLite.
        QFile empty(work);
        if (!empty.open(QIODevice::WriteOnly))
            fail("the bare export could not make its file");
        empty.close();
        BareStatement(year, "ATTACH DATABASE ? AS nve KEY ?").text(1, work).text(2, key).run();
        BareStatement(year, "BEGIN IMMEDIATE").run();
        for (const QString& sql : plan.schema)
            BareStatement(year, sql.toUtf8().constData()).run();
        for (const QString& sql : plan.copies)
            BareStatement(year, sql.toUtf8().constData()).run();
        db::Sha256 hash;
        QMap<QString, qint64> counts;
        std::string bytes;
        const auto addNumber = [&bytes](qint64 number) {
            const qint64 big = qToBigEndian(number);
            bytes.append(reinterpret_cast<const char*>(&big), sizeof big);
        };
        for (const QString& table : plan.sealed) {
            hash.addData(table.toUtf8());
            const QByteArray select = QStringLiteral("SELECT * FROM \"nve\".\"%1\" ORDER BY rowid").arg(table).toUtf8();
            BareStatement rows(year, select.constData());
            sqlite3_stmt* row = rows.handle();
            qint64& count = counts[table];
            while (sqlite3_step(row) == SQLITE_ROW) {
                ++count;
                bytes.clear();
                for (int i = 0, columns = sqlite3_column_count(row); i < columns; ++i) {
                    const int type = sqlite3_column_type(row, i);
                    addNumber(type);
                    if (type == SQLITE_INTEGER) {
                        addNumber(sqlite3_column_int64(row, i));
                    } else if (type == SQLITE_FLOAT) {
                        const double value = sqlite3_column_double(row, i);
                        qint64 bits = 0;
                        std::memcpy(&bits, &value, sizeof bits);
                        addNumber(bits);
                    } else if (type == SQLITE_TEXT || type == SQLITE_BLOB) {
                        const void* value = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(row, i))
                                                                : sqlite3_column_blob(row, i);
                        const int size = sqlite3_column_bytes(row, i);
                        addNumber(size);
                        bytes.append(static_cast<const char*>(value), size_t(size));
                    }
                }
                hash.addData(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
            }
        }
        digest = QString::fromLatin1(hash.result().toHex());
        BareStatement(year, "CREATE TABLE nve.nv_exchange (Clave TEXT PRIMARY KEY, Valor TEXT)").run();
        BareStatement put(year, "INSERT INTO nve.nv_exchange (Clave, Valor) VALUES (?, ?)");
        const auto value = [&put](const QString& clave, const QString& valor) {
            put.text(1, clave).text(2, valor).run();
        };
        for (const auto& [clave, valor] : plan.manifest)
            value(clave, valor);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            value(QStringLiteral("Filas:") + it.key(), QString::number(it.value()));
        value(QStringLiteral("Digest"), digest);
        BareStatement(year, "COMMIT").run();
        BareStatement(year, "DETACH DATABASE nve").run();
        if (!QFile::rename(work, target))
            fail("the bare export could not name its file");
    });
    return ms;
}

// Imports the documents of the file into the receiving company's year; answers the milliseconds.
double importFile(const std::shared_ptr<clsAnno>& receiver, const QString& path, int documents)
{
    ExchangeImport import(receiver);
    struct Count : ImportRows {
        int copied = 0;
        void clearRows() override {}
        void addRow(const QString&, const QString&, const QString& resultado) override
        {
            copied += resultado == ExchangeImport::Copied;
        }
    } rows;
    const double ms = millisecondsOf([&] {
        import.open(path);
        import.importar(QStringLiteral("01"), rows);
    });
    if (rows.copied != documents)
        fail("the import did not copy every document");
    return ms;
}

enum class BareCommits { EachDocument, WholeFile };

// The bare copy of the file's documents into `year`, as the comment at the top
// tells; answers the milliseconds.
double importBare(db::Connection& year, const QString& path, const QString& key, const QString& user, int documents,
                  BareCommits commits)
{
    sqlite3* db = year.nativeHandle();
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    const bool each = commits == BareCommits::EachDocument;
    int copied = 0;
    const double ms = millisecondsOf([&] {
        // The engine's handle of its own, with the program's collation the file's columns declare.
        db::OpenOptions options;
        options.key = key;
        options.readOnly = true;
        options.presenceLock = false;
        const auto connection = db::Connection::open(path, options);
        sqlite3* file = connection->nativeHandle();
        {
            BareStatement keys(file, "SELECT CONTROL FROM Transaccion ORDER BY CONTROL");
            BareStatement begin(db, "BEGIN");
            BareStatement commit(db, "COMMIT");
            BareStatement exists(db, "SELECT 1 FROM Transaccion WHERE CONTROL = ?");
            BareStatement header(file, "SELECT Codigo, CONTROL, Numero, Fecha, Cuenta, SubCuenta, FormaPago, CodigoFlujo, "
                                       "CuentaEfectivo, Vendedor, ValorBruto, ValorDescuento, ValorExento, ValorImpuesto, "
                                       "ValorPercepcion, FechaLibro, NumeroFin, Bodega, EnlaceBodega, Concepto, "
                                       "Referencia, Nombre, Tipo, ValorBruto + ValorExento + ValorImpuesto - "
                                       "ValorDescuento FROM Transaccion WHERE CONTROL = ?");
            constexpr int HeaderValues = 23;
            constexpr int Total = 23;
            BareStatement sameNumber(db, "SELECT 1 FROM Transaccion WHERE Codigo = ? AND Numero = ?");
            BareStatement closedDay(db, "SELECT 1 FROM LockDates WHERE substr(Fecha, 1, 10) = ?");
            // A blank code is stored as the program stores a master it did not name.
            BareStatement copyHeader(
                db, "INSERT INTO Transaccion (Codigo, CONTROL, Numero, Fecha, Cuenta, SubCuenta, FormaPago, "
                    "CodigoFlujo, CuentaEfectivo, Vendedor, ValorBruto, ValorDescuento, ValorExento, ValorImpuesto, "
                    "ValorPercepcion, FechaLibro, NumeroFin, Bodega, EnlaceBodega, Concepto, Referencia, Nombre, Tipo, "
                    "ValorAjeno, Estatus, \"User\", DateEdit, Saldo) VALUES (?1, ?2, ?3, ?4, ?5, "
                    "ifnull(nullif(trim(?6), ''), ''), ?7, ifnull(nullif(trim(?8), ''), ''), "
                    "ifnull(nullif(trim(?9), ''), ''), ifnull(nullif(trim(?10), ''), ''), ?11, ?12, ?13, ?14, ?15, "
                    "ifnull(?16, ?4), ?17, ?18, CASE WHEN trim(ifnull(?19, '')) = '' THEN '  ' ELSE ?19 END, ?20, ?21, "
                    "?22, ?23, 0, 0, ?24, ?25, 0)");
            BareStatement lines(file, "SELECT CodigoArticulo, Cantidad, PrecioCosto, PrecioVenta, Descuento, Referencia, "
                                      "Naturaleza FROM DetArticulos WHERE CONTROL = ? ORDER BY rowid");
            BareStatement copyLine(
                db, "INSERT INTO DetArticulos (CONTROL, Bodega, CodigoArticulo, Cantidad, PrecioCosto, PrecioVenta, "
                    "Descuento, Referencia, Naturaleza, TextCustom1, TextCustom2, TextCustom3, TextCustom4, "
                    "TextCustom5, TextCustom6, TextCustom7, TextCustom8, TextCustom9, TextCustom10) VALUES (?1, ?2, "
                    "?3, ?4, ?5, ?6, ?7, ?8, ?9, '', '', '', '', '', '', '', '', '', '')");
            BareStatement applications(file, "SELECT Fecha, Numero, SaldoAnterior, ValorTotal FROM DetDocumentos "
                                             "WHERE CONTROL = ? ORDER BY rowid");
            BareStatement copyApplication(
                db, "INSERT INTO DetDocumentos (CONTROL, Fecha, Numero, SaldoAnterior, ValorTotal) VALUES (?1, ?2, ?3, "
                    "?4, ?5)");
            BareStatement lastSale(db, "UPDATE Articulos SET FechaUltVenta = ?, ValorUltVenta = ? WHERE CodigoArticulo = ?");
            BareStatement stock(db, "UPDATE ControlBodegas SET Existencia = Existencia - ? "
                                    "WHERE Bodega = ? AND CodigoArticulo = ?");
            BareStatement saldo(db, "UPDATE Transaccion SET Saldo = Saldo + ? WHERE CONTROL = ?");
            BareStatement balance(db, "UPDATE Cuentas SET SaldoCliente = SaldoCliente + ? WHERE Cuenta = ?");
            BareStatement counter(db, "UPDATE TipoTransaccion SET Correlativo = ? WHERE Codigo = ?");
            const auto found = [](BareStatement& select) {
                const bool row = sqlite3_step(select.handle()) == SQLITE_ROW;
                sqlite3_reset(select.handle());
                return row;
            };
            const auto column = [](BareStatement& select, int index) {
                return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select.handle(), index)));
            };
            // Column `from` of the row read into place `to` of a write, as the engine holds it.
            const auto pass = [](BareStatement& write, int to, BareStatement& read, int from) {
                sqlite3_bind_value(write.handle(), to, sqlite3_column_value(read.handle(), from));
            };
            if (!each)
                begin.run();
            while (sqlite3_step(keys.handle()) == SQLITE_ROW) {
                const QString control = column(keys, 0);
                if (each)
                    begin.run();
                header.text(1, control);
                if (found(exists.text(1, control)) || sqlite3_step(header.handle()) != SQLITE_ROW)
                    fail("a document of the file is missing", db);
                const QString codigo = column(header, 0);
                const QString numero = column(header, 2);
                const QString fecha = column(header, 3).left(10);
                const QString cuenta = column(header, 4);
                const QString bodega = column(header, 17);
                const qint64 total = sqlite3_column_int64(header.handle(), Total);
                if (found(sameNumber.text(1, codigo).text(2, numero)) || found(closedDay.text(1, fecha)))
                    fail("a document of the file was refused", db);
                for (int i = 0; i < HeaderValues; ++i)
                    pass(copyHeader, i + 1, header, i);
                copyHeader.text(24, user).text(25, today).run();
                sqlite3_reset(header.handle());
                lines.text(1, control);
                while (sqlite3_step(lines.handle()) == SQLITE_ROW) {
                    copyLine.text(1, control).text(2, bodega);
                    for (int i = 0; i < 7; ++i)
                        pass(copyLine, i + 3, lines, i);
                    copyLine.run();
                    const QString articulo = column(lines, 0);
                    lastSale.text(1, fecha).real(2, sqlite3_column_double(lines.handle(), 3)).text(3, articulo).run();
                    stock.integer(1, sqlite3_column_int64(lines.handle(), 1)).text(2, bodega).text(3, articulo).run();
                }
                sqlite3_reset(lines.handle());
                applications.text(1, control);
                while (sqlite3_step(applications.handle()) == SQLITE_ROW) {
                    copyApplication.text(1, control);
                    for (int i = 0; i < 4; ++i)
                        pass(copyApplication, i + 2, applications, i);
                    copyApplication.run();
                }
                sqlite3_reset(applications.handle());
                saldo.integer(1, total).text(2, control).run();
                balance.integer(1, total).text(2, cuenta).run();
                counter.text(1, numero).text(2, codigo).run();
                if (each)
                    commit.run();
                ++copied;
            }
            if (!each)
                commit.run();
        }
        connection->close();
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

QString exportPeriod(clsEmpresa& branch, const QDate& first, const QDate& last, int documents)
{
    clsSincExport exporter;
    exporter.setEmpresa(branch.shared_from_this());
    exporter.setInclRecords(exchange::InclRecTrans);
    exporter.setInitDate(first);
    exporter.setEnddate(last);
    const QString path = exchange::filePath(branch.FileName(), QStringLiteral("01"), first, last);
    QFile::remove(path);
    exporter.SincExportData();
    if (exporter.documentsCopied() != documents)
        fail("the export did not copy the period");
    return path;
}

// Another workstation: saves on the year file named on its input every few
// milliseconds until its input ends, then prints the longest a save waited
// for the year, in milliseconds. Started as a process of its own.
int workstation()
{
    QTextStream input(stdin);
    const QString path = input.readLine();
    db::OpenOptions options;
    options.key = input.readLine();
    options.lockWait = db::LockWait::yearFile();
    const auto year = db::Connection::open(path, options);
    options.key.clear();
    std::printf("ready\n");
    std::fflush(stdout);
    QSocketNotifier ended(0, QSocketNotifier::Read);
    bool stop = false;
    QObject::connect(&ended, &QSocketNotifier::activated, [&] { stop = true; });
    double longest = 0;
    while (!stop) {
        const double ms = millisecondsOf([&] {
            db::Transaction tx(*year);
            year->executeScript(QStringLiteral("UPDATE Zonas SET Nombre = Nombre WHERE Zona = '00'"));
            tx.commit();
        });
        longest = std::max(longest, ms);
        QThread::msleep(5);
        QCoreApplication::processEvents();
    }
    year->close();
    std::printf("%.1f\n", longest);
    return 0;
}

// The other workstation of `workstation()`, saving on `year` while it lives.
class OtherWorkstation {
public:
    OtherWorkstation(const QString& year, const QString& key)
    {
        m_process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--workstation")});
        m_process.write((year + u'\n' + key + u'\n').toUtf8());
        if (!m_process.waitForReadyRead(60000) || !m_process.readLine().startsWith("ready"))
            fail("the other workstation did not start");
    }
    // Ends its saves; answers the longest a save waited.
    double longestWait()
    {
        m_process.closeWriteChannel();
        if (!m_process.waitForFinished(60000))
            fail("the other workstation did not stop");
        return m_process.readAllStandardOutput().trimmed().toDouble();
    }

private:
    QProcess m_process;
};

void prepare(bench::BenchCompany& company)
{
    writeMasters(*company.year->Connection());
    clsTransacciones::of(*company.year).TipoTransacciones().Refresh();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--workstation")
        return workstation();
    PrompterScope quiet(std::make_shared<QuietPrompter>());
    bench::BenchCompany branch;
    // The program's head offices, the bare ones committing the whole file at once, one committing each document.
    std::array<bench::BenchCompany, ImportRounds> heads;
    std::array<bench::BenchCompany, ImportRounds> onceHeads;
    bench::BenchCompany eachHead;
    std::vector<bench::BenchCompany*> offices{&eachHead};
    for (int round = 0; round < ImportRounds; ++round)
        offices.insert(offices.end(), {&heads[size_t(round)], &onceHeads[size_t(round)]});
    prepare(branch);
    for (bench::BenchCompany* office : offices)
        prepare(*office);
    branch.company->GlobalPropertySet(QStringLiteral("System"), QStringLiteral("ID"), QStringLiteral("01"));
    const QString key = branch.company->databasePassword();
    const QString bareTarget = branch.disk.filePath(QStringLiteral("bare.nve"));
    const QString exported =
        exchange::filePath(branch.company->FileName(), QStringLiteral("01"), march(1), march(31));
    db::Connection& branchYear = *branch.year->Connection();
    const auto openFile = [&key](const QString& path) {
        db::OpenOptions options;
        options.key = key;
        options.readOnly = true;
        options.presenceLock = false;
        return db::Connection::open(path, options);
    };

    std::printf("exchange_bench: encrypted companies on disk\n");
    fillYear(branchYear, 1, SmallYear, QStringLiteral("01"));
    exportMonth(*branch.company);  // warm-up
    const BareExport plan = [&] {
        const auto file = openFile(exported);
        BareExport read = bareExport(file->nativeHandle(),
                                     SchemaFile(branch.company->paths().resourceDir()).tableNames(SchemaFile::Kind::Year));
        file->close();
        return read;
    }();
    // The two ways run in turns on the same handle of the year, and each keeps
    // its best round, so that the disk's mood (other work on the machine)
    // weighs on both alike. Both files hold the same rows or the benchmark fails.
    const auto exportRounds = [&] {
        double project = 1e12;
        double bare = 1e12;
        for (int round = 0; round < ExportRounds; ++round) {
            project = std::min(project, exportMonth(*branch.company));
            QString digest;
            bare = std::min(bare, exportBare(branchYear.nativeHandle(), plan, bareTarget, key, digest));
            for (const QString& path : {exported, bareTarget}) {
                const auto file = openFile(path);
                const bool same = manifestValue(file->nativeHandle(), "Digest") == digest;
                file->close();
                if (!same)
                    fail("the bare export did not write the rows the program wrote");
            }
        }
        return std::pair{project, bare};
    };
    const auto [exportSmall, bareSmall] = exportRounds();
    fillYear(branchYear, SmallYear + 1, FullYear, QStringLiteral("01"));
    const auto [exportLarge, bareLarge] = exportRounds();
    printFigure("export a month of 5,000 documents, year 10,000", exportSmall, bareSmall);
    printFigure("export a month of 5,000 documents, year 100,000", exportLarge, bareLarge);

    // A file imported by the program into a head office while another
    // workstation saves there, and by bare statements into others, in turns;
    // the figures are per 1,000 documents.
    const QString headKey = heads[0].company->databasePassword();
    QString user;
    double longestWait = 0;
    struct ImportFigures {
        double project = 1e12;
        double each = 0;
        double once = 1e12;
        double projectProcessor = 1e12;
        double onceProcessor = 1e12;
        double check = 0;
    };
    const auto importRun = [&](const QString& file, int documents) {
        ImportFigures best;
        const double perThousand = 1000.0 / documents;
        for (int round = 0; round < ImportRounds; ++round) {
            bench::BenchCompany& head = heads[size_t(round)];
            {
                OtherWorkstation other(head.year->FileName(), headKey);
                const double start = processorMilliseconds();
                best.project = std::min(best.project, importFile(head.year, file, documents) * perThousand);
                best.projectProcessor = std::min(best.projectProcessor, (processorMilliseconds() - start) * perThousand);
                longestWait = std::max(longestWait, other.longestWait());
            }
            if (user.isEmpty()) {
                BareStatement stored(head.year->Connection()->nativeHandle(),
                                     "SELECT \"User\" FROM Transaccion WHERE Codigo = '01'");
                if (sqlite3_step(stored.handle()) == SQLITE_ROW)
                    user = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stored.handle(), 0)));
            }
            if (round == 0) {
                best.each = importBare(*eachHead.year->Connection(), file, headKey, user, documents,
                                       BareCommits::EachDocument) * perThousand;
                best.check = checkPages(file, headKey);
            }
            db::Connection& once = *onceHeads[size_t(round)].year->Connection();
            const double start = processorMilliseconds();
            best.once = std::min(best.once,
                                 importBare(once, file, headKey, user, documents, BareCommits::WholeFile) * perThousand);
            best.onceProcessor = std::min(best.onceProcessor, (processorMilliseconds() - start) * perThousand);
            const QString rows = importedRows(*head.year->Connection());
            if (rows != importedRows(*eachHead.year->Connection()) || rows != importedRows(once))
                fail("a bare import did not store the rows the program stored");
        }
        return best;
    };
    const QString month = exportPeriod(*branch.company, march(1), march(31), MonthDocuments);
    const QString thousand =
        exportPeriod(*branch.company, QDate(year(), 2, 1), QDate(year(), 2, 5), ThousandDocuments);
    for (bench::BenchCompany* office : offices)
        fillYear(*office->year->Connection(), 2 * FullYear + 1, 2 * FullYear + OfficeYear, QStringLiteral("02"));
    const ImportFigures monthFigures = importRun(month, MonthDocuments);
    const ImportFigures thousandFigures = importRun(thousand, ThousandDocuments);
    const auto printImport = [](const char* what, const ImportFigures& figures) {
        std::printf("  %s, per 1,000 documents\n", what);
        std::printf("    %-44s project %10.3f ms   bare %10.3f ms\n", "bare, one commit per document", figures.project,
                    figures.each);
        printFigure("  bare, one transaction for the file", figures.project, figures.once);
        printFigure("  the same, processor time", figures.projectProcessor, figures.onceProcessor);
    };
    printImport("import a month of 5,000 five-line documents into a year of 95,000", monthFigures);
    printImport("import 1,000 five-line documents into a year of 100,000", thousandFigures);
    std::printf("  %-46s %8.1f ms\n", "another workstation's longest wait to save", longestWait);
    std::printf("  %-46s %8.2f ms the 1,000's file, %8.2f ms the month's\n", "the import's check of every page",
                thousandFigures.check, monthFigures.check);
    std::printf("  %-46s export %6.2f x\n", "cost as the year grows (full / small)", exportLarge / exportSmall);
    branch.year.reset();
    branch.company->CloseEmpresa();
    for (bench::BenchCompany* office : offices) {
        office->year.reset();
        office->company->CloseEmpresa();
    }
    return 0;
}
