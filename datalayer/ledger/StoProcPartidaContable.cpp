/*
 * Turns a journal entry's lines into the account rows its print shows, adding each line's amount
 * to its own account and to the higher accounts the chart knows. GenerateDataforReport reads the
 * lines and the entry's number, collects every code prefix the rows could need, fetches their
 * names in batches and hands them to rows as a lookup. rows itself touches no database, only its
 * arguments. Both walk the prefixes with the same bounds, and that must stay so: a prefix whose
 * name was never fetched counts as missing from the chart and gets no row.
 */
#include "datalayer/ledger/StoProcPartidaContable.h"

#include "datalayer/frame/WritePath.h"
#include "datalayer/ledger/LedgerCodes.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <QStringList>

namespace nv {

namespace {

// Answers 0 for a position past the end or a character that is no digit, so a short format such as
// "3" gives a first level of 3 and adds nothing for the second.
int digitAt(const QString& format, int index)
{
    return index < format.size() && format[index].isDigit() ? format[index].digitValue() : 0;
}

QString levelsOf(const QString& format)
{
    return format.isEmpty() ? QStringLiteral("322222") : format;
}

}  // namespace

QList<PartidaContableRow> StoProcPartidaContable::rows(
    const QList<PartidaContableLine>& lines, const QString& format,
    const std::function<std::optional<QString>(const QString&)>& accountName)
{
    const QString levels = levelsOf(format);
    const int first = digitAt(levels, 0);
    // Level lengths add up: "322222" gives first = 3 and second = 3 + 2 = 5.
    const int second = first + digitAt(levels, 1);
    QList<PartidaContableRow> out;
    // Holds positions in `out`, not pointers, because append may move the rows.
    QHash<QString, qsizetype> index;
    for (const PartidaContableLine& line : lines) {
        const QString code = line.codigoCuenta.trimmed();
        // A zero or negative debit counts as a credit line.
        const qint16 tipo = line.cargos > Currency() ? 1 : 2;
        // With "322222", a debit of 100 on 11001 adds 100 to Parcial2 of 11001 and to Cargos of
        // 110; 1100 gets a row only if the chart has it. The test length > 0 ends the walk when
        // the format's first digit is 0.
        for (qsizetype length = code.size(); length >= first && length > 0; --length) {
            const QString prefix = code.left(length);
            const std::optional<QString> name = accountName(prefix);
            if (!name)
                continue;
            // The side is a single digit in front, so debit and credit rows of one account stay
            // apart: "1110" and "2110" for account 110.
            const QString key = QString::number(tipo) + prefix;
            auto found = index.constFind(key);
            if (found == index.cend()) {
                // Number, Congra and date come from the first line that reaches the account; later
                // lines only add amounts.
                out.append({tipo, prefix, *name, {}, {}, {}, {}, line.numero, line.congra, line.fecha});
                found = index.insert(key, out.size() - 1);
            }
            PartidaContableRow& row = out[*found];
            if (length == first) {
                row.Cargos += line.cargos;
                row.Abonos += line.abonos;
            } else if (length == second) {
                row.Parcial2 += line.cargos + line.abonos;
            } else {
                row.Parcial1 += line.cargos + line.abonos;
            }
        }
    }
    return out;
}

QList<PartidaContableRow> StoProcPartidaContable::GenerateDataforReport(db::Connection& connection,
                                                                       const QString& format, const QString& control)
{
    if (control.isEmpty())
        return {};
    // The entry's lines and its accounts' names are read under one lock of the file.
    const db::ReadScope together(connection);
    db::Command query = db::QueryStore(connection, db::QueryStore::Layout::DataFile)
                            .command(QStringLiteral("SQLPartidaContable"), QStringList());
    query.bind(QStringLiteral("mControl"), Value(control));
    QList<PartidaContableLine> lines;
    for (db::Recordset found = staticRows(query); !found.eof(); found.moveNext()) {
        lines.append({found.field(QStringLiteral("CodigoCuenta")).textOr(),
                      storedAmount(found.field(QStringLiteral("Cargos"))),
                      storedAmount(found.field(QStringLiteral("Abonos"))),
                      found.field(QStringLiteral("Tipopartida")).textOr(),
                      found.field(QStringLiteral("Congra")).textOr(),
                      found.field(QStringLiteral("Fecha")).toDate()});
    }
    if (lines.isEmpty())
        return {};
    // The entry prints under its number as the journal list shows it, not glued to its type's code.
    db::Command number(connection, QStringLiteral("SELECT Partida FROM Partidas WHERE CONTROL = :control"));
    // Until here numero holds the line's Tipopartida, which stays if no Partidas row is found.
    number.bind(QStringLiteral("control"), Value(control));
    if (const db::Recordset stored = staticRows(number); !stored.eof())
        for (PartidaContableLine& line : lines)
            line.numero = stored.field(0).textOr().trimmed();
    // The names of every account the rows may reach, a few statements for
    // the entry: each line's code and its prefixes down to the first level.
    const int first = digitAt(levelsOf(format), 0);
    QHash<QString, std::optional<QString>> names;
    QStringList wanted;
    for (const PartidaContableLine& line : lines) {
        const QString code = line.codigoCuenta.trimmed();
        for (qsizetype length = code.size(); length >= first && length > 0; --length) {
            const QString stored = accountCode(code.left(length));
            if (!names.contains(stored)) {
                // Entered without a name first: the join returns only codes the chart has, so the
                // others keep nullopt and rows skips them.
                names.insert(stored, std::nullopt);
                wanted.append(stored);
            }
        }
    }
    // The chart's names of a batch of codes, each beside the code asked.
    const QString namesSql =
        keyBatch() + QStringLiteral("SELECT w.k, c.NombreCuenta FROM w JOIN Catalogo AS c ON c.CodigoCuenta = w.k");
    for (qsizetype start = 0; start < wanted.size(); start += KeysAtOnce) {
        db::Command select(connection, namesSql);
        bindKeyBatch(select, wanted, start);
        for (db::Recordset found = staticRows(select); !found.eof(); found.moveNext())
            names[found.field(0).textOr()] = found.field(1).textOr();
    }
    const auto nameOf = [&names](const QString& code) { return names.value(accountCode(code)); };
    return rows(lines, format, nameOf);
}

}  // namespace nv
