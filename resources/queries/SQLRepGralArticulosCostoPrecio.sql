-- columns: Linea text, NombreLinea text, Group1 text, Grupo text, NombreGrupo text, CodigoArticulo text, Nombre text, CostoPromedio double, Existencia quantity, Precio1 double, Precio2 double, Precio3 double, Precio4 double, Precio5 double
-- The articles with average cost, stock and prices; the preparation adds the tax to the prices.
-- The stock is the warehouses' sum, as every stock report reads it.
SELECT a.Linea AS Linea, COALESCE(l.Nombre, '') AS NombreLinea, a.Linea || a.Grupo AS Group1, a.Grupo AS Grupo,
       COALESCE(g.Nombre, '') AS NombreGrupo, a.CodigoArticulo AS CodigoArticulo, a.Nombre AS Nombre, COALESCE(a.CostoPromedio, 0) AS CostoPromedio, COALESCE(s.Existencia, 0) AS Existencia,
       a.Precio1 AS Precio1, a.Precio2 AS Precio2, a.Precio3 AS Precio3, a.Precio4 AS Precio4, a.Precio5 AS Precio5
FROM Articulos a
     LEFT JOIN (SELECT CodigoArticulo, SUM(Existencia) AS Existencia FROM ControlBodegas GROUP BY CodigoArticulo) s
            ON s.CodigoArticulo = a.CodigoArticulo
     LEFT JOIN Lineas l ON l.Linea = a.Linea
     LEFT JOIN Grupos g ON g.Grupo = a.Grupo
     LEFT JOIN Marcas m ON m.Marca = a.Marca
WHERE ((trim(:mGrupoI) = '' AND :mGrupoF <> '' AND trim(:mGrupoF, 'þ') = '') OR a.Grupo BETWEEN :mGrupoI AND :mGrupoF)
  AND ((trim(:mLineaI) = '' AND :mLineaF <> '' AND trim(:mLineaF, 'þ') = '') OR a.Linea BETWEEN :mLineaI AND :mLineaF)
ORDER BY a.Linea, a.Grupo, a.CodigoArticulo
