-- columns: Fecha date, Numero text, Nombre text, Total amount
-- Export invoices: consumer-book documents of type 07 to zero-rated customers.
SELECT d.Fecha AS Fecha, d.Numero AS Numero, d.Nombre AS Nombre, d.Total AS Total
FROM SQLImpDocumentosLibro d
WHERE d.Libro = 3 AND d.Exportacion = 1 AND d.FechaDoc >= :mFechaI AND d.FechaDoc < date(:mFechaF, '+1 day')
  AND ((trim(:mClienteI) = '' AND :mClienteF <> '' AND trim(:mClienteF, 'þ') = '') OR d.Cuenta BETWEEN :mClienteI AND :mClienteF)
ORDER BY d.Fecha, d.Numero, d.CONTROL
