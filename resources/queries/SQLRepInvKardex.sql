-- columns: Bodega text, NombreBodega text, Group1 text, CodigoArticulo text, Nombre text, Fecha date, Numero text, NombreTransaccion text, CostoMes double, SaldoAnterior quantity, Entradas quantity, Salidas quantity, SaldoActual quantity, SaldoAnteriorv amount, Entradasv amount, Salidasv amount, SaldoActualv amount
-- Each group (one article over all warehouses) delivers its movements of the year up to
-- mFechaF in date order, the year's opening stock on its first row; the
-- preparation runs the balances and then keeps the period's rows. Article
-- codes are mCodigoI..mCodigoF.
SELECT '' AS Bodega, 'TODAS LAS BODEGAS' AS NombreBodega, '' || m.CodigoArticulo AS Group1, m.CodigoArticulo,
       a.Nombre, m.Fecha, m.Numero, m.NombreTransaccion, COALESCE(a.CostoPromedio, 0) AS CostoMes,
       CASE WHEN row_number() OVER w = 1 THEN COALESCE(o.Unidades, 0) ELSE 0 END AS SaldoAnterior,
       m.Entradas, m.Salidas, 0 AS SaldoActual,
       CASE WHEN row_number() OVER w = 1 THEN COALESCE(o.Valor, 0) ELSE 0 END AS SaldoAnteriorv,
       m.Entradasv, m.Salidasv, 0 AS SaldoActualv
FROM SQLInvMovimientosAnno m
     JOIN Articulos a ON a.CodigoArticulo = m.CodigoArticulo
     LEFT JOIN Bodegas b ON b.Bodega = m.Bodega
     LEFT JOIN (SELECT CodigoArticulo, SUM(Unidades) AS Unidades, SUM(Valor) AS Valor
                FROM SQLInvAperturaBodega WHERE ((trim(:mBodegaI) = '' AND :mBodegaF <> '' AND trim(:mBodegaF, 'þ') = '') OR Bodega BETWEEN :mBodegaI AND :mBodegaF)
                GROUP BY CodigoArticulo) o ON o.CodigoArticulo = m.CodigoArticulo
WHERE m.FechaDoc < date(:mFechaF, '+1 day')
  AND ((trim(:mGrupoI) = '' AND :mGrupoF <> '' AND trim(:mGrupoF, 'þ') = '') OR a.Grupo BETWEEN :mGrupoI AND :mGrupoF)
  AND ((trim(:mLineaI) = '' AND :mLineaF <> '' AND trim(:mLineaF, 'þ') = '') OR a.Linea BETWEEN :mLineaI AND :mLineaF)
  AND ((trim(:mCodigoI) = '' AND :mCodigoF <> '' AND trim(:mCodigoF, 'þ') = '') OR m.CodigoArticulo BETWEEN :mCodigoI AND :mCodigoF)
  AND ((trim(:mBodegaI) = '' AND :mBodegaF <> '' AND trim(:mBodegaF, 'þ') = '') OR m.Bodega BETWEEN :mBodegaI AND :mBodegaF)
WINDOW w AS (PARTITION BY m.CodigoArticulo ORDER BY m.FechaDoc, m.Numero, m.IdDetalle)
ORDER BY m.CodigoArticulo, m.FechaDoc, m.Numero, m.IdDetalle
