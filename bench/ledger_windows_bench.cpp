// Opening an encrypted company with its year from the main window: the users
// listed for the login, then the open once it is answered. Then the ledger
// lists over it: the chart of accounts
// with 2,000 accounts, and the journal list on one month (fill and first
// paint) of a year of 100,000 entries and of 1,000,000 (goal: within 1.5x of
// bare); the resident memory above the program with a year of 100,000 entries
// and 100,000 sales, the document browser open with a tab switched and the
// journal list of a month open (goal: under 100 MB); then one account's balance
// of a month read through the chart (goal: within 2x of bare). Each figure is
// printed beside bare SQLite doing the same work on the same file in the same
// run, and their ratio.
//     ledger_windows_bench [accounts] [entries] [entries in the month] [entries of the large year]
#include "app/browsers/documents/DocumentBrowsers.h"
#include "app/browsers/documents/frmListTransaccion.h"
#include "app/ledger/LedgerWindows.h"
#include "app/ledger/frmListCuentaContable.h"
#include "app/ledger/frmListPartidaContable.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchCompany.h"
#include "bench/BenchFigure.h"
#include "bench/BenchProgram.h"
#include "bench/BenchSales.h"
#include "controls/widgets/EditorFrame.h"
#include "controls/lists/ListRowsModel.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "security/PasswordHash.h"
#include "security/SecurityTypes.h"
#include "security/clsUsers.h"

#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <QFile>
#include <QTabBar>
#include <malloc.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

using namespace nv;
using bench::fail;
using bench::millisecondsOf;
using bench::bareReadAll;
using bench::bestOf;
using bench::printFigure;

constexpr int Month = 3;

void run(db::Connection& year, const QString& sql, qint64 count)
{
    db::Command command(year, sql);
    command.bind(QStringLiteral("count"), Value(count));
    command.bind(QStringLiteral("first"), Value(QDate(QDate::currentDate().year(), Month, 1)));
    command.execute();
}

// The program's resident memory in MB.
double residentMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

// Accounts "1" and "11" as titles, then posting accounts 11001..., each with
// its twelve balance rows.
void fillChart(db::Connection& year, qint64 accounts)
{
    db::Transaction tx(year);
    run(year, QStringLiteral("INSERT INTO Tipos (TipoCuenta, Descripcion, Naturaleza) SELECT '01', 'Activo', 1 "
                             "WHERE :count IS NOT NULL AND :first IS NOT NULL"), 0);
    run(year, QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
            "INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) "
            "SELECT printf('%-12s', CASE i WHEN 1 THEN '1' WHEN 2 THEN '11' ELSE printf('11%03d', i) END), "
            "'Cuenta ' || i, '01', CASE WHEN i <= 2 THEN 1 ELSE 2 END FROM n WHERE :first IS NOT NULL"),
        accounts);
    run(year, QStringLiteral(
            "WITH RECURSIVE m(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM m WHERE k < 12) "
            "INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) "
            "SELECT k, CodigoCuenta, 10000 * k, 20000, 10000, 10000 * k + 10000 FROM Catalogo, m "
            "WHERE :count IS NOT NULL AND :first IS NOT NULL"), 0);
    tx.commit();
}

// Balanced entry headers numbered [from, to], by bare SQL in one transaction
// (a million in some twenty seconds), the first `inMonth` of them in the month, the others spread over the other
// months in turn, on a day every month has.
void fillEntries(sqlite3* db, qint64 from, qint64 to, qint64 inMonth)
{
    const QByteArray first = QDate(QDate::currentDate().year(), Month, 1).toString(Qt::ISODate).toUtf8();
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("begin", db);
    bench::BareStatement insert(db,
        "WITH RECURSIVE n(i) AS (SELECT ?1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2) "
        "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra, \"User\", DateEdit) "
        "SELECT printf('W%19d', i), printf('%8d', i), '1', "
        "CASE WHEN i < ?1 + ?3 THEN date(?4, '+' || (i % 28) || ' days') "
        "ELSE date(?4, 'start of year', '+' || ((?5 + i % 11) % 12) || ' months', '+' || (i % 28) || ' days') END, "
        "1234500, 1234500, 'Partida ' || i, 'SUP', ?4 FROM n");
    insert.integer(1, from).integer(2, to).integer(3, inMonth).integer(5, Month);
    sqlite3_bind_text(insert.handle(), 4, first.constData(), int(first.size()), SQLITE_TRANSIENT);
    insert.run();
    if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        fail("commit", db);
}

// The least bare SQLite does for what the journal list shows on opening: the
// keys of the month's entries in their order (date, type, number), through the
// date index, and the rows of the first page with every column. The number of keys.
qint64 bareMonthOpen(sqlite3* db)
{
    const QDate from(QDate::currentDate().year(), Month, 1);
    const QByteArray sql = QStringLiteral("SELECT CONTROL FROM Partidas WHERE Fecha >= '%1' AND Fecha < '%2' "
                                          "ORDER BY Fecha, CAST(Tipo AS INTEGER), Partida, CONTROL")
                               .arg(from.toString(Qt::ISODate), from.addMonths(1).toString(Qt::ISODate))
                               .toUtf8();
    bench::BareStatement keys(db, sql.constData());
    QList<QByteArray> page;
    qint64 count = 0;
    while (sqlite3_step(keys.handle()) == SQLITE_ROW) {
        if (count < ListRowsModel::PageRows)
            page << reinterpret_cast<const char*>(sqlite3_column_text(keys.handle(), 0));
        ++count;
    }
    QStringList marks;
    for (qsizetype i = 0; i < page.size(); ++i)
        marks << QStringLiteral("?%1").arg(i + 1);
    const QByteArray pageSql =
        QStringLiteral("SELECT * FROM SQLPartidas WHERE Control IN (%1)").arg(marks.join(u',')).toUtf8();
    bench::BareStatement rows(db, pageSql.constData());
    for (qsizetype i = 0; i < page.size(); ++i)
        sqlite3_bind_text(rows.handle(), int(i + 1), page[i].constData(), int(page[i].size()), SQLITE_TRANSIENT);
    bench::readRows(rows);
    return count;
}

// The journal list opened on the month, its rows in view painted, beside bare
// SQLite. The two take turns, a round of each, and each keeps its best: both
// meet the same pages in SQLite's cache and the machine's load alike. Each
// round starts on a settled heap, so that neither pays for gathering the
// blocks the other let go (the list lets go of its last fill's keys).
void measureJournalList(clsPartidas& journal, sqlite3* db, const char* label)
{
    frmListPartidaContable list;
    qint64 read = 0;
    double bare = std::numeric_limits<double>::max();
    double project = std::numeric_limits<double>::max();
    for (int round = 0; round < 5; ++round) {
        malloc_trim(0);
        bare = std::min(bare, millisecondsOf([&] { read = bareMonthOpen(db); }));
        malloc_trim(0);
        project = std::min(project, millisecondsOf([&] {
                                       list.ListCatalog(&journal);
                                       list.listView()->grab();
                                   }));
    }
    if (list.rows().rowCount() != read)
        fail("the journal list does not show every entry of the month");
    if (list.rows().cell(0, 1).isEmpty())
        fail("the journal list shows no entry number");
    printFigure(label, project, bare);
}

// Lets go of what SQLite and the heap hold unused, so that the memory that
// follows is what the next reads keep.
void settle(sqlite3* db)
{
    sqlite3_db_release_memory(db);
    malloc_trim(0);
}

// The resident memory above the program of the document browser's sales view
// opened on January with its type tab switched and the journal list opened on
// the month, beside what bare SQLite keeps reading the same rows.
void measureMemory(bench::BenchProgram& program, clsPartidas& journal, sqlite3* db)
{
    settle(db);
    const double start = residentMb();
    const QDate from(QDate::currentDate().year(), Month, 1);
    const QByteArray monthQuery = QStringLiteral("SELECT * FROM SQLPartidas WHERE Fecha >= '%1' AND Fecha < '%2' "
                                                 "ORDER BY Control")
                                      .arg(from.toString(Qt::ISODate), from.addMonths(1).toString(Qt::ISODate))
                                      .toUtf8();
    bareReadAll(db, bench::bareSalesSql(1, false).constData());
    bareReadAll(db, bench::bareSalesSql(1, true).constData());
    bareReadAll(db, monthQuery.constData());
    const double bare = residentMb() - start;
    settle(db);
    const double program0 = residentMb();

    workingPeriod().setWorkingMonth(1);
    program.window.menuItem(QStringLiteral("mnuMovFacturacion"))->trigger();
    frmListTransaccion* sales = documentBrowser();
    if (!sales)
        fail("the sales view did not open");
    sales->listView()->grab();
    QTabBar& types = *sales->typeTabs();
    types.setCurrentIndex(types.count() > 1 ? 1 : 0);
    sales->listView()->grab();
    workingPeriod().setWorkingMonth(Month);
    frmListPartidaContable list;
    list.ListCatalog(&journal);
    list.listView()->grab();
    const double project = residentMb() - program0;
    std::printf("  %-46s project %10.1f MB   bare %10.1f MB   ratio %6.2f x\n", "resident memory above the program",
                project, bare, project / bare);
    types.setCurrentIndex(0);
}

// The two waits of a person opening the company again from the main window,
// each the best of three beside bare SQLite on the same files, in turns: the users
// listed for the login window (the company file opened and its users read),
// and, once the login is answered, the company and its year opened with the
// main window on them. The password is stored at the production strength.
struct OpenFigures {
    double listUsers = 0;
    double bareListUsers = 0;
    double open = 0;
    double bareOpen = 0;
};

OpenFigures reopenCompany(bench::BenchProgram& program)
{
    MainSystem& state = basMainSystem();
    const QString companyPath = state.gEmpresa->FileName();
    const QString yearPath = program.year().FileName();
    const QString password = test::TestInstallation::InitialPassword;
    PasswordHash::setIterations(bench::BenchCompany::ProductionHashIterations);
    if (!state.gEmpresa->Users()->ChangePassword(supervisorCode(), password, password))
        fail("the password was not stored again");
    const auto bareListUsers = [&] {
        sqlite3* db =
            bench::bareOpenKeyed(companyPath, test::TestInstallation::DatabasePassword, SQLITE_OPEN_READWRITE);
        // The table's text columns declare the program's collation: a plain one stands in for it.
        sqlite3_create_collation(db, "NVTEXT", SQLITE_UTF8, nullptr,
                                 [](void*, int left, const void* a, int right, const void* b) {
                                     const int common = std::memcmp(a, b, size_t(std::min(left, right)));
                                     return common != 0 ? common : left - right;
                                 });
        bareReadAll(db, "SELECT \"User\" FROM Users");
        sqlite3_close(db);
    };
    constexpr double none = std::numeric_limits<double>::max();
    OpenFigures figures{none, none, none, none};
    // The two take turns, a round of each, so that a slow spell of the machine
    // meets both alike; bare runs while the program holds neither file.
    for (int round = 0; round < 3; ++round) {
        state.gNorvanta->CloseBussiness(std::shared_ptr<clsEmpresa>(state.gEmpresa));
        figures.bareListUsers = std::min(figures.bareListUsers, millisecondsOf(bareListUsers));
        figures.bareOpen = std::min(figures.bareOpen, millisecondsOf([&] {
                                        bench::bareOpen({companyPath, yearPath},
                                                        test::TestInstallation::DatabasePassword);
                                    }));
        QStringList users;
        figures.listUsers =
            std::min(figures.listUsers, millisecondsOf([&] { users = state.gNorvanta->GetUsers(companyPath); }));
        if (!users.contains(supervisorCode(), Qt::CaseInsensitive))
            fail("the login lists no supervisor");
        figures.open = std::min(figures.open, millisecondsOf([&] {
                                    if (!state.gNorvanta->OpenBussines(companyPath, supervisorCode(), password))
                                        fail("the company did not open again");
                                }));
        if (!state.gAnno)
            fail("the main window shows no working year");
    }
    return figures;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 accounts = bench::sizeArgument(argc, argv, 1, 2000, 50);
    const qint64 entries = bench::sizeArgument(argc, argv, 2, 100000, 200);
    const qint64 inMonth = std::min(entries, argc > 3 ? std::atoll(argv[3]) : entries / 12);
    const qint64 largeYear = std::max(entries, bench::sizeArgument(argc, argv, 4, 1000000, 400));
    const qint64 sales = bench::sized(100000, 200);

    bench::BenchProgram program;
    frmMainSystem& window = program.window;
    registerLedgerWindows();
    registerDocumentBrowsers();
    {
        db::Connection& filled = *clsPartidas::of(program.year()).catalogo().Connection();
        fillChart(filled, accounts);
        fillEntries(filled.nativeHandle(), 1, entries, inMonth);
        bench::fillSales(filled, 1, sales, sales / 10);
    }
    const OpenFigures opening = reopenCompany(program);
    clsPartidas& journal = clsPartidas::of(program.year());
    db::Connection& year = *journal.catalogo().Connection();
    sqlite3* db = year.nativeHandle();
    clsTransacciones::of(program.year()).TipoTransacciones().Refresh();
    journal.Refresh();
    workingPeriod().setWorkingMonth(Month);

    std::printf("ledger_windows_bench: %lld accounts, %lld entries in the year, %lld of them in the month, "
                "%lld sales\n", accounts, entries, inMonth, sales);
    printFigure("list the company's users for the login", opening.listUsers, opening.bareListUsers);
    printFigure("open the company and its year after the login", opening.open, opening.bareOpen);
    frmListCuentaContable chart;
    double project = bestOf(3, [&] { chart.ListCatalog(&journal); });
    qint64 read = 0;
    double bare = bestOf(3, [&] {
        read = bareReadAll(db, "SELECT CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento FROM Catalogo "
                            "ORDER BY CodigoCuenta");
    });
    if (chart.rows().rowCount() != read)
        fail("the chart list does not show every account");
    printFigure("open the chart-of-accounts list", project, bare);

    measureMemory(program, journal, db);
    measureJournalList(journal, db, "open the journal list on a month");

    // One account's balance of the month, for every posting account in turn.
    QStringList codes;
    for (qint64 i = 3; i <= accounts; ++i)
        codes << QStringLiteral("11%1").arg(i, 3, 10, QLatin1Char('0'));
    clsCollCuenta& accountsChart = journal.catalogo();
    Currency total;
    project = bestOf(3, [&] {
                  for (const QString& code : codes)
                      total += accountsChart.Saldos(Month, code);
              }) / double(codes.size());
    qint64 bareTotal = 0;
    bare = bestOf(3, [&] {
               bench::BareStatement select(db, "SELECT SaldoActual FROM Saldos WHERE CodigoCuenta = ? AND Mes = ?");
               for (const QString& code : codes) {
                   select.text(1, code.leftJustified(12)).integer(2, Month);
                   if (sqlite3_step(select.handle()) == SQLITE_ROW)
                       bareTotal += sqlite3_column_int64(select.handle(), 0);
                   sqlite3_reset(select.handle());
               }
           }) / double(codes.size());
    if (total.raw() != bareTotal)
        fail("the balances read differ from bare SQLite's");
    printFigure("one account's balance of a month", project, bare);

    // The year grows to the large size, the month's share with it.
    if (largeYear > entries) {
        fillEntries(db, entries + 1, largeYear, std::max<qint64>(0, largeYear / 12 - inMonth));
        journal.Refresh();
        std::printf("ledger_windows_bench: %lld entries in the year, %lld of them in the month\n", largeYear,
                    largeYear / 12);
        measureJournalList(journal, db, "open the journal list on a month, large year");
    }

    for (EditorFrame* editor : window.findChildren<EditorFrame*>())
        editor->markClean();
    window.close();
    return 0;
}
