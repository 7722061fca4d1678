SELECT ID_SERIE, Serie, CodigoArticulo, nombrearticulo, Existe, Bodega, Remark2
FROM (SELECT s.ID_SERIE, s.Serie, s.CodigoArticulo, a.Nombre AS nombrearticulo, s.Existe, s.Bodega, s.Remark2,
             (SELECT CASE WHEN tt.Naturaleza = 1 THEN 1 ELSE 0 END
           FROM DetSeries ds JOIN DetArticulos d ON d.ID_DETARTICULO = ds.ID_DETARTICULO
           JOIN Transaccion t ON t.CONTROL = d.CONTROL
           LEFT JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
           WHERE ds.ID_SERIE = s.ID_SERIE
           ORDER BY substr(t.Fecha, 1, 10) DESC, t.CONTROL DESC, ds.ID_DETSERIE DESC LIMIT 1) AS Presencia,
             (SELECT t.Bodega
           FROM DetSeries ds JOIN DetArticulos d ON d.ID_DETARTICULO = ds.ID_DETARTICULO
           JOIN Transaccion t ON t.CONTROL = d.CONTROL
           LEFT JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
           WHERE ds.ID_SERIE = s.ID_SERIE
           ORDER BY substr(t.Fecha, 1, 10) DESC, t.CONTROL DESC, ds.ID_DETSERIE DESC LIMIT 1) AS UltimaBodega
      FROM Series s
      LEFT JOIN Articulos a ON a.CodigoArticulo = s.CodigoArticulo
      WHERE (:mBodega = '%' OR s.Bodega = :mBodega)
  AND (:mLinea = '%' OR a.Linea = :mLinea)
  AND (:mCodigoArticulo = '%' OR s.CodigoArticulo = :mCodigoArticulo))
WHERE Existe IS NULL OR Existe NOT IN (0, 1)
   OR (Presencia IS NOT NULL AND (Existe <> Presencia OR (Existe = 1 AND Bodega IS NOT UltimaBodega)))
