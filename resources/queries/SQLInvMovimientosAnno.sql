-- columns: IdDetalle integer, CONTROL text, CodigoArticulo text, Bodega text, FechaDoc text, Fecha date, Codigo text, NombreTransaccion text, Numero text, Nombre text, Cantidad quantity, PrecioCosto double, Entradas quantity, Salidas quantity, Entradasv amount, Salidasv amount, Orden integer, Apertura integer
-- Every stock line of the year: entries by documents of nature 1, exits by
-- nature 2; values are quantity x cost in ten-thousandths. Orden is the
-- document's place in the order documents were stored; Apertura is 1 for the
-- year's opening stock, which stands first on its day whenever it was written.
SELECT d.ID_DETARTICULO AS IdDetalle, t.CONTROL AS CONTROL, d.CodigoArticulo AS CodigoArticulo, d.Bodega AS Bodega, t.Fecha AS FechaDoc,
       substr(t.Fecha, 1, 10) AS Fecha, t.Codigo AS Codigo, tt.Nombre AS NombreTransaccion, t.Numero AS Numero, t.Nombre AS Nombre,
       d.Cantidad AS Cantidad, COALESCE(d.PrecioCosto, 0) AS PrecioCosto,
       CASE WHEN tt.Naturaleza = 1 THEN d.Cantidad ELSE 0 END AS Entradas,
       CASE WHEN tt.Naturaleza = 2 THEN d.Cantidad ELSE 0 END AS Salidas,
       CASE WHEN tt.Naturaleza = 1 THEN CAST(round(d.Cantidad * COALESCE(d.PrecioCosto, 0)) AS INTEGER) ELSE 0 END
           AS Entradasv,
       CASE WHEN tt.Naturaleza = 2 THEN CAST(round(d.Cantidad * COALESCE(d.PrecioCosto, 0)) AS INTEGER) ELSE 0 END
           AS Salidasv,
       t.rowid AS Orden,
       CASE WHEN substr(t.CONTROL, 1, 3) = 'SAL' THEN 1 ELSE 0 END AS Apertura
FROM Transaccion t
     CROSS JOIN TipoTransaccion tt
     CROSS JOIN DetArticulos d
WHERE tt.Codigo = t.Codigo AND tt.AppInventarios <> 0 AND d.CONTROL = t.CONTROL
