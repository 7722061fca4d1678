SELECT c.Cuenta, COALESCE(s.Cliente, 0) AS SaldoCliente, COALESCE(s.Proveedor, 0) AS SaldoProveedor
FROM Cuentas c
     LEFT JOIN (
         SELECT m.Cuenta, SUM(m.Cliente) AS Cliente, SUM(m.Proveedor) AS Proveedor
         FROM (
             SELECT o.Cuenta, o.LadoCliente * o.Total AS Cliente, o.LadoProveedor * o.Total AS Proveedor
             FROM (SELECT t.Cuenta,
                          CASE WHEN tt.Appcxc = 0 THEN 0 WHEN tt.Naturaleza = 2 THEN 1 WHEN tt.Naturaleza = 1 THEN -1
                               ELSE 0 END AS LadoCliente,
                          CASE WHEN tt.Appcxp = 0 THEN 0 WHEN tt.Naturaleza = 1 THEN 1 WHEN tt.Naturaleza = 2 THEN -1
                               ELSE 0 END AS LadoProveedor,
                          COALESCE(t.ValorBruto, 0) - COALESCE(t.ValorDescuento, 0) + COALESCE(t.ValorExento, 0)
                          + COALESCE(t.ValorImpuesto, 0) + COALESCE(t.ValorAjeno, 0)
                          + CASE WHEN tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN COALESCE(t.ValorPercepcion, 0)
                                 ELSE 0 END AS Total
                   FROM Transaccion t
                        JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
                        JOIN FormasPago fp ON fp.FormaPago = t.FormaPago
                   WHERE fp.Dias > 0 AND (tt.Appcxc <> 0 OR tt.Appcxp <> 0)) o
             UNION ALL
             SELECT x.Cuenta, CASE WHEN x.Appcxc <> 0 THEN x.Cambio ELSE 0 END,
                    CASE WHEN x.Appcxc = 0 THEN x.Cambio ELSE 0 END
             FROM (SELECT d.Cuenta, dt.Appcxc,
                          abs(COALESCE(a.ValorTotal, 0))
                          * CASE WHEN (dt.Appcxc <> 0 AND dt.Naturaleza = 2) OR (dt.Appcxp <> 0 AND dt.Naturaleza = 1)
                                 THEN -1
                                 WHEN (dt.Appcxc <> 0 AND dt.Naturaleza = 1) OR (dt.Appcxp <> 0 AND dt.Naturaleza = 2)
                                 THEN 1
                                 ELSE 0 END AS Cambio
                   FROM DetDocumentos a
                        JOIN Transaccion p ON p.CONTROL = a.CONTROL
                        JOIN Transaccion d ON d.CONTROL = a.Numero
                        JOIN TipoTransaccion dt ON dt.Codigo = d.Codigo
                   WHERE dt.Appcxc <> 0 OR dt.Appcxp <> 0) x
         ) m
         GROUP BY m.Cuenta
     ) s ON s.Cuenta = c.Cuenta
