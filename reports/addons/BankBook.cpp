#include "reports/addons/BankBook.h"

#include "library/clsParameters.h"
#include "reports/addons/QueryRows.h"
#include "reports/addons/ScratchRows.h"
#include "reports/engine/ScratchStore.h"

namespace nv::report::addons {

std::vector<BankBookRow> bankBook(const std::vector<BankMovement>& movements)
{
    std::vector<BankBookRow> rows;
    rows.reserve(movements.size());
    Currency balance;
    for (size_t i = 0; i < movements.size(); ++i) {
        const BankMovement& m = movements[i];
        if (i == 0 || m.cuentaEfectivo != movements[i - 1].cuentaEfectivo)
            balance = m.saldoAnterior.value_or(Currency());
        BankBookRow row{m.cuentaEfectivo, m.tipo, m.nombreTipo, m.nombreEfectivo, m.fecha, m.numero, m.nombre,
                        balance, m.cargos, m.abonos, {}};
        balance = balance + m.cargos - m.abonos;
        row.saldoActual = balance;
        rows.push_back(std::move(row));
    }
    return rows;
}

QString writeBankBook(ScratchStore& scratch, const std::vector<BankBookRow>& rows)
{
    using Kind = ColumnDecl::Kind;
    return writeRows(scratch,
                     {{QStringLiteral("CuentaEfectivo"), Kind::Text},
                      {QStringLiteral("Tipo"), Kind::Integer},
                      {QStringLiteral("NombreTipo"), Kind::Text},
                      {QStringLiteral("NombreEfectivo"), Kind::Text},
                      {QStringLiteral("Fecha"), Kind::Date},
                      {QStringLiteral("Numero"), Kind::Text},
                      {QStringLiteral("Nombre"), Kind::Text},
                      {QStringLiteral("SaldoAnterior"), Kind::Amount},
                      {QStringLiteral("Cargos"), Kind::Amount},
                      {QStringLiteral("Abonos"), Kind::Amount},
                      {QStringLiteral("SaldoActual"), Kind::Amount}},
                     rows.size(), [&rows](size_t i) {
                         const BankBookRow& r = rows[i];
                         return QList<Value>{r.cuentaEfectivo, qint64(r.tipo), r.nombreTipo,    r.nombreEfectivo,
                                             r.fecha,          r.numero,       r.nombre,        r.saldoAnterior,
                                             r.cargos,         r.abonos,       r.saldoActual};
                     });
}

QString StoProcCHQLibroBancos::GenerateDataforReport(ScratchStore& scratch, const clsParameters& parameters) const
{
    const auto value = [&parameters](const char* name) {
        const ParameterRef item = parameters.Item(QString::fromLatin1(name));
        return item ? item->Value() : Value();
    };
    // Dates travel as ISO text, which the query compares as the year stores them.
    ReportCommand command;
    command.set(QStringLiteral("mFecIni"), value("FECINI").toDate().toString(Qt::ISODate), 129);
    command.set(QStringLiteral("mFecFin"), value("FECFIN").toDate().toString(Qt::ISODate), 129);
    command.set(QStringLiteral("mCuenta"), value("CODIGOBANCO").textOr(), 129);

    const DataLevel level = queryRows(scratch.connection(), QStringLiteral("SQLRepCHQLibroBancos"), command);
    std::vector<BankMovement> movements;
    movements.reserve(level.rows.size());
    for (const std::vector<Value>& values : level.rows) {
        const RowReader r(level, values);
        const Value opening = r.at("SaldoAnterior");
        movements.push_back({r.text("CuentaEfectivo"), r.number("tipo"), r.text("NombreTipo"),
                             r.text("NombreEfectivo"), r.date("Fecha").value_or(QDate()), r.text("Numero"),
                             r.text("Nombre"),
                             opening.isNull() || opening.isEmpty() ? std::nullopt
                                                                   : std::optional<Currency>(opening.toCurrency()),
                             r.amount("cargos"), r.amount("abonos")});
    }
    return writeBankBook(scratch, bankBook(movements));
}

}  // namespace nv::report::addons
