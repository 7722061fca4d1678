-- columns: CONTROL text, Codigo text, Libro integer, FechaDoc text, FechaLibroDoc text, Fecha date, FechaLibro date, Numero text, NumeroFin text, Cuenta text, Nombre text, NRC text, NIT text, Vendedor text, NombreVendedor text, Bodega text, Exportacion integer, Importacion integer, Excluido integer, Gravado amount, Exento amount, Impuesto amount, Percepcion amount, Total amount
-- The documents of the tax books (types with AppImpuesto; LibroImpuesto 1
-- purchases, 2 taxpayer sales, 3 consumer sales), amounts in ten-thousandths
-- in the book's sign: a sales credit note (nature 1) and a purchase return
-- (nature 2) count negative. Net amounts come from the lines: the taxable
-- gross less the discounts of taxed lines, the exempt gross less the rest.
-- A voided document keeps its number with zero amounts. A document stored
-- without a name shows its account's. Charges billed for other accounts are
-- no sale of the company's: they stay out of the books and their totals.
SELECT x.CONTROL AS CONTROL, x.Codigo AS Codigo, x.Libro AS Libro, x.Fecha AS FechaDoc, COALESCE(x.FechaLibro, x.Fecha) AS FechaLibroDoc,
       substr(x.Fecha, 1, 10) AS Fecha, substr(COALESCE(x.FechaLibro, x.Fecha), 1, 10) AS FechaLibro,
       x.Numero AS Numero, x.NumeroFin AS NumeroFin, x.Cuenta AS Cuenta,
       CASE WHEN trim(COALESCE(x.Nombre, '')) = '' THEN COALESCE(c.Nombre, '') ELSE x.Nombre END AS Nombre, COALESCE(c.NRC, '') AS NRC, COALESCE(c.Nit, '') AS NIT,
       x.Vendedor AS Vendedor, COALESCE(v.Nombre, '') AS NombreVendedor, x.Bodega AS Bodega,
       CASE WHEN x.Libro = 3 AND x.Codigo = '07' AND COALESCE(c.TazaCero, 0) <> 0 THEN 1 ELSE 0 END AS Exportacion,
       x.Importacion AS Importacion, x.Excluido AS Excluido,
       x.Signo * x.Vivo * (COALESCE(x.ValorBruto, 0) - x.DescuentoGravado) AS Gravado,
       x.Signo * x.Vivo * (COALESCE(x.ValorExento, 0) - (COALESCE(x.ValorDescuento, 0) - x.DescuentoGravado)) AS Exento,
       x.Signo * x.Vivo * COALESCE(x.ValorImpuesto, 0) AS Impuesto,
       x.Signo * x.Vivo * COALESCE(x.ValorPercepcion, 0) AS Percepcion,
       x.Signo * x.Vivo * (COALESCE(x.ValorBruto, 0) + COALESCE(x.ValorExento, 0) + COALESCE(x.ValorImpuesto, 0)
                           - COALESCE(x.ValorDescuento, 0)
                           + CASE WHEN x.ConPercepcion THEN COALESCE(x.ValorPercepcion, 0) ELSE 0 END) AS Total
FROM (SELECT t.CONTROL AS CONTROL, t.Codigo AS Codigo, t.Fecha AS Fecha, t.FechaLibro AS FechaLibro, t.Numero AS Numero, t.NumeroFin AS NumeroFin, t.Cuenta AS Cuenta, t.Nombre AS Nombre, t.Vendedor AS Vendedor,
             t.Bodega AS Bodega, t.ValorBruto AS ValorBruto, t.ValorExento AS ValorExento, t.ValorDescuento AS ValorDescuento, t.ValorImpuesto AS ValorImpuesto, t.ValorPercepcion AS ValorPercepcion,
             tt.LibroImpuesto AS Libro,
             CASE WHEN (tt.LibroImpuesto IN (2, 3) AND tt.Naturaleza = 1) OR (tt.LibroImpuesto = 1 AND tt.Naturaleza = 2)
                  THEN -1 ELSE 1 END AS Signo,
             CASE WHEN t.Cuenta = '0000000000' THEN 0 ELSE 1 END AS Vivo,
             CASE WHEN COALESCE(tt.ImpLocalExt, 0) = 1 THEN 1 ELSE 0 END AS Importacion,
             CASE WHEN COALESCE(tt.ImpComprasExcl, 0) <> 0 THEN 1 ELSE 0 END AS Excluido,
             (COALESCE(tt.AppPercepcion, 0) <> 0 OR COALESCE(tt.IsRetencion, 0) <> 0) AS ConPercepcion,
             COALESCE((SELECT SUM(CAST(round(round(round(d.Cantidad / 10000.0
                                                     * CASE WHEN COALESCE(tt.AppCompras, 0) <> 0 THEN d.PrecioCosto
                                                            ELSE d.PrecioVenta END, 2)
                                               * d.Descuento / 1000000.0, 2) * 10000) AS INTEGER))
                       FROM DetArticulos d
                            LEFT JOIN Articulos a ON a.CodigoArticulo = d.CodigoArticulo
                            LEFT JOIN Cuentas dc ON dc.Cuenta = t.Cuenta
                       WHERE d.CONTROL = t.CONTROL AND COALESCE(a.Exento, 0) = 0 AND COALESCE(dc.Exento, 0) = 0
                         AND COALESCE(d.Descuento, 0) <> 0), 0) AS DescuentoGravado
      FROM Transaccion t CROSS JOIN TipoTransaccion tt
      WHERE tt.Codigo = t.Codigo AND tt.AppImpuesto <> 0 AND tt.LibroImpuesto IN (1, 2, 3)) x
     LEFT JOIN Cuentas c ON c.Cuenta = x.Cuenta
     LEFT JOIN Vendedor v ON v.Vendedor = x.Vendedor
