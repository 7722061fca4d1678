// Fills a record list's rows from a table of N rows under a line limit, and
// reads the same rows with one bare prepared statement, and prints both times.
//     lists_bench [N] [limit]
#include "controls/lists/ListQuery.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "bench/BenchSize.h"

#include <sqlcipher/sqlite3.h>

#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace nv;
using namespace nv::db;

const QString Source = QStringLiteral("SELECT Codigo, Nombre, Importe, Fecha FROM Articulos ORDER BY Codigo");

void fillTable(Connection& db, int rows)
{
    Catalogue(db).createTable({QStringLiteral("Articulos"),
                               {{QStringLiteral("Codigo"), int(FieldType::Text), 10, 0, {}},
                                {QStringLiteral("Nombre"), int(FieldType::Text), 50, 0, {}},
                                {QStringLiteral("Importe"), int(FieldType::Currency), 0, 0, {}},
                                {QStringLiteral("Fecha"), int(FieldType::Date), 0, 0, {}}},
                               {{QStringLiteral("Codigo"), false, true, {QStringLiteral("Codigo")}}}});
    Transaction tx(db);
    for (int i = 0; i < rows; ++i) {
        Command insert(db, QStringLiteral("INSERT INTO Articulos VALUES (:c, :n, :i, :f)"));
        insert.bind(QStringLiteral("c"), Value(QStringLiteral("%1").arg(i, 8, 10, QLatin1Char('0'))));
        insert.bind(QStringLiteral("n"), Value(QStringLiteral("Artículo número %1").arg(i)));
        insert.bind(QStringLiteral("i"), Value(Currency::fromRaw(qint64(i) * 12345)));
        insert.bind(QStringLiteral("f"), Value(QDate(2024, 1, 1).addDays(i % 366)));
        insert.execute();
    }
    tx.commit();
}

qint64 throughList(Connection& db, int limit, size_t* listed)
{
    ListLayout layout;
    layout.key = QStringLiteral("Codigo");
    layout.source = Source;
    for (const char* field : {"Codigo", "Nombre", "Importe", "Fecha"})
        layout.columns.append({QString::fromLatin1(field), QString::fromLatin1(field), 25, 0});
    QElapsedTimer timer;
    timer.start();
    *listed = ListQuery(db, layout).fill({}, limit).size();
    return timer.nsecsElapsed();
}

qint64 throughStatement(Connection& db, int limit)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray sql = (QStringLiteral("SELECT * FROM (") + Source + QStringLiteral(") LIMIT ?")).toUtf8();
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db.nativeHandle(), sql.constData(), -1, &select, nullptr);
    sqlite3_bind_int(select, 1, limit);
    QStringList texts;
    while (sqlite3_step(select) == SQLITE_ROW)
        for (int column = 0; column < 4; ++column)
            texts << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, column)));
    sqlite3_finalize(select);
    return timer.nsecsElapsed();
}

}  // namespace

int main(int argc, char** argv)
{
    const int rows = int(bench::sizeArgument(argc, argv, 1, 100000, 200));
    const int limit = argc > 2 ? std::atoi(argv[2]) : 1000;
    QTemporaryDir dir;
    OpenOptions options;
    options.key = QStringLiteral("clave-de-medida");
    options.create = true;
    auto db = Connection::open(dir.filePath(QStringLiteral("bench.nv1")), options);
    fillTable(*db, rows);

    size_t listed = 0;
    throughList(*db, limit, &listed);  // warms the page cache and the statement cache for both
    const double list = double(throughList(*db, limit, &listed)) / 1e6;
    const double bare = double(throughStatement(*db, limit)) / 1e6;
    std::printf("lists_bench: a fill of %zu lines (limit %d) from %d rows\n", listed, limit, rows);
    std::printf("  record list fill  %10.2f ms  (goal: well under 100 ms)\n", list);
    std::printf("  bare SELECT       %10.2f ms\n", bare);
    std::printf("  ratio             %10.2f x\n", list / bare);
    return 0;
}
