-- The lines are read in stored order, their documents found by key, and then
-- sorted: read by date, a large year's lines would be visited at random.
SELECT d.ID_DETARTICULO, d.CodigoArticulo, tt.Naturaleza, tt.IsTraslado, d.Cantidad, d.PrecioCosto, d.PrecioVenta,
       t.Fecha, t.Bodega
FROM DetArticulos d
     CROSS JOIN Transaccion t
     CROSS JOIN TipoTransaccion tt
WHERE tt.Codigo = t.Codigo AND d.CONTROL = t.CONTROL AND tt.AppInventarios <> 0 AND tt.Naturaleza IN (1, 2)
ORDER BY t.Fecha, CASE WHEN substr(t.CONTROL, 1, 3) = 'SAL' THEN 0 ELSE 1 END, t.CONTROL COLLATE BINARY,
         d.ID_DETARTICULO
