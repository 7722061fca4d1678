-- columns: CodigoCuenta text, NombreCuenta text, Saldos amount, Naturaleza integer, Nivel1 amount, Nivel2 amount, Nivel3 amount, Nivel4 amount, Nivel5 amount
-- Grouped by nature, then in code order; the level columns start at 0 and
-- the data preparation fills them by the length of the code.
SELECT c.CodigoCuenta, c.NombreCuenta,
       CASE WHEN t.Naturaleza = 2 THEN -COALESCE(s.SaldoActual, 0) ELSE COALESCE(s.SaldoActual, 0) END AS Saldos,
       COALESCE(t.Naturaleza, 0) AS Naturaleza,
       0 AS Nivel1, 0 AS Nivel2, 0 AS Nivel3, 0 AS Nivel4, 0 AS Nivel5
FROM Catalogo c
     LEFT JOIN Tipos t ON t.TipoCuenta = c.TipoCuenta
     LEFT JOIN Saldos s ON s.CodigoCuenta = c.CodigoCuenta AND s.Mes = :mMes
WHERE ((trim(:mNumIni) = '' AND :mNumFin <> '' AND trim(:mNumFin, 'þ') = '')
       OR c.CodigoCuenta COLLATE BINARY BETWEEN substr(:mNumIni || '            ', 1, 12)
                                            AND substr(:mNumFin || '            ', 1, 12))
ORDER BY COALESCE(t.Naturaleza, 0), c.CodigoCuenta COLLATE BINARY
