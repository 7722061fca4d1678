-- columns: Fecha date, Recibo text, Numero text, Nombre text, Abonos amount
-- The payments applied to suppliers' documents, in date order: the
-- receipt, the paid document's number and the amount applied to it.
SELECT date(p.Fecha) AS Fecha, p.Numero AS Recibo, t.Numero,
       COALESCE(NULLIF(trim(t.Nombre), ''), c.Nombre, '') AS Nombre, COALESCE(a.ValorTotal, 0) AS Abonos
FROM Transaccion p
     JOIN TipoTransaccion pt ON pt.Codigo = p.Codigo
     JOIN Flujo f ON f.Flujo = p.CodigoFlujo
     JOIN DetDocumentos a ON a.CONTROL = p.CONTROL
     JOIN Transaccion t ON t.CONTROL = a.Numero
     LEFT JOIN Cuentas c ON c.Cuenta = t.Cuenta
WHERE p.Fecha >= :mFechaI AND p.Fecha < date(:mFechaF, '+1 day')
  AND pt.Appcxp <> 0 AND f.TipoMovimiento = 2
  AND t.Cuenta COLLATE BINARY BETWEEN :mClienteI AND :mClienteF
ORDER BY p.Fecha, p.Numero, a.ID
