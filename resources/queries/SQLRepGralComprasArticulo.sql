-- columns: CHeader text, NHeader text, Group2 text, Linea text, NombreLinea text, Group1 text, Grupo text, NombreGrupo text, Numero text, Fecha date, CodigoArticulo text, Nombre text, Cantidad quantity, PrecioCosto double, Total amount
-- Purchase lines of the period by supplier, line, group and article; returns
-- to the supplier count negative. mCodigoI/mCodigoF are article codes.
SELECT t.Cuenta AS CHeader, COALESCE(c.Nombre, '') AS NHeader,
       t.Cuenta || '|' || COALESCE(a.Linea, '') AS Group2, a.Linea, COALESCE(l.Nombre, '') AS NombreLinea,
       t.Cuenta || '|' || COALESCE(a.Linea, '') || '|' || COALESCE(a.Grupo, '') AS Group1, a.Grupo,
       COALESCE(g.Nombre, '') AS NombreGrupo, t.Numero, date(t.Fecha) AS Fecha, d.CodigoArticulo, a.Nombre,
       CASE WHEN tt.Naturaleza = 2 THEN -d.Cantidad ELSE d.Cantidad END AS Cantidad,
       COALESCE(d.PrecioCosto, 0) AS PrecioCosto,
       CAST(round(CASE WHEN tt.Naturaleza = 2 THEN -1 ELSE 1 END * d.Cantidad * COALESCE(d.PrecioCosto, 0)) AS INTEGER)
           AS Total
FROM Transaccion t
     JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
     JOIN DetArticulos d ON d.CONTROL = t.CONTROL
     JOIN Articulos a ON a.CodigoArticulo = d.CodigoArticulo
     LEFT JOIN Cuentas c ON c.Cuenta = t.Cuenta
     LEFT JOIN Lineas l ON l.Linea = a.Linea
     LEFT JOIN Grupos g ON g.Grupo = a.Grupo
WHERE t.Fecha >= :mFechaI AND t.Fecha < date(:mFechaF, '+1 day')
  AND a.Grupo COLLATE BINARY BETWEEN :mGrupoI AND :mGrupoF
  AND a.Linea COLLATE BINARY BETWEEN :mLineaI AND :mLineaF
  AND d.CodigoArticulo COLLATE BINARY BETWEEN :mCodigoI AND :mCodigoF
  AND tt.AppCompras <> 0
  AND t.Cuenta COLLATE BINARY BETWEEN :mCuentaI AND :mCuentaF
ORDER BY t.Cuenta COLLATE BINARY, a.Linea COLLATE BINARY, a.Grupo COLLATE BINARY, d.CodigoArticulo COLLATE BINARY,
         t.Fecha, t.Numero, d.ID_DETARTICULO
