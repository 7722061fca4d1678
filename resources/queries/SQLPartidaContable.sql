SELECT d.CodigoCuenta, d.Cargos, d.Abonos, p.Tipo || p.Partida AS Tipopartida, p.Congra, p.Fecha
FROM Detalles d JOIN Partidas p ON p.CONTROL = d.Control
WHERE d.Control = :mControl
