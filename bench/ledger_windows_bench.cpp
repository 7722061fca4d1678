// Opening the ledger lists over an encrypted company: the chart of accounts
// with 2,000 accounts and the journal of a month with 10,000 entries (goal:
// under 300 ms each). Each figure is printed beside bare SQLite reading the
// same rows from the same file in the same run, and their ratio.
//     ledger_windows_bench [accounts] [entries]
#include "app/ledger/LedgerWindows.h"
#include "app/ledger/frmListCuentaContable.h"
#include "app/ledger/frmListPartidaContable.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "bench/BenchFigure.h"
#include "controls/widgets/EditorFrame.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "security/SecurityTypes.h"

#include <sqlcipher/sqlite3.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::millisecondsOf;
using bench::printFigure;

constexpr int Month = 3;

[[noreturn]] void fail(const char* what, sqlite3* db = nullptr)
{
    std::fprintf(stderr, "ledger_windows_bench: %s %s\n", what, db ? sqlite3_errmsg(db) : "");
    std::exit(1);
}

void run(db::Connection& year, const QString& sql, qint64 count)
{
    db::Command command(year, sql);
    command.bind(QStringLiteral("count"), Value(count));
    command.bind(QStringLiteral("first"), Value(QDate(QDate::currentDate().year(), Month, 1)));
    command.execute();
}

// Accounts "1" and "11" as titles, then posting accounts 11001...; entries of
// two lines, all in the month, numbered 1...
void fillYear(db::Connection& year, qint64 accounts, qint64 entries)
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
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
            "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra, \"User\", DateEdit) "
            "SELECT printf('W%19d', i), printf('%8d', i), '1', date(:first, '+' || (i % 28) || ' days'), "
            "1234500, 1234500, 'Partida ' || i, 'SUP', :first FROM n"),
        entries);
    tx.commit();
}

// Reads every column of every row of `sql` by bare SQLite; the row count.
qint64 bareRead(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        fail("prepare", db);
    qint64 rows = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            sqlite3_column_text(statement, column);
        ++rows;
    }
    sqlite3_finalize(statement);
    return rows;
}

double bestOf(int runs, const std::function<void()>& work)
{
    double best = 1e12;
    for (int i = 0; i < runs; ++i)
        best = std::min(best, millisecondsOf(work));
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const qint64 accounts = argc > 1 ? std::atoll(argv[1]) : 2000;
    const qint64 entries = argc > 2 ? std::atoll(argv[2]) : 10000;

    test::ShellEnvironment env;
    basMainSystem().gModules.on = ModuleSwitches::All;
    frmMainSystem window;
    if (!window.load())
        fail("the main window did not load");
    window.show();
    env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
    window.companyFiles().OpenCompanyFile(env.makeCompany(QStringLiteral("Empresa.nv1")));
    if (!basMainSystem().gAnno)
        fail("the company did not open");
    registerLedgerWindows();
    clsPartidas& journal = clsPartidas::of(*basMainSystem().gAnno);
    db::Connection& year = *journal.catalogo().Connection();
    fillYear(year, accounts, entries);
    journal.Refresh();
    workingPeriod().setWorkingMonth(Month);
    sqlite3* db = year.nativeHandle();

    std::printf("ledger_windows_bench: %lld accounts, %lld entries in one month\n", accounts, entries);
    frmListCuentaContable chart;
    double project = bestOf(3, [&] { chart.ListCatalog(&journal); });
    qint64 read = 0;
    double bare = bestOf(3, [&] {
        read = bareRead(db, "SELECT CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento FROM Catalogo "
                            "ORDER BY CodigoCuenta");
    });
    if (chart.rows().rowCount() != read)
        fail("the chart list does not show every account");
    printFigure("open the chart-of-accounts list", project, bare);

    frmListPartidaContable list;
    project = bestOf(3, [&] { list.ListCatalog(&journal); });
    const QByteArray monthQuery =
        QStringLiteral("SELECT * FROM SQLPartidas AS p WHERE Month(Fecha) = %1 ORDER BY p.Control").arg(Month).toUtf8();
    bare = bestOf(3, [&] { read = bareRead(db, monthQuery.constData()); });
    if (list.rows().rowCount() != read)
        fail("the journal list does not show every entry of the month");
    printFigure("open the journal list on a month", project, bare);
    for (EditorFrame* editor : window.findChildren<EditorFrame*>())
        editor->markClean();
    window.close();
    return 0;
}
