-- columns: Bodega text, NombreBodega text, Group1 text, CodigoArticulo text, Nombre text, Fecha date, Numero text, NombreTransaccion text, CostoMes double, SaldoAnterior quantity, Entradas quantity, Salidas quantity, SaldoActual quantity, SaldoAnteriorv amount, Entradasv amount, Salidasv amount, SaldoActualv amount
-- Each group (one article in one warehouse) delivers its movements of the year up to
-- mFechaF in date order, the year's opening stock on its first row; the
-- preparation runs the balances and then keeps the period's rows. Article
-- codes are mCodigoI..mCodigoF.
SELECT m.Bodega AS Bodega, COALESCE(b.Nombre, '') AS NombreBodega, m.Bodega || m.CodigoArticulo AS Group1, m.CodigoArticulo,
       a.Nombre, m.Fecha, m.Numero, m.NombreTransaccion, COALESCE(a.CostoPromedio, 0) AS CostoMes,
       CASE WHEN row_number() OVER w = 1 THEN COALESCE(o.Unidades, 0) ELSE 0 END AS SaldoAnterior,
       m.Entradas, m.Salidas, 0 AS SaldoActual,
       CASE WHEN row_number() OVER w = 1 THEN COALESCE(o.Valor, 0) ELSE 0 END AS SaldoAnteriorv,
       m.Entradasv, m.Salidasv, 0 AS SaldoActualv
FROM SQLInvMovimientosAnno m
     JOIN Articulos a ON a.CodigoArticulo = m.CodigoArticulo
     LEFT JOIN Bodegas b ON b.Bodega = m.Bodega
     LEFT JOIN SQLInvAperturaBodega o ON o.CodigoArticulo = m.CodigoArticulo AND o.Bodega = m.Bodega
WHERE m.FechaDoc < date(:mFechaF, '+1 day')
  AND ((trim(:mGrupoI) = '' AND :mGrupoF <> '' AND trim(:mGrupoF, 'þ') = '') OR a.Grupo BETWEEN :mGrupoI AND :mGrupoF)
  AND ((trim(:mLineaI) = '' AND :mLineaF <> '' AND trim(:mLineaF, 'þ') = '') OR a.Linea BETWEEN :mLineaI AND :mLineaF)
  AND ((trim(:mCodigoI) = '' AND :mCodigoF <> '' AND trim(:mCodigoF, 'þ') = '') OR m.CodigoArticulo BETWEEN :mCodigoI AND :mCodigoF)
  AND ((trim(:mBodegaI) = '' AND :mBodegaF <> '' AND trim(:mBodegaF, 'þ') = '') OR m.Bodega BETWEEN :mBodegaI AND :mBodegaF)
WINDOW w AS (PARTITION BY m.Bodega, m.CodigoArticulo ORDER BY m.FechaDoc, m.Numero, m.IdDetalle)
ORDER BY m.Bodega, m.CodigoArticulo, m.FechaDoc, m.Numero, m.IdDetalle
