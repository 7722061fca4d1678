-- columns: CodigoCuenta text, NombreCuenta text, Descripcion text
SELECT c.CodigoCuenta, c.NombreCuenta, COALESCE(t.Descripcion, '') AS Descripcion
FROM Catalogo c
     LEFT JOIN Tipos t ON t.TipoCuenta = c.TipoCuenta
WHERE ((trim(:mCuentaI) = '' AND :mCuentaF <> '' AND trim(:mCuentaF, 'þ') = '')
       OR c.CodigoCuenta COLLATE BINARY BETWEEN substr(:mCuentaI || '            ', 1, 12)
                                            AND substr(:mCuentaF || '            ', 1, 12))
ORDER BY c.CodigoCuenta COLLATE BINARY
