SELECT d.CodigoCuenta, d.Cargos, d.Abonos, p.Tipo || p.Partida AS Tipopartida, p.Congra, p.Fecha
FROM Detalles d, Partidas p
WHERE d.Control = :mControl AND p.CONTROL = :mControl
