SELECT c.CodigoCuenta, t.Naturaleza,
       CASE WHEN t.Naturaleza = 1 THEN 1 ELSE -1 END
       * (s.SaldoActual - COALESCE(cie.Neto, 0)) AS SaldoActual
FROM Catalogo c
     JOIN Tipos t ON t.TipoCuenta = c.TipoCuenta
     JOIN Saldos s ON s.Mes = 12 AND s.CodigoCuenta = c.CodigoCuenta
     LEFT JOIN (SELECT d.CodigoCuenta AS Codigo, SUM(COALESCE(d.Cargos - d.Abonos, 0)) AS Neto
                FROM Detalles d
                WHERE d.Control >= 'CIE' AND d.Control < 'CIF' AND substr(d.Control, 1, 3) = 'CIE'
                GROUP BY d.CodigoCuenta) cie ON c.CodigoCuenta = cie.Codigo
WHERE c.TipoCuenta BETWEEN :mTipoCuentaI AND :mTipoCuentaF
  AND c.TipoMovimiento = 2
  AND EXISTS (SELECT 1 FROM Detalles d WHERE d.CodigoCuenta = c.CodigoCuenta AND substr(d.Control, 1, 3) <> 'CIE')
ORDER BY c.CodigoCuenta
