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
// - the accounting year close as a person runs it (the command of the menu,
//   its dialog answered), once with "Liquidar Cuentas de resultado" and once
//   with "Partida de Cierre y Apertura", on a year that also holds as many
//   sales documents as entries: the chart check, the entries (the closing
//   with its check that the liquidation still clears the result accounts),
//   and the December closes before and after them where a file does not keep
//   its month balances through every posting (this one does: they are not
//   run). Beside each, bare prepared statements on the same connection (so
//   with the same journal, page cache and durability: each commit synced to
//   disk) doing the entries' own work in one transaction: each account's year balance summed from the raw journal
//   lines, the old entries found over the key's index and deleted, the entries
//   numbered and written (the liquidation's three in this year; the closing
//   entry in this year and the opening entry in the next year's file, attached
//   with its key as the journal attaches it), the month balances those lines
//   move updated by statements of their own with the files' balance triggers
//   switched off for the connection. The bare side checks no chart and no
//   liquidation: those count in the project's figure only. The first round
//   fails unless both left the same entries (every column) and month
//   balances in both files.
//     balances_bench [--million | ENTRIES]   (ENTRIES: that one size alone)
#include "accounting/periods/clsPROCHistory.h"
#include "app/admin/periods/PeriodCommands.h"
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
#include "bench/BenchSales.h"
#include "bench/BenchSize.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QHash>
#include <QMap>
#include <QSet>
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

// Assets debtor, liabilities and equity creditor, income (4) and expenses (5) the result accounts.
QString typeOf(const QString& code)
{
    switch (code.front().unicode()) {
    case u'1': return QStringLiteral("01");
    case u'4': return QStringLiteral("04");
    case u'5': return QStringLiteral("05");
    default: return QStringLiteral("02");
    }
}

// The equity accounts the liquidation closes the results into.
const QString ProfitAndLoss = QStringLiteral("3101901");
const QString Profit = QStringLiteral("3101902");
const QString Loss = QStringLiteral("3101903");

void writeChart(db::Connection& year)
{
    db::Transaction tx(year);
    year.executeScript(QStringLiteral("DELETE FROM Saldos; DELETE FROM Catalogo; DELETE FROM Tipos; "
                                      "INSERT INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES "
                                      "('01', 'Deudora', 1), ('02', 'Acreedora', 2), ('04', 'Resultado acreedora', "
                                      "2), ('05', 'Resultado deudora', 1)"));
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
            .bind(QStringLiteral("t"), Value(typeOf(code)))
            .bind(QStringLiteral("m"), Value(movement))
            .execute();
    };
    for (const QString& title : titles)
        insert(title, 1);
    for (int j = 0; j < DetailAccounts; ++j)
        insert(detailCode(j), 2);
    for (const QString& code : {ProfitAndLoss, Profit, Loss})
        insert(code, 2);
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
report::AnsweredDialog monthDialog()
{
    clsParameters items;
    items.add(items.CreateParameter(QStringLiteral("mMes"), 1, Value(qint64(Month)), 0, {}, 3));
    items.add(items.CreateParameter(QStringLiteral("mNumIni"), 1, Value(All), 12, {}, 129));
    items.add(items.CreateParameter(QStringLiteral("mNumFin"), 1, Value(AllTo), 12, {}, 129));
    return report::AnsweredDialog(1, std::move(items));
}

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
    report::AnsweredDialog dialog = monthDialog();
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

// The accounting close command's program side: the bench's year and the next
// one open, the dialog answered with `choice`, every question answered yes.
class YearCloseHost : public PeriodHost {
public:
    YearCloseHost(const YearRef& year, const YearRef& next, YearCloseChoice choice)
        : m_year(year), m_next(next), m_choice(std::move(choice))
    {
    }

    YearRef currentYear() const override { return m_year; }
    QDate workingDate() const override { return QDate(m_year.year, 12, 31); }
    bool checkRight(const QString&) override { return true; }
    QList<int> openYears() const override { return {m_year.year, m_next.year}; }
    YearRef openYear(int year) const override
    {
        return year == m_year.year ? m_year : year == m_next.year ? m_next : YearRef{};
    }
    bool yearFileExists(int year) const override { return openYear(year).year != 0; }
    YearCreation createYear(int, bool) override { fail("the close made a year"); }
    void refreshYear(const YearRef&) override {}
    MonthCloseChoice askMonthClose(const QString&) override { return {}; }
    bool askRecalculation() override { return false; }
    bool openByOthers(const YearRef&) const override { return false; }
    YearCloseChoice askYearClose() override { return m_choice; }
    int askSourceYear(const QList<int>&) override { return -1; }
    NewYearChoice askNewYear() override { return {}; }
    bool ask(const QString&) override { return true; }
    void inform(const QString& text) override { m_informed = text; }
    void warn(const QString&) override {}
    void refuse(const QString&) override { fail("the close was refused"); }
    void showErrors(const QStringList&) override { fail("the close showed errors"); }
    void setBusy(bool) override {}
    void showProgress(int, int) override {}
    void showWait(const QString&, const QString&) override {}
    void stopWait() override {}
    void showFailure(const ProcResult& result) override
    {
        fail(result.error ? qPrintable(result.error->description()) : "the close failed");
    }

    // The command ran to its end.
    bool finished() const { return m_informed == QStringLiteral("Proceso finalizado"); }

private:
    YearRef m_year;
    YearRef m_next;
    YearCloseChoice m_choice;
    QString m_informed;
};

YearCloseChoice liquidation()
{
    YearCloseChoice choice;
    choice.accepted = true;
    choice.liquidate = true;
    choice.pyg = ProfitAndLoss.leftJustified(12);
    choice.profit = Profit.leftJustified(12);
    choice.loss = Loss.leftJustified(12);
    choice.creditType = QStringLiteral("04");
    choice.debitType = QStringLiteral("05");
    return choice;
}

YearCloseChoice closingAndOpening()
{
    YearCloseChoice choice;
    choice.accepted = true;
    choice.closeAndOpen = true;
    return choice;
}

double yearClose(const YearRef& year, const YearRef& next, const YearCloseChoice& choice)
{
    YearCloseHost host(year, next, choice);
    YearPeriodWorkers workers;
    PeriodCommands commands(host, workers);
    const double ms = millisecondsOf([&] { commands.CierreContable(); });
    if (!host.finished())
        fail("the year close did not finish");
    return ms;
}

// The bare side of the year end's entries: prepared statements on the year's
// own connection, the next year's file attached when the entries reach it.
// The files' balance triggers are switched off for the connection while it
// writes, and the month balances the entries move (of every account a line's
// code begins with, from the entry's month on) are updated by statements of
// its own, an old entry's lines taken away and the new one's added.
class BareYearEnd {
public:
    BareYearEnd(db::Connection& year, int number) : m_db(year.nativeHandle()), m_year(number) {}

    // LIQ1 and LIQ2 move the result accounts' balances into the profit and
    // loss account, LIQ3 that account's net into the profit or the loss.
    void liquidate()
    {
        BareStatement(m_db, "BEGIN IMMEDIATE").run();
        triggers(false);
        Moves moves;
        deleteEntries("main", "LIQ", 12, moves);
        qint64 number = lastYearEndNumber();
        const QString last = isoDate(12, 31, 0);
        qint64 net = 0;
        for (const auto& [control, type, text, debtor] :
             {std::tuple{"LIQ1", "05", "LIQUIDACION DE CUENTAS DE RESULTADO DEUDORAS", true},
              std::tuple{"LIQ2", "04", "LIQUIDACION DE CUENTAS DE RESULTADO ACREEDORAS", false}}) {
            Entry entry{control, numberText(++number), text, last, {}};
            qint64 difference = 0;
            for (const Balance& b : balances(type, type)) {
                // A balance on its nature's side is cleared from that side.
                const bool debit = debtor ? b.balance < 0 : b.balance > 0;
                entry.lines.append({b.code, debit ? std::abs(b.balance) : 0, debit ? 0 : std::abs(b.balance)});
                difference += debit ? std::abs(b.balance) : -std::abs(b.balance);
            }
            if (entry.lines.isEmpty()) {
                --number;
                continue;
            }
            entry.lines.append({ProfitAndLoss.leftJustified(12), difference < 0 ? -difference : 0,
                                difference < 0 ? 0 : difference});
            net += difference;
            write("main", entry, 12, moves);
        }
        if (net != 0) {
            const bool profit = net > 0;
            Entry entry{"LIQ3", numberText(++number),
                        profit ? "PARTIDA DE UTILIDAD DEL EJERCICIO" : "PARTIDA DE PERDIDA DEL EJERCICIO", last, {}};
            entry.lines.append({ProfitAndLoss.leftJustified(12), profit ? std::abs(net) : 0, profit ? 0 : std::abs(net)});
            entry.lines.append({(profit ? Profit : Loss).leftJustified(12), profit ? 0 : std::abs(net),
                                profit ? std::abs(net) : 0});
            write("main", entry, 12, moves);
        }
        moveBalances("main", moves);
        triggers(true);
        BareStatement(m_db, "COMMIT").run();
    }

    // CIE1 clears every posting account's balance on 31 December; APE1 of the
    // next year's file puts it back on 1 January; both in one transaction. An
    // account at zero gives no line.
    void closeAndOpen(const QString& nextPath, const QString& key)
    {
        BareStatement attach(m_db, "ATTACH DATABASE ? AS nb KEY ?");
        attach.text(1, nextPath).text(2, key).run();
        BareStatement(m_db, "BEGIN IMMEDIATE").run();
        triggers(false);
        Moves closed;
        Moves opened;
        deleteEntries("main", "CIE", 12, closed);
        deleteEntries("nb", "APE", 1, opened);
        const QList<Balance> all = balances("00", "99");
        Entry closing{"CIE1", numberText(lastYearEndNumber() + 1), "PARTIDA DE CIERRE DEL EJERCICIO",
                      isoDate(12, 31, 0), {}};
        Entry opening{"APE1", QStringLiteral("0000000"), "PARTIDA DE APERTURA DEL EJERCICIO", isoDate(1, 1, 1), {}};
        for (const Balance& b : all) {
            const qint64 amount = std::abs(b.balance);
            if (amount == 0)
                continue;
            // The closing entry clears each balance; the opening one puts it back.
            const bool closingDebit = b.debtor ? b.balance < 0 : b.balance > 0;
            const bool openingDebit = b.debtor ? b.balance > 0 : b.balance < 0;
            closing.lines.append({b.code, closingDebit ? amount : 0, closingDebit ? 0 : amount});
            opening.lines.append({b.code, openingDebit ? amount : 0, openingDebit ? 0 : amount});
        }
        if (!closing.lines.isEmpty()) {
            write("main", closing, 12, closed);
            write("nb", opening, 1, opened);
        }
        moveBalances("main", closed);
        moveBalances("nb", opened);
        triggers(true);
        BareStatement(m_db, "COMMIT").run();
        BareStatement(m_db, "DETACH DATABASE nb").run();
    }

private:
    struct Balance {
        QString code;
        qint64 balance;  // on the side of its type's nature
        bool debtor;
    };
    struct Line {
        QString code;
        qint64 cargos;
        qint64 abonos;
    };
    struct Entry {
        const char* control;
        QString number;
        const char* text;
        QString date;
        QList<Line> lines;
    };
    struct Move {
        qint64 cargos = 0;
        qint64 abonos = 0;
    };
    // What the entries add to the month balances, by month and account.
    using Moves = QMap<std::pair<int, QString>, Move>;

    void triggers(bool on)
    {
        int now = 0;
        sqlite3_db_config(m_db, SQLITE_DBCONFIG_ENABLE_TRIGGER, on ? 1 : 0, &now);
    }

    // The chart accounts of `schema` a line's code rolls up into: the code and its titles.
    const QStringList& accountsOf(const char* schema, const QString& code)
    {
        QHash<QString, QStringList>& known = m_accounts[QByteArray(schema)];
        if (known.isEmpty()) {
            QSet<QString> chart;
            BareStatement codes(m_db, (QByteArray("SELECT CodigoCuenta FROM ") + schema + ".Catalogo").constData());
            while (sqlite3_step(codes.handle()) == SQLITE_ROW)
                chart.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(codes.handle(), 0))));
            for (const QString& each : chart) {
                QStringList& into = known[each];
                const QString trimmed = each.trimmed();
                for (qsizetype length = 1; length <= trimmed.size(); ++length)
                    if (chart.contains(trimmed.left(length).leftJustified(12)))
                        into << trimmed.left(length).leftJustified(12);
            }
        }
        return known[code];
    }

    void add(const char* schema, Moves& moves, int month, const QString& code, qint64 cargos, qint64 abonos)
    {
        for (const QString& account : accountsOf(schema, code)) {
            Move& move = moves[{month, account}];
            move.cargos += cargos;
            move.abonos += abonos;
        }
    }

    // Each account's rows from the month on: the month's debits and credits, the balances after it.
    void moveBalances(const char* schema, const Moves& moves)
    {
        BareStatement update(m_db, (QByteArray("UPDATE ") + schema + ".Saldos SET SaldoAnterior = SaldoAnterior + "
                                    "CASE WHEN Mes > ?1 THEN ?2 - ?3 ELSE 0 END, Cargos = Cargos + CASE WHEN Mes = ?1 "
                                    "THEN ?2 ELSE 0 END, Abonos = Abonos + CASE WHEN Mes = ?1 THEN ?3 ELSE 0 END, "
                                    "SaldoActual = SaldoActual + ?2 - ?3 WHERE CodigoCuenta = ?4 AND Mes >= ?1")
                                       .constData());
        for (auto it = moves.cbegin(); it != moves.cend(); ++it)
            if (it->cargos != 0 || it->abonos != 0)
                update.integer(1, it.key().first).integer(2, it->cargos).integer(3, it->abonos).text(4, it.key().second)
                    .run();
    }

    QString isoDate(int month, int day, int later) const
    {
        return QDate(m_year + later, month, day).toString(Qt::ISODate);
    }

    static QString numberText(qint64 number) { return QString::number(number).rightJustified(8); }

    // The old entries' lines leave the month balances, then the entries go:
    // their keys' range of the Control index, as a person's tool would find them.
    void deleteEntries(const char* schema, const char* prefix, int month, Moves& moves)
    {
        const QString from = QString::fromLatin1(prefix);
        QString to = from;
        to.back() = QChar(to.back().unicode() + 1);
        BareStatement lines(m_db, (QByteArray("SELECT CodigoCuenta, Cargos, Abonos FROM ") + schema +
                                   ".Detalles WHERE Control >= ?1 AND Control < ?2 AND substr(Control, 1, 3) = ?1")
                                      .constData());
        lines.text(1, from).text(2, to);
        while (sqlite3_step(lines.handle()) == SQLITE_ROW)
            add(schema, moves, month,
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lines.handle(), 0))),
                -sqlite3_column_int64(lines.handle(), 1), -sqlite3_column_int64(lines.handle(), 2));
        for (const QByteArray& sql : {QByteArray("DELETE FROM ") + schema + ".Detalles WHERE Control >= ?1 AND Control "
                                                                            "< ?2 AND substr(Control, 1, 3) = ?1",
                                      QByteArray("DELETE FROM ") + schema + ".Partidas WHERE CONTROL >= ?1 AND CONTROL "
                                                                            "< ?2 AND substr(CONTROL, 1, 3) = ?1"})
            BareStatement(m_db, sql.constData()).text(1, from).text(2, to).run();
    }

    // The highest number of the year's entries of type 3, 0 without one.
    qint64 lastYearEndNumber()
    {
        BareStatement last(m_db, "SELECT COALESCE(MAX(CAST(Partida AS INTEGER)), 0) FROM main.Partidas WHERE Tipo = '3'");
        if (sqlite3_step(last.handle()) != SQLITE_ROW)
            fail("the last number", m_db);
        return sqlite3_column_int64(last.handle(), 0);
    }

    // The year's balance of every posting account of the types in range that
    // holds lines, summed from the raw lines (a closing entry's left out).
    QList<Balance> balances(const char* from, const char* to)
    {
        BareStatement sums(m_db, "SELECT c.CodigoCuenta, t.Naturaleza, SUM(CASE WHEN t.Naturaleza = 1 THEN d.Cargos - "
                                 "d.Abonos ELSE d.Abonos - d.Cargos END) FROM main.Catalogo c JOIN main.Tipos t ON "
                                 "t.TipoCuenta = c.TipoCuenta JOIN main.Detalles d ON d.CodigoCuenta = c.CodigoCuenta "
                                 "WHERE c.TipoMovimiento = 2 AND c.TipoCuenta BETWEEN ? AND ? AND substr(d.Control, 1, "
                                 "3) <> 'CIE' GROUP BY c.CodigoCuenta, t.Naturaleza ORDER BY c.CodigoCuenta");
        sums.text(1, QString::fromLatin1(from)).text(2, QString::fromLatin1(to));
        QList<Balance> rows;
        while (sqlite3_step(sums.handle()) == SQLITE_ROW)
            rows.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(sums.handle(), 0))),
                         sqlite3_column_int64(sums.handle(), 2), sqlite3_column_int(sums.handle(), 1) == 1});
        return rows;
    }

    void write(const char* schema, const Entry& entry, int month, Moves& moves)
    {
        qint64 cargos = 0;
        qint64 abonos = 0;
        for (const Line& line : entry.lines) {
            cargos += line.cargos;
            abonos += line.abonos;
        }
        const QString control = QString::fromLatin1(entry.control);
        const QString text = QString::fromLatin1(entry.text);
        BareStatement header(m_db, (QByteArray("INSERT INTO ") + schema + ".Partidas (CONTROL, Partida, Tipo, Fecha, "
                                    "Cargos, Abonos, Congra, \"User\", DateEdit) VALUES (?, ?, '3', ?, ?, ?, ?, "
                                    "'SYSTEM', ?)").constData());
        header.text(1, control).text(2, entry.number).text(3, entry.date).integer(4, cargos).integer(5, abonos)
            .text(6, text).text(7, m_today).run();
        BareStatement line(m_db, (QByteArray("INSERT INTO ") + schema + ".Detalles (Control, Partida, Tipo, "
                                  "CodigoCuenta, Cargos, Abonos, Concepto) VALUES (?, ?, '3', ?, ?, ?, ?)").constData());
        for (const Line& each : entry.lines) {
            line.text(1, control).text(2, entry.number).text(3, each.code).integer(4, each.cargos)
                .integer(5, each.abonos).text(6, text).run();
            add(schema, moves, month, each.code, each.cargos, each.abonos);
        }
    }

    sqlite3* m_db;
    int m_year;
    QHash<QByteArray, QHash<QString, QStringList>> m_accounts;
    QString m_today = QDate::currentDate().toString(Qt::ISODate);
};

// Every column of the year end's entries in `file` (headers and lines), and
// its month balances, as one digest.
QByteArray yearEndRows(db::Connection& file)
{
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const char* sql : {"SELECT quote(Control), quote(Enlace), quote(Partida), quote(Tipo), quote(CodigoCuenta), "
                            "quote(Cargos), quote(Abonos), quote(Concepto) FROM Detalles WHERE substr(Control, 1, 3) "
                            "IN ('LIQ', 'CIE', 'APE') ORDER BY 1, 5, 6, 7",
                            "SELECT quote(CONTROL), quote(Partida), quote(Tipo), quote(Fecha), quote(Cargos), "
                            "quote(Abonos), quote(Congra), quote(Cheque), quote(CuentaCheque), quote(Style), "
                            "quote(\"User\"), quote(DateEdit) FROM Partidas WHERE substr(CONTROL, 1, 3) IN ('LIQ', "
                            "'CIE', 'APE') ORDER BY 1",
                            "SELECT Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual FROM Saldos ORDER BY "
                            "1, 2"}) {
        BareStatement rows(file.nativeHandle(), sql);
        while (sqlite3_step(rows.handle()) == SQLITE_ROW)
            for (int column = 0; column < sqlite3_column_count(rows.handle()); ++column)
                digest.addData(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(rows.handle(), column))) +
                               '|');
    }
    return digest.result();
}

// The command and its bare side in turns; the first round fails unless both wrote the same entries.
void measureYearEnd(const char* what, const YearRef& year, const YearRef& next, const YearCloseChoice& choice,
                    const std::function<void()>& bare)
{
    double project = 1e12;
    double bareMs = 1e12;
    for (int round = 0; round < 3; ++round) {
        project = std::min(project, yearClose(year, next, choice));
        const QByteArray written = yearEndRows(*year.connection) + yearEndRows(*next.connection);
        bareMs = std::min(bareMs, millisecondsOf(bare));
        if (round == 0 && yearEndRows(*year.connection) + yearEndRows(*next.connection) != written)
            fail("the year end and its bare baseline wrote different entries");
    }
    printFigure(what, project, bareMs);
}

void measure(bench::BenchCompany& company, clsAnno& next, qint64 entries, int& serial)
{
    clsAnno& year = *company.year;
    db::Connection& file = *year.Connection();
    clsPartidas& journal = journalOf(year);
    std::printf("a year of %lld entries and as many documents:\n", static_cast<long long>(entries));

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
    const YearRef closing{year.Connection(), year.Year()};
    const YearRef opening{next.Connection(), next.Year()};
    yearClose(closing, opening, liquidation());
    yearClose(closing, opening, closingAndOpening());
    BareYearEnd bareEnd(file, year.Year());
    measureYearEnd("liquidation entries (the year close)", closing, opening, liquidation(),
                   [&] { bareEnd.liquidate(); });
    measureYearEnd("closing and opening entries (the year close)", closing, opening, closingAndOpening(),
                   [&] { bareEnd.closeAndOpen(next.Connection()->path(), fileKey(file)); });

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
    else if (argc > 1)
        sizes = {bench::sizeArgument(argc, argv, 1, 0, 0)};
    bench::BenchCompany company;
    db::Connection& file = *company.year->Connection();
    writeChart(file);
    const std::shared_ptr<clsAnno> next = company.openNextYear(false);
    std::printf("balances_bench: %d detail accounts, entries of three lines, encrypted, on disk\n", DetailAccounts);
    int serial = 0;
    qint64 filled = 0;
    for (const qint64 size : sizes) {
        fillYear(file, filled + 1, size);
        // As many sales documents as entries, spread over the year.
        bench::fillSales(file, filled + 1, size, 0);
        filled = size;
        measure(company, *next, size, serial);
    }
    return 0;
}
