-- columns: Vendedor text, NombreVendedor text, Numero text, Fecha date, Cuenta text, Nombre text, Saldo amount, Total amount, Status text
-- The credit sales of the period of the document-type range (mCodigoI/mCodigoF
-- are document types here) by salesperson, with their open balance today.
SELECT t.Vendedor, COALESCE(v.Nombre, '') AS NombreVendedor, t.Numero, date(t.Fecha) AS Fecha, t.Cuenta,
       COALESCE(NULLIF(trim(t.Nombre), ''), c.Nombre, '') AS Nombre, COALESCE(t.Saldo, 0) AS Saldo,
       (t.ValorBruto - t.ValorDescuento + t.ValorExento + t.ValorImpuesto + t.ValorAjeno
        + CASE WHEN tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN t.ValorPercepcion ELSE 0 END) AS Total,
       CASE WHEN COALESCE(t.Saldo, 0) = 0 THEN 'CANCELADO' ELSE 'PENDIENTE' END AS Status
FROM Transaccion t
     JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
     JOIN FormasPago fp ON fp.FormaPago = t.FormaPago
     LEFT JOIN Cuentas c ON c.Cuenta = t.Cuenta
     LEFT JOIN Vendedor v ON v.Vendedor = t.Vendedor
WHERE t.Fecha >= :mFechaI AND t.Fecha < date(:mFechaF, '+1 day')
  AND tt.Appcxc <> 0 AND tt.Naturaleza = 2 AND fp.Dias > 0
  AND t.Vendedor COLLATE BINARY BETWEEN :mVendedorI AND :mVendedorF
  AND t.Codigo COLLATE BINARY BETWEEN :mCodigoI AND :mCodigoF
ORDER BY t.Vendedor COLLATE BINARY, t.Fecha, t.Codigo, t.Numero
