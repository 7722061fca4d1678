SELECT d.CodigoCuenta,
       COALESCE(SUM(CASE WHEN substr(p.Fecha, 1, 10) < :mFecIni THEN d.Cargos - d.Abonos ELSE 0 END), 0) AS SalAnt,
       COALESCE(SUM(CASE WHEN substr(p.Fecha, 1, 10) BETWEEN :mFecIni AND :mFecFin
                         THEN d.Cargos ELSE 0 END), 0) AS Cargos,
       COALESCE(SUM(CASE WHEN substr(p.Fecha, 1, 10) BETWEEN :mFecIni AND :mFecFin
                         THEN d.Abonos ELSE 0 END), 0) AS Abonos,
       COALESCE(SUM(CASE WHEN substr(p.Fecha, 1, 10) <= :mFecFin THEN d.Cargos - d.Abonos ELSE 0 END), 0) AS SalAct
FROM Detalles d JOIN Partidas p ON p.CONTROL = d.Control COLLATE BINARY
GROUP BY d.CodigoCuenta
