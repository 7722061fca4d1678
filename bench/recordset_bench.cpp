// Writes N rows through a keyset recordset and the same rows through one bare
// prepared statement, each inside one transaction, and prints both times.
//     recordset_bench [N]
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "bench/BenchSize.h"
#include "bench/BenchFigure.h"

#include <sqlcipher/sqlite3.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace {

using namespace nv;
using namespace nv::db;

TableDef marcas(const QString& name)
{
    return {name,
            {{QStringLiteral("ID"), int(FieldType::Long), 0, FieldDef::AutoIncrement, {}},
             {QStringLiteral("Codigo"), int(FieldType::Text), 10, 0, {}},
             {QStringLiteral("Nombre"), int(FieldType::Text), 50, 0, {}},
             {QStringLiteral("Importe"), int(FieldType::Currency), 0, 0, QStringLiteral("0")},
             {QStringLiteral("Fecha"), int(FieldType::Date), 0, 0, QStringLiteral("Date()")}},
            {{QStringLiteral("Codigo"), false, true, {QStringLiteral("Codigo")}}}};
}

QString code(int i)
{
    return QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'));
}

qint64 throughRecordset(Connection& db, int rows)
{
    QElapsedTimer timer;
    timer.start();
    Recordset rs;
    rs.openKeyset(Command(db, QStringLiteral("SELECT * FROM Recordset")));
    Transaction tx(db);
    for (int i = 0; i < rows; ++i) {
        rs.addNew();
        rs.setField(QStringLiteral("Codigo"), code(i));
        rs.setField(QStringLiteral("Nombre"), QStringLiteral("Marca número %1").arg(i));
        rs.setField(QStringLiteral("Importe"), Currency::fromRaw(i * 125));
        rs.setField(QStringLiteral("Fecha"), QDate(2024, 1, 1).addDays(i % 366));
        rs.update();
    }
    tx.commit();
    return timer.nsecsElapsed();
}

qint64 throughStatement(Connection& db, int rows)
{
    QElapsedTimer timer;
    timer.start();
    sqlite3* handle = db.nativeHandle();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(handle,
                       "INSERT INTO Bare (Codigo, Nombre, Importe, Fecha) VALUES (?, ?, ?, ?)", -1, &insert, nullptr);
    Transaction tx(db);
    for (int i = 0; i < rows; ++i) {
        const QByteArray codeText = code(i).toUtf8();
        const QByteArray name = QStringLiteral("Marca número %1").arg(i).toUtf8();
        const QByteArray date = QDate(2024, 1, 1).addDays(i % 366).toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(insert, 1, codeText.constData(), int(codeText.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 3, qint64(i) * 125);
        sqlite3_bind_text(insert, 4, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(insert) != SQLITE_DONE) {
            std::fprintf(stderr, "insert failed: %s\n", sqlite3_errmsg(handle));
            std::exit(1);
        }
        sqlite3_reset(insert);
    }
    tx.commit();
    sqlite3_finalize(insert);
    return timer.nsecsElapsed();
}

}  // namespace

int main(int argc, char** argv)
{
    const int rows = int(bench::sizeArgument(argc, argv, 1, 20000, 100));
    QTemporaryDir dir;
    OpenOptions options;
    options.key = QStringLiteral("clave-de-medida");
    options.create = true;
    auto db = Connection::open(dir.filePath(QStringLiteral("bench.nv1")), options);
    // Each way writes into a table of its own made anew, by turns, and the
    // best of three rounds counts, so that a slow spell of a shared machine
    // falls on both.
    Catalogue catalogue(*db);
    const auto fresh = [&](const QString& table) {
        db->executeScript(QStringLiteral("DROP TABLE IF EXISTS ") + quoteIdentifier(table));
        catalogue.createTable(marcas(table));
    };
    double recordset = std::numeric_limits<double>::max();
    double bare = std::numeric_limits<double>::max();
    for (int round = 0; round < 3; ++round) {
        fresh(QStringLiteral("Recordset"));
        recordset = std::min(recordset, double(throughRecordset(*db, rows)) / 1e6);
        fresh(QStringLiteral("Bare"));
        bare = std::min(bare, double(throughStatement(*db, rows)) / 1e6);
    }
    std::printf("recordset_bench: %d rows, one transaction each, best of three rounds\n", rows);
    bench::printFigure("write the rows through a keyset recordset", recordset, bare);
    return 0;
}
