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
        if (i == 0 || m.line.cuentaEfectivo != movements[i - 1].line.cuentaEfectivo)
            balance = m.saldoAnterior.value_or(Currency());
        const Currency before = balance;
        balance = balance + m.line.cargos - m.line.abonos;
        rows.push_back({m.line, before, balance});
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
                         const BankLine& l = r.line;
                         return QList<Value>{l.cuentaEfectivo, qint64(l.tipo), l.nombreTipo, l.nombreEfectivo,
                                             l.fecha,          l.numero,       l.nombre,     r.saldoAnterior,
                                             l.cargos,         l.abonos,       r.saldoActual};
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
    RowReader reader(level);
    for (const std::vector<Value>& values : level.rows) {
        const RowReader& r = reader.on(values);
        const Value opening = r.at("SaldoAnterior");
        const BankLine line{r.text("CuentaEfectivo"), r.number("tipo"),    r.text("NombreTipo"),
                            r.text("NombreEfectivo"), r.date("Fecha").value_or(QDate()), r.text("Numero"),
                            r.text("Nombre"),         r.amount("cargos"), r.amount("abonos")};
        movements.push_back({line, opening.isNull() || opening.isEmpty()
                                       ? std::nullopt
                                       : std::optional<Currency>(opening.toCurrency())});
    }
    return writeBankBook(scratch, bankBook(movements));
}

}  // namespace nv::report::addons
