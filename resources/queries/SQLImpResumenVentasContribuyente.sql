-- columns: gravado amount, impuesto amount, Exento amount
-- The taxpayer book's totals over the same documents as its rows (customer range included).
SELECT COALESCE(SUM(d.Gravado), 0) AS gravado, COALESCE(SUM(d.Impuesto), 0) AS impuesto,
       COALESCE(SUM(d.Exento), 0) AS Exento
FROM SQLImpDocumentosLibro d
WHERE d.Libro = 2 AND d.FechaDoc >= :mFecIni AND d.FechaDoc < date(:mFecFin, '+1 day')
  AND ((trim(:mClienteI) = '' AND :mClienteF <> '' AND trim(:mClienteF, 'þ') = '') OR d.Cuenta BETWEEN :mClienteI AND :mClienteF)
