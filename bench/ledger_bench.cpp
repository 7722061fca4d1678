// A working year of 100,000 journal entries (four lines each) on an encrypted
// company on disk, with the production password-hash strength. Each figure is
// printed beside bare SQLite doing the same work on the same file in the same
// run, and their ratio:
// - posting an entry through clsPartidas::add at 1,000 and at 100,000 entries;
// - rebuilding the balances of the twelve months;
// - opening a keyset recordset over every header and reading every field;
// - opening the company with its year.
//     ledger_bench [entries]
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/SchemaFile.h"
#include "datalayer/company/YearSchema.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/clsDetPartidas.h"
#include "datalayer/ledger/clsPartida.h"
#include "datalayer/ledger/clsPartidas.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "security/PasswordHash.h"
#include "security/SecurityTypes.h"
#include "testsupport/DataFixtures.h"
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchCompany.h"
#include "bench/BenchFigure.h"

#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::BareStatement;
using bench::bestOf;
using bench::fail;
using bench::millisecondsOf;
using bench::printFigure;

const int TimedPosts = int(bench::sized(300, 5));
constexpr int WarmUpPosts = 20;
constexpr int LeafAccounts = 100;


clsPartidas& journalOf(const clsAnno& year)
{
    auto* journal = findYearCollection<clsPartidas>(year);
    if (!journal)
        fail("the year holds no journal");
    return *journal;
}

int thisYear()
{
    return QDate::currentDate().year();
}

QString leafCode(int index)
{
    return QStringLiteral("%1%2").arg(1 + (index / 20) % 5).arg(QStringLiteral("1%1").arg(1 + index % 20, 2, 10, QLatin1Char('0')));
}

// A chart of five groups, five subgroups and 100 leaf accounts.
void writeChart(db::Connection& year)
{
    db::Transaction tx(year);
    for (int group = 1; group <= 5; ++group) {
        for (const QString& code : {QString::number(group), QStringLiteral("%11").arg(group)}) {
            db::Command insert(year, QStringLiteral("INSERT OR IGNORE INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, "
                                                    "TipoMovimiento) VALUES (:c, :n, '01', 1)"));
            insert.bind(QStringLiteral("c"), Value(code.leftJustified(12))).bind(QStringLiteral("n"), Value(code));
            insert.execute();
        }
    }
    for (int i = 0; i < LeafAccounts; ++i) {
        db::Command insert(year, QStringLiteral("INSERT OR IGNORE INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, "
                                                "TipoMovimiento) VALUES (:c, :n, '01', 2)"));
        insert.bind(QStringLiteral("c"), Value(leafCode(i).leftJustified(12)))
            .bind(QStringLiteral("n"), Value(leafCode(i)));
        insert.execute();
    }
    tx.commit();
}

// Entries [from, to] written by bare SQL: key "F" and i, number i, a day of the year, four lines.
void fillYear(db::Connection& year, qint64 from, qint64 to)
{
    const auto run = [&](const QString& sql) {
        db::Command command(year, sql);
        command.bind(QStringLiteral("from"), Value(from))
            .bind(QStringLiteral("to"), Value(to))
            .bind(QStringLiteral("first"), Value(QDate(thisYear(), 1, 1)));
        command.execute();
    };
    db::Transaction tx(year);
    run(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < :to) "
        "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra, \"User\", DateEdit) "
        "SELECT printf('F%19d', i), printf('%8d', i), '1', date(:first, '+' || (i % 365) || ' days'), 40000, 40000, "
        "'Partida ' || i, 'SUP', :first FROM n"));
    run(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < :to), "
        "k(j) AS (VALUES (0), (1), (2), (3)) "
        "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos, Concepto) "
        "SELECT printf('F%19d', i), printf('%8d', i), '1', "
        "printf('%-12s', printf('%d1%02d', 1 + (((i * 4 + j) % 100) / 20) % 5, 1 + ((i * 4 + j) % 100) % 20)), "
        "CASE WHEN j < 2 THEN 20000 ELSE 0 END, CASE WHEN j < 2 THEN 0 ELSE 20000 END, 'linea ' || j FROM n, k "
        "WHERE :first IS NOT NULL"));
    tx.commit();
}

std::shared_ptr<clsPartida> newEntry(int serial)
{
    auto entry = std::make_shared<clsPartida>();
    entry->setFecha(QDate(thisYear(), 1 + serial % 12, 1 + serial % 28));
    entry->setTipo(QStringLiteral("1"));
    entry->setCongra(QStringLiteral("Partida de medida %1").arg(serial));
    for (int j = 0; j < 4; ++j) {
        auto line = std::make_shared<clsDetPartida>();
        line->setCodigoCuenta(leafCode((serial * 4 + j) % LeafAccounts));
        line->setCargos(j < 2 ? Currency::fromRaw(20000) : Currency());
        line->setAbonos(j < 2 ? Currency() : Currency::fromRaw(20000));
        line->setConcepto(QStringLiteral("linea %1").arg(j));
        entry->Detalle()->add(line);
    }
    entry->setCargos(Currency::fromRaw(40000));
    entry->setAbonos(Currency::fromRaw(40000));
    return entry;
}

// Milliseconds per entry posted through the journal.
double postThroughJournal(clsPartidas& journal, int& serial)
{
    for (int i = 0; i < WarmUpPosts; ++i)
        journal.add(newEntry(serial++));
    return millisecondsOf([&] {
               for (int i = 0; i < TimedPosts; ++i)
                   journal.add(newEntry(serial++));
           }) /
           TimedPosts;
}

// Milliseconds per entry written by bare prepared statements: the same rows, one transaction each,
// with the style and user the journal stores.
double postBare(db::Connection& year, int& serial)
{
    sqlite3* db = year.nativeHandle();
    BareStatement begin(db, "BEGIN IMMEDIATE");
    BareStatement commit(db, "COMMIT");
    BareStatement key(db, "INSERT INTO control DEFAULT VALUES");
    BareStatement header(db, "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra, Cheque, "
                             "CuentaCheque, Style, \"User\", DateEdit) VALUES (?, ?, '1', ?, 40000, 40000, ?, '', '', "
                             "'Nueva Partida', 'Supervisor', ?)");
    BareStatement line(db, "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos, Concepto) "
                           "VALUES (?, ?, '1', ?, ?, ?, ?)");
    const QString today = QDate::currentDate().toString(Qt::ISODate);
    return millisecondsOf([&] {
               for (int i = 0; i < TimedPosts; ++i, ++serial) {
                   begin.run();
                   key.run();
                   const QString control = QString::number(sqlite3_last_insert_rowid(db)).rightJustified(20);
                   const QString number = QStringLiteral("B%1").arg(serial).rightJustified(8);
                   header.text(1, control)
                       .text(2, number)
                       .text(3, QDate(thisYear(), 1 + serial % 12, 1 + serial % 28).toString(Qt::ISODate))
                       .text(4, QStringLiteral("Partida de medida %1").arg(serial))
                       .text(5, today)
                       .run();
                   for (int j = 0; j < 4; ++j)
                       line.text(1, control)
                           .text(2, number)
                           .text(3, leafCode((serial * 4 + j) % LeafAccounts).leftJustified(12))
                           .integer(4, j < 2 ? 20000 : 0)
                           .integer(5, j < 2 ? 0 : 20000)
                           .text(6, QStringLiteral("linea %1").arg(j))
                           .run();
                   commit.run();
               }
           }) /
           TimedPosts;
}

// The rebuild's one pass over the journal, alone, by bare SQLite.
double bareYearPass(db::Connection& year)
{
    BareStatement pass(year.nativeHandle(),
                       "SELECT d.CodigoCuenta, substr(p.Fecha, 1, 10) AS Dia, SUM(d.Cargos), SUM(d.Abonos), "
                       "SUM(d.Cargos - d.Abonos) FROM Detalles d JOIN Partidas p ON p.CONTROL = d.Control COLLATE "
                       "BINARY WHERE p.Fecha IS NOT NULL GROUP BY Dia, d.CodigoCuenta");
    return millisecondsOf([&] {
        while (sqlite3_step(pass.handle()) == SQLITE_ROW) {
        }
    });
}

void keysetScan(db::Connection& year, qint64& rows)
{
    db::Recordset headers;
    headers.openKeyset(db::Command(year, QStringLiteral("SELECT * FROM Partidas")));
    const int columns = headers.fieldCount();
    for (; !headers.eof(); headers.moveNext()) {
        for (int i = 0; i < columns; ++i)
            rows += headers.field(i).isNull() ? 0 : 1;
    }
}

void bareScan(db::Connection& year, qint64& values)
{
    BareStatement select(year.nativeHandle(), "SELECT * FROM Partidas");
    const int columns = sqlite3_column_count(select.handle());
    while (sqlite3_step(select.handle()) == SQLITE_ROW) {
        for (int i = 0; i < columns; ++i) {
            switch (sqlite3_column_type(select.handle(), i)) {
            case SQLITE_NULL:
                break;
            case SQLITE_INTEGER:
                values += sqlite3_column_int64(select.handle(), i) != 0 ? 1 : 1;
                break;
            default:
                values += QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select.handle(), i)),
                                            sqlite3_column_bytes(select.handle(), i))
                              .isNull()
                              ? 0
                              : 1;
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int entries = int(bench::sizeArgument(argc, argv, 1, 100000, 200));
    bench::BenchCompany bench;
    const test::TestInstallation& installation = bench.installation;
    const QString companyPath = bench.path;
    std::shared_ptr<clsEmpresa> company = std::move(bench.company);
    std::shared_ptr<clsAnno> year = std::move(bench.year);
    db::Connection& yearFile = *year->Connection();
    const QString yearPath = yearFile.path();
    writeChart(yearFile);

    std::printf("ledger_bench: a year of %d entries of four lines, encrypted, on disk\n", entries);
    int serial = 0;
    const int small = std::min(1000, entries);
    fillYear(yearFile, 1, small);
    const double postSmall = postThroughJournal(journalOf(*year), serial);
    const double bareSmall = postBare(yearFile, serial);
    fillYear(yearFile, small + 1, entries);
    const double postLarge = postThroughJournal(journalOf(*year), serial);
    const double bareLarge = postBare(yearFile, serial);
    printFigure("post an entry at 1,000 entries", postSmall, bareSmall);
    printFigure("post an entry at the full year", postLarge, bareLarge);
    std::printf("  %-46s full year / 1,000 entries %6.2f x\n", "posting cost as the year grows", postLarge / postSmall);

    const double rebuild = millisecondsOf([&] { journalOf(*year).ActualizarSaldosAnuales(); });
    printFigure("rebuild the balances of twelve months", rebuild, bareYearPass(yearFile));

    // Both scans find the pages in the cache: a first scan reads them from the
    // file. Each is the best of five, in turns, on a shared machine.
    qint64 read = 0;
    keysetScan(yearFile, read);
    const auto [keyset, bareRead] =
        bench::bestInTurns(5, [&] { keysetScan(yearFile, read); }, [&] { bareScan(yearFile, read); });
    printFigure("open a keyset over every header and read it", keyset, bareRead);

    const qint64 pageSize = [&] {
        BareStatement pragma(yearFile.nativeHandle(), "PRAGMA page_size");
        return sqlite3_step(pragma.handle()) == SQLITE_ROW ? sqlite3_column_int64(pragma.handle(), 0) : 0;
    }();
    const qint64 cacheKiB = [&] {
        BareStatement pragma(yearFile.nativeHandle(), "PRAGMA cache_size");
        return sqlite3_step(pragma.handle()) == SQLITE_ROW ? -sqlite3_column_int64(pragma.handle(), 0) : 0;
    }();
    std::printf("  %-46s %lld bytes, cache %lld KiB, year file %.1f MiB\n", "page size of a new year file",
                static_cast<long long>(pageSize), static_cast<long long>(cacheKiB),
                double(QFileInfo(yearPath).size()) / 1048576.0);

    year.reset();
    company->CloseEmpresa();
    company.reset();
    const double open = millisecondsOf([&] {
        company = clsEmpresa::create(installation.paths());
        if (!company->OpenEmpresa(companyPath, supervisorCode(), test::TestInstallation::InitialPassword))
            fail("the company did not open again");
    });
    const double bare = millisecondsOf(
        [&] { bench::bareOpen({companyPath, yearPath}, test::TestInstallation::DatabasePassword); });
    printFigure("open the company with its full year", open, bare);
    // The login checks the password by a deliberately slow key derivation,
    // which the bare open of the two files does not do; it runs on a worker
    // thread while the year file opens.
    const QString stored = PasswordHash::make(test::TestInstallation::InitialPassword);
    const double check = bestOf(3, [&] {
        if (!PasswordHash::verify(test::TestInstallation::InitialPassword, stored))
            fail("the password does not verify");
    });
    std::printf("  %-46s %10.3f ms of the open, %d iterations\n", "the login's password check alone", check,
                PasswordHash::iterations());
    // The open refuses a year whose schema is not the program's: that check reads the file's schema only.
    const SchemaFile schema(installation.paths().resourceDir());
    const double schemaCheck = bestOf(3, [&] {
        yearschema::requireOwnSchema(*company->Annos()->Item(1)->Connection(), schema, QStringLiteral("bench"),
                                     yearschema::MadeBy::ThisVersion,
                                     yearschema::shippedQueries(installation.paths().resourceDir(), true));
    });
    std::printf("  %-46s %10.3f ms of the open\n", "the year's schema check alone", schemaCheck);
    company->CloseEmpresa();
    return 0;
}
