-- columns: Vendedor text, NombreVendedor text, fecha date, Numero text, NRC text, Nombre text, ValorExentoI amount, ValorGravadoI amount, ValorImpuesto amount, ValorPercepcion amount, Total amount
-- The taxpayer book's rows for a range of salespeople, each salesperson's together.
SELECT d.Vendedor AS Vendedor, d.NombreVendedor AS NombreVendedor, d.Fecha AS fecha, d.Numero AS Numero, d.NRC AS NRC, d.Nombre AS Nombre, d.Exento AS ValorExentoI, d.Gravado AS ValorGravadoI, d.Impuesto AS ValorImpuesto, d.Percepcion AS ValorPercepcion, d.Total AS Total
FROM SQLImpDocumentosLibro d
WHERE d.Libro = 2 AND d.FechaDoc >= :mFechaI AND d.FechaDoc < date(:mFechaF, '+1 day')
  AND ((trim(:mVendedorI) = '' AND :mVendedorF <> '' AND trim(:mVendedorF, 'þ') = '') OR d.Vendedor BETWEEN :mVendedorI AND :mVendedorF)
  AND ((trim(:mClienteI) = '' AND :mClienteF <> '' AND trim(:mClienteF, 'þ') = '') OR d.Cuenta BETWEEN :mClienteI AND :mClienteF)
ORDER BY d.Vendedor, d.Fecha, d.Numero, d.CONTROL
