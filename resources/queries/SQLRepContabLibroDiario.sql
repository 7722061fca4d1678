-- columns: CodigoCuenta text, NombreCuenta text, SalAnt amount, Naturaleza integer, Fecha date, Partida text, TipoPartida text, Concepto text, Cargos amount, Abonos amount, Saldos amount, IsSaldo integer
-- One row a journal line of the period (whole months, as the data preparation
-- widens it), grouped by account by day, within a day the opening entry first,
-- then the entries in the order they were stored (the running balance follows it). The opening is the account's
-- balance at the start of the first month, read from its monthly balances, in
-- the sign of its nature. The period is a date range the Fecha index serves.
SELECT c.CodigoCuenta, c.NombreCuenta,
       CASE WHEN t.Naturaleza = 1 THEN COALESCE(s.SaldoAnterior, 0) ELSE -COALESCE(s.SaldoAnterior, 0) END AS SalAnt,
       COALESCE(t.Naturaleza, 0) AS Naturaleza,
       date(p.Fecha) AS Fecha, p.Partida, p.Tipo AS TipoPartida, d.Concepto,
       COALESCE(d.Cargos, 0) AS Cargos, COALESCE(d.Abonos, 0) AS Abonos, 0 AS Saldos, 0 AS IsSaldo
FROM Partidas p
     JOIN Detalles d ON d.Control = p.CONTROL
     JOIN Catalogo c ON c.CodigoCuenta = d.CodigoCuenta
     LEFT JOIN Tipos t ON t.TipoCuenta = c.TipoCuenta
     LEFT JOIN Saldos s ON s.CodigoCuenta = c.CodigoCuenta AND s.Mes = CAST(strftime('%m', :mFecIni) AS INTEGER)
WHERE p.Fecha >= :mFecIni AND p.Fecha < date(:mFecFin, '+1 day')
  AND ((trim(:mNumIni) = '' AND :mNumFin <> '' AND trim(:mNumFin, 'þ') = '')
       OR c.CodigoCuenta COLLATE BINARY BETWEEN substr(:mNumIni || '            ', 1, 12)
                                            AND substr(:mNumFin || '            ', 1, 12))
ORDER BY c.CodigoCuenta COLLATE BINARY, date(p.Fecha), substr(p.CONTROL, 1, 3) <> 'APE', p.rowid, d.rowid
