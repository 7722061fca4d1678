SELECT t.CONTROL AS Control, t.Saldo, tt.Appcxc, tt.Appcxp, tt.Naturaleza
FROM Transaccion t
     JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
WHERE tt.Appcxc <> 0 OR tt.Appcxp <> 0
