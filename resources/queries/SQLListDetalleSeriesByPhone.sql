SELECT s.ID_SERIE, s.Serie, s.CodigoArticulo, a.Nombre AS nombrearticulo, s.Existe, s.Bodega, s.Remark2,
       tt.Nombre AS TipoMovimiento, t.Fecha, COALESCE(c.Nombre, t.Nombre) AS NombreCuenta, t.Numero,
       t.Bodega AS bodegasalida, t.CONTROL AS Control
FROM Series s
LEFT JOIN Articulos a ON a.CodigoArticulo = s.CodigoArticulo
LEFT JOIN DetSeries ds ON ds.ID_SERIE = s.ID_SERIE
LEFT JOIN DetArticulos d ON d.ID_DETARTICULO = ds.ID_DETARTICULO
LEFT JOIN Transaccion t ON t.CONTROL = d.CONTROL
LEFT JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
LEFT JOIN Cuentas c ON c.Cuenta = t.Cuenta
WHERE s.Remark2 = :mPhone
