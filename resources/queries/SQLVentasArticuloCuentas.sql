-- columns: CodigoArticulo text, NombreArticulo text, Numero text, Fecha date, Cuenta text, Nombre text, Cantidad quantity, PrecioVenta double, Total amount
-- Sales lines of the period by article, each with its customer; returns count negative.
SELECT d.CodigoArticulo, a.Nombre AS NombreArticulo, t.Numero, date(t.Fecha) AS Fecha, t.Cuenta,
       COALESCE(NULLIF(trim(t.Nombre), ''), c.Nombre, '') AS Nombre,
       CASE WHEN tt.Naturaleza = 1 THEN -d.Cantidad ELSE d.Cantidad END AS Cantidad,
       COALESCE(d.PrecioVenta, 0) AS PrecioVenta,
       CASE WHEN tt.Naturaleza = 1 THEN -1 ELSE 1 END
           * (CAST(round(d.Cantidad * COALESCE(d.PrecioVenta, 0)) AS INTEGER) - COALESCE(d.Descuento, 0)) AS Total
FROM Transaccion t
     JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
     JOIN DetArticulos d ON d.CONTROL = t.CONTROL
     JOIN Articulos a ON a.CodigoArticulo = d.CodigoArticulo
     LEFT JOIN Cuentas c ON c.Cuenta = t.Cuenta
WHERE t.Fecha >= :mFechaI AND t.Fecha < date(:mFechaF, '+1 day')
  AND a.Grupo COLLATE BINARY BETWEEN :mGrupoI AND :mGrupoF
  AND a.Linea COLLATE BINARY BETWEEN :mLineaI AND :mLineaF
  AND d.CodigoArticulo COLLATE BINARY BETWEEN :mCodigoI AND :mCodigoF
  AND tt.AppVentas <> 0
ORDER BY d.CodigoArticulo COLLATE BINARY, t.Fecha, t.Numero, d.ID_DETARTICULO
