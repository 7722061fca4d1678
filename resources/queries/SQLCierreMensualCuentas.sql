SELECT :mMes AS mes, c.Cuenta,
       COALESCE(SUM(CASE WHEN m.Fecha < :mFechaI THEN m.CargoC - m.AbonoC END), 0) AS SaldoAnteriorC,
       COALESCE(SUM(CASE WHEN m.Fecha BETWEEN :mFechaI AND :mFechaF THEN m.CargoC END), 0) AS CargosC,
       COALESCE(SUM(CASE WHEN m.Fecha BETWEEN :mFechaI AND :mFechaF THEN m.AbonoC END), 0) AS AbonosC,
       COALESCE(SUM(CASE WHEN m.Fecha < :mFechaI THEN m.CargoP - m.AbonoP END), 0) AS SaldoAnteriorP,
       COALESCE(SUM(CASE WHEN m.Fecha BETWEEN :mFechaI AND :mFechaF THEN m.CargoP END), 0) AS CargosP,
       COALESCE(SUM(CASE WHEN m.Fecha BETWEEN :mFechaI AND :mFechaF THEN m.AbonoP END), 0) AS AbonosP
FROM Cuentas c
     LEFT JOIN (
         SELECT o.Cuenta, o.Fecha,
                CASE WHEN o.Appcxc <> 0 AND o.Naturaleza = 2 THEN o.Total ELSE 0 END AS CargoC,
                CASE WHEN o.Appcxc <> 0 AND o.Naturaleza = 1 THEN o.Total ELSE 0 END AS AbonoC,
                CASE WHEN o.Appcxp <> 0 AND o.Naturaleza = 1 THEN o.Total ELSE 0 END AS CargoP,
                CASE WHEN o.Appcxp <> 0 AND o.Naturaleza = 2 THEN o.Total ELSE 0 END AS AbonoP
         FROM (SELECT t.Cuenta, substr(t.Fecha, 1, 10) AS Fecha, tt.Appcxc, tt.Appcxp, tt.Naturaleza,
                      t.ValorBruto - t.ValorDescuento + t.ValorExento + t.ValorImpuesto + t.ValorAjeno
                      + CASE WHEN tt.AppPercepcion <> 0 OR tt.IsRetencion <> 0 THEN t.ValorPercepcion ELSE 0 END
                      AS Total
               FROM Transaccion t
                    JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
                    JOIN FormasPago fp ON fp.FormaPago = t.FormaPago
               WHERE fp.Dias > 0) o
         UNION ALL
         SELECT d.Cuenta, substr(p.Fecha, 1, 10),
                0, CASE WHEN pt.Appcxc <> 0 AND f.TipoMovimiento = 1 THEN a.ValorTotal ELSE 0 END,
                0, CASE WHEN pt.Appcxp <> 0 AND f.TipoMovimiento = 2 THEN a.ValorTotal ELSE 0 END
         FROM DetDocumentos a
              JOIN Transaccion p ON p.CONTROL = a.CONTROL
              JOIN TipoTransaccion pt ON pt.Codigo = p.Codigo
              JOIN Flujo f ON f.Flujo = p.CodigoFlujo
              JOIN Transaccion d ON d.CONTROL = a.Numero
     ) m ON m.Cuenta = c.Cuenta
GROUP BY c.Cuenta
