-- columns: Bodega text, NombreBodega text, Group2 text, Linea text, NombreLinea text, Group1 text, Grupo text, NombreGrupo text, CodigoArticulo text, Nombre text, Existencia quantity, CostoPromedio double, Total amount, Minima quantity, DifMinima quantity, Maxima quantity, DifMaxima quantity
-- The stock now over all warehouses, valued at the average cost, against the
-- article's minimum and maximum.
SELECT '' AS Bodega, 'TODAS LAS BODEGAS' AS NombreBodega, '' || a.Linea AS Group2, a.Linea AS Linea,
       COALESCE(l.Nombre, '') AS NombreLinea, '' || a.Linea || a.Grupo AS Group1, a.Grupo AS Grupo,
       COALESCE(g.Nombre, '') AS NombreGrupo, a.CodigoArticulo AS CodigoArticulo, a.Nombre AS Nombre,
       COALESCE(p.Existencia, 0) AS Existencia, COALESCE(a.CostoPromedio, 0) AS CostoPromedio,
       CAST(round(COALESCE(p.Existencia, 0) * COALESCE(a.CostoPromedio, 0)) AS INTEGER) AS Total,
       COALESCE(a.ExistenciaMinima, 0) AS Minima, COALESCE(p.Existencia, 0) - COALESCE(a.ExistenciaMinima, 0) AS DifMinima,
       COALESCE(a.ExistenciaMaxima, 0) AS Maxima, COALESCE(a.ExistenciaMaxima, 0) - COALESCE(p.Existencia, 0) AS DifMaxima
FROM (SELECT CodigoArticulo, '' AS Bodega, SUM(Existencia) AS Existencia FROM ControlBodegas
      WHERE ((trim(:mBodegaI) = '' AND :mBodegaF <> '' AND trim(:mBodegaF, 'þ') = '') OR Bodega BETWEEN :mBodegaI AND :mBodegaF) GROUP BY CodigoArticulo) p
     JOIN Articulos a ON a.CodigoArticulo = p.CodigoArticulo
     LEFT JOIN Lineas l ON l.Linea = a.Linea
     LEFT JOIN Grupos g ON g.Grupo = a.Grupo
     LEFT JOIN Bodegas b ON b.Bodega = p.Bodega
WHERE ((trim(:mGrupoI) = '' AND :mGrupoF <> '' AND trim(:mGrupoF, 'þ') = '') OR a.Grupo BETWEEN :mGrupoI AND :mGrupoF)
  AND ((trim(:mLineaI) = '' AND :mLineaF <> '' AND trim(:mLineaF, 'þ') = '') OR a.Linea BETWEEN :mLineaI AND :mLineaF)
ORDER BY 1, a.Linea, a.Grupo, a.CodigoArticulo
