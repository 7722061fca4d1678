// The cash editor's reads on an encrypted company on disk whose year holds
// 20,000 journal entries (four lines each) and 20,000 open invoices. Each
// figure is printed beside bare SQLite doing the same work on the same file
// in the same run, and their ratio:
// - the print rows of 200 entries, rolled up by account level;
// - the look-ups of 29 grid rows by type and number (key, account, balance, terms).
//     cash_bench
#include "app/documents/cash/CashLookups.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/ledger/StoProcPartidaContable.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchCompany.h"
#include "bench/BenchFigure.h"

#include <sqlcipher/sqlite3.h>

#include <QCoreApplication>
#include <QHash>
#include <cstdio>
#include <map>

namespace {

using namespace nv;
using bench::BareStatement;
using bench::bestOf;
using bench::fail;
using bench::printFigure;

const int Entries = int(bench::sized(20000, 200));
const int Invoices = int(bench::sized(20000, 200));
const int PrintedEntries = int(bench::sized(200, 2));
constexpr int GridRows = 29;
const int NumberStride = int(bench::sized(600, 6));  // the invoices the grid rows name

QString control(char prefix, int index)
{
    return (QLatin1Char(prefix) + QString::number(index)).rightJustified(20);
}

void fill(db::Connection& year)
{
    db::Transaction tx(year);
    year.executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, Appcxc, CRLO)"
        " VALUES ('F1', 'Factura', 2, 1, 1, 0);"
        "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
        " VALUES ('    CLI001', 'Cliente Uno', 0, 0, '01', '00', '00');"));
    for (const char* code : {"1", "11", "1101", "110101", "110102", "2", "21", "2101", "210101"}) {
        db::Command account(year, QStringLiteral("INSERT OR IGNORE INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta,"
                                                 " TipoMovimiento) VALUES (:c, :n, '01', 1)"));
        account.bind(QStringLiteral("c"), Value(QString::fromLatin1(code).leftJustified(12)))
            .bind(QStringLiteral("n"), Value(QString::fromLatin1(code)));
        account.execute();
    }
    db::Command header(year, QStringLiteral("INSERT INTO Partidas (CONTROL, Tipo, Partida, Fecha, Congra)"
                                            " VALUES (:c, '1', :p, :f, 'Cobro')"));
    db::Command line(year, QStringLiteral("INSERT INTO Detalles (Control, CodigoCuenta, Cargos, Abonos)"
                                          " VALUES (:c, :a, :d, :h)"));
    const char* accounts[] = {"110101", "110102", "210101", "2101"};
    for (int i = 0; i < Entries; ++i) {
        header.bind(QStringLiteral("c"), Value(control('P', i)))
            .bind(QStringLiteral("p"), Value(QString::number(i).rightJustified(8)))
            .bind(QStringLiteral("f"), Value(QDate(QDate::currentDate().year(), 3, 1)));
        header.execute();
        for (int j = 0; j < 4; ++j) {
            const Currency amount = Currency::fromInt(100 + j);
            line.bind(QStringLiteral("c"), Value(control('P', i)))
                .bind(QStringLiteral("a"), Value(QString::fromLatin1(accounts[j]).leftJustified(12)))
                .bind(QStringLiteral("d"), Value(j < 2 ? amount : Currency()))
                .bind(QStringLiteral("h"), Value(j < 2 ? Currency() : amount));
            line.execute();
        }
    }
    db::Command invoice(year, QStringLiteral("INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta,"
                                             " FormaPago, ValorBruto, Saldo) VALUES (:c, 'F1', :n, :f, '    CLI001',"
                                             " '02', 1500000, 1500000)"));
    for (int i = 0; i < Invoices; ++i) {
        invoice.bind(QStringLiteral("c"), Value(control('F', i)))
            .bind(QStringLiteral("n"), Value(QString::number(i).rightJustified(8)))
            .bind(QStringLiteral("f"), Value(QDate(QDate::currentDate().year(), 2, 1)));
        invoice.execute();
    }
    tx.commit();
}

// The same rows by bare SQLite: the entry's lines, each code's prefixes looked up in the chart.
int bareRows(sqlite3* db, const QString& key)
{
    BareStatement lines(db, "SELECT d.CodigoCuenta, d.Cargos, d.Abonos FROM Detalles d, Partidas p"
                            " WHERE d.Control = ?1 AND p.CONTROL = ?1");
    BareStatement chart(db, "SELECT NombreCuenta FROM Catalogo WHERE CodigoCuenta = ?1");
    lines.text(1, key);
    std::map<std::pair<int, QString>, qint64> rows;
    QHash<QString, bool> known;
    while (sqlite3_step(lines.handle()) == SQLITE_ROW) {
        const QString code =
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lines.handle(), 0))).trimmed();
        const qint64 cargos = sqlite3_column_int64(lines.handle(), 1);
        const qint64 abonos = sqlite3_column_int64(lines.handle(), 2);
        for (qsizetype length = code.size(); length >= 1; --length) {
            const QString prefix = code.left(length);
            auto found = known.find(prefix);
            if (found == known.end()) {
                chart.text(1, prefix.leftJustified(12));
                found = known.insert(prefix, sqlite3_step(chart.handle()) == SQLITE_ROW);
                sqlite3_reset(chart.handle());
            }
            if (*found)
                rows[{cargos > 0 ? 1 : 2, prefix}] += cargos + abonos;
        }
    }
    return int(rows.size());
}

// The grid's look-ups by bare SQLite: the key by type and number, then account, balance and terms.
void bareLookups(sqlite3* db)
{
    BareStatement byNumber(db, "SELECT CONTROL FROM Transaccion WHERE Codigo = ?1 AND Numero = ?2");
    BareStatement facts(db, "SELECT t.Saldo, c.Cuenta, c.Nombre, f.Dias FROM Transaccion t"
                            " LEFT JOIN Cuentas c ON c.Cuenta = t.Cuenta LEFT JOIN FormasPago f"
                            " ON f.FormaPago = t.FormaPago WHERE t.CONTROL = ?1");
    for (int row = 0; row < GridRows; ++row) {
        byNumber.text(1, QStringLiteral("F1")).text(2, QString::number(row * NumberStride).rightJustified(8));
        if (sqlite3_step(byNumber.handle()) != SQLITE_ROW)
            fail("bare look-up");
        const QString key = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(byNumber.handle(), 0)));
        sqlite3_reset(byNumber.handle());
        facts.text(1, key);
        if (sqlite3_step(facts.handle()) != SQLITE_ROW)
            fail("bare facts");
        sqlite3_reset(facts.handle());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    bench::BenchCompany company;
    const auto connection = company.year->yearConnection();
    fill(*connection);
    clsTransacciones& documents = clsTransacciones::of(*company.year);
    documents.TipoTransacciones().Refresh();
    documents.Cuentas().Refresh();
    sqlite3* bare = connection->nativeHandle();

    std::printf("cash_bench: %d entries, %d invoices\n", Entries, Invoices);
    int projectRows = 0;
    int bareCount = 0;
    const auto [printProject, printBare] = bench::bestInTurns(5, [&] {
        for (int i = 0; i < PrintedEntries; ++i)
            projectRows += int(StoProcPartidaContable::GenerateDataforReport(*connection, QStringLiteral("122222"),
                                                                             control('P', i * 97))
                                   .size());
    }, [&] {
        for (int i = 0; i < PrintedEntries; ++i)
            bareCount += bareRows(bare, control('P', i * 97));
    });
    if (projectRows != bareCount)
        fail("print rows differ");
    printFigure("entry print rows of 200 entries", printProject, printBare);

    CashLookups lookups(documents);
    const double gridProject = bestOf(5, [&] {
        for (int row = 0; row < GridRows; ++row)
            if (!lookups.byNumber(QStringLiteral("F1"), QString::number(row * NumberStride).rightJustified(8)))
                fail("look-up");
    });
    const double gridBare = bestOf(5, [&] { bareLookups(bare); });
    printFigure("look-ups of 29 grid rows", gridProject, gridBare);
    return 0;
}
