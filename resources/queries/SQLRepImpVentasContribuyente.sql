-- columns: fecha date, Numero text, NRC text, Nombre text, ValorExentoI amount, ValorGravadoI amount, ValorImpuesto amount, ValorPercepcion amount, Total amount
-- Sales to taxpayers (book 2) by document date; credit notes negative.
SELECT d.Fecha AS fecha, d.Numero AS Numero, d.NRC AS NRC, d.Nombre AS Nombre, d.Exento AS ValorExentoI, d.Gravado AS ValorGravadoI, d.Impuesto AS ValorImpuesto, d.Percepcion AS ValorPercepcion, d.Total AS Total
FROM SQLImpDocumentosLibro d
WHERE d.Libro = 2 AND d.FechaDoc >= :mFechaI AND d.FechaDoc < date(:mFechaF, '+1 day')
  AND ((trim(:mClienteI) = '' AND :mClienteF <> '' AND trim(:mClienteF, 'þ') = '') OR d.Cuenta BETWEEN :mClienteI AND :mClienteF)
ORDER BY d.Fecha, d.Numero, d.CONTROL
