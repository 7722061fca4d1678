SELECT a.CodigoArticulo, a.Nombre,
       COALESCE(cb.Existencia, 0) - COALESCE(m.Despues, 0) AS Existencia
FROM Articulos a
     LEFT JOIN ControlBodegas cb ON cb.CodigoArticulo = a.CodigoArticulo AND cb.Bodega = :mBodega
     LEFT JOIN (
         SELECT d.CodigoArticulo,
                SUM(CASE WHEN t.Fecha >= date(:mFecha, '+1 day')
                         THEN CASE WHEN tt.Naturaleza = 1 THEN d.Cantidad ELSE -d.Cantidad END
                         ELSE 0 END) AS Despues,
                MAX(t.Fecha < date(:mFecha, '+1 day')) AS MovidoDia
         FROM Transaccion t
              CROSS JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
              CROSS JOIN DetArticulos d ON d.CONTROL = t.CONTROL
         WHERE t.Bodega = :mBodega AND t.Fecha >= :mFecha
           AND tt.AppInventarios <> 0 AND tt.Naturaleza IN (1, 2)
         GROUP BY d.CodigoArticulo
     ) m ON m.CodigoArticulo = a.CodigoArticulo
WHERE a.Tipo < 3
  AND (COALESCE(cb.Existencia, 0) - COALESCE(m.Despues, 0) <> 0 OR COALESCE(m.MovidoDia, 0) = 1)
ORDER BY a.CodigoArticulo
