-- columns: Vendedor text, NombreVendedor text, Grupo1 text, Cuenta text, NombreCuenta text, Fecha date, Numero text, FPago text, Saldo30 amount, Saldo45 amount, Saldo60 amount, Saldo90 amount, Saldo120 amount, Saldo amount, Status text
-- The receivables open at the cut-off mFecha, grouped by salesperson, customers in code order: each
-- credit document's total less what was applied to it up to the cut-off, a credit note or
-- other credit negative, as the ageing at a date and the statements count them. The open
-- balance goes to one column by its days to the cut-off: 0-30, 31-45, 46-60, 61-90, over 90.
-- Status says "VENCIDO" once a charge's days pass its payment term.
WITH applied AS (
    SELECT a.Numero AS Paid, SUM(COALESCE(a.ValorTotal, 0)) AS Amount
    FROM DetDocumentos a
    WHERE a.Fecha < date(:mFecha, '+1 day')
    GROUP BY a.Numero
), open AS (
    SELECT t.Cuenta, date(t.Fecha) AS Fecha, t.Numero, t.FormaPago, fp.Dias, tt.Naturaleza,
           CAST(julianday(:mFecha) - julianday(date(t.Fecha)) AS INTEGER) AS Days,
           CASE WHEN tt.Naturaleza = 2 THEN 1 ELSE -1 END
           * ((COALESCE(t.ValorBruto, 0) - COALESCE(t.ValorDescuento, 0) + COALESCE(t.ValorExento, 0)
               + COALESCE(t.ValorImpuesto, 0) + COALESCE(t.ValorAjeno, 0)
               + CASE WHEN tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN COALESCE(t.ValorPercepcion, 0) ELSE 0 END)
              - COALESCE(ap.Amount, 0)) AS Saldo
    FROM Transaccion t
         JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
         JOIN FormasPago fp ON fp.FormaPago = t.FormaPago
         LEFT JOIN applied ap ON ap.Paid = t.CONTROL
    WHERE t.Fecha < date(:mFecha, '+1 day') AND tt.Appcxc <> 0 AND fp.Dias <> 0
)
SELECT c.Vendedor, COALESCE(v.Nombre, '') AS NombreVendedor, COALESCE(c.Vendedor, '') || '|' || o.Cuenta AS Grupo1,
       o.Cuenta, COALESCE(c.Nombre, '') AS NombreCuenta, o.Fecha, o.Numero, o.FormaPago AS FPago,
       CASE WHEN o.Days <= 30 THEN o.Saldo ELSE 0 END AS Saldo30,
       CASE WHEN o.Days BETWEEN 31 AND 45 THEN o.Saldo ELSE 0 END AS Saldo45,
       CASE WHEN o.Days BETWEEN 46 AND 60 THEN o.Saldo ELSE 0 END AS Saldo60,
       CASE WHEN o.Days BETWEEN 61 AND 90 THEN o.Saldo ELSE 0 END AS Saldo90,
       CASE WHEN o.Days > 90 THEN o.Saldo ELSE 0 END AS Saldo120,
       o.Saldo, CASE WHEN o.Naturaleza = 2 AND o.Days > o.Dias THEN 'VENCIDO' ELSE '' END AS Status
FROM open o
     JOIN Cuentas c ON c.Cuenta = o.Cuenta
     LEFT JOIN Vendedor v ON v.Vendedor = c.Vendedor
WHERE o.Saldo <> 0
  AND c.Vendedor COLLATE BINARY BETWEEN :mVendedorI AND :mVendedorF
  AND o.Cuenta COLLATE BINARY BETWEEN :mCuentaI AND :mCuentaF
ORDER BY c.Vendedor COLLATE BINARY, o.Cuenta COLLATE BINARY, o.Fecha, o.Numero
