-- columns: Control text, Abonos amount
-- The applications dated up to the cut-off mFecha to each receivables document of the account
-- mCuenta ("%" for every account), summed with the sign of the document's amount (negative for
-- nature 1), so that each one brings the document's balance towards zero.
SELECT a.Numero AS Control,
       SUM(COALESCE(a.ValorTotal, 0) * CASE WHEN tt.Naturaleza = 1 THEN -1 ELSE 1 END) AS Abonos
FROM DetDocumentos a
     JOIN Transaccion t ON t.CONTROL = a.Numero
     JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
WHERE tt.Appcxc <> 0 AND a.Fecha < date(:mFecha, '+1 day')
  AND (:mCuenta = '%' OR t.Cuenta = :mCuenta)
GROUP BY a.Numero
