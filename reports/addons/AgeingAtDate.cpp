/*
 * Works out what is left to pay on each document at a cut-off date and puts it in one of five age
 * columns. GenerateDataforReport reads documents and applications with two stored queries that
 * share one set of parameters, ageing joins them in memory by control, and writeAgeing stores the
 * rows in a scratch table and returns its name. A balance has to be final before its age column is
 * filled, so ageing fills those columns in a last pass.
 */
#include "reports/addons/AgeingAtDate.h"

#include "library/clsParameters.h"
#include "reports/addons/QueryRows.h"
#include "reports/addons/ScratchRows.h"
#include "reports/engine/ScratchStore.h"

#include <QHash>

namespace nv::report::addons {

// Upper limits are inclusive: 30 days gives 0, 31 gives 1, and 91 or more gives 4. A document
// dated after the cut-off has negative days and falls in 0.
int ageBucket(qint64 days)
{
    if (days <= 30)
        return 0;
    if (days <= 45)
        return 1;
    if (days <= 60)
        return 2;
    if (days <= 90)
        return 3;
    return 4;
}

std::vector<AgeingRow> ageing(const std::vector<AgeingDocument>& documents,
                              const std::vector<AgeingApplication>& applications, const QDate& cutOff)
{
    std::vector<AgeingRow> rows;
    rows.reserve(documents.size());
    // Holds indexes into rows, taken just before the row is added. Where two documents share a
    // control, the second receives no applications and keeps its full value as balance.
    QHash<QString, size_t> byControl;
    for (const AgeingDocument& d : documents) {
        const qint64 days = d.fecha.daysTo(cutOff);
        AgeingRow row;
        row.naturaleza = d.naturaleza;
        row.control = d.control;
        row.numero = d.numero;
        row.cuenta = d.cuenta;
        row.fecha = d.fecha;
        row.valor = d.valor;
        row.saldo = d.valor;
        row.nombreCuenta = d.nombreCuenta;
        row.fpago = d.fpago;
        // The last day of the term is not overdue: with a dias of 30, day 30 stays empty and day
        // 31 is Vencida. With an invalid date daysTo answers 0.
        row.status = days > d.dias ? QStringLiteral("Vencida") : QString();
        // Applications go to the first document of a key, as an index search finds it.
        if (!byControl.contains(d.control))
            byControl.insert(d.control, rows.size());
        rows.push_back(std::move(row));
    }
    for (const AgeingApplication& a : applications) {
        const auto it = byControl.constFind(a.control);
        // An application whose document was not read is passed over.
        if (it == byControl.cend())
            continue;
        AgeingRow& row = rows[*it];
        // Applications add up: 30 and 20 against 100 leave 50. Paying more than the value gives a
        // negative balance.
        row.abonos += a.abonos;
        row.saldo = row.valor - row.abonos;
    }
    // One bucket gets the balance, even when it is zero; the other four stay unset and are written
    // as null.
    for (AgeingRow& row : rows)
        row.buckets[size_t(ageBucket(row.fecha.daysTo(cutOff)))] = row.saldo;
    return rows;
}

// A short code is padded on the left to ten characters, so 25 becomes eight blanks and 25; a
// longer choice keeps its first ten. An empty choice gives ten blanks, not the percent sign of all
// accounts.
QString ageingAccountPattern(const QString& choice)
{
    if (choice == QLatin1String("Todas las cuentas"))
        return QStringLiteral("%");
    return choice.trimmed().left(10).rightJustified(10);
}

QString writeAgeing(ScratchStore& scratch, const std::vector<AgeingRow>& rows)
{
    using Kind = ColumnDecl::Kind;
    return writeRows(scratch,
                     {{QStringLiteral("Naturaleza"), Kind::Integer},
                      {QStringLiteral("Control"), Kind::Text},
                      {QStringLiteral("numero"), Kind::Text},
                      {QStringLiteral("cuenta"), Kind::Text},
                      {QStringLiteral("fecha"), Kind::Date},
                      {QStringLiteral("valor"), Kind::Amount},
                      {QStringLiteral("abonos"), Kind::Amount},
                      {QStringLiteral("Saldo30"), Kind::Amount},
                      {QStringLiteral("saldo45"), Kind::Amount},
                      {QStringLiteral("saldo60"), Kind::Amount},
                      {QStringLiteral("saldo90"), Kind::Amount},
                      {QStringLiteral("Saldo120"), Kind::Amount},
                      {QStringLiteral("saldo"), Kind::Amount},
                      {QStringLiteral("nombrecuenta"), Kind::Text},
                      {QStringLiteral("fpago"), Kind::Text},
                      {QStringLiteral("status"), Kind::Text}},
                     rows.size(), [&rows](size_t i) {
                         const AgeingRow& r = rows[i];
                         QList<Value> values{qint64(r.naturaleza), r.control, r.numero, r.cuenta, r.fecha, r.valor,
                                             r.abonos};
                         // The buckets fill Saldo30 to Saldo120 by position, so the array's order
                         // has to match the columns above.
                         for (const std::optional<Currency>& bucket : r.buckets)
                             values << (bucket ? Value(*bucket) : Value::null());
                         values << r.saldo << r.nombreCuenta << r.fpago << r.status;
                         return values;
                     });
}

}  // namespace nv::report::addons

namespace nv::report::addons {


QString stoProcAntiguedadAFecha::GenerateDataforReport(ScratchStore& scratch, const clsParameters& parameters) const
{
    const ParameterRef date = parameters.Item(QStringLiteral("FECHA"));
    const ParameterRef account = parameters.Item(QStringLiteral("CUENTA"));
    const QDate cutOff = date ? date->Value().toDate() : QDate();
    ReportCommand command;
    command.set(QStringLiteral("mFecha"), cutOff);
    command.set(QStringLiteral("mCuenta"), ageingAccountPattern(account ? account->Value().textOr() : QString()));

    std::vector<AgeingDocument> documents;
    const DataLevel docs = queryRows(scratch.connection(), QStringLiteral("SQLRepCxcAntiguedadAFecha"), command);
    RowReader reader(docs);
    for (const std::vector<Value>& values : docs.rows) {
        const RowReader& r = reader.on(values);
        // Columns are read by name, but the braces fill the document by position, so the reads
        // have to follow the order of its fields.
        documents.push_back({r.number("Naturaleza"), r.text("Control"), r.text("Numero"), r.text("Cuenta"),
                             r.date("Fecha").value_or(QDate()), r.amount("Valor"), r.number("Dias"), r.text("FPago"),
                             r.text("NombreCuenta")});
    }
    std::vector<AgeingApplication> applications;
    const DataLevel paid = queryRows(scratch.connection(), QStringLiteral("SQLRepCxcAbonosAFecha"), command);
    RowReader paidReader(paid);
    for (const std::vector<Value>& values : paid.rows) {
        const RowReader& r = paidReader.on(values);
        applications.push_back({r.text("Control"), r.amount("Abonos")});
    }
    return writeAgeing(scratch, ageing(documents, applications, cutOff));
}

}  // namespace nv::report::addons
