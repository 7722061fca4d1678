#pragma once

#include "runtime/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace nv {

namespace db {
class Connection;
}

// One line of a journal entry as the entry's print reads it.
struct PartidaContableLine {
    QString codigoCuenta;
    Currency cargos;
    Currency abonos;
    QString numero;  // the entry's number as the journal list shows it
    QString congra;
    QDate fecha;
};

// One account of an entry's print: the line's account or one of its higher
// accounts, once per side. First-level accounts carry the side's amount in
// Cargos or Abonos, second-level ones in Parcial2, deeper ones in Parcial1.
struct PartidaContableRow {
    qint16 Tipo = 0;  // 1 debit, 2 credit
    QString CodigoCuenta;
    QString NombreCuenta;
    Currency Parcial1;
    Currency Parcial2;
    Currency Cargos;
    Currency Abonos;
    QString Partida;  // the entry's number
    QString Congra;
    QDate fecha;
};

// The rows of an entry's print, kept in memory (nothing is written to the
// year file), in the order they are first reached: line by line, from the
// line's own account up to its first level. A report that lists them by side
// and code sorts them itself.
class StoProcPartidaContable {
public:
    // The format's first two digits give the lengths of the first two levels;
    // an empty format is "322222". `accountName` answers the chart's name of
    // a code, none when the chart has no such account.
    static QList<PartidaContableRow> rows(const QList<PartidaContableLine>& lines, const QString& format,
                                          const std::function<std::optional<QString>(const QString&)>& accountName);

    // The rows of the stored entry with that control key, read from the year's
    // connection, under the entry's number as the journal list shows it; none
    // for an empty key or an entry without lines.
    static QList<PartidaContableRow> GenerateDataforReport(db::Connection& connection, const QString& format,
                                                           const QString& control);
};

}  // namespace nv
