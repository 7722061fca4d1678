/*
 * Seeds a small, fixed set of master rows for posting tests and writes documents straight into the
 * tables, past the collections that would post them. The constructor points the fake year at the
 * company's year connection, so the seeding, the three connected collections and the helpers all
 * work on one database. storeDocument and storeApplication leave stock, account balances and costs
 * as they were. figures() turns those tables into one text that a test can take before and after a
 * call and compare.
 */
#include "datalayer/documents/tests/PostingFixture.h"

#include "datalayer/company/clsAnno.h"
#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "security/clsUser.h"

namespace nv::test {

PostingTest::PostingTest()
{
    // Set before anything else, because exec() runs its script on m_year.connection.
    m_year.connection = m_company.year().Connection();
    m_year.user = std::make_shared<clsUser>();
    m_year.user->setUser(QStringLiteral("ana"));
    m_year.user->setRightAppend(true);
    m_year.user->setRightEdit(true);
    m_year.user->setRightDelete(true);
    // These masters are emptied first, so rows already in the year file cannot collide with the
    // seeded codes. Quantities are integers scaled by 10,000: an Existencia of 300000 is 30 units,
    // and the 10000 of SER is one piece. The account key is C1 filled with blanks to ten
    // characters, and storeDocument writes the same padded text so that document and account
    // match.
    exec(u"DELETE FROM Zonas; DELETE FROM TipoCuenta; DELETE FROM Vendedor; DELETE FROM Bodegas; DELETE FROM Flujo;"
         "DELETE FROM FormasPago; DELETE FROM TipoTransaccion; DELETE FROM ControlBodegas; DELETE FROM Articulos;"
         "INSERT INTO Zonas (Zona, Nombre) VALUES ('00', 'Ninguna');"
         "INSERT INTO TipoCuenta (TipoCuenta, Nombre) VALUES ('00', 'Ninguna');"
         "INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('01', 'Oficina');"
         "INSERT INTO Bodegas (Bodega, Nombre) VALUES ('01', 'Central'), ('02', 'Sucursal');"
         "INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, UseSerial) VALUES"
         " ('A1', 'Tornillo', 1, 8, 0), ('SRV', 'Flete', 3, 5, 0), ('SER', 'Telefono', 1, 100, 1);"
         "INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES"
         " ('A1', '01', 300000), ('A1', '02', 100000), ('SRV', '01', 0), ('SRV', '02', 0),"
         " ('SER', '01', 10000), ('SER', '02', 0);"
         "INSERT INTO Series (ID_SERIE, CodigoArticulo, Serie, Existe, Bodega) VALUES"
         " (1, 'SER', 'S1', 1, '01'), (2, 'SER', 'S2', 0, '01');"
         "INSERT INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
         " VALUES ('C1        ', 'Cliente', 0, 0, '01', '00', '00');"
         "INSERT INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('01', 'Contado', 0), ('30', 'Credito', 30);"
         "INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('IN', 'Cobros', 1), ('EX', 'Pagos', 2);"
         "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, Appcxp, AppInventarios, IsTraslado,"
         " AppPercepcion, Gui) VALUES"
         " ('01', 'Venta', 2, 1, 0, 1, 0, 0, 1), ('02', 'Nota de credito', 1, 1, 0, 1, 0, 0, 1),"
         " ('03', 'Compra', 1, 0, 1, 1, 0, 0, 0), ('04', 'Nota de debito', 2, 0, 1, 0, 0, 0, 0),"
         " ('05', 'Recibo', 1, 1, 0, 0, 0, 0, 2), ('06', 'Pago', 2, 0, 1, 0, 0, 0, 2),"
         " ('07', 'Entrada', 1, 0, 0, 1, 0, 0, 0), ('08', 'Salida', 2, 0, 0, 1, 0, 0, 0),"
         " ('88', 'Traslado origen', 2, 0, 0, 1, 1, 0, 0), ('89', 'Traslado destino', 1, 0, 0, 1, 1, 0, 0),"
         " ('09', 'Venta con percepcion', 2, 1, 0, 0, 0, 1, 1), ('10', 'Cruce', 2, 1, 1, 0, 0, 0, 3)"_qs);
    m_vendedores.connect(m_year);
    // The accounts receive the address of m_vendedores, so the sellers are connected first.
    m_cuentas.connect(m_year, &m_vendedores);
    m_articulos.connect(m_year);
}

void PostingTest::storeDocument(const QString& control, const QString& codigo, const QString& formaPago,
                                const QStringList& lines, const QString& flujo, qint64 valorBruto,
                                qint64 valorPercepcion, const QString& bodega)
{
    // What the caller does not pass is fixed: number 1, 5 March 2024, account C1, tax 13, no
    // discount and an open balance of 0. A test that needs another date has to update the row
    // afterwards.
    db::Command header(*m_year.connection,
                       u"INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, FormaPago, CodigoFlujo,"
                       " Bodega, ValorBruto, ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno,"
                       " Saldo) VALUES (:c, :codigo, '       1', '2024-03-05', 'C1        ', :fp, :flujo, :bodega,"
                       " :bruto, 0, 0, :impuesto, :percepcion, 0, 0)"_qs);
    header.bind(u"c"_qs, db::FieldType::Text, Value(control), 20)
        .bind(u"codigo"_qs, Value(codigo))
        .bind(u"fp"_qs, Value(formaPago))
        .bind(u"flujo"_qs, Value(flujo))
        .bind(u"bodega"_qs, Value(bodega))
        .bind(u"bruto"_qs, db::FieldType::Currency, Value(Currency::fromInt(valorBruto)))
        .bind(u"impuesto"_qs, db::FieldType::Currency, Value(Currency::fromInt(13)))
        .bind(u"percepcion"_qs, db::FieldType::Currency, Value(Currency::fromInt(valorPercepcion)))
        .execute();
    for (const QString& line : lines) {
        // "SER:1:100:150:S1" gives five parts: article, quantity 1, cost 100, price 150 and one
        // serial. A line needs at least four parts and a quantity that parses, because they are
        // read directly.
        const QStringList part = line.split(QLatin1Char(':'));
        db::Command insert(*m_year.connection,
                           u"INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto,"
                           " PrecioVenta) VALUES (:c, :a, :b, :q, :cost, :price)"_qs);
        insert.bind(u"c"_qs, db::FieldType::Text, Value(control), 20)
            .bind(u"a"_qs, Value(part[0]))
            .bind(u"b"_qs, Value(bodega))
            .bind(u"q"_qs, db::FieldType::Currency, Value(*Currency::parse(part[1])))
            .bind(u"cost"_qs, Value(part[2].toDouble()))
            .bind(u"price"_qs, Value(part[3].toDouble()))
            .execute();
        // Read before the serial links are written, since those are inserts of their own and must
        // point back at this line.
        const qint64 lineId = insert.lastInsertId();
        // A line of four parts gets no links. The id comes from a SELECT, so a serial text that
        // Series does not hold adds no row and raises no error.
        for (int i = 4; i < part.size(); ++i)
            db::Command(*m_year.connection,
                        u"INSERT INTO DetSeries (ID_DETARTICULO, ID_SERIE) SELECT :line, ID_SERIE FROM Series"
                        " WHERE Serie = :s"_qs)
                .bind(u"line"_qs, Value(lineId))
                .bind(u"s"_qs, Value(part[i]))
                .execute();
    }
}

void PostingTest::storeApplication(const QString& control, const QString& paid, qint64 amount)
{
    // Both keys are bound with the type and width storeDocument uses for CONTROL, so they take the
    // same form as the stored headers.
    db::Command(*m_year.connection,
                u"INSERT INTO DetDocumentos (CONTROL, Fecha, Numero, SaldoAnterior, ValorTotal)"
                " VALUES (:c, '2024-03-05', :paid, 0, :v)"_qs)
        .bind(u"c"_qs, db::FieldType::Text, Value(control), 20)
        .bind(u"paid"_qs, db::FieldType::Text, Value(paid), 20)
        .bind(u"v"_qs, db::FieldType::Currency, Value(Currency::fromInt(amount)))
        .execute();
}

QString PostingTest::figures() const
{
    // Five sections joined by " | ", numbered from 0: accounts, stock, costs, serials, open
    // balances. The sorted subqueries keep the order steady between two snapshots. The last
    // section needs its IFNULL because group_concat over no documents is NULL, and joining NULL
    // would turn the whole text into NULL.
    return text(u"SELECT (SELECT group_concat(Cuenta || '=' || SaldoCliente || '/' || SaldoProveedor, ' ') FROM Cuentas)"
                " || ' | ' || (SELECT group_concat(CodigoArticulo || '@' || Bodega || '=' || Existencia, ' ')"
                "   FROM (SELECT * FROM ControlBodegas ORDER BY CodigoArticulo, Bodega))"
                " || ' | ' || (SELECT group_concat(CodigoArticulo || ' cost ' || CostoPromedio, ' ')"
                "   FROM (SELECT * FROM Articulos ORDER BY CodigoArticulo))"
                " || ' | ' || (SELECT group_concat(Serie || '=' || Existe || '@' || IFNULL(Bodega, '-'), ' ')"
                "   FROM (SELECT * FROM Series ORDER BY Serie))"
                " || ' | ' || IFNULL((SELECT group_concat(trim(CONTROL) || '=' || Saldo, ' ')"
                "   FROM (SELECT * FROM Transaccion ORDER BY CONTROL)), '')"_qs);
}

}  // namespace nv::test
