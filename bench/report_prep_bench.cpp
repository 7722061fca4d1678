// A working year of 100,000 journal entries (two lines each, spread over the
// twelve months, 200 accounts with their monthly balances) in an encrypted
// year file on disk. For the first and the last month it times the data of the
// trial balance ("BalanceSumasSaldos": copy and level updates) and of the
// auxiliary ledger ("LibroDiario": copy, running balances, period cut and
// header rows; also with the idle accounts of company option 3), each beside bare SQLite running the same query text and reading
// its rows in the same run, by turns, and their ratio. The goal is under 1 s each, and
// the last month costing what the first does.
//     report_prep_bench [entries]
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchFigure.h"
#include "datalayer/company/SchemaFile.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "reports/engine/ScratchStore.h"
#include "reports/prep/PrepareReportData.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace nv;
using bench::BareStatement;
using bench::fail;
using bench::printFigure;

constexpr int Accounts = 200;
constexpr int Year = 2026;
const QString All = QStringLiteral("            ");
const QString AllTo = QString(12, QChar(0x00FE));

QString account(int i)
{
    return QStringLiteral("1101%1").arg(i, 3, 10, QLatin1Char('0')).leftJustified(12);
}

void fill(db::Connection& year, int entries)
{
    sqlite3* db = year.nativeHandle();
    year.executeScript(QStringLiteral("BEGIN"));
    year.executeScript(QStringLiteral("INSERT INTO Tipos VALUES ('A', 'Activo', 1), ('P', 'Pasivo', 2)"));
    {
        BareStatement chart(db, "INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) "
                                "VALUES (?, ?, ?, ?)");
        chart.text(1, QStringLiteral("1").leftJustified(12)).text(2, QStringLiteral("Activo")).text(3, QStringLiteral("A"));
        chart.integer(4, 1).run();
        for (int i = 0; i < Accounts; ++i)
            chart.text(1, account(i)).text(2, QStringLiteral("Cuenta %1").arg(i)).text(3, QStringLiteral("A")).integer(4, 2).run();
        BareStatement balance(db, "INSERT INTO Saldos VALUES (?, ?, ?, ?, ?, ?)");
        for (int month = 1; month <= 12; ++month)
            for (int i = 0; i < Accounts; ++i)
                balance.integer(1, month).text(2, account(i)).integer(3, 1000000).integer(4, 50000).integer(5, 40000)
                    .integer(6, 1010000).run();
    }
    BareStatement entry(db, "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Congra) VALUES (?, ?, '3', ?, 'Asiento')");
    BareStatement line(db, "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos, Concepto) "
                           "VALUES (?, ?, '3', ?, ?, ?, 'Linea')");
    for (int n = 0; n < entries; ++n) {
        const QString control = QStringLiteral("E%1").arg(n, 9, 10, QLatin1Char('0'));
        const QString number = QString::number(n + 1).rightJustified(8);
        const QDate day = QDate(Year, 1, 1).addDays(qint64(n) * 365 / entries);
        entry.text(1, control).text(2, number).text(3, day.toString(Qt::ISODate)).run();
        line.text(1, control).text(2, number).text(3, account(n % Accounts)).integer(4, 10000).integer(5, 0).run();
        line.text(1, control).text(2, number).text(3, account((n + 7) % Accounts)).integer(4, 0).integer(5, 10000).run();
    }
    year.executeScript(QStringLiteral("COMMIT"));
}

void storeQueries(db::Connection& year)
{
    db::QueryStore store(year, db::QueryStore::Layout::DataFile);
    store.ensureTable();
    const QDir queries(QStringLiteral(NV_QUERIES_DIR));
    for (const char* name : {"SQLRepContabBalanceComprobacion", "SQLRepContabLibroDiario", "SQLRepContabLibroDiarioSaldo"}) {
        QFile source(queries.filePath(QString::fromLatin1(name) + QStringLiteral(".sql")));
        if (!source.open(QIODevice::ReadOnly))
            fail(name);
        store.save(QString::fromLatin1(name), QString::fromUtf8(source.readAll()).trimmed());
    }
}

// The project: the key through the dispatcher into a scratch table.
std::function<void()> project(db::Connection& year, const char* key, const report::ReportCommand& command,
                              const clsParameters& items, bool idleAccounts = false)
{
    report::PrepContext context(std::array<qint16, 10>{1, 2, 4, 7, 7, 7, 7, 7, 7, 7});
    context.ledgerWithIdleAccounts = idleAccounts;
    return [&year, key, command, items, context] {
        report::ScratchStore scratch(year);
        report::ReportCommand c = command;
        clsParameters bag = items;
        report::PrepareReportData(QString::fromLatin1(key), c, bag, scratch, context);
    };
}

// Bare SQLite: the same query text, bound by name, every row read.
std::function<void()> bare(db::Connection& year, const char* query, const report::ReportCommand& command)
{
    const QByteArray sql = db::QueryStore(year, db::QueryStore::Layout::DataFile).sqlText(QString::fromLatin1(query)).toUtf8();
    return [&year, sql, command] {
        BareStatement select(year.nativeHandle(), sql.constData());
        for (const report::ReportParameter& p : command.parameters()) {
            const int index = sqlite3_bind_parameter_index(select.handle(), (":" + p.name.toUtf8()).constData());
            if (index == 0)
                continue;
            if (p.dataType == 3)
                select.integer(index, p.value.toInt64());
            else if (p.dataType == 7)
                select.text(index, p.value.toDate().toString(Qt::ISODate));
            else
                select.text(index, p.value.toString());
        }
        while (sqlite3_step(select.handle()) == SQLITE_ROW)
            for (int column = 0; column < sqlite3_column_count(select.handle()); ++column)
                sqlite3_column_text(select.handle(), column);
    };
}

// The project and bare by turns, so that a slow spell of the shared machine
// falls on both alike; the best round of each.
void printByTurns(const QString& what, const std::function<void()>& projectWork, const std::function<void()>& bareWork)
{
    double projectMs = 1e12;
    double bareMs = 1e12;
    for (int round = 0; round < 5; ++round) {
        projectMs = std::min(projectMs, bench::millisecondsOf(projectWork));
        bareMs = std::min(bareMs, bench::millisecondsOf(bareWork));
    }
    printFigure(qPrintable(what), projectMs, bareMs);
}

void month(db::Connection& year, int m)
{
    const QDate first(Year, m, 1);
    const QDate last(Year, m, first.daysInMonth());
    report::ReportCommand trial;
    trial.append({QStringLiteral("mMes"), 3, 0, Value(qint64(m))});
    trial.append({QStringLiteral("mNumIni"), 129, 12, Value(All)});
    trial.append({QStringLiteral("mNumFin"), 129, 12, Value(AllTo)});
    printByTurns(QStringLiteral("BalanceSumasSaldos, month %1").arg(m), project(year, "BalanceSumasSaldos", trial, {}),
                 bare(year, "SQLRepContabBalanceComprobacion", trial));

    report::ReportCommand diary;
    diary.append({QStringLiteral("mFecIni"), 7, 0, Value(first)});
    diary.append({QStringLiteral("mFecFin"), 7, 0, Value(last)});
    diary.append({QStringLiteral("mNumIni"), 129, 12, Value(All)});
    diary.append({QStringLiteral("mNumFin"), 129, 12, Value(AllTo)});
    clsParameters items;
    items.add(items.CreateParameter(QStringLiteral("mFecIni"), 1, Value(first)));
    items.add(items.CreateParameter(QStringLiteral("mFecFin"), 1, Value(last)));
    printByTurns(QStringLiteral("LibroDiario, month %1").arg(m), project(year, "LibroDiario", diary, items),
                 bare(year, "SQLRepContabLibroDiario", diary));
    printByTurns(QStringLiteral("LibroDiario with idle accounts, month %1").arg(m),
                 project(year, "LibroDiario", diary, items, true), bare(year, "SQLRepContabLibroDiarioSaldo", diary));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int entries = int(bench::sizeArgument(argc, argv, 1, 100000, 200));
    QTemporaryDir disk;
    auto year = db::Connection::open(disk.filePath(QStringLiteral("Medida_2026")), {QStringLiteral("clave-de-medida"), true});
    SchemaFile(QStringLiteral(NV_RESOURCES_DIR)).buildTables(SchemaFile::Kind::Year, *year, {});
    storeQueries(*year);
    fill(*year, entries);
    std::printf("report data of one month in a year of %d journal entries:\n", entries);
    month(*year, 1);
    month(*year, 12);
    return 0;
}
