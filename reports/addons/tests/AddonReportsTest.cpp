#include "reports/addons/AddonReports.h"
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

}  // namespace
}  // namespace nv::report::addons
