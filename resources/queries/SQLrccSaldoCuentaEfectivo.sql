-- Each cash account with what went through it: opening balances (type 96) by their amount, other
-- documents by their flow; the total of a sale or purchase left on credit (a term of days, a type that
-- opens a balance) is no cash, only what is later received or paid on it.
SELECT e.Efectivo AS CuentaEfectivo,
       COALESCE(SUM(CASE WHEN t.Codigo = '96' THEN COALESCE(t.ValorBruto, 0)
                         WHEN f.TipoMovimiento IN (1, 2)
                              AND NOT ((COALESCE(tt.Appcxc, 0) <> 0 OR COALESCE(tt.Appcxp, 0) <> 0)
                                       AND tt.Naturaleza IN (1, 2)
                                       AND EXISTS (SELECT 1 FROM FormasPago fp
                                                   WHERE fp.FormaPago = t.FormaPago AND fp.Dias > 0))
                         THEN CASE f.TipoMovimiento WHEN 1 THEN 1 ELSE -1 END
                              * (COALESCE(t.ValorBruto, 0) - COALESCE(t.ValorDescuento, 0) + COALESCE(t.ValorExento, 0)
                                 + COALESCE(t.ValorImpuesto, 0) + COALESCE(t.ValorAjeno, 0)
                                 + CASE WHEN COALESCE(tt.AppPercepcion, 0) <> 0 OR COALESCE(tt.IsRetencion, 0) <> 0
                                        THEN COALESCE(t.ValorPercepcion, 0) ELSE 0 END)
                         ELSE 0 END), 0) AS Saldo
FROM Efectivos e
     JOIN Transaccion t ON t.CuentaEfectivo = e.Efectivo
     LEFT JOIN Flujo f ON f.Flujo = t.CodigoFlujo
     LEFT JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
GROUP BY e.Efectivo
