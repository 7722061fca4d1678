// Month balances that follow the journal, on an encrypted company on disk with
// the production password-hash strength: years of 10,000 and 100,000 entries
// of three lines over a chart of 2,225 accounts in four levels (1,000,000 with
// --million, which takes a few minutes to build); the month measured holds
// 2,000 of them at every size. Each figure is printed beside
// bare SQLite doing the same work on the same file in the same run:
// - posting an entry through the journal, its month balances kept in the same
//   transaction, beside the same rows inserted by bare statements (the file's
//   triggers keep the balances for both), and beside bare inserts into the
//   file without its balance triggers, the price of balances that are current;
// - the trial balance of a month right after one more posting, from the
//   dialog's accept to the preview, beside bare SQLite summing that month's
//   trial balance from the journal lines, as a tool without month balances does;
// - the month close of one month beside bare statements doing the same work
//   (previous month's balances plus the month's lines), and beside the query
//   that sums the whole year, as the close did before;
// - the year's closing entry with the next year's opening entry, both files in
//   one transaction, beside bare statements writing the same two entries from
//   the year's balances summed from the journal lines, the next year's file
//   attached as the journal attaches it.
//     balances_bench [--million]
#include "accounting/periods/clsPROCHistory.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "accounting/periods/YearFiles.h"
#include "datalayer/ledger/LedgerBalances.h"
#include "datalayer/ledger/clsDetPartidas.h"
#include "datalayer/ledger/clsPartida.h"
#include "datalayer/ledger/clsPartidas.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"
#include "printing/preview/clsVirtualPrinter.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/ReportWriter.h"
#include "reports/prep/PrepareReportData.h"
#include "bench/BareStatement.h"
#include "bench/BenchCompany.h"
#include "bench/BenchFigure.h"
#include "bench/BenchSize.h"

#include <QApplication>
#include <QHash>
#include <cstring>

namespace {

using namespace nv;
using bench::BareStatement;
using bench::bestOf;
using bench::fail;
using bench::millisecondsOf;
using bench::printFigure;

const int TimedPosts = int(bench::sized(200, 5));
constexpr int DetailAccounts = 2000;
constexpr int Month = 6;
// The month measured holds as many entries at every size; the others take the rest.
const qint64 InMonth = bench::sized(2000, 50);
const QString All = QStringLiteral("            ");
const QString AllTo = QString(12, QChar(0x00FE));

int thisYear()
{
    return QDate::currentDate().year();
}

// Detail account j: group, subgroup, ledger and detail ("1101001").
QString detailCode(int j)
{
    j %= DetailAccounts;
    return QStringLiteral("%1%2%3%4")
        .arg(1 + (j / 400) % 5)
        .arg(1 + (j / 100) % 4)
        .arg(1 + (j / 10) % 10, 2, 10, QLatin1Char('0'))
        .arg(1 + j % 10, 3, 10, QLatin1Char('0'));
}

void writeChart(db::Connection& year)
{
    db::Transaction tx(year);
    year.executeScript(QStringLiteral("DELETE FROM Saldos; DELETE FROM Catalogo; DELETE FROM Tipos; "
                                      "INSERT INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES "
                                      "('01', 'Deudora', 1), ('02', 'Acreedora', 2)"));
    QSet<QString> titles;
    for (int j = 0; j < DetailAccounts; ++j) {
        const QString code = detailCode(j);
        for (const QString& title : {code.left(1), code.left(2), code.left(4)})
            titles.insert(title);
    }
    const auto insert = [&](const QString& code, int movement) {
        db::Command row(year, QStringLiteral("INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, "
                                             "TipoMovimiento) VALUES (:c, :n, :t, :m)"));
        row.bind(QStringLiteral("c"), Value(code.leftJustified(12)))
            .bind(QStringLiteral("n"), Value(QStringLiteral("Cuenta ") + code))
            .bind(QStringLiteral("t"), Value(code.startsWith(u'1') || code.startsWith(u'5') ? u"01"_qs : u"02"_qs))
            .bind(QStringLiteral("m"), Value(movement))
            .execute();
    };
    for (const QString& title : titles)
        insert(title, 1);
    for (int j = 0; j < DetailAccounts; ++j)
        insert(detailCode(j), 2);
    year.executeScript(QStringLiteral(
        "INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) SELECT m.Mes, "
        "c.CodigoCuenta, 0, 0, 0, 0 FROM Catalogo c, Meses m"));
    tx.commit();
}

QStringList balanceTriggers(db::Connection& year)
{
    QStringList names;
    db::Recordset rows;
    rows.openStatic(db::Command(year, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND "
                                                     "substr(name, 1, 6) = 'Saldos'")));
    for (; !rows.eof(); rows.moveNext())
        names << rows.field(0).textOr();
    return names;
}

void dropBalanceTriggers(db::Connection& year)
{
    for (const QString& name : balanceTriggers(year))
        year.executeScript(QStringLiteral("DROP TRIGGER \"%1\"").arg(name));
}

// Entries [from, to] by bare SQL, the balance triggers off (they are put back and
// the months rebuilt after): three lines; the first InMonth in the month
// measured, the others in the other months.
void fillYear(db::Connection& year, qint64 from, qint64 to)
{
    dropBalanceTriggers(year);
    const auto run = [&](const QString& sql) {
        db::Command command(year, sql);
        command.bind(QStringLiteral("from"), Value(from))
            .bind(QStringLiteral("to"), Value(to))
            .bind(QStringLiteral("first"), Value(QDate(thisYear(), 1, 1)));
        if (sql.contains(QStringLiteral(":month")))
            command.bind(QStringLiteral("month"), Value(Month)).bind(QStringLiteral("inMonth"), Value(InMonth));
        command.execute();
    };
    const QString code = QStringLiteral(
        "printf('%-12s', printf('%d%d%02d%03d', 1 + ((x % 2000) / 400) % 5, 1 + ((x % 2000) / 100) % 4, "
        "1 + ((x % 2000) / 10) % 10, 1 + (x % 2000) % 10))");
    db::Transaction tx(year);
    run(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < :to) "
        "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra, \"User\", DateEdit) "
        "SELECT printf('F%19d', i), printf('%8d', i), '1', printf('%s-%02d-%02d', strftime('%Y', :first), "
        "CASE WHEN i <= :inMonth THEN :month ELSE i % 11 + 1 + (i % 11 + 1 >= :month) END, 1 + i % 28), "
        "30000, 30000, 'Partida ' || i, 'SUP', :first FROM n"));
    run(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < :to), "
            "k(j) AS (VALUES (0), (1), (2)), l(i, j, x) AS (SELECT i, j, i * 7 + j * 13 FROM n, k) "
            "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos, Concepto) "
            "SELECT printf('F%19d', i), printf('%8d', i), '1', %1, CASE WHEN j < 2 THEN 15000 ELSE 0 END, "
            "CASE WHEN j < 2 THEN 0 ELSE 30000 END, 'linea ' || j FROM l WHERE :first IS NOT NULL")
            .arg(code));
    tx.commit();
    ledgerbalances::ensureCurrent(year, thisYear());
}

clsPartidas& journalOf(const clsAnno& year)
{
    auto* journal = findYearCollection<clsPartidas>(year);
    if (!journal)
        fail("the year holds no journal");
    return *journal;
}

QDate dayOf(int serial)
{
    return QDate(thisYear(), Month, 1 + serial % 28);
}

std::shared_ptr<clsPartida> newEntry(int serial)
{
    auto entry = std::make_shared<clsPartida>();
    entry->setFecha(dayOf(serial));
    entry->setTipo(QStringLiteral("1"));
    entry->setCongra(QStringLiteral("Partida de medida %1").arg(serial));
    for (int j = 0; j < 3; ++j) {
        auto line = std::make_shared<clsDetPartida>();
        line->setCodigoCuenta(detailCode(serial * 7 + j * 13));
        line->setCargos(j < 2 ? Currency::fromRaw(15000) : Currency());
        line->setAbonos(j < 2 ? Currency() : Currency::fromRaw(30000));
        line->setConcepto(QStringLiteral("linea %1").arg(j));
        entry->Detalle()->add(line);
    }
    entry->setCargos(Currency::fromRaw(30000));
    entry->setAbonos(Currency::fromRaw(30000));
    return entry;
}

// The same rows as the journal writes, by bare prepared statements, one transaction an entry.
class BarePosting {
public:
    explicit BarePosting(db::Connection& year) : m_db(year.nativeHandle()) {}

    void post(int serial)
    {
        m_begin.run();
        m_key.run();
        const QString control = QString::number(sqlite3_last_insert_rowid(m_db)).rightJustified(20);
        const QString number = QStringLiteral("B%1").arg(serial).rightJustified(8);
        m_header.text(1, control)
            .text(2, number)
            .text(3, dayOf(serial).toString(Qt::ISODate))
            .text(4, QStringLiteral("Partida de medida %1").arg(serial))
            .text(5, m_today)
            .run();
        for (int j = 0; j < 3; ++j)
            m_line.text(1, control)
                .text(2, number)
                .text(3, detailCode(serial * 7 + j * 13).leftJustified(12))
                .integer(4, j < 2 ? 15000 : 0)
                .integer(5, j < 2 ? 0 : 30000)
                .text(6, QStringLiteral("linea %1").arg(j))
                .run();
        m_commit.run();
    }

private:
    sqlite3* m_db;
    BareStatement m_begin{m_db, "BEGIN IMMEDIATE"};
    BareStatement m_commit{m_db, "COMMIT"};
    BareStatement m_key{m_db, "INSERT INTO control DEFAULT VALUES"};
    BareStatement m_header{m_db, "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra, Cheque, "
                                 "CuentaCheque, Style, \"User\", DateEdit) VALUES (?, ?, '1', ?, 30000, 30000, ?, '', "
                                 "'', 'Nueva Partida', 'Supervisor', ?)"};
    BareStatement m_line{m_db, "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos, Concepto) "
                               "VALUES (?, ?, '1', ?, ?, ?, ?)"};
    QString m_today = QDate::currentDate().toString(Qt::ISODate);
};

// The report dialog's accept with the month and every account.
class MonthDialog : public report::ReportDialog {
public:
    MonthDialog()
    {
        m_items.add(m_items.CreateParameter(QStringLiteral("mMes"), 1, Value(qint64(Month)), 0, {}, 3));
        m_items.add(m_items.CreateParameter(QStringLiteral("mNumIni"), 1, Value(All), 12, {}, 129));
        m_items.add(m_items.CreateParameter(QStringLiteral("mNumFin"), 1, Value(AllTo), 12, {}, 129));
    }
    void showModal() override {}
    qint16 choice() const override { return 1; }
    const clsParameters& Parameters() const override { return m_items; }

private:
    clsParameters m_items;
};

class KeptPreview : public report::ReportOutput {
public:
    std::shared_ptr<clsVirtualPrinter> pages;
    void preview(std::shared_ptr<clsVirtualPrinter> shown, const QString&) override { pages = std::move(shown); }
    void print(clsVirtualPrinter&) override {}
};

double trialBalance(const std::shared_ptr<db::Connection>& year)
{
    const report::CatalogueEntry* entry = report::findReport(QStringLiteral("BalanceSumasSaldos"));
    if (!entry)
        fail("no trial balance in the catalogue");
    report::ReportContext context;
    context.year = year;
    context.companyName = QStringLiteral("Empresa de medida");
    context.today = QDate::currentDate();
    context.layoutFolder = QStringLiteral(NV_LAYOUTS_DIR);
    context.printServices = PrintServices::standard();
    const report::PrepContext levels(std::array<qint16, 10>{1, 2, 4, 7, 7, 7, 7, 7, 7, 7});
    const report::ReportProcedure procedure = [&](report::ReportCommand& command, clsParameters& parameters,
                                                  report::ScratchStore& scratch) {
        return report::PrepareReportData(QStringLiteral("BalanceSumasSaldos"), command, parameters, scratch, levels);
    };
    MonthDialog dialog;
    KeptPreview output;
    const double ms = millisecondsOf([&] {
        if (report::executeReport(report::writerSettings(*entry, {}), dialog, procedure, context, output) !=
            report::RunEnd::Previewed)
            fail("the trial balance was not previewed");
    });
    if (!output.pages)
        fail("the trial balance has no pages");
    return ms;
}

// The month's trial balance summed from the journal lines by bare SQLite, as a
// tool without month balances works it out, each code rolled up into its titles.
double bareTrialBalance(db::Connection& year)
{
    const QDate first(thisYear(), Month, 1);
    return millisecondsOf([&] {
        BareStatement sums(year.nativeHandle(),
                           "SELECT d.CodigoCuenta, SUM(CASE WHEN p.Fecha < ?1 THEN d.Cargos - d.Abonos ELSE 0 END), "
                           "SUM(CASE WHEN p.Fecha >= ?1 THEN d.Cargos ELSE 0 END), "
                           "SUM(CASE WHEN p.Fecha >= ?1 THEN d.Abonos ELSE 0 END) FROM Partidas p JOIN Detalles d "
                           "ON d.Control = p.CONTROL WHERE p.Fecha < ?2 GROUP BY d.CodigoCuenta");
        sums.text(1, first.toString(Qt::ISODate)).text(2, first.addMonths(1).toString(Qt::ISODate));
        QHash<QString, std::array<qint64, 3>> rows;
        while (sqlite3_step(sums.handle()) == SQLITE_ROW) {
            const QString code = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(sums.handle(), 0)))
                                     .trimmed();
            for (const int length : {1, 2, 4, 7}) {
                std::array<qint64, 3>& row = rows[code.left(length)];
                for (int i = 0; i < 3; ++i)
                    row[size_t(i)] += sqlite3_column_int64(sums.handle(), i + 1);
            }
        }
        if (rows.isEmpty())
            fail("no trial balance rows");
    });
}

double monthClose(const YearRef& year)
{
    clsPROCHistory history;
    history.CONNECTION = year;
    history.FECHAINICIAL = QDate(year.year, Month, 1);
    history.FECHAFINAL = history.FECHAINICIAL.addMonths(1).addDays(-1);
    return bestOf(3, [&] {
        if (history.CierreMensualPartidas().code != 1)
            fail("the month close failed");
    });
}

// The month close's work by bare statements: the previous month's closing
// balances, the month's lines by code rolled up, the month's rows rewritten.
double bareMonthClose(db::Connection& year)
{
    sqlite3* db = year.nativeHandle();
    const QDate first(thisYear(), Month, 1);
    return bestOf(3, [&] {
        BareStatement(db, "BEGIN IMMEDIATE").run();
        QHash<QString, std::array<qint64, 4>> rows;
        BareStatement previous(db, "SELECT CodigoCuenta, SaldoActual FROM Saldos WHERE Mes = ?");
        previous.integer(1, Month - 1);
        while (sqlite3_step(previous.handle()) == SQLITE_ROW) {
            const qint64 balance = sqlite3_column_int64(previous.handle(), 1);
            rows[QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(previous.handle(), 0)))] = {
                balance, 0, 0, balance};
        }
        BareStatement lines(db, "SELECT d.CodigoCuenta, SUM(d.Cargos), SUM(d.Abonos) FROM Partidas p JOIN Detalles d "
                                "ON d.Control = p.CONTROL WHERE p.Fecha >= ? AND p.Fecha < ? GROUP BY d.CodigoCuenta");
        lines.text(1, first.toString(Qt::ISODate)).text(2, first.addMonths(1).toString(Qt::ISODate));
        while (sqlite3_step(lines.handle()) == SQLITE_ROW) {
            const QString code = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lines.handle(), 0)))
                                     .trimmed();
            const qint64 cargos = sqlite3_column_int64(lines.handle(), 1);
            const qint64 abonos = sqlite3_column_int64(lines.handle(), 2);
            for (const int length : {1, 2, 4, 7}) {
                std::array<qint64, 4>& row = rows[code.left(length).leftJustified(12)];
                row[1] += cargos;
                row[2] += abonos;
                row[3] += cargos - abonos;
            }
        }
        BareStatement clear(db, "DELETE FROM Saldos WHERE Mes = ?");
        clear.integer(1, Month).run();
        BareStatement zeros(db, "INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) "
                                "SELECT ?, CodigoCuenta, 0, 0, 0, 0 FROM Catalogo");
        zeros.integer(1, Month).run();
        BareStatement update(db, "UPDATE Saldos SET SaldoAnterior = ?, Cargos = ?, Abonos = ?, SaldoActual = ? "
                                 "WHERE CodigoCuenta = ? AND Mes = ?");
        for (auto it = rows.cbegin(); it != rows.cend(); ++it)
            update.integer(1, (*it)[0])
                .integer(2, (*it)[1])
                .integer(3, (*it)[2])
                .integer(4, (*it)[3])
                .text(5, it.key())
                .integer(6, Month)
                .run();
        BareStatement(db, "COMMIT").run();
    });
}

// The stored query that sums the whole year for one month, read by bare SQLite.
double yearQuery(db::Connection& year)
{
    const QByteArray sql =
        db::QueryStore(year, db::QueryStore::Layout::DataFile).sqlText(QStringLiteral("SQLContabSaldoMensual")).toUtf8();
    const QDate first(thisYear(), Month, 1);
    return bestOf(3, [&] {
        BareStatement select(year.nativeHandle(), sql.constData());
        select.text(sqlite3_bind_parameter_index(select.handle(), ":mFecIni"), first.toString(Qt::ISODate));
        select.text(sqlite3_bind_parameter_index(select.handle(), ":mFecFin"),
                    first.addMonths(1).addDays(-1).toString(Qt::ISODate));
        bench::readRows(select);
    });
}

// The next working year, made and opened beside the measured one.
double closeAndOpen(clsAnno& year, clsAnno& next)
{
    clsPartidas& journal = journalOf(year);
    return millisecondsOf([&] { journal.PartidaCierreApertura(&next); });
}

// The same two entries by bare statements: the balances of the posting
// accounts summed from the year's lines, the closing entry written in the
// year and the opening entry in the next year's file, in one transaction.
double bareCloseAndOpen(db::Connection& year, const QString& nextPath, const QString& key)
{
    sqlite3* db = year.nativeHandle();
    const QString last = QDate(thisYear(), 12, 31).toString(Qt::ISODate);
    const QString first = QDate(thisYear() + 1, 1, 1).toString(Qt::ISODate);
    return millisecondsOf([&] {
        BareStatement attach(db, "ATTACH DATABASE ? AS nb KEY ?");
        attach.text(1, nextPath).text(2, key).run();
        BareStatement(db, "BEGIN IMMEDIATE").run();
        struct Balance {
            QString code;
            qint64 balance;
            bool debtor;
        };
        QList<Balance> balances;
        BareStatement sums(db, "SELECT c.CodigoCuenta, t.Naturaleza, SUM(CASE WHEN t.Naturaleza = 1 THEN d.Cargos - "
                               "d.Abonos ELSE d.Abonos - d.Cargos END) FROM Catalogo c JOIN Tipos t ON t.TipoCuenta = "
                               "c.TipoCuenta JOIN Detalles d ON d.CodigoCuenta = c.CodigoCuenta WHERE c.TipoMovimiento "
                               "= 2 AND d.Control <> 'CIE1' GROUP BY c.CodigoCuenta, t.Naturaleza ORDER BY c.CodigoCuenta");
        while (sqlite3_step(sums.handle()) == SQLITE_ROW)
            balances.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(sums.handle(), 0))),
                             sqlite3_column_int64(sums.handle(), 2), sqlite3_column_int(sums.handle(), 1) == 1});
        for (const char* sql : {"DELETE FROM main.Detalles WHERE Control = 'CIE1'",
                                "DELETE FROM main.Partidas WHERE CONTROL = 'CIE1'",
                                "DELETE FROM nb.Detalles WHERE Control = 'APE1'",
                                "DELETE FROM nb.Partidas WHERE CONTROL = 'APE1'"})
            BareStatement(db, sql).run();
        // Each entry's header first, so that each line counts in its months as it is written.
        // The numbers and texts the journal gives the two entries.
        const auto write = [&](const char* schema, const char* control, const char* number, const char* text,
                               const QString& date, bool closing) {
            qint64 total = 0;
            for (const Balance& b : balances)
                total += std::abs(b.balance);
            const QByteArray headerSql = QByteArray("INSERT INTO ") + schema + ".Partidas (CONTROL, Partida, Tipo, "
                                         "Fecha, Cargos, Abonos, Congra, \"User\", DateEdit) VALUES (?1, ?2, '3', ?3, "
                                         "?4, ?4, ?5, 'Supervisor', ?3)";
            BareStatement header(db, headerSql.constData());
            header.text(1, QString::fromLatin1(control)).text(2, QString::fromLatin1(number)).text(3, date)
                .integer(4, total / 2).text(5, QString::fromLatin1(text)).run();
            const QByteArray lineSql = QByteArray("INSERT INTO ") + schema + ".Detalles (Control, Partida, Tipo, "
                                       "CodigoCuenta, Cargos, Abonos, Concepto) VALUES (?, ?, '3', ?, ?, ?, ?)";
            BareStatement line(db, lineSql.constData());
            for (const Balance& b : balances) {
                // The closing entry clears each balance; the opening one puts it back.
                const bool debit = (b.balance < 0) == (b.debtor == closing);
                const qint64 amount = std::abs(b.balance);
                line.text(1, QString::fromLatin1(control)).text(2, QString::fromLatin1(number)).text(3, b.code)
                    .integer(4, debit ? amount : 0).integer(5, debit ? 0 : amount).text(6, QString::fromLatin1(text))
                    .run();
            }
        };
        write("main", "CIE1", "       1", "PARTIDA DE CIERRE DEL EJERCICIO", last, true);
        write("nb", "APE1", "0000000", "PARTIDA DE APERTURA DEL EJERCICIO", first, false);
        BareStatement(db, "COMMIT").run();
        BareStatement(db, "DETACH DATABASE nb").run();
    });
}

void measure(bench::BenchCompany& company, clsAnno& next, qint64 entries, int& serial)
{
    clsAnno& year = *company.year;
    db::Connection& file = *year.Connection();
    clsPartidas& journal = journalOf(year);
    std::printf("a year of %lld entries:\n", static_cast<long long>(entries));

    for (int i = 0; i < 5; ++i)
        journal.add(newEntry(serial++));
    const double post = millisecondsOf([&] {
                            for (int i = 0; i < TimedPosts; ++i)
                                journal.add(newEntry(serial++));
                        }) /
                        TimedPosts;
    BarePosting bare(file);
    const double barePost = millisecondsOf([&] {
                                for (int i = 0; i < TimedPosts; ++i)
                                    bare.post(serial++);
                            }) /
                            TimedPosts;
    printFigure("post an entry", post, barePost);

    double trial = 1e12;
    double bareTrial = 1e12;
    for (int round = 0; round < 3; ++round) {
        trial = std::min(trial, millisecondsOf([&] { journal.add(newEntry(serial++)); }) + trialBalance(year.Connection()));
        bareTrial = std::min(bareTrial, millisecondsOf([&] { bare.post(serial++); }) + bareTrialBalance(file));
    }
    printFigure("trial balance after one more posting", trial, bareTrial);

    printFigure("month close of one month", monthClose({year.Connection(), year.Year()}), bareMonthClose(file));
    std::printf("  %-46s bare %10.3f ms\n", "  the year's query the close ran before", yearQuery(file));
    // Taken in turns, so that both ways meet the machine's load alike, after a
    // first close, so that every timed one replaces the entries of the one before.
    closeAndOpen(year, next);
    double close = 1e12;
    double bareClose = 1e12;
    for (int round = 0; round < 3; ++round) {
        close = std::min(close, closeAndOpen(year, next));
        bareClose = std::min(bareClose, bareCloseAndOpen(file, next.Connection()->path(), fileKey(file)));
    }
    printFigure("closing and opening entries", close, bareClose);

    // Last: bare inserts without the triggers, then the months rebuilt once.
    dropBalanceTriggers(file);
    BarePosting plain(file);
    const double plainPost = millisecondsOf([&] {
                                 for (int i = 0; i < TimedPosts; ++i)
                                     plain.post(serial++);
                             }) /
                             TimedPosts;
    printFigure("post an entry, bare without month balances", post, plainPost);
    ledgerbalances::ensureCurrent(file, thisYear());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<qint64> sizes{bench::sized(10000, 200), bench::sized(100000, 400)};
    if (argc > 1 && std::strcmp(argv[1], "--million") == 0)
        sizes << 1000000;
    bench::BenchCompany company;
    db::Connection& file = *company.year->Connection();
    writeChart(file);
    const std::shared_ptr<clsAnno> next = company.openNextYear(false);
    std::printf("balances_bench: %d detail accounts, entries of three lines, encrypted, on disk\n", DetailAccounts);
    int serial = 0;
    qint64 filled = 0;
    for (const qint64 size : sizes) {
        fillYear(file, filled + 1, size);
        filled = size;
        measure(company, *next, size, serial);
    }
    return 0;
}
