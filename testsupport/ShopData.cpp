#include "testsupport/ShopData.h"

#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/BuiltInTypes.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsCollTipoCuenta.h"
#include "datalayer/ledger/clsDetPartidas.h"
#include "datalayer/ledger/clsPartida.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/frame/YearContext.h"
#include "platform/db/Connection.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace {

const Currency Millions = *Currency::parse(QStringLiteral("98765432.10"));

void addAccountType(clsPartidas& journal, const QString& code, const QString& name, qint16 nature)
{
    auto type = std::make_shared<clsItemTipoCuenta>();
    type->setTipoCuenta(code);
    type->setDescripcion(wideName(name, 50));
    type->setNaturaleza(nature);
    ASSERT_NE(journal.catalogo().TipoCuenta().add(type), nullptr) << code.toStdString();
}

void addAccount(clsPartidas& journal, const QString& code, const QString& name, const QString& type, int kind)
{
    auto account = std::make_shared<clsItemCuenta>();
    account->setCodigoCuenta(code);
    account->setNombreCuenta(wideName(name, 50));
    account->setTipoMovimiento(QString::number(kind));
    account->setTipoCuenta(journal.catalogo().TipoCuenta().Item(type));
    ASSERT_NE(journal.catalogo().add(account), nullptr) << code.toStdString();
}

void postEntry(clsPartidas& journal, const QDate& day)
{
    auto entry = std::make_shared<clsPartida>();
    entry->setTipo(QStringLiteral("1"));
    entry->setFecha(day);
    entry->setCongra(wideName(QStringLiteral("Aporte de capital "), 120));
    entry->setCargos(Millions);
    entry->setAbonos(Millions);
    auto lines = std::make_shared<clsDetPartidas>();
    for (const auto& [account, debit] : {std::pair{"110", true}, std::pair{"310", false}}) {
        auto line = std::make_shared<clsDetPartida>();
        line->setCodigoCuenta(QString::fromLatin1(account));
        line->setConcepto(wideName(QStringLiteral("Aporte "), 60));
        (debit ? line->setCargos(Millions) : line->setAbonos(Millions));
        lines->add(line);
    }
    entry->setDetalle(lines);
    ASSERT_NE(journal.add(entry), nullptr);
}

// Masters of the documents, stored as the catalog windows store them. The codes
// "01" are the ones the compound invoice opens with when Custom.ini names none.
void storeMasters(db::Connection& connection)
{
    const QString n50 = wideName(QStringLiteral("N"), 50);
    const QString n25 = wideName(QStringLiteral("N"), 25);
    // The fixed types are made again once the flow they take exists.
    connection.executeScript(
        QStringLiteral(
            "DELETE FROM TipoTransaccion;"
            "INSERT OR REPLACE INTO TipoPartida (Tipo, Descripcion) VALUES ('1', '%1');"
            "INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('01', '%2', 1), ('02', '%2', 2);"
            "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('01', '%2', ' ', 1);"
            "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('01', '%2');"
            "INSERT OR REPLACE INTO Vendedor (Vendedor, Nombre) VALUES ('01', '%1');"
            "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('01', '%2', 0), ('02', '%2', 0),"
            " ('30', '%2', 30);"
            "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, Appcxp,"
            " AppInventarios, LibroImpuesto, AppContabilidad, DefFlujoEfectivo, Gui, CRLO, AppPercepcion, DefMaxLin)"
            " VALUES ('02', '%1', 2, 1, 1, 0, 1, 2, 0, '01', 1, 0, 0, 0),"
            " ('03', '%1', 2, 1, 1, 0, 1, 1, 0, '01', 1, 0, 0, 0),"
            " ('CO', '%1', 1, 0, 0, 1, 1, 1, 0, '02', 0, 0, 0, 0),"
            " ('EN', '%1', 1, 0, 0, 0, 1, 0, 0, '01', 0, 0, 0, 0),"
            " ('RC', '%1', 1, 0, 1, 0, 0, 0, 0, '01', 2, 0, 0, 0);"
            // In the year's default line, group and brand "00", as the article editor stores it.
            "INSERT OR REPLACE INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, Precio1, Exento,"
            " UseSerial, ExistenciaMinima, ExistenciaMaxima, Linea, Grupo, Marca) VALUES"
            " ('WWWWWWWWWWWWW1', '%1', 1, 98765432100, 123456789000, 0, 0, 0, 0, '00', '00', '00');"
            "INSERT OR REPLACE INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES"
            " ('WWWWWWWWWWWWW1', '01', 99999990000);"
            "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, NombreComercial, Direccion, SaldoCliente,"
            " SaldoProveedor, Vendedor, Zona, TipoCuenta, ListaPrecios, Clasificacion, CuentaCliente, Exento) VALUES"
            " ('WWWWWWWWW1', '%1', '%1', '%1', 0, 0, '01', '00', '00', 1, 1, '110', 0),"
            " ('WWWWWWWWW2', '%1', '%1', '%1', 0, 0, '01', '00', '00', 1, 2, '210', 0),"
            // The route salesperson of warehouse "01", whose day a settlement holds.
            " ('        01', '%1', '%1', '%1', 0, 0, '01', '00', '00', 1, 1, '110', 0);")
            .arg(n50, n25));
}

TransaccionPtr document(clsTransacciones& documents, const QString& type, const QString& account, const QDate& day,
                        bool withLine)
{
    rereadMasters(documents);
    auto doc = std::make_shared<clsTransaccion>();
    doc->setCONTROL(documents.GetCorrel());
    doc->setCodigo(documents.TipoTransacciones().Item(type));
    doc->setNumero(QStringLiteral("98765432"));
    doc->setFecha(day);
    doc->setFechaLibro(day);
    doc->setCuenta(documents.Cuentas().Item(account));
    doc->setFormaPago(documents.FormaPagos().Item(QStringLiteral("30")));
    doc->setCodigoFlujo(doc->Codigo()->DefFlujoEfectivo());
    doc->setCuentaEfectivo(documents.Efectivos().Item(QStringLiteral("01")));
    doc->setVendedor(documents.Vendedores().Item(QStringLiteral("01")));
    doc->setBodega(documents.Bodegas().Item(QStringLiteral("01")));
    doc->setReferencia(wideName(QStringLiteral("Ref "), 50));
    doc->setConcepto(wideName(QStringLiteral("Concepto "), 50));
    doc->setValorBruto(Millions);
    doc->setValorImpuesto(*Currency::parse(QStringLiteral("12839506.17")));
    if (withLine) {
        auto line = std::make_shared<clsDetArticulo>();
        line->setCodigoArticulo(documents.Articulos().Item(QStringLiteral("WWWWWWWWWWWWW1")));
        line->setBodega(doc->Bodega());
        line->setCantidad(*Currency::parse(QStringLiteral("8000")));
        line->setPrecioCosto(12345.6789);
        line->setPrecioVenta(12345.6789);
        line->setNaturaleza(doc->Codigo()->Naturaleza());
        doc->TransaccionArticulos()->add(line);
    }
    return doc;
}

// A compound invoice: the sale and a charge billed for another account.
void storeBundle(clsTransacciones& documents, clsTMTransacciones& bundles, const QDate& day)
{
    bundles.TipoTms().Refresh();
    auto bundle = std::make_shared<clsTMTransaccion>();
    bundle->setCodigotm(bundles.TipoTms().Item(QStringLiteral("01")));
    ASSERT_NE(bundle->Codigotm(), nullptr);
    for (const auto& [type, withLine] : {std::pair{"02", true}, std::pair{"70", false}}) {
        auto entry = std::make_shared<clsDetTMTransaccion>();
        const TransaccionPtr doc = document(documents, QString::fromLatin1(type), QStringLiteral("WWWWWWWWW1"), day, withLine);
        // The invoice's number, beside the sale of the same type stored alone.
        doc->setNumero(QStringLiteral("98765431"));
        entry->setCONTROL(doc);
        bundle->DetTransacciones()->add(entry);
    }
    ASSERT_NE(bundles.add(bundle), nullptr);
}

// The day's settlement of the route salesperson of warehouse "01": its number is the
// warehouse and the day, its account the warehouse's code right-aligned.
void storeSettlement(clsTransacciones& documents, const QDate& day)
{
    const TransaccionPtr doc = document(documents, QStringLiteral("87"), QStringLiteral("        01"), day, true);
    doc->setNumero(QStringLiteral("01%1%2").arg(day.month(), 2, 10, QLatin1Char('0')).arg(day.day(), 2, 10, QLatin1Char('0'))
                       .rightJustified(8));
    doc->setFormaPago(documents.FormaPagos().Item(QStringLiteral("02")));
    doc->setCodigoFlujo(documents.Flujos().Item(QStringLiteral("01")));
    ASSERT_NE(documents.add(doc), nullptr);
}

}  // namespace

QString wideName(const QString& start, int width)
{
    return start + QString(std::max(0, int(width - start.size())), QLatin1Char('W'));
}

void rereadMasters(clsTransacciones& documents)
{
    documents.TipoTransacciones().Refresh();
    documents.Efectivos().Refresh();
    documents.Bodegas().Refresh();
    documents.Vendedores().Refresh();
    documents.FormaPagos().Refresh();
    documents.Flujos().Refresh();
    documents.Cuentas().Refresh();
    documents.Articulos().Refresh();
}

void fillShopData(clsAnno& year, const QDate& day)
{
    clsPartidas& journal = clsPartidas::of(year);
    addAccountType(journal, QStringLiteral("01"), QStringLiteral("Activo "), 1);
    addAccountType(journal, QStringLiteral("02"), QStringLiteral("Pasivo "), 2);
    addAccountType(journal, QStringLiteral("03"), QStringLiteral("Capital "), 2);
    const struct {
        const char* code;
        const char* name;
        const char* type;
        int kind;
    } chart[] = {{"1", "Activo ", "01", 1},   {"11", "Activo corriente ", "01", 1}, {"110", "Caja general ", "01", 2},
                 {"2", "Pasivo ", "02", 1},   {"21", "Pasivo corriente ", "02", 1}, {"210", "Proveedores ", "02", 2},
                 {"3", "Capital ", "03", 1}, {"31", "Capital contable ", "03", 1}, {"310", "Capital social ", "03", 2}};
    for (const auto& account : chart)
        addAccount(journal, QString::fromLatin1(account.code), QString::fromLatin1(account.name),
                   QString::fromLatin1(account.type), account.kind);
    clsTransacciones& documents = clsTransacciones::of(year);
    storeMasters(*documents.Connection());
    documents.Flujos().Refresh();
    documents.TipoTransacciones().Refresh();
    {
        const SystemWrites system(year);
        ensureBuiltInTypes(year);
    }
    postEntry(journal, day);
    const struct {
        const char* type;
        const char* account;
        bool withLine;
    } stored[] = {{"02", "WWWWWWWWW1", true}, {"CO", "WWWWWWWWW2", true}, {"EN", "WWWWWWWWW2", true},
                  {"RC", "WWWWWWWWW1", false}};
    for (const auto& each : stored) {
        const TransaccionPtr doc = document(documents, QString::fromLatin1(each.type),
                                            QString::fromLatin1(each.account), day, each.withLine);
        ASSERT_NE(documents.add(doc), nullptr) << each.type;
    }
    storeBundle(documents, clsTMTransacciones::of(year), day);
    storeSettlement(documents, day);
    // A serial of the article, sold on the first stored document's line, with its remarks full.
    documents.Connection()->executeScript(
        QStringLiteral("INSERT INTO Series (CodigoArticulo, Serie, Existe, Bodega, Remark1, Remark2, Remark3, Remark4,"
                       " Remark5, Attrib1, Attrib2) VALUES ('WWWWWWWWWWWWW1', '%1', 0, '01', '%2', '%2', '%2', '%2',"
                       " '%2', 0, 0);"
                       "INSERT INTO DetSeries (ID_DETARTICULO, ID_SERIE) SELECT min(ID_DETARTICULO),"
                       " (SELECT max(ID_SERIE) FROM Series) FROM DetArticulos;")
            .arg(wideName(QStringLiteral("S"), 25), wideName(QStringLiteral("R"), 50)));
}

void storeNewcomersMasters(clsAnno& year)
{
    clsPartidas& journal = clsPartidas::of(year);
    addAccountType(journal, QStringLiteral("AC"), QStringLiteral("Activo"), 1);
    addAccountType(journal, QStringLiteral("PA"), QStringLiteral("Pasivo"), 2);
    addAccount(journal, QStringLiteral("1"), QStringLiteral("Activo"), QStringLiteral("AC"), 1);
    addAccount(journal, QStringLiteral("11"), QStringLiteral("Caja"), QStringLiteral("AC"), 2);
    addAccount(journal, QStringLiteral("2"), QStringLiteral("Pasivo"), QStringLiteral("PA"), 1);
    addAccount(journal, QStringLiteral("21"), QStringLiteral("Proveedores"), QStringLiteral("PA"), 2);
    clsTransacciones& documents = clsTransacciones::of(year);
    // A sales type "01" and a purchase type "02", as the first steps make them, beside what ships.
    documents.Connection()->executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento, Enlace) VALUES ('10', 'Ventas', 1, 0),"
        " ('20', 'Cobros', 1, 1), ('30', 'Pagos', 2, 1);"
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, Appcxp,"
        " AppInventarios, LibroImpuesto, AppContabilidad, DefFlujoEfectivo, Gui, CRLO, AppPercepcion, DefMaxLin)"
        " VALUES ('01', 'CONSUMIDOR FINAL', 2, 1, 1, 0, 1, 3, 0, '10', 1, 0, 0, 0),"
        " ('02', 'COMPRAS', 1, 0, 0, 1, 1, 1, 0, '30', 0, 0, 0, 0);"
        "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('10', 'Caja', ' ', 1);"
        "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('05', 'Tienda');"
        "INSERT OR REPLACE INTO Vendedor (Vendedor, Nombre) VALUES ('07', 'Ana');"
        "INSERT OR REPLACE INTO Zonas (Zona, Nombre) VALUES ('15', 'Centro');"
        "INSERT OR REPLACE INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, Precio1, Exento,"
        " UseSerial, ExistenciaMinima, ExistenciaMaxima, Linea, Grupo, Marca) VALUES"
        " ('          A001', 'Libro', 1, 50000, 100000, 0, 0, 0, 0, '00', '00', '00');"
        "INSERT OR REPLACE INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES"
        " ('          A001', '05', 100000);"
        "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta,"
        " ListaPrecios, Clasificacion, Exento) VALUES"
        " ('      C001', 'Ferreteria Sol', 0, 0, '07', '15', '00', 1, 1, 0),"
        " ('      P001', 'Distribuidora Luna', 0, 0, '07', '15', '00', 1, 2, 0);"));
    rereadMasters(documents);
    const SystemWrites system(year);
    ensureBuiltInTypes(year);
}

}  // namespace nv::test
