-- columns: CodigoCuenta text, NombreCuenta text, SalAnt amount, Naturaleza integer, Fecha date, Partida text, TipoPartida text, Concepto text, Cargos amount, Abonos amount, Saldos amount, IsSaldo integer
-- The journal lines of the period as in SQLRepContabLibroDiario, plus one row
-- for each movement account without lines in those months that carries an
-- opening balance; that row is flagged to stay whatever the period. Within a
-- day the opening entry comes first, then the entries in the order they were
-- stored (the running balance follows it).
WITH lines AS (
    SELECT c.CodigoCuenta, c.NombreCuenta, c.TipoCuenta, date(p.Fecha) AS Fecha, p.Partida, p.Tipo AS TipoPartida,
           d.Concepto, COALESCE(d.Cargos, 0) AS Cargos, COALESCE(d.Abonos, 0) AS Abonos, 0 AS IsSaldo,
           date(p.Fecha) AS SortDate, substr(p.CONTROL, 1, 3) <> 'APE' AS Later, p.rowid AS SortEntry, d.rowid AS SortLine
    FROM Partidas p
         JOIN Detalles d ON d.Control = p.CONTROL
         JOIN Catalogo c ON c.CodigoCuenta = d.CodigoCuenta
    WHERE p.Fecha >= :mFecIni AND p.Fecha < date(:mFecFin, '+1 day')
), idle AS (
    SELECT c.CodigoCuenta, c.NombreCuenta, c.TipoCuenta, NULL AS Fecha, '' AS Partida, '' AS TipoPartida,
           '' AS Concepto, 0 AS Cargos, 0 AS Abonos, 1 AS IsSaldo, '' AS SortDate, 0 AS Later, 0 AS SortEntry,
           0 AS SortLine
    FROM Catalogo c
         JOIN Saldos s ON s.CodigoCuenta = c.CodigoCuenta AND s.Mes = CAST(strftime('%m', :mFecIni) AS INTEGER)
    WHERE c.TipoMovimiento = 2 AND COALESCE(s.SaldoAnterior, 0) <> 0
      AND c.CodigoCuenta NOT IN (SELECT CodigoCuenta FROM lines)
)
SELECT r.CodigoCuenta, r.NombreCuenta,
       CASE WHEN t.Naturaleza = 1 THEN COALESCE(s.SaldoAnterior, 0) ELSE -COALESCE(s.SaldoAnterior, 0) END AS SalAnt,
       COALESCE(t.Naturaleza, 0) AS Naturaleza,
       r.Fecha, r.Partida, r.TipoPartida, r.Concepto, r.Cargos, r.Abonos, 0 AS Saldos, r.IsSaldo
FROM (SELECT * FROM lines UNION ALL SELECT * FROM idle) r
     LEFT JOIN Tipos t ON t.TipoCuenta = r.TipoCuenta
     LEFT JOIN Saldos s ON s.CodigoCuenta = r.CodigoCuenta AND s.Mes = CAST(strftime('%m', :mFecIni) AS INTEGER)
WHERE ((trim(:mNumIni) = '' AND :mNumFin <> '' AND trim(:mNumFin, 'þ') = '')
       OR r.CodigoCuenta COLLATE BINARY BETWEEN substr(:mNumIni || '            ', 1, 12)
                                            AND substr(:mNumFin || '            ', 1, 12))
ORDER BY r.CodigoCuenta COLLATE BINARY, r.SortDate, r.Later, r.SortEntry, r.SortLine
