-- columns: Vendedor text, NombreVendedor text, Fecha date, NInicial text, NFinal text, ValorExento amount, TotalGravado amount, ValorGravado amount, ValorIVA amount, Exportacion amount, Percepcion amount, Total amount
-- The consumer book for a range of salespeople: one row per salesperson and date.
SELECT d.Vendedor AS Vendedor, max(d.NombreVendedor) AS NombreVendedor, d.Fecha AS Fecha, min(d.Numero) AS NInicial,
       max(CASE WHEN trim(COALESCE(d.NumeroFin, '')) <> '' THEN d.NumeroFin ELSE d.Numero END) AS NFinal,
       SUM(CASE WHEN d.Exportacion = 0 THEN d.Exento ELSE 0 END) AS ValorExento,
       SUM(CASE WHEN d.Exportacion = 0 THEN d.Gravado + d.Impuesto ELSE 0 END) AS TotalGravado,
       SUM(CASE WHEN d.Exportacion = 0 THEN d.Gravado ELSE 0 END) AS ValorGravado,
       SUM(CASE WHEN d.Exportacion = 0 THEN d.Impuesto ELSE 0 END) AS ValorIVA,
       SUM(CASE WHEN d.Exportacion = 1 THEN d.Total ELSE 0 END) AS Exportacion,
       SUM(d.Percepcion) AS Percepcion, SUM(d.Total) AS Total
FROM SQLImpDocumentosLibro d
WHERE d.Libro = 3 AND d.FechaDoc >= :mFechaI AND d.FechaDoc < date(:mFechaF, '+1 day')
  AND ((trim(:mVendedorI) = '' AND :mVendedorF <> '' AND trim(:mVendedorF, 'þ') = '') OR d.Vendedor BETWEEN :mVendedorI AND :mVendedorF)
GROUP BY d.Vendedor, d.Fecha
ORDER BY d.Vendedor, d.Fecha
