#include "app/documents/cash/CashDialogs.h"
#include "app/documents/cash/CashWindows.h"
#include "app/documents/cash/frmEfectivo.h"
#include "app/documents/common/PrintBag.h"
#include "app/browsers/documents/DocumentBrowsers.h"
#include "app/browsers/documents/frmListTransaccion.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/AutoText.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "library/clsParameters.h"
#include "platform/db/Connection.h"
#include "security/SecurityTypes.h"
#include "testsupport/DataFixtures.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace nv {
namespace {

const QString Customer = QStringLiteral("    CLI001");

class CashEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        basMainSystem().gModules.on = ModuleSwitches::All;
        window = std::make_unique<frmMainSystem>();
        ASSERT_TRUE(window->load());
        window->applyModuleMenus();
        window->resize(1366, 768);
        window->show();
        QApplication::setActiveWindow(window.get());
        env.dialogs->thenLogin(supervisorCode(), test::TestInstallation::InitialPassword);
        window->companyFiles().OpenCompanyFile(env.makeCompany(QStringLiteral("Empresa.nv1")));
        ASSERT_NE(basMainSystem().gAnno, nullptr);
        registerDocumentBrowsers();
        registerCashWindows();
        year = basMainSystem().gAnno->Year();
        documents().Connection()->executeScript(QStringLiteral(
            "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, Appcxc, Appcxp, CRLO)"
            " VALUES ('F1', 'Factura', 2, 1, 1, 0, 0), ('P1', 'Compra', 1, 0, 0, 1, 0);"
            "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo)"
            " VALUES ('01', 'Caja General', ' ', 1), ('02', 'Banco Uno', '1234-5', 2);"
            "INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento, Enlace)"
            " VALUES ('01', 'Cobro a clientes', 1, 1), ('02', 'Gastos varios', 2, 0), ('03', 'Pago a proveedores', 2, 1);"
            "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
            " VALUES ('    CLI001', 'Cliente Uno', 2800000, 0, '01', '00', '00');"));
        invoice(QStringLiteral("100"), 150);
        invoice(QStringLiteral("101"), 80);
        invoice(QStringLiteral("102"), 50);
        documents().TipoTransacciones().Refresh();
        documents().Efectivos().Refresh();
        documents().Flujos().Refresh();
        documents().Cuentas().Refresh();
        workingPeriod().setWorkingMonth(3);
        editor()->setPrinter([this](clsEmpresa&, const QString& layout, const PrintBag& header, const PrintBag& details) {
            printed << layout + QStringLiteral(":") + value(header, "NombreCheque") + QStringLiteral(":")
                           + value(header, "ValorAbono") + QStringLiteral(":") + value(details, "Rows");
        });
        env.prompter->clear();
    }

    void TearDown() override
    {
        if (window) {
            EXPECT_TRUE(window->close());
        }
    }

    static QString value(const PrintBag& bag, const char* name)
    {
        const auto item = bag.parameters()->Item(QString::fromLatin1(name));
        return item ? item->Value().toString() : QStringLiteral("-");
    }

    clsTransacciones& documents() const { return clsTransacciones::of(*basMainSystem().gAnno); }
    static frmEfectivo* editor() { return static_cast<frmEfectivo*>(DocumentEditors::of(DocumentView::Cash)); }

    void invoice(const QString& number, int balance)
    {
        static int control = 0;
        documents().Connection()->executeScript(
            QStringLiteral("INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, CuentaEfectivo, Vendedor,"
                           " FormaPago, Bodega, ValorBruto, ValorImpuesto, ValorPercepcion, Saldo, \"User\", DateEdit)"
                           " VALUES ('%1', 'F1', '%2', '%3', '    CLI001', '  ', '01', '02', '01', %4, 0, 0, %4,"
                           " 'SUP', '%3')")
                .arg(QStringLiteral("F%1").arg(++control).rightJustified(20), number.rightJustified(8),
                     QDate(year, 2, 1).toString(Qt::ISODate), QString::number(qint64(balance) * 10000)));
    }

    Currency saldoOf(const QString& number) const
    {
        return documents().GetSaldo(documents().FindVenta(QStringLiteral("F1"), number.rightJustified(8)));
    }

    Currency customerBalance() const
    {
        return documents().Cuentas().Item(Customer)->SaldoCliente();
    }

    frmListTransaccion* openCashView()
    {
        window->menuItem(QStringLiteral("mnuMovEfectivo"))->trigger();
        return documentBrowser();
    }

    // Keys to the widget that has the focus.
    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The opening dialog, answered at the keyboard: `flujoDowns` steps down the concept list.
    static void chooseOnOpening(int cuentaDowns, int flujoDowns)
    {
        QTimer::singleShot(0, [=] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            QApplication::setActiveWindow(dialog);
            for (int i = 0; i < cuentaDowns; ++i)
                key(Qt::Key_Down);
            key(Qt::Key_Tab);
            for (int i = 0; i < flujoDowns; ++i)
                key(Qt::Key_Down);
            key(Qt::Key_Return);
        });
    }

    void pressAdd(frmListTransaccion& browser)
    {
        auto* add = browser.findChild<QPushButton*>(QStringLiteral("Command1"));
        add->setFocus();
        QTest::keyClick(add, Qt::Key_Space);
    }

    std::string messages() const { return env.prompter->texts().join(QLatin1Char('|')).toStdString(); }

    // Types into the grid's current cell and leaves it with Tab.
    static void cell(const QString& text)
    {
        if (auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            box->selectAll();
        type(text);
        key(Qt::Key_Tab);
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    QStringList printed;
    int year = 0;
};

TEST_F(CashEditorTest, AReceiptAppliedToTwoInvoicesAtTheKeyboard)
{
    frmListTransaccion* browser = openCashView();
    ASSERT_NE(browser, nullptr);
    chooseOnOpening(0, 1);  // Caja General, Cobro a clientes
    pressAdd(*browser);
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    frmEfectivo* cash = editor();
    ASSERT_TRUE(cash->isShown());
    EXPECT_EQ(cash->windowTitle(), "[Cuenta Efectivo: Caja General]. [Flujo Efectivo: Cobro a clientes].");
    ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), "txtFecha");
    key(Qt::Key_Return);  // to the collector
    key(Qt::Key_Return);  // to the grid
    cell("F1");
    cell("100");
    cell(QString());      // the account the number found
    cell("100");          // part of its 150.00
    cell("F1");
    cell("101");
    cell(QString());
    cell(QString());      // its whole 80.00
    cell("F1");
    cell("100");          // already on row 1
    EXPECT_EQ(messages(), "El documento no admite abonarle dos veces en um mismo documento");
    cell("102");
    cell(QString());
    cell("60");           // above its 50.00
    EXPECT_EQ(messages(), "El documento no admite abonarle dos veces en um mismo documento|"
                          "El Valor del abono es mayor al saldo");
    cell("0");            // drops the row
    key(Qt::Key_G, Qt::ControlModifier);

    EXPECT_FALSE(cash->isShown());
    EXPECT_EQ(saldoOf("100"), Currency::fromInt(50));
    EXPECT_EQ(saldoOf("101"), Currency());
    EXPECT_EQ(saldoOf("102"), Currency::fromInt(50));
    EXPECT_EQ(customerBalance(), Currency::fromInt(100));
    ASSERT_EQ(browser->rows().rowCount(), 1);
}

}  // namespace
}  // namespace nv
