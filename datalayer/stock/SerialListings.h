#pragma once

#include <QDate>
#include <QList>
#include <QString>

namespace nv {

class clsSeries;

// The six queries of the serial movement query, each a stored query of the year file.
enum class SerialQuery { Periodo, Serie, Telefono, SinMovimiento, ConExistencia, ExistenciaErronea };

// The values the queries take; "%" stands for any warehouse, line or article.
struct SerialQueryValues {
    QDate from;
    QDate to;
    QString bodega = QStringLiteral("%");
    QString linea = QStringLiteral("%");
    QString articulo = QStringLiteral("%");
    QString serie;
    QString phone;
    // Periodo only: 0 every contract, 1 delivered, 2 not delivered.
    int contract = 0;
};

// One row of a query: a serial and, for the queries that list movements, one
// movement of it (none when `control` is empty).
struct SerialQueryRow {
    qint32 idSerie = 0;
    QString serie;
    QString codigoArticulo;
    QString nombreArticulo;
    QString existe;
    QString bodega;
    QString remark2;
    QString tipoMovimiento;
    QDate fecha;
    QString nombreCuenta;
    QString numero;
    QString bodegaSalida;
    QString control;
};

// The rows of the query, read at once, the rows of one serial together (by
// serial text, serial, date and document). Every value is bound.
QList<SerialQueryRow> serialQueryRows(const clsSeries& series, SerialQuery query, const SerialQueryValues& values);

}  // namespace nv
