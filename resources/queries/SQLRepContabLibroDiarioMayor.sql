-- columns: CodigoCuenta text, NombreCuenta text, SalAnt amount, Naturaleza integer, Fecha date, Concepto text, Cargos amount, Abonos amount, Saldos amount, IsSaldo integer
-- For each ledger-level account (codes NivelMayor long): one row a journal
-- entry of the month with the entry's debits and credits on the account and
-- its sub-accounts, by day, within a day the opening entry first, then in the
-- order the entries were stored (the running balance follows it), or one row
-- without movement. Every row
-- carries the account's opening of the month from its monthly balances.
WITH month AS (
    SELECT printf('%s-%02d-01', substr(min(Fecha), 1, 4), :mMes) AS FirstDay FROM Partidas
), moves AS (
    SELECT substr(d.CodigoCuenta, 1, :NivelMayor) || substr('            ', 1, 12 - :NivelMayor) AS Ledger,
           date(p.Fecha) AS Fecha, p.Congra AS Concepto, p.Tipo, p.Partida,
           SUM(COALESCE(d.Cargos, 0)) AS Cargos, SUM(COALESCE(d.Abonos, 0)) AS Abonos,
           substr(p.CONTROL, 1, 3) <> 'APE' AS Later, p.rowid AS Entry
    FROM month m
         CROSS JOIN Partidas p
         JOIN Detalles d ON d.Control = p.CONTROL
    WHERE p.Fecha >= m.FirstDay AND p.Fecha < date(m.FirstDay, '+1 month')
    GROUP BY 1, p.CONTROL
)
SELECT c.CodigoCuenta, c.NombreCuenta,
       CASE WHEN t.Naturaleza = 1 THEN s.SaldoAnterior ELSE -s.SaldoAnterior END AS SalAnt,
       COALESCE(t.Naturaleza, 0) AS Naturaleza, v.Fecha, v.Concepto, v.Cargos, v.Abonos, 0 AS Saldos, 0 AS IsSaldo
FROM Catalogo c
     LEFT JOIN Tipos t ON t.TipoCuenta = c.TipoCuenta
     LEFT JOIN Saldos s ON s.CodigoCuenta = c.CodigoCuenta AND s.Mes = :mMes
     LEFT JOIN moves v ON v.Ledger = c.CodigoCuenta
WHERE length(trim(c.CodigoCuenta)) = :NivelMayor
  AND ((trim(:mNumIni) = '' AND :mNumFin <> '' AND trim(:mNumFin, 'þ') = '')
       OR c.CodigoCuenta COLLATE BINARY BETWEEN substr(:mNumIni || '            ', 1, 12)
                                            AND substr(:mNumFin || '            ', 1, 12))
ORDER BY c.CodigoCuenta COLLATE BINARY, v.Fecha, v.Later, v.Entry
