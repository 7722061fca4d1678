SELECT d.ID_DETARTICULO, d.CodigoArticulo, tt.Naturaleza, tt.IsTraslado, d.Cantidad, d.PrecioCosto, d.PrecioVenta,
       t.Fecha
FROM Transaccion t
     CROSS JOIN TipoTransaccion tt
     CROSS JOIN DetArticulos d
WHERE tt.Codigo = t.Codigo AND d.CONTROL = t.CONTROL AND tt.AppInventarios <> 0 AND tt.Naturaleza IN (1, 2)
ORDER BY t.Fecha, CASE WHEN substr(t.CONTROL, 1, 3) = 'SAL' THEN 0 ELSE 1 END, t.CONTROL COLLATE BINARY,
         d.ID_DETARTICULO
