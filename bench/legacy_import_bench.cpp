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

// The import's reading of a legacy value: texts without their padding, a blank
// number or date as Null, amounts in ten-thousandths (a blank one as 0).
QString rtrimmed(const Value& value)
{
    QString text = value.textOr();
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    text.truncate(end);
    return text;
}

qint64 amount(const Value& value)
{
    return value.isNull() ? 0 : Currency::parse(value.textOr().trimmed()).value_or(Currency{}).raw();
}

// A cheque's reference in the keys, as the import writes it: a blank before a number that is not negative.
QString reference(const Value& value)
{
    const Currency number = Currency::parse(value.textOr().trimmed()).value_or(Currency{});
    return number.isNegative() ? number.toString() : QLatin1Char(' ') + number.toString();
}

// Binds values read from the legacy tables, a Null as Null.
class Binder {
public:
    explicit Binder(BareStatement& statement) : m_statement(statement) {}
    Binder& text(const Value& value) { return value.isNull() ? null() : text(rtrimmed(value)); }
    Binder& text(const QString& value)
    {
        m_statement.text(++m_index, value);
        return *this;
    }
    Binder& code(const Value& value)
    {
        const QString code = rtrimmed(value);
        return text(code.isEmpty() ? QStringLiteral("00") : code);
    }
    Binder& real(const Value& value) { return value.isNull() ? null() : real(value.textOr().toDouble()); }
    Binder& real(double value)
    {
        m_statement.real(++m_index, value);
        return *this;
    }
    Binder& integer(const Value& value) { return value.isNull() ? null() : integer(value.textOr().toLongLong()); }
    Binder& integer(qint64 value)
    {
        m_statement.integer(++m_index, value);
        return *this;
    }
    Binder& amount(const Value& value) { return integer(::amount(value)); }
    Binder& flag(const Value& value) { return integer(value.isNull() ? 0 : value.toBool() ? 1 : 0); }
    Binder& date(const Value& value)
    {
        return value.isNull() ? null() : text(value.toDateTime().date().toString(Qt::ISODate));
    }
    Binder& null()
    {
        sqlite3_bind_null(m_statement.handle(), ++m_index);
        return *this;
    }
    void run()
    {
        m_statement.run();
        m_index = 0;
    }

private:
    BareStatement& m_statement;
    int m_index = 0;
};

using Rows = std::vector<std::vector<Value>>;

// A master's new codes with their names.
void insertMissing(sqlite3* db, const char* table, const char* key, const char* name, const Rows& rows)
{
    BareStatement insert(db, QStringLiteral("INSERT INTO %1 (%2, %3) SELECT ?1, ?2 WHERE NOT EXISTS (SELECT 1 FROM %1 "
                                            "WHERE %2 = ?1)")
                                 .arg(QLatin1String(table), QLatin1String(key), QLatin1String(name))
                                 .toUtf8()
                                 .constData());
    Binder bind(insert);
    for (const auto& r : rows)
        bind.text(r[0]).text(r[1]).run();
}

// Every row the import stores, written straight from the decoded legacy rows
// with prepared statements: the masters, the articles and customers with
// blank codes as "00", the documents, cheques, movements of known types and
// applications, each article's stock row, and a placeholder for every code
// named but missing, all in one transaction.
double bareInsert(sqlite3* db, const QString& root)
{
    const QString inv = QDir(root).filePath(QStringLiteral("DATAINV"));
    const QString iva = QDir(root).filePath(QStringLiteral("DATAIVA"));
    const auto table = [&](const QString& folder, const char* name) {
        return decoded(QDir(folder).filePath(QLatin1String(name)));
    };
    const Rows banks = table(inv, "BANCOS01.DBF");
    const Rows flows = table(inv, "FLUJOS01.DBF");
    const Rows sellers = table(inv, "VENDED01.DBF");
    const Rows types = table(inv, "TIPMOV01.DBF");
    const Rows lines = table(inv, "LINEAS01.DBF");
    const Rows brands = table(inv, "MARCAS01.DBF");
    const Rows zones = table(inv, "ZONAS01.DBF");
    const Rows accountTypes = table(inv, "TIPOC01.DBF");
    const Rows articles = table(inv, "MAEINV01.DBF");
    const Rows customers = table(iva, "CONTRI01.DBF");
    const Rows documents = table(inv, "TRANSA01.DBF");
    const Rows cheques = table(inv, "CHEQUE01.DBF");
    const Rows movements = table(inv, "INVENT01.DBF");
    const Rows credits = table(inv, "CREDIT01.DBF");
    const double ms = millisecondsOf([&] {
        if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
            fail("begin", db);
        {
            BareStatement bank(db, "INSERT INTO Efectivos (Efectivo, Nombre, Cuenta) SELECT ?1, ?2, ?3 WHERE NOT "
                                   "EXISTS (SELECT 1 FROM Efectivos WHERE Efectivo = ?1)");
            for (const auto& r : banks)
                Binder(bank).text(r[0]).text(r[1]).text(r[2]).run();
            BareStatement flow(db, "INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento, Enlace) SELECT ?1, ?2, ?3, ?4 "
                                   "WHERE NOT EXISTS (SELECT 1 FROM Flujo WHERE Flujo = ?1)");
            for (const auto& r : flows)
                Binder(flow).text(r[0]).text(r[1]).integer(r[2]).integer(r[3]).run();
            insertMissing(db, "Vendedor", "Vendedor", "Nombre", sellers);
            BareStatement type(db, "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, "
                                   "Appcxp, AppInventarios, AppImpuesto, AppContabilidad, LibroImpuesto, ReadOnly) "
                                   "SELECT ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11 WHERE NOT EXISTS (SELECT 1 "
                                   "FROM TipoTransaccion WHERE Codigo = ?1)");
            QHash<QString, Value> natures;
            for (const auto& r : types) {
                Binder(type).text(r[0]).text(r[1]).integer(r[2]).flag(r[3]).flag(r[4]).flag(r[5]).flag(r[6])
                    .flag(r[7]).flag(r[8]).integer(r[9]).flag(r[10]).run();
                natures.insert(rtrimmed(r[0]), r[2]);
            }
            insertMissing(db, "Lineas", "Linea", "Nombre", lines);
            insertMissing(db, "Marcas", "Marca", "Nombre", brands);
            insertMissing(db, "Zonas", "Zona", "Nombre", zones);
            insertMissing(db, "TipoCuenta", "TipoCuenta", "Nombre", accountTypes);

            BareStatement article(db, "INSERT INTO Articulos (CodigoArticulo, Nombre, Modelo, CostoPromedio, Precio1,"
                                      " Precio2, Precio3, Precio4, Precio5, ExistenciaMinima, ExistenciaMaxima,"
                                      " FechaUltCompra, ValorUltCompra, FechaUltVenta, ValorUltVenta, Exento, Linea,"
                                      " FormaComision, PorcentajeComision, Marca, Grupo, Ubicacion)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
            for (const auto& r : articles) {
                Binder bind(article);
                bind.text(r[0].textOr().trimmed().rightJustified(14)).text(r[1]).text(r[2]).real(r[3]);
                if (r[4].isNull())
                    bind.real(0.0);
                else
                    bind.real(r[4]);
                bind.real(r[5]).real(r[6]).real(r[7]).real(r[8]).amount(r[9]).amount(r[10]).date(r[11]).real(r[12])
                    .date(r[13]).real(r[14]).integer(!r[15].isNull() && amount(r[15]) == 0).code(r[16]).integer(r[17])
                    .amount(r[18]).code(r[19]).code(r[20]).text(r[21]).run();
            }
            BareStatement customer(db, "INSERT INTO Cuentas (Cuenta, Nombre, NombreComercial, Nit, Giro, Direccion,"
                                       " Municipio, Departamento, Telefono1, Telefono2, Exento, LimiteCliente,"
                                       " LimiteProveedor, SaldoCliente, SaldoProveedor, Contacto, Descuento,"
                                       " ListaPrecios, Vendedor, TipoCuenta, Zona, NRC) SELECT ?1, ?2, ?3, ?4, ?5,"
                                       " ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21,"
                                       " ?1 WHERE NOT EXISTS (SELECT 1 FROM Cuentas WHERE Cuenta = ?1)");
            for (const auto& r : customers)
                Binder(customer).text(r[0]).text(r[1]).text(r[2]).text(r[3]).text(r[4]).text(r[5]).text(r[6])
                    .text(r[7]).text(r[8]).text(r[9]).integer(amount(r[10]) != 0).amount(r[11]).amount(r[12])
                    .amount(r[13]).amount(r[14]).text(r[15]).amount(r[16]).integer(r[17]).code(r[18]).code(r[19])
                    .code(r[20]).run();

            BareStatement document(db, "INSERT INTO Transaccion (Codigo, Numero, Fecha, Cuenta, FormaPago, Vendedor,"
                                       " ValorBruto, ValorExento, ValorDescuento, ValorImpuesto, Bodega, Concepto,"
                                       " SubCuenta, Tipo, CONTROL) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '01', ?,"
                                       " '00', 0, ?)");
            for (const auto& r : documents)
                Binder(document).text(r[0]).text(r[1]).date(r[2]).text(r[3]).text(r[4]).text(r[5]).amount(r[6])
                    .amount(r[7]).amount(r[8]).amount(r[9]).text(r[10])
                    .text(rtrimmed(r[0]) + rtrimmed(r[3]) + rtrimmed(r[1])).run();
            // A cheque's salesperson is that of its first applied line.
            QHash<qint64, Value> sellerOf;
            for (const auto& r : credits)
                if (!r[0].isNull() && !sellerOf.contains(amount(r[0])))
                    sellerOf.insert(amount(r[0]), r[5]);
            BareStatement cheque(db, "INSERT INTO Transaccion (Codigo, Numero, Fecha, CodigoFlujo, CuentaEfectivo,"
                                     " Vendedor, ValorBruto, Concepto, Nombre, Tipo, CONTROL) VALUES ('00', ?, ?, ?, ?,"
                                     " ?, ?, ?, ?, ?, ?)");
            for (const auto& r : cheques) {
                Binder bind(cheque);
                bind.text(r[0]).date(r[1]).text(r[2]).text(r[3]);
                bind.text(r[8].isNull() ? Value::null() : sellerOf.value(amount(r[8]), Value::null()));
                bind.amount(r[4]).text(r[5]).text(r[6]).integer(r[7]);
                if (r[8].isNull())
                    bind.null();
                else
                    bind.text(QStringLiteral("0100000000") + reference(r[8]));
                bind.run();
            }
            BareStatement movement(db, "INSERT INTO DetArticulos (CodigoArticulo, PrecioCosto, Bodega, Naturaleza,"
                                       " CONTROL, PrecioVenta, Descuento) VALUES (?, ?, '01', ?, ?, ?, ?)");
            for (const auto& r : movements) {
                const auto nature = natures.constFind(rtrimmed(r[2]));
                if (nature == natures.cend())
                    continue;
                Binder(movement).text(r[0].textOr().trimmed().rightJustified(14)).real(r[1]).integer(*nature)
                    .text(rtrimmed(r[2]) + rtrimmed(r[3]) + rtrimmed(r[4])).real(r[5]).amount(r[6]).run();
            }
            BareStatement applied(db, "INSERT INTO DetDocumentos (CONTROL, Numero, Fecha, ValorTotal, SaldoAnterior)"
                                      " VALUES (?, ?, ?, ?, ?)");
            for (const auto& r : credits) {
                Binder bind(applied);
                if (r[0].isNull())
                    bind.null();
                else
                    bind.text(QStringLiteral("0100000000") + reference(r[0]));
                bind.text(r[1]).date(r[2]).amount(r[3]).amount(r[4]).run();
            }
        }
        const char* placeholders[] = {
            "INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) SELECT a.CodigoArticulo, b.Bodega, 0"
            " FROM Articulos a CROSS JOIN Bodegas b",
            "INSERT INTO Lineas (Linea, Nombre) SELECT DISTINCT a.Linea, 'Nuevo Registro' FROM Articulos a"
            " WHERE NOT EXISTS (SELECT 1 FROM Lineas t WHERE t.Linea = a.Linea)",
            "INSERT INTO Grupos (Grupo, Nombre) SELECT DISTINCT a.Grupo, 'Nuevo Registro' FROM Articulos a"
            " WHERE NOT EXISTS (SELECT 1 FROM Grupos t WHERE t.Grupo = a.Grupo)",
            "INSERT INTO Marcas (Marca, Nombre) SELECT DISTINCT a.Marca, 'Nuevo Registro' FROM Articulos a"
            " WHERE NOT EXISTS (SELECT 1 FROM Marcas t WHERE t.Marca = a.Marca)",
            "INSERT INTO Vendedor (Vendedor, Nombre) SELECT DISTINCT c.Vendedor, 'Nuevo Registro' FROM Cuentas c"
            " WHERE NOT EXISTS (SELECT 1 FROM Vendedor t WHERE t.Vendedor = c.Vendedor)",
            "INSERT INTO TipoCuenta (TipoCuenta, Nombre) SELECT DISTINCT c.TipoCuenta, 'Nuevo Registro' FROM Cuentas c"
            " WHERE NOT EXISTS (SELECT 1 FROM TipoCuenta t WHERE t.TipoCuenta = c.TipoCuenta)",
            "INSERT INTO Zonas (Zona, Nombre) SELECT DISTINCT c.Zona, 'Nuevo Registro' FROM Cuentas c"
            " WHERE NOT EXISTS (SELECT 1 FROM Zonas t WHERE t.Zona = c.Zona)",
            "INSERT INTO FormasPago (FormaPago, Nombre, Dias) SELECT DISTINCT d.FormaPago, 'Nuevo Registro', 0"
            " FROM Transaccion d WHERE d.FormaPago IS NOT NULL AND NOT EXISTS (SELECT 1 FROM FormasPago t"
            " WHERE t.FormaPago = d.FormaPago)",
            "COMMIT"};
        for (const char* sql : placeholders)
            if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
                fail("placeholders", db);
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
