-- columns: Vendedor text, NombreVendedor text, Fecha date, Recibo text, Numero text, Nombre text, Abonos amount
-- The collections applied to customers' documents, by salesperson of the paid document, in date order: the
-- receipt, the paid document's number and the amount applied to it.
SELECT t.Vendedor, COALESCE(v.Nombre, '') AS NombreVendedor, date(p.Fecha) AS Fecha, p.Numero AS Recibo, t.Numero,
       COALESCE(NULLIF(trim(t.Nombre), ''), c.Nombre, '') AS Nombre, COALESCE(a.ValorTotal, 0) AS Abonos
FROM Transaccion p
     JOIN TipoTransaccion pt ON pt.Codigo = p.Codigo
     JOIN Flujo f ON f.Flujo = p.CodigoFlujo
     JOIN DetDocumentos a ON a.CONTROL = p.CONTROL
     JOIN Transaccion t ON t.CONTROL = a.Numero
     LEFT JOIN Cuentas c ON c.Cuenta = t.Cuenta
     LEFT JOIN Vendedor v ON v.Vendedor = t.Vendedor
WHERE p.Fecha >= :mFechaI AND p.Fecha < date(:mFechaF, '+1 day')
  AND pt.Appcxc <> 0 AND f.TipoMovimiento = 1
  AND t.Vendedor COLLATE BINARY BETWEEN :mVendedorI AND :mVendedorF
  AND t.Cuenta COLLATE BINARY BETWEEN :mClienteI AND :mClienteF
ORDER BY t.Vendedor COLLATE BINARY, p.Fecha, p.Numero, a.ID
