-- columns: CuentaEfectivo text, NombreEfectivo text, SaldoAnterior amount, Tipo integer, NombreTipo text, Fecha date, Numero text, Nombre text, Cargos amount, Abonos amount
-- The movements of the cash accounts (mCuenta, "%" for every account) dated mFecIni to mFecFin, by
-- account and date, within a day the opening balance first, then in the order the documents were
-- stored (the running balance follows it), each with its account's balance before mFecIni (Null without earlier movements). Documents
-- count as the year's cash balances count them: opening balances (type 96) by their amount, others by
-- their flow, income raising and expense lowering the balance; a sale or purchase on credit (a term of
-- days, a type that opens a balance) went through no cash account, and a voided document moved nothing.
WITH moves AS (
  SELECT t.CuentaEfectivo, t.Codigo, t.rowid AS Orden, t.Fecha, t.Numero, t.Nombre,
         CASE WHEN t.Codigo = '96' THEN COALESCE(t.ValorBruto, 0)
              ELSE (CASE f.TipoMovimiento WHEN 1 THEN 1 ELSE -1 END) * (
                     COALESCE(t.ValorBruto, 0) - COALESCE(t.ValorDescuento, 0) + COALESCE(t.ValorExento, 0)
                     + COALESCE(t.ValorImpuesto, 0) + COALESCE(t.ValorAjeno, 0)
                     + CASE WHEN COALESCE(tt.AppPercepcion, 0) <> 0 OR COALESCE(tt.IsRetencion, 0) <> 0
                            THEN COALESCE(t.ValorPercepcion, 0) ELSE 0 END) END AS Importe
  FROM Transaccion t
       LEFT JOIN Flujo f ON f.Flujo = t.CodigoFlujo
       LEFT JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
  WHERE (t.Codigo = '96'
         OR (f.TipoMovimiento IN (1, 2)
             AND NOT ((COALESCE(tt.Appcxc, 0) <> 0 OR COALESCE(tt.Appcxp, 0) <> 0) AND tt.Naturaleza IN (1, 2)
                      AND EXISTS (SELECT 1 FROM FormasPago fp WHERE fp.FormaPago = t.FormaPago AND fp.Dias > 0))))
    AND t.Cuenta IS NOT '0000000000'
    AND (:mCuenta = '%' OR t.CuentaEfectivo = :mCuenta)
    AND t.Fecha < date(:mFecFin, '+1 day')
),
opening AS (
  SELECT CuentaEfectivo, SUM(Importe) AS Saldo FROM moves WHERE Fecha < :mFecIni GROUP BY CuentaEfectivo
)
SELECT m.CuentaEfectivo AS CuentaEfectivo, e.Nombre AS NombreEfectivo, o.Saldo AS SaldoAnterior, CAST(m.Codigo AS INTEGER) AS Tipo,
       tt.Nombre AS NombreTipo, date(m.Fecha) AS Fecha, m.Numero AS Numero, m.Nombre AS Nombre,
       CASE WHEN m.Importe > 0 THEN m.Importe ELSE 0 END AS Cargos,
       CASE WHEN m.Importe < 0 THEN -m.Importe ELSE 0 END AS Abonos
FROM moves m
     LEFT JOIN opening o ON o.CuentaEfectivo = m.CuentaEfectivo
     JOIN Efectivos e ON e.Efectivo = m.CuentaEfectivo
     LEFT JOIN TipoTransaccion tt ON tt.Codigo = m.Codigo
WHERE m.Fecha >= :mFecIni
ORDER BY m.CuentaEfectivo COLLATE BINARY, date(m.Fecha), m.Codigo <> '96', m.Orden
