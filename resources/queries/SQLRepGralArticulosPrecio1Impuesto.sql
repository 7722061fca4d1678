-- columns: Linea text, NombreLinea text, Group1 text, Grupo text, NombreGrupo text, CodigoArticulo text, Nombre text, Precio1 double, Precio1iva double
-- Price 1 as stored; the preparation fills Precio1iva with the tax added.
SELECT a.Linea AS Linea, COALESCE(l.Nombre, '') AS NombreLinea, a.Linea || a.Grupo AS Group1, a.Grupo AS Grupo,
       COALESCE(g.Nombre, '') AS NombreGrupo, a.CodigoArticulo AS CodigoArticulo, a.Nombre AS Nombre, a.Precio1 AS Precio1, a.Precio1 AS Precio1iva
FROM Articulos a
     LEFT JOIN Lineas l ON l.Linea = a.Linea
     LEFT JOIN Grupos g ON g.Grupo = a.Grupo
     LEFT JOIN Marcas m ON m.Marca = a.Marca
WHERE ((trim(:mGrupoI) = '' AND :mGrupoF <> '' AND trim(:mGrupoF, 'þ') = '') OR a.Grupo BETWEEN :mGrupoI AND :mGrupoF)
  AND ((trim(:mLineaI) = '' AND :mLineaF <> '' AND trim(:mLineaF, 'þ') = '') OR a.Linea BETWEEN :mLineaI AND :mLineaF)
ORDER BY a.Linea, a.Grupo, a.CodigoArticulo
