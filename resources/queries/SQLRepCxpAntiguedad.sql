-- columns: Cuenta text, NombreCuenta text, Fecha date, Numero text, FPago text, Saldo30 amount, Saldo45 amount, Saldo60 amount, Saldo90 amount, Saldo120 amount, Saldo amount, Status text
-- The credit purchases open at the cut-off mFecha, in supplier code order: the document's total
-- less the payments applied to it up to the cut-off. The open balance goes to one
-- column by its days to the cut-off: 0-30, 31-45, 46-60, 61-90, over 90.
-- Status says "VENCIDO" once the days pass the payment term.
WITH applied AS (
    SELECT a.Numero AS Paid, SUM(a.ValorTotal) AS Amount
    FROM Transaccion p
         JOIN TipoTransaccion pt ON pt.Codigo = p.Codigo
         JOIN Flujo f ON f.Flujo = p.CodigoFlujo
         JOIN DetDocumentos a ON a.CONTROL = p.CONTROL
    WHERE p.Fecha < date(:mFecha, '+1 day') AND pt.Appcxp <> 0 AND f.TipoMovimiento = 2
    GROUP BY a.Numero
), open AS (
    SELECT t.Cuenta, date(t.Fecha) AS Fecha, t.Numero, t.FormaPago, fp.Dias,
           CAST(julianday(:mFecha) - julianday(date(t.Fecha)) AS INTEGER) AS Days,
           (t.ValorBruto - t.ValorDescuento + t.ValorExento + t.ValorImpuesto + t.ValorAjeno
           + CASE WHEN tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN t.ValorPercepcion ELSE 0 END)
           - COALESCE(ap.Amount, 0) AS Saldo
    FROM Transaccion t
         JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
         JOIN FormasPago fp ON fp.FormaPago = t.FormaPago
         LEFT JOIN applied ap ON ap.Paid = t.CONTROL
    WHERE t.Fecha < date(:mFecha, '+1 day') AND tt.Appcxp <> 0 AND tt.Naturaleza = 1 AND fp.Dias > 0
)
SELECT o.Cuenta, COALESCE(c.Nombre, '') AS NombreCuenta, o.Fecha, o.Numero, o.FormaPago AS FPago,
       CASE WHEN o.Days <= 30 THEN o.Saldo ELSE 0 END AS Saldo30,
       CASE WHEN o.Days BETWEEN 31 AND 45 THEN o.Saldo ELSE 0 END AS Saldo45,
       CASE WHEN o.Days BETWEEN 46 AND 60 THEN o.Saldo ELSE 0 END AS Saldo60,
       CASE WHEN o.Days BETWEEN 61 AND 90 THEN o.Saldo ELSE 0 END AS Saldo90,
       CASE WHEN o.Days > 90 THEN o.Saldo ELSE 0 END AS Saldo120,
       o.Saldo, CASE WHEN o.Days > o.Dias THEN 'VENCIDO' ELSE '' END AS Status
FROM open o
     JOIN Cuentas c ON c.Cuenta = o.Cuenta
WHERE o.Saldo <> 0
  AND o.Cuenta COLLATE BINARY BETWEEN :mCuentaI AND :mCuentaF
ORDER BY o.Cuenta COLLATE BINARY, o.Fecha, o.Numero
