// The serial windows' two heavy steps on an encrypted company on disk, beside
// bare SQLite doing the same work on the same file in the same run: a paste
// of 500 new serials into an entry line (every cell checked, each new serial
// stored at once), first in a young year and then in a year of 100,000
// serials; and the "Periodo" query of a month of 5,000 serial movements.
//     serials_bench [serials]
#include "app/documents/serials/SerialEntry.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/stock/SerialListings.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchCompany.h"
#include "bench/BenchFigure.h"

#include <QApplication>
#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using bench::BareStatement;
using bench::fail;
using bench::millisecondsOf;
using bench::printFigure;

const int Pasted = int(bench::sized(500, 10));
const int Movements = int(bench::sized(5000, 100));

class Cells : public SerialCells {
public:
    explicit Cells(int rows) : m_rows(rows) {}
    int rowCount() const override { return int(m_rows.size()); }
    QString cell(int row, int column) const override { return m_rows.at(row - 1).at(size_t(column)); }
    void setCell(int row, int column, const QString& text) override { m_rows[row - 1][size_t(column)] = text; }

private:
    QList<std::array<QString, 5>> m_rows;
};

void writeMasters(db::Connection& year)
{
    year.executeScript(QStringLiteral(
        "INSERT OR IGNORE INTO Bodegas (Bodega, Nombre) VALUES ('01', 'Central');"
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppInventarios) VALUES ('07', 'Entrada', 1, 1);"
        "INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, UseSerial) VALUES ('SER', 'Telefono', 1, 5, 1)"));
}

// Serials [from, to] of the article (the first fill numbers them from 1), and for
// the first `Movements` of them one entry each in March.
void fillYear(db::Connection& year, qint64 from, qint64 to)
{
    const auto run = [&](const QString& sql) {
        db::Command command(year, sql);
        command.bind(QStringLiteral("from"), Value(from)).bind(QStringLiteral("to"), Value(to));
        command.execute();
    };
    db::Transaction tx(year);
    run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < :to) "
                       "INSERT INTO Series (CodigoArticulo, Serie, Existe, Bodega) "
                       "SELECT 'SER', printf('Y%08d', i), 1, '01' FROM n"));
    // The first `Movements` serials move once each.
    const auto moved = [](QString sql) { return sql.replace(QStringLiteral("5000"), QString::number(Movements)); };
    run(moved(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < min(:to, 5000)) "
                       "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Bodega, ValorBruto, Saldo) "
                       "SELECT printf('E%19d', i), '07', printf('%8d', i), printf('%d-03-%02d', "
                       "CAST(strftime('%Y', 'now') AS INTEGER), 1 + i % 28), '', '01', 0, 0 FROM n WHERE i <= 5000")));
    run(moved(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < min(:to, 5000)) "
                       "INSERT INTO DetArticulos (ID_DETARTICULO, CONTROL, CodigoArticulo, Bodega, Cantidad, Naturaleza) "
                       "SELECT i, printf('E%19d', i), 'SER', '01', 10000, 1 FROM n WHERE i <= 5000")));
    run(moved(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT :from UNION ALL SELECT i + 1 FROM n WHERE i < min(:to, 5000)) "
                       "INSERT INTO DetSeries (ID_DETARTICULO, ID_SERIE) SELECT i, i FROM n WHERE i <= 5000")));
    tx.commit();
}

// The project's paste: every pasted cell checked through the serial entry of an entry line.
double pasteThroughEntry(clsTransacciones& documents, int round)
{
    LineSerials line;
    line.MAX_ITEM_SERIES = Pasted;
    line.ITEM_ARTICULO = documents.Articulos().Item(QStringLiteral("SER"));
    line.COLLECTION_DETSERIES = std::make_shared<clsDetSeries>();
    line.DetRangoSeries = std::make_shared<clsDetRangoSeries>();
    auto doc = std::make_shared<clsTransaccion>();
    doc->setCodigo(documents.TipoTransacciones().Item(QStringLiteral("07")));
    doc->setBodega(documents.Articulos().Bodegas().Item(QStringLiteral("01")));
    line.ITEM_TRANSACCION = doc;
    line.PARENT = &documents.Articulos().Series();
    SerialEntry entry(line, false);
    Cells cells(Pasted);
    entry.load(cells);
    for (int row = 1; row <= Pasted; ++row)
        cells.setCell(row, 1, QStringLiteral("P%1-%2").arg(round).arg(row));
    return millisecondsOf([&] {
        for (int row = 1; row <= Pasted; ++row)
            entry.checkCell(cells, row, 1);
    });
}

// The same finds and stores by bare statements, each new serial in its own transaction.
double pasteBare(db::Connection& year, int round)
{
    sqlite3* db = year.nativeHandle();
    BareStatement find(db, "SELECT ID_SERIE FROM Series WHERE CodigoArticulo = ? AND Serie = ? ORDER BY ID_SERIE LIMIT 1");
    BareStatement begin(db, "BEGIN IMMEDIATE");
    BareStatement insert(db, "INSERT INTO Series (CodigoArticulo, Serie, Existe, Bodega, Remark1, Remark2, Remark3, "
                             "Remark4, Remark5, Attrib1, Attrib2, Attrib3) VALUES ('SER', ?, 0, '', '', '', '', '', '', 0, 0, 0)");
    BareStatement read(db, "SELECT * FROM Series WHERE ID_SERIE = ?");
    BareStatement commit(db, "COMMIT");
    return millisecondsOf([&] {
        for (int row = 1; row <= Pasted; ++row) {
            const QString serie = QStringLiteral("B%1-%2").arg(round).arg(row);
            find.text(1, QStringLiteral("SER")).text(2, serie);
            if (sqlite3_step(find.handle()) == SQLITE_ERROR)
                fail("find", db);
            sqlite3_reset(find.handle());
            begin.run();
            insert.text(1, serie).run();
            commit.run();
            read.integer(1, sqlite3_last_insert_rowid(db));
            while (sqlite3_step(read.handle()) == SQLITE_ROW) {
            }
            sqlite3_reset(read.handle());
        }
    });
}

double periodThroughQuery(clsSeries& series)
{
    SerialQueryValues values;
    values.from = QDate(QDate::currentDate().year(), 3, 1);
    values.to = QDate(QDate::currentDate().year(), 3, 31);
    qsizetype rows = 0;
    const double ms = millisecondsOf([&] { rows = serialQueryRows(series, SerialQuery::Periodo, values).size(); });
    if (rows != Movements)
        fail("the period query did not list every movement");
    return ms;
}

double periodBare(db::Connection& year)
{
    const QString sql = QStringLiteral("SELECT * FROM (%1) ORDER BY Serie, ID_SERIE, substr(Fecha, 1, 10), Control")
                            .arg(db::QueryStore(year, db::QueryStore::Layout::DataFile).sqlText(u"SQLListDetalleSeries"_qs));
    sqlite3* db = year.nativeHandle();
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* statement = nullptr;
    return millisecondsOf([&] {
        if (sqlite3_prepare_v2(db, text.constData(), -1, &statement, nullptr) != SQLITE_OK)
            fail("prepare", db);
        const int year4 = QDate::currentDate().year();
        const QByteArray from = QStringLiteral("%1-03-01").arg(year4).toUtf8();
        const QByteArray to = QStringLiteral("%1-03-31").arg(year4).toUtf8();
        sqlite3_bind_text(statement, sqlite3_bind_parameter_index(statement, ":mFechaInicial"), from.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(statement, sqlite3_bind_parameter_index(statement, ":mFechaFinal"), to.constData(), -1, SQLITE_TRANSIENT);
        for (const char* name : {":mBodega", ":mLinea", ":mCodigoArticulo"})
            sqlite3_bind_text(statement, sqlite3_bind_parameter_index(statement, name), "%", -1, SQLITE_STATIC);
        QList<QStringList> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            QStringList row;
            for (int c = 0; c < sqlite3_column_count(statement); ++c)
                row << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)));
            rows.append(row);
        }
        sqlite3_finalize(statement);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int serials = int(bench::sizeArgument(argc, argv, 1, 100000, 200));
    bench::BenchCompany bench;
    db::Connection& yearFile = *bench.year->Connection();
    writeMasters(yearFile);
    clsTransacciones& documents = clsTransacciones::of(*bench.year);
    documents.TipoTransacciones().Refresh();
    std::printf("serials_bench: a year of %d serials, encrypted, on disk\n", serials);

    fillYear(yearFile, 1, Movements);
    // A first round of each warms the file and the caches, and is not counted.
    pasteThroughEntry(documents, 0);
    pasteBare(yearFile, 0);
    const double pasteSmall = pasteThroughEntry(documents, 1);
    const double bareSmall = pasteBare(yearFile, 1);
    fillYear(yearFile, Movements + 1, serials);
    const double pasteLarge = pasteThroughEntry(documents, 2);
    const double bareLarge = pasteBare(yearFile, 2);
    periodThroughQuery(documents.Articulos().Series());  // warm
    const double query = periodThroughQuery(documents.Articulos().Series());
    const double bareQuery = periodBare(yearFile);
    printFigure("paste 500 new serials, year of 5,000 serials", pasteSmall, bareSmall);
    printFigure("paste 500 new serials, full year", pasteLarge, bareLarge);
    printFigure("\"Periodo\" query of 5,000 movements", query, bareQuery);
    std::printf("  %-46s full year / young year %6.2f x\n", "paste cost as the year grows", pasteLarge / pasteSmall);
    bench.year.reset();
    bench.company->CloseEmpresa();
    return 0;
}
