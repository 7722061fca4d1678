SELECT t.*, tt.Gui, tt.Nombre AS NombreCodigo, c.Nombre AS NombreCuenta, v.Nombre AS NombreVendedor,
       e.Nombre AS NombreEfectivo, f.Nombre AS NombreFlujo
FROM Transaccion t
LEFT JOIN TipoTransaccion tt ON tt.Codigo = t.Codigo
LEFT JOIN Cuentas c ON c.Cuenta = t.Cuenta
LEFT JOIN Vendedor v ON v.Vendedor = t.Vendedor
LEFT JOIN Efectivos e ON e.Efectivo = t.CuentaEfectivo
LEFT JOIN Flujo f ON f.Flujo = t.CodigoFlujo
