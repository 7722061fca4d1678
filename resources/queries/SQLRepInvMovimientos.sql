-- columns: Bodega text, NombreBodega text, Group1 text, Codigo text, NombreTransaccion text, Numero text, Fecha date, Nombre text, CodigoArticulo text, Cantidad quantity, PrecioCosto double, Total amount
-- The period's stock lines by document type, all warehouses together; the type codes
-- are mCodigoI..mCodigoF. Consolidado comes with the dialog and chooses the variant.
SELECT '' AS Bodega, 'TODAS LAS BODEGAS' AS NombreBodega, '' || m.Codigo AS Group1, m.Codigo AS Codigo, m.NombreTransaccion AS NombreTransaccion,
       m.Numero AS Numero, m.Fecha AS Fecha, m.Nombre AS Nombre, m.CodigoArticulo AS CodigoArticulo, m.Cantidad AS Cantidad, m.PrecioCosto AS PrecioCosto,
       m.Entradasv + m.Salidasv AS Total
FROM SQLInvMovimientosAnno m
     JOIN Articulos a ON a.CodigoArticulo = m.CodigoArticulo
     LEFT JOIN Bodegas b ON b.Bodega = m.Bodega
WHERE m.FechaDoc >= :mFechaI AND m.FechaDoc < date(:mFechaF, '+1 day')
  AND ((trim(:mGrupoI) = '' AND :mGrupoF <> '' AND trim(:mGrupoF, 'þ') = '') OR a.Grupo BETWEEN :mGrupoI AND :mGrupoF)
  AND ((trim(:mLineaI) = '' AND :mLineaF <> '' AND trim(:mLineaF, 'þ') = '') OR a.Linea BETWEEN :mLineaI AND :mLineaF)
  AND ((trim(:mCodigoI) = '' AND :mCodigoF <> '' AND trim(:mCodigoF, 'þ') = '') OR m.Codigo BETWEEN :mCodigoI AND :mCodigoF)
  AND ((trim(:mBodegaI) = '' AND :mBodegaF <> '' AND trim(:mBodegaF, 'þ') = '') OR m.Bodega BETWEEN :mBodegaI AND :mBodegaF)
ORDER BY 1, m.Codigo, m.Fecha, m.Numero, m.IdDetalle
