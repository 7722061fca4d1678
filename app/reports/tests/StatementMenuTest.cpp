#include "app/admin/users/tests/ModalDriver.h"
#include "app/reports/basReportes.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/components/ComponentRegistry.h"
#include "printing/preview/QtPainting.h"
#include "printing/preview/QtPrinterBackend.h"
#include "printing/preview/tests/PreviewFixture.h"
#include "printing/statements/DesignStore.h"
#include "printing/statements/clsDEEFPrintEF.h"
#include "testsupport/DataFixtures.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QComboBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nv {
namespace {

using statements::DesignGrid;
using test::ModalDriver;

// Caja and Bancos under one title account, a payable, and a large balance.
const char* const MonthBalances = R"(
INSERT OR REPLACE INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES ('A', 'Activo', 1), ('P', 'Pasivo', 2);
INSERT OR REPLACE INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) VALUES
  ('1101        ', 'Caja', 'A', 2), ('1102        ', 'Bancos', 'A', 2), ('2101        ', 'Proveedores', 'P', 2),
  ('8           ', 'Grande', 'A', 2);
INSERT INTO Saldos (Mes, CodigoCuenta, SaldoAnterior, Cargos, Abonos, SaldoActual) VALUES
  (3, '1101        ', 0, 1000000, 0, 1000000), (3, '1102        ', 0, 0, 0, 0),
  (3, '2101        ', 0, 0, 2500000, -2500000), (3, '8           ', 0, 12345678900, 0, 12345678900);
)";

// What the statement printer of the process prints with: the test's own.
PrintServices& installedServices()
{
    static PrintServices services;
    return services;
}

// The statement "Balance" printed from the Reports menu of an opened company:
// the month dialog answered at the keyboard, the design read from the
// company file, the month's balances from the year's stored query.
class StatementMenu : public testing::Test {
protected:
    void SetUp() override
    {
        installedServices() = services;
        if (!componentRegistry().contains(statements::clsDEEFPrintEF::ComponentName))
            componentRegistry().add(statements::clsDEEFPrintEF::ComponentName, [] {
                return std::make_unique<statements::clsDEEFPrintEF>(installedServices());
            });
        basMainSystem().gModules.on = ModuleSwitches::All;
        main = std::make_unique<frmMainSystem>();
        ASSERT_TRUE(main->load());
        main->show();
        registerReportTargets();
        env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
        main->companyFiles().OpenCompanyFile(env.makeCompany(u"Empresa.nv1"_qs));
        ASSERT_NE(basMainSystem().gAnno, nullptr);
        nv::test::runScript(*basMainSystem().gAnno->Connection(), QString::fromLatin1(MonthBalances));
        storeDesign();
    }
    void TearDown() override { main->close(); }

    static void storeDesign()
    {
        DesignGrid grid;
        const auto put = [&grid](int row, int column, const char* text, qint16 alignment = statements::AlignLeft) {
            grid.cell(row, column).text = QString::fromLatin1(text);
            grid.cell(row, column).format.alignment = alignment;
        };
        put(1, 1, "Caja");
        put(1, 2, "=1101", statements::AlignRight);
        put(2, 1, "=NOMBRE(1102)");  // Bancos is at zero: its whole line is empty and closes up with the option
        put(2, 2, "=1102", statements::AlignRight);
        put(4, 1, "Proveedores");
        put(4, 2, "=2101", statements::AlignRight);
        put(6, 1, "Total");
        grid.setStaticFlag(6, 1);
        put(7, 2, "=8", statements::AlignRight);
        grid.setColumnWidth(2, 600);  // narrower than the large amount
        statements::DesignStore(basMainSystem().gEmpresa->Connection()).save(u"Balance"_qs, grid);
    }

    // Chooses "Balance Forma de Cuenta" in the Reports menu and answers March in the month dialog.
    void printFromMenu()
    {
        ModalDriver driver;
        driver.then(u"frmdlgMeses"_qs, [](QWidget& dialog) {
            ModalDriver::child<QComboBox>(dialog, u"Combo1"_qs).setCurrentIndex(2);
            ModalDriver::click(dialog, u"Command1"_qs);
            ModalDriver::click(dialog, u"Command3"_qs);
        });
        QAction* item = main->findChild<QAction*>(u"mnuRepConBalance_forma_cuenta"_qs);
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_TRUE(driver.finished());
        EXPECT_TRUE(env.errors->reports().isEmpty());
        EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    }

    std::shared_ptr<nv::test::FakeMeasurer> measurer = std::make_shared<nv::test::FakeMeasurer>();
    std::shared_ptr<nv::test::RecordingBackend> backend = std::make_shared<nv::test::RecordingBackend>();
    std::shared_ptr<nv::test::ScriptedPreviewHost> host = std::make_shared<nv::test::ScriptedPreviewHost>();
    PrintServices services{measurer, backend, host};
    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> main;
};

// The company's option closes up empty lines; a static row then prints on
// the next line and later rows keep their design distances; the large
// amount grows left out of its narrow column.
TEST_F(StatementMenu, TheBalanceSheetPrintsTheMonthsBalancesWithAndWithoutClosingUp)
{
    backend->installed = {u"Oficina"_qs};
    host->script = [](PreviewPages& pages) { pages.sendPrint({u"Oficina"_qs, QString(), 1}); };
    const struct {
        qint16 option;
        QStringList lines;
    } cases[] = {
        // The lines start a line under the heading (at 1080).
        {1, {u"T 0,1080 Caja"_qs, u"T 1200,1080 100.00"_qs, u"T 0,1560 Proveedores"_qs, u"T 1200,1560 250.00"_qs,
             u"T 0,1800 Total"_qs, u"T 600,2040 1,234,567.89"_qs}},
        {0, {u"T 0,1080 Caja"_qs, u"T 1200,1080 100.00"_qs, u"T 0,1320 "_qs, u"T 1800,1320 "_qs,
             u"T 0,1800 Proveedores"_qs, u"T 1200,1800 250.00"_qs, u"T 0,2280 Total"_qs, u"T 600,2520 1,234,567.89"_qs}},
    };
    for (const auto& c : cases) {
        basMainSystem().gEmpresa->setAttrib(4, c.option);
        backend->jobs->clear();
        printFromMenu();
        ASSERT_EQ(backend->jobs->size(), 1u) << c.option;
        QStringList lines;
        for (const QString& op : backend->pagesOf(0))
            if (op.startsWith(u"T "_qs))
                lines << op;
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.at(1), u"T 5550,600 Balance General al 31 de marzo del "_qs +
                                   QString::number(basMainSystem().gAnno->Year()));
        EXPECT_EQ(lines.mid(2).join(u'|').toStdString(), c.lines.join(u'|').toStdString()) << c.option;
    }
    EXPECT_EQ(host->shown, 2);
}

// The statement is named as every report is, by its menu's caption and its
// period, and prints its company above its heading, its lines below both.
TEST_F(StatementMenu, TheBalanceSheetIsNamedAndHeadedByItsCompany)
{
    backend->installed = {u"Oficina"_qs};
    QString named;
    host->script = [&named](PreviewPages& pages) {
        named = pages.documentName();
        pages.sendPrint({u"Oficina"_qs, QString(), 1});
    };
    printFromMenu();
    const int year = basMainSystem().gAnno->Year();
    EXPECT_EQ(named, QStringLiteral("Balance Forma de Cuenta %1-03").arg(year));
    ASSERT_EQ(backend->jobs->size(), 1u);
    std::vector<std::pair<int, QString>> lines;
    for (const QString& op : backend->pagesOf(0)) {
        if (op.startsWith(u"T "_qs))
            lines.emplace_back(op.section(u' ', 1, 1).section(u',', 1).toInt(), op.section(u' ', 2));
    }
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].second, basMainSystem().gEmpresa->Nombre().trimmed());
    EXPECT_EQ(lines[1].second, QStringLiteral("Balance General al 31 de marzo del %1").arg(year));
    EXPECT_LT(lines[0].first, lines[1].first);
    for (size_t i = 2; i < lines.size(); ++i)
        EXPECT_GT(lines[i].first, lines[1].first) << lines[i].second.toStdString();
}

TEST_F(StatementMenu, TheBalanceSheetPrintsToPdf)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(u"balance.pdf"_qs);
    installedServices().backend = std::make_shared<QtPrinterBackend>();
    installedServices().measurer = std::make_shared<QtTextMeasurer>();
    host->script = [&pdf](PreviewPages& pages) { pages.sendPrint({QString(), pdf, 1}); };
    printFromMenu();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("%PDF"));
}

}  // namespace
}  // namespace nv
