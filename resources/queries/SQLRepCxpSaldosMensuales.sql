-- columns: Cuenta text, Nombre text, SaldoAnterior amount, Cargos amount, Abonos amount, Saldo amount
-- Each supplier's balances of the month from the monthly balances, as owed:
-- opening, debits (payments and returns), credits (purchases) and closing;
-- suppliers whose four figures are 0 are left out.
SELECT c.Cuenta, c.Nombre, s.SaldoAnteriorP AS SaldoAnterior, s.AbonosP AS Cargos, s.CargosP AS Abonos,
       s.SaldoAnteriorP + s.CargosP - s.AbonosP AS Saldo
FROM SaldosCuentas s
     JOIN Cuentas c ON c.Cuenta = s.Cuenta
WHERE s.mes = :mMes
  AND s.Cuenta COLLATE BINARY BETWEEN :mClienteI AND :mClienteF
  AND (s.SaldoAnteriorP <> 0 OR s.CargosP <> 0 OR s.AbonosP <> 0)
ORDER BY c.Cuenta COLLATE BINARY
