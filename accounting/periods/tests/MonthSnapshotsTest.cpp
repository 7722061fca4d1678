#include "accounting/periods/SnapshotMonths.h"
#include "accounting/periods/clsPROCHistory.h"
#include "accounting/periods/tests/PeriodsFixture.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "platform/db/QueryStore.h"

#include <random>

namespace nv::test {
namespace {

class MonthSnapshotsTest : public PostedYearTest {
protected:
    // The rows of month m as the month close's stored query gives them from the documents alone.
    QString recomputed(const QString& query, int m) const
    {
        const QString sql = db::QueryStore(*m_year.connection, db::QueryStore::Layout::DataFile).sqlText(query);
        db::Command select(*m_year.connection, u"SELECT * FROM ("_qs + sql + u") ORDER BY 2"_qs);
        const QDate first(2024, m, 1);
        select.bind(u"mMes"_qs, Value(m)).bind(u"mFechaI"_qs, Value(first)).bind(u"mFechaF"_qs,
                                                                                   Value(first.addMonths(1).addDays(-1)));
        db::Recordset rows;
        rows.openStatic(select);
        QStringList out;
        for (; !rows.eof(); rows.moveNext()) {
            QStringList fields;
            // Amounts as the table's columns read them.
            for (int i = 0; i < rows.fieldCount(); ++i)
                fields << (i < 2 ? rows.field(i).toString() : Value(Currency::fromRaw(rows.field(i).toInt64())).toString());
            out << fields.join(u',');
        }
        return out.join(u" | "_qs);
    }
    QString customers(int m) const
    {
        return dump(*m_year.connection, u"SELECT mes, Cuenta, SaldoAnteriorC, CargosC, AbonosC, SaldoAnteriorP, CargosP,"
                                        " AbonosP FROM SaldosCuentas WHERE mes = %1 ORDER BY 2"_qs.arg(m));
    }
    QString articles(int m) const
    {
        return dump(*m_year.connection, u"SELECT mes, CodigoArticulo, SaldoAnterior, Entradas, Salidas FROM SaldosArticulos"
                                        " WHERE mes = %1 ORDER BY 2"_qs.arg(m));
    }
    QString articleQuantities(int m) const
    {
        const QString all = recomputed(u"SQLCierreMensualArticulos"_qs, m);
        const QStringList services = text(u"SELECT group_concat(CodigoArticulo) FROM Articulos WHERE Tipo >= 3"_qs)
                                         .split(u',');
        QStringList rows;
        for (const QString& row : all.split(u" | "_qs)) {
            const QStringList f = row.split(u',');
            const bool service = services.contains(f[1]);
            rows << QStringList{f[0], f[1], service ? u"0"_qs : f[2], service ? u"0"_qs : f[3], service ? u"0"_qs : f[4]}
                        .join(u',');
        }
        return rows.join(u" | "_qs);
    }
    clsPROCHistory month(int m) const
    {
        clsPROCHistory history;
        history.CONNECTION = year();
        history.FECHAINICIAL = QDate(2024, m, 1);
        history.FECHAFINAL = history.FECHAINICIAL.addMonths(1).addDays(-1);
        return history;
    }
    QString snapshots() const
    {
        return dump(*m_year.connection, u"SELECT * FROM SaldosCuentas ORDER BY 1, 2"_qs) + u" # "_qs +
               dump(*m_year.connection, u"SELECT * FROM SaldosArticulos ORDER BY 1, 2"_qs);
    }
};

// Documents posted, changed, voided and removed at random, with payments of
// them: a report's months of customer balances always agree with the
// documents, and the month closes afterwards change nothing. Each month close
// builds on the month before it.
TEST_F(MonthSnapshotsTest, CustomerAndArticleMonthsFollowTheDocuments)
{
    std::mt19937 random(62);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const auto someDay = [&] { return QDate(2024, 1 + pick(12), 1 + pick(28)); };
    QList<TransaccionPtr> open;
    int number = 100;
    for (int step = 0; step < 60; ++step) {
        const int action = open.isEmpty() ? 0 : pick(6);
        SCOPED_TRACE(QStringLiteral("step %1, action %2").arg(step).arg(action).toStdString());
        try {
            if (action <= 1) {
                // Credit purchases bring stock, credit sales and notes take it or return it.
                const QString codigo = QStringList{u"03"_qs, u"01"_qs, u"02"_qs}[pick(3)];
                const QString line = codigo == u"03"_qs ? u"A1:%1:6:0"_qs.arg(1 + pick(9)) : u"A1:1:0:%1"_qs.arg(10 + pick(50));
                auto doc = dated(codigo, QString::number(++number).rightJustified(8), someDay(), {line});
                m_documents.add(doc);
                open << doc;
            } else if (action == 2) {
                TransaccionPtr doc = open[pick(int(open.size()))];
                doc->setFecha(someDay());
                m_documents.Update(doc);
            } else if (action == 3) {
                m_documents.Anular(open.takeAt(pick(int(open.size()))));
            } else if (action == 4) {
                m_documents.Remove(open.takeAt(pick(int(open.size()))));
            } else {
                const TransaccionPtr paid = open[pick(int(open.size()))];
                const bool sale = paid->Codigo()->Codigo() != u"03"_qs;
                auto payer = dated(sale ? u"05"_qs : u"06"_qs, QString::number(++number).rightJustified(8),
                                   std::max(paid->Fecha(), someDay()), {}, u"01"_qs);
                pay(payer, sale ? u"IN"_qs : u"EX"_qs, {{paid, 1}});
                m_documents.add(payer);
            }
        } catch (const NvError&) {
            // A refused write (no stock, a closed balance) leaves everything as it was.
        }
        const int m = 1 + pick(12);
        snapshots::bringCurrent(*m_year.connection, 2024, snapshots::Table::Accounts, m);
        ASSERT_EQ(customers(m), recomputed(u"SQLCierreMensualCuentas"_qs, m));
    }

    for (int m = 1; m <= 12; ++m) {
        snapshots::bringCurrent(*m_year.connection, 2024, snapshots::Table::Articles, m);
        EXPECT_EQ(articles(m), articleQuantities(m)) << m;
    }
    snapshots::bringCurrent(*m_year.connection, 2024, snapshots::Table::Accounts, 12);
    const QString current = snapshots();
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(month(m).CierreMensualCuentas().code, 1);
        EXPECT_EQ(month(m).CierreMensualArticulos().code, 1);
    }
    EXPECT_EQ(snapshots(), current) << "the month closes afterwards change nothing";
}

// A month close of a calendar month reads no document of earlier months:
// earlier months come from their rows, whatever those hold.
TEST_F(MonthSnapshotsTest, AMonthCloseBuildsOnThePreviousMonthsRows)
{
    postYear();
    EXPECT_EQ(month(1).CierreMensualCuentas().code, 1);
    exec(u"UPDATE SaldosCuentas SET SaldoAnteriorC = 1000000 WHERE mes = 1"_qs);
    EXPECT_EQ(month(2).CierreMensualCuentas().code, 1);
    EXPECT_EQ(text(u"SELECT SaldoAnteriorC FROM SaldosCuentas WHERE mes = 2"_qs), u"256");
    // A document of January makes January and every later month be built again.
    m_documents.add(dated(u"01"_qs, u"     900"_qs, QDate(2024, 1, 20), {u"A1:1:0:20"_qs}));
    EXPECT_EQ(rows(u"SaldosCuentas WHERE mes BETWEEN 1 AND 12"_qs), 0);
    snapshots::bringCurrent(*m_year.connection, 2024, snapshots::Table::Accounts, 2);
    EXPECT_EQ(customers(2), recomputed(u"SQLCierreMensualCuentas"_qs, 2));
}

}  // namespace
}  // namespace nv::test
