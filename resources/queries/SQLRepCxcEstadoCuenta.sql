-- columns: Cuenta text, Nombre text, Vendedor text, NombreVendedor text, Zona text, NombreZona text, Fecha date, Numero text, NombreTransaccion text, SaldoAnterior amount, Cargos amount, Abonos amount, Saldo amount
-- Each customer's movements of the period by day, within a day the opening
-- balances first, then in the order the documents were stored (the running
-- balance follows it): credit sales and
-- debit notes as charges, returns and applied collections as credits. The
-- opening is the balance just before mFechaI: the monthly balance at the start
-- of its month (mMesSaldo + 1) plus that month's movements before it. A
-- customer with an opening and no movement gets one row; the data preparation
-- writes the running balance into Saldo.
WITH moves AS (
    SELECT t.Cuenta, t.Fecha AS SortDate, date(t.Fecha) AS Fecha, t.Numero, COALESCE(tt.Nombre, '') AS NombreTransaccion,
           CASE WHEN tt.Naturaleza = 2 THEN (t.ValorBruto - t.ValorDescuento + t.ValorExento + t.ValorImpuesto + t.ValorAjeno
                  + CASE WHEN tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN t.ValorPercepcion ELSE 0 END) ELSE 0 END AS Cargos,
           CASE WHEN tt.Naturaleza = 1 THEN (t.ValorBruto - t.ValorDescuento + t.ValorExento + t.ValorImpuesto + t.ValorAjeno
                  + CASE WHEN tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN t.ValorPercepcion ELSE 0 END) ELSE 0 END AS Abonos,
           t.rowid AS SortLine, substr(t.CONTROL, 1, 3) = 'SAL' AS Apertura
    FROM Transaccion t
         JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
         JOIN FormasPago fp ON fp.FormaPago = t.FormaPago
    WHERE t.Fecha >= date(:mFechaI, 'start of month') AND t.Fecha < date(:mFechaF, '+1 day') AND tt.Appcxc <> 0 AND fp.Dias > 0
    UNION ALL
    SELECT d.Cuenta, p.Fecha, date(p.Fecha), p.Numero, COALESCE(pt.Nombre, ''),
           0, a.ValorTotal, p.rowid, 0
    FROM Transaccion p
         JOIN TipoTransaccion pt ON pt.Codigo = p.Codigo
         JOIN Flujo f ON f.Flujo = p.CodigoFlujo
         JOIN DetDocumentos a ON a.CONTROL = p.CONTROL
         JOIN Transaccion d ON d.CONTROL = a.Numero
    WHERE p.Fecha >= date(:mFechaI, 'start of month') AND p.Fecha < date(:mFechaF, '+1 day') AND pt.Appcxc <> 0 AND f.TipoMovimiento = 1
),
early AS (
    SELECT Cuenta, SUM(Cargos - Abonos) AS Amount FROM moves WHERE SortDate < :mFechaI GROUP BY Cuenta
), accounts AS (
    SELECT c.Cuenta, c.Nombre, c.Vendedor, COALESCE(v.Nombre, '') AS NombreVendedor, c.Zona,
           COALESCE(z.Nombre, '') AS NombreZona, COALESCE(s.SaldoAnteriorC, 0) + COALESCE(e.Amount, 0) AS SaldoAnterior
    FROM Cuentas c
         LEFT JOIN Vendedor v ON v.Vendedor = c.Vendedor
         LEFT JOIN Zonas z ON z.Zona = c.Zona
         LEFT JOIN SaldosCuentas s ON s.mes = :mMesSaldo + 1 AND s.Cuenta = c.Cuenta
         LEFT JOIN early e ON e.Cuenta = c.Cuenta
    WHERE c.Vendedor COLLATE BINARY BETWEEN :mVendedorI AND :mVendedorF
      AND c.Cuenta COLLATE BINARY BETWEEN :mClienteI AND :mClienteF
      AND c.Zona COLLATE BINARY BETWEEN :mZonaI AND :mZonaF
)
SELECT a.Cuenta, a.Nombre, a.Vendedor, a.NombreVendedor, a.Zona, a.NombreZona, m.Fecha, m.Numero,
       m.NombreTransaccion, a.SaldoAnterior, COALESCE(m.Cargos, 0) AS Cargos, COALESCE(m.Abonos, 0) AS Abonos, 0 AS Saldo
FROM accounts a
     LEFT JOIN moves m ON m.Cuenta = a.Cuenta AND m.SortDate >= :mFechaI
WHERE m.Cuenta IS NOT NULL OR a.SaldoAnterior <> 0
ORDER BY a.Cuenta COLLATE BINARY, m.Fecha, m.Apertura DESC, m.SortLine
