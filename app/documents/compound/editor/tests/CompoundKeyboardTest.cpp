#include "app/documents/common/DocumentPrint.h"
#include "app/documents/compound/core/CompoundEditor.h"
#include "app/documents/compound/editor/ChargesGrid.h"
#include "app/documents/compound/editor/CompoundYearEditor.h"
#include "app/documents/compound/editor/frmFacturacionCargo.h"
#include "app/documents/compound/list/CompoundWindows.h"
#include "app/documents/compound/list/frmListFacturacionCargo.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "controls/grid/Grid.h"
#include "controls/lists/KeyedColumnGrid.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/DocumentJournalLink.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "library/clsParameters.h"
#include "security/SecurityTypes.h"
#include "testsupport/CompanyOpening.h"
#include "testsupport/DataFixtures.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace nv {
namespace {

using Answer = Prompter::Answer;

// What the document collection told the accounting link, in order.
class RecordingLink : public DocumentJournalLink {
public:
    void documentAdded(const YearContext&, clsTransaccion& document) override
    {
        calls << u"added:"_qs + document.Codigo()->Codigo() + u':' + document.Cuenta()->Cuenta().trimmed();
    }
    void documentChanged(const YearContext&, clsTransaccion& document) override
    {
        calls << u"changed:"_qs + document.Codigo()->Codigo() + u':' + document.Cuenta()->Cuenta().trimmed();
    }
    void documentRemoved(const YearContext&, const clsTransaccion& document) override
    {
        calls << u"removed:"_qs + document.Codigo()->Codigo() + u':' + document.Cuenta()->Cuenta().trimmed();
    }
    QStringList calls;
};

// A compound invoice typed at the keyboard from the list's "Adicionar", over
// a temporary company: a tax-credit invoice to a customer the company
// perceives from, with a taxed and an exempt line, and charges to two accounts.
class CompoundKeyboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::openMainWindowOnNewCompany(env, window, u"Cargos.nv1"_qs, ModuleSwitches::All & ~ModuleSwitches::Series);
        ASSERT_FALSE(HasFatalFailure());
        registerCompoundWindows();
        registerCompoundEditor();
        previousLink = installDocumentJournalLink(link);
        previousPrinter = setDocumentPrinter(printer);
        workingPeriod().setWorkingMonth(3);
        documents().Connection()->executeScript(
            u"INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('01', 'Ventas', 1);"
            "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('01', 'Caja', ' ', 1);"
            "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('01', 'Central');"
            "INSERT OR REPLACE INTO Vendedor (Vendedor, Nombre) VALUES ('01', 'Oficina');"
            "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, AppInventarios,"
            " LibroImpuesto, AppContabilidad, DefFlujoEfectivo, Gui, CRLO, AppPercepcion, DefMaxLin) VALUES"
            " ('S1', 'Credito fiscal', 2, 1, 1, 2, 1, '01', 1, 0, 1, 0),"
            " ('S9', 'Cargo ajeno', 2, 1, 0, 0, 1, '01', 4, 0, 0, 0);"
            "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('01', 'Contado', 0),"
            " ('02', 'Credito', 30);"
            "INSERT OR REPLACE INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, Precio1, Exento,"
            " UseSerial, ExistenciaMinima, ExistenciaMaxima) VALUES"
            " ('            A1', 'Tornillo', 1, 5, 150, 0, 0, 0, 0),"
            " ('            B2', 'Libro', 1, 5, 40, 1, 0, 0, 0);"
            "INSERT OR REPLACE INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES"
            " ('            A1', '01', 1000000), ('            B2', '01', 500000);"
            "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, Direccion, SaldoCliente, SaldoProveedor, Vendedor,"
            " Zona, TipoCuenta, ListaPrecios, Clasificacion, CuentaCliente, Exento) VALUES"
            " ('       100', 'Ferreteria Sol', 'Calle 1', 0, 0, '01', '00', '00', 1, 1, '110101', 0),"
            " ('       300', 'Aduana', 'Calle 3', 0, 0, '01', '00', '00', 1, 1, '110103', 0),"
            " ('       400', 'Transportes', 'Calle 4', 0, 0, '01', '00', '00', 1, 1, '110104', 0);"
            "DELETE FROM TipoTM;"
            "INSERT INTO TipoTM (Codigotm, Descripcion, hwnd, Owner, Codigo1, Codigo2) VALUES"
            " ('01', 'CON CARGOS', 1, 1, 'S1', 'S9');"_qs);
        for (auto refresh : {+[] { documents().Flujos().Refresh(); }, +[] { documents().Efectivos().Refresh(); },
                             +[] { documents().Bodegas().Refresh(); }, +[] { documents().Vendedores().Refresh(); },
                             +[] { documents().TipoTransacciones().Refresh(); },
                             +[] { documents().FormaPagos().Refresh(); }, +[] { documents().Cuentas().Refresh(); },
                             +[] { documents().Articulos().Refresh(); }, +[] { bundles().TipoTms().Refresh(); }})
            refresh();
        company().setTazaImpuesto(Currency::fromInt(13));
        // A company that perceives from its customers.
        company().setAttrib(14, 3);
        env.prompter->clear();
    }

    void TearDown() override
    {
        installDocumentJournalLink(previousLink);
        setDocumentPrinter(previousPrinter);
        env.prompter->clear();
        env.prompter->thenAnswer(Answer::Yes);
        if (window) {
            EXPECT_TRUE(window->close()) << env.prompter->texts().join(u'|').toStdString();
        }
        CompoundEditors::set({});
    }

    static clsTransacciones& documents() { return clsTransacciones::of(*basMainSystem().gAnno); }
    static clsTMTransacciones& bundles() { return clsTMTransacciones::of(*basMainSystem().gAnno); }
    static clsEmpresa& company() { return *basMainSystem().gEmpresa; }
    static CompoundYearEditor& editor() { return *dynamic_cast<CompoundYearEditor*>(CompoundEditors::get()); }
    static frmFacturacionCargo& form() { return *editor().window(); }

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
    template <class T>
    static T* child(const char* name)
    {
        return form().findChild<T*>(QString::fromLatin1(name));
    }
    static QString box(const char* name) { return child<QLineEdit>(name)->text(); }

    static void onNextModal(std::function<void(QWidget& dialog)> action)
    {
        QTimer::singleShot(0, [action = std::move(action)] {
            if (QWidget* modal = QApplication::activeModalWidget())
                action(*modal);
        });
    }
    void openNew()
    {
        window->menuItem(u"mnuMovFacturacionAjena"_qs)->trigger();
        ASSERT_NE(compoundList(), nullptr);
        compoundList()->Add();
        QApplication::setActiveWindow(window.get());
        ASSERT_TRUE(form().isShown()) << env.prompter->texts().join(u'|').toStdString();
    }
    static void leave(const char* box, const QString& typed)
    {
        auto* edit = child<QLineEdit>(box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        // The focus moves once the check is done.
        QCoreApplication::processEvents();
    }

    // A charge typed into the grid: the first key opens the edit box, Enter commits it.
    static void typeCharge(int row, const char* column, const QString& text)
    {
        KeyedColumnGrid* grid = form().charges().grid();
        grid->setCurrentCell(row, grid->columnOf(QString::fromLatin1(column)));
        grid->setFocus();
        QTest::keyClicks(grid, text.left(1));
        ASSERT_TRUE(form().charges().editing()) << column;
        QTest::keyClicks(form().charges().editBox(), text.mid(1));
        QTest::keyClick(form().charges().editBox(), Qt::Key_Return);
    }

    // From the menu's list and "Adicionar": header, 10 x A1 (taxed, 150.00),
    // 2 x B2 (exempt, 40.00) to customer 100, and charges to 300 and 400.
    void typeBundle()
    {
        openNew();
        ASSERT_EQ(focus()->objectName(), u"cmbVendedor"_qs);
        EXPECT_EQ(box("txtDocumento"), u"       1"_qs);

        // Salesperson, date, number, the credit term, reference, then the customer.
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Return);
        ASSERT_EQ(focus()->objectName(), u"cmbFormaPago"_qs);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        ASSERT_EQ(focus()->objectName(), u"txtCuenta"_qs);
        type(u"100"_qs);
        key(Qt::Key_Return);
        EXPECT_EQ(box("txtCuenta"), u"       100"_qs);
        EXPECT_EQ(box("txtNombre"), u"Ferreteria Sol"_qs);

        Grid& lines = form().lines();
        lines.setFocus();
        lines.SetFocusCell(1, 1);
        type(u"A1"_qs);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(u"10"_qs);
        key(Qt::Key_Return);
        lines.SetFocusCell(2, 1);
        type(u"B2"_qs);
        key(Qt::Key_Return);
        key(Qt::Key_Return);
        type(u"2"_qs);
        key(Qt::Key_Return);

        child<QTabWidget>("SSTab1")->setCurrentIndex(1);
        typeCharge(0, "CUENTA", u"300"_qs);
        typeCharge(0, "CONCEPTO", u"Derechos"_qs);
        typeCharge(0, "TOTAL", u"25"_qs);
        typeCharge(1, "CUENTA", u"400"_qs);
        typeCharge(1, "TOTAL", u"-10.50"_qs);
        child<QTabWidget>("SSTab1")->setCurrentIndex(0);
        form().lines().setFocus();
    }

    Value scalar(const QString& sql) const { return test::scalar(*documents().Connection(), sql); }
    qint64 count(const QString& where) const
    {
        return scalar(u"SELECT count(*) FROM Transaccion WHERE "_qs + where).toInt64();
    }
    // The stored charges as account:amount, in key order.
    QString storedCharges() const
    {
        return scalar(u"SELECT group_concat(c, ',') FROM (SELECT trim(Cuenta) || ':' || ValorBruto AS c"
                      " FROM Transaccion WHERE Codigo = 'S9' ORDER BY CONTROL)"_qs)
            .textOr();
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    std::shared_ptr<RecordingLink> link = std::make_shared<RecordingLink>();
    std::shared_ptr<DocumentJournalLink> previousLink;
    std::shared_ptr<RecordingDocumentPrinter> printer = std::make_shared<RecordingDocumentPrinter>();
    std::shared_ptr<DocumentPrinter> previousPrinter;
};

TEST_F(CompoundKeyboardTest, ABundleTypedAtTheKeyboardIsStoredPrintedReopenedAndItsChargesChanged)
{
    typeBundle();
    // 10 x 150.00 taxed, 2 x 40.00 exempt; VAT 13 % and 1 % perception on 1,500.00; charges 35.50.
    struct Box { const char* name; const char* text; };
    for (const Box& b : {Box{"txtValorNeto", "1,500.00"}, Box{"txtValorExento", "80.00"},
                         Box{"txtValorImpuesto", "195.00"}, Box{"txtValorPercepcion", "15.00"},
                         Box{"txtTotal", "1,790.00"}, Box{"txtTotalB", "35.50"}, Box{"txtTotalg", "1,825.50"}})
        EXPECT_EQ(box(b.name), QString::fromLatin1(b.text)) << b.name;

    env.prompter->thenAnswer(Answer::Yes);
    key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(form().isShown()) << env.prompter->texts().join(u'|').toStdString();

    // One bundle: the invoice with its lines, stock, balance and counter, and one document per charge.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM TMTransaccion"_qs).toInt64(), 1);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM DetTMTransaccion"_qs).toInt64(), 3);
    const QString control = documents().FindVenta(u"S1"_qs, u"       1"_qs);
    ASSERT_FALSE(control.isEmpty());
    EXPECT_EQ(scalar(u"SELECT ValorPercepcion FROM Transaccion WHERE CONTROL = '%1'"_qs.arg(control)).toInt64(), 15);
    EXPECT_EQ(scalar(u"SELECT ValorAjeno FROM Transaccion WHERE CONTROL = '%1'"_qs.arg(control)).toDouble(), 35.5);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM DetArticulos WHERE CONTROL = '%1'"_qs.arg(control)).toInt64(), 2);
    EXPECT_EQ(scalar(u"SELECT Existencia FROM ControlBodegas WHERE CodigoArticulo = '            A1'"_qs).toInt64(),
              90);
    EXPECT_EQ(storedCharges(), u"300:250000,400:105000"_qs);
    EXPECT_EQ(count(u"Codigo = 'S9' AND Numero = '       1' AND Referencia = '110101'"_qs), 2);
    EXPECT_EQ(documents().TipoTransacciones().Correlativo(u"S1"_qs).trimmed(), u"2"_qs);
    EXPECT_EQ(scalar(u"SELECT SaldoCliente FROM Cuentas WHERE Cuenta = '       100'"_qs).toDouble(), 1825.5);
    EXPECT_EQ(scalar(u"SELECT SaldoCliente FROM Cuentas WHERE Cuenta = '       400'"_qs).toDouble(), 10.5);
    EXPECT_EQ(link->calls, (QStringList{u"added:S1:100"_qs, u"added:S9:300"_qs, u"added:S9:400"_qs}));

    // Printed on the invoice type's layout, the charges beside the lines.
    ASSERT_EQ(printer->forms.size(), 1);
    EXPECT_EQ(printer->forms.front().designForm, u"S1"_qs);
    const auto& header = printer->forms.front().headers;
    EXPECT_EQ(header->Item(u"TotalGeneral"_qs)->Value().toString(), u"1,790.00"_qs);
    EXPECT_EQ(header->Item(u"TotalAjeno"_qs)->Value().toString(), u"35.50"_qs);
    const auto& details = printer->forms.front().details;
    EXPECT_EQ(details->Item(u"CXP_Cuenta1"_qs)->Value().toString().trimmed(), u"300"_qs);
    EXPECT_EQ(details->Item(u"CXP_Total2"_qs)->Value().toString(), u"10.50"_qs);

    // Reopened: one charge changed, one emptied, one added; the emptied one's document and entry go.
    frmListFacturacionCargo* list = compoundList();
    list->selectKey(list->rows().keyAt(0));
    list->Edit();
    QApplication::setActiveWindow(window.get());
    ASSERT_TRUE(form().isShown());
    EXPECT_EQ(box("txtTotalB"), u"35.50"_qs);
    EXPECT_EQ(form().windowTitle(), u"Facturación "_qs);
    child<QTabWidget>("SSTab1")->setCurrentIndex(1);
    typeCharge(0, "TOTAL", u"30"_qs);
    form().charges().grid()->setCurrentCell(1, form().charges().grid()->columnOf(u"CUENTA"_qs));
    ASSERT_TRUE(form().charges().beginEdit(1, form().charges().grid()->columnOf(u"CUENTA"_qs)));
    QTest::keyClick(form().charges().editBox(), Qt::Key_Delete);
    QTest::keyClick(form().charges().editBox(), Qt::Key_Return);
    // The invoice's own customer is refused; the emptied row's account may come back as a new charge.
    env.prompter->thenAnswer(Answer::Ok);
    typeCharge(2, "CUENTA", u"100"_qs);
    EXPECT_EQ(env.prompter->count(u"El documento ya existe no puede adicionarlo nuevamente"_qs), 1);
    typeCharge(2, "CUENTA", u"400"_qs);
    typeCharge(2, "TOTAL", u"5"_qs);
    link->calls.clear();
    env.prompter->clear();
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(form().isShown()) << env.prompter->texts().join(u'|').toStdString();
    EXPECT_EQ(storedCharges(), u"300:300000,400:50000"_qs);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM DetTMTransaccion"_qs).toInt64(), 3);
    EXPECT_TRUE(link->calls.contains(u"removed:S9:400"_qs)) << link->calls.join(u'|').toStdString();
    EXPECT_TRUE(link->calls.contains(u"added:S9:400"_qs));
    EXPECT_EQ(printer->forms.size(), 1) << "a save prints nothing";
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

TEST_F(CompoundKeyboardTest, ARefusedSaveKeepsTheWindowAndARetryStoresNothingTwice)
{
    typeBundle();
    // A read-only month refuses the write: nothing is stored, posted or printed; the window and its grids stay.
    basMainSystem().gAnno->setROM(workingPeriod().workingDate().month(), true);
    env.prompter->thenAnswer(Answer::Yes);
    key(Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(form().isShown());
    // Told in plain words with one button, never in the error box that offers a retry.
    EXPECT_TRUE(env.errors->reports().isEmpty());
    ASSERT_FALSE(env.prompter->messages().isEmpty());
    EXPECT_TRUE(env.prompter->messages().last().text.startsWith(u"El periodo es solo de lectura: el mes "_qs))
        << env.prompter->messages().last().text.toStdString();
    EXPECT_TRUE(printer->forms.isEmpty());
    EXPECT_TRUE(link->calls.isEmpty());
    EXPECT_EQ(scalar(u"SELECT count(*) FROM Transaccion"_qs).toInt64(), 0);
    EXPECT_EQ(form().lines().textmatrix(2, 3), u"Libro"_qs);
    EXPECT_EQ(form().charges().rows().value(1).cuenta, u"       400"_qs);
    EXPECT_EQ(form().road().mode(), CompoundSaveRoad::Adding);

    basMainSystem().gAnno->setROM(workingPeriod().workingDate().month(), false);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_FALSE(form().isShown()) << env.prompter->texts().join(u'|').toStdString();
    EXPECT_EQ(scalar(u"SELECT count(*) FROM TMTransaccion"_qs).toInt64(), 1);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM DetArticulos"_qs).toInt64(), 2);
    EXPECT_EQ(storedCharges(), u"300:250000,400:105000"_qs);
    EXPECT_EQ(link->calls.size(), 3);
}

TEST_F(CompoundKeyboardTest, TheSaveRefusesWhatCannotBeStored)
{
    typeBundle();
    // A number another workstation stored meanwhile: the counter's next free number is proposed.
    documents().Connection()->executeScript(
        u"INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, FormaPago, Bodega, ValorBruto,"
        " ValorImpuesto, ValorPercepcion, Saldo, \"User\", DateEdit) VALUES ('                 900', 'S1', '       1',"
        " '%1', '       100', '01', '01', '01', 0, 0, 0, 0, 'SUP', '%1')"_qs.arg(
            workingPeriod().workingDate().toString(Qt::ISODate)));
    env.prompter->thenAnswer(Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(env.prompter->count(u"El documento ya existe, desea utilizar el correlativo"_qs), 1);
    EXPECT_EQ(box("txtDocumento"), u"       2"_qs);
    EXPECT_TRUE(form().isShown());

    // Without the term "02" no charge can be made: nothing is written.
    documents().Connection()->executeScript(u"DELETE FROM FormasPago WHERE FormaPago = '02'"_qs);
    documents().FormaPagos().Refresh();
    env.prompter->clear();
    env.prompter->thenAnswer(Answer::Ok);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(env.prompter->texts(), QStringList{u"No existe la forma de pago 02"_qs});
    EXPECT_EQ(scalar(u"SELECT count(*) FROM TMTransaccion"_qs).toInt64(), 0);

    // An emptied account box: the document is not complete.
    child<QLineEdit>("txtCuenta")->clear();
    env.prompter->clear();
    env.prompter->thenAnswer(Answer::Ok);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(env.prompter->texts(), QStringList{u"El documento no esta completo revise"_qs});
    EXPECT_TRUE(form().isShown());
}

TEST_F(CompoundKeyboardTest, ThePrintOfTheAddCycleStartsTheNextBundleWithItsDate)
{
    company().setAttrib(8, 1);
    typeBundle();
    const QDate typed = QDate(workingPeriod().workingDate().year(), 3, 9);
    child<QDateTimeEdit>("txtFecha")->setDate(typed);
    env.prompter->thenAnswer(Answer::Yes);
    key(Qt::Key_I, Qt::ControlModifier);
    ASSERT_TRUE(form().isShown()) << env.prompter->texts().join(u'|').toStdString();
    EXPECT_EQ(printer->forms.size(), 1);
    EXPECT_EQ(form().road().mode(), CompoundSaveRoad::Adding);
    EXPECT_TRUE(form().lines().textmatrix(1, 1).isEmpty());
    EXPECT_EQ(box("txtDocumento"), u"       2"_qs);
    EXPECT_EQ(child<QDateTimeEdit>("txtFecha")->date(), typed);
}

// Tab from the customer goes on into the first line, never onto the page strip where what is typed next
// would be lost; the lines' figures stand right, as figures read.
TEST_F(CompoundKeyboardTest, TabFromTheCustomerReachesTheLinesWhoseFiguresStandRight)
{
    openNew();
    for (int i = 0; i < 5; ++i)  // salesperson, date, number, term, reference
        key(Qt::Key_Tab);
    ASSERT_EQ(focus()->objectName(), u"txtCuenta"_qs);
    type(u"100"_qs);
    key(Qt::Key_Tab);
    Grid& lines = form().lines();
    ASSERT_TRUE(lines.isAncestorOf(focus())) << focus()->objectName().toStdString();
    type(u"A1"_qs);
    key(Qt::Key_Tab);
    EXPECT_EQ(lines.textmatrix(1, 3), u"Tornillo"_qs);
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    for (qint16 col = 1; col <= 7; ++col)
        EXPECT_EQ(lines.ColAling(col), col >= 4 ? 1 : 0) << col;
    // Ctrl+Tab turns to the charges and back.
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(child<QTabWidget>("SSTab1")->currentIndex(), 1);
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(child<QTabWidget>("SSTab1")->currentIndex(), 0);
}

// The charges are typed by keys alone: Ctrl+Tab to their page, then each cell
// followed by Tab, as in the lines; a blank row lets Tab go on to the buttons.
TEST_F(CompoundKeyboardTest, TheChargesAreTypedCellByCellWithTab)
{
    openNew();
    key(Qt::Key_Tab, Qt::ControlModifier);
    KeyedColumnGrid* grid = form().charges().grid();
    ASSERT_EQ(focus(), grid) << focus()->objectName().toStdString();
    for (const char* typed : {"300", "Derechos", "25"}) {
        // Key by key to where the focus is: the first opens the cell's edit box.
        for (const QChar c : QString::fromLatin1(typed))
            type(QString(c));
        key(Qt::Key_Tab);
    }
    EXPECT_EQ(grid->cellText(0, u"NOMBRE"_qs).isEmpty(), false);
    EXPECT_EQ(grid->cellText(0, u"CONCEPTO"_qs), u"Derechos"_qs);
    EXPECT_EQ(grid->cellText(0, u"TOTAL"_qs), u"25.00"_qs);
    EXPECT_EQ(box("txtTotalB"), u"25.00"_qs);
    ASSERT_EQ(focus(), grid);
    EXPECT_EQ(grid->currentRow(), 1);
    EXPECT_EQ(grid->currentColumn(), grid->columnOf(u"CUENTA"_qs));
    key(Qt::Key_Tab);
    EXPECT_EQ(focus()->objectName(), u"Command3"_qs) << "past the charges, \"Imprimir\"";
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
}

TEST_F(CompoundKeyboardTest, TheHeaderBoxesCheckAccountBranchNumberAndPerception)
{
    documents().Connection()->executeScript(
        u"INSERT INTO Sucursales (Cuenta, SubCuenta, Nombre) VALUES ('       300', '  1', 'Puerto');"
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, FormaPago, Bodega, ValorBruto,"
        " ValorImpuesto, ValorPercepcion, Saldo, \"User\", DateEdit) VALUES ('                 900', 'S1', '       5',"
        " '%1', '       100', '01', '01', '01', 0, 0, 0, 0, 'SUP', '%1')"_qs.arg(
            workingPeriod().workingDate().toString(Qt::ISODate)));
    documents().Cuentas().Refresh();
    openNew();

    env.prompter->thenAnswer(Answer::No);
    leave("txtCuenta", u"999"_qs);
    EXPECT_EQ(env.prompter->texts(), QStringList{u"El Codigo NO existe, Desea Agregarlo"_qs});
    EXPECT_EQ(focus()->objectName(), u"txtCuenta"_qs);
    EXPECT_EQ(box("txtCuenta"), QString()) << "the code nobody wants is gone";

    // A customer with branches sends the focus to the branch box, which takes only a branch of its own.
    leave("txtCuenta", u"300"_qs);
    EXPECT_EQ(box("txtNombre"), u"Aduana"_qs);
    ASSERT_EQ(focus()->objectName(), u"txtSubCliente"_qs);
    env.prompter->clear();
    env.prompter->thenAnswer(Answer::Ok);
    leave("txtSubCliente", u"7"_qs);
    EXPECT_EQ(env.prompter->texts(), QStringList{u"El codigo de sucursal no existe"_qs});
    EXPECT_EQ(focus()->objectName(), u"txtSubCliente"_qs);
    leave("txtSubCliente", u"1"_qs);
    EXPECT_EQ(box("txtSucursal"), u"Puerto"_qs);

    // A number held by a document of no bundle cannot be shown here: it is refused.
    env.prompter->clear();
    env.prompter->thenAnswer(Answer::Yes).thenAnswer(Answer::Ok);
    leave("txtDocumento", u"5"_qs);
    EXPECT_EQ(env.prompter->texts(), (QStringList{u"El documento ya existe, Desea Verlo Nuevamente"_qs,
                                                  u"El Numero de documento ya existe"_qs}));
    EXPECT_EQ(focus()->objectName(), u"txtDocumento"_qs);
    leave("txtDocumento", u"6"_qs);
    EXPECT_EQ(box("txtDocumento"), u"       6"_qs);

    // Ctrl+Z opens the perception box; leaving it totals the boxes and closes it again.
    key(Qt::Key_Z, Qt::ControlModifier);
    auto* perception = child<QLineEdit>("txtValorPercepcion");
    ASSERT_TRUE(perception->isEnabled());
    perception->setFocus();
    perception->selectAll();
    QTest::keyClicks(perception, u"4.5"_qs);
    child<QLineEdit>("txtReferencia")->setFocus();
    EXPECT_FALSE(perception->isEnabled());
    EXPECT_EQ(box("txtTotal"), u"4.50"_qs);
    // Every box shows its amount in the boxes' format, the typed one too.
    EXPECT_EQ(box("txtValorPercepcion"), u"4.50"_qs);
    EXPECT_EQ(box("txtValorExento"), u"0.00"_qs);

    // Ctrl+U: the freight typed there is printed with this bundle only.
    onNextModal([](QWidget& dialog) {
        auto* freight = dialog.findChild<QLineEdit*>(u"Text1"_qs);
        freight->selectAll();
        QTest::keyClicks(freight, u"12.5"_qs);
        dialog.findChild<QPushButton*>(u"Command1"_qs)->click();
    });
    key(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(form().extras().freight, *Currency::parse(u"12.5"));

    // Work typed and not saved is settled before the company or year changes.
    env.prompter->clear();
    env.prompter->thenAnswer(Answer::Cancel);
    EXPECT_FALSE(static_cast<UnsavedWork&>(form()).settleUnsavedWork());
    EXPECT_EQ(env.prompter->texts(), QStringList{EditorFrame::UnsavedQuestion});
    EXPECT_TRUE(form().isShown());
}

}  // namespace
}  // namespace nv
