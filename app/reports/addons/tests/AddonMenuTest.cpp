#include "app/admin/users/tests/ModalDriver.h"
#include "app/ledger/LedgerWindows.h"
#include "app/reports/basReportes.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "datalayer/company/clsAnno.h"
#include "testsupport/DataFixtures.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

using test::ModalDriver;

const char* const Receivables = R"(
INSERT OR REPLACE INTO TipoTransaccion (Codigo, Naturaleza, Appcxc, AppPercepcion, IsRetencion) VALUES ('ZF', 2, 1, 0, 0);
INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('Z3', 'Credito', 30);
INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre) VALUES ('       ZC1', 'Cliente Uno');
INSERT INTO Transaccion (Codigo, CONTROL, Numero, Fecha, Cuenta, FormaPago, ValorBruto) VALUES
  ('ZF', 'ZK1', '1', '2024-05-01', '       ZC1', 'Z3', 1000000);
)";

// The add-on books reached from the Reports menu of an opened company.
class AddonMenu : public testing::Test {
protected:
    void SetUp() override
    {
        basMainSystem().gModules.on = ModuleSwitches::All;
        main = std::make_unique<frmMainSystem>();
        ASSERT_TRUE(main->load());
        main->show();
        registerReportTargets();
        registerLedgerWindows();
        env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
        const QString company = env.makeCompany(u"Empresa.nv1"_qs);
        folder = QFileInfo(company).absolutePath();
        main->companyFiles().OpenCompanyFile(company);
        ASSERT_NE(basMainSystem().gAnno, nullptr);
        nv::test::runScript(*basMainSystem().gAnno->Connection(), QString::fromLatin1(Receivables));
        // The layouts live in the installation's resource folder, wherever the program itself is.
        basMainSystem().gAppPath = QCoreApplication::applicationDirPath();
        const QDir layouts(env.installation.paths().resourceFile(u"layouts"_qs));
        ASSERT_TRUE(layouts.mkpath(u"."_qs));
        for (const QFileInfo& layout : QDir(QStringLiteral(NV_RESOURCES_DIR "/layouts")).entryInfoList(QDir::Files))
            ASSERT_TRUE(QFile::copy(layout.filePath(), layouts.filePath(layout.fileName())));
        files = QDir(folder).entryList(QDir::Files);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && (w->windowTitle().contains(u"PARTIDA"_qs) || w->windowTitle().contains(u"ANTIGUEDAD"_qs)
                                  || w->windowTitle().contains(u"LIBRO DE BANCOS"_qs)))
                w->close();
        main->close();
    }

    void trigger(const char* action)
    {
        QAction* item = main->findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(item, nullptr) << action;
        item->trigger();
    }

    static QStringList previews(const QString& title = u"ANTIGUEDAD"_qs)
    {
        QStringList titles;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle().contains(title))
                titles << w->windowTitle();
        return titles;
    }

    // No scratch table and no new file after a run, whatever way it ended.
    void expectNothingLeft()
    {
        EXPECT_EQ(nv::test::scalar(*basMainSystem().gAnno->Connection(),
                                   u"SELECT count(*) FROM sqlite_temp_master WHERE name LIKE 'Temporal%'"_qs)
                      .toInt32(),
                  0);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files), files);
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> main;
    QString folder;
    QStringList files;
};

TEST_F(AddonMenu, AgeingAtADatePreviewsFromTheKeyboardAndClosesWithEscape)
{
    ModalDriver driver;
    driver.then(u"frmDialogBox"_qs, [](QWidget& dialog) {
        ModalDriver::child<QDateEdit>(dialog, u"FECHA"_qs).setDate(QDate(2024, 6, 30));
        // Space presses the button the key reaches, whether or not the window is active yet.
        QTest::keyClick(&ModalDriver::child<QWidget>(dialog, u"Command1"_qs), Qt::Key_Space);
        // The preview opens while the dialog stays for another run; Esc closes it.
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(previews().contains(u"ANTIGUEDAD DE SALDOS (SALDOS A LA FECHA 30/06/2024)"_qs));
        QTest::keyClick(&ModalDriver::child<QWidget>(dialog, u"FECHA"_qs), Qt::Key_Escape);
    });
    trigger("mnuRepCXCAntiguedadSaldosCXCFecha");
    EXPECT_TRUE(driver.finished());
    for (const auto& r : env.errors->reports())
        ADD_FAILURE() << r.description.toStdString();
    EXPECT_EQ(previews(), QStringList{u"ANTIGUEDAD DE SALDOS (SALDOS A LA FECHA 30/06/2024)"_qs});
    expectNothingLeft();

    driver.then(u"frmDialogBox"_qs, [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    trigger("mnuRepCXCAntiguedadSaldosCXCFecha");
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(previews().size(), 1);
    expectNothingLeft();
}

TEST_F(AddonMenu, BankBookRefusesALongAccountCodeThenPreviewsEveryAccount)
{
    nv::test::runScript(*basMainSystem().gAnno->Connection(),
                        u"INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre) VALUES ('ZB', 'Banco Zeta');"
                        "INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('ZI', 'Cobros', 1);"
                        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, CuentaEfectivo, CodigoFlujo, ValorBruto) "
                        "VALUES ('ZD1', 'ZF', '1', '2024-05-02', 'ZB', 'ZI', 500000);"_qs);
    ModalDriver driver;
    driver.then(u"frmDialogBox"_qs, [](QWidget& dialog) {
        ModalDriver::child<QDateEdit>(dialog, u"FECINI"_qs).setDate(QDate(2024, 5, 1));
        ModalDriver::child<QDateEdit>(dialog, u"FECFIN"_qs).setDate(QDate(2024, 5, 31));
        auto& account = ModalDriver::child<QComboBox>(dialog, u"CodigoBanco"_qs);
        account.lineEdit()->setText(u"ZB1"_qs);
        QTest::keyClick(&ModalDriver::child<QWidget>(dialog, u"Command1"_qs), Qt::Key_Space);
        EXPECT_TRUE(dialog.isVisible());
        account.setCurrentIndex(0);
        QTest::keyClick(&ModalDriver::child<QWidget>(dialog, u"Command1"_qs), Qt::Key_Space);
        EXPECT_TRUE(dialog.isVisible());
        ModalDriver::click(dialog, u"Command3"_qs);
    });
    trigger("mnuRepConLibroBancos");
    EXPECT_TRUE(driver.finished());
    for (const auto& r : env.errors->reports())
        ADD_FAILURE() << r.description.toStdString();
    EXPECT_EQ(env.prompter->texts(), QStringList{u"Cuenta de efectivo no valida"_qs});
    EXPECT_EQ(previews(u"LIBRO DE BANCOS"_qs), QStringList{u"LIBRO DE BANCOS"_qs});
    expectNothingLeft();
}

TEST_F(AddonMenu, CashBookRefusesARangeOverTwoMonthsAndStaysOpen)
{
    ModalDriver driver;
    driver.then(u"frmDialogBox"_qs, [](QWidget& dialog) {
        ModalDriver::child<QDateEdit>(dialog, u"FECHAI"_qs).setDate(QDate(2024, 3, 20));
        ModalDriver::child<QDateEdit>(dialog, u"FECHAF"_qs).setDate(QDate(2024, 4, 10));
        ModalDriver::click(dialog, u"Command2"_qs);
        EXPECT_TRUE(dialog.isVisible());
        ModalDriver::click(dialog, u"Command3"_qs);
    });
    trigger("mnuRepConLibro_caja_diario_mayor_fecha");
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(env.prompter->texts(), QStringList{u"El período no puede comprender mas de un mes"_qs});
    expectNothingLeft();
}

TEST_F(AddonMenu, JournalListPreviewsTheSelectedEntry)
{
    const QString day = workingPeriod().workingDate().toString(Qt::ISODate);
    nv::test::runScript(*basMainSystem().gAnno->Connection(),
                        QStringLiteral("INSERT OR REPLACE INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES ('A', 'Activo', 1);"
                                       "INSERT OR REPLACE INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento) "
                                       "VALUES ('110         ', 'Caja', 'A', 2), ('210         ', 'Bancos', 'A', 2);"
                                       "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) VALUES "
                                       "('ZP1', '       7', '3', '%1', 1000000, 1000000, 'Pago');"
                                       "INSERT INTO Detalles (Control, Partida, Tipo, CodigoCuenta, Cargos, Abonos) VALUES "
                                       "('ZP1', '       7', '3', '110         ', 1000000, 0), "
                                       "('ZP1', '       7', '3', '210         ', 0, 1000000);")
                            .arg(day));
    trigger("mnuMovPartidasContables");
    auto* list = main->findChild<QWidget*>(u"frmListPartidaContable"_qs);
    ASSERT_NE(list, nullptr);
    auto* view = list->findChild<QAbstractItemView*>();
    ASSERT_NE(view, nullptr);
    ASSERT_GE(view->model()->rowCount(), 1);
    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    list->findChild<QPushButton*>(u"Command6"_qs)->click();
    EXPECT_TRUE(env.errors->reports().isEmpty());
    EXPECT_EQ(previews(u"PARTIDA CONTABLE"_qs), QStringList{u"PARTIDA CONTABLE"_qs});
    expectNothingLeft();
}

}  // namespace
}  // namespace nv
