// The add-on books' data in an encrypted year file on disk: the ageing at the
// year's end over 20,000 receivable documents (each with one application),
// and the day ledger of a month over 500 ledger accounts with a movement on
// every fifth day, first and last month. Each is timed beside bare SQLite
// running the same queries and inserting the same rows into a TEMP table in
// the same run, with their ratio. The goal is under 1 s and within 2x each.
//     report_addons_bench [documents]
#include "bench/BareStatement.h"
#include "bench/BenchFigure.h"
#include "datalayer/company/SchemaFile.h"
#include "library/clsParameters.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "reports/addons/AgeingAtDate.h"
#include "reports/addons/CashDayBook.h"
#include "reports/engine/ScratchStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace nv;
using namespace nv::report::addons;
using bench::BareStatement;
using bench::bestOf;
using bench::fail;
using bench::printFigure;

constexpr int Year = 2026;
constexpr int Customers = 400;
constexpr int Ledger = 500;

QString customer(int i)
{
    return QStringLiteral("C%1").arg(i, 4, 10, QLatin1Char('0')).rightJustified(10);
}

void fill(db::Connection& year, int documents)
{
    sqlite3* db = year.nativeHandle();
    year.executeScript(QStringLiteral(
        "BEGIN; INSERT INTO TipoTransaccion (Codigo, Naturaleza, Appcxc, AppPercepcion, IsRetencion) VALUES "
        "('FC', 2, 1, 0, 0), ('RC', 1, 0, 0, 0); INSERT INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('30', 'Credito', 30)"));
    BareStatement account(db, "INSERT INTO Cuentas (Cuenta, Nombre) VALUES (?, ?)");
    for (int i = 0; i < Customers; ++i)
        account.text(1, customer(i)).text(2, QStringLiteral("Cliente %1").arg(i)).run();
    BareStatement document(db, "INSERT INTO Transaccion (Codigo, CONTROL, Numero, Fecha, Cuenta, FormaPago, ValorBruto) "
                               "VALUES ('FC', ?, ?, ?, ?, '30', 1000000)");
    BareStatement paid(db, "INSERT INTO DetDocumentos (ID, CONTROL, Fecha, Numero, ValorTotal) VALUES (?, ?, ?, ?, 300000)");
    for (int n = 0; n < documents; ++n) {
        const QString control = QStringLiteral("F%1").arg(n, 9, 10, QLatin1Char('0'));
        const QDate day = QDate(Year, 1, 1).addDays(qint64(n) * 364 / documents);
        document.text(1, control).text(2, QString::number(n + 1).rightJustified(8)).text(3, day.toString(Qt::ISODate));
        document.text(4, customer(n % Customers)).run();
        paid.integer(1, n + 1).text(2, QStringLiteral("R%1").arg(n)).text(3, day.addDays(10).toString(Qt::ISODate));
        paid.text(4, control).run();
    }
    year.executeScript(QStringLiteral("COMMIT"));
    db::QueryStore store(year, db::QueryStore::Layout::DataFile);
    store.ensureTable();
    for (const char* name : {"SQLRepCxcAntiguedadAFecha", "SQLRepCxcAbonosAFecha"}) {
        QFile source(QDir(QStringLiteral(NV_QUERIES_DIR)).filePath(QString::fromLatin1(name) + QStringLiteral(".sql")));
        if (!source.open(QIODevice::ReadOnly))
            fail(name);
        store.save(QString::fromLatin1(name), QString::fromUtf8(source.readAll()).trimmed());
    }
}

// Bare SQLite: both queries read whole, then as many rows inserted into a TEMP table.
double bareAgeing(db::Connection& year, const QDate& cutOff)
{
    sqlite3* db = year.nativeHandle();
    db::QueryStore store(year, db::QueryStore::Layout::DataFile);
    const QByteArray documents = store.sqlText(QStringLiteral("SQLRepCxcAntiguedadAFecha")).toUtf8();
    const QByteArray applications = store.sqlText(QStringLiteral("SQLRepCxcAbonosAFecha")).toUtf8();
    return bestOf(3, [&] {
        qint64 rows = 0;
        for (const QByteArray& sql : {documents, applications}) {
            BareStatement select(db, sql.constData());
            select.text(sqlite3_bind_parameter_index(select.handle(), ":mFecha"), cutOff.toString(Qt::ISODate));
            select.text(sqlite3_bind_parameter_index(select.handle(), ":mCuenta"), QStringLiteral("%"));
            while (sqlite3_step(select.handle()) == SQLITE_ROW) {
                for (int column = 0; column < sqlite3_column_count(select.handle()); ++column)
                    sqlite3_column_text(select.handle(), column);
                ++rows;
            }
        }
        sqlite3_exec(db, "CREATE TEMP TABLE bare_ageing (a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p); SAVEPOINT b",
                     nullptr, nullptr, nullptr);
        {
            BareStatement insert(db, "INSERT INTO temp.bare_ageing VALUES (?, ?, ?, ?, ?, ?, ?, ?, NULL, NULL, NULL, NULL, "
                                     "?, ?, ?, ?)");
            for (qint64 r = 0; r < rows / 2; ++r) {
                insert.integer(1, 2).text(2, QStringLiteral("F%1").arg(r)).text(3, QString::number(r));
                insert.text(4, customer(int(r % Customers))).text(5, QDate(Year, 1, 1).addDays(r % 364).toString(Qt::ISODate));
                insert.integer(6, 1000000).integer(7, 300000).integer(8, 700000).integer(9, 700000);
                insert.text(10, QStringLiteral("Cliente")).text(11, QStringLiteral("Credito")).text(12, QStringLiteral("Vencida"));
                insert.run();
            }
        }
        sqlite3_exec(db, "RELEASE b; DROP TABLE temp.bare_ageing", nullptr, nullptr, nullptr);
    });
}

double projectAgeing(db::Connection& year, const QDate& cutOff)
{
    clsParameters bag;
    bag.add(bag.CreateParameter(QStringLiteral("FECHA"), 1, Value(cutOff)));
    bag.add(bag.CreateParameter(QStringLiteral("CUENTA"), 1, Value(QStringLiteral("Todas las cuentas"))));
    return bestOf(3, [&] {
        report::ScratchStore scratch(year);
        stoProcAntiguedadAFecha().GenerateDataforReport(scratch, bag);
    });
}

// A month of the ledger query as it comes: each account's movement days.
std::vector<LedgerMonthRow> ledgerMonth(int month)
{
    std::vector<LedgerMonthRow> rows;
    const QDate first(Year, month, 1);
    for (int a = 0; a < Ledger; ++a) {
        const QString code = QStringLiteral("1101%1").arg(a, 4, 10, QLatin1Char('0')).leftJustified(12);
        for (QDate d = first; d.month() == month; d = d.addDays(5))
            rows.push_back({Currency::fromInt(100), d, code, QStringLiteral("Cuenta"), Currency::fromInt(5),
                            Currency::fromInt(2), 1});
    }
    return rows;
}

void dayLedgerMonth(db::Connection& year, int month)
{
    const QDate first(Year, month, 1);
    const QDate last(Year, month, first.daysInMonth());
    const std::vector<LedgerMonthRow> rows = ledgerMonth(month);
    const double project = bestOf(3, [&] {
        report::ScratchStore scratch(year);
        writeDayLedger(scratch, dayLedger(rows, first, last));
    });
    sqlite3* db = year.nativeHandle();
    const double bare = bestOf(3, [&] {
        sqlite3_exec(db, "CREATE TEMP TABLE bare_day (a, b, c, d, e, f, g, h); SAVEPOINT b", nullptr, nullptr, nullptr);
        {
            BareStatement insert(db, "INSERT INTO temp.bare_day VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
            for (int a = 0; a < Ledger; ++a)
                for (QDate d = first; d <= last; d = d.addDays(1)) {
                    insert.text(1, d.toString(Qt::ISODate)).text(2, QString::number(a)).text(3, QStringLiteral("Cuenta"));
                    insert.integer(4, 1000000).integer(5, 50000).integer(6, 20000).integer(7, 1030000).integer(8, 1);
                    insert.run();
                }
        }
        sqlite3_exec(db, "RELEASE b; DROP TABLE temp.bare_day", nullptr, nullptr, nullptr);
    });
    printFigure(qPrintable(QStringLiteral("day ledger, month %1").arg(month)), project, bare);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int documents = argc > 1 ? std::atoi(argv[1]) : 20000;
    QTemporaryDir disk;
    auto year = db::Connection::open(disk.filePath(QStringLiteral("Medida_2026")), {QStringLiteral("clave-de-medida"), true});
    SchemaFile(QStringLiteral(NV_RESOURCES_DIR)).buildTables(SchemaFile::Kind::Year, *year, {});
    fill(*year, documents);
    std::printf("add-on books in a year of %d receivable documents and %d ledger accounts:\n", documents, Ledger);
    const QDate yearEnd(Year, 12, 31);
    printFigure("ageing at the year's end", projectAgeing(*year, yearEnd), bareAgeing(*year, yearEnd));
    dayLedgerMonth(*year, 1);
    dayLedgerMonth(*year, 12);
    return 0;
}
