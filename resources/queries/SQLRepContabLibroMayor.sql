-- columns: CodigoCuenta text, NombreCuenta text, SalAnt amount, Naturaleza integer, Cargos amount, Abonos amount, Saldos amount
-- One row for each ledger-level account (codes NivelMayor long) with its
-- month's opening, debits and credits from its monthly balances; amounts are
-- Null where the month has no balance row (the preparation zeroes them).
SELECT c.CodigoCuenta, c.NombreCuenta,
       CASE WHEN t.Naturaleza = 1 THEN s.SaldoAnterior ELSE -s.SaldoAnterior END AS SalAnt,
       COALESCE(t.Naturaleza, 0) AS Naturaleza, s.Cargos, s.Abonos, 0 AS Saldos
FROM Catalogo c
     LEFT JOIN Tipos t ON t.TipoCuenta = c.TipoCuenta
     LEFT JOIN Saldos s ON s.CodigoCuenta = c.CodigoCuenta AND s.Mes = :mMes
WHERE length(trim(c.CodigoCuenta)) = :NivelMayor
  AND ((trim(:mNumIni) = '' AND :mNumFin <> '' AND trim(:mNumFin, 'þ') = '')
       OR c.CodigoCuenta COLLATE BINARY BETWEEN substr(:mNumIni || '            ', 1, 12)
                                            AND substr(:mNumFin || '            ', 1, 12))
ORDER BY c.CodigoCuenta COLLATE BINARY
