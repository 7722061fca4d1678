-- columns: Cuenta text, Nombre text, SaldoAnterior amount, Cargos amount, Abonos amount, Saldo amount
-- Each customer's balances of the month from the monthly balances: opening,
-- charges, credits and closing; customers whose four figures are 0 are left out.
SELECT c.Cuenta, c.Nombre, s.SaldoAnteriorC AS SaldoAnterior, s.CargosC AS Cargos, s.AbonosC AS Abonos,
       s.SaldoAnteriorC + s.CargosC - s.AbonosC AS Saldo
FROM SaldosCuentas s
     JOIN Cuentas c ON c.Cuenta = s.Cuenta
WHERE s.mes = :mMes
  AND s.Cuenta COLLATE BINARY BETWEEN :mClienteI AND :mClienteF
  AND (s.SaldoAnteriorC <> 0 OR s.CargosC <> 0 OR s.AbonosC <> 0)
ORDER BY c.Cuenta COLLATE BINARY
