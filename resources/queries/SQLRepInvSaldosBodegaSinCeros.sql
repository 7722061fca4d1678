-- columns: Bodega text, NombreBodega text, Group2 text, Linea text, NombreLinea text, Group1 text, Grupo text, NombreGrupo text, CodigoArticulo text, Nombre text, CostoMes double, UltimaCo double, SaldoAnterior quantity, Entradas quantity, Salidas quantity, SaldoActual quantity, SaldoAnteriorv amount, Entradasv amount, Salidasv amount, SaldoActualv amount
-- The balances of month mMes warehouse by warehouse, only articles that moved in the month:
-- opening, entries and exits in units and value; the preparation turns
-- CostoMes into the closing unit cost. Consolidado and Todos choose the variant.
WITH k AS (SELECT y || '-' || printf('%02d', :mMes) || '-01' AS Desde,
                  y || '-' || printf('%02d', :mMes + 1) || '-01' AS Hasta
           FROM (SELECT COALESCE((SELECT substr(min(Fecha), 1, 4) FROM Transaccion), '0000') AS y)),
pares AS (
    SELECT cb.CodigoArticulo AS CodigoArticulo, cb.Bodega AS Bodega, COALESCE(cb.Existencia, 0) AS Existencia,
           COALESCE(o.Unidades, 0) + COALESCE(m.Antes, 0) AS SaldoAnterior,
           COALESCE(m.Entradas, 0) AS Entradas, COALESCE(m.Salidas, 0) AS Salidas,
           COALESCE(o.Valor, 0) + COALESCE(m.Antesv, 0) AS SaldoAnteriorv,
           COALESCE(m.Entradasv, 0) AS Entradasv, COALESCE(m.Salidasv, 0) AS Salidasv
    FROM ControlBodegas cb
         LEFT JOIN SQLInvSaldoInicialBodega o ON o.CodigoArticulo = cb.CodigoArticulo AND o.Bodega = cb.Bodega
         LEFT JOIN (SELECT m.CodigoArticulo AS CodigoArticulo, m.Bodega AS Bodega,
                           SUM(CASE WHEN m.FechaDoc < k.Desde THEN m.Entradas - m.Salidas ELSE 0 END) AS Antes,
                           SUM(CASE WHEN m.FechaDoc < k.Desde THEN m.Entradasv - m.Salidasv ELSE 0 END) AS Antesv,
                           SUM(CASE WHEN m.FechaDoc >= k.Desde THEN m.Entradas ELSE 0 END) AS Entradas,
                           SUM(CASE WHEN m.FechaDoc >= k.Desde THEN m.Salidas ELSE 0 END) AS Salidas,
                           SUM(CASE WHEN m.FechaDoc >= k.Desde THEN m.Entradasv ELSE 0 END) AS Entradasv,
                           SUM(CASE WHEN m.FechaDoc >= k.Desde THEN m.Salidasv ELSE 0 END) AS Salidasv
                    FROM SQLInvMovimientosAnno m CROSS JOIN k
                    WHERE m.FechaDoc < k.Hasta
                    GROUP BY m.CodigoArticulo, m.Bodega) m
                ON m.CodigoArticulo = cb.CodigoArticulo AND m.Bodega = cb.Bodega
    WHERE ((trim(:mBodegaI) = '' AND :mBodegaF <> '' AND trim(:mBodegaF, 'þ') = '') OR cb.Bodega BETWEEN :mBodegaI AND :mBodegaF)
    )
SELECT p.Bodega AS Bodega, COALESCE(b.Nombre, '') AS NombreBodega, p.Bodega || a.Linea AS Group2, a.Linea AS Linea,
       COALESCE(l.Nombre, '') AS NombreLinea, p.Bodega || a.Linea || a.Grupo AS Group1, a.Grupo AS Grupo,
       COALESCE(g.Nombre, '') AS NombreGrupo, a.CodigoArticulo AS CodigoArticulo, a.Nombre AS Nombre,
       COALESCE(a.CostoPromedio, 0) AS CostoMes, COALESCE(a.ValorUltCompra, 0) AS UltimaCo,
       p.SaldoAnterior AS SaldoAnterior, p.Entradas AS Entradas, p.Salidas AS Salidas, p.SaldoAnterior + p.Entradas - p.Salidas AS SaldoActual,
       p.SaldoAnteriorv AS SaldoAnteriorv, p.Entradasv AS Entradasv, p.Salidasv AS Salidasv, p.SaldoAnteriorv + p.Entradasv - p.Salidasv AS SaldoActualv
FROM pares p
     JOIN Articulos a ON a.CodigoArticulo = p.CodigoArticulo
     LEFT JOIN Lineas l ON l.Linea = a.Linea
     LEFT JOIN Grupos g ON g.Grupo = a.Grupo
     LEFT JOIN Bodegas b ON b.Bodega = p.Bodega
WHERE ((trim(:mGrupoI) = '' AND :mGrupoF <> '' AND trim(:mGrupoF, 'þ') = '') OR a.Grupo BETWEEN :mGrupoI AND :mGrupoF)
  AND ((trim(:mLineaI) = '' AND :mLineaF <> '' AND trim(:mLineaF, 'þ') = '') OR a.Linea BETWEEN :mLineaI AND :mLineaF)
  AND (p.Entradas <> 0 OR p.Salidas <> 0)
ORDER BY 1, a.Linea, a.Grupo, a.CodigoArticulo
