-- columns: Tipo text, Partida text, TipoPartida text, NombreTipo text, ConGra text, Fecha date, CodigoCuenta text, NombreCuenta text, Concepto text, Cargos amount, Abonos amount
-- The journal entries of the period, type range and entry-number range (the
-- numbers right-aligned to 8, as stored), each with its lines. TipoPartida
-- joins type and number: the key that relates an entry to its lines.
SELECT p.Tipo, p.Partida, COALESCE(p.Tipo, '') || COALESCE(p.Partida, '') AS TipoPartida,
       COALESCE(tp.Descripcion, '') AS NombreTipo, p.Congra AS ConGra, date(p.Fecha) AS Fecha,
       d.CodigoCuenta, COALESCE(c.NombreCuenta, '') AS NombreCuenta, d.Concepto,
       COALESCE(d.Cargos, 0) AS Cargos, COALESCE(d.Abonos, 0) AS Abonos
FROM Partidas p
     JOIN Detalles d ON d.Control = p.CONTROL
     LEFT JOIN Catalogo c ON c.CodigoCuenta = d.CodigoCuenta
     LEFT JOIN TipoPartida tp ON CAST(tp.Tipo AS INTEGER) = CAST(p.Tipo AS INTEGER)
WHERE p.Fecha >= :mFecIni AND p.Fecha < date(:mFecFin, '+1 day')
  AND CAST(p.Tipo AS INTEGER) BETWEEN :mTipoI AND :mTipoF
  AND p.Partida COLLATE BINARY BETWEEN :mNumIni AND :mNumFin
ORDER BY p.Fecha, p.Tipo, p.Partida, d.rowid
