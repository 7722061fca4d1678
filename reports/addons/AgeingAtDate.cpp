#include "reports/addons/AgeingAtDate.h"

#include "library/clsParameters.h"
#include "platform/db/Command.h"
#include "reports/addons/QueryRows.h"
#include "reports/engine/ScratchStore.h"

#include <QHash>

namespace nv::report::addons {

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
        row.status = days > d.dias ? QStringLiteral("Vencida") : QString();
        // Applications go to the first document of a key, as an index search finds it.
        if (!byControl.contains(d.control))
            byControl.insert(d.control, rows.size());
        rows.push_back(std::move(row));
    }
    for (const AgeingApplication& a : applications) {
        const auto it = byControl.constFind(a.control);
        if (it == byControl.cend())
            continue;
        AgeingRow& row = rows[*it];
        row.abonos += a.abonos;
        row.saldo = row.valor - row.abonos;
    }
    for (AgeingRow& row : rows)
        row.buckets[size_t(ageBucket(row.fecha.daysTo(cutOff)))] = row.saldo;
    return rows;
}

QString ageingAccountPattern(const QString& choice)
{
    if (choice == QLatin1String("Todas las cuentas"))
        return QStringLiteral("%");
    return choice.trimmed().left(10).rightJustified(10);
}

QString writeAgeing(ScratchStore& scratch, const std::vector<AgeingRow>& rows)
{
    using Kind = ColumnDecl::Kind;
    const QString table = scratch.create({{QStringLiteral("Naturaleza"), Kind::Integer},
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
                                          {QStringLiteral("status"), Kind::Text}});
    db::Command insert(scratch.connection(),
                       QStringLiteral("INSERT INTO temp.%1 VALUES (:k, :c, :n, :a, :f, :v, :b, :s0, :s1, :s2, :s3, :s4, "
                                      ":s, :nc, :fp, :st)")
                           .arg(ScratchStore::quoted(table)));
    static const QString bucketNames[] = {QStringLiteral("s0"), QStringLiteral("s1"), QStringLiteral("s2"),
                                          QStringLiteral("s3"), QStringLiteral("s4")};
    scratch.inSavepoint([&] {
        for (const AgeingRow& row : rows) {
            insert.bind(QStringLiteral("k"), qint64(row.naturaleza))
                .bind(QStringLiteral("c"), row.control)
                .bind(QStringLiteral("n"), row.numero)
                .bind(QStringLiteral("a"), row.cuenta)
                .bind(QStringLiteral("f"), row.fecha)
                .bind(QStringLiteral("v"), row.valor)
                .bind(QStringLiteral("b"), row.abonos)
                .bind(QStringLiteral("s"), row.saldo)
                .bind(QStringLiteral("nc"), row.nombreCuenta)
                .bind(QStringLiteral("fp"), row.fpago)
                .bind(QStringLiteral("st"), row.status);
            for (size_t i = 0; i < row.buckets.size(); ++i)
                insert.bind(bucketNames[i], row.buckets[i] ? Value(*row.buckets[i]) : Value::null());
            insert.execute();
        }
    });
    return table;
}

}  // namespace nv::report::addons

namespace nv::report::addons {

namespace {

// A row's value by column name; Null reads as the type's empty value.
class RowReader {
public:
    RowReader(const DataLevel& level, const std::vector<Value>& row) : m_level(level), m_row(row) {}
    Value at(const char* name) const
    {
        const int c = m_level.column(QString::fromLatin1(name));
        return c < 0 ? Value::null() : m_row[size_t(c)];
    }
    QString text(const char* name) const { return at(name).textOr(); }
    Currency amount(const char* name) const
    {
        const Value v = at(name);
        return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
    }
    qint32 number(const char* name) const
    {
        const Value v = at(name);
        return v.isNull() || v.isEmpty() ? 0 : v.toInt32();
    }

private:
    const DataLevel& m_level;
    const std::vector<Value>& m_row;
};

}  // namespace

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
    for (const std::vector<Value>& values : docs.rows) {
        const RowReader r(docs, values);
        documents.push_back({r.number("Naturaleza"), r.text("Control"), r.text("Numero"), r.text("Cuenta"),
                             r.at("Fecha").toDate(), r.amount("Valor"), r.number("Dias"), r.text("FPago"),
                             r.text("NombreCuenta")});
    }
    std::vector<AgeingApplication> applications;
    const DataLevel paid = queryRows(scratch.connection(), QStringLiteral("SQLRepCxcAbonosAFecha"), command);
    for (const std::vector<Value>& values : paid.rows) {
        const RowReader r(paid, values);
        applications.push_back({r.text("Control"), r.amount("Abonos")});
    }
    return writeAgeing(scratch, ageing(documents, applications, cutOff));
}

}  // namespace nv::report::addons
