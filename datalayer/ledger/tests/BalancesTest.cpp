#include "datalayer/ledger/tests/LedgerFixture.h"

#include "datalayer/ledger/LedgerCodes.h"
#include "datalayer/ledger/LedgerMonths.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsCollTipoCuenta.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QMap>
#include <random>

namespace nv::test {
namespace {

// One month row of Saldos: SaldoAnterior, Cargos, Abonos, SaldoActual.
using Figures = std::array<qint64, 4>;
using MonthRows = QMap<std::pair<QString, int>, Figures>;

using PartidaPtr = std::shared_ptr<clsPartida>;

class BalancesTest : public LedgerTest {
protected:
    static qint64 raw(const Value& amount) { return amount.toCurrency().raw(); }

    static MonthRows stored()
    {
        MonthRows rows;
        db::Recordset read;
        read.openStatic(db::Command(yearConnection(), QStringLiteral("SELECT CodigoCuenta, Mes, SaldoAnterior, Cargos, "
                                                                     "Abonos, SaldoActual FROM Saldos")));
        for (; !read.eof(); read.moveNext())
            rows[{read.field(0).textOr(), int(read.field(1).toInt64())}] = {
                raw(read.field(2)), raw(read.field(3)), raw(read.field(4)), raw(read.field(5))};
        return rows;
    }

    // What every month row must hold, worked out from the posted lines alone: a
    // line counts for each chart account whose code begins its code.
    static MonthRows expected()
    {
        MonthRows rows;
        QStringList chart;
        db::Recordset accounts;
        accounts.openStatic(db::Command(yearConnection(), QStringLiteral("SELECT CodigoCuenta FROM Catalogo")));
        for (; !accounts.eof(); accounts.moveNext()) {
            chart << accounts.field(0).textOr();
            for (int m = 1; m <= 12; ++m)
                rows[{chart.last(), m}] = {};
        }
        db::Recordset lines;
        lines.openStatic(db::Command(yearConnection(), QStringLiteral(
                                                           "SELECT d.CodigoCuenta, d.Cargos, d.Abonos, p.Fecha FROM "
                                                           "Detalles d JOIN Partidas p ON p.CONTROL = d.Control")));
        for (; !lines.eof(); lines.moveNext()) {
            const QString code = lines.field(0).textOr().trimmed();
            const qint64 cargos = raw(lines.field(1));
            const qint64 abonos = raw(lines.field(2));
            const QDate date = lines.field(3).toDate();
            for (const QString& account : chart) {
                if (!code.startsWith(account.trimmed()))
                    continue;
                for (int m = 1; m <= 12; ++m) {
                    Figures& f = rows[{account, m}];
                    if (date.month() < m)
                        f[0] += cargos - abonos;
                    if (date.month() == m) {
                        f[1] += cargos;
                        f[2] += abonos;
                    }
                    if (date.month() <= m)
                        f[3] += cargos - abonos;
                }
            }
        }
        return rows;
    }
};

std::string describe(const MonthRows& rows)
{
    QStringList out;
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        out << QStringLiteral("%1/%2: %3 %4 %5 %6")
                   .arg(it.key().first.trimmed())
                   .arg(it.key().second)
                   .arg(it.value()[0])
                   .arg(it.value()[1])
                   .arg(it.value()[2])
                   .arg(it.value()[3]);
    return out.join(QLatin1Char('\n')).toStdString();
}

// Random posting, changing and removing of entries, some on a code the chart
// lacks, and a title account added once entries lie under it: after every
// write the month rows hold what the lines give, and closing every month
// afterwards changes nothing.
TEST_F(BalancesTest, MonthBalancesFollowEveryJournalWrite)
{
    std::mt19937 random(62);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QList<QString> codes = {u"1101"_qs, u"1102"_qs, u"2101"_qs, u"3101"_qs, u"4101"_qs, u"5101"_qs, u"5199"_qs};
    QList<PartidaPtr> posted;
    const auto fill = [&](const PartidaPtr& e) {
        e->setFecha(day(1 + pick(12), 1 + pick(28)));
        qint64 total = 0;
        for (int i = pick(3); i >= 0; --i) {
            const qint64 amount = 10000 * (1 + pick(500));
            auto debit = line({u"1101", u"0", u"0"});
            debit->setCodigoCuenta(codes[pick(codes.size())]);
            debit->setCargos(Currency::fromRaw(amount));
            e->Detalle()->add(debit);
            total += amount;
        }
        auto credit = line({u"1101", u"0", u"0"});
        credit->setCodigoCuenta(codes[pick(codes.size())]);
        credit->setAbonos(Currency::fromRaw(total));
        e->Detalle()->add(credit);
        e->setCargos(Currency::fromRaw(total));
        e->setAbonos(Currency::fromRaw(total));
    };
    for (int step = 0; step < 120; ++step) {
        const int action = posted.isEmpty() ? 0 : pick(4);
        SCOPED_TRACE(QStringLiteral("step %1, action %2").arg(step).arg(action).toStdString());
        if (action <= 1) {
            PartidaPtr e = entry(day(1, 1), {});
            fill(e);
            journal().add(e);
            posted << journal().Item(e->CONTROL());
        } else if (action == 2) {
            // Another date, every old line blanked and new ones added.
            PartidaPtr e = posted[pick(int(posted.size()))];
            for (const auto& l : *e->Detalle())
                l->setCodigoCuenta(QString());
            fill(e);
            ASSERT_TRUE(journal().Update(e));
            posted.replace(posted.indexOf(e), journal().Item(e->CONTROL()));
        } else {
            PartidaPtr e = posted.takeAt(pick(int(posted.size())));
            ASSERT_EQ(journal().Remove(e), 1);
        }
        if (step == 60) {
            // A title account above posted lines, and one above a code the chart lacks.
            for (const QString& code : {u"51"_qs, u"4"_qs}) {
                auto title = std::make_shared<clsItemCuenta>();
                title->setCodigoCuenta(code);
                title->setNombreCuenta(u"Titulo"_qs);
                title->setTipoMovimiento(u"1"_qs);
                title->setTipoCuenta(journal().catalogo().TipoCuenta().Item(code == u"4"_qs ? u"04"_qs : u"05"_qs));
                if (code == u"4"_qs)
                    exec(u"DELETE FROM Catalogo WHERE CodigoCuenta = '%1'; DELETE FROM Saldos WHERE CodigoCuenta = '%1'"_qs
                             .arg(accountCode(code)));
                journal().catalogo().add(title);
            }
        }
        ASSERT_EQ(describe(stored()), describe(expected()));
    }

    const MonthRows before = stored();
    for (int m = 1; m <= 12; ++m)
        journal().ActualizarSaldos(day(m, 1), day(m, 1).addMonths(1).addDays(-1));
    EXPECT_EQ(describe(stored()), describe(before)) << "rebuilding each month from the journal changes nothing";
    for (int m = 1; m <= 12; ++m)
        closeLedgerMonth(yearConnection(), thisYear(), day(m, 1), day(m, 1).addMonths(1).addDays(-1));
    EXPECT_EQ(describe(stored()), describe(before)) << "nor does the month close of each month";
    rebuildLedgerYear(yearConnection(), thisYear());
    EXPECT_EQ(describe(stored()), describe(before)) << "nor does rebuilding the year";
}

// Writers outside the journal collection (imports, year processes) keep the
// months current too; a line before its entry header counts once both exist.
TEST_F(BalancesTest, LinesWrittenBySqlCountOnceTheirHeaderIsThere)
{
    const QString d = day(3, 10).toString(Qt::ISODate);
    exec(QStringLiteral("INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos) VALUES "
                        "('X1', '1', '1', '1101        ', 70000, 0), ('X1', '1', '1', '4101        ', 0, 70000)"));
    EXPECT_EQ(money(QStringLiteral("SELECT SUM(abs(SaldoActual) + abs(Cargos)) FROM Saldos")), Currency());
    exec(QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha) VALUES ('X1', '1', '1', '%1')").arg(d));
    EXPECT_EQ(money(QStringLiteral("SELECT SaldoActual FROM Saldos WHERE Mes = 12 AND CodigoCuenta = '%1'")
                        .arg(accountCode(u"1"_qs))),
              amount(u"7"));
    EXPECT_EQ(describe(stored()), describe(expected()));
    exec(QStringLiteral("UPDATE Partidas SET Fecha = '%1' WHERE CONTROL = 'X1'").arg(day(7, 1).toString(Qt::ISODate)));
    EXPECT_EQ(describe(stored()), describe(expected()));
    exec(QStringLiteral("UPDATE Detalles SET CodigoCuenta = '1102        ' WHERE CodigoCuenta = '1101        '"));
    EXPECT_EQ(describe(stored()), describe(expected()));
    exec(QStringLiteral("DELETE FROM Partidas WHERE CONTROL = 'X1'"));
    EXPECT_EQ(describe(stored()), describe(expected()));
    EXPECT_EQ(money(QStringLiteral("SELECT SUM(abs(SaldoActual) + abs(Cargos)) FROM Saldos")), Currency());
}

}  // namespace
}  // namespace nv::test
