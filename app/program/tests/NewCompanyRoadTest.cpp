// A new company set up at the keyboard through the windows its menus open,
// as a person walks it on the first days: the company's options, the first
// accounts, the document types, the import and a receipt applied to a credit
// invoice.
#include "app/admin/users/tests/ModalDriver.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/ledger/frmListCuentaContable.h"
#include "app/ledger/frmOpenCuenta.h"
#include "app/program/ProgramWindows.h"
#include "app/program/tests/RoadKeys.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "controls/widgets/AutoText.h"
#include "controls/widgets/EditorFrame.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "testsupport/CompanyOpening.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsCollTipoCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "testsupport/DataFixtures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

using test::ModalDriver;

class NewCompanyRoad : public testing::Test {
protected:
    void SetUp() override
    {
        registerProgramWindows();
        test::openMainWindowOnNewCompany(env, window, u"Tienda.nv1"_qs);
        ASSERT_FALSE(HasFatalFailure());
        formerPrinter = setDocumentPrinter(printer);
        env.prompter->clear();
    }

    void TearDown() override
    {
        setDocumentPrinter(formerPrinter);
        for (EditorFrame* editor : window->findChildren<EditorFrame*>())
            editor->markClean();
        EXPECT_TRUE(window->close());
    }

    static clsTransacciones& documents() { return clsTransacciones::of(*basMainSystem().gAnno); }
    Value scalar(const QString& sql) const { return test::scalar(*documents().Connection(), sql); }

    static QWidget* focus() { return QApplication::focusWidget(); }
    static void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        ASSERT_NE(focus(), nullptr);
        QTest::keyClick(focus(), Qt::Key(k), mods);
    }
    static void type(const QString& text)
    {
        ASSERT_NE(focus(), nullptr);
        QTest::keyClicks(focus(), text);
    }
    // Focus on a control of `window` by name, as a click on it would put it.
    template <class T = QWidget>
    static T& at(QWidget& window, const QString& name)
    {
        T& control = ModalDriver::child<T>(window, name);
        QApplication::setActiveWindow(control.window());
        control.setFocus();
        return control;
    }
    QWidget* activeChild() const
    {
        QMdiSubWindow* child = window->mdiArea()->activeSubWindow();
        return child ? child->widget() : nullptr;
    }
    void trigger(const char* item) const { window->menuItem(QString::fromLatin1(item))->trigger(); }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    std::shared_ptr<RecordingDocumentPrinter> printer = std::make_shared<RecordingDocumentPrinter>();
    std::shared_ptr<DocumentPrinter> formerPrinter;
};

// Herramientas > Opciones shows the shipped currency and the account format;
// changed there before the first account, the chart's editor shows and follows it.
TEST_F(NewCompanyRoad, TheAccountFormatIsSeenBesideTheCodeAndSetBeforeTheFirstAccount)
{
    trigger("mnuHerOpciones");
    QWidget* options = activeChild();
    ASSERT_NE(options, nullptr);
    auto& currency = ModalDriver::child<QComboBox>(*options, u"cmbMoneda"_qs);
    EXPECT_EQ(currency.count(), 1);
    EXPECT_EQ(currency.currentText(), u"Dolar"_qs);
    auto& format = at<AutoText>(*options, u"txtFormatoCuenta"_qs);
    EXPECT_EQ(format.text(), u"3222222222"_qs);

    // The chart's editor names the format and the lengths it admits.
    auto type01 = std::make_shared<clsItemTipoCuenta>();
    type01->setTipoCuenta(u"01"_qs);
    type01->setDescripcion(u"Activo"_qs);
    type01->setNaturaleza(1);
    ASSERT_NE(clsPartidas::of(*basMainSystem().gAnno).catalogo().TipoCuenta().add(type01), nullptr);
    frmOpenCuenta* editor = nullptr;
    const auto newAccount = [&] {
        trigger("mnuCatCatalogoCuentas");
        auto* list = qobject_cast<frmListCuentaContable*>(activeChild());
        if (!list)
            return false;
        list->Add();
        editor = list->editor();
        return editor && editor->isShown() && focus() && focus()->objectName() == u"txtCuenta"_qs;
    };
    const auto caption = [&] { return ModalDriver::child<QLabel>(*editor, u"lblFormato"_qs).text(); };
    ASSERT_TRUE(newAccount());
    EXPECT_EQ(caption(), u"Formato 3222222222: códigos de 1, 2, 3, 5, 7, 9 u 11 caracteres"_qs);
    type(u"1101"_qs);
    key(Qt::Key_Return);
    // The refusal says where the format is changed; Esc on the refused code closes without a question.
    EXPECT_EQ(env.prompter->texts(),
              QStringList{u"Error: Cuenta Anterior Mal definida o estructura diferente\r\n\r\nFormato 3222222222: "
                          "códigos de 1, 2, 3, 5, 7, 9 u 11 caracteres. El formato se cambia en Herramientas > "
                          "Opciones > Contabilidad"_qs});
    EXPECT_EQ(focus()->objectName(), u"txtCuenta"_qs);
    env.prompter->clear();
    key(Qt::Key_Escape);
    EXPECT_FALSE(editor->isShown());
    EXPECT_EQ(env.prompter->texts(), QStringList());

    // The format of codes 1, 11, 1101: set in the options, saved with Ctrl+G.
    trigger("mnuHerOpciones");
    options = activeChild();
    ASSERT_NE(options, nullptr);
    AutoText& box = ModalDriver::child<AutoText>(*options, u"txtFormatoCuenta"_qs);
    box.editBox()->setFocus();
    box.editBox()->selectAll();
    type(u"1122222222"_qs);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(basMainSystem().gEmpresa->FormatoCuenta(), u"1122222222"_qs);

    struct Account {
        const char* code;
        const char* name;
    };
    for (const Account account : {Account{"1", "ACTIVO"}, Account{"11", "CIRCULANTE"}, Account{"1101", "Caja"}}) {
        ASSERT_TRUE(newAccount()) << account.code;
        EXPECT_EQ(caption(), u"Formato 1122222222: códigos de 1, 2, 4, 6, 8, 10 o 12 caracteres"_qs);
        auto* code = qobject_cast<QLineEdit*>(focus());
        ASSERT_NE(code, nullptr);
        code->selectAll();
        type(QString::fromLatin1(account.code));
        key(Qt::Key_Return);
        type(QString::fromLatin1(account.name));
        key(Qt::Key_G, Qt::ControlModifier);
    }
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    EXPECT_EQ(scalar(u"SELECT group_concat(trim(CodigoCuenta), ',') FROM Catalogo"_qs).textOr(), u"1,11,1101"_qs);
}

// Catalogos > Opciones, "Transacciones": a sales type cannot be stored without
// the cash-flow concept its sales take, and the next new type opens with the
// defaults of a new type, not with the options of the one before.
TEST_F(NewCompanyRoad, ASalesTypeIsGivenItsConceptWhereItIsMadeAndTheNextTypeStartsAfresh)
{
    // The system's words, then which box takes the concept and where the concepts are defined.
    const QString noConcept = u"No ha definido Un Tipo de flujo para este codigo\nElija uno en \"Flujo Efectivo\" de esta "
                              "ventana; los flujos se definen en Opciones (F8) > Flujos."_qs;
    ModalDriver driver;
    driver.then(u"frmOpenTablas"_qs, [](QWidget& w) { at(w, u"Command1"_qs); key(Qt::Key_Space); })
        .then(u"frmOpenTipoTransacciones"_qs, [&](QWidget& w) {
            at(w, u"txtNombre"_qs);
            type(u"CONSUMIDOR FINAL"_qs);
            at(w, u"optSalida"_qs);
            key(Qt::Key_Space);
            for (const char* box : {"chkVentas", "chkCXC", "chkInventarios", "chkImpuestos"}) {
                at(w, QString::fromLatin1(box));
                key(Qt::Key_Space);
            }
            at(w, u"optConsumidor"_qs);
            key(Qt::Key_Space);
            at(w, u"Command1"_qs);
            key(Qt::Key_Space);
            // Refused where the type is made, the concept's list at hand.
            EXPECT_EQ(env.prompter->texts(), QStringList{noConcept});
            EXPECT_TRUE(w.isVisible());
            ASSERT_EQ(focus()->objectName(), u"cmbFlujoEfectivo"_qs);
            key(Qt::Key_Down);
            at(w, u"Command1"_qs);
            key(Qt::Key_Space);
        })
        .then(u"frmOpenTablas"_qs, [](QWidget& w) { at(w, u"Command1"_qs); key(Qt::Key_Space); })
        .then(u"frmOpenTipoTransacciones"_qs, [](QWidget& w) {
            EXPECT_TRUE(ModalDriver::child<QRadioButton>(w, u"optEntrada"_qs).isChecked());
            for (const char* book : {"optCompras", "optContribuyente", "optConsumidor"})
                EXPECT_FALSE(ModalDriver::child<QRadioButton>(w, QString::fromLatin1(book)).isChecked()) << book;
            EXPECT_FALSE(ModalDriver::child<QAbstractButton>(w, u"chkVentas"_qs).isChecked());
            at(w, u"Command2"_qs);
            key(Qt::Key_Space);
        })
        .then(u"frmOpenTablas"_qs, [](QWidget& w) { at(w, u"Command4"_qs); key(Qt::Key_Space); });
    trigger("mnuCatOpciones");
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(env.prompter->count(noConcept), 1);
    EXPECT_EQ(scalar(u"SELECT Nombre || ':' || Naturaleza || ':' || LibroImpuesto || ':' || DefFlujoEfectivo"
                     " FROM TipoTransaccion WHERE AppVentas <> 0"_qs)
                  .textOr(),
              u"CONSUMIDOR FINAL:2:3:00"_qs);
}

// Archivo > Importar opens the import wizard on the targets the program ships.
TEST_F(NewCompanyRoad, ArchivoImportarOpensTheWizardOnTheShippedTargets)
{
    QStringList targets;
    ModalDriver driver;
    driver.then(u"frmImportarDatos"_qs, [&](QWidget& w) {
        auto& list = ModalDriver::child<QListWidget>(w, u"List1"_qs);
        for (int i = 0; i < list.count(); ++i)
            targets << list.item(i)->text();
        // To the wizard itself: the application's focus may not have reached it yet.
        QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Escape);
    });
    QAction* item = window->menuItem(u"mnuArcImportar"_qs);
    ASSERT_TRUE(item->isVisible());
    ASSERT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(driver.finished());
    EXPECT_EQ(targets, (QStringList{u"Inventario y cuentas por cobrar del sistema anterior"_qs,
                                    u"Contabilidad del sistema anterior"_qs}));
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

// The road of a credit sale and its receipts: the receivables concept made in
// its dialog with "Enlazar", an invoice on seven days' credit, a receipt of
// part of it and one of the rest, each applied in the cash editor's grid.
TEST_F(NewCompanyRoad, AReceiptAppliesToACreditInvoiceInPartAndThenInFull)
{
    documents().Connection()->executeScript(
        u"INSERT INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('01', 'Caja', ' ', 1);"
        "INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento, Enlace) VALUES ('01', 'Ventas', 1, 0);"
        "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, AppInventarios, LibroImpuesto,"
        " DefFlujoEfectivo, Gui, CRLO, DefMaxLin) VALUES ('01', 'FACTURA', 2, 1, 1, 1, 3, '01', 1, 0, 0);"
        "INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, Precio1, Exento, UseSerial,"
        " ExistenciaMinima, ExistenciaMaxima) VALUES ('            A1', 'Libro', 1, 5, 100, 1, 0, 0, 0);"
        "INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES ('            A1', '01', 100000);"
        "INSERT INTO Cuentas (Cuenta, Nombre, Direccion, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta,"
        " ListaPrecios, Clasificacion, CuentaCliente, Exento) VALUES"
        " ('       100', 'Ferreteria Sol', 'Calle 1', 0, 0, '01', '00', '00', 1, 1, '110101', 0);"_qs);
    for (auto refresh : {+[] { documents().Efectivos().Refresh(); }, +[] { documents().Flujos().Refresh(); },
                         +[] { documents().TipoTransacciones().Refresh(); },
                         +[] { documents().Articulos().Refresh(); }, +[] { documents().Cuentas().Refresh(); }})
        refresh();
    workingPeriod().setWorkingMonth(3);

    // Catalogos > Opciones, "Flujos", "Adicionar": an income concept that settles documents.
    ModalDriver flows;
    flows.then(u"frmOpenTablas"_qs, [](QWidget& w) {
               at(w, u"TabStrip1"_qs);
               for (int i = 0; i < 5; ++i)
                   key(Qt::Key_Right);
               ASSERT_EQ(ModalDriver::child<QTabBar>(w, u"TabStrip1"_qs).tabText(5), u"Flujos"_qs);
               at(w, u"Command1"_qs);
               key(Qt::Key_Space);
           })
        .then(u"frmOpenFlujos"_qs, [](QWidget& w) {
            at(w, u"txtNombre"_qs);
            type(u"Cobros"_qs);
            EXPECT_TRUE(ModalDriver::child<QRadioButton>(w, u"Option1"_qs).isChecked());
            at(w, u"Check1"_qs);
            key(Qt::Key_Space);
            key(Qt::Key_G, Qt::ControlModifier);
        })
        .then(u"frmOpenTablas"_qs, [](QWidget& w) { at(w, u"Command4"_qs); key(Qt::Key_Space); });
    trigger("mnuCatOpciones");
    ASSERT_TRUE(flows.finished());
    ASSERT_EQ(scalar(u"SELECT Flujo || Nombre || TipoMovimiento || Enlace FROM Flujo WHERE Nombre = 'Cobros'"_qs)
                  .textOr(),
              u"02Cobros11"_qs);

    // Movimientos > Facturacion, "Adicionar": one book to customer 100 on seven days.
    ModalDriver chooser;
    chooser.then(u"frmModuloVentas"_qs, [](QWidget& w) {
        QApplication::setActiveWindow(&w);
        QTest::keyClick(w.focusWidget() ? w.focusWidget() : &w, Qt::Key_Return);
    });
    trigger("mnuMovFacturacion");
    QWidget* sales = activeChild();
    ASSERT_NE(sales, nullptr);
    at(*sales, u"Command1"_qs);
    key(Qt::Key_Space);
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(chooser.finished());
    ASSERT_EQ(focus()->objectName(), u"cmbVendedor"_qs);
    key(Qt::Key_Return);
    ASSERT_EQ(focus()->objectName(), u"cmbFormaPago"_qs);
    key(Qt::Key_Down);  // "7 dias"
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Return);
    ASSERT_EQ(focus()->objectName(), u"txtCuenta"_qs);
    type(u"100"_qs);
    key(Qt::Key_Return);
    QWidget* invoice = focus()->window();
    auto* lines = invoice->findChild<QWidget*>(u"Grid1"_qs);
    ASSERT_NE(lines, nullptr);
    lines->setFocus();
    type(u"A1"_qs);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    type(u"1"_qs);
    key(Qt::Key_Return);
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);
    const QString control = documents().FindVenta(u"01"_qs, u"       1"_qs);
    ASSERT_FALSE(control.isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    const auto balances = [&] {
        return scalar(u"SELECT t.Saldo || '/' || c.SaldoCliente FROM Transaccion t JOIN Cuentas c"
                      " ON c.Cuenta = t.Cuenta WHERE t.CONTROL = '%1'"_qs.arg(control))
            .textOr();
    };
    ASSERT_EQ(balances(), u"1000000/1000000"_qs);

    // Movimientos > Efectivo, "Adicionar" on Caja and Cobros: the grid takes the invoice by its number.
    const auto receipt = [&](const QString& amount) {
        road::receiptByKeys(*window, *env.prompter, u"02 Cobros"_qs, u"01"_qs, u"1"_qs, amount);
    };
    receipt(u"40"_qs);
    EXPECT_EQ(balances(), u"600000/600000"_qs);
    receipt(QString());  // the whole balance left
    EXPECT_EQ(balances(), u"0/0"_qs);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM Transaccion WHERE Codigo = '00'"_qs).toInt64(), 2);
    EXPECT_EQ(scalar(u"SELECT group_concat(ValorTotal, ',') FROM DetDocumentos"_qs).textOr(), u"400000,600000"_qs);
    EXPECT_EQ(env.prompter->texts(), QStringList{u"Esta seguro de guardar el documento"_qs}) << "the receipts ask nothing";
}

}  // namespace
}  // namespace nv
