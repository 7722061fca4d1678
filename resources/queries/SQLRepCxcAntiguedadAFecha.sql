-- columns: Naturaleza integer, Control text, Numero text, Fecha date, Cuenta text, Dias integer, FPago text, NombreCuenta text, Valor amount
-- The credit documents of receivables dated up to the cut-off mFecha, of the account mCuenta ("%" for
-- every account), each with its amount as posted (the amount for other accounts included), positive
-- for nature 2 and negative otherwise. Cash payment terms (0 days) are left out.
SELECT tt.Naturaleza, t.CONTROL AS Control, t.Numero, date(t.Fecha) AS Fecha, t.Cuenta, fp.Dias,
       fp.Nombre AS FPago, c.Nombre AS NombreCuenta,
       (COALESCE(t.ValorBruto, 0) + COALESCE(t.ValorExento, 0) + COALESCE(t.ValorImpuesto, 0)
        + COALESCE(t.ValorAjeno, 0)
        + CASE WHEN tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN COALESCE(t.ValorPercepcion, 0) ELSE 0 END
        - COALESCE(t.ValorDescuento, 0)) * CASE WHEN tt.Naturaleza = 2 THEN 1 ELSE -1 END AS Valor
FROM Transaccion t
     JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
     JOIN Cuentas c ON c.Cuenta = t.Cuenta
     JOIN FormasPago fp ON fp.FormaPago = t.FormaPago
WHERE tt.Appcxc <> 0 AND t.Fecha < date(:mFecha, '+1 day') AND fp.Dias <> 0
  AND (:mCuenta = '%' OR t.Cuenta = :mCuenta)
ORDER BY t.Cuenta COLLATE BINARY, date(t.Fecha), t.CONTROL COLLATE BINARY
