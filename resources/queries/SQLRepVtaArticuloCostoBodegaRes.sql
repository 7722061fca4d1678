-- columns: CHeader text, NHeader text, Group2 text, Linea text, NombreLinea text, Group1 text, Grupo text, NombreGrupo text, Numero text, Fecha date, CodigoArticulo text, Nombre text, Cantidad quantity, PrecioVenta double, Total amount, PrecioCosto double, TotalCosto amount, Dif amount, Porc double
-- Sales and cost of the period summed by article, by warehouse, line and group; returns count negative.
WITH lines AS (
    SELECT COALESCE(d.Bodega, '') AS CHeader, COALESCE(b.Nombre, '') AS NHeader, a.Linea, COALESCE(l.Nombre, '') AS NombreLinea, a.Grupo,
           COALESCE(g.Nombre, '') AS NombreGrupo, t.Numero, date(t.Fecha) AS Fecha, t.Fecha AS SortDate,
           d.ID_DETARTICULO AS SortLine, d.CodigoArticulo, a.Nombre,
           CASE WHEN tt.Naturaleza = 1 THEN -1 ELSE 1 END AS Sign, d.Cantidad, COALESCE(d.PrecioVenta, 0) AS PrecioVenta,
           CAST(round(d.Cantidad * COALESCE(d.PrecioVenta, 0)) AS INTEGER) - COALESCE(d.Descuento, 0) AS Total,
           COALESCE(d.PrecioCosto, 0) AS PrecioCosto,
           CAST(round(d.Cantidad * COALESCE(d.PrecioCosto, 0)) AS INTEGER) AS TotalCosto
    FROM Transaccion t
         JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
         JOIN DetArticulos d ON d.CONTROL = t.CONTROL
         JOIN Articulos a ON a.CodigoArticulo = d.CodigoArticulo
         LEFT JOIN Bodegas b ON b.Bodega = d.Bodega
         LEFT JOIN Lineas l ON l.Linea = a.Linea
         LEFT JOIN Grupos g ON g.Grupo = a.Grupo
    WHERE t.Fecha >= :mFechaI AND t.Fecha < date(:mFechaF, '+1 day')
      AND a.Grupo COLLATE BINARY BETWEEN :mGrupoI AND :mGrupoF
      AND a.Linea COLLATE BINARY BETWEEN :mLineaI AND :mLineaF
      AND d.CodigoArticulo COLLATE BINARY BETWEEN :mCodigoI AND :mCodigoF
      AND tt.AppVentas <> 0
      AND d.Bodega COLLATE BINARY BETWEEN :mBodegaI AND :mBodegaF
)
SELECT CHeader, NHeader, CHeader || '|' || COALESCE(Linea, '') AS Group2, Linea, NombreLinea,
       CHeader || '|' || COALESCE(Linea, '') || '|' || COALESCE(Grupo, '') AS Group1, Grupo, NombreGrupo,
       '' AS Numero, NULL AS Fecha, CodigoArticulo, Nombre, SUM(Sign * Cantidad) AS Cantidad,
       CASE WHEN SUM(Sign * Cantidad) <> 0 THEN 1.0 * SUM(Sign * Total) / SUM(Sign * Cantidad) ELSE 0 END AS PrecioVenta,
       SUM(Sign * Total) AS Total,
       CASE WHEN SUM(Sign * Cantidad) <> 0 THEN 1.0 * SUM(Sign * TotalCosto) / SUM(Sign * Cantidad) ELSE 0 END
           AS PrecioCosto,
       SUM(Sign * TotalCosto) AS TotalCosto, SUM(Sign * (Total - TotalCosto)) AS Dif,
       CASE WHEN SUM(Sign * Total) <> 0 THEN 100.0 * SUM(Sign * (Total - TotalCosto)) / SUM(Sign * Total) ELSE 0 END
           AS Porc
FROM lines
GROUP BY CHeader, Linea, Grupo, CodigoArticulo
ORDER BY CHeader COLLATE BINARY, Linea COLLATE BINARY, Grupo COLLATE BINARY, CodigoArticulo COLLATE BINARY
