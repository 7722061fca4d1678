/*
 * Builds the bank book, a running balance per cash account, by two routes that must give the same
 * table. GenerateDataforReport binds the period and account, then tries copyBankBook, which works
 * out the balances while the rows are being copied. When that answers an empty name, the same
 * query is read into typed movements, bankBook computes the balances in memory and writeBankBook
 * stores them. Both routes share bankBookColumns, but each has its own balance arithmetic, so a
 * change to that rule has to be made twice.
 */
#include "reports/addons/BankBook.h"

#include "library/clsParameters.h"
#include "reports/addons/QueryRows.h"
#include "reports/addons/ScratchRows.h"
#include "reports/engine/PlainValues.h"
#include "reports/engine/ScratchStore.h"

#include <limits>

namespace nv::report::addons {

// With an opening of 100, charges of 50 and then credits of 30, the two lines read 100 to 150 and
// 150 to 120. Only the first movement's opening counts; those on the account's later rows are
// ignored.
std::vector<BankBookRow> bankBook(const std::vector<BankMovement>& movements)
{
    std::vector<BankBookRow> rows;
    rows.reserve(movements.size());
    Currency balance;
    for (size_t i = 0; i < movements.size(); ++i) {
        const BankMovement& m = movements[i];
        // A new account is noticed only against the row just before, so an account's movements
        // must be adjacent. One that came back later would start again from its opening.
        if (i == 0 || m.line.cuentaEfectivo != movements[i - 1].line.cuentaEfectivo)
            balance = m.saldoAnterior.value_or(Currency());
        const Currency before = balance;
        balance = balance + m.line.cargos - m.line.abonos;
        rows.push_back({m.line, before, balance});
    }
    return rows;
}

namespace {

const QString BankQuery = QStringLiteral("SQLRepCHQLibroBancos");

// The order is a contract: the places in copyBankBook and the value list in writeBankBook match
// these columns by position, not by name.
QList<ColumnDecl> bankBookColumns()
{
    using Kind = ColumnDecl::Kind;
    return {{QStringLiteral("CuentaEfectivo"), Kind::Text}, {QStringLiteral("Tipo"), Kind::Integer},
            {QStringLiteral("NombreTipo"), Kind::Text},     {QStringLiteral("NombreEfectivo"), Kind::Text},
            {QStringLiteral("Fecha"), Kind::Date},          {QStringLiteral("Numero"), Kind::Text},
            {QStringLiteral("Nombre"), Kind::Text},         {QStringLiteral("SaldoAnterior"), Kind::Amount},
            {QStringLiteral("Cargos"), Kind::Amount},       {QStringLiteral("Abonos"), Kind::Amount},
            {QStringLiteral("SaldoActual"), Kind::Amount}};
}

// The book copied from its query a row at a time, each row's balances worked
// out on the way, holding what bankBook() and writeBankBook() store: Null
// texts as empty, Null kinds and amounts as 0. No table when a value is not
// plain.
QString copyBankBook(ScratchStore& scratch, const ReportCommand& command)
{
    return scratch.copyRows(BankQuery, command, [](const QList<ColumnDecl>&, const db::RowCopy& rows) {
        const int account = plainColumn(rows, QStringLiteral("CuentaEfectivo"));
        const int kind = plainColumn(rows, QStringLiteral("tipo"));
        const int date = plainColumn(rows, QStringLiteral("Fecha"));
        const int opening = plainColumn(rows, QStringLiteral("SaldoAnterior"));
        const int debit = plainColumn(rows, QStringLiteral("cargos"));
        const int credit = plainColumn(rows, QStringLiteral("abonos"));
        const std::vector<int> texts{account, plainColumn(rows, QStringLiteral("NombreTipo")),
                                     plainColumn(rows, QStringLiteral("NombreEfectivo")),
                                     plainColumn(rows, QStringLiteral("Numero")), plainColumn(rows, QStringLiteral("Nombre"))};
        // The balances before and after each row take places of their own.
        const int before = rows.columnCount();
        // If the query gives ten columns, 0 to 9, the two balances take places 10 and 11.
        const int after = before + 1;
        QStringList places;
        // Follows the order of bankBookColumns. Columns count from 0 and numbered parameters from
        // 1, so place 10 becomes ?11. The query's own opening column is absent: it only seeds the
        // balance, and the table's SaldoAnterior is filled from `before`.
        for (const int place : {account, kind, texts[1], texts[2], date, texts[3], texts[4], before, debit, credit, after})
            places << QStringLiteral("?%1").arg(place + 1);
        struct State {
            QByteArray account;
            bool started = false;
            Currency balance;
        };
        // The balance must survive from one row to the next, while the row callback captures by
        // copy and cannot alter its captures. A shared state solves both, and any copies of the
        // callback go on with the same balance.
        auto state = std::make_shared<State>();
        return ScratchStore::CopyPlan{bankBookColumns(), places.join(QStringLiteral(", ")), [=](db::RowCopy& row) {
            State& s = *state;
            for (const int text : texts) {
                if (plainText(row.column(text)).isNull())
                    row.replace(text, Value(QString()));
            }
            // BankLine holds the kind as a qint32, so a number outside that range, or a kind that
            // is not an integer, abandons the copy.
            const Stored type = row.column(kind);
            if (type.kind == Stored::Kind::Null)
                row.replace(kind, Value(qint64(0)));
            else if (type.kind != Stored::Kind::Integer || type.integer < std::numeric_limits<qint32>::min()
                     || type.integer > std::numeric_limits<qint32>::max())
                throw NotPlain{};
            if (!isPlainDate(row.column(date)))
                throw NotPlain{};
            // Kept as optionals so that only a Null amount is replaced in the row; for the balance
            // below, Null counts as 0.
            const std::optional<Currency> raised = plainAmountOrNone(row.column(debit));
            const std::optional<Currency> lowered = plainAmountOrNone(row.column(credit));
            if (!raised)
                row.replace(debit, Value(Currency()));
            if (!lowered)
                row.replace(credit, Value(Currency()));
            const QByteArrayView key = plainText(row.column(account));
            // `started` is needed because the remembered account begins empty: a first row with an
            // empty account would otherwise look like a continuation and its opening would never
            // be read.
            if (!s.started || key != QByteArrayView(s.account)) {
                s.started = true;
                // The key is a view that owns no bytes, so it is copied to be compared with the
                // following row.
                s.account = key.toByteArray();
                s.balance = plainAmount(row.column(opening));
            }
            // Has to come before the balance moves on, since this is the balance ahead of the
            // movement; the one after it is stored two lines below.
            row.replace(before, Value(s.balance));
            s.balance = s.balance + raised.value_or(Currency()) - lowered.value_or(Currency());
            row.replace(after, Value(s.balance));
            return true;
        }};
    });
}

}  // namespace

// The table is created even when `rows` is empty, so the caller gets a name in that case too.
QString writeBankBook(ScratchStore& scratch, const std::vector<BankBookRow>& rows)
{
    return writeRows(scratch, bankBookColumns(), rows.size(), [&rows](size_t i) {
        const BankBookRow& r = rows[i];
        const BankLine& l = r.line;
        return QList<Value>{l.cuentaEfectivo, qint64(l.tipo), l.nombreTipo, l.nombreEfectivo,
                            l.fecha,          l.numero,       l.nombre,     r.saldoAnterior,
                            l.cargos,         l.abonos,       r.saldoActual};
    });
}

QString StoProcCHQLibroBancos::GenerateDataforReport(ScratchStore& scratch, const clsParameters& parameters) const
{
    // A parameter that is not there reads as an empty Value instead of being dereferenced.
    const auto value = [&parameters](const char* name) {
        const ParameterRef item = parameters.Item(QString::fromLatin1(name));
        return item ? item->Value() : Value();
    };
    // Dates travel as ISO text, which the query compares as the year stores them.
    ReportCommand command;
    command.set(QStringLiteral("mFecIni"), value("FECINI").toDate().toString(Qt::ISODate), 129);
    command.set(QStringLiteral("mFecFin"), value("FECFIN").toDate().toString(Qt::ISODate), 129);
    command.set(QStringLiteral("mCuenta"), value("CODIGOBANCO").textOr(), 129);

    // An empty name, not an empty table, is what leads to the typed route below.
    if (const QString table = copyBankBook(scratch, command); !table.isEmpty())
        return table;
    // A replaced query whose values are not plain: read typed, then written.
    const DataLevel level = queryRows(scratch.connection(), BankQuery, command);
    std::vector<BankMovement> movements;
    movements.reserve(level.rows.size());
    RowReader reader(level);
    for (const std::vector<Value>& values : level.rows) {
        const RowReader& r = reader.on(values);
        // Read with at() because amount() would turn Null into 0; here Null stays apart as
        // nullopt, which bankBook then starts from 0.
        const Value opening = r.at("SaldoAnterior");
        // The values fill BankLine by position, so they must keep the order of its fields.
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
