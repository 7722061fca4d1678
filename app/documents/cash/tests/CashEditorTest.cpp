#include "accounting/link/clsEstilo.h"
#include "accounting/link/clsEstilos.h"
#include "app/documents/cash/AppliedLinesValidator.h"
#include "app/documents/cash/CashDialogs.h"
#include "app/documents/cash/CashWindows.h"
#include "app/documents/cash/frmEfectivo.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/browsers/documents/DocumentBrowsers.h"
#include "app/browsers/documents/frmListTransaccion.h"
#include "app/ledger/frmOpenPartida.h"
#include "app/shell/CompanyFiles.h"
#include "runtime/NvError.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/AutoText.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsDetPartidas.h"
#include "datalayer/ledger/clsPartida.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "library/clsParameters.h"
#include "testsupport/CompanyOpening.h"
#include "security/SecurityTypes.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/Workstations.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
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
        // A workstation of a test opens, together with the others, the company the test made.
        const QString shared = test::workstationValue(QStringLiteral("Company"));
        if (shared.isEmpty()) {
            test::openMainWindowOnNewCompany(env, window, QStringLiteral("Empresa.nv1"));
        } else {
            test::waitForTheOtherWorkstations();
            test::openMainWindowOnCompany(env, window, shared);
        }
        ASSERT_FALSE(HasFatalFailure());
        registerDocumentBrowsers();
        registerCashWindows();
        year = basMainSystem().gAnno->Year();
        if (shared.isEmpty())
            storeMasters();
        documents().TipoTransacciones().Refresh();
        documents().Efectivos().Refresh();
        documents().Flujos().Refresh();
        documents().Cuentas().Refresh();
        workingPeriod().setWorkingMonth(3);
        formerPrinter = setDocumentPrinter(printer);
        env.prompter->clear();
    }

    void storeMasters()
    {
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
    }

    void TearDown() override
    {
        setDocumentPrinter(formerPrinter);
        if (window) {
            EXPECT_TRUE(window->close());
        }
    }

    static QString value(const std::shared_ptr<clsParameters>& bag, const char* name)
    {
        const auto item = bag->Item(QString::fromLatin1(name));
        return item ? item->Value().toString() : QStringLiteral("-");
    }

    // Layout, payee, amount and detail rows of each form printed.
    std::string printed() const
    {
        QStringList forms;
        for (const PrintedForm& form : printer->forms)
            forms << form.designForm + QLatin1Char(':') + value(form.headers, "NombreCheque") + QLatin1Char(':')
                         + value(form.headers, "ValorAbono") + QLatin1Char(':') + value(form.details, "Rows");
        return forms.join(QLatin1Char('|')).toStdString();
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

    // Type "00" posts to accounting; template "01" debits the cash box and credits the customers.
    void postReceipts()
    {
        documents().Connection()->executeScript(QStringLiteral(
            "UPDATE TipoTransaccion SET AppContabilidad = 1 WHERE Codigo = '00';"
            "INSERT OR REPLACE INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento)"
            " VALUES ('1101        ', 'Caja', '01', 2), ('1102        ', 'Clientes', '01', 2);"));
        documents().TipoTransacciones().Refresh();
        clsPartidas::of(*basMainSystem().gAnno).catalogo().Refresh();
        const auto store = clsEstilos::openFor(basMainSystem().gEmpresa);
        const auto estilo = store->Item(QStringLiteral("01"));
        for (const auto& [cuenta, cargos, abonos] : {std::tuple{"1101", "$TOTAL", ""}, std::tuple{"1102", "", "$TOTAL"}}) {
            auto line = std::make_shared<clsEstiloItem>();
            line->setEstilo(QStringLiteral("01"));
            line->setCuenta(QString::fromLatin1(cuenta));
            line->setCargos(QString::fromLatin1(cargos));
            line->setAbonos(QString::fromLatin1(abonos));
            estilo->EstiloItems()->add(line);
        }
        store->Update(estilo);
    }

    TransaccionPtr cashDocument(const QString& number) const
    {
        return documents().Item(documents().FindVenta(QStringLiteral("00"), number.rightJustified(8)));
    }

    frmListTransaccion* openCashView()
    {
        window->menuItem(QStringLiteral("mnuMovEfectivo"))->trigger();
        return documentBrowser();
    }

    // Keys to the widget that has the focus.
    static QWidget* focused()
    {
        QWidget* widget = QApplication::focusWidget();
        if (!widget && QApplication::activeModalWidget())
            widget = QApplication::activeModalWidget()->focusWidget();
        EXPECT_NE(widget, nullptr);
        return widget;
    }
    static void type(const QString& text)
    {
        if (QWidget* widget = focused())
            QTest::keyClicks(widget, text);
    }
    static void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (QWidget* widget = focused())
            QTest::keyClick(widget, key, modifiers);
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

    // "Adicionar" in the cash view, the opening dialog answered; the editor, or none when it is not shown.
    frmEfectivo* addFromBrowser(int cuentaDowns, int flujoDowns)
    {
        frmListTransaccion* browser = openCashView();
        if (!browser)
            return nullptr;
        chooseOnOpening(cuentaDowns, flujoDowns);
        pressAdd(*browser);
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        frmEfectivo* cash = editor();
        return cash && cash->isShown() ? cash : nullptr;
    }

    std::string messages() const { return env.prompter->texts().join(QLatin1Char('|')).toStdString(); }

    // From the editor's first box to the concept of an expense of 10.00 to "Luz y Fuerza".
    static void typeExpense()
    {
        for (int i = 0; i < 4; ++i)
            key(Qt::Key_Return);
        type("Luz y Fuerza");
        key(Qt::Key_Return);
        type("10");
        key(Qt::Key_Return);
        type("Pago de luz");
    }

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
    std::shared_ptr<RecordingDocumentPrinter> printer = std::make_shared<RecordingDocumentPrinter>();
    std::shared_ptr<DocumentPrinter> formerPrinter;
    int year = 0;
};

// A cash account the office holds only for a branch's copied documents is
// never proposed for a new document; the cash account and the concept this
// workstation took last are.
TEST_F(CashEditorTest, TheOpeningDialogProposesWhatThisWorkstationTookLastNeverABranchsCashAccount)
{
    documents().Connection()->executeScript(QStringLiteral(
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, CuentaEfectivo, Vendedor, FormaPago, Bodega,"
        " ValorBruto, Saldo) VALUES ('          B02C     7', '00', '       1', '%1', '    CLI001', '01', '01', '01',"
        " '01', 0, 0);"
        "INSERT INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('03', 'Caja Dos', ' ', 1)")
        .arg(QDate(year, 2, 1).toString(Qt::ISODate)));
    documents().Efectivos().Refresh();
    frmListTransaccion* browser = openCashView();
    ASSERT_NE(browser, nullptr);
    // The first of the office's own, then the last taken.
    const std::pair<const char*, const char*> proposed[] = {{"02", "00"}, {"03", "01"}};
    for (const auto& [cuenta, flujo] : proposed) {
        SCOPED_TRACE(cuenta);
        QString shown;
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            auto* list = dialog->findChild<QComboBox*>(u"Combo1"_qs);
            auto* flows = dialog->findChild<QComboBox*>(u"Combo2"_qs);
            shown = list->currentText().left(2) + flows->currentText().left(2);
            list->setCurrentIndex(list->findText(u"03"_qs, Qt::MatchStartsWith));
            flows->setCurrentIndex(flows->findText(u"03"_qs, Qt::MatchStartsWith));
            dialog->findChild<QPushButton*>(u"Command2"_qs)->click();
        });
        pressAdd(*browser);
        EXPECT_EQ(shown, QString::fromLatin1(cuenta) + QString::fromLatin1(flujo));
        if (shown.isEmpty())
            return;
        // "Salir" keeps no choice: the next proposal is the same.
        QTimer::singleShot(0, [&] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            auto* list = dialog->findChild<QComboBox*>(u"Combo1"_qs);
            auto* flows = dialog->findChild<QComboBox*>(u"Combo2"_qs);
            shown = list->currentText().left(2) + flows->currentText().left(2);
            list->setCurrentIndex(list->findText(u"03"_qs, Qt::MatchStartsWith));
            flows->setCurrentIndex(flows->findText(u"01"_qs, Qt::MatchStartsWith));
            dialog->findChild<QPushButton*>(u"Command1"_qs)->click();
        });
        pressAdd(*browser);
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        EXPECT_EQ(shown, QString::fromLatin1(cuenta) + QString::fromLatin1(flujo));
        ASSERT_TRUE(editor()->isShown());
        // Nothing typed: it closes unasked.
        editor()->close();
        QApplication::processEvents();
        EXPECT_FALSE(editor()->isShown());
        EXPECT_EQ(messages(), "");
        env.prompter->clear();
    }
}

TEST_F(CashEditorTest, AReceiptAppliedToTwoInvoicesAtTheKeyboard)
{
    postReceipts();
    frmListTransaccion* browser = openCashView();
    ASSERT_NE(browser, nullptr);
    chooseOnOpening(0, 1);  // Caja General, Cobro a clientes
    pressAdd(*browser);
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    frmEfectivo* cash = editor();
    ASSERT_TRUE(cash->isShown());
    EXPECT_EQ(cash->windowTitle().toStdString(), "[Cuenta Efectivo: Caja General]. [Flujo Efectivo: Cobro a clientes].");
    ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), "txtFecha");
    key(Qt::Key_Return);  // to the collector
    key(Qt::Key_Return);  // to the grid

    cell("F1");
    cell("100");
    cell(QString());      // the account the number found
    cell("100");          // part of its 150.00
    EXPECT_EQ(cash->grid()->textmatrix(1, 4).trimmed(), u"Cliente Uno"_qs) << "the name as stored, not in capitals";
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
    EXPECT_EQ(messages(), "El documento no admite abonarle dos veces en um mismo documento|"
                          "El Valor del abono es mayor al saldo");

    const TransaccionPtr receipt = cashDocument(QStringLiteral("1"));
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->ValorBruto(), Currency::fromInt(180));
    EXPECT_EQ(receipt->TransaccionDocumentos()->Count(), 2);
    const auto entry = clsPartidas::of(*basMainSystem().gAnno).Item(receipt->CONTROL());
    ASSERT_NE(entry, nullptr);
    QStringList lines;
    for (const auto& line : *entry->Detalle())
        lines << line->CodigoCuenta().trimmed() + QLatin1Char(':') + line->Cargos().toString(2) + QLatin1Char('/')
                     + line->Abonos().toString(2);
    EXPECT_EQ(lines.join(' ').toStdString(), "1101:180.00/0.00 1102:0.00/180.00");

    cash->PrintItem(receipt);
    EXPECT_EQ(printed(), "0001:Cliente Uno:180.00:4");

    // Opened again, its lines are read-only and Ctrl+P shows its entry.
    cash->Edit(receipt);
    EXPECT_FALSE(cash->grid()->ColEnabled(6));
    key(Qt::Key_P, Qt::ControlModifier);
    auto* entryWindow = window->findChild<frmOpenPartida*>();
    ASSERT_NE(entryWindow, nullptr);
    EXPECT_TRUE(entryWindow->isShown());
    entryWindow->hideWindow();
    cash->hideEditor();
}

// A receipt that applies nothing (an invoice of cash terms gives no line) or a
// compact document without a total is refused, says what it needs, and stores
// nothing; the focus stays where the person was.
TEST_F(CashEditorTest, ADocumentOfNothingIsRefusedAndNothingIsStored)
{
    invoice(QStringLiteral("103"), 171);
    documents().Connection()->executeScript(
        QStringLiteral("UPDATE Transaccion SET FormaPago = '01' WHERE Numero = '     103'"));
    struct Case {
        const char* what;
        const char* cuenta;
        const char* flujo;
        bool grid;
        QString told;
        const char* focus;
    };
    const Case cases[] = {
        {"receipt of a cash-terms invoice", "01", "01", true, cashtext::CashTerms + u'|' + cashtext::NothingApplied,
         "Grid1"},
        {"expense without a total", "02", "02", false, cashtext::NoAmount, "cmbTipo"},
    };
    frmListTransaccion* browser = openCashView();
    ASSERT_NE(browser, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTimer::singleShot(0, [&c] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_TRUE(dialog);
            for (const auto& [list, code] : {std::pair{"Combo1", c.cuenta}, std::pair{"Combo2", c.flujo}}) {
                auto* box = dialog->findChild<QComboBox*>(QString::fromLatin1(list));
                box->setCurrentIndex(box->findText(QString::fromLatin1(code), Qt::MatchStartsWith));
            }
            QApplication::setActiveWindow(dialog);
            key(Qt::Key_Return);
        });
        pressAdd(*browser);
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        frmEfectivo* cash = editor();
        ASSERT_TRUE(cash->isShown());
        if (c.grid) {
            key(Qt::Key_Return);  // the collector
            key(Qt::Key_Return);  // the grid
            cell("F1");
            cell("103");
        }
        key(Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(messages(), c.told.toStdString());
        EXPECT_TRUE(cash->isShown());
        const QWidget* box = cash->findChild<QWidget*>(QString::fromLatin1(c.focus));
        EXPECT_TRUE(box && (box == QApplication::focusWidget() || box->isAncestorOf(QApplication::focusWidget())))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        EXPECT_EQ(test::scalar(*documents().Connection(), u"SELECT count(*) FROM Transaccion WHERE Codigo = '00'"_qs)
                      .toInt64(),
                  0);
        // Typed lines ask before they are dropped; a document left as proposed closes unasked.
        env.prompter->clear();
        if (c.grid)
            env.prompter->thenAnswer(Prompter::Answer::Yes);
        key(Qt::Key_Escape);
        EXPECT_FALSE(cash->isShown());
        EXPECT_EQ(messages(), c.grid ? "Desea salir de efectivos" : "");
        env.prompter->clear();
    }
}

// Another workstation pays the invoice while the receipt is typed here: the
// save says the balance changed, the row shows it as it is now, and nothing is stored.
TEST_F(CashEditorTest, AnInvoicePaidElsewhereMeanwhileIsShownWithItsBalanceNowAndNothingIsStored)
{
    frmEfectivo* cash = addFromBrowser(0, 1);  // Caja General, Cobro a clientes
    ASSERT_NE(cash, nullptr);
    key(Qt::Key_Return);  // the collector
    key(Qt::Key_Return);  // the grid
    cell("F1");
    cell("100");
    cell(QString());
    cell(QString());  // its whole 150.00
    EXPECT_EQ(cash->grid()->textmatrix(1, 5), u"150.00"_qs);
    documents().Connection()->executeScript(QStringLiteral("UPDATE Transaccion SET Saldo = 0 WHERE Numero = '     100'"));
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(env.prompter->texts(),
              QStringList{cashtext::balanceChanged(u"F1"_qs, u"     100"_qs, Currency(), Currency::fromInt(150))});
    EXPECT_TRUE(cash->isShown());
    EXPECT_EQ(cash->grid()->textmatrix(1, 5), u"0.00"_qs);
    EXPECT_EQ(cashDocument(QStringLiteral("1")), nullptr);
    cash->markClean();
    cash->hideWindow();
}

// Past the lines of a payment applied to documents, Tab goes on to the payee's
// name, which is typed there, and then to the concept.
TEST_F(CashEditorTest, TabPastThePaymentLinesReachesTheName)
{
    frmEfectivo* cash = addFromBrowser(0, 2);  // Caja General, Pago a proveedores
    ASSERT_NE(cash, nullptr);
    auto* name = cash->findChild<QWidget*>(QStringLiteral("txtNombre"));
    ASSERT_TRUE(name->isEnabled());
    cash->grid()->setFocus();
    qint16 row = 1;
    qint16 col = 6;
    emit cash->grid()->KeyExit(row, col);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_TRUE(QApplication::focusWidget() == name || name->isAncestorOf(QApplication::focusWidget()))
        << QApplication::focusWidget()->objectName().toStdString();
    cash->markClean();
    cash->hideEditor();
}

TEST_F(CashEditorTest, ACompactExpenseIsPrintedRecodedVoidedAndRemoved)
{
    frmEfectivo* cash = addFromBrowser(1, 2);  // Banco Uno, Gastos varios
    ASSERT_NE(cash, nullptr);
    EXPECT_FALSE(cash->grid()->isVisible());
    ASSERT_EQ(QApplication::focusWidget()->objectName().toStdString(), "cmbTipo");
    auto* kinds = cash->findChild<QComboBox*>(QStringLiteral("cmbTipo"));
    EXPECT_EQ(kinds->currentText(), "Cheque");
    key(Qt::Key_Return);  // number, proposed
    key(Qt::Key_Return);  // date
    key(Qt::Key_Return);  // collector
    key(Qt::Key_Return);  // name
    type("Luz y Fuerza");
    // The total beside the name, then the concept below them.
    const auto focusIn = [&](const char* name) {
        const QWidget* box = cash->findChild<QWidget*>(QString::fromLatin1(name));
        const QWidget* now = QApplication::focusWidget();
        return box && now && (now == box || box->isAncestorOf(now));
    };
    key(Qt::Key_Return);
    ASSERT_TRUE(focusIn("txtTotalAbono"));
    type("1000");
    key(Qt::Key_Return);
    ASSERT_TRUE(focusIn("txtConcepto"));
    type("Pago de luz");
    key(Qt::Key_D, Qt::ControlModifier);  // into dollars: 114.29
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(cash->isShown());
    EXPECT_EQ(messages(), "");

    const TransaccionPtr expense = cashDocument(QStringLiteral("1"));
    ASSERT_NE(expense, nullptr);
    EXPECT_EQ(expense->ValorBruto(), *Currency::parse(u"114.29"));
    EXPECT_EQ(expense->Tipo(), 3);
    EXPECT_EQ(expense->Nombre(), "Luz y Fuerza");
    EXPECT_EQ(expense->Concepto(), "Pago de luz");

    cash->PrintItem(expense);
    EXPECT_EQ(printed(), "0002:Luz y Fuerza:114.29:0");

    // A concept of the other kind is refused; one of the same kind recodes.
    QTimer::singleShot(0, [] {
        QApplication::setActiveWindow(QApplication::activeModalWidget());
        key(Qt::Key_Tab);
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Down);  // Pago a proveedores: linked
        key(Qt::Key_Return);
        key(Qt::Key_Return);
    });
    cash->ChangeHeader(expense);
    EXPECT_EQ(messages(), "El movimiento de flujo debe ser del mismo tipo");
    env.prompter->clear();
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    QTimer::singleShot(0, [] {
        QApplication::setActiveWindow(QApplication::activeModalWidget());
        key(Qt::Key_Tab);
        key(Qt::Key_Down);
        key(Qt::Key_Down);  // Gastos varios again, on Caja General
        key(Qt::Key_Return);
        key(Qt::Key_Return);
    });
    cash->ChangeHeader(expense);
    EXPECT_EQ(messages(), "Esta seguro de recodificar este documento?");
    EXPECT_EQ(cashDocument(QStringLiteral("1"))->CuentaEfectivo()->Efectivo(), "01");

    // The void asks first, naming the receipt: Enter on the question keeps it, "Aceptar" voids it.
    env.prompter->clear();
    env.prompter->thenPressEnter();
    cash->Anular(cashDocument(QStringLiteral("1")));
    ASSERT_EQ(env.prompter->texts().size(), 1);
    EXPECT_TRUE(env.prompter->texts().front().startsWith(QStringLiteral("Desea Anular el Documento\n"))) << messages();
    // Under the cash box the list shows it in.
    EXPECT_TRUE(env.prompter->texts().front().endsWith(QStringLiteral("# 1, Caja General, cuenta Luz y Fuerza, total 114.29")))
        << messages();
    EXPECT_NE(cashDocument(QStringLiteral("1"))->ValorBruto(), Currency());
    cash->Anular(cashDocument(QStringLiteral("1")));
    const TransaccionPtr voided = cashDocument(QStringLiteral("1"));
    EXPECT_EQ(voided->ValorBruto(), Currency());
    EXPECT_EQ(voided->Cuenta()->Cuenta(), "0000000000");
    cash->Edit(voided);
    EXPECT_FALSE(cash->findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    EXPECT_FALSE(cash->findChild<QPushButton*>(QStringLiteral("Command3"))->isEnabled());
    cash->hideEditor();

    env.prompter->clear();
    cash->Remove(voided);
    EXPECT_EQ(cashDocument(QStringLiteral("1")), nullptr);
    EXPECT_EQ(documentBrowser()->rows().rowCount(), 0);
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// Another workstation stores the number proposed for the cash account and kind
// while the expense is typed: the untouched proposal gives way to the next one
// of the same counter, whatever numbers other cash accounts reached.
TEST_F(CashEditorTest, AProposalTakenMeanwhileGivesWayToTheNextNumberOfItsCounter)
{
    documents().Connection()->executeScript(QStringLiteral("UPDATE TipoTransaccion SET CRLO = 1 WHERE Codigo = '00'"));
    documents().TipoTransacciones().Refresh();
    const auto storeCheque = [this](const QString& cashAccount, const QString& number) {
        auto cheque = std::make_shared<clsTransaccion>();
        cheque->setCodigo(documents().TipoTransacciones().Item(QStringLiteral("00")));
        cheque->setCuentaEfectivo(documents().Efectivos().Item(cashAccount));
        cheque->setCodigoFlujo(documents().Flujos().Item(QStringLiteral("02")));
        cheque->setTipo(3);
        cheque->setNumero(number.rightJustified(8));
        cheque->setFecha(QDate(year, 3, 5));
        cheque->setValorBruto(Currency::fromInt(5));
        cheque->setCONTROL(documents().GetCorrel());
        return documents().add(cheque);
    };
    ASSERT_NE(storeCheque(QStringLiteral("01"), QStringLiteral("40")), nullptr);
    frmEfectivo* cash = addFromBrowser(1, 2);  // Banco Uno, Gastos varios
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->findChild<AutoText*>(QStringLiteral("txtDocumento"))->text(), QStringLiteral("       1"));
    typeExpense();

    const TransaccionPtr other = storeCheque(QStringLiteral("02"), QStringLiteral("1"));
    ASSERT_NE(other, nullptr);

    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(cash->isShown());
    EXPECT_EQ(messages(),
              "El número 1 lo tomó otro documento mientras editaba: este documento se guardó con el número 2");
    const TransaccionPtr expense = cashDocument(QStringLiteral("2"));
    ASSERT_NE(expense, nullptr);
    EXPECT_EQ(expense->Nombre(), "Luz y Fuerza");
    EXPECT_EQ(cashDocument(QStringLiteral("1"))->CONTROL(), other->CONTROL());
}

// A refused new expense stays on screen and takes no key; the retry stores it.
TEST_F(CashEditorTest, ARefusedNewExpenseTakesNoKeyAndTheRetryStoresIt)
{
    frmEfectivo* cash = addFromBrowser(1, 2);  // Banco Uno, Gastos varios
    ASSERT_NE(cash, nullptr);
    typeExpense();
    auto& file = *documents().Connection();
    const auto keys = [&file] { return test::scalar(file, QStringLiteral("SELECT count(*) FROM control")).toInt64(); };
    const qint64 before = keys();
    file.executeScript(QStringLiteral("CREATE TEMP TRIGGER refused BEFORE INSERT ON main.Transaccion "
                                      "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(cash->isShown());
    EXPECT_EQ(keys(), before);
    EXPECT_EQ(cashDocument(QStringLiteral("1")), nullptr);

    file.executeScript(QStringLiteral("DROP TRIGGER temp.refused"));
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(cash->isShown());
    const TransaccionPtr expense = cashDocument(QStringLiteral("1"));
    ASSERT_NE(expense, nullptr);
    EXPECT_EQ(test::scalar(file, QStringLiteral("SELECT count(*) FROM Transaccion WHERE CONTROL = '%1'")
                                     .arg(expense->CONTROL()))
                  .toInt64(),
              1);
}

// Another workstation deletes the expense while it is open here: the save says
// so with one button and writes nothing.
TEST_F(CashEditorTest, SavingAnExpenseAnotherWorkstationDeletedSaysSoAndWritesNothing)
{
    frmEfectivo* cash = addFromBrowser(1, 2);  // Banco Uno, Gastos varios
    ASSERT_NE(cash, nullptr);
    typeExpense();
    key(Qt::Key_G, Qt::ControlModifier);
    const TransaccionPtr expense = cashDocument(QStringLiteral("1"));
    ASSERT_NE(expense, nullptr);
    cash->Edit(expense);
    ASSERT_TRUE(cash->isShown());
    documents().Connection()->executeScript(
        QStringLiteral("DELETE FROM Transaccion WHERE CONTROL = '%1'").arg(expense->CONTROL()));
    env.prompter->clear();
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(env.errors->reports().isEmpty());
    EXPECT_EQ(messages(), "Otro usuario eliminó este documento mientras estaba abierto: no se guardó nada");
    EXPECT_TRUE(cash->isShown());
    const QString stored =
        QStringLiteral("SELECT count(*) FROM Transaccion WHERE CONTROL = '%1'").arg(expense->CONTROL());
    EXPECT_EQ(test::scalar(*documents().Connection(), stored).toInt64(), 0);
    cash->markClean();
    cash->hideWindow();
}

TEST_F(CashEditorTest, TheCollectionRefusesAnApplicationAboveTheBalanceAndANumberItsCounterHolds)
{
    documents().Connection()->executeScript(QStringLiteral("UPDATE TipoTransaccion SET CRLO = 1 WHERE Codigo = '00'"));
    documents().TipoTransacciones().Refresh();
    const auto cashDocument = [this](const QString& cash, qint16 kind, const QString& flujo) {
        auto document = std::make_shared<clsTransaccion>();
        document->setCodigo(documents().TipoTransacciones().Item(QStringLiteral("00")));
        document->setCuentaEfectivo(documents().Efectivos().Item(cash));
        document->setCodigoFlujo(documents().Flujos().Item(flujo));
        document->setTipo(kind);
        document->setNumero(QStringLiteral("       7"));
        document->setFecha(QDate(year, 3, 5));
        return document;
    };

    const TransaccionPtr over = cashDocument(QStringLiteral("01"), 1, QStringLiteral("01"));
    over->setCONTROL(documents().GetCorrel());
    over->setValorBruto(Currency::fromInt(200));
    auto line = std::make_shared<clsDetDocumento>();
    line->setCONTROL(over->CONTROL());
    line->setNumero(documents().GetHeader(documents().FindVenta(QStringLiteral("F1"), QStringLiteral("     100"))));
    line->setSaldo(Currency::fromInt(150));
    line->setValor(Currency::fromInt(200));
    over->TransaccionDocumentos()->add(line);
    QString refusal;
    try {
        documents().add(over);
    } catch (const NvError& error) {
        refusal = error.description();
    }
    EXPECT_TRUE(refusal.contains(QStringLiteral("El Valor del abono es mayor al saldo"))) << refusal.toStdString();
    EXPECT_EQ(saldoOf("100"), Currency::fromInt(150));
    EXPECT_EQ(customerBalance(), Currency::fromInt(280));

    const TransaccionPtr stored = cashDocument(QStringLiteral("01"), 1, QStringLiteral("02"));
    stored->setCONTROL(documents().GetCorrel());
    stored->setValorBruto(Currency::fromInt(5));
    ASSERT_NE(documents().add(stored), nullptr);
    struct Case { const char* cash; qint16 kind; bool taken; };
    for (const Case& c : {Case{"01", 1, true}, Case{"02", 1, false}, Case{"01", 2, false}}) {
        const TransaccionPtr probe = cashDocument(QString::fromLatin1(c.cash), c.kind, QStringLiteral("02"));
        EXPECT_EQ(documents().NumberTaken(*probe), c.taken) << c.cash << "/" << c.kind;
    }
}

TEST_F(CashEditorTest, EveryActivationOfTheEditorTurnsOffTheEditItems)
{
    // Ctrl+D and Ctrl+C are the editor's own keys while it is active.
    frmListTransaccion* browser = openCashView();
    ASSERT_NE(browser, nullptr);
    chooseOnOpening(0, 1);
    pressAdd(*browser);
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    frmEfectivo* cash = editor();
    ASSERT_TRUE(cash->isShown());
    QMdiArea* area = window->mdiArea();
    const auto editItemsAre = [&](bool enabled) {
        for (const char* name : {"mnuEditBorrar", "mnuEditCopiar"})
            if (window->menuItem(QString::fromLatin1(name))->isEnabled() != enabled)
                return false;
        return true;
    };
    EXPECT_EQ(area->activeSubWindow(), cash->subWindow());
    EXPECT_TRUE(editItemsAre(false));
    for (int round = 0; round < 2; ++round) {
        area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(browser->parentWidget()));
        EXPECT_TRUE(editItemsAre(true)) << round;
        area->setActiveSubWindow(cash->subWindow());
        EXPECT_TRUE(editItemsAre(false)) << round;
    }
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    cash->subWindow()->close();
    EXPECT_FALSE(cash->isShown());
}

// Workstations each saving an expense from the same bank account at once,
// every one a process of its own, under the number proposed to all of them;
// also with every one on one busy processor. No one is asked anything, and
// every expense is stored under a number of its own.
TEST_F(CashEditorTest, WorkstationsSavingTheSameProposalEachStoreTheirExpenseUnasked)
{
    if (test::workstationNumber() > 0) {
        frmEfectivo* cash = addFromBrowser(1, 2);  // Banco Uno, Gastos varios
        ASSERT_NE(cash, nullptr);
        typeExpense();
        test::waitForTheOtherWorkstations();
        key(Qt::Key_G, Qt::ControlModifier);
        EXPECT_FALSE(cash->isShown());
        // Nothing is asked; an expense that took another number than the one shown says which.
        const QStringList texts = env.prompter->texts();
        EXPECT_LE(texts.size(), 1);
        for (const QString& notice : texts)
            EXPECT_TRUE(notice.contains(QStringLiteral(" se guardó con el número "))) << notice.toStdString();
        for (const auto& report : env.errors->reports())
            ADD_FAILURE() << report.description.toStdString();
        return;
    }
    // The number is counted per cash account and kind.
    documents().Connection()->executeScript(QStringLiteral("UPDATE TipoTransaccion SET CRLO = 1 WHERE Codigo = '00'"));
    int expenses = 0;
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "loaded" : "quiet");
        test::WorkstationsRun run;
        run.count = 3;
        run.values = {{QStringLiteral("Company"), basMainSystem().gEmpresa->FileName()}};
        run.oneProcessor = loaded;
        run.spinners = loaded ? 8 : 0;
        const QList<test::WorkstationEnd> ends = test::runWorkstations(run);
        for (const test::WorkstationEnd& end : ends)
            EXPECT_TRUE(end.finished && end.exitCode == 0) << test::describe(ends).toStdString();
        expenses += run.count;
    }
    const auto number = [this](const char* sql) {
        return test::scalar(*documents().Connection(), QString::fromLatin1(sql)).toInt64();
    };
    EXPECT_EQ(number("SELECT count(*) FROM Transaccion WHERE Codigo = '00'"), expenses);
    EXPECT_EQ(number("SELECT count(DISTINCT Numero) FROM Transaccion WHERE Codigo = '00'"), expenses);
    EXPECT_EQ(number("SELECT max(trim(Numero) + 0) FROM Transaccion WHERE Codigo = '00'"), expenses);
    // Each expense whole: its amount once, nothing lost or doubled.
    EXPECT_EQ(number("SELECT sum(ValorBruto) FROM Transaccion WHERE Codigo = '00'"), 10 * 10000 * expenses);
}

}  // namespace
}  // namespace nv

namespace nv {
namespace {

// Ctrl+G on an empty receipt is refused and the focus goes back to the date,
// where the person was: the README's "from the date Enter twice" then reaches
// the lines, and Enter past the boxes below them never goes round to the
// number, where what is typed next would renumber the receipt.
TEST_F(CashEditorTest, AfterTheEmptyReceiptsRefusalEnterGoesOnFromWhereThePersonWas)
{
    frmEfectivo* cash = addFromBrowser(0, 1);  // Caja General, Cobro a clientes
    ASSERT_NE(cash, nullptr);
    const auto focusIn = [&](const char* name) {
        const QWidget* box = cash->findChild<QWidget*>(QString::fromLatin1(name));
        const QWidget* now = QApplication::focusWidget();
        return box && now && (now == box || box->isAncestorOf(now));
    };
    ASSERT_TRUE(focusIn("txtFecha"));
    env.prompter->thenAnswer(Prompter::Answer::Ok);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(messages(), cashtext::NothingApplied.toStdString());
    EXPECT_TRUE(focusIn("txtFecha"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    EXPECT_TRUE(focusIn("Grid1"));
    for (const char* button : {"Command3", "Command1", "Command2"})
        cash->findChild<QWidget*>(QString::fromLatin1(button))->setEnabled(false);
    for (int i = 0; i < 4; ++i)
        key(Qt::Key_Return);
    EXPECT_TRUE(focusIn("txtConcepto"));
    EXPECT_FALSE(focusIn("txtDocumento"));
    cash->markClean();
    cash->hideEditor();
}

}  // namespace
}  // namespace nv
