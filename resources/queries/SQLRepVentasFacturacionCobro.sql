-- columns: Vendedor text, NombreVendedor text, Group2 text, Efectivo text, NombreEfectivo text, Group1 text, Tipo text, NombreTipo text, Numero text, Fecha date, Cuenta text, Nombre text, nombrefp text, ValorBruto amount, ValorExento amount, ValorDescuento amount, ValorImpuesto amount, Total amount
-- Sales and collection documents of the period by salesperson, cash account
-- and document type, in date order; sales returns count negative. Collections have
-- no warehouse, so the warehouse range picks sales only.
SELECT t.Vendedor, COALESCE(v.Nombre, '') AS NombreVendedor,
       COALESCE(t.Vendedor, '') || '|' || COALESCE(t.CuentaEfectivo, '') AS Group2,
       t.CuentaEfectivo AS Efectivo, COALESCE(e.Nombre, '') AS NombreEfectivo,
       COALESCE(t.Vendedor, '') || '|' || COALESCE(t.CuentaEfectivo, '') || '|' || t.Codigo AS Group1,
       t.Codigo AS Tipo, COALESCE(tt.Nombre, '') AS NombreTipo, t.Numero, date(t.Fecha) AS Fecha, t.Cuenta,
       COALESCE(NULLIF(trim(t.Nombre), ''), c.Nombre, '') AS Nombre, COALESCE(fp.Nombre, '') AS nombrefp,
       CASE WHEN tt.AppVentas <> 0 AND tt.Naturaleza = 1 THEN -1 ELSE 1 END * t.ValorBruto AS ValorBruto, CASE WHEN tt.AppVentas <> 0 AND tt.Naturaleza = 1 THEN -1 ELSE 1 END * t.ValorExento AS ValorExento,
       CASE WHEN tt.AppVentas <> 0 AND tt.Naturaleza = 1 THEN -1 ELSE 1 END * t.ValorDescuento AS ValorDescuento, CASE WHEN tt.AppVentas <> 0 AND tt.Naturaleza = 1 THEN -1 ELSE 1 END * t.ValorImpuesto AS ValorImpuesto,
       CASE WHEN tt.AppVentas <> 0 AND tt.Naturaleza = 1 THEN -1 ELSE 1 END * (t.ValorBruto - t.ValorDescuento + t.ValorExento + t.ValorImpuesto + t.ValorAjeno
        + CASE WHEN tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN t.ValorPercepcion ELSE 0 END) AS Total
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
ORDER BY t.Vendedor COLLATE BINARY, t.CuentaEfectivo COLLATE BINARY, t.Codigo COLLATE BINARY, t.Fecha, t.Numero
