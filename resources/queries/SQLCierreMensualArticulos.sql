SELECT :mMes AS mes, a.CodigoArticulo,
       COALESCE(SUM(CASE WHEN m.Fecha < :mFechaI THEN m.Entrada - m.Salida END), 0) AS SaldoAnterior,
       COALESCE(SUM(CASE WHEN m.Fecha BETWEEN :mFechaI AND :mFechaF THEN m.Entrada END), 0) AS Entradas,
       COALESCE(SUM(CASE WHEN m.Fecha BETWEEN :mFechaI AND :mFechaF THEN m.Salida END), 0) AS Salidas,
       CAST(ROUND(COALESCE(SUM(CASE WHEN m.Fecha < :mFechaI THEN m.EntradaV - m.SalidaV END), 0)) AS INTEGER)
           AS SaldoAnteriorv,
       CAST(ROUND(COALESCE(SUM(CASE WHEN m.Fecha BETWEEN :mFechaI AND :mFechaF THEN m.EntradaV END), 0)) AS INTEGER)
           AS Entradasv,
       CAST(ROUND(COALESCE(SUM(CASE WHEN m.Fecha BETWEEN :mFechaI AND :mFechaF THEN m.SalidaV END), 0)) AS INTEGER)
           AS Salidasv
FROM Articulos a
     LEFT JOIN (
         SELECT d.CodigoArticulo, substr(t.Fecha, 1, 10) AS Fecha,
                CASE WHEN tt.Naturaleza = 1 THEN d.Cantidad ELSE 0 END AS Entrada,
                CASE WHEN tt.Naturaleza = 2 THEN d.Cantidad ELSE 0 END AS Salida,
                CASE WHEN tt.Naturaleza = 1 THEN d.Cantidad * COALESCE(d.PrecioCosto, 0) ELSE 0 END AS EntradaV,
                CASE WHEN tt.Naturaleza = 2 THEN d.Cantidad * COALESCE(d.PrecioCosto, 0) ELSE 0 END AS SalidaV
         FROM DetArticulos d
              JOIN Transaccion t ON t.CONTROL = d.CONTROL
              JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
         WHERE tt.AppInventarios <> 0
     ) m ON m.CodigoArticulo = a.CodigoArticulo
GROUP BY a.CodigoArticulo
