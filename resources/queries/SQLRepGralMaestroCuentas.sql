-- columns: Vendedor text, NombreVendedor text, NombreTipo text, Cuenta text, Nombre text, NombreComercial text, NombreZona text, DireccionCompleta text, Giro text, Telefono1 text, NRC text
-- The accounts by salesperson; "%" stands for every type, salesperson or zone,
-- any other value for that code alone (never a pattern).
SELECT c.Vendedor AS Vendedor, COALESCE(v.Nombre, '') AS NombreVendedor, COALESCE(tc.Nombre, '') AS NombreTipo, c.Cuenta AS Cuenta,
       c.Nombre AS Nombre, COALESCE(c.NombreComercial, '') AS NombreComercial, COALESCE(z.Nombre, '') AS NombreZona,
       trim(COALESCE(c.Direccion, '') || CASE WHEN trim(COALESCE(c.Municipio, '')) <> '' THEN ', ' || c.Municipio ELSE '' END
            || CASE WHEN trim(COALESCE(c.Departamento, '')) <> '' THEN ', ' || c.Departamento ELSE '' END)
           AS DireccionCompleta,
       COALESCE(c.Giro, '') AS Giro, COALESCE(c.Telefono1, '') AS Telefono1, COALESCE(c.NRC, '') AS NRC
FROM Cuentas c
     LEFT JOIN Vendedor v ON v.Vendedor = c.Vendedor
     LEFT JOIN TipoCuenta tc ON tc.TipoCuenta = c.TipoCuenta
     LEFT JOIN Zonas z ON z.Zona = c.Zona
WHERE (:mTipo = '%' OR c.TipoCuenta = :mTipo)
  AND (:mVendedor = '%' OR c.Vendedor = :mVendedor)
  AND (:mZona = '%' OR c.Zona = :mZona)
  AND c.Cuenta <> '0000000000'
ORDER BY c.Vendedor, c.Cuenta
