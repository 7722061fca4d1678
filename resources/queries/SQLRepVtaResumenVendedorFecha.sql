-- columns: Vendedor text, NombreVendedor text, Fecha date, Venta amount
-- Net sales without tax (returns negative) by salesperson and day.
SELECT t.Vendedor AS Vendedor, COALESCE(max(v.Nombre), '') AS NombreVendedor, substr(t.Fecha, 1, 10) AS Fecha,
       SUM(CASE WHEN tt.Naturaleza = 1 THEN -1 ELSE 1 END
                  * (COALESCE(t.ValorBruto, 0) + COALESCE(t.ValorExento, 0) - COALESCE(t.ValorDescuento, 0))) AS Venta
FROM Transaccion t
     CROSS JOIN TipoTransaccion tt
     LEFT JOIN Vendedor v ON v.Vendedor = t.Vendedor
WHERE tt.Codigo = t.Codigo AND tt.AppVentas <> 0
  AND t.Fecha >= :mFechaI AND t.Fecha < date(:mFechaF, '+1 day')
GROUP BY t.Vendedor, substr(t.Fecha, 1, 10)
ORDER BY t.Vendedor, substr(t.Fecha, 1, 10)
