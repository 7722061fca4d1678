#include "reports/addons/AddonReports.h"
#include "reports/addons/CashDayBook.h"
#include "reports/addons/tests/ScriptedPresenter.h"
#include "reports/prep/tests/PrepTestSupport.h"

#include "platform/components/ComponentRegistry.h"

namespace nv::report::addons {
namespace {

class RecordingOutput : public ReportOutput {
public:
    QStringList runs;
    void preview(std::shared_ptr<clsVirtualPrinter>, const QString& title) override { runs << QStringLiteral("preview ") + title; }
    void print(clsVirtualPrinter&) override { runs << QStringLiteral("print"); }
};

class AddonReportsTest : public test::PrepFixture {
protected:
    void SetUp() override
    {
        PrepFixture::SetUp();
        setDialogPresenter(presenter);
        exec(QStringLiteral(
            "INSERT INTO TipoTransaccion (Codigo, Naturaleza, Appcxc, AppPercepcion, IsRetencion) VALUES ('FC', 2, 1, 0, 0);"
            "INSERT INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('30', 'Credito', 30);"
            "INSERT INTO Cuentas (Cuenta, Nombre) VALUES ('        C1', 'Cliente Uno');"
            "INSERT INTO Transaccion (Codigo, CONTROL, Numero, Fecha, Cuenta, FormaPago, ValorBruto) VALUES "
            "('FC', 'K1', '1', '2024-05-01', '        C1', '30', 1000000);"));
        registerAddonReports(components, services());
    }
    void TearDown() override { setDialogPresenter(nullptr); }

    AddonServices services()
    {
        return {[this] { return context(); }, [this] { return &output; }, [] { return 2024; }};
    }

    int scratchTablesLeft()
    {
        db::Recordset r;
        r.openStatic(db::Command(*year, QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE type = 'table'")));
        return r.field(0).toInt32();
    }

    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    RecordingOutput output;
    ComponentRegistry components;
};

TEST_F(AddonReportsTest, AgeingShowsItsDialogOnceAndLeavesNoScratchTable)
{
    const struct {
        qint16 button;
        QStringList runs;
    } cases[] = {
        {gdButtonPreview, {"preview ANTIGUEDAD DE SALDOS (SALDOS A LA FECHA 30/06/2024)"}},
        {gdButtonPrint, {"print"}},
        {gdButtonClose, {}},
        {-1, {}},
    };
    for (const auto& c : cases) {
        output.runs.clear();
        presenter->shown = 0;
        presenter->presses = {{c.button, {{QStringLiteral("FECHA"), dateAnswer(QDate(2024, 6, 30))}}}};
        auto report = components.create(QStringLiteral("TQRPT16.repNVCXCAntiguedadAFecha"));
        auto* addon = dynamic_cast<AddonReportFrame*>(report.get());
        ASSERT_NE(addon, nullptr);
        clsParameters bag;
        bag.add(bag.CreateParameter(QStringLiteral("lblNombreEmpresa"), 129, Value(QStringLiteral("Mi Tienda"))));
        addon->Showme(year, bag, 1);
        EXPECT_EQ(presenter->shown, 1) << c.button;
        EXPECT_EQ(output.runs, c.runs) << c.button;
        EXPECT_EQ(addon->lastChoice(), std::max<qint16>(c.button, 0));
        EXPECT_EQ(reporter->reports().size(), 0u);
        EXPECT_EQ(scratchTablesLeft(), 0);
    }
}

TEST_F(AddonReportsTest, CashBookRefusesAnInvalidRangeAndRunsAValidOne)
{
    storeQuery(QStringLiteral("SQLRepContabLibroDiarioMayor"),
               QStringLiteral("-- columns: codigocuenta text, nombrecuenta text, naturaleza integer, SalAnt amount, "
                              "Fecha date, cargos amount, abonos amount\n"
                              "SELECT '110         ' AS codigocuenta, 'Caja' AS nombrecuenta, 1 AS naturaleza, "
                              "1000000 AS SalAnt, NULL AS Fecha, NULL AS cargos, NULL AS abonos "
                              "WHERE :mMes > 0 AND :mLenMayor >= 0 AND :mNumIni < :mNumFin"));
    presenter->presses = {
        {gdButtonPreview, {{QStringLiteral("FECHAI"), dateAnswer(QDate(2024, 3, 5))},
                           {QStringLiteral("FECHAF"), dateAnswer(QDate(2024, 3, 1))}}},
        {gdButtonPreview, {{QStringLiteral("FECHAF"), dateAnswer(QDate(2024, 3, 9))}}}};
    auto report = components.create(QStringLiteral("TQRPT16.repNVCONCajaDiarioMayor"));
    clsParameters bag;
    bag.add(bag.CreateParameter(QStringLiteral("MAYORSIZE"), 3, Value(qint64(3))));
    dynamic_cast<AddonReport&>(*report).Showme(year, bag, 1);
    EXPECT_EQ(presenter->refusals, QStringList{QStringLiteral("La fecha inicial no puede ser mayor que la fecha final")});
    EXPECT_EQ(output.runs, QStringList{QStringLiteral("preview LIBRO CAJA - DIARIO - MAYOR")});
    EXPECT_EQ(reporter->reports().size(), 0u);
    EXPECT_EQ(scratchTablesLeft(), 0);
}


TEST_F(AddonReportsTest, BankBookAsksPeriodAndAccountAndRefusesALongCode)
{
    exec(QStringLiteral(
        "INSERT INTO Efectivos (Efectivo, Nombre) VALUES ('B1', 'Banco Uno');"
        "INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('IN', 'Cobros', 1);"
        "INSERT INTO TipoTransaccion (Codigo, Nombre) VALUES ('05', 'Remesa');"
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, CuentaEfectivo, CodigoFlujo, ValorBruto) VALUES "
        "('D1', '05', '1', '2024-03-05', 'B1', 'IN', 500000);"));
    const auto typed = [](const char* code) {
        ControlAnswer a;
        a.text = QString::fromLatin1(code);
        return a;
    };
    const struct {
        QList<ScriptedPresenter::Press> presses;
        QStringList refusals;
        QStringList runs;
    } cases[] = {
        {{{gdButtonPreview, {}}}, {}, {"preview LIBRO DE BANCOS"}},
        {{{gdButtonPrint, {{QStringLiteral("CodigoBanco"), typed(" B1 ")}}}}, {}, {"print"}},
        {{{gdButtonPreview, {{QStringLiteral("CodigoBanco"), typed("B12")}}}, {gdButtonClose, {}}},
         {"Cuenta de efectivo no valida"}, {}},
        {{{gdButtonPreview, {{QStringLiteral("CodigoBanco"), typed("  ")}}}, {-1, {}}}, {"Cuenta de efectivo no valida"}, {}},
    };
    for (const auto& c : cases) {
        output.runs.clear();
        presenter->refusals.clear();
        presenter->presses = c.presses;
        presenter->presses.first().changes.insert(QStringLiteral("FECINI"), dateAnswer(QDate(2024, 3, 1)));
        auto report = components.create(QStringLiteral("TQRPT16.repNVCHQLibroBancos"));
        clsParameters bag;
        bag.add(bag.CreateParameter(QStringLiteral("lblNombreEmpresa"), 1, Value(QStringLiteral("Mi Tienda"))));
        dynamic_cast<AddonReport&>(*report).Showme(year, bag, 1);
        EXPECT_EQ(presenter->refusals, c.refusals);
        EXPECT_EQ(output.runs, c.runs);
        EXPECT_EQ(reporter->reports().size(), 0u);
        EXPECT_EQ(scratchTablesLeft(), 0);
    }
}
}  // namespace
}  // namespace nv::report::addons

namespace nv::report::addons {
namespace {

// The year's ledger query gives one row per entry: entries of one day add up,
// earlier ones fold into the opening.
TEST_F(AddonReportsTest, DayLedgerFromTheYearsLedgerQuery)
{
    exec(QStringLiteral(
        "INSERT INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES ('A', 'Activo', 1);"
        "INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) VALUES "
        "('110         ', 'Caja', 'A', 1), ('11001       ', 'Caja general', 'A', 2), ('120         ', 'Banco', 'A', 1);"
        "INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) VALUES "
        "(3, '110         ', 1000000, 0, 0, 0);"
        "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Congra) VALUES "
        "('P1', '1', '3', '2024-03-01', 'a'), ('P2', '2', '3', '2024-03-03', 'b'), ('P3', '3', '3', '2024-03-03', 'c');"
        "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos) VALUES "
        "('P1', '1', '3', '11001       ', 200000, 0), ('P2', '2', '3', '11001       ', 50000, 0),"
        "('P3', '3', '3', '11001       ', 0, 20000);"));
    clsParameters bag;
    bag.add(bag.CreateParameter(QStringLiteral("FECHAI"), 1, Value(QDate(2024, 3, 2)), 0, {}, 7));
    bag.add(bag.CreateParameter(QStringLiteral("FECHAF"), 1, Value(QDate(2024, 3, 4)), 0, {}, 7));
    bag.add(bag.CreateParameter(QStringLiteral("MAYORSIZE"), 3, Value(qint64(3)), 0, {}, 0));
    const QString table = stoProcConCajaDiarioMayor().GenerateDataforReport(*scratch, bag);
    EXPECT_EQ(rows(table, QStringLiteral("Fecha, trim(CodigoCuenta), SaldoAnterior, Debe, Haber, SaldoActual")),
              QStringList({"2024-03-02|110|1200000|0|0|1200000", "2024-03-03|110|1200000|50000|20000|1230000",
                           "2024-03-04|110|1230000|0|0|1230000"}));
}

TEST_F(AddonReportsTest, JournalEntryPrintKeepsItsEntryBetweenRuns)
{
    exec(QStringLiteral(
        "INSERT INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES ('A', 'Activo', 1);"
        "INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) VALUES "
        "('110         ', 'Caja', 'A', 1), ('11001       ', 'Caja general', 'A', 2), ('210         ', 'Bancos', 'A', 2);"
        "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Congra) VALUES ('P1', '       7', '3', '2024-03-15', 'Pago');"
        "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos) VALUES "
        "('P1', '       7', '3', '11001       ', 1000000, 0), ('P1', '       7', '3', '210         ', 0, 1000000);"));
    auto report = components.create(QStringLiteral("TQRPT16.repNVConPartidaContable"));
    auto& entry = dynamic_cast<AddonReport&>(*report);
    clsParameters none;
    entry.Showme(year, none, 1);  // no entry given yet: nothing
    EXPECT_TRUE(output.runs.isEmpty());

    clsParameters missing;
    missing.add(missing.CreateParameter(QStringLiteral("ControlPartida"), 1, Value(QStringLiteral("P9"))));
    entry.Showme(year, missing, 1);  // an entry without lines: nothing
    EXPECT_TRUE(output.runs.isEmpty());

    clsParameters bag;
    bag.add(bag.CreateParameter(QStringLiteral("ControlPartida"), 1, Value(QStringLiteral("P1"))));
    bag.add(bag.CreateParameter(QStringLiteral("FormatoDeCuenta"), 1, Value(QStringLiteral("322222"))));
    entry.Showme(year, bag, 2);
    entry.Showme(year, none, 1);  // the same entry again
    entry.Showme(year, none, 5);  // any other destination previews
    EXPECT_EQ(output.runs, QStringList({"print", "preview PARTIDA CONTABLE", "preview PARTIDA CONTABLE"}));
    EXPECT_EQ(reporter->reports().size(), 0);
    EXPECT_EQ(scratchTablesLeft(), 0);
}

}  // namespace
}  // namespace nv::report::addons
