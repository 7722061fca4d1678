-- columns: Bodega text, NombreBodega text, Group2 text, Linea text, NombreLinea text, Group1 text, Grupo text, NombreGrupo text, CodigoArticulo text, Nombre text, SaldoActual quantity, InventarioFisico text
-- The stock at the end of month mMes by warehouse, with an empty column
-- for the count; articles without stock left out.
WITH k AS (SELECT y || '-' || printf('%02d', :mMes) || '-01' AS Desde,
                  y || '-' || printf('%02d', :mMes + 1) || '-01' AS Hasta
           FROM (SELECT COALESCE((SELECT substr(min(Fecha), 1, 4) FROM Transaccion), '0000') AS y)),
pares AS (
    SELECT cb.CodigoArticulo AS CodigoArticulo, cb.Bodega AS Bodega,
           COALESCE(cb.Existencia, 0) - COALESCE(m.Neto, 0) AS SaldoActual
    FROM ControlBodegas cb
         LEFT JOIN (SELECT m.CodigoArticulo AS CodigoArticulo, m.Bodega AS Bodega, SUM(m.Entradas - m.Salidas) AS Neto
                    FROM SQLInvMovimientosAnno m CROSS JOIN k
                    WHERE m.FechaDoc >= k.Hasta
                    GROUP BY m.CodigoArticulo, m.Bodega) m
                ON m.CodigoArticulo = cb.CodigoArticulo AND m.Bodega = cb.Bodega
    WHERE ((trim(:mBodegaI) = '' AND :mBodegaF <> '' AND trim(:mBodegaF, 'þ') = '') OR cb.Bodega BETWEEN :mBodegaI AND :mBodegaF)
    )
SELECT p.Bodega AS Bodega, COALESCE(b.Nombre, '') AS NombreBodega, p.Bodega || a.Linea AS Group2, a.Linea AS Linea,
       COALESCE(l.Nombre, '') AS NombreLinea, p.Bodega || a.Linea || a.Grupo AS Group1, a.Grupo AS Grupo,
       COALESCE(g.Nombre, '') AS NombreGrupo, a.CodigoArticulo AS CodigoArticulo, a.Nombre AS Nombre,
       p.SaldoActual AS SaldoActual, '' AS InventarioFisico
FROM pares p
     JOIN Articulos a ON a.CodigoArticulo = p.CodigoArticulo
     LEFT JOIN Lineas l ON l.Linea = a.Linea
     LEFT JOIN Grupos g ON g.Grupo = a.Grupo
     LEFT JOIN Bodegas b ON b.Bodega = p.Bodega
WHERE p.SaldoActual <> 0
ORDER BY 1, a.Linea, a.Grupo, a.CodigoArticulo
