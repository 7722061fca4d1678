-- columns: CodigoCuenta text, NombreCuenta text, Saldos amount
-- Movement accounts only, so the report's sum counts each amount once.
SELECT c.CodigoCuenta, c.NombreCuenta,
       CASE WHEN t.Naturaleza = 2 THEN -COALESCE(s.SaldoActual, 0) ELSE COALESCE(s.SaldoActual, 0) END AS Saldos
FROM Catalogo c
     LEFT JOIN Tipos t ON t.TipoCuenta = c.TipoCuenta
     LEFT JOIN Saldos s ON s.CodigoCuenta = c.CodigoCuenta AND s.Mes = :mMes
WHERE c.TipoMovimiento = 2
  AND ((trim(:mNumIni) = '' AND :mNumFin <> '' AND trim(:mNumFin, 'þ') = '')
       OR c.CodigoCuenta COLLATE BINARY BETWEEN substr(:mNumIni || '            ', 1, 12)
                                            AND substr(:mNumFin || '            ', 1, 12))
ORDER BY c.CodigoCuenta COLLATE BINARY
