SELECT c.CodigoCuenta, t.Naturaleza,
       COALESCE(SUM(CASE WHEN t.Naturaleza = 1 THEN d.Cargos - d.Abonos ELSE d.Abonos - d.Cargos END), 0) AS SaldoActual
FROM Catalogo c
     JOIN Tipos t ON t.TipoCuenta = c.TipoCuenta
     JOIN Detalles d ON d.CodigoCuenta = c.CodigoCuenta
WHERE c.TipoCuenta BETWEEN :mTipoCuentaI AND :mTipoCuentaF
  AND c.TipoMovimiento = 2
  AND substr(d.Control, 1, 3) <> 'CIE'
GROUP BY c.CodigoCuenta, t.Naturaleza
ORDER BY c.CodigoCuenta
