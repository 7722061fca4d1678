-- columns: Fecha date, NInicial text, NFinal text, ValorExento amount, TotalGravado amount, ValorGravado amount, ValorIVA amount, Exportacion amount, Percepcion amount, Total amount
-- Consumer sales (book 3), one row per date and warehouse, with the first and last number of
-- its documents; exports in their own column.
SELECT d.Fecha AS Fecha, min(d.Numero) AS NInicial,
       max(CASE WHEN trim(COALESCE(d.NumeroFin, '')) <> '' THEN d.NumeroFin ELSE d.Numero END) AS NFinal,
       SUM(CASE WHEN d.Exportacion = 0 THEN d.Exento ELSE 0 END) AS ValorExento,
       SUM(CASE WHEN d.Exportacion = 0 THEN d.Gravado + d.Impuesto ELSE 0 END) AS TotalGravado,
       SUM(CASE WHEN d.Exportacion = 0 THEN d.Gravado ELSE 0 END) AS ValorGravado,
       SUM(CASE WHEN d.Exportacion = 0 THEN d.Impuesto ELSE 0 END) AS ValorIVA,
       SUM(CASE WHEN d.Exportacion = 1 THEN d.Total ELSE 0 END) AS Exportacion,
       SUM(d.Percepcion) AS Percepcion, SUM(d.Total) AS Total
FROM SQLImpDocumentosLibro d
WHERE d.Libro = 3 AND d.FechaDoc >= :mFechaI AND d.FechaDoc < date(:mFechaF, '+1 day')
  AND ((trim(:mClienteI) = '' AND :mClienteF <> '' AND trim(:mClienteF, 'þ') = '') OR d.Cuenta BETWEEN :mClienteI AND :mClienteF)
GROUP BY d.Fecha, d.Bodega
ORDER BY d.Fecha, d.Bodega
