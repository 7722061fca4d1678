-- columns: gravado amount, impuesto amount, exportacion amount, Exento amount
-- The consumer sales of the period; exports apart, with their totals.
SELECT COALESCE(SUM(CASE WHEN d.Exportacion = 0 THEN d.Gravado ELSE 0 END), 0) AS gravado,
       COALESCE(SUM(CASE WHEN d.Exportacion = 0 THEN d.Impuesto ELSE 0 END), 0) AS impuesto,
       COALESCE(SUM(CASE WHEN d.Exportacion = 1 THEN d.Total ELSE 0 END), 0) AS exportacion,
       COALESCE(SUM(CASE WHEN d.Exportacion = 0 THEN d.Exento ELSE 0 END), 0) AS Exento
FROM SQLImpDocumentosLibro d
WHERE d.Libro = 3 AND d.FechaDoc >= :mFecIni AND d.FechaDoc < date(:mFecFin, '+1 day')
