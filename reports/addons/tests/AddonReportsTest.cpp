#include "reports/addons/AddonReports.h"
#include "reports/addons/CashDayBook.h"
#include "reports/addons/tests/ScriptedPresenter.h"
#include "reports/layouts/ReportPages.h"
#include "reports/prep/tests/PrepTestSupport.h"
#include "printing/preview/tests/PrintRecorders.h"

#include "platform/components/ComponentRegistry.h"

namespace nv::report::addons {
namespace {

class RecordingOutput : public ReportOutput {
public:
    QStringList runs;
    std::shared_ptr<clsVirtualPrinter> last;
    void preview(std::shared_ptr<clsVirtualPrinter> pages, const QString& title) override
    {
        runs << QStringLiteral("preview ") + title;
        last = std::move(pages);
    }
    bool sendToPrinter = false;
    void print(clsVirtualPrinter& pages) override
    {
        runs << QStringLiteral("print");
        if (sendToPrinter)
            pages.SendToPrinterA1();
    }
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
        return {[this] {
                    ReportContext c = context();
                    c.topMarginMm = margin;
                    c.leftMarginMm = qint16(margin / 5);
                    if (printer)
                        c.printServices.backend = printer;
                    return c;
                },
                [this] { return &output; }, [] { return 2024; }};
    }

    // The year's ledger query replaced by one of a single account with its opening.
    void storeOneAccountLedger()
    {
        storeQuery(QStringLiteral("SQLRepContabLibroDiarioMayor"),
                   QStringLiteral("-- columns: codigocuenta text, nombrecuenta text, naturaleza integer, SalAnt amount, "
                                  "Fecha date, cargos amount, abonos amount\n"
                                  "SELECT '110         ' AS codigocuenta, 'Caja' AS nombrecuenta, 1 AS naturaleza, "
                                  "1000000 AS SalAnt, NULL AS Fecha, NULL AS cargos, NULL AS abonos "
                                  "WHERE :mMes > 0 AND :mLenMayor >= 0 AND :mNumIni < :mNumFin"));
    }

    int scratchTablesLeft()
    {
        db::Recordset r;
        r.openStatic(db::Command(*year, QStringLiteral("SELECT count(*) FROM sqlite_temp_master WHERE type = 'table'")));
        return r.field(0).toInt32();
    }

    std::shared_ptr<ScriptedPresenter> presenter = std::make_shared<ScriptedPresenter>();
    RecordingOutput output;
    qint16 margin = 0;  // the shell's current margins
    std::shared_ptr<nv::test::RecordingBackend> printer;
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

// Each run takes the margins the shell holds when it starts; a left margin
// narrower than what printers leave unprinted gives way to that border.
TEST_F(AddonReportsTest, MarginsAreTheShellsWhenTheRunStarts)
{
    auto report = components.create(QStringLiteral("TQRPT16.repNVCXCAntiguedadAFecha"));
    const struct {
        qint16 current;
        qint32 left;
    } cases[] = {{50, marginTwips(10)}, {40, marginTwips(8)}, {0, report::PrintableBorder}, {10, report::PrintableBorder}};
    for (const auto& c : cases) {
        margin = c.current;
        presenter->presses = {{gdButtonPreview, {{QStringLiteral("FECHA"), dateAnswer(QDate(2024, 6, 30))}}}};
        dynamic_cast<AddonReport&>(*report).Showme(year, {}, 1);
        ASSERT_NE(output.last, nullptr);
        EXPECT_EQ(output.last->TopMargin(), marginTwips(c.current)) << c.current;
        EXPECT_EQ(output.last->LeftMargin(), c.left) << c.current;
    }
}

TEST_F(AddonReportsTest, CashBookRefusesAnInvalidRangeAndRunsAValidOne)
{
    storeOneAccountLedger();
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

// The bank and cash books name their pages, and so the file they print to, by
// the report's name and month, as the other books do.
TEST_F(AddonReportsTest, BooksNameTheirPagesByReportAndMonth)
{
    storeOneAccountLedger();
    const struct {
        const char* component;
        const char* name;
        const char* from;
        const char* to;
    } cases[] = {{"TQRPT16.repNVCHQLibroBancos", "Libro de Bancos", "FECINI", "FECFIN"},
                 {"TQRPT16.repNVCONCajaDiarioMayor", "Libro Caja, Diario y Mayor", "FECHAI", "FECHAF"}};
    for (const auto& c : cases) {
        output.last.reset();
        presenter->presses = {{gdButtonPreview, {{QString::fromLatin1(c.from), dateAnswer(QDate(2024, 3, 1))},
                                                 {QString::fromLatin1(c.to), dateAnswer(QDate(2024, 3, 31))}}}};
        auto report = components.create(QString::fromLatin1(c.component));
        auto& addon = dynamic_cast<AddonReport&>(*report);
        addon.setDocumentName(QString::fromLatin1(c.name));
        clsParameters bag;
        bag.add(bag.CreateParameter(QStringLiteral("MAYORSIZE"), 3, Value(qint64(3))));
        addon.Showme(year, bag, 1);
        ASSERT_NE(output.last, nullptr) << c.name;
        EXPECT_EQ(output.last->DocumentName(), QString::fromLatin1(c.name) + QStringLiteral(" 2024-03"));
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
    EXPECT_EQ(output.last->DocumentName(), u"PARTIDA CONTABLE 7 2024-03-15"_qs) << "the file proposed is named by the entry";
    EXPECT_EQ(reporter->reports().size(), 0);
    EXPECT_EQ(scratchTablesLeft(), 0);
}

}  // namespace
}  // namespace nv::report::addons

namespace nv::report::addons {
namespace {

// What each book lays out, band by band, for the cases its figures turn on.
class AddonBandsTest : public AddonReportsTest {
protected:
    QString run(const char* component, QList<ScriptedPresenter::Press> presses, const clsParameters& bag = {})
    {
        presenter->presses = std::move(presses);
        auto report = components.create(QString::fromLatin1(component));
        auto& frame = dynamic_cast<AddonReportFrame&>(*report);
        frame.Showme(year, bag, 1);
        EXPECT_EQ(reporter->reports().size(), 0u);
        EXPECT_EQ(scratchTablesLeft(), 0);
        return frame.lastBands();
    }
};

TEST_F(AddonBandsTest, BankBookBalancesAndTotals)
{
    exec(QStringLiteral(
        "INSERT INTO Efectivos (Efectivo, Nombre) VALUES ('B1', 'Banco Uno'), ('B2', 'Caja Chica');"
        "INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('IN', 'Cobros', 1), ('OU', 'Pagos', 2);"
        "INSERT INTO TipoTransaccion (Codigo, Nombre) VALUES ('96', 'Saldo inicial'), ('05', 'Remesa'), ('06', 'Cheque');"
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, CuentaEfectivo, CodigoFlujo, Nombre, ValorBruto) VALUES "
        "('S1', '96', '1', '2024-01-01', 'B1', '', 'Apertura', 1000000),"
        "('D1', '05', '7', '2024-03-04', 'B1', 'IN', 'Cliente', 500000),"
        "('C1', '06', '8', '2024-03-10', 'B1', 'OU', 'Proveedor', 300000),"
        "('C2', '06', '9', '2024-03-20', 'B2', 'OU', 'Gastos', 125000);"));
    ControlAnswer all;
    all.index = 0;
    all.text = QStringLiteral("Todas las cuentas");
    const QString bands = run("TQRPT16.repNVCHQLibroBancos",
                              {{gdButtonPreview,
                                {{QStringLiteral("FECINI"), dateAnswer(QDate(2024, 3, 1))},
                                 {QStringLiteral("FECFIN"), dateAnswer(QDate(2024, 3, 31))},
                                 {QStringLiteral("CodigoBanco"), all}}}});
    // The balance runs 100.00, 150.00, 120.00; an account without an opening starts at 0; zero amounts
    // print blank on lines and as 0.00 in totals.
    EXPECT_EQ(bands.toStdString(), "GH0: B1 ; Banco Uno\n"
                                   "D: 04/03/2024 ; 7 ; Remesa ; Cliente ; 50.00 ;   ; 150.00\n"
                                   "D: 10/03/2024 ; 8 ; Cheque ; Proveedor ;   ; 30.00 ; 120.00\n"
                                   "GF0: Total Cuenta ; 50.00 ; 30.00\n"
                                   "GH0: B2 ; Caja Chica\n"
                                   "D: 20/03/2024 ; 9 ; Cheque ; Gastos ;   ; 12.50 ; (12.50)\n"
                                   "GF0: Total Cuenta ; 0.00 ; 12.50\n"
                                   "RF: Total Acumulado ; 50.00 ; 42.50\n");
}

// "Imprimir" sends the book to the current printer as one job, without asking.
TEST_F(AddonBandsTest, BankBookPrintsOneJob)
{
    exec(QStringLiteral(
        "INSERT INTO Efectivos (Efectivo, Nombre) VALUES ('B1', 'Banco Uno');"
        "INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('IN', 'Cobros', 1);"
        "INSERT INTO TipoTransaccion (Codigo, Nombre) VALUES ('05', 'Remesa');"
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, CuentaEfectivo, CodigoFlujo, Nombre, ValorBruto) VALUES "
        "('D1', '05', '7', '2024-03-04', 'B1', 'IN', 'Cliente', 500000);"));
    printer = std::make_shared<nv::test::RecordingBackend>();
    printer->installed = {QStringLiteral("Oficina")};
    output.sendToPrinter = true;
    run("TQRPT16.repNVCHQLibroBancos", {{gdButtonPrint, {{QStringLiteral("FECINI"), dateAnswer(QDate(2024, 3, 1))}}}});
    ASSERT_EQ(printer->jobs->size(), 1u);
    EXPECT_EQ(printer->jobs->front().target.printerName, QStringLiteral("Oficina"));
    const QString page = printer->pagesOf(0).join(u'\n');
    for (const char* text : {"LIBRO DE BANCOS", "Banco Uno", "Cliente", "50.00", "Total Acumulado"})
        EXPECT_TRUE(page.contains(QString::fromLatin1(text))) << text;
}

// Beside the date of issue, each page names the period asked for.
TEST_F(AddonBandsTest, BankBookPagesNameThePeriodAsked)
{
    exec(QStringLiteral("INSERT INTO Efectivos (Efectivo, Nombre) VALUES ('B1', 'Banco Uno');"));
    printer = std::make_shared<nv::test::RecordingBackend>();
    printer->installed = {QStringLiteral("Oficina")};
    output.sendToPrinter = true;
    run("TQRPT16.repNVCHQLibroBancos", {{gdButtonPrint,
                                         {{QStringLiteral("FECINI"), dateAnswer(QDate(2024, 3, 1))},
                                          {QStringLiteral("FECFIN"), dateAnswer(QDate(2024, 3, 31))}}}});
    ASSERT_EQ(printer->jobs->size(), 1u);
    EXPECT_TRUE(printer->pagesOf(0).join(u'\n').contains(QStringLiteral("Periodo: 01/03/2024 Al 31/03/2024")));
}

TEST_F(AddonBandsTest, AgeingBucketsFromZeroToNinetyOneDays)
{
    QString documents;
    int n = 0;
    for (const int days : {0, 30, 31, 45, 46, 60, 61, 90, 91}) {
        ++n;
        documents += QStringLiteral(",('FC', 'A%1', '%1', '%2', '        C1', '30', %3)")
                         .arg(n)
                         .arg(QDate(2024, 6, 30).addDays(-days).toString(Qt::ISODate))
                         .arg(n * 10000);
    }
    exec(QStringLiteral("INSERT INTO Transaccion (Codigo, CONTROL, Numero, Fecha, Cuenta, FormaPago, ValorBruto) VALUES ")
         + documents.mid(1));
    const QString bands =
        run("TQRPT16.repNVCXCAntiguedadAFecha", {{gdButtonPreview, {{QStringLiteral("FECHA"), dateAnswer(QDate(2024, 6, 30))}}}});
    // Document n is 1, 30, 31, 45, 46, 60, 61, 90 or 91 days old and owes n; the fixture's own
    // document (100.00) is 60 days old. Overdue only past the term's 30 days.
    EXPECT_EQ(bands.toStdString(), "GH0: ** ;         C1 ; Cliente Uno\n"
                                   "D: 31/03/2024 ; 9 ; Credito ;  ;  ;  ;  ; 9.00 ; 9.00 ; Vencida\n"
                                   "D: 01/04/2024 ; 8 ; Credito ;  ;  ;  ; 8.00 ;  ; 8.00 ; Vencida\n"
                                   "D: 30/04/2024 ; 7 ; Credito ;  ;  ;  ; 7.00 ;  ; 7.00 ; Vencida\n"
                                   "D: 01/05/2024 ; 6 ; Credito ;  ;  ; 6.00 ;  ;  ; 6.00 ; Vencida\n"
                                   "D: 01/05/2024 ; 1 ; Credito ;  ;  ; 100.00 ;  ;  ; 100.00 ; Vencida\n"
                                   "D: 15/05/2024 ; 5 ; Credito ;  ;  ; 5.00 ;  ;  ; 5.00 ; Vencida\n"
                                   "D: 16/05/2024 ; 4 ; Credito ;  ; 4.00 ;  ;  ;  ; 4.00 ; Vencida\n"
                                   "D: 30/05/2024 ; 3 ; Credito ;  ; 3.00 ;  ;  ;  ; 3.00 ; Vencida\n"
                                   "D: 31/05/2024 ; 2 ; Credito ; 2.00 ;  ;  ;  ;  ; 2.00 ; \n"
                                   "D: 30/06/2024 ; 1 ; Credito ; 1.00 ;  ;  ;  ;  ; 1.00 ; \n"
                                   "GF0: ** Sub-Total ; 3.00 ; 7.00 ; 111.00 ; 15.00 ; 9.00 ; 145.00\n"
                                   "RF: Total General ; 3.00 ; 7.00 ; 111.00 ; 15.00 ; 9.00 ; 145.00\n");
}

// Each day of the range prints the account's balance before and after its
// movements; the day's rows add up.
TEST_F(AddonBandsTest, CashBookDaysWithAndWithoutMovements)
{
    exec(QStringLiteral(
        "INSERT INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES ('A', 'Activo', 1);"
        "INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) VALUES "
        "('110         ', 'Caja', 'A', 1), ('11001       ', 'Caja general', 'A', 2);"
        "INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) VALUES "
        "(3, '110         ', 1000000, 0, 0, 0);"
        "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Congra) VALUES "
        "('P1', '1', '3', '2024-03-03', 'a'), ('P2', '2', '3', '2024-03-03', 'b');"
        "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos) VALUES "
        "('P1', '1', '3', '11001       ', 500000, 0), ('P2', '2', '3', '11001       ', 0, 200000);"));
    clsParameters bag;
    bag.add(bag.CreateParameter(QStringLiteral("MAYORSIZE"), 3, Value(qint64(3))));
    const QString bands = run("TQRPT16.repNVCONCajaDiarioMayor",
                              {{gdButtonPreview,
                                {{QStringLiteral("FECHAI"), dateAnswer(QDate(2024, 3, 2))},
                                 {QStringLiteral("FECHAF"), dateAnswer(QDate(2024, 3, 4))}}}},
                              bag);
    EXPECT_EQ(bands.toStdString(), "GH0: ** ; 02/03/2024\n"
                                   "D: 110          ; Caja ; 100.00 ; 0.00 ; 0.00 ; 100.00\n"
                                   "GF0: ** Sub-Total ; 0.00 ; 0.00\n"
                                   "GH0: ** ; 03/03/2024\n"
                                   "D: 110          ; Caja ; 100.00 ; 50.00 ; 20.00 ; 130.00\n"
                                   "GF0: ** Sub-Total ; 50.00 ; 20.00\n"
                                   "GH0: ** ; 04/03/2024\n"
                                   "D: 110          ; Caja ; 130.00 ; 0.00 ; 0.00 ; 130.00\n"
                                   "GF0: ** Sub-Total ; 0.00 ; 0.00\n"
                                   "RF: Total General ; 50.00 ; 20.00\n");
}

TEST_F(AddonBandsTest, JournalEntryRowsByLevel)
{
    exec(QStringLiteral(
        "INSERT INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES ('A', 'Activo', 1);"
        "INSERT INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) VALUES "
        "('1           ', 'Activo', 'A', 1), ('110         ', 'Caja', 'A', 1), ('11001       ', 'Caja general', 'A', 2),"
        "('11002       ', 'Caja chica', 'A', 2), ('2           ', 'Pasivo', 'A', 1), ('210         ', 'Bancos', 'A', 2);"
        "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Congra) VALUES ('P1', '       7', '3', '2024-03-15', 'Pago');"
        "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos) VALUES "
        "('P1', '       7', '3', '11001       ', 600000, 0), ('P1', '       7', '3', '11002       ', 400000, 0),"
        "('P1', '       7', '3', '210         ', 0, 1000000);"));
    auto report = components.create(QStringLiteral("TQRPT16.repNVConPartidaContable"));
    auto& entry = dynamic_cast<repNVConPartidaContable&>(*report);
    clsParameters bag;
    bag.add(bag.CreateParameter(QStringLiteral("ControlPartida"), 1, Value(QStringLiteral("P1"))));
    bag.add(bag.CreateParameter(QStringLiteral("FormatoDeCuenta"), 1, Value(QStringLiteral("1222"))));
    entry.Showme(year, bag, 1);
    EXPECT_EQ(reporter->reports().size(), 0u);
    EXPECT_EQ(scratchTablesLeft(), 0);
    // First-level accounts carry the side's amount, the second level the first partial, the third the second.
    EXPECT_EQ(entry.lastBands().toStdString(), "GH0: PARTIDA: # ; 7 ; FECHA: ; 15/marzo/2024\n"
                                               "D: 1 ; Activo ;   ;   ; 100.00 ;  \n"
                                               "D: 110 ; Caja ;   ; 100.00 ;   ;  \n"
                                               "D: 11001 ; Caja general ; 60.00 ;   ;   ;  \n"
                                               "D: 11002 ; Caja chica ; 40.00 ;   ;   ;  \n"
                                               "D: 2 ; Pasivo ;   ;   ;   ; 100.00\n"
                                               "D: 210 ; Bancos ;   ; 100.00 ;   ;  \n"
                                               "GF0: Partida en Concepto de: ; Pago\n"
                                               "RF: Sumas: ; 100.00 ; 100.00 ; Procesado ; Revisado ; Autorizado\n");
}

}  // namespace
}  // namespace nv::report::addons
