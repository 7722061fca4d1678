-- columns: CodigoArticulo text, Bodega text, Unidades quantity, Valor amount
-- The stock of each article and warehouse when the year opened: the stock
-- now less the year's movements, valued at the article's average cost.
SELECT cb.CodigoArticulo AS CodigoArticulo, cb.Bodega AS Bodega,
       COALESCE(cb.Existencia, 0) - COALESCE(m.Neto, 0) AS Unidades,
       CAST(round((COALESCE(cb.Existencia, 0) - COALESCE(m.Neto, 0)) * COALESCE(a.CostoPromedio, 0)) AS INTEGER) AS Valor
FROM ControlBodegas cb
     LEFT JOIN Articulos a ON a.CodigoArticulo = cb.CodigoArticulo
     LEFT JOIN (SELECT CodigoArticulo, Bodega, SUM(Entradas - Salidas) AS Neto
                FROM SQLInvMovimientosAnno GROUP BY CodigoArticulo, Bodega) m
            ON m.CodigoArticulo = cb.CodigoArticulo AND m.Bodega = cb.Bodega
