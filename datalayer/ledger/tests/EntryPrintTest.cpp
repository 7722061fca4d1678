#include "datalayer/ledger/tests/LedgerFixture.h"

#include "datalayer/frame/WritePath.h"
#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/ledger/StoProcPartidaContable.h"
#include "platform/db/Command.h"
#include "platform/db/Recordset.h"

namespace nv::test {
namespace {

using EntryPrintTest = LedgerTest;

// "tipo code name parcial1 parcial2 cargos abonos" of each row.
QStringList texts(const QList<PartidaContableRow>& rows)
{
    QStringList out;
    for (const PartidaContableRow& row : rows)
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                   .arg(row.Tipo)
                   .arg(row.CodigoCuenta, row.NombreCuenta, row.Parcial1.toString(2), row.Parcial2.toString(2),
                        row.Cargos.toString(2), row.Abonos.toString(2));
    return out;
}

// A stored entry whose lines reach more accounts than one look-up of names
// takes: every row carries the chart's name of its account, as one look-up
// per account gives it, and an account the chart lacks gives no row.
TEST_F(EntryPrintTest, RowsOfAStoredEntryCarryEveryReachedAccountName)
{
    QString script = QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Congra) "
                                    "VALUES ('E1', ' 0000000', '3', '%1', 'Cobro');")
                         .arg(day(3, 5).toString(Qt::ISODate));
    for (int i = 0; i < 10; ++i) {
        const QString code = QStringLiteral("7%1").arg(i) + QStringLiteral("0001");
        script += QStringLiteral("INSERT INTO Detalles (Control, CodigoCuenta, Cargos, Abonos) VALUES "
                                 "('E1', '%1', %2, %3);")
                      .arg(code.leftJustified(12), i % 2 ? QStringLiteral("0") : QStringLiteral("10000"),
                           i % 2 ? QStringLiteral("10000") : QStringLiteral("0"));
        // Every level of the line's account is in the chart but its third.
        for (int length = 1; length <= code.size(); ++length) {
            if (length != 3)
                script += QStringLiteral("INSERT OR IGNORE INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, "
                                         "TipoMovimiento) VALUES ('%1', 'Cuenta %2', '01', 2);")
                              .arg(code.left(length).leftJustified(12), code.left(length));
        }
    }
    exec(script);

    QList<PartidaContableLine> lines;
    db::Command select(yearConnection(),
                       QStringLiteral("SELECT CodigoCuenta, Cargos, Abonos FROM Detalles WHERE Control = 'E1'"));
    for (db::Recordset found = staticRows(select); !found.eof(); found.moveNext())
        lines.append({found.field(0).textOr(), storedAmount(found.field(1)), storedAmount(found.field(2)),
                      QStringLiteral("1       1"), QStringLiteral("Cobro"), day(3, 5)});
    const auto nameOf = [](const QString& code) -> std::optional<QString> {
        const QString name = text(QStringLiteral("SELECT NombreCuenta FROM Catalogo WHERE CodigoCuenta = '%1'")
                                      .arg(accountCode(code)));
        return name.isEmpty() ? std::nullopt : std::optional(name);
    };
    const QStringList expected = texts(StoProcPartidaContable::rows(lines, QStringLiteral("122222"), nameOf));
    ASSERT_EQ(expected.size(), 2 + 10 * 4) << "each side's first level, each line's own four levels";

    const QList<PartidaContableRow> printed =
        StoProcPartidaContable::GenerateDataforReport(yearConnection(), QStringLiteral("122222"), QStringLiteral("E1"));
    EXPECT_EQ(texts(printed), expected);
    ASSERT_FALSE(printed.isEmpty());
    // Under the entry's number as the journal list shows it, not glued to its type's code ("30000000").
    EXPECT_EQ(printed[0].Partida, QStringLiteral("0000000"));
    EXPECT_EQ(printed[0].Congra, QStringLiteral("Cobro"));
}

}  // namespace
}  // namespace nv::test
