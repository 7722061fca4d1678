/*
 * Runs report preparations against a small chart of accounts and checks the rows they leave in
 * temporary tables. The fixture loads the chart and stores the SQL files as queries; a test then
 * builds a command, passes it with a scratch store to PrepareReportData and reads the resulting
 * table back in stored order. Other tests read the statement query directly, check which keys are
 * accepted, and print three reports through a scripted dialog. The expected figures all derive
 * from the balances in Chart, so a change there moves them in several tests.
 */
#include "platform/components/ComponentRegistry.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/ReportGroups.h"
#include "reports/engine/tests/ReportTestSupport.h"
#include "reports/prep/PrepareReportData.h"
#include "reports/prep/tests/PrepTestSupport.h"

#include <QFile>

namespace nv::report::test {
namespace {

// Open range bounds, as wide as the padded codes in Chart. In code-point order a blank sorts
// before the digits and U+00FE after them, so every account code lies between the two.
const QString AllFrom = QStringLiteral("            ");
const QString AllTo = QString(12, QChar(0x00FE));

// A chart of format "1123" (level ends 1, 2, 4, 7): title accounts carry
// their children's sums in Saldos, as the monthly close writes them.
const char* const Chart = R"(
CREATE TABLE Tipos (TipoCuenta TEXT, Descripcion TEXT, Naturaleza INTEGER);
CREATE TABLE Catalogo (CodigoCuenta TEXT, NombreCuenta TEXT, TipoCuenta TEXT, TipoMovimiento INTEGER);
CREATE TABLE Saldos (Mes INTEGER, CodigoCuenta TEXT, SaldoAnterior CURRENCY, Cargos CURRENCY, Abonos CURRENCY,
                     SaldoActual CURRENCY);
INSERT INTO Tipos VALUES ('A', 'Activo', 1), ('P', 'Pasivo', 2);
INSERT INTO Catalogo VALUES
  ('1', 'Activo', 'A', 1), ('11', 'Activo corriente', 'A', 1), ('1101', 'Caja', 'A', 1),
  ('1101001', 'Caja general', 'A', 2), ('1101002', 'Caja chica', 'A', 2),
  ('2', 'Pasivo', 'P', 1), ('21', 'Pasivo corriente', 'P', 1), ('2101001', 'Proveedores', 'P', 2);
INSERT INTO Saldos VALUES
  (3, '1', 1000000, 600000, 200000, 1400000), (3, '11', 1000000, 600000, 200000, 1400000),
  (3, '1101', 1000000, 600000, 200000, 1400000), (3, '1101001', 1000000, 500000, 200000, 1300000),
  (3, '1101002', 0, 100000, 0, 100000), (3, '2', -1000000, 0, 400000, -1400000),
  (3, '21', -1000000, 0, 400000, -1400000), (3, '2101001', -1000000, 0, 400000, -1400000);
INSERT INTO Saldos VALUES (2, '1101001', 0, 1000000, 0, 1000000);
UPDATE Catalogo SET CodigoCuenta = printf('%-12s', CodigoCuenta);
UPDATE Saldos SET CodigoCuenta = printf('%-12s', CodigoCuenta);
)";

class PrepareReportDataTest : public ReportFixture {
protected:
    void SetUp() override
    {
        year->executeScript(QString::fromLatin1(Chart));
        // The SQL comes from the query files themselves, so an edit to one of them is tested here
        // without a second copy to keep in step. A file that won't open ends SetUp at the ASSERT,
        // and the test body is then not run.
        for (const char* name : {"SQLRepContabBalanceComprobacion", "SQLRepContabBalanceComprobacionSal",
                                 "SQLRepContabAnexoBalance", "SQLRepContabCatalogo", "SQLRepContabBalanceGeneral"}) {
            QFile file(QStringLiteral(NV_QUERIES_DIR "/") + QString::fromLatin1(name) + QStringLiteral(".sql"));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            storeQuery(QString::fromLatin1(name), QString::fromUtf8(file.readAll()).trimmed());
        }
    }

    static ReportCommand command(qint64 month, const QString& from, const QString& to)
    {
        // The range goes in under two pairs of names because the balance queries take mNumIni and
        // mNumFin while the chart query takes mCuentaI and mCuentaF. One command thus serves every
        // key tested here.
        ReportCommand c;
        // Named in other letter cases than the queries use: binding ignores case.
        c.append({QStringLiteral("MMES"), 3, 0, Value(month)});
        c.append({QStringLiteral("mnumini"), 129, 12, Value(from)});
        c.append({QStringLiteral("mNumFin"), 129, 12, Value(to)});
        c.append({QStringLiteral("mCuentaI"), 129, 12, Value(from)});
        c.append({QStringLiteral("mCuentaF"), 129, 12, Value(to)});
        return c;
    }

    // The table's rows in stored order, one text each.
    QStringList rows(const QString& table, const QString& columns)
    {
        QStringList out;
        db::Recordset r;
        // Ordering by rowid shows the order in which rows were inserted, which is what the print
        // order tests compare; sorting by code here would hide a wrong order. The columns text is
        // an SQL expression pasted in as it stands. A NULL in any part makes the whole joined text
        // NULL, so columns must hold 0 rather than NULL to match.
        r.openStatic(db::Command(*year, QStringLiteral("SELECT trim(CodigoCuenta) || '|' || %1 FROM temp.\"%2\" ORDER BY rowid")
                                            .arg(columns, table)));
        for (; !r.eof(); r.moveNext())
            out << r.field(0).textOr();
        return out;
    }
};

// One run of a preparation: the key, the level ends, the month and range for the command, then the
// SQL expression to read back and the rows it should give. Each expected row starts with the
// trimmed account code, which rows() puts in front.
struct PrepCase {
    const char* key;
    std::array<qint16, 10> levelEnd;
    qint64 month;
    QString from, to;
    const char* columns;
    QStringList expected;
};

TEST_F(PrepareReportDataTest, EachKeyFillsItsTableInPrintOrder)
{
    // The last four columns are filled for movement accounts only, so that adding them up doesn't
    // count a child again in its titles. Account 2101001 is stored with a balance of -1400000 and
    // has nature 2, so it reads 1400000 in Saldos and again in SaldoAcreedor, while its title 21
    // has 0 there.
    const char* sums = "SalAnt || '|' || Cargos || '|' || Abonos || '|' || Saldos || '|' || Cargosm || '|' || Abonosm"
                       " || '|' || SaldoDeudor || '|' || SaldoAcreedor";
    const char* levels = "Naturaleza || '|' || Nivel1 || '|' || Nivel2 || '|' || Nivel3 || '|' || Nivel4 || '|' || Nivel5";
    // The spare ends repeat 7, yet a seven-character code counts as level 4, the first end it
    // matches. Levels fill the columns from the deepest up: level 4 goes to Nivel1, level 3 to
    // Nivel2, level 2 to Nivel3, and level 1 to both Nivel4 and Nivel5.
    const std::array<qint16, 10> short4{1, 2, 4, 7, 7, 7, 7, 7, 7, 7};
    // Here 7 is the third end, so 1101001 moves from Nivel1 to Nivel2. The four characters of 1101
    // match no end, and its levels stay 0.
    const std::array<qint16, 10> wide3{3, 5, 7, 9, 11, 13, 15, 17, 19, 21};
    const PrepCase cases[] = {
        // Only movement accounts add into the balance columns; credits print in their own sign.
        {"BalanceSumasSaldos", short4, 3, AllFrom, AllTo, sums,
         {"1|1000000|600000|200000|1400000|0|0|0|0", "11|1000000|600000|200000|1400000|0|0|0|0",
          "1101|1000000|600000|200000|1400000|0|0|0|0", "1101001|1000000|500000|200000|1300000|500000|200000|1300000|0",
          "1101002|0|100000|0|100000|100000|0|100000|0", "2|1000000|0|400000|1400000|0|0|0|0",
          "21|1000000|0|400000|1400000|0|0|0|0", "2101001|1000000|0|400000|1400000|0|400000|0|1400000"}},
        // A range of codes as typed, and one code alone.
        {"BalanceSumasSaldos", short4, 3, QStringLiteral("1101"), QStringLiteral("1101002"), "Saldos",
         {"1101|1400000", "1101001|1300000", "1101002|100000"}},
        {"BalanceSumasSaldos", short4, 3, QStringLiteral("2101001"), QStringLiteral("2101001"), "Saldos",
         {"2101001|1400000"}},
        // Another month reads its own balances; accounts without a row read 0.
        {"BalanceSumasSaldos", short4, 2, QStringLiteral("11"), QStringLiteral("1101001"), "Saldos || '|' || Cargos",
         {"11|0|0", "1101|0|0", "1101001|1000000|1000000"}},
        // Levels follow the level ends, grouped by nature.
        {"BalanceSaldosCascada", short4, 3, AllFrom, AllTo, levels,
         {"1|1|0|0|0|1400000|1400000", "11|1|0|0|1400000|0|0", "1101|1|0|1400000|0|0|0",
          "1101001|1|1300000|0|0|0|0", "1101002|1|100000|0|0|0|0", "2|2|0|0|0|1400000|1400000",
          "21|2|0|0|1400000|0|0", "2101001|2|1400000|0|0|0|0"}},
        // With ends 3, 5, 7 only the seven-character codes have a level.
        {"BalanceSaldosCascada", wide3, 3, QStringLiteral("1101"), QStringLiteral("1101001"), levels,
         {"1101|1|0|0|0|0|0", "1101001|1|0|1300000|0|0|0"}},
        // The chart in code order with its type's name.
        {"CatalogoCuentas", short4, 3, QStringLiteral("1101"), QStringLiteral("2"), "NombreCuenta || '|' || Descripcion",
         {"1101|Caja|Activo", "1101001|Caja general|Activo", "1101002|Caja chica|Activo", "2|Pasivo|Pasivo"}},
        {"AnexoBalance", short4, 3, AllFrom, AllTo, "Saldos",
         {"1101001|1300000", "1101002|100000", "2101001|1400000"}},
    };
    for (const PrepCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.from.toStdString());
        // A store for each case, alive until the rows have been read, since the table belongs to
        // it. The check after the loop expects that no scratch table outlives its store.
        ScratchStore scratch(*year);
        ReportCommand cmd = command(c.month, c.from, c.to);
        clsParameters items;
        const PreparedData data = PrepareReportData(QString::fromLatin1(c.key), cmd, items, scratch, {c.levelEnd});
        // Must be an ASSERT: first() on an empty list is not allowed.
        ASSERT_EQ(data.tables.size(), 1);
        EXPECT_EQ(rows(data.tables.first(), QString::fromLatin1(c.columns)), c.expected);
    }
    EXPECT_EQ(scratchTables(*year), 0);
}

// The statements read every account, codes blank-padded as the designs'
// formulas look them up, amounts in the sign of the account's nature.
TEST_F(PrepareReportDataTest, TheStatementQueryGivesEachAccountsMonthBalances)
{
    ReportCommand cmd;
    cmd.append({QStringLiteral("mMes"), 3, 0, Value(qint64(3))});
    // Binds and reads the stored query directly, with no scratch table between. Account 1101001
    // also has a February row, so its single March line shows that the month is applied.
    const DataLevel level = readLevel(
        cmd.bound(*year, db::QueryStore(*year, db::QueryStore::Layout::DataFile).sqlText(u"SQLRepContabBalanceGeneral"_qs)),
        QStringLiteral("Detalles"));
    QStringList got;
    // Cells are taken by position, and the check of level.columns below is what ties positions 2
    // and 3 to Saldos and salant.
    for (const std::vector<Value>& row : level.rows)
        got << QStringLiteral("[%1]|%2|%3").arg(row.at(0).textOr(), row.at(2).textOr(), row.at(3).textOr());
    EXPECT_EQ(level.columns, (QStringList{u"CodigoCuenta"_qs, u"NombreCuenta"_qs, u"Saldos"_qs, u"salant"_qs}));
    EXPECT_EQ(got, (QStringList{u"[1           ]|1400000|1000000"_qs, u"[11          ]|1400000|1000000"_qs,
                                u"[1101        ]|1400000|1000000"_qs, u"[1101001     ]|1300000|1000000"_qs,
                                u"[1101002     ]|100000|0"_qs, u"[2           ]|1400000|1000000"_qs,
                                u"[21          ]|1400000|1000000"_qs, u"[2101001     ]|1400000|1000000"_qs}));
}

TEST_F(PrepareReportDataTest, AnUnknownKeyRunsNothing)
{
    // Keys must match exactly: another letter case or a trailing blank is enough to make one
    // unknown. The error has to come before any table is made, hence the look at the scratch store
    // after the throw.
    for (const char* key : {"balancesumassaldos", "BalanceSumasSaldos ", "", "librodiario"}) {
        ScratchStore scratch(*year);
        ReportCommand cmd = command(3, AllFrom, AllTo);
        clsParameters items;
        EXPECT_THROW(PrepareReportData(QString::fromLatin1(key), cmd, items, scratch, {}), NvError) << key;
        EXPECT_TRUE(scratch.tables().isEmpty()) << key;
    }
}

TEST_F(PrepareReportDataTest, EveryKeyIsACatalogueProcedure)
{
    QStringList procedures;
    for (const CatalogueEntry& entry : reportCatalogue())
        procedures << entry.procedure;
    // The journal-entry print reaches its key without a catalogue report.
    procedures << QStringLiteral("PartidaContable");
    // Checked one way only: a key needs a procedure, but a catalogue procedure without a
    // preparation passes.
    for (const QString& key : preparationKeys())
        EXPECT_TRUE(procedures.contains(key)) << key.toStdString();
}

// The reports run end to end from a scripted dialog over the registered keys.
TEST_F(PrepareReportDataTest, TheReportsPrintTheirFigures)
{
    struct RunCase {
        const char* report;
        QStringList texts;
    };
    // Stored amounts are 10000 times the printed ones: 1300000 prints as 130.00. The 280.00 of the
    // annex equals its three movement accounts together, 130.00 + 10.00 + 140.00.
    const RunCase cases[] = {
        {"BalanceSumasSaldos", {"BALANCE DE COMPROBACION", "Caja general", "130.00", "140.00"}},
        {"BalanceSaldosCascada", {"BALANCE DE COMPROBACION", "Proveedores", "140.00"}},
        {"AnexoBalance", {"ANEXO AL BALANCE", "Caja chica", "10.00", "280.00"}},
    };
    ReportRegistry registry;
    // The level ends reach the preparations through this callback, not through the dialog; they
    // are those of the chart's format, as in short4 above.
    registerReportPreparations(registry, [] { return PrepContext{{1, 2, 4, 7, 7, 7, 7, 7, 7, 7}}; });
    registry.addDialog(QStringLiteral("frmdlgMesesCatalogo"), [] {
        auto dialog = std::make_unique<ScriptedDialog>();
        dialog->item("mMes", 1, Value(qint64(3)), 3)
            .item("mNumIni", 1, Value(AllFrom), 129, 12)
            .item("mNumFin", 1, Value(AllTo), 129, 12);
        return dialog;
    });
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.report);
        expectPrinted(QString::fromLatin1(c.report), registry, context(), *reporter, c.texts);
    }
}

}  // namespace
}  // namespace nv::report::test
