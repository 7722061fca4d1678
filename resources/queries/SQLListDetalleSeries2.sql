SELECT s.ID_SERIE, s.Serie, s.CodigoArticulo, a.Nombre AS nombrearticulo, s.Existe, s.Bodega, s.Remark2
FROM Series s
LEFT JOIN Articulos a ON a.CodigoArticulo = s.CodigoArticulo
WHERE NOT EXISTS (SELECT 1 FROM DetSeries ds WHERE ds.ID_SERIE = s.ID_SERIE)
  AND (:mBodega = '%' OR s.Bodega = :mBodega)
  AND (:mLinea = '%' OR a.Linea = :mLinea)
  AND (:mCodigoArticulo = '%' OR s.CodigoArticulo = :mCodigoArticulo)
