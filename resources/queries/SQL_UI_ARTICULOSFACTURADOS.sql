SELECT d.CodigoArticulo, d.Descuento, SUM(d.Cantidad) AS Cantidad
FROM Transaccion t
     CROSS JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
     CROSS JOIN DetArticulos d ON d.CONTROL = t.CONTROL
WHERE t.Bodega = :mBodega AND t.Fecha >= :mFecha AND t.Fecha < date(:mFecha, '+1 day')
  AND tt.AppVentas <> 0 AND tt.Naturaleza = 2
GROUP BY d.CodigoArticulo, d.Descuento
ORDER BY d.CodigoArticulo, d.Descuento
