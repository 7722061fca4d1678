#include "app/reports/basReportes.h"
#include "app/reports/dialogs/ReportParamDialog.h"
#include "app/shell/MenuTable.h"
#include "platform/components/ComponentRegistry.h"
#include "reports/engine/ReportCatalogue.h"
#include "reports/engine/tests/ReportTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace nv {
namespace {

DialogContext fakeContext()
{
    return {[] { return QDate(2026, 3, 15); }, [] { return false; }, [] { return QString(); }, [] { return 2026; },
            [] { return QDate(2026, 3, 31); },
            [](ListSource source) {
                if (source == ListSource::Warehouses)
                    return QList<ListItem>{{QStringLiteral("01"), QStringLiteral("Central")},
                                           {QStringLiteral("02"), QStringLiteral("Sucursal")}};
                if (source != ListSource::Salespeople)
                    return QList<ListItem>();
                return QList<ListItem>{{QStringLiteral("01"), QStringLiteral("Ana")},
                                       {QStringLiteral("07"), QStringLiteral("Luis")}};
            }};
}

// Acts on the report dialog once the run shows it modally; keeps its name.
void whenShown(QString& shown, std::function<void(QDialog&)> act)
{
    QTimer::singleShot(0, [&shown, act] {
        auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!window)
            return;
        shown = window->objectName();
        act(*window);
    });
}

void press(QDialog& window, const char* button)
{
    window.findChild<QPushButton*>(QString::fromLatin1(button))->click();
}

class ReportDialogMenuTest : public report::test::ReportFixture {
protected:
    report::ReportRegistry registry;
    ComponentRegistry components;
    QStringList unavailable;
    int prepared = 0;

    void SetUp() override { registerReportDialogs(registry, fakeContext()); }

    void run(const QString& name, report::ReportOutput& output, const QString& title = {})
    {
        report::CatalogueRun r{registry, components, context(), {}, output,
                               [this](const QString& entry) { unavailable << entry; }, title};
        report::runReport(name, r);
    }
};

TEST_F(ReportDialogMenuTest, EveryMenuItemOpensItsDialogAndEscPreparesNothing)
{
    for (const report::CatalogueEntry& entry : report::reportCatalogue())
        registry.addProcedure(entry.procedure, [this](report::ReportCommand&, clsParameters&, report::ScratchStore&) {
            ++prepared;
            return report::PreparedData{};
        });
    QStringList reached;
    for (const MenuEntry& item : menuEntries()) {
        if (item.command != MenuEntry::Command::Code || item.code < 501 || item.code > 507)
            continue;
        const report::CatalogueEntry* entry = report::findReport(item.text);
        if (!entry || entry->kind != report::EntryKind::Writer || !findDialogSpec(entry->dialog))
            continue;
        SCOPED_TRACE(item.text.toStdString());
        QString shown;
        QString title;
        whenShown(shown, [&title](QDialog& w) {
            title = w.windowTitle();
            QWidget* focus = w.focusWidget();
            QTest::keyClick(focus ? focus : &w, Qt::Key_Escape);
        });
        report::test::RecordingOutput output;
        // The dialog carries the name of the report the person chose.
        const QString name = QString(item.caption).remove(u'&').trimmed();
        run(item.text, output, name);
        EXPECT_EQ(shown, entry->dialog);
        EXPECT_EQ(title, name);
        EXPECT_FALSE(output.previewed);
        if (!reached.contains(shown))
            reached << shown;
    }
    EXPECT_EQ(prepared, 0);
    EXPECT_TRUE(unavailable.isEmpty()) << unavailable.join(u',').toStdString();
    // The month picker has no report; the statements' month list is read by the statement run.
    QStringList expected;
    for (const DialogSpec& spec : dialogSpecs()) {
        if (spec.name != QLatin1String("frmdlgMes") && spec.name != QLatin1String("frmdlgMeses"))
            expected << spec.name;
    }
    reached.sort();
    expected.sort();
    EXPECT_EQ(reached, expected);
}

TEST_F(ReportDialogMenuTest, OneReportOfEachGroupRunsToAPreviewWithWhatItsDialogChose)
{
    const struct {
        const char* report;
        const char* procedure;
        const char* query;
        const char* sql;
        std::function<void(QDialog&)> choose;
    } cases[] = {
        {"LibroMayor", "LibroMayor", "SQLRepContabLibroMayor",
         "-- columns: CodigoCuenta text, NombreCuenta text, SalAnt amount, Cargos amount, Abonos amount, saldos amount\n"
         "SELECT '1101', 'Caja', 0, 10000, 0, 10000 WHERE :mMes = 12 AND :mNumIni = '1' AND :mNumFin = '999999999999'",
         [](QDialog& w) { w.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(11); }},
        {"ReporteCobros", "ReporteCobros", "SQLRepCxcCobros",
         "-- columns: Vendedor text, NombreVendedor text, Fecha date, Recibo text, Numero text, Nombre text, Abonos amount\n"
         "SELECT :mVendedorI, 'Luis', '2026-03-15', 'R1', 'F1', 'Cliente', 10000"
         " WHERE :mVendedorF = '07' AND :mClienteI = '       123' AND :mClienteF = :mClienteI",
         [](QDialog& w) {
             auto* salespeople = w.findChild<QComboBox*>(QStringLiteral("Combo1"));
             salespeople->setCurrentIndex(2);
             auto* account = w.findChild<QComboBox*>(QStringLiteral("Combo3"))->lineEdit();
             account->selectAll();
             QTest::keyClicks(account, QStringLiteral("123"));
         }},
        {"AntiguedadSaldosCxp", "Antiguedadcxp", "SQLRepCxpAntiguedad",
         "-- columns: Cuenta text, NombreCuenta text, Fecha date, Numero text, FPago date, Status text, Saldo30 amount,"
         " Saldo45 amount, Saldo60 amount, Saldo90 amount, Saldo120 amount, Saldo amount\n"
         "SELECT '      P001', 'Proveedor', '2026-03-01', 'C1', '2026-04-01', 'V', 10000, 0, 0, 0, 0, 10000"
         " WHERE :mCuentaI = '          ' AND :mFecha IS NOT NULL",
         [](QDialog&) {}},
        {"LibroVentasConsumidorV", "LibroVentasConsumidorV", "SQLRepImpVentasConsumidorV",
         "-- columns: Vendedor text, NombreVendedor text, fecha date, NInicial text, NFinal text, ValorExento amount,"
         " ValorGravado amount, ValorIVA amount, TotalGravado amount, Total amount\n"
         "SELECT :mVendedorI, 'Ana', '2026-03-02', '1', '9', 0, 8850, 1150, 10000, 10000 WHERE :mVendedorF = '01'",
         [](QDialog& w) { w.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(1); }},
        {"VentasFacturacionCobro", "VentasFacturacionCobro", "SQLRepVentasFacturacionCobro",
         "-- columns: Vendedor text, NombreVendedor text, Group2 text, Efectivo text, NombreEfectivo text, Group1 text,"
         " Tipo text, NombreTipo text, Cuenta text, Fecha date, Nombre text, Numero text, nombrefp text, ValorBruto amount,"
         " ValorDescuento amount, ValorExento amount, ValorImpuesto amount, ValorPercepcion amount, ValorAjeno amount,"
         " Total amount, VentaBruto amount, VentaExento amount, VentaDescuento amount, VentaImpuesto amount,"
         " VentaPercepcion amount, VentaAjeno amount, VentaTotal amount, TotalCobros amount\n"
         "SELECT :mVendedorI, 'Luis', 'G2', '1', 'Contado', 'G1', 'FA', 'Factura', '      C001', '2026-03-03', 'Cliente',"
         " 'F1', 'Efectivo', 10000, 0, 0, 1300, 0, 0, 11300, 10000, 0, 0, 1300, 0, 0, 11300, 0"
         " WHERE :mVendedorF = '07' AND :mBodegaI = '  '",
         [](QDialog& w) { w.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(2); }},
        {"ComparacionFisicoSistema", "ComparacionFisicoSistema", "SQLRepInvComparaFisicoSistema",
         "-- columns: Bodega text, NombreBodega text, Group2 text, Linea text, NombreLinea text, group1 text, Grupo text,"
         " NombreGrupo text, CodigoArticulo text, Nombre text, SaldoAnterior quantity, Entradas quantity,"
         " Salidas quantity, SaldoActual quantity, Existencia quantity, Diferencia quantity\n"
         "SELECT :mBodegaI, 'Sucursal', 'G2', '01', 'Ferreteria', 'G1', '05', 'Brochas', '          A1', 'Brocha',"
         " 10000, 0, 0, 10000, 10000, 0 WHERE :mBodegaF = '02' AND :mMes = 1",
         [](QDialog& w) {
             auto* month = w.findChild<QSpinBox*>(QStringLiteral("DTPicker1"));
             month->setValue(12);
             month->stepBy(1);
             auto* warehouses = w.findChild<QComboBox*>(QStringLiteral("Combo2"));
             warehouses->setCurrentIndex(2);
             warehouses->activated(2);
         }},
        {"MaestroArticulos", "MaestroArticulos", "SQLRepGralMaestroArticulos",
         "-- columns: Linea text, NombreLinea text, group1 text, Grupo text, NombreGrupo text, CodigoArticulo text,"
         " Nombre text, Marca text, Modelo text, Precio1 amount, Precio2 amount, Precio3 amount, Precio4 amount,"
         " Precio5 amount\n"
         "SELECT '01', 'Ferreteria', 'G1', '05', 'Brochas', '          A1', 'Brocha', 'M', 'X', 10000, 0, 0, 0, 0"
         " WHERE :mLineaI = '  ' AND :mGrupoF = char(254, 254)",
         [](QDialog&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        const QString query = QString::fromLatin1(c.query);
        storeQuery(query, QString::fromUtf8(c.sql));
        qint64 rows = -1;
        registry.addProcedure(QString::fromLatin1(c.procedure),
                              [this, query, &rows](report::ReportCommand& command, clsParameters&,
                                                   report::ScratchStore& scratch) {
                                  const QString table = scratch.copyQuery(query, command);
                                  db::Recordset count;
                                  count.openStatic(db::Command(*year, QStringLiteral("SELECT count(*) FROM ") + table));
                                  rows = count.field(0).toInt64();
                                  return report::PreparedData{{table}, {}};
                              });
        QString shown;
        const auto choose = c.choose;
        whenShown(shown, [choose](QDialog& w) {
            choose(w);
            press(w, "Command1");
            // The dialog stays open for another run until it is closed.
            press(w, "Command3");
        });
        report::test::RecordingOutput output;
        run(QString::fromLatin1(c.report), output);
        EXPECT_FALSE(shown.isEmpty());
        // The one row the query yields only for the values the dialog chose.
        EXPECT_EQ(rows, 1);
        EXPECT_TRUE(output.previewed);
        EXPECT_EQ(report::test::scratchTables(*year), 0);
    }
    EXPECT_TRUE(unavailable.isEmpty());
    for (const auto& report : reporter->reports())
        ADD_FAILURE() << report.description.toStdString();
}

// The all-codes bounds must take in every stored code under the text collation, whatever the code holds.
TEST_F(ReportDialogMenuTest, TheAllEntryBoundsTakeInEveryStoredCode)
{
    const QStringList stored = {QStringLiteral("zz"), QStringLiteral("01"), QStringLiteral(" 7"), QStringLiteral("AB"),
                                QStringLiteral("\u00d1a"), QStringLiteral("99"), QStringLiteral("a1"), QStringLiteral("Z-")};
    db::Command(*year, QStringLiteral("CREATE TEMP TABLE codes (Codigo TEXT COLLATE NVTEXT)")).execute();
    for (const QString& code : stored)
        db::Command(*year, QStringLiteral("INSERT INTO codes VALUES (:c)")).bind(QStringLiteral("c"), Value(code)).execute();
    report::ReportCommand command;
    command.append({QStringLiteral("mBodegaI"), 129, 2, Value(QString(2, u' '))});
    command.append({QStringLiteral("mBodegaF"), 129, 2, Value(QString(2, QChar(0x00FE)))});
    db::Recordset rows;
    rows.openStatic(command.bound(*year, QStringLiteral("SELECT Codigo FROM codes WHERE Codigo >= :mBodegaI"
                                                        " AND Codigo <= :mBodegaF ORDER BY Codigo")));
    QStringList selected;
    for (; !rows.eof(); rows.moveNext())
        selected << rows.field(0).textOr();
    // Blanks before digits before letters, all below the high character.
    EXPECT_EQ(selected.size(), stored.size()) << selected.join(u'|').toStdString();
    EXPECT_EQ(selected.value(0), QStringLiteral(" 7"));
    EXPECT_EQ(selected.value(1), QStringLiteral("01"));
    EXPECT_EQ(selected.value(2), QStringLiteral("99"));
}

// "Vista previa" leaves the dialog up for another run beside the preview it
// opened; that preview takes the mouse through the window system while the
// dialog is up, and a value changed in the dialog runs the report again.
TEST_F(ReportDialogMenuTest, TheDialogStaysOpenBesideItsPreviewForAnotherRun)
{
    // Salesperson 07 has pages of receipts; all of them together few.
    storeQuery(QStringLiteral("SQLRepCxcCobros"),
               QStringLiteral("-- columns: Vendedor text, NombreVendedor text, Fecha date, Recibo text, Numero text,"
                              " Nombre text, Abonos amount\n"
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n"
                              " WHERE i < CASE WHEN :mVendedorI = '07' THEN 150 ELSE 5 END)"
                              " SELECT '07', 'Luis', '2026-03-15', 'R' || i, 'F' || i, 'Cliente ' || i, i * 10000"
                              " FROM n WHERE :mVendedorF >= '07' AND :mClienteI <= :mClienteF ORDER BY i"));
    registry.addProcedure(QStringLiteral("ReporteCobros"),
        report::test::copyingQuery(QStringLiteral("SQLRepCxcCobros")));
    ReportWindowOutput output(nullptr);
    QPointer<QWidget> first;
    QPointer<QWidget> second;
    QStringList seen;
    QString shown;
    whenShown(shown, [&](QDialog& w) {
        press(w, "Command1");
        first = output.lastPreview();
        seen << (w.isVisible() ? u"open"_qs : u"closed"_qs);
        w.findChild<QComboBox*>(QStringLiteral("Combo1"))->setCurrentIndex(2);
        press(w, "Command1");
        second = output.lastPreview();
        seen << (w.isVisible() ? u"open"_qs : u"closed"_qs);
        if (second && second != first) {
            auto* last = second->findChild<QToolButton*>(QStringLiteral("cmdLast"));
            QTest::mouseClick(second->windowHandle(), Qt::LeftButton, {}, last->mapTo(second, last->rect().center()));
            const QString page = second->findChild<QLineEdit*>(QStringLiteral("Text1"))->text();
            seen << (page.toInt() > 1 ? u"on its last page"_qs : u"on page "_qs + page);
        }
        QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape);
    });
    run(QStringLiteral("ReporteCobros"), output);
    EXPECT_EQ(shown, QStringLiteral("frmdlgPeriodoVendedorCuenta"));
    EXPECT_EQ(seen, QStringList({u"open"_qs, u"open"_qs, u"on its last page"_qs}));
    ASSERT_TRUE(first && second);
    // Both previews outlive the dialog.
    EXPECT_TRUE(first->isVisible() && second->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    delete first.data();
    delete second.data();
    EXPECT_TRUE(unavailable.isEmpty());
    for (const auto& report : reporter->reports())
        ADD_FAILURE() << report.description.toStdString();
}

}  // namespace
}  // namespace nv
