SELECT s.ID_SERIE, s.Serie, s.CodigoArticulo, a.Nombre AS nombrearticulo, s.Existe, s.Bodega, s.Remark2, s.Attrib1 AS attrib1,
       tt.Nombre AS TipoMovimiento, t.Fecha, COALESCE(c.Nombre, t.Nombre) AS NombreCuenta, t.Numero,
       t.Bodega AS bodegasalida, t.CONTROL AS Control
FROM DetSeries ds
JOIN DetArticulos d ON d.ID_DETARTICULO = ds.ID_DETARTICULO
JOIN Transaccion t ON t.CONTROL = d.CONTROL
JOIN Series s ON s.ID_SERIE = ds.ID_SERIE
LEFT JOIN Articulos a ON a.CodigoArticulo = s.CodigoArticulo
LEFT JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
LEFT JOIN Cuentas c ON c.Cuenta = t.Cuenta
WHERE substr(t.Fecha, 1, 10) BETWEEN :mFechaInicial AND :mFechaFinal
  AND (:mBodega = '%' OR t.Bodega = :mBodega)
  AND (:mLinea = '%' OR a.Linea = :mLinea)
  AND (:mCodigoArticulo = '%' OR s.CodigoArticulo = :mCodigoArticulo)
