-- columns: fecha date, Numero text, Cuenta text, Nombre text, ValorExentoI amount, ValorGravadoI amount, ValorImpuesto amount, Total amount
-- Consumer sales one row per document; an export shows only its total.
SELECT d.Fecha AS fecha, d.Numero AS Numero, d.Cuenta AS Cuenta, d.Nombre AS Nombre,
       CASE WHEN d.Exportacion = 0 THEN d.Exento ELSE 0 END AS ValorExentoI,
       CASE WHEN d.Exportacion = 0 THEN d.Gravado ELSE 0 END AS ValorGravadoI,
       CASE WHEN d.Exportacion = 0 THEN d.Impuesto ELSE 0 END AS ValorImpuesto, d.Total AS Total
FROM SQLImpDocumentosLibro d
WHERE d.Libro = 3 AND d.FechaDoc >= :mFechaI AND d.FechaDoc < date(:mFechaF, '+1 day')
  AND ((trim(:mClienteI) = '' AND :mClienteF <> '' AND trim(:mClienteF, 'þ') = '') OR d.Cuenta BETWEEN :mClienteI AND :mClienteF)
ORDER BY d.Fecha, d.Numero, d.CONTROL
