#include "datalayer/ledger/StoProcPartidaContable.h"

#include "datalayer/frame/WritePath.h"
#include "datalayer/ledger/LedgerCodes.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/QueryStore.h"
#include "platform/db/Recordset.h"

#include <QHash>

namespace nv {

namespace {

int digitAt(const QString& format, int index)
{
    return index < format.size() && format[index].isDigit() ? format[index].digitValue() : 0;
}

}  // namespace

QList<PartidaContableRow> StoProcPartidaContable::rows(
    const QList<PartidaContableLine>& lines, const QString& format,
    const std::function<std::optional<QString>(const QString&)>& accountName)
{
    const QString levels = format.isEmpty() ? QStringLiteral("322222") : format;
    const int first = digitAt(levels, 0);
    const int second = first + digitAt(levels, 1);
    QList<PartidaContableRow> out;
    QHash<QString, qsizetype> index;
    for (const PartidaContableLine& line : lines) {
        const QString code = line.codigoCuenta.trimmed();
        // A zero or negative debit counts as a credit line.
        const qint16 tipo = line.cargos > Currency() ? 1 : 2;
        for (qsizetype length = code.size(); length >= first && length > 0; --length) {
            const QString prefix = code.left(length);
            const std::optional<QString> name = accountName(prefix);
            if (!name)
                continue;
            const QString key = QString::number(tipo) + prefix;
            auto found = index.constFind(key);
            if (found == index.cend()) {
                out.append({tipo, prefix, *name, {}, {}, {}, {}, line.tipoPartida, line.congra, line.fecha});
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
    db::Command select(connection, QStringLiteral("SELECT NombreCuenta FROM Catalogo WHERE CodigoCuenta = :code"));
    QHash<QString, std::optional<QString>> names;
    const auto nameOf = [&](const QString& code) {
        const QString stored = accountCode(code);
        if (const auto known = names.constFind(stored); known != names.cend())
            return *known;
        select.bind(QStringLiteral("code"), Value(stored));
        const db::Recordset account = staticRows(select);
        return *names.insert(stored, account.eof() ? std::nullopt
                                                   : std::optional(account.field(0).textOr()));
    };
    return rows(lines, format, nameOf);
}

}  // namespace nv
