SELECT p.CONTROL AS Control, p.Partida, p.Tipo, p.Fecha, p.Congra, p.Cargos, p.Abonos, p.Cheque, p.CuentaCheque,
       p.Style, p."User", p.DateEdit, t.Descripcion AS NombreTipo
FROM Partidas p LEFT JOIN TipoPartida t ON CAST(t.Tipo AS INTEGER) = CAST(p.Tipo AS INTEGER)
