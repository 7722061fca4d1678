-- columns: Vendedor text, NombreVendedor text, Group2 text, Efectivo text, NombreEfectivo text, Group1 text, Tipo text, NombreTipo text, Numero text, Fecha date, Cuenta text, Nombre text, nombrefp text, ValorBruto amount, ValorExento amount, ValorDescuento amount, ValorImpuesto amount, ValorPercepcion amount, ValorAjeno amount, Total amount, VentaBruto amount, VentaExento amount, VentaDescuento amount, VentaImpuesto amount, VentaPercepcion amount, VentaAjeno amount, VentaTotal amount, TotalCobros amount
-- Sales and collection documents of the period by salesperson, cash account
-- and document type, in date order; sales returns count negative. Collections have
-- no warehouse, so the warehouse range picks sales only. The Venta columns repeat
-- a sale's amounts and TotalCobros a collection's total: the totals over several
-- types keep sales and collections apart. A row adds up across its columns:
-- the perception a type applies and the charges billed for other accounts
-- have columns of their own.
WITH docs AS (
SELECT t.Vendedor, COALESCE(v.Nombre, '') AS NombreVendedor,
       COALESCE(t.Vendedor, '') || '|' || COALESCE(t.CuentaEfectivo, '') AS Group2,
       t.CuentaEfectivo AS Efectivo, COALESCE(e.Nombre, '') AS NombreEfectivo,
       COALESCE(t.Vendedor, '') || '|' || COALESCE(t.CuentaEfectivo, '') || '|' || t.Codigo AS Group1,
       t.Codigo AS Tipo, COALESCE(tt.Nombre, '') AS NombreTipo, t.Numero, date(t.Fecha) AS Fecha, t.Cuenta,
       COALESCE(NULLIF(trim(t.Nombre), ''), c.Nombre, '') AS Nombre, COALESCE(fp.Nombre, '') AS nombrefp,
       CASE WHEN tt.AppVentas <> 0 AND tt.Naturaleza = 1 THEN -1 ELSE 1 END * t.ValorBruto AS ValorBruto, CASE WHEN tt.AppVentas <> 0 AND tt.Naturaleza = 1 THEN -1 ELSE 1 END * t.ValorExento AS ValorExento,
       CASE WHEN tt.AppVentas <> 0 AND tt.Naturaleza = 1 THEN -1 ELSE 1 END * t.ValorDescuento AS ValorDescuento, CASE WHEN tt.AppVentas <> 0 AND tt.Naturaleza = 1 THEN -1 ELSE 1 END * t.ValorImpuesto AS ValorImpuesto,
       CASE WHEN tt.AppVentas <> 0 AND tt.Naturaleza = 1 THEN -1 ELSE 1 END
        * CASE WHEN tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN t.ValorPercepcion ELSE 0 END AS ValorPercepcion,
       CASE WHEN tt.AppVentas <> 0 AND tt.Naturaleza = 1 THEN -1 ELSE 1 END * t.ValorAjeno AS ValorAjeno,
       tt.AppVentas <> 0 AS Venta
FROM Transaccion t
     JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
     LEFT JOIN Cuentas c ON c.Cuenta = t.Cuenta
     LEFT JOIN Vendedor v ON v.Vendedor = t.Vendedor
     LEFT JOIN Efectivos e ON e.Efectivo = t.CuentaEfectivo
     LEFT JOIN FormasPago fp ON fp.FormaPago = t.FormaPago
WHERE t.Fecha >= :mFechaI AND t.Fecha < date(:mFechaF, '+1 day')
  AND (tt.AppVentas <> 0 OR tt.Appcxc <> 0)
  AND t.Vendedor COLLATE BINARY BETWEEN :mVendedorI AND :mVendedorF
  AND (tt.AppVentas = 0 OR t.Bodega COLLATE BINARY BETWEEN :mBodegaI AND :mBodegaF)
)
SELECT Vendedor, NombreVendedor, Group2, Efectivo, NombreEfectivo, Group1, Tipo, NombreTipo, Numero, Fecha, Cuenta, Nombre,
       nombrefp, ValorBruto, ValorExento, ValorDescuento, ValorImpuesto, ValorPercepcion, ValorAjeno, Total,
       CASE WHEN Venta THEN ValorBruto ELSE 0 END AS VentaBruto, CASE WHEN Venta THEN ValorExento ELSE 0 END AS VentaExento,
       CASE WHEN Venta THEN ValorDescuento ELSE 0 END AS VentaDescuento,
       CASE WHEN Venta THEN ValorImpuesto ELSE 0 END AS VentaImpuesto,
       CASE WHEN Venta THEN ValorPercepcion ELSE 0 END AS VentaPercepcion, CASE WHEN Venta THEN ValorAjeno ELSE 0 END AS VentaAjeno,
       CASE WHEN Venta THEN Total ELSE 0 END AS VentaTotal, CASE WHEN Venta THEN 0 ELSE Total END AS TotalCobros
FROM (SELECT d.*, ValorBruto - ValorDescuento + ValorExento + ValorImpuesto + ValorPercepcion + ValorAjeno AS Total FROM docs d)
ORDER BY Vendedor COLLATE BINARY, Efectivo COLLATE BINARY, Tipo COLLATE BINARY, Fecha, Numero
