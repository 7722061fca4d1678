SELECT a.ID, a.Numero, a.ValorTotal, a.SaldoAnterior
FROM DetDocumentos a
     JOIN Transaccion p ON p.CONTROL = a.CONTROL
ORDER BY p.Fecha, p.CONTROL COLLATE BINARY, a.ID
