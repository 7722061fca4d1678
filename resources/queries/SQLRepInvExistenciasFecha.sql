-- columns: Bodega text, NombreBodega text, Group2 text, Linea text, NombreLinea text, Group1 text, Grupo text, NombreGrupo text, CodigoArticulo text, Nombre text, Existencia quantity, CostoPromedio double, Total amount
-- The stock at the end of day mFechaI warehouse by warehouse: the stock now less
-- the later movements. Consolidado and OrdenNombre choose the variant.
WITH pares AS (
    SELECT cb.CodigoArticulo AS CodigoArticulo, cb.Bodega AS Bodega,
           COALESCE(cb.Existencia, 0) - COALESCE((SELECT SUM(m.Entradas - m.Salidas) FROM SQLInvMovimientosAnno m
                                                  WHERE m.CodigoArticulo = cb.CodigoArticulo AND m.Bodega = cb.Bodega
                                                    AND m.FechaDoc >= date(:mFechaI, '+1 day')), 0) AS Existencia
    FROM ControlBodegas cb
    WHERE ((trim(:mBodegaI) = '' AND :mBodegaF <> '' AND trim(:mBodegaF, 'þ') = '') OR cb.Bodega BETWEEN :mBodegaI AND :mBodegaF))
SELECT p.Bodega AS Bodega, COALESCE(b.Nombre, '') AS NombreBodega, p.Bodega || a.Linea AS Group2, a.Linea AS Linea,
       COALESCE(l.Nombre, '') AS NombreLinea, p.Bodega || a.Linea || a.Grupo AS Group1, a.Grupo AS Grupo,
       COALESCE(g.Nombre, '') AS NombreGrupo, a.CodigoArticulo AS CodigoArticulo, a.Nombre AS Nombre,
       p.Existencia AS Existencia, COALESCE(a.CostoPromedio, 0) AS CostoPromedio,
       CAST(round(p.Existencia * COALESCE(a.CostoPromedio, 0)) AS INTEGER) AS Total
FROM pares p
     JOIN Articulos a ON a.CodigoArticulo = p.CodigoArticulo
     LEFT JOIN Lineas l ON l.Linea = a.Linea
     LEFT JOIN Grupos g ON g.Grupo = a.Grupo
     LEFT JOIN Bodegas b ON b.Bodega = p.Bodega
WHERE ((trim(:mGrupoI) = '' AND :mGrupoF <> '' AND trim(:mGrupoF, 'þ') = '') OR a.Grupo BETWEEN :mGrupoI AND :mGrupoF)
  AND ((trim(:mLineaI) = '' AND :mLineaF <> '' AND trim(:mLineaF, 'þ') = '') OR a.Linea BETWEEN :mLineaI AND :mLineaF)
ORDER BY 1, a.Linea, a.Grupo, a.CodigoArticulo
