// Clicks reach the widgets through the platform, so that a click gives the focus.
#define QTEST_QPA_MOUSE_HANDLING
#include "app/admin/users/tests/ModalDriver.h"
#include "app/browsers/documents/DocumentBrowsers.h"
#include "app/browsers/documents/frmListTransaccion.h"
#include "app/documents/common/DocumentAmounts.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/documents/sales/SalesEditor.h"
#include "app/documents/sales/frmChangeVentas.h"
#include "app/documents/sales/frmFacturacion.h"
#include "app/documents/sales/frmModuloVentas.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "app/shell/CompanyFiles.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/AutoText.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsLockDates.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/DocumentJournalLink.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "library/clsLibraryString.h"
#include "library/clsParameters.h"
#include "security/SecurityTypes.h"
#include "security/clsUsers.h"
#include "security/clsUserRoles.h"
#include "security/clsUser.h"
#include "testsupport/CompanyOpening.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/QtPrinters.h"
#include "testsupport/Workstations.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace nv {
namespace {

// The accounting link as the document collection calls it: what it was told, in order.
class RecordingLink : public DocumentJournalLink {
public:
    void documentAdded(const YearContext&, clsTransaccion& document) override
    {
        calls << QStringLiteral("added:") + document.Numero().trimmed();
    }
    void documentChanged(const YearContext&, clsTransaccion& document) override
    {
        calls << QStringLiteral("changed:") + document.Codigo()->Codigo();
    }
    void documentRemoved(const YearContext&, const clsTransaccion& document) override
    {
        calls << QStringLiteral("removed:") + document.Numero().trimmed();
    }
    QStringList calls;
};

// Runs `meanwhile` when `question` is asked, then lets `answers` reply: what
// another workstation does while the user confirms.
class InterruptingPrompter : public Prompter {
public:
    InterruptingPrompter(std::shared_ptr<Prompter> answers, QString question, std::function<void()> meanwhile)
        : m_answers(std::move(answers)), m_question(std::move(question)), m_meanwhile(std::move(meanwhile))
    {
    }
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override
    {
        if (text == m_question && m_meanwhile)
            std::exchange(m_meanwhile, {})();
        return m_answers->message(text, title, icon, buttons);
    }
    std::optional<QString> inputText(const QString& prompt, const QString& title, const QString& initial,
                                     bool secret) override
    {
        return m_answers->inputText(prompt, title, initial, secret);
    }
    std::optional<QString> openFile(const FileDialog& dialog) override { return m_answers->openFile(dialog); }
    std::optional<QString> saveFile(const FileDialog& dialog) override { return m_answers->saveFile(dialog); }

private:
    std::shared_ptr<Prompter> m_answers;
    QString m_question;
    std::function<void()> m_meanwhile;
};

class SalesEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A workstation of a test opens the company the test made.
        const QString shared = test::workstationValue(QStringLiteral("Company"));
        const quint16 modules = ModuleSwitches::All & ~ModuleSwitches::Series;
        if (shared.isEmpty())
            test::openMainWindowOnNewCompany(env, window, QStringLiteral("Ventas.nv1"), modules);
        else
            openSharedCompany(shared, modules);
        ASSERT_FALSE(HasFatalFailure());
        registerDocumentBrowsers();
        registerSalesEditor();
        if (shared.isEmpty())
            previousLink = installDocumentJournalLink(link);
        previousPrinter = setDocumentPrinter(printer);
        const int year = basMainSystem().gAnno->Year();
        workingPeriod().setWorkingMonth(3);
        if (shared.isEmpty())
            storeMasters();
        refreshMasters();
        company().setTazaImpuesto(Currency::fromInt(13));
        // A company that perceives from its customers.
        company().setAttrib(14, 3);
        env.prompter->clear();
        saleDate = workingPeriod().workingDate();
        ASSERT_EQ(saleDate.year(), year);
    }

    // A workstation opens the company together with the others.
    void openSharedCompany(const QString& path, quint16 modules)
    {
        test::waitForTheOtherWorkstations();
        test::openMainWindowOnCompany(env, window, path, modules);
    }

    static void storeMasters()
    {
        documents().Connection()->executeScript(QStringLiteral(
            "DELETE FROM TipoTransaccion WHERE AppVentas <> 0;"
            "INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('IN', 'Cobros', 1);"
            "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, AppInventarios,"
            " LibroImpuesto, AppContabilidad, DefFlujoEfectivo, Gui, CRLO, AppPercepcion, DefMaxLin)"
            " VALUES ('CF', 'Credito fiscal', 2, 1, 1, 1, 2, 1, 'IN', 1, 0, 1, 0),"
            " ('CO', 'Consumidor', 2, 1, 1, 1, 3, 1, 'IN', 1, 0, 0, 0);"
            "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('E1', 'Caja', ' ', 1);"
            "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('01', 'Central');"
            "INSERT OR REPLACE INTO Vendedor (Vendedor, Nombre) VALUES ('01', 'Oficina');"
            "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('01', 'Contado', 0);"
            "INSERT OR REPLACE INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, Precio1, Exento,"
            " UseSerial, ExistenciaMinima, ExistenciaMaxima) VALUES"
            " ('            A1', 'Tornillo', 1, 5, 150, 0, 0, 0, 0),"
            " ('            B2', 'Libro', 1, 5, 40, 1, 0, 0, 0);"
            "INSERT OR REPLACE INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES"
            " ('            A1', '01', 1000000), ('            B2', '01', 500000);"
            "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, Direccion, SaldoCliente, SaldoProveedor, Vendedor,"
            " Zona, TipoCuenta, ListaPrecios, Clasificacion, CuentaCliente, Exento) VALUES"
            " ('       100', 'Ferreteria Sol', 'Calle 1', 0, 0, '01', '00', '00', 1, 1, '110101', 0),"
            " ('       200', 'Embajada', 'Calle 2', 0, 0, '01', '00', '00', 1, 1, '110102', 1),"
            " ('       300', 'Gran Contribuyente', 'Calle 3', 0, 0, '01', '00', '00', 1, 2, '110103', 0);"));
    }

    void TearDown() override
    {
        installDocumentJournalLink(previousLink);
        setDocumentPrinter(previousPrinter);
        DocumentEditors::add(DocumentView::Sales, {});
        DocumentEditors::addMaker(DocumentView::Sales, {});
        if (window) {
            EXPECT_TRUE(window->close());
        }
    }

    static clsTransacciones& documents() { return clsTransacciones::of(*basMainSystem().gAnno); }
    static clsEmpresa& company() { return *basMainSystem().gEmpresa; }

    static void refreshMasters()
    {
        documents().TipoTransacciones().Refresh();
        documents().Efectivos().Refresh();
        documents().Bodegas().Refresh();
        documents().Vendedores().Refresh();
        documents().FormaPagos().Refresh();
        documents().Flujos().Refresh();
    }

    SalesEditor& editor() const { return *dynamic_cast<SalesEditor*>(DocumentEditors::of(DocumentView::Sales)); }
    frmFacturacion& form() const { return *editor().window(); }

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
    static void onNextModal(std::function<void(QWidget& dialog)> action)
    {
        QTimer::singleShot(0, [action = std::move(action)] {
            if (QWidget* modal = QApplication::activeModalWidget())
                action(*modal);
        });
    }
    template <class T>
    T* child(const char* name) const
    {
        return form().findChild<T*>(QString::fromLatin1(name));
    }
    QString boxText(const char* name) const { return child<AutoText>(name)->text(); }

    // From menu 302, "Adicionar" and the chooser: a new sale, its first box focused.
    void openNewSale()
    {
        window->menuItem(QStringLiteral("mnuMovFacturacion"))->trigger();
        frmListTransaccion* list = documentBrowser();
        ASSERT_NE(list, nullptr);
        // The chooser offers the cash box, warehouse and type; Enter takes the first of each.
        onNextModal([](QWidget& dialog) {
            EXPECT_EQ(dialog.objectName(), QStringLiteral("frmModuloVentas"));
            QWidget* at = QApplication::focusWidget();
            QTest::keyClick(at && dialog.isAncestorOf(at) ? at : &dialog, Qt::Key_Return);
        });
        list->Add();
        // The window manager gives the main window back its activation once the dialog hides.
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(form().isShown());
        EXPECT_EQ(form().editMode(), 1);
        ASSERT_EQ(focus()->objectName(), QStringLiteral("cmbVendedor"));
    }

    // From menu 302, "Adicionar" and the chooser, a sale typed at the keyboard:
    // 10 x A1 (taxed, list price 150.00) and 2 x B2 (exempt, 40.00) to customer 100.
    void typeSale()
    {
        openNewSale();
        ASSERT_FALSE(HasFatalFailure());

        // Header: salesperson, term, date, number, reference, then the customer.
        for (int i = 0; i < 5; ++i)
            key(Qt::Key_Return);
        ASSERT_EQ(focus()->objectName(), QStringLiteral("txtCuenta"));
        type(QStringLiteral("100"));
        key(Qt::Key_Return);
        EXPECT_EQ(child<QLineEdit>("txtNombre")->text().trimmed(), QStringLiteral("Ferreteria Sol"));
        // Names and addresses show from their first letter, however long.
        for (const char* name : {"txtNombre", "txtDireccion"})
            EXPECT_EQ(child<QLineEdit>(name)->cursorPosition(), 0) << name;
        // A name as long as its column holds shows whole.
        const auto* shownName = child<QLineEdit>("txtNombre");
        EXPECT_GT(shownName->width(), shownName->fontMetrics().horizontalAdvance(
                                          QStringLiteral("Distribuidora de Productos Alimenticios del Norte")));
        // The customer's Enter takes the typing on to the first line's code, in sight.
        EXPECT_EQ(focus(), form().grid()->editor(1));
        EXPECT_EQ(form().grid()->editor(1)->y(), form().grid()->innerGrid()->rowViewportPosition(0));
        EXPECT_TRUE(form().grid()->editor(1)->isVisible());
        // The customer's limit and balance show whole, however large ("000.00" was 5,000.00 cut).
        for (const char* name : {"txtLimiteCredito", "txtSaldoCliente"}) {
            auto* figure = child<QLineEdit>(name);
            EXPECT_GE(figure->width(), figure->fontMetrics().horizontalAdvance(QStringLiteral("-999,999,999.99")))
                << name;
        }

        form().grid()->setFocus();
        form().grid()->SetFocusCell(1, 1);
        type(QStringLiteral("A1"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(QStringLiteral("10"));
        key(Qt::Key_Return);
        form().grid()->SetFocusCell(2, 1);
        type(QStringLiteral("B2"));
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(QStringLiteral("2"));
        key(Qt::Key_Return);
    }

    Value scalar(const QString& sql) const { return test::scalar(*documents().Connection(), sql); }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    std::shared_ptr<RecordingLink> link = std::make_shared<RecordingLink>();
    std::shared_ptr<DocumentJournalLink> previousLink;
    std::shared_ptr<RecordingDocumentPrinter> printer = std::make_shared<RecordingDocumentPrinter>();
    std::shared_ptr<DocumentPrinter> previousPrinter;
    QDate saleDate;
};

// The office holds a branch's cash box "A1" and type "AA" for its imports:
// the chooser proposes what this workstation took last, else the first of the
// office's own, never the branch's.
TEST_F(SalesEditorTest, TheChooserProposesTheLastChoiceOrTheFirstOwnNeverABranchsCashBoxOrType)
{
    documents().Connection()->executeScript(QStringLiteral(
        "INSERT INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('A1', 'CAJA S1', ' ', 1);"
        "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, AppInventarios, LibroImpuesto,"
        " DefFlujoEfectivo, Gui) VALUES ('AA', 'VENTA S1', 2, 1, 1, 1, 3, 'IN', 1);"));
    refreshMasters();
    const struct {
        QSet<QString> cash, types;
        const char* take;      // the type chosen before "Continuar"; none: "Salir"
        const char* cashShown;
        const char* typeShown;
    } rounds[] = {
        {{u"A1"_qs}, {u"AA"_qs}, "CO", "E1", "CF"},
        {{u"A1"_qs}, {u"AA"_qs}, nullptr, "E1", "CO"},  // the last choice
        {{u"A1"_qs}, {u"AA"_qs, u"CO"_qs}, nullptr, "E1", "CF"},  // the last choice, now a branch's
        {{u"A1"_qs, u"E1"_qs}, {u"AA"_qs}, nullptr, "", "CO"},  // no cash box of the office's own
        {{}, {}, nullptr, "E1", "CO"},  // the last choices, whatever else is there
    };
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.typeShown);
        frmModuloVentas chooser;
        chooser.setBranchMasters(round.cash, round.types);
        onNextModal([&](QWidget& dialog) {
            auto* cash = dialog.findChild<QComboBox*>(u"Combo1"_qs);
            auto* type = dialog.findChild<QComboBox*>(u"Combo3"_qs);
            EXPECT_EQ(cash->currentText().left(2), QString::fromLatin1(round.cashShown));
            EXPECT_EQ(type->currentText().left(2), QString::fromLatin1(round.typeShown));
            if (round.take) {
                type->setCurrentIndex(type->findText(QString::fromLatin1(round.take), Qt::MatchStartsWith));
                dialog.findChild<QPushButton*>(u"Command1"_qs)->click();
            } else {
                dialog.findChild<QPushButton*>(u"Command2"_qs)->click();
            }
        });
        chooser.ShowOptions(documents().Efectivos(), documents().Bodegas(), documents().TipoTransacciones());
        EXPECT_EQ(chooser.results.continued(), round.take != nullptr);
    }
}

TEST_F(SalesEditorTest, ATaxCreditSaleTypedAtTheKeyboardIsStoredPrintedAndThenVoidedRecodedAndRemoved)
{
    typeSale();
    EXPECT_EQ(boxText("txtDocumento"), QStringLiteral("       1"));

    // 10 x 150.00 taxed, 2 x 40.00 exempt; VAT 13 % on 1,500.00; 1 % perception on 1,500.00.
    struct Box { const char* name; const char* raw; };
    const Box boxes[] = {{"txtValorNeto", "1500"}, {"txtValorExento", "80"}, {"txtDescuento", "0"},
                         {"txtValorImpuesto", "195"}, {"txtValorPercepcion", "15"}, {"txtTotal", "1790"}};
    for (const Box& b : boxes)
        EXPECT_EQ(boxText(b.name), QString::fromLatin1(b.raw)) << b.name;
    // On screen every amount shows its two decimals, the perception too.
    EXPECT_EQ(child<AutoText>("txtValorPercepcion")->findChild<QLineEdit*>()->text(), QStringLiteral("15.00"));
    EXPECT_EQ(child<AutoText>("txtTotal")->findChild<QLineEdit*>()->text(), QStringLiteral("1,790.00"));

    // Ctrl+I stores and prints: the bags reach the form printer of the type.
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(form().isShown()) << env.prompter->texts().join(u'|').toStdString();
    ASSERT_EQ(printer->forms.size(), 1);
    EXPECT_EQ(printer->forms.front().designForm, QStringLiteral("CF"));
    const std::shared_ptr<clsParameters> header = printer->forms.front().headers;
    EXPECT_EQ(header->Item(QStringLiteral("TotalGeneral"))->Value().toString(), QStringLiteral("1,790.00"));
    EXPECT_EQ(header->Item(QStringLiteral("NumeroFactura"))->Value().toString(), QStringLiteral("       1"));

    // Stored with its stock, its customer balance, its counter and its entry, in one write.
    const QString control = documents().FindVenta(QStringLiteral("CF"), QStringLiteral("       1"));
    ASSERT_FALSE(control.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT ValorBruto FROM Transaccion WHERE CONTROL = '%1'").arg(control)).toInt64(),
              1500);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ValorPercepcion FROM Transaccion WHERE CONTROL = '%1'").arg(control))
                  .toInt64(),
              15);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM DetArticulos WHERE CONTROL = '%1'").arg(control)).toInt64(),
              2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Existencia FROM ControlBodegas WHERE CodigoArticulo = '            A1'"))
                  .toInt64(),
              90);
    EXPECT_EQ(documents().TipoTransacciones().Correlativo(QStringLiteral("CF")).trimmed(), QStringLiteral("2"));
    EXPECT_EQ(link->calls, QStringList{QStringLiteral("added:1")});

    // Opened read-only, with "Guardar" off and the total it was stored with; shown as
    // it is stored, it closes unasked.
    const auto expectReadOnly = [&](const char* total, const char* mark = " [Solo lectura]") {
        editor().Edit(documents().Item(control));
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(form().isShown());
        EXPECT_TRUE(form().readOnly());
        EXPECT_TRUE(form().windowTitle().endsWith(QString::fromUtf8(mark))) << form().windowTitle().toStdString();
        EXPECT_FALSE(child<QPushButton>("Command1")->isEnabled());
        EXPECT_EQ(boxText("txtTotal"), QString::fromLatin1(total));
        const qsizetype asked = env.prompter->texts().size();
        key(Qt::Key_Escape);
        EXPECT_FALSE(form().isShown());
        EXPECT_EQ(env.prompter->texts().size(), asked) << env.prompter->texts().join(u'|').toStdString();
    };
    // Paid.
    documents().Connection()->executeScript(
        QStringLiteral("INSERT INTO DetDocumentos (CONTROL, Fecha, Numero, SaldoAnterior, ValorTotal)"
                       " VALUES ('X', '%1', '%2', 0, 100)")
            .arg(saleDate.toString(Qt::ISODate), control));
    expectReadOnly("1790");
    documents().Connection()->executeScript(QStringLiteral("DELETE FROM DetDocumentos"));
    // Of a closed day: the save would be refused, and the caption says why.
    basMainSystem().gAnno->LockDates()->add(saleDate);
    expectReadOnly("1790", " [Solo lectura: dia cerrado]");
    basMainSystem().gAnno->LockDates()->Remove(saleDate);

    // Recode to the consumer type, then void, then remove: each through the collection, entry included.
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    const TransaccionPtr recoded = documents().Item(control);
    onNextModal([&](QWidget& dialog) {
        // The document's own cash box and warehouse are proposed.
        EXPECT_EQ(OptionDialog::codeOf(*dialog.findChild<QComboBox*>(QStringLiteral("Combo1"))),
                  recoded->CuentaEfectivo()->Efectivo());
        EXPECT_EQ(OptionDialog::codeOf(*dialog.findChild<QComboBox*>(QStringLiteral("Combo2"))),
                  recoded->Bodega()->Bodega());
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("Combo3"));
        types->setCurrentIndex(types->findText(QStringLiteral("CO Consumidor")));
        dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    editor().ChangeHeader(documents().Item(control));
    EXPECT_EQ(documents().Item(control)->Codigo()->Codigo(), QStringLiteral("CO"));
    env.prompter->thenAnswer(Prompter::Answer::Ok);
    editor().Anular(documents().Item(control));

    EXPECT_EQ(scalar(QStringLiteral("SELECT ValorBruto FROM Transaccion WHERE CONTROL = '%1'").arg(control)).toInt64(),
              0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Existencia FROM ControlBodegas WHERE CodigoArticulo = '            A1'"))
                  .toInt64(),
              100);
    // Voided.
    expectReadOnly("0");
    env.prompter->thenAnswer(Prompter::Answer::Ok);
    editor().Remove(documents().Item(control));
    EXPECT_FALSE(documents().MidFind(QStringLiteral("CO"), QStringLiteral("       1")));
    EXPECT_EQ(link->calls, (QStringList{QStringLiteral("added:1"), QStringLiteral("changed:CO"),
                                        QStringLiteral("changed:CO"), QStringLiteral("removed:1")}));
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

// The article frame belongs to the document shown: after a save, a new sale
// does not show the last line's article with its stock as it was before the sale.
TEST_F(SalesEditorTest, ANewSaleStartsWithAnEmptyArticleFrameAndShowsStockAsItStands)
{
    typeSale();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(child<QLineEdit>("txtNombreArticulo")->text(), QStringLiteral("B2-Libro"));
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);
    ASSERT_FALSE(form().isShown()) << env.prompter->texts().join(u'|').toStdString();

    openNewSale();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* name : {"txtNombreArticulo", "txtExistencia", "txtStatusStock"})
        EXPECT_EQ(child<QLineEdit>(name)->text(), QString()) << name;

    // The stock an accepted code shows is the one the sale left.
    form().grid()->setFocus();
    form().grid()->SetFocusCell(1, 1);
    type(QStringLiteral("A1"));
    key(Qt::Key_Return);
    EXPECT_EQ(child<QLineEdit>("txtNombreArticulo")->text(), QStringLiteral("A1-Tornillo"));
    EXPECT_EQ(child<QLineEdit>("txtExistencia")->text(), QStringLiteral("90.00"));
    form().release();
    form().hideWindow();
}

// The company's class changed in its options while a sale is open: the next
// totals caption the 1 % as the class now gives it.
TEST_F(SalesEditorTest, AnOpenSaleCaptionsThePerceptionByTheCompanysClassAsItNowIs)
{
    company().setAttrib(14, 0);
    typeSale();
    auto* caption = child<QLabel>("Label13");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QStringLiteral("Retencion"));
    company().setAttrib(14, 3);
    form().ComputeTotals();
    EXPECT_EQ(caption->text(), QStringLiteral("Percepcion"));
    EXPECT_EQ(boxText("txtValorPercepcion"), QStringLiteral("15"));
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(form().isShown());
}

TEST_F(SalesEditorTest, ADiscountTypedAfterCtrlDReachesTheTotalsTheTaxAndTheStoredDocument)
{
    typeSale();
    // Row 1 is 10 x 150.00, taxed. Ctrl+D in its quantity opens the discount column, which is
    // then entered with Enter or with a click at the end of the figure it shows.
    enum class Entry { Enter, Click };
    for (const Entry entry : {Entry::Enter, Entry::Click}) {
        SCOPED_TRACE(entry == Entry::Enter ? "Enter" : "click");
        Grid& grid = *form().grid();
        grid.SetFocusCell(1, 4);
        key(Qt::Key_D, Qt::ControlModifier);
        if (entry == Entry::Enter) {
            key(Qt::Key_Return);
        } else {
            auto* cell = grid.findChild<QLineEdit*>(QStringLiteral("vcColumntxt_5"));
            ASSERT_NE(cell, nullptr);
            QTest::mouseClick(cell, Qt::LeftButton, {}, QPoint(cell->width() - 2, cell->height() / 2));
        }
        ASSERT_EQ(focus()->objectName(), QStringLiteral("vcColumntxt_5"));
        type(entry == Entry::Enter ? QStringLiteral("10") : QStringLiteral("20"));
        key(Qt::Key_Return);
        EXPECT_EQ(grid.textmatrix(1, 5), entry == Entry::Enter ? QStringLiteral("10.00") : QStringLiteral("20.00"));
        EXPECT_FALSE(grid.ColEnabled(5)) << "the column closes once left";
        EXPECT_TRUE(grid.isAncestorOf(focus())) << "the focus goes on to the next cell, not out of the grid";
    }

    // 20 % of 1,500.00 off the taxed gross: VAT and perception on 1,200.00.
    struct Box { const char* name; const char* raw; };
    const Box boxes[] = {{"txtValorNeto", "1500"}, {"txtValorExento", "80"}, {"txtDescuento", "300"},
                         {"txtValorImpuesto", "156"}, {"txtValorPercepcion", "12"}, {"txtTotal", "1448"}};
    for (const Box& b : boxes)
        EXPECT_EQ(boxText(b.name), QString::fromLatin1(b.raw)) << b.name;

    env.prompter->thenAnswer(Prompter::Answer::Yes);
    form().grid()->SetFocusCell(1, 1);
    key(Qt::Key_I, Qt::ControlModifier);
    const QString control = documents().FindVenta(QStringLiteral("CF"), QStringLiteral("       1"));
    ASSERT_FALSE(control.isEmpty());
    const TransaccionPtr stored = documents().Item(control);
    EXPECT_EQ(stored->ValorDescuento(), Currency::fromInt(300));
    EXPECT_EQ(stored->ValorImpuesto(), Currency::fromInt(156));
    EXPECT_EQ(stored->TransaccionArticulos()->Item(1)->Descuento(), Currency::fromInt(20));
}

TEST_F(SalesEditorTest, ARowWhoseCodeIsRefusedLeavesTheTotals)
{
    typeSale();
    ASSERT_EQ(boxText("txtValorExento"), QStringLiteral("80"));
    const Currency before = clsLibraryString::Convert(boxText("txtTotal"));
    env.prompter->clear();
    // An unknown code over B2's code: the row keeps its figures but is no longer part of the sale.
    form().grid()->SetFocusCell(2, 1);
    ASSERT_NE(qobject_cast<QLineEdit*>(focus()), nullptr);
    qobject_cast<QLineEdit*>(focus())->selectAll();
    type(QStringLiteral("ZZ"));
    key(Qt::Key_Return);
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("El Codigo de articulos no existe")});
    EXPECT_EQ(boxText("txtValorExento"), QStringLiteral("0"));
    EXPECT_EQ(clsLibraryString::Convert(boxText("txtTotal")), before - Currency::fromInt(80));

    // What is stored is what was shown.
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_I, Qt::ControlModifier);
    const QString control = documents().FindVenta(QStringLiteral("CF"), QStringLiteral("       1"));
    ASSERT_FALSE(control.isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    const TransaccionPtr stored = documents().Item(control);
    EXPECT_EQ(stored->TransaccionArticulos()->Count(), 1);
    EXPECT_EQ(stored->ValorExento(), Currency());
}

TEST_F(SalesEditorTest, ADocumentWithoutAPaymentTermIsNotComplete)
{
    // A year without payment terms leaves the term list empty: the sale would pass as a cash sale.
    documents().Connection()->executeScript(QStringLiteral("DELETE FROM FormasPago"));
    refreshMasters();
    typeSale();
    ASSERT_EQ(child<QComboBox>("cmbFormaPago")->currentIndex(), -1);
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("El documento no esta completo revise")});
    EXPECT_TRUE(form().isShown());
    EXPECT_TRUE(documents().FindVenta(QStringLiteral("CF"), QStringLiteral("       1")).isEmpty());
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_Escape);
    EXPECT_FALSE(form().isShown());
}

// Before it is stored a sale on a credit term owes its total, as a purchase does; on a cash term nothing.
TEST_F(SalesEditorTest, ASaleOwesItsTotalOnACreditTermBeforeItIsStored)
{
    documents().Connection()->executeScript(
        QStringLiteral("INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('02', 'Credito', 30)"));
    refreshMasters();
    typeSale();
    ASSERT_FALSE(HasFatalFailure());
    const QString total = boxText("txtTotal");
    ASSERT_NE(total, boxText("txtSaldo"));
    EXPECT_EQ(clsLibraryString::Convert(boxText("txtSaldo")), Currency());
    auto* terms = child<QComboBox>("cmbFormaPago");
    terms->setFocus();
    key(Qt::Key_Down);
    ASSERT_EQ(terms->currentText(), QStringLiteral("Credito"));
    EXPECT_EQ(boxText("txtSaldo"), total);
    key(Qt::Key_Up);
    EXPECT_EQ(clsLibraryString::Convert(boxText("txtSaldo")), Currency());
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_Escape);
    EXPECT_FALSE(form().isShown());
}

TEST_F(SalesEditorTest, AVoidAsksTheAppendRightWhileRoleRequestsAreOnAndARefusedRemovalIsReported)
{
    typeSale();
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_I, Qt::ControlModifier);
    const QString control = documents().FindVenta(QStringLiteral("CF"), QStringLiteral("       1"));
    ASSERT_FALSE(control.isEmpty());

    // The user may append but not edit, on the stored row and on the user object alike.
    const auto& user = company().User();
    user->setRightEdit(false);
    company().Connection()->executeScript(
        QStringLiteral("UPDATE Users SET RightEdit = 0 WHERE [User] = '%1'").arg(user->User()));
    auto& roles = company().Users()->UserRoles();
    struct Case { bool requestsDisabled; bool voided; };
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        roles.setRequestDisabled(c.requestsDisabled);
        env.prompter->clear();
        env.prompter->thenAnswer(Prompter::Answer::Ok);
        editor().Anular(documents().Item(control));
        EXPECT_EQ(env.prompter->count(QStringLiteral("No tiene suficientes derechos")), c.voided ? 0 : 1)
            << c.requestsDisabled;
        EXPECT_EQ(scalar(QStringLiteral("SELECT ValorBruto FROM Transaccion WHERE CONTROL = '%1'").arg(control)).toInt64()
                      == 0,
                  c.voided)
            << c.requestsDisabled;
    }
    roles.setRequestDisabled(false);
    EXPECT_TRUE(env.errors->reports().isEmpty());

    // The collection refuses to remove a document with payments applied: reported, never thrown to the browser.
    documents().Connection()->executeScript(
        QStringLiteral("INSERT INTO DetDocumentos (CONTROL, Fecha, Numero, SaldoAnterior, ValorTotal)"
                       " VALUES ('X', '%1', '%2', 0, 100)")
            .arg(saleDate.toString(Qt::ISODate), control));
    env.prompter->thenAnswer(Prompter::Answer::Ok);
    EXPECT_NO_THROW(editor().Remove(documents().Item(control)));
    ASSERT_EQ(env.errors->reports().size(), 1);
    EXPECT_EQ(env.errors->reports().front().procedure, QStringLiteral("frmFacturacion"));
    EXPECT_TRUE(documents().MidFind(QStringLiteral("CF"), QStringLiteral("       1")));
}

TEST_F(SalesEditorTest, ARefusedStoreKeepsTheWindowAndARetryStoresEachLineOnce)
{
    typeSale();
    // A number typed over the proposal, which another workstation stores meanwhile: the
    // number-in-use question proposes the next free number of the counter.
    child<AutoText>("txtDocumento")->setFocus();
    type(QStringLiteral("7"));
    key(Qt::Key_Return);
    ASSERT_EQ(boxText("txtDocumento"), QStringLiteral("       7"));
    documents().Connection()->executeScript(QStringLiteral(
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, FormaPago, Bodega, ValorBruto,"
        " ValorImpuesto, ValorPercepcion, Saldo, \"User\", DateEdit) VALUES ('                 900', 'CF', '       7',"
        " '%1', '       100', '01', '01', '01', 0, 0, 0, 0, 'SUP', '%1')").arg(saleDate.toString(Qt::ISODate)));
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(env.prompter->count(QStringLiteral("El documento ya existe, desea utilizar el correlativo")), 1);
    EXPECT_EQ(boxText("txtDocumento"), QStringLiteral("       8"));

    // A read-only month refuses the store: nothing is stored, posted or printed, not even the
    // document's key; the window and its lines stay.
    basMainSystem().gAnno->setROM(saleDate.month(), true);
    const qint64 keys = scalar(QStringLiteral("SELECT count(*) FROM control")).toInt64();
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(form().isShown());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM control")).toInt64(), keys);
    // Told in plain words with one button, never in the error box that offers a retry.
    EXPECT_TRUE(env.errors->reports().isEmpty());
    ASSERT_FALSE(env.prompter->messages().isEmpty());
    EXPECT_TRUE(env.prompter->messages().last().text.startsWith(u"El periodo es solo de lectura: el mes "_qs))
        << env.prompter->messages().last().text.toStdString();
    EXPECT_EQ(env.prompter->messages().last().buttons, Prompter::Buttons::Ok);
    EXPECT_TRUE(printer->forms.isEmpty());
    EXPECT_TRUE(link->calls.isEmpty());
    EXPECT_EQ(form().grid()->textmatrix(2, 3).trimmed(), QStringLiteral("Libro"));

    basMainSystem().gAnno->setROM(saleDate.month(), false);
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(form().isShown());
    const QString control = documents().FindVenta(QStringLiteral("CF"), QStringLiteral("       8"));
    ASSERT_FALSE(control.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM DetArticulos WHERE CONTROL = '%1'").arg(control)).toInt64(),
              2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM DetArticulos")).toInt64(), 2);
    EXPECT_TRUE(printer->forms.isEmpty());
}

// The editor keeps the articles it read while the lines were typed; the cost
// stored with each line is still the one present when the sale is saved,
// whoever moved it meanwhile.
TEST_F(SalesEditorTest, ACostChangedAfterTheLineWasTypedIsTheOneStored)
{
    const QString moveCost =
        QStringLiteral("UPDATE Articulos SET CostoPromedio = 7.25 WHERE CodigoArticulo = '            A1'");
    struct Case {
        const char* who;
        std::function<void()> meanwhile;
        double costOfA1;
    };
    const Case cases[] = {
        {"nobody", [] {}, 5.0},
        {"this workstation", [&] { documents().Connection()->executeScript(moveCost); }, 7.25},
        {"another workstation",
         [&] { test::openYearAsWorkstation(documents().Connection()->path())->executeScript(moveCost); }, 7.25},
    };
    int sales = 0;
    for (const Case& c : cases) {
        documents().Connection()->executeScript(
            QStringLiteral("UPDATE Articulos SET CostoPromedio = 5 WHERE CodigoArticulo = '            A1'"));
        const QString number = QString::number(++sales).rightJustified(8);
        typeSale();
        c.meanwhile();
        env.prompter->thenAnswer(Prompter::Answer::Yes);
        key(Qt::Key_G, Qt::ControlModifier);
        ASSERT_FALSE(form().isShown()) << c.who << env.prompter->texts().join(u'|').toStdString();
        const QString control = documents().FindVenta(QStringLiteral("CF"), number);
        ASSERT_FALSE(control.isEmpty()) << c.who;
        const QString cost =
            QStringLiteral("SELECT PrecioCosto FROM DetArticulos WHERE CONTROL = '%1' AND CodigoArticulo = '%2'");
        EXPECT_DOUBLE_EQ(scalar(cost.arg(control, QStringLiteral("            A1"))).toDouble(), c.costOfA1) << c.who;
        EXPECT_DOUBLE_EQ(scalar(cost.arg(control, QStringLiteral("            B2"))).toDouble(), 5.0) << c.who;
    }
}

// Another workstation stores the proposed number while the user confirms the
// save: the untouched proposal gives way to the counter's next number.
TEST_F(SalesEditorTest, AProposalTakenWhileConfirmingGivesWayToTheNextNumber)
{
    typeSale();
    ASSERT_EQ(boxText("txtDocumento"), QStringLiteral("       1"));
    const auto meanwhile = [this] {
        documents().Connection()->executeScript(
            QStringLiteral("INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, FormaPago,"
                           " Bodega, ValorBruto, ValorImpuesto, ValorPercepcion, Saldo, \"User\", DateEdit) VALUES"
                           " ('                 900', 'CF', '       1', '%1', '       100', '01', '01', '01', 0, 0,"
                           " 0, 0, 'SUP', '%1')")
                .arg(saleDate.toString(Qt::ISODate)));
    };
    const PrompterScope scope{std::make_shared<InterruptingPrompter>(
        env.prompter, QStringLiteral("Esta seguro de guardar el documento"), meanwhile)};
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);

    EXPECT_FALSE(form().isShown());
    EXPECT_TRUE(env.errors->reports().isEmpty());
    // The person who copies the number onto a paper form learns the one it has.
    EXPECT_EQ(env.prompter->count(QStringLiteral("El número 1 lo tomó otro documento mientras editaba: "
                                                 "este documento se guardó con el número 2")),
              1);
    const QString control = documents().FindVenta(QStringLiteral("CF"), QStringLiteral("       2"));
    ASSERT_FALSE(control.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM DetArticulos WHERE CONTROL = '%1'").arg(control)).toInt64(),
              2);
    EXPECT_EQ(documents().TipoTransacciones().Correlativo(QStringLiteral("CF")).trimmed(), QStringLiteral("3"));
}

// Another workstation deletes the sale while it is open here: the save says so,
// with one button, and writes nothing; the typed document stays on screen.
TEST_F(SalesEditorTest, SavingASaleThatAnotherWorkstationDeletedSaysSoAndWritesNothing)
{
    typeSale();
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);
    const QString control = documents().FindVenta(QStringLiteral("CF"), QStringLiteral("       1"));
    ASSERT_FALSE(control.isEmpty());
    editor().Edit(documents().Item(control));
    ASSERT_TRUE(form().isShown());
    test::openYearAsWorkstation(documents().Connection()->path())
        ->executeScript(QStringLiteral("DELETE FROM DetArticulos WHERE CONTROL = '%1';"
                                       "DELETE FROM Transaccion WHERE CONTROL = '%1'")
                            .arg(control));
    env.prompter->clear();
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(env.errors->reports().isEmpty());
    EXPECT_EQ(env.prompter->count(QStringLiteral("Otro usuario eliminó este documento mientras estaba abierto: "
                                                 "no se guardó nada")),
              1);
    EXPECT_TRUE(form().isShown());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Transaccion")).toInt64(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM DetArticulos")).toInt64(), 0);
    form().release();
    form().markClean();
    form().hideWindow();
}

// A stored sale shows the totals it was stored with, also when its lines carry
// no quantity (as the legacy import leaves them), and Esc closes it, unasked,
// without writing anything.
TEST_F(SalesEditorTest, AnImportedSaleOpensWithItsStoredTotals)
{
    typeSale();
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);
    const QString control = documents().FindVenta(QStringLiteral("CF"), QStringLiteral("       1"));
    ASSERT_FALSE(control.isEmpty());
    test::runScript(*documents().Connection(), QStringLiteral("UPDATE DetArticulos SET Cantidad = 0"));
    documents().Refresh();
    editor().Edit(documents().Item(control));
    ASSERT_TRUE(form().isShown());
    EXPECT_EQ(boxText("txtTotal"), QStringLiteral("1790"));  // as typeSale stored it
    EXPECT_FALSE(form().isDirty());
    env.prompter->clear();
    key(Qt::Key_Escape);
    EXPECT_FALSE(form().isShown());
    EXPECT_EQ(env.prompter->texts(), QStringList()) << "nothing changed, nothing asked";
}

// A document prepared by its caller (a settled day's invoice) keeps the number it
// comes with; one without its cash box or warehouse is reported and never shown.
TEST_F(SalesEditorTest, APreparedDocumentKeepsItsNumberAndOneWithoutItsMastersIsReported)
{
    window->menuItem(QStringLiteral("mnuMovFacturacion"))->trigger();
    editor().setMainCatalog(&documents());
    const auto prepared = [](const char* number, bool withCash, bool withWarehouse) {
        auto sale = std::make_shared<clsTransaccion>();
        sale->setCodigo(documents().TipoTransacciones().Item(QStringLiteral("CF")));
        // A failed lookup of the caller leaves none.
        sale->setCuentaEfectivo(withCash ? documents().Efectivos().Item(QStringLiteral("E1")) : nullptr);
        sale->setBodega(withWarehouse ? documents().Bodegas().Item(QStringLiteral("01")) : nullptr);
        sale->setNumero(QString::fromLatin1(number));
        sale->setTransaccionArticulos(std::make_shared<clsDetArticulos>());
        return sale;
    };
    editor().AddThisItem(prepared("777", true, true));
    ASSERT_TRUE(form().isShown());
    EXPECT_EQ(boxText("txtDocumento"), QStringLiteral("     777"));
    editor().AddThisItem(prepared("", true, true));
    EXPECT_EQ(boxText("txtDocumento"), QStringLiteral("       1"));
    form().release();
    form().hideWindow();
    EXPECT_TRUE(env.errors->reports().isEmpty());

    for (const bool cash : {false, true}) {
        editor().AddThisItem(prepared("5", cash, !cash));
        EXPECT_FALSE(form().isShown()) << cash;
    }
    ASSERT_EQ(env.errors->reports().size(), 2);
    for (const auto& report : env.errors->reports())
        EXPECT_EQ(report.number, rt::ObjectNotSet);
}

// The first document a window shows, before the window was ever laid out (as
// after the company opens), has its first line at the top of the grid.
TEST_F(SalesEditorTest, TheFirstDocumentAWindowShowsHasItsFirstLineInSight)
{
    window->menuItem(QStringLiteral("mnuMovFacturacion"))->trigger();
    editor().setMainCatalog(&documents());
    ASSERT_FALSE(form().isVisible());
    auto sale = std::make_shared<clsTransaccion>();
    sale->setCodigo(documents().TipoTransacciones().Item(QStringLiteral("CF")));
    sale->setCuentaEfectivo(documents().Efectivos().Item(QStringLiteral("E1")));
    sale->setBodega(documents().Bodegas().Item(QStringLiteral("01")));
    sale->setNumero(QStringLiteral("777"));
    auto line = std::make_shared<clsDetArticulo>();
    line->setCodigoArticulo(documents().Articulos().Item(QStringLiteral("            A1")));
    line->setCantidad(Currency::fromInt(1));
    line->setPrecioVenta(150);
    sale->setTransaccionArticulos(std::make_shared<clsDetArticulos>());
    sale->TransaccionArticulos()->add(line);
    editor().AddThisItem(sale);
    ASSERT_TRUE(form().isShown());
    const Grid& grid = *form().grid();
    ASSERT_EQ(grid.textmatrix(1, 1).trimmed(), QStringLiteral("A1"));
    EXPECT_EQ(grid.innerGrid()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(grid.innerGrid()->rowAt(0), 0);
    form().release();
    form().hideWindow();
}

TEST_F(SalesEditorTest, ChangingTheCustomerWorksEveryLinesTaxAgain)
{
    typeSale();
    struct Case {
        const char* account;
        const char* taxable;
        const char* exempt;
        const char* tax;
        const char* total;
    };
    // An exempt customer takes the tax off every line; the next customer puts it back. A customer of
    // another class changes no line, only the perception (15.00 for customer 100, none for 300).
    const Case cases[] = {{"200", "0", "1580", "0", "1580"},
                          {"100", "1500", "80", "195", "1790"},
                          {"300", "1500", "80", "195", "1775"}};
    for (const Case& c : cases) {
        child<QLineEdit>("txtCuenta")->setFocus();
        child<QLineEdit>("txtCuenta")->selectAll();
        type(QString::fromLatin1(c.account));
        key(Qt::Key_Return);
        EXPECT_EQ(boxText("txtValorNeto"), QString::fromLatin1(c.taxable)) << c.account;
        EXPECT_EQ(boxText("txtValorExento"), QString::fromLatin1(c.exempt)) << c.account;
        EXPECT_EQ(boxText("txtValorImpuesto"), QString::fromLatin1(c.tax)) << c.account;
        EXPECT_EQ(boxText("txtTotal"), QString::fromLatin1(c.total)) << c.account;
    }
    // Esc asks before the typed sale is dropped.
    key(Qt::Key_Escape);
    EXPECT_TRUE(form().isShown());
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_Escape);
    EXPECT_FALSE(form().isShown());
    EXPECT_EQ(env.prompter->count(QStringLiteral("Esta seguro de Salir de facturacion")), 2);
}

// A customer without branches empties the branch box with its name, and the
// sale stores no branch: not the one chosen for the customer typed before.
TEST_F(SalesEditorTest, ACustomerWithoutBranchesLeavesTheSaleWithoutTheBranchOfTheCustomerBefore)
{
    documents().Connection()->executeScript(
        QStringLiteral("INSERT INTO Sucursales (Cuenta, SubCuenta, Nombre) VALUES ('       300', '  1', 'Puerto')"));
    documents().Cuentas().Refresh();
    typeSale();
    auto* branch = child<QLineEdit>("txtSubCliente");
    child<QLineEdit>("txtCuenta")->setFocus();
    child<QLineEdit>("txtCuenta")->selectAll();
    type(QStringLiteral("300"));
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(focus(), branch);
    branch->selectAll();
    type(QStringLiteral("1"));
    key(Qt::Key_Return);
    ASSERT_EQ(child<QLineEdit>("txtSucursal")->text().trimmed(), QStringLiteral("Puerto"));

    child<QLineEdit>("txtCuenta")->setFocus();
    child<QLineEdit>("txtCuenta")->selectAll();
    type(QStringLiteral("100"));
    key(Qt::Key_Return);
    EXPECT_FALSE(branch->isEnabled());
    EXPECT_EQ(branch->text(), QString());
    EXPECT_EQ(child<QLineEdit>("txtSucursal")->text(), QString());
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(form().isShown());
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cuenta || '/' || trim(SubCuenta) || '/' FROM Transaccion")).textOr(),
              QStringLiteral("       100//"));
}

// Ctrl+F5 looks a serial up: its article fills the current row with a
// quantity of 1, and the serial joins the row's serials.
TEST_F(SalesEditorTest, ASerialLookedUpFillsTheCurrentRow)
{
    documents().Connection()->executeScript(QStringLiteral(
        "INSERT INTO Series (CodigoArticulo, Serie, Existe, Bodega) VALUES ('            A1', 'SN-77', 1, '01');"));
    window->menuItem(QStringLiteral("mnuMovFacturacion"))->trigger();
    onNextModal([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    documentBrowser()->Add();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(form().isShown());
    form().grid()->setFocus();
    form().grid()->SetFocusCell(1, 1);
    onNextModal([](QWidget& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("frmDlgConsultaSerie"));
        auto* serial = dialog.findChild<QLineEdit*>(QStringLiteral("txtSerie"));
        ASSERT_NE(serial, nullptr);
        serial->setFocus();
        QTest::keyClicks(serial, QStringLiteral("SN-77"));
        QTest::keyClick(serial, Qt::Key_Return);
        dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    key(Qt::Key_F5, Qt::ControlModifier);
    EXPECT_EQ(form().grid()->textmatrix(1, 1).trimmed(), QStringLiteral("A1"));
    EXPECT_EQ(form().grid()->textmatrix(1, 4), QStringLiteral("1.00"));

    // Leaving drops the unsaved sale once the person agrees.
    QApplication::setActiveWindow(window.get());
    form().grid()->setFocus();
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_Escape);
    EXPECT_FALSE(form().isShown()) << env.prompter->texts().join(u'|').toStdString();
}

// Ctrl+6 takes a price from the previous-prices list, read with its digit
// grouping; Esc leaves the price. Ctrl+Insert edits the cell in a text window,
// cut to the column's length.
TEST_F(SalesEditorTest, CtrlSixTakesAPreviousPriceAndCtrlInsertEditsTheCellText)
{
    typeSale();
    Grid& grid = *form().grid();
    const QString typedPrice = grid.textmatrix(1, 6);
    test::ModalDriver driver;
    driver
        .then(QStringLiteral("frmDlgConsultarArticuloCuenta"),
              [](QWidget& dialog) {
                  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Consulta de precios anteriores"));
                  // Customer 100 never bought A1 before.
                  EXPECT_EQ(test::ModalDriver::child<QTreeWidget>(dialog, {}).topLevelItemCount(), 0);
                  QTest::keyClick(&dialog, Qt::Key_Escape);
              })
        .then(QStringLiteral("frmDlgConsultarArticuloCuenta"),
              [](QWidget& dialog) {
                  auto& list = *dialog.findChild<QTreeWidget*>();
                  list.addTopLevelItem(new QTreeWidgetItem({QStringLiteral("01/03"), QStringLiteral("7"),
                                                            QStringLiteral("1,234.50")}));
                  list.setCurrentItem(list.topLevelItem(0));
                  QTest::keyClick(&dialog, Qt::Key_Return);
              })
        .then(QStringLiteral("frmTextbox"), [](QWidget& dialog) {
            auto& text = test::ModalDriver::child<QLineEdit>(dialog, QStringLiteral("Text1"));
            text.setText(QString(600, u'r'));
            QTest::keyClick(&text, Qt::Key_Return);
        });

    // Offscreen, the main window gets its activation back only when told.
    const auto cell = [&](qint16 col) {
        QApplication::setActiveWindow(window.get());
        grid.setFocus();
        grid.SetFocusCell(1, col);
    };
    cell(1);
    key(Qt::Key_6, Qt::ControlModifier);
    EXPECT_EQ(grid.textmatrix(1, 6), typedPrice);
    cell(1);
    key(Qt::Key_6, Qt::ControlModifier);
    EXPECT_EQ(amounts::priceOf(grid.textmatrix(1, 6)).toString(), QStringLiteral("1234.5"));
    // Shown as an amount, and a price of more decimals keeps every one.
    EXPECT_EQ(grid.textmatrix(1, 6), QStringLiteral("1,234.50"));
    EXPECT_EQ(typedPrice, QStringLiteral("150.00"));
    grid.setTextmatrix(1, 6, QStringLiteral("8.849557522"));
    EXPECT_EQ(grid.textmatrix(1, 6), QStringLiteral("8.849557522"));

    cell(2);
    key(Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(grid.textmatrix(1, 2), QString(500, u'r'));
    EXPECT_TRUE(driver.finished());

    cell(1);
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_Escape);
    EXPECT_FALSE(form().isShown());
}

// Workstations saving a sale each, every one a process of its own: from the
// sales list a new sale, typed under the number proposed and saved with
// Ctrl+G, either all at once or after one of them took the number proposed to
// all; also with every one on one busy processor. No one is asked about the
// number, and every sale is stored under a number of its own.
TEST_F(SalesEditorTest, WorkstationsSavingTheSameProposalEachStoreTheirSaleUnasked)
{
    if (const int workstation = test::workstationNumber()) {
        typeSale();
        ASSERT_FALSE(HasFatalFailure());
        const bool firstAlone = test::workstationValue(QStringLiteral("FirstAlone")) == u"1";
        test::waitForTheOtherWorkstations();
        if (!firstAlone || workstation > 1)
            test::waitForTheOtherWorkstations();
        env.prompter->thenAnswer(Prompter::Answer::Yes);
        key(Qt::Key_G, Qt::ControlModifier);
        if (firstAlone && workstation == 1)
            test::waitForTheOtherWorkstations();
        EXPECT_FALSE(form().isShown());
        // Nothing is asked; a sale that took another number than the one shown says which.
        QStringList texts = env.prompter->texts();
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts.takeFirst(), QStringLiteral("Esta seguro de guardar el documento"));
        EXPECT_LE(texts.size(), 1);
        for (const QString& notice : texts)
            EXPECT_TRUE(notice.contains(QStringLiteral(" se guardó con el número "))) << notice.toStdString();
        for (const auto& report : env.errors->reports())
            ADD_FAILURE() << report.description.toStdString();
        return;
    }
    struct Round {
        int workstations;
        bool firstAlone;
        bool loaded;
    };
    const Round rounds[] = {{2, false, false}, {3, true, false}, {3, false, true}, {2, true, true}};
    int sales = 0;
    for (const Round& round : rounds) {
        SCOPED_TRACE(testing::Message() << round.workstations << " workstations, first alone " << round.firstAlone
                                        << ", loaded " << round.loaded);
        test::WorkstationsRun run;
        run.count = round.workstations;
        run.values = {{QStringLiteral("Company"), company().FileName()},
                      {QStringLiteral("FirstAlone"), round.firstAlone ? QStringLiteral("1") : QString()}};
        run.oneProcessor = round.loaded;
        run.spinners = round.loaded ? 8 : 0;
        const QList<test::WorkstationEnd> ends = test::runWorkstations(run);
        for (const test::WorkstationEnd& end : ends)
            EXPECT_TRUE(end.finished && end.exitCode == 0) << test::describe(ends).toStdString();
        sales += round.workstations;
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM Transaccion WHERE Codigo = 'CF'")).toInt64(), sales);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(DISTINCT Numero) FROM Transaccion WHERE Codigo = 'CF'")).toInt64(),
              sales);
    EXPECT_EQ(scalar(QStringLiteral("SELECT max(trim(Numero) + 0) FROM Transaccion WHERE Codigo = 'CF'")).toInt64(),
              sales);
    EXPECT_EQ(documents().TipoTransacciones().Correlativo(QStringLiteral("CF")).trimmed(), QString::number(sales + 1));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM DetArticulos")).toInt64(), 2 * sales);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Existencia FROM ControlBodegas WHERE CodigoArticulo = '            A1'"))
                  .toInt64(),
              100 - 10 * sales);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Existencia FROM ControlBodegas WHERE CodigoArticulo = '            B2'"))
                  .toInt64(),
              50 - 2 * sales);
    // The customer owes exactly what its sales left to pay.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SaldoCliente FROM Cuentas WHERE Cuenta = '       100'")).toCurrency(),
              Currency::fromRaw(scalar(QStringLiteral("SELECT sum(Saldo) FROM Transaccion")).toInt64()));
}

}  // namespace
}  // namespace nv
