-- columns: CodigoCuenta text, NombreCuenta text, SalAnt amount, Naturaleza integer, Fecha date, Partida text, TipoPartida text, Concepto text, Cargos amount, Abonos amount, Saldos amount, IsSaldo integer
-- For each ledger-level account (codes NivelMayor long): one row a journal
-- line of the month on the account or its sub-accounts, by day, within a day
-- the opening entry first, then in the order the entries were stored (the
-- running balance follows it), or one row without movement. Every row carries the account's opening of the month.
WITH month AS (
    SELECT printf('%s-%02d-01', substr(min(Fecha), 1, 4), :mMes) AS FirstDay FROM Partidas
), moves AS (
    SELECT substr(d.CodigoCuenta, 1, :NivelMayor) || substr('            ', 1, 12 - :NivelMayor) AS Ledger,
           date(p.Fecha) AS Fecha, p.Partida, p.Tipo AS TipoPartida, d.Concepto,
           COALESCE(d.Cargos, 0) AS Cargos, COALESCE(d.Abonos, 0) AS Abonos,
           substr(p.CONTROL, 1, 3) <> 'APE' AS Later, p.rowid AS Entry, d.rowid AS Line
    FROM month m
         CROSS JOIN Partidas p
         JOIN Detalles d ON d.Control = p.CONTROL
    WHERE p.Fecha >= m.FirstDay AND p.Fecha < date(m.FirstDay, '+1 month')
)
SELECT c.CodigoCuenta, c.NombreCuenta,
       CASE WHEN t.Naturaleza = 1 THEN s.SaldoAnterior ELSE -s.SaldoAnterior END AS SalAnt,
       COALESCE(t.Naturaleza, 0) AS Naturaleza, v.Fecha, v.Partida, v.TipoPartida, v.Concepto, v.Cargos, v.Abonos,
       0 AS Saldos, 0 AS IsSaldo
FROM Catalogo c
     LEFT JOIN Tipos t ON t.TipoCuenta = c.TipoCuenta
     LEFT JOIN Saldos s ON s.CodigoCuenta = c.CodigoCuenta AND s.Mes = :mMes
     LEFT JOIN moves v ON v.Ledger = c.CodigoCuenta
WHERE length(trim(c.CodigoCuenta)) = :NivelMayor
  AND ((trim(:mNumIni) = '' AND :mNumFin <> '' AND trim(:mNumFin, 'þ') = '')
       OR c.CodigoCuenta COLLATE BINARY BETWEEN substr(:mNumIni || '            ', 1, 12)
                                            AND substr(:mNumFin || '            ', 1, 12))
ORDER BY c.CodigoCuenta COLLATE BINARY, v.Fecha, v.Later, v.Entry, v.Line
