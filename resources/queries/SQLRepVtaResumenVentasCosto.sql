-- columns: Fecha date, ValorVentaNeta amount, ValorCosto amount, Utilidad amount, PorUV double
-- Net sales, the cost of the articles sold and the gross profit by day; PorUV
-- is the profit as a percentage of the sales.
SELECT Fecha, Venta AS ValorVentaNeta, Costo AS ValorCosto, Venta - Costo AS Utilidad,
       CASE WHEN Venta <> 0 THEN 100.0 * (Venta - Costo) / Venta ELSE 0 END AS PorUV
FROM (SELECT substr(t.Fecha, 1, 10) AS Fecha,
             SUM(CASE WHEN tt.Naturaleza = 1 THEN -1 ELSE 1 END
                  * (COALESCE(t.ValorBruto, 0) + COALESCE(t.ValorExento, 0) - COALESCE(t.ValorDescuento, 0))) AS Venta,
             SUM(CASE WHEN tt.Naturaleza = 1 THEN -1 ELSE 1 END
                 * COALESCE((SELECT SUM(CAST(round(d.Cantidad * COALESCE(d.PrecioCosto, 0)) AS INTEGER))
                             FROM DetArticulos d WHERE d.CONTROL = t.CONTROL), 0)) AS Costo
      FROM Transaccion t
           CROSS JOIN TipoTransaccion tt
      WHERE tt.Codigo = t.Codigo AND tt.AppVentas <> 0
        AND t.Fecha >= :mFechaI AND t.Fecha < date(:mFechaF, '+1 day')
      GROUP BY substr(t.Fecha, 1, 10))
ORDER BY Fecha
