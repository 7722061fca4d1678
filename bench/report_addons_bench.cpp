// The add-on books' data in an encrypted year file on disk: the ageing at the
// year's end over 20,000 receivable documents (each with one application),
// and the day ledger of a month over 500 ledger accounts with a movement on
// every fifth day, first and last month. Each is timed beside bare SQLite
// running the same queries and inserting the same rows into a TEMP table in
// the same run, with their ratio. The bank book of a month and of the year
// over as many cash movements is timed the same way. The goal is under 1 s
// and within 2x each.
//     report_addons_bench [documents]
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchFigure.h"
#include "datalayer/company/SchemaFile.h"
#include "library/clsParameters.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "reports/addons/AgeingAtDate.h"
#include "reports/addons/BankBook.h"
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
constexpr int CashAccounts = 20;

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
    // As many cash movements, income and expense by turns, over the cash accounts.
    year.executeScript(QStringLiteral("INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('IN', 'Cobros', 1), "
                                      "('OU', 'Pagos', 2); INSERT INTO TipoTransaccion (Codigo, Nombre) VALUES "
                                      "('05', 'Remesa'), ('06', 'Cheque')"));
    BareStatement bank(db, "INSERT INTO Efectivos (Efectivo, Nombre) VALUES (?, ?)");
    for (int i = 0; i < CashAccounts; ++i)
        bank.text(1, QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'))).text(2, QStringLiteral("Banco %1").arg(i)).run();
    BareStatement cash(db, "INSERT INTO Transaccion (Codigo, CONTROL, Numero, Fecha, CuentaEfectivo, CodigoFlujo, Nombre, "
                           "ValorBruto) VALUES (?, ?, ?, ?, ?, ?, 'Beneficiario', 250000)");
    for (int n = 0; n < documents; ++n) {
        const bool income = n % 2 == 0;
        cash.text(1, income ? QStringLiteral("05") : QStringLiteral("06")).text(2, QStringLiteral("E%1").arg(n));
        cash.text(3, QString::number(n + 1).rightJustified(8));
        cash.text(4, QDate(Year, 1, 1).addDays(qint64(n) * 364 / documents).toString(Qt::ISODate));
        cash.text(5, QStringLiteral("%1").arg(n % CashAccounts, 2, 10, QLatin1Char('0')));
        cash.text(6, income ? QStringLiteral("IN") : QStringLiteral("OU")).run();
    }
    year.executeScript(QStringLiteral("COMMIT"));
    db::QueryStore store(year, db::QueryStore::Layout::DataFile);
    store.ensureTable();
    for (const char* name : {"SQLRepCxcAntiguedadAFecha", "SQLRepCxcAbonosAFecha", "SQLRepCHQLibroBancos"}) {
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
    sqlite3* db = year.nativeHandle();
    const auto [project, bare] = bench::bestInTurns(5, [&] {
        report::ScratchStore scratch(year);
        writeDayLedger(scratch, dayLedger(rows, first, last));
    }, [&] {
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

void bankBookPeriod(db::Connection& year, const char* what, const QDate& first, const QDate& last)
{
    clsParameters bag;
    bag.add(bag.CreateParameter(QStringLiteral("FECINI"), 1, Value(first)));
    bag.add(bag.CreateParameter(QStringLiteral("FECFIN"), 1, Value(last)));
    bag.add(bag.CreateParameter(QStringLiteral("CodigoBanco"), 1, Value(QStringLiteral("%"))));
    sqlite3* db = year.nativeHandle();
    const QByteArray sql =
        db::QueryStore(year, db::QueryStore::Layout::DataFile).sqlText(QStringLiteral("SQLRepCHQLibroBancos")).toUtf8();
    const auto [project, bare] = bench::bestInTurns(5, [&] {
        report::ScratchStore scratch(year);
        StoProcCHQLibroBancos().GenerateDataforReport(scratch, bag);
    }, [&] {
        sqlite3_exec(db, "CREATE TEMP TABLE bare_bank (a, b, c, d, e, f, g, h, i, j, k); SAVEPOINT b", nullptr, nullptr,
                     nullptr);
        {
            BareStatement select(db, sql.constData());
            select.text(sqlite3_bind_parameter_index(select.handle(), ":mFecIni"), first.toString(Qt::ISODate));
            select.text(sqlite3_bind_parameter_index(select.handle(), ":mFecFin"), last.toString(Qt::ISODate));
            select.text(sqlite3_bind_parameter_index(select.handle(), ":mCuenta"), QStringLiteral("%"));
            BareStatement insert(db, "INSERT INTO temp.bare_bank VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            while (sqlite3_step(select.handle()) == SQLITE_ROW) {
                for (int column = 0; column < 10; ++column)
                    insert.text(column + 1, QString::fromUtf8(reinterpret_cast<const char*>(
                                                sqlite3_column_text(select.handle(), column))));
                insert.integer(11, 0).run();
            }
        }
        sqlite3_exec(db, "RELEASE b; DROP TABLE temp.bare_bank", nullptr, nullptr, nullptr);
    });
    printFigure(what, project, bare);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int documents = int(bench::sizeArgument(argc, argv, 1, 20000, 100));
    QTemporaryDir disk;
    auto year = db::Connection::open(disk.filePath(QStringLiteral("Medida_2026")), {QStringLiteral("clave-de-medida"), true});
    SchemaFile(QStringLiteral(NV_RESOURCES_DIR)).buildTables(SchemaFile::Kind::Year, *year, {});
    fill(*year, documents);
    std::printf("add-on books in a year of %d receivable documents and %d ledger accounts:\n", documents, Ledger);
    const QDate yearEnd(Year, 12, 31);
    printFigure("ageing at the year's end", projectAgeing(*year, yearEnd), bareAgeing(*year, yearEnd));
    dayLedgerMonth(*year, 1);
    dayLedgerMonth(*year, 12);
    bankBookPeriod(*year, "bank book, December", QDate(Year, 12, 1), yearEnd);
    bankBookPeriod(*year, "bank book, the whole year", QDate(Year, 1, 1), yearEnd);
    return 0;
}
