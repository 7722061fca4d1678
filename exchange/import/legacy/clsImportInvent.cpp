/*
 * Copies one company's legacy tables into a working year by staging them and running plain SQL.
 * Import checks that the files exist, stages them as the temp tables named in Links, runs the
 * Copies statements on those tables and then the Tidying statements on the year alone. The order
 * matters: Tidying fills blank codes on articles and accounts and adds placeholder masters for
 * codes that have no row, so the copied rows must be in place. One transaction spans staging,
 * copying and tidying, and an error on the way leaves the year as it was.
 */
#include "exchange/import/legacy/clsImportInvent.h"

#include "exchange/import/legacy/LegacyTables.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"

namespace nv::dataimport::legacy {

namespace {

// Ties one legacy file to the temp table it is staged as. Import goes through these rows twice,
// first to check that the files exist and then to stage them.
struct Link {
    // The copies read the staged table as temp.name, so a name changed here must change in their
    // SQL too.
    const char16_t* name;
    // Contri is the one file taken from Dataiva; the others come from Datainv.
    const char16_t* folder;
    // The company number is appended to this: Transa with company 01 gives Transa01.
    const char16_t* base;
    // Names are separated by blanks. A column that a copy starts to read has to be added here, and
    // a file that lacks a listed column stops the import.
    const char16_t* columns;  // those the copies read
};

// Grupos lists no columns because no copy reads lnkGrupos: new group rows come from the codes the
// articles use, under the name 'Nuevo Registro'. Its file is still required and staged. Tipmov
// serves two copies, the transaction types and the inventory lines, and Credit serves both the
// cheque headers and the applied payments.
const Link Links[] = {
    {u"lnkBancos", u"Datainv", u"Bancos", BanksColumns},
    {u"lnkFlujos", u"Datainv", u"Flujos", FlowsColumns},
    {u"lnkVendedores", u"Datainv", u"Vended", u"codven nomven"},
    {u"lnkTipos", u"Datainv", u"Tipmov",
     u"codigo descrip tipmov appvta appcxc appcxp appinv appiva appcon libro readonly"},
    {u"lnkLineas", u"Datainv", u"Lineas", u"codigo descrip"},
    {u"lnkGrupos", u"Datainv", u"Grupos", u""},
    {u"lnkMarcas", u"Datainv", u"Marcas", u"codigo descrip"},
    {u"lnkZonas", u"Datainv", u"Zonas", u"codigo descrip"},
    {u"lnkTipoCuenta", u"Datainv", u"Tipoc", u"codigo descrip"},
    {u"lnkArticulos", u"Datainv", u"Maeinv",
     u"Codart NomArt ModArt Cosart Precio1 Precio2 Precio3 Precio4 Precio5 Eximin Eximax fUltCom vUltCom fUltVta "
     u"vUltVta ExeGra Codlin forcom Comision codmar codgru ubicacion"},
    {u"lnkCuentas", u"Dataiva", u"Contri",
     u"Numreg nomcli nomcom numnit tigiro dircli munici depart telef1 telef2 exegra limcli limpro salcli salpro "
     u"contac descto lstpre codven tipcta codzon"},
    {u"lnkTransaccion", u"Datainv", u"Transa", u"Tipdoc Numdoc FecDoc Numreg Forpag codven brufac exefac desfac ivafac concep"},
    {u"lnkCheques", u"Datainv", u"Cheque", u"Numdoc FecDoc Codflu Codbco Valdoc concep nomche Tipdoc refchq"},
    {u"lnkDetArticulos", u"Datainv", u"Invent", u"codart cosart tipdoc numreg numdoc valart desart"},
    {u"lnkDetDocumentos", u"Datainv", u"Credit", u"refchq Numdoc FecDoc valdoc salant codven"},
};

// Codes are compared and stored without their padding. Amounts go through nv_cur (exact decimals),
// article codes are right-aligned to 14, keys are joined from right-trimmed parts.
const char16_t* const Copies[] = {
    BanksCopy,
    FlowsCopy,
    uR"(INSERT INTO Vendedor (Vendedor, Nombre)
        SELECT rtrim(codven), rtrim(nomven) FROM temp.lnkVendedores l
        WHERE NOT EXISTS (SELECT 1 FROM Vendedor t WHERE t.Vendedor = rtrim(l.codven)))",
    uR"(INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, Appcxp, AppInventarios,
                                     AppImpuesto, AppContabilidad, LibroImpuesto, ReadOnly)
        SELECT rtrim(codigo), rtrim(descrip), CAST(tipmov AS INTEGER), nv_cur(appvta) <> 0, nv_cur(appcxc) <> 0,
               nv_cur(appcxp) <> 0, nv_cur(appinv) <> 0, nv_cur(appiva) <> 0, nv_cur(appcon) <> 0,
               CAST(libro AS INTEGER), nv_cur(readonly) <> 0
        FROM temp.lnkTipos l
        WHERE NOT EXISTS (SELECT 1 FROM TipoTransaccion t WHERE t.Codigo = rtrim(l.codigo)))",
    uR"(INSERT INTO Lineas (Linea, Nombre)
        SELECT rtrim(codigo), rtrim(descrip) FROM temp.lnkLineas l
        WHERE NOT EXISTS (SELECT 1 FROM Lineas t WHERE t.Linea = rtrim(l.codigo)))",
    uR"(INSERT INTO Marcas (Marca, Nombre)
        SELECT rtrim(codigo), rtrim(descrip) FROM temp.lnkMarcas l
        WHERE NOT EXISTS (SELECT 1 FROM Marcas t WHERE t.Marca = rtrim(l.codigo)))",
    uR"(INSERT INTO Zonas (Zona, Nombre)
        SELECT rtrim(codigo), rtrim(descrip) FROM temp.lnkZonas l
        WHERE NOT EXISTS (SELECT 1 FROM Zonas t WHERE t.Zona = rtrim(l.codigo)))",
    uR"(INSERT INTO TipoCuenta (TipoCuenta, Nombre)
        SELECT rtrim(codigo), rtrim(descrip) FROM temp.lnkTipoCuenta l
        WHERE NOT EXISTS (SELECT 1 FROM TipoCuenta t WHERE t.TipoCuenta = rtrim(l.codigo)))",
    uR"(INSERT INTO Articulos (CodigoArticulo, Nombre, Modelo, CostoPromedio, Precio1, Precio2, Precio3, Precio4,
                               Precio5, ExistenciaMinima, ExistenciaMaxima, FechaUltCompra, ValorUltCompra,
                               FechaUltVenta, ValorUltVenta, Exento, Linea, FormaComision, PorcentajeComision, Marca,
                               Grupo, Ubicacion)
        SELECT printf('%!14s', trim(Codart)), rtrim(NomArt), rtrim(ModArt), CAST(Cosart AS REAL),
               CAST(Precio1 AS REAL), CAST(Precio2 AS REAL), CAST(Precio3 AS REAL), CAST(Precio4 AS REAL),
               CAST(Precio5 AS REAL), nv_cur(Eximin), nv_cur(Eximax), fUltCom, CAST(vUltCom AS REAL), fUltVta,
               CAST(vUltVta AS REAL), ExeGra IS NOT NULL AND nv_cur(ExeGra) = 0, rtrim(Codlin),
               CAST(forcom AS INTEGER), nv_cur(Comision), rtrim(codmar), rtrim(codgru), rtrim(ubicacion)
        FROM temp.lnkArticulos l
        WHERE NOT EXISTS (SELECT 1 FROM Articulos t WHERE t.CodigoArticulo = printf('%!14s', trim(l.Codart))))",
    uR"(INSERT INTO Cuentas (Cuenta, Nombre, NombreComercial, Nit, Giro, Direccion, Municipio, Departamento,
                             Telefono1, Telefono2, Exento, LimiteCliente, LimiteProveedor, SaldoCliente,
                             SaldoProveedor, Contacto, Descuento, ListaPrecios, Vendedor, TipoCuenta, Zona, NRC)
        SELECT rtrim(Numreg), rtrim(nomcli), rtrim(nomcom), rtrim(numnit), rtrim(tigiro), rtrim(dircli),
               rtrim(munici), rtrim(depart), rtrim(telef1), rtrim(telef2), nv_cur(exegra) <> 0, nv_cur(limcli),
               nv_cur(limpro), nv_cur(salcli), nv_cur(salpro), rtrim(contac), nv_cur(descto),
               CAST(lstpre AS INTEGER), rtrim(codven), rtrim(tipcta), rtrim(codzon), rtrim(Numreg)
        FROM temp.lnkCuentas l
        WHERE NOT EXISTS (SELECT 1 FROM Cuentas t WHERE t.Cuenta = rtrim(l.Numreg)))",
    uR"(INSERT INTO Transaccion (Codigo, Numero, Fecha, Cuenta, FormaPago, Vendedor, ValorBruto, ValorExento,
                                 ValorDescuento, ValorImpuesto, Bodega, Concepto, SubCuenta, Tipo, CONTROL)
        SELECT rtrim(Tipdoc), rtrim(Numdoc), FecDoc, rtrim(Numreg), rtrim(Forpag), rtrim(codven), nv_cur(brufac),
               nv_cur(exefac), nv_cur(desfac), nv_cur(ivafac), '01', rtrim(concep), '00', 0,
               coalesce(rtrim(Tipdoc), '') || coalesce(rtrim(Numreg), '') || coalesce(rtrim(Numdoc), '')
        FROM temp.lnkTransaccion)",
    // One header per cheque: its salesperson is that of its first applied line.
    uR"(WITH firstline AS (
            SELECT nv_cur(refchq) AS ref, codven, min(rowid) FROM temp.lnkDetDocumentos
            WHERE refchq IS NOT NULL GROUP BY 1)
        INSERT INTO Transaccion (Codigo, Numero, Fecha, CodigoFlujo, CuentaEfectivo, Vendedor, ValorBruto, Concepto,
                                 Nombre, Tipo, CONTROL)
        SELECT '00', rtrim(c.Numdoc), c.FecDoc, rtrim(c.Codflu), rtrim(c.Codbco), rtrim(f.codven), nv_cur(c.Valdoc),
               rtrim(c.concep), rtrim(c.nomche), CAST(c.Tipdoc AS INTEGER), '0100000000' || nv_str(c.refchq)
        FROM temp.lnkCheques c LEFT JOIN firstline f ON c.refchq IS NOT NULL AND f.ref = nv_cur(c.refchq))",
    uR"(INSERT INTO DetArticulos (CodigoArticulo, PrecioCosto, Bodega, Naturaleza, CONTROL, PrecioVenta, Descuento)
        SELECT printf('%!14s', trim(d.codart)), CAST(d.cosart AS REAL), '01', CAST(t.tipmov AS INTEGER),
               coalesce(rtrim(d.tipdoc), '') || coalesce(rtrim(d.numreg), '') || coalesce(rtrim(d.numdoc), ''),
               CAST(d.valart AS REAL), nv_cur(d.desart)
        FROM temp.lnkDetArticulos d JOIN temp.lnkTipos t ON rtrim(t.codigo) = rtrim(d.tipdoc))",
    uR"(INSERT INTO DetDocumentos (CONTROL, Numero, Fecha, ValorTotal, SaldoAnterior)
        SELECT '0100000000' || nv_str(refchq), rtrim(Numdoc), FecDoc, nv_cur(valdoc), nv_cur(salant)
        FROM temp.lnkDetDocumentos)",
};

// A code is empty when Null or blank.
const char16_t* const Tidying[] = {
    u"UPDATE Articulos SET Linea = '00' WHERE coalesce(rtrim(Linea), '') = ''",
    u"UPDATE Articulos SET Grupo = '00' WHERE coalesce(rtrim(Grupo), '') = ''",
    u"UPDATE Articulos SET Marca = '00' WHERE coalesce(rtrim(Marca), '') = ''",
    u"UPDATE Articulos SET Precio1 = 0 WHERE Precio1 IS NULL",
    // The legacy articles carry no kind: they take a new article's, a finished product, so the list shows them.
    u"UPDATE Articulos SET Tipo = 1 WHERE coalesce(Tipo, 0) = 0",
    uR"(INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia)
        SELECT a.CodigoArticulo, b.Bodega, 0 FROM Articulos a CROSS JOIN Bodegas b
        WHERE NOT EXISTS (SELECT 1 FROM ControlBodegas c WHERE c.CodigoArticulo = a.CodigoArticulo
                                                            AND c.Bodega = b.Bodega))",
    uR"(INSERT INTO Lineas (Linea, Nombre) SELECT DISTINCT a.Linea, 'Nuevo Registro' FROM Articulos a
        WHERE NOT EXISTS (SELECT 1 FROM Lineas t WHERE t.Linea = a.Linea))",
    uR"(INSERT INTO Grupos (Grupo, Nombre) SELECT DISTINCT a.Grupo, 'Nuevo Registro' FROM Articulos a
        WHERE NOT EXISTS (SELECT 1 FROM Grupos t WHERE t.Grupo = a.Grupo))",
    uR"(INSERT INTO Marcas (Marca, Nombre) SELECT DISTINCT a.Marca, 'Nuevo Registro' FROM Articulos a
        WHERE NOT EXISTS (SELECT 1 FROM Marcas t WHERE t.Marca = a.Marca))",
    u"UPDATE Cuentas SET TipoCuenta = '00' WHERE coalesce(rtrim(TipoCuenta), '') = ''",
    u"UPDATE Cuentas SET Vendedor = '00' WHERE coalesce(rtrim(Vendedor), '') = ''",
    u"UPDATE Cuentas SET Zona = '00' WHERE coalesce(rtrim(Zona), '') = ''",
    uR"(INSERT INTO Vendedor (Vendedor, Nombre) SELECT DISTINCT c.Vendedor, 'Nuevo Registro' FROM Cuentas c
        WHERE NOT EXISTS (SELECT 1 FROM Vendedor t WHERE t.Vendedor = c.Vendedor))",
    uR"(INSERT INTO TipoCuenta (TipoCuenta, Nombre) SELECT DISTINCT c.TipoCuenta, 'Nuevo Registro' FROM Cuentas c
        WHERE NOT EXISTS (SELECT 1 FROM TipoCuenta t WHERE t.TipoCuenta = c.TipoCuenta))",
    uR"(INSERT INTO Zonas (Zona, Nombre) SELECT DISTINCT c.Zona, 'Nuevo Registro' FROM Cuentas c
        WHERE NOT EXISTS (SELECT 1 FROM Zonas t WHERE t.Zona = c.Zona))",
    uR"(INSERT INTO FormasPago (FormaPago, Nombre, Dias)
        SELECT DISTINCT d.FormaPago, 'Nuevo Registro', 0 FROM Transaccion d
        WHERE coalesce(rtrim(d.FormaPago), '') <> ''
          AND NOT EXISTS (SELECT 1 FROM FormasPago t WHERE t.FormaPago = d.FormaPago))",
};

}  // namespace

// Callers ask the component registry for the importer by this text, so they depend on its
// spelling.
const QString clsImportInvent::ComponentName = QStringLiteral("PLOVJET4.clsImportInvent");

// Masters whose code is already in the year are left as they are, while documents and their lines
// are inserted without such a check. A second run over the same files therefore fails at the
// documents and changes nothing.
void clsImportInvent::Import(qint16)
{
    // False ends the import before this method looks at a file or opens the year, as when the user
    // cancels the company question.
    if (!prepared())
        return;
    // Read after prepared(), because the company may have been chosen in a dialog during this
    // call.
    const QString company = Empresa();
    // The whole list is checked before the year is opened, so one missing file ends the import
    // before a row is written.
    for (const Link& link : Links)
        requireLegacyFile(folder(QString::fromUtf16(link.folder)), QString::fromUtf16(link.base) + company);

    const std::shared_ptr<db::Connection> target = openTarget();
    // Declared after target and before staged, so on an error the staged files go first, then the
    // transaction, then the hold on the connection. Leaving without commit() undoes the rows
    // written so far.
    db::Transaction transaction(*target);
    {
        // The staged tables serve just the copies. The block ends their life before Tidying runs,
        // whose statements read tables of the year alone.
        StagedFiles staged;
        // Staging is complete before the first copy because some copies read two files. A cheque
        // header takes its salesperson from lnkDetDocumentos, where SQLite pairs the bare codven
        // with the row that min(rowid) picks; the left join keeps a cheque without lines, with a
        // Null salesperson. Inventory lines need lnkTipos for their Naturaleza, and a line whose
        // type is not there is not copied.
        for (const Link& link : Links)
            staged.stage(*target, folder(QString::fromUtf16(link.folder)), QString::fromUtf16(link.base) + company,
                         QString::fromUtf16(link.name), columnList(link.columns));
        // CONTROL ties lines to their header, so both sides must build it alike: type FC, account
        // C001 and number 00000001 give FCC00100000001, and cheque reference 15 gives '0100000000
        // 15', the blank coming from nv_str. Article codes are padded on the left, so 001 becomes
        // eleven blanks and 001. Exento is read in opposite senses: an article has it when ExeGra
        // is zero, an account when exegra is not zero.
        for (const char16_t* const sql : Copies)
            staged.copy(*target, sql);
    }
    // The order within the list counts. Blank codes become '00' first and codes without a master
    // get a row afterwards, so '00' is covered as well: an account with a blank zone ends with
    // Zona '00' and a Zonas row for it. A blank payment term stays blank and adds no FormasPago
    // row. The statements do not single out imported rows, so articles and accounts already in the
    // year are tidied too.
    for (const char16_t* const sql : Tidying)
        run(*target, sql);
    // Comes last, so a failure in the tidying also takes back the copied rows.
    transaction.commit();
}

}  // namespace nv::dataimport::legacy
