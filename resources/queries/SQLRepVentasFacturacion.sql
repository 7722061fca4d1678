-- columns: Vendedor text, NombreVendedor text, Codigo text, NombreCodigo text, Numero text, Fecha date, Cuenta text, Nombre text, nombrefp text, ValorBruto amount, ValorExento amount, ValorDescuento amount, ValorImpuesto amount, Total amount, TotalCO amount, TotalCRE amount
-- Sales documents of the period by salesperson, in date order, with the total
-- split into cash (payment term without days) and credit; returns count negative.
SELECT t.Vendedor, COALESCE(v.Nombre, '') AS NombreVendedor, t.Codigo, COALESCE(tt.Nombre, '') AS NombreCodigo,
       t.Numero, date(t.Fecha) AS Fecha, t.Cuenta, COALESCE(NULLIF(trim(t.Nombre), ''), c.Nombre, '') AS Nombre,
       COALESCE(fp.Nombre, '') AS nombrefp,
       CASE WHEN tt.Naturaleza = 1 THEN -1 ELSE 1 END * t.ValorBruto AS ValorBruto, CASE WHEN tt.Naturaleza = 1 THEN -1 ELSE 1 END * t.ValorExento AS ValorExento,
       CASE WHEN tt.Naturaleza = 1 THEN -1 ELSE 1 END * t.ValorDescuento AS ValorDescuento, CASE WHEN tt.Naturaleza = 1 THEN -1 ELSE 1 END * t.ValorImpuesto AS ValorImpuesto,
       CASE WHEN tt.Naturaleza = 1 THEN -1 ELSE 1 END * (t.ValorBruto - t.ValorDescuento + t.ValorExento + t.ValorImpuesto + t.ValorAjeno
        + CASE WHEN tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN t.ValorPercepcion ELSE 0 END) AS Total,
       CASE WHEN COALESCE(fp.Dias, 0) > 0 THEN 0 ELSE CASE WHEN tt.Naturaleza = 1 THEN -1 ELSE 1 END * (t.ValorBruto - t.ValorDescuento + t.ValorExento + t.ValorImpuesto + t.ValorAjeno
        + CASE WHEN tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN t.ValorPercepcion ELSE 0 END) END AS TotalCO,
       CASE WHEN COALESCE(fp.Dias, 0) > 0 THEN CASE WHEN tt.Naturaleza = 1 THEN -1 ELSE 1 END * (t.ValorBruto - t.ValorDescuento + t.ValorExento + t.ValorImpuesto + t.ValorAjeno
        + CASE WHEN tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN t.ValorPercepcion ELSE 0 END) ELSE 0 END AS TotalCRE
FROM Transaccion t
     JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
     LEFT JOIN Cuentas c ON c.Cuenta = t.Cuenta
     LEFT JOIN Vendedor v ON v.Vendedor = t.Vendedor
     LEFT JOIN FormasPago fp ON fp.FormaPago = t.FormaPago
WHERE t.Fecha >= :mFechaI AND t.Fecha < date(:mFechaF, '+1 day')
  AND tt.AppVentas <> 0
  AND t.Vendedor COLLATE BINARY BETWEEN :mVendedorI AND :mVendedorF
  AND t.Cuenta COLLATE BINARY BETWEEN :mClienteI AND :mClienteF
  AND trim(COALESCE(c.NRC, '')) COLLATE BINARY BETWEEN trim(:mNRCI) AND trim(:mNRCF)
  AND t.Bodega COLLATE BINARY BETWEEN :mBodegaI AND :mBodegaF
ORDER BY t.Vendedor COLLATE BINARY, t.Fecha, t.Codigo, t.Numero
