-- columns: CodigoCuenta text, NombreCuenta text, Saldos amount, salant amount
-- Every account's balance at the month's end and before it, read from the
-- month's row of Saldos (debit minus credit) and shown in the sign of the
-- account's nature, for the statement designs. Codes stay blank-padded.
SELECT c.CodigoCuenta, c.NombreCuenta,
       CASE WHEN t.Naturaleza = 2 THEN -COALESCE(s.SaldoActual, 0) ELSE COALESCE(s.SaldoActual, 0) END AS Saldos,
       CASE WHEN t.Naturaleza = 2 THEN -COALESCE(s.SaldoAnterior, 0) ELSE COALESCE(s.SaldoAnterior, 0) END AS salant
FROM Catalogo c
     LEFT JOIN Tipos t ON t.TipoCuenta = c.TipoCuenta
     LEFT JOIN Saldos s ON s.CodigoCuenta = c.CodigoCuenta AND s.Mes = :mMes
ORDER BY c.CodigoCuenta COLLATE BINARY
