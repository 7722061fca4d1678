// The legacy inventory import of a generated DBF tree (20,000 articles,
// 50,000 documents, 200,000 movements) into a fresh encrypted year on disk,
// beside bare SQLite inserting the same decoded rows into another fresh year
// in one transaction; then half the rows, to show how the time grows.
//     legacy_import_bench
#include "bench/BenchSize.h"
#include "bench/BareStatement.h"
#include "bench/BenchCompany.h"
#include "bench/BenchFigure.h"
#include "exchange/import/legacy/clsImportInvent.h"
#include "exchange/import/legacy/tests/LegacyTree.h"
#include "exchange/import/tests/ImportFixture.h"
#include "platform/db/Connection.h"
#include "platform/dbf/DbfTable.h"

#include <QCoreApplication>
#include <QDir>
#include <algorithm>
#include <cstdio>

namespace {

using namespace nv;
using bench::BareStatement;
using bench::fail;
using bench::millisecondsOf;
using bench::printFigure;

struct Scale {
    int articles;
    int documents;
};

std::vector<std::vector<Value>> decoded(const QString& path)
{
    std::vector<std::vector<Value>> rows;
    const auto table = dbf::DbfTable::open(path);
    std::vector<Value> values;
    while (table->next(values))
        rows.push_back(values);
    return rows;
}

QString text(const Value& value)
{
    return value.textOr().trimmed();
}

qint64 amount(const Value& value)
{
    return Currency::parse(value.textOr().trimmed()).value_or(Currency{}).raw();
}

QString date(const Value& value)
{
    return value.toDateTime().date().toString(Qt::ISODate);
}

// The masters and documents the import writes in bulk, stored straight from
// decoded rows with prepared statements.
double bareInsert(sqlite3* db, const QString& root)
{
    const QString inv = QDir(root).filePath(QStringLiteral("DATAINV"));
    const auto articles = decoded(QDir(inv).filePath(QStringLiteral("MAEINV01.DBF")));
    const auto documents = decoded(QDir(inv).filePath(QStringLiteral("TRANSA01.DBF")));
    const auto movements = decoded(QDir(inv).filePath(QStringLiteral("INVENT01.DBF")));
    const double ms = millisecondsOf([&] {
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            fail("begin", db);
        {
            BareStatement article(db, "INSERT INTO Articulos (CodigoArticulo, Nombre, Modelo, CostoPromedio, Precio1,"
                                      " ExistenciaMaxima, FechaUltCompra, Exento, Linea, Marca, Grupo)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            for (const auto& r : articles)
                article.text(1, text(r[0]).rightJustified(14))
                    .text(2, text(r[1]))
                    .text(3, text(r[2]))
                    .real(4, r[3].textOr().toDouble())
                    .real(5, r[4].textOr().toDouble())
                    .integer(6, amount(r[10]))
                    .text(7, date(r[11]))
                    .integer(8, amount(r[15]) == 0)
                    .text(9, text(r[16]))
                    .text(10, text(r[19]))
                    .text(11, text(r[20]))
                    .run();
            BareStatement document(db, "INSERT INTO Transaccion (Codigo, Numero, Fecha, Cuenta, FormaPago, Vendedor,"
                                       " ValorBruto, ValorImpuesto, Concepto, CONTROL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            for (const auto& r : documents)
                document.text(1, text(r[0]))
                    .text(2, text(r[1]))
                    .text(3, date(r[2]))
                    .text(4, text(r[3]))
                    .text(5, text(r[4]))
                    .text(6, text(r[5]))
                    .integer(7, amount(r[6]))
                    .integer(8, amount(r[9]))
                    .text(9, text(r[10]))
                    .text(10, text(r[0]) + text(r[3]) + text(r[1]))
                    .run();
            BareStatement movement(db, "INSERT INTO DetArticulos (CodigoArticulo, PrecioCosto, Bodega, CONTROL,"
                                       " PrecioVenta, Descuento) VALUES (?, ?, '01', ?, ?, ?)");
            for (const auto& r : movements)
                movement.text(1, text(r[0]).rightJustified(14))
                    .real(2, r[1].textOr().toDouble())
                    .text(3, text(r[2]) + text(r[3]) + text(r[4]))
                    .real(4, r[5].textOr().toDouble())
                    .integer(5, amount(r[6]))
                    .run();
        }
        if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            fail("commit", db);
    });
    return ms;
}

struct Figures {
    double project;
    double bare;
};

// One import into a fresh year and one bare run into another.
Figures measureOnce(const QString& root)
{
    bench::BenchCompany project;
    dataimport::test::ScriptedImportDialogs dialogs;
    const std::shared_ptr<db::Connection> year = project.year->Connection();
    dataimport::legacy::clsImportInvent plugin(dialogs, [year](const QString&) { return year; });
    plugin.setDataSource(root);
    plugin.setDataTarget(year->path());
    plugin.setAnno(qint16(QDate::currentDate().year()));
    plugin.setEmpresa(QStringLiteral("01"));
    const double projectMs = millisecondsOf([&] { plugin.Import(0); });

    bench::BenchCompany bare;
    return {projectMs, bareInsert(bare.year->Connection()->nativeHandle(), root)};
}

// The best of two runs each: the machine is shared.
Figures measure(const Scale& scale)
{
    QTemporaryDir tree;
    dataimport::legacy::test::LegacySizes sizes;
    sizes.articles = scale.articles;
    sizes.documents = scale.documents;
    sizes.movementsPerDocument = 4;
    sizes.cheques = scale.documents / 10;
    dataimport::legacy::test::writeLegacyTree(tree.path(), QDate::currentDate().year(), sizes);
    Figures best{1e12, 1e12};
    for (int run = 0; run < 2; ++run) {
        const Figures figures = measureOnce(tree.path());
        best = {std::min(best.project, figures.project), std::min(best.bare, figures.bare)};
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::printf("legacy inventory import (DBF tree into a fresh year, one transaction)\n");
    const Figures half = measure({int(bench::sized(10000, 20)), int(bench::sized(25000, 50))});
    printFigure("10,000 articles, 25,000 documents, 100,000 lines", half.project, half.bare);
    const Figures full = measure({int(bench::sized(20000, 40)), int(bench::sized(50000, 100))});
    printFigure("20,000 articles, 50,000 documents, 200,000 lines", full.project, full.bare);
    std::printf("  twice the rows: project x%.2f, bare x%.2f (goal: project within 3x of bare, under 20 s, x2 at most)\n",
                full.project / half.project, full.bare / half.bare);
    return 0;
}
