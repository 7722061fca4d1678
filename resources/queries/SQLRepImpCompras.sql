-- columns: Fecha date, Numero text, NRC text, NIT text, Nombre text, ValorExentoI amount, ValorExentoE amount, ValorGravadoI amount, ValorGravadoE amount, ValorImpuesto amount, ValorPercepcion amount, Total amount, ValorSujetosExcl amount
-- Purchases dated by their book date (the document date when it has none);
-- imports fill the E columns; a purchase from an excluded subject has no VAT
-- and fills only ValorSujetosExcl. Parameters of the period and account dialog.
SELECT d.FechaLibro AS Fecha, d.Numero AS Numero, d.NRC AS NRC, d.NIT AS NIT, d.Nombre AS Nombre,
       CASE WHEN d.Excluido = 0 AND d.Importacion = 0 THEN d.Exento ELSE 0 END AS ValorExentoI,
       CASE WHEN d.Excluido = 0 AND d.Importacion = 1 THEN d.Exento ELSE 0 END AS ValorExentoE,
       CASE WHEN d.Excluido = 0 AND d.Importacion = 0 THEN d.Gravado ELSE 0 END AS ValorGravadoI,
       CASE WHEN d.Excluido = 0 AND d.Importacion = 1 THEN d.Gravado ELSE 0 END AS ValorGravadoE,
       CASE WHEN d.Excluido = 0 THEN d.Impuesto ELSE 0 END AS ValorImpuesto,
       d.Percepcion AS ValorPercepcion, d.Total AS Total,
       CASE WHEN d.Excluido = 1 THEN d.Gravado + d.Exento ELSE 0 END AS ValorSujetosExcl
FROM SQLImpDocumentosLibro d
WHERE d.Libro = 1 AND d.FechaLibroDoc >= :mFechaI AND d.FechaLibroDoc < date(:mFechaF, '+1 day')
  AND ((trim(:mClienteI) = '' AND :mClienteF <> '' AND trim(:mClienteF, 'þ') = '') OR d.Cuenta BETWEEN :mClienteI AND :mClienteF)
ORDER BY d.FechaLibro, d.Numero, d.CONTROL
