-- columns: CodigoCuenta text, NombreCuenta text, SalAnt amount, Cargos amount, Abonos amount, Saldos amount, Cargosm amount, Abonosm amount, naturaleza integer, TipoMovimiento integer, SaldoDeudor amount, SaldoAcreedor amount
-- Balances are read from the month's row of Saldos (debit minus credit) and
-- shown in the sign of the account's nature. Cargosm/Abonosm take movement
-- accounts only: a title account repeats the sums of its children.
SELECT c.CodigoCuenta, c.NombreCuenta,
       CASE WHEN t.Naturaleza = 2 THEN -COALESCE(s.SaldoAnterior, 0) ELSE COALESCE(s.SaldoAnterior, 0) END AS SalAnt,
       COALESCE(s.Cargos, 0) AS Cargos,
       COALESCE(s.Abonos, 0) AS Abonos,
       CASE WHEN t.Naturaleza = 2 THEN -COALESCE(s.SaldoActual, 0) ELSE COALESCE(s.SaldoActual, 0) END AS Saldos,
       CASE WHEN c.TipoMovimiento = 2 THEN COALESCE(s.Cargos, 0) ELSE 0 END AS Cargosm,
       CASE WHEN c.TipoMovimiento = 2 THEN COALESCE(s.Abonos, 0) ELSE 0 END AS Abonosm,
       COALESCE(t.Naturaleza, 0) AS naturaleza,
       c.TipoMovimiento,
       0 AS SaldoDeudor,
       0 AS SaldoAcreedor
FROM Catalogo c
     LEFT JOIN Tipos t ON t.TipoCuenta = c.TipoCuenta
     LEFT JOIN Saldos s ON s.CodigoCuenta = c.CodigoCuenta AND s.Mes = :mMes
WHERE ((trim(:mNumIni) = '' AND :mNumFin <> '' AND trim(:mNumFin, 'þ') = '')
       OR c.CodigoCuenta COLLATE BINARY BETWEEN substr(:mNumIni || '            ', 1, 12)
                                            AND substr(:mNumFin || '            ', 1, 12))
ORDER BY c.CodigoCuenta COLLATE BINARY
