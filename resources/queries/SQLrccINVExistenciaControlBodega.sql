-- The documents are read in stored order and their lines found by key: read by
-- type and date, a large year's lines would be visited at random.
SELECT a.CodigoArticulo, b.Bodega,
       CASE WHEN COALESCE(a.Tipo, 0) < 3 AND trim(a.CodigoArticulo) <> '' THEN m.Existencia END AS Existencia
FROM Articulos a
     CROSS JOIN Bodegas b
     LEFT JOIN (
         SELECT d.CodigoArticulo, t.Bodega,
                SUM(CASE tt.Naturaleza WHEN 1 THEN d.Cantidad ELSE -d.Cantidad END) AS Existencia
         FROM Transaccion t
              CROSS JOIN TipoTransaccion tt
              CROSS JOIN DetArticulos d
         WHERE t.Codigo = tt.Codigo AND d.CONTROL = t.CONTROL AND tt.AppInventarios <> 0 AND tt.Naturaleza IN (1, 2)
         GROUP BY d.CodigoArticulo, t.Bodega
     ) m ON m.CodigoArticulo = a.CodigoArticulo AND m.Bodega = b.Bodega
