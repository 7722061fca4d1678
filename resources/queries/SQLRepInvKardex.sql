-- columns: Bodega text, NombreBodega text, Group1 text, CodigoArticulo text, Nombre text, Fecha date, Numero text, NombreTransaccion text, CostoMes double, SaldoAnterior quantity, Entradas quantity, Salidas quantity, SaldoActual quantity, SaldoAnteriorv amount, Entradasv amount, Salidasv amount, SaldoActualv amount
-- Each group (one article over all warehouses) delivers its movements of the
-- year up to mFechaF by day, and within a day the opening stock first, then
-- the order the documents were stored, with the year's opening stock (the balance walk reads it
-- from the group's first row); the preparation runs the balances, then
-- keeps the period's rows. Article codes are mCodigoI..mCodigoF.
SELECT '' AS Bodega, 'TODAS LAS BODEGAS' AS NombreBodega, '' || m.CodigoArticulo AS Group1, m.CodigoArticulo AS CodigoArticulo,
       a.Nombre AS Nombre, m.Fecha AS Fecha, m.Numero AS Numero, m.NombreTransaccion AS NombreTransaccion, COALESCE(a.CostoPromedio, 0) AS CostoMes,
       COALESCE(o.Unidades, 0) AS SaldoAnterior,
       m.Entradas AS Entradas, m.Salidas AS Salidas, 0 AS SaldoActual,
       COALESCE(o.Valor, 0) AS SaldoAnteriorv,
       m.Entradasv AS Entradasv, m.Salidasv AS Salidasv, 0 AS SaldoActualv
FROM SQLInvMovimientosAnno m
     JOIN Articulos a ON a.CodigoArticulo = m.CodigoArticulo
     LEFT JOIN Bodegas b ON b.Bodega = m.Bodega
     LEFT JOIN (SELECT CodigoArticulo, SUM(Unidades) AS Unidades, SUM(Valor) AS Valor
                FROM SQLInvSaldoInicialBodega WHERE ((trim(:mBodegaI) = '' AND :mBodegaF <> '' AND trim(:mBodegaF, 'þ') = '') OR Bodega BETWEEN :mBodegaI AND :mBodegaF)
                GROUP BY CodigoArticulo) o ON o.CodigoArticulo = m.CodigoArticulo
WHERE m.FechaDoc < date(:mFechaF, '+1 day')
  AND ((trim(:mGrupoI) = '' AND :mGrupoF <> '' AND trim(:mGrupoF, 'þ') = '') OR a.Grupo BETWEEN :mGrupoI AND :mGrupoF)
  AND ((trim(:mLineaI) = '' AND :mLineaF <> '' AND trim(:mLineaF, 'þ') = '') OR a.Linea BETWEEN :mLineaI AND :mLineaF)
  AND ((trim(:mCodigoI) = '' AND :mCodigoF <> '' AND trim(:mCodigoF, 'þ') = '') OR m.CodigoArticulo BETWEEN :mCodigoI AND :mCodigoF)
  AND ((trim(:mBodegaI) = '' AND :mBodegaF <> '' AND trim(:mBodegaF, 'þ') = '') OR m.Bodega BETWEEN :mBodegaI AND :mBodegaF)
ORDER BY m.CodigoArticulo, m.Fecha, m.Apertura DESC, m.Orden, m.IdDetalle
