#include "app/documents/cash/CashWindows.h"
#include "app/documents/common/DocumentEditor.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/documents/sales/SalesEditor.h"
#include "app/documents/sales/frmFacturacion.h"
#include "app/documents/settlement/SettlementWindows.h"
#include "app/documents/settlement/frmOpenLiquidacion.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "controls/grid/Grid.h"
#include "controls/lists/SelectedRow.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "library/clsLibraryString.h"
#include "security/SecurityTypes.h"
#include "security/clsUser.h"
#include "security/clsUserRActions.h"
#include "testsupport/CompanyOpening.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QHeaderView>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>

#include <gtest/gtest.h>

namespace nv {
namespace {

// A cash editor that records what the cash frame asks of it.
class RecordingCashEditor : public DocumentEditor {
public:
    void setMainCatalog(clsTransacciones*) override {}
    void Add() override { calls << u"Add"_qs; }
    void Edit(const TransaccionPtr& document) override { calls << u"Edit:"_qs + document->CONTROL(); }
    void Remove(const TransaccionPtr& document) override
    {
        calls << u"Remove:"_qs + document->CONTROL();
        shownVersion = document->shownVersion();
    }
    void Anular(const TransaccionPtr&) override {}
    void ChangeHeader(const TransaccionPtr&) override {}
    void PrintItem(const TransaccionPtr& document) override { calls << u"Print:"_qs + document->CONTROL(); }
    bool isShown() const override { return false; }
    void hideEditor() override {}

    QStringList calls;
    QByteArray shownVersion;
};

class SettlementWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::openMainWindowOnNewCompany(env, window, u"Rutas.nv1"_qs, ModuleSwitches::All & ~ModuleSwitches::Series);
        ASSERT_FALSE(HasFatalFailure());
        registerSalesEditor();
        registerSettlementWindows();
        workingPeriod().setWorkingMonth(3);
        day = QDate(basMainSystem().gAnno->Year(), 3, 5);
        documents().Connection()->executeScript(
            u"INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('IN', 'Cobros', 1);"
            "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, AppInventarios,"
            " LibroImpuesto, DefFlujoEfectivo, Gui, CRLO) VALUES ('CO', 'Consumidor', 2, 1, 1, 1, 3, 'IN', 1, 0);"
            "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('E1', 'Caja', ' ', 1);"
            "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('03', 'Ruta tres'), ('04', 'Ruta cuatro');"
            "INSERT OR REPLACE INTO Vendedor (Vendedor, Nombre) VALUES ('03', 'Pedro');"
            "INSERT OR REPLACE INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, Precio1, Exento,"
            " UseSerial) VALUES ('            A1', 'Tornillo', 1, 1, 2.3333, 0, 0),"
            " ('            B2', 'Libro', 1, 5, 40, 1, 0);"
            "INSERT OR REPLACE INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES"
            " ('            A1', '03', 100000), ('            B2', '03', 50000);"
            "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona,"
            " TipoCuenta, ListaPrecios) VALUES ('        03', 'Ruta Pedro', 0, 0, '03', '00', '00', 1);"_qs);
        documents().TipoTransacciones().Refresh();
        documents().Efectivos().Refresh();
        documents().Bodegas().Refresh();
        documents().Articulos().Bodegas().Refresh();
        documents().Vendedores().Refresh();
        documents().Cuentas().Refresh();
        documents().Flujos().Refresh();
        basMainSystem().gEmpresa->setTazaImpuesto(Currency::fromInt(13));
        env.prompter->clear();
    }

    void TearDown() override
    {
        DocumentEditors::addMaker(DocumentView::Sales, {});
        DocumentEditors::add(DocumentView::Sales, {});
        DocumentEditors::add(DocumentView::Cash, {});
        if (window) {
            EXPECT_TRUE(window->close()) << env.prompter->texts().join(u'|').toStdString();
        }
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
    template <class T>
    T* child(const char* name) const
    {
        return settlementWindow()->findChild<T*>(QString::fromLatin1(name));
    }
    QString text(const char* box) const { return child<QLineEdit>(box)->text(); }
    void click(const char* button) const { QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton); }
    // "Cancelar" over the day, answering "No" when it asks about typed work.
    void leaveDay() const
    {
        if (settlementWindow()->isDirty())
            env.prompter->thenAnswer(Prompter::Answer::No);
        click("cmdCancel");
    }

    // From the menu, warehouse `name` on `day` opened with "Abrir".
    frmOpenLiquidacion* openDay(const QString& name)
    {
        window->menuItem(u"mnuCatLiquidacionvendedor"_qs)->trigger();
        frmOpenLiquidacion* w = settlementWindow();
        if (!w)
            return nullptr;
        QApplication::setActiveWindow(window.get());
        auto* bodegas = child<QComboBox>("cmbBodegas");
        bodegas->setCurrentIndex(bodegas->findText(name));
        child<QDateEdit>("dtpFecha")->setDate(day);
        click("cmdOpen");
        return w;
    }

    // Types `code` and `quantity` into `row` at the keyboard: Enter takes the
    // code to the quantity and the quantity to the next row.
    void typeLine(qint16 row, const QString& code, const QString& quantity)
    {
        Grid* grid = settlementWindow()->grid();
        grid->setFocus();
        grid->SetFocusCell(row, 1);
        type(code);
        key(Qt::Key_Return);
        type(quantity);
        key(Qt::Key_Return);
    }

    // A document of the route "03" on the day, as its editor stores it.
    TransaccionPtr routeDocument(const char* type, const char* number, qint64 gross) const
    {
        auto document = std::make_shared<clsTransaccion>();
        document->setCodigo(documents().TipoTransacciones().Item(QString::fromLatin1(type)));
        document->setBodega(documents().Bodegas().Item(u"03"_qs));
        document->setCuenta(documents().Cuentas().Item(u"        03"_qs));
        document->setVendedor(documents().Vendedores().Item(u"03"_qs));
        document->setFormaPago(documents().FormaPagos().Item(u"02"_qs));
        document->setCuentaEfectivo(documents().Efectivos().Item(u"E1"_qs));
        document->setFecha(day);
        document->setNumero(clsLibraryString::padl(QString::fromLatin1(number), 8));
        document->setCONTROL(documents().GetCorrel());
        document->setValorBruto(Currency::fromRaw(gross));
        document->setTransaccionArticulos(std::make_shared<clsDetArticulos>());
        return document;
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    QDate day;
};

// The window opens on its date, never on "Salir" (where Enter closed it): Enter
// goes on from the date to "Abrir", and Enter there opens the day.
TEST_F(SettlementWindowTest, TheWindowOpensOnItsDateAndEnterOpensTheDay)
{
    window->menuItem(u"mnuCatLiquidacionvendedor"_qs)->trigger();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
    ASSERT_NE(settlementWindow(), nullptr);
    auto* date = child<QWidget>("dtpFecha");
    ASSERT_NE(focus(), nullptr);
    EXPECT_TRUE(focus() == date || date->isAncestorOf(focus())) << focus()->objectName().toStdString();
    key(Qt::Key_Return);
    EXPECT_EQ(focus(), child<QWidget>("cmdOpen"));
    key(Qt::Key_Return);
    EXPECT_TRUE(settlementWindow()->isShown());
    EXPECT_FALSE(child<QPushButton>("cmdOpen")->isEnabled()) << "the day is open";
    EXPECT_EQ(env.prompter->texts(), QStringList());
}

TEST_F(SettlementWindowTest, ANewDayIsTypedTotalledSavedAndReopenedStored)
{
    frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), u"Liquidacion por vendedor"_qs);
    EXPECT_EQ(w->SettlementMode(), frmOpenLiquidacion::NewSettlement);
    EXPECT_EQ(text("txtDocumento"), u"  030305"_qs);
    EXPECT_EQ(text("txtSaldo"), u"0.00"_qs);
    EXPECT_EQ(text("txtSaldoTotal"), u"0.00"_qs);
    EXPECT_EQ(w->grid()->bgRowCount(), 125);
    EXPECT_FALSE(child<QPushButton>("cmdOpen")->isEnabled());
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled());
    EXPECT_EQ(child<QTreeView>("grdExistencias")->model()->rowCount(), 2);

    typeLine(1, u"A1"_qs, u"3"_qs);
    typeLine(2, u"B2"_qs, u"1"_qs);
    // 3 x 2.3333 = 7.00 taxed (tax 0.91); the exempt book at 40.00.
    EXPECT_EQ(clsLibraryString::Convert(w->grid()->textmatrix(1, 7)), Currency::fromInt(7));
    EXPECT_EQ(text("txtValorNeto"), u"7.00"_qs);
    EXPECT_EQ(text("txtValorExento"), u"40.00"_qs);
    EXPECT_EQ(text("txtValorImpuesto"), u"0.91"_qs);
    EXPECT_EQ(text("txtTotal"), u"47.91"_qs);

    click("cmdSave");
    EXPECT_TRUE(child<QPushButton>("cmdOpen")->isEnabled()) << env.prompter->texts().join(u'|').toStdString();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) || '/' || MAX(Numero) || '/' || MAX(Cuenta) FROM Transaccion WHERE Codigo = '87'"_qs)
                  .textOr(),
              u"1/  030305/        03"_qs);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DetArticulos d JOIN Transaccion t ON t.CONTROL = d.CONTROL "
                     "WHERE t.Codigo = '87'"_qs)
                  .toInt64(),
              2);

    click("cmdOpen");
    EXPECT_EQ(w->SettlementMode(), frmOpenLiquidacion::StoredSettlement);
    EXPECT_EQ(w->grid()->textmatrix(1, 1).trimmed(), u"A1"_qs);
    EXPECT_EQ(text("txtTotal"), u"47.91"_qs);
    // The day is owed through its invoice: the settlement leaves the account as it was.
    EXPECT_EQ(text("txtSaldo"), u"0.00"_qs);
    EXPECT_EQ(text("txtSaldoTotal"), u"0.00"_qs);

    // "Imprimir" previews the stored day.
    auto printer = std::make_shared<RecordingDocumentPrinter>();
    const auto former = setDocumentPrinter(printer);
    click("cmdPreview");
    setDocumentPrinter(former);
    ASSERT_EQ(printer->previews.size(), 1);
    EXPECT_TRUE(printer->previews[0].contains(u"LIQUIDACION POR VENDEDOR"_qs));
    EXPECT_TRUE(printer->previews[0].contains(u"Tornillo"_qs));
}

TEST_F(SettlementWindowTest, ARowWhoseCodeIsRefusedCountsForNothingAndTheSaveStoresWhatIsShown)
{
    frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
    ASSERT_NE(w, nullptr);
    typeLine(1, u"A1"_qs, u"3"_qs);
    typeLine(2, u"B2"_qs, u"1"_qs);
    EXPECT_EQ(text("txtTotal"), u"47.91"_qs);
    env.prompter->clear();
    // An unknown code over the filled line's code: the row counts no more and shows nothing.
    w->grid()->setFocus();
    w->grid()->SetFocusCell(2, 1);
    ASSERT_NE(qobject_cast<QLineEdit*>(focus()), nullptr);
    qobject_cast<QLineEdit*>(focus())->selectAll();
    type(u"ZZ"_qs);
    key(Qt::Key_Return);
    EXPECT_EQ(env.prompter->texts(), QStringList{u"El Codigo de articulos no existe"_qs});
    for (qint16 column = 1; column <= 7; ++column)
        EXPECT_EQ(w->grid()->textmatrix(2, column).trimmed(), QString()) << column;
    EXPECT_EQ(text("txtValorExento"), u"0.00"_qs);
    EXPECT_EQ(text("txtTotal"), u"7.91"_qs);

    click("cmdSave");
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DetArticulos d JOIN Transaccion t ON t.CONTROL = d.CONTROL "
                     "WHERE t.Codigo = '87'"_qs)
                  .toInt64(),
              1);
    click("cmdOpen");
    EXPECT_EQ(text("txtTotal"), u"7.91"_qs) << "the day stored is the day shown";
}

// Enter moves through the lines as in the sales editor: the code, the
// quantity, then the next row's code; no Enter meant for the grid saves.
TEST_F(SettlementWindowTest, EnterMovesThroughTheLinesAndNeverSaves)
{
    frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
    ASSERT_NE(w, nullptr);
    Grid* grid = w->grid();
    ASSERT_TRUE(grid->isAncestorOf(focus())) << focus()->objectName().toStdString();
    const auto cell = [grid] {
        return QString::number(grid->Row()) + u',' + QString::number(grid->Col())
               + (grid->isAncestorOf(focus()) ? QString() : u" left to "_qs + focus()->objectName());
    };
    QStringList walked;
    for (const QString& typed : {u"A1"_qs, u"6"_qs, u"B2"_qs, u"2"_qs}) {
        type(typed);
        key(Qt::Key_Return);
        walked << cell();
    }
    EXPECT_EQ(walked, (QStringList{u"1,4"_qs, u"2,1"_qs, u"2,4"_qs, u"3,1"_qs}));
    EXPECT_EQ(clsLibraryString::Convert(grid->textmatrix(1, 4)), Currency::fromInt(6));
    EXPECT_EQ(clsLibraryString::Convert(grid->textmatrix(2, 4)), Currency::fromInt(2));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Transaccion WHERE Codigo = '87'"_qs).toInt64(), 0);
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled()) << "the day stays open";
    EXPECT_EQ(env.prompter->texts(), QStringList());

    // Enter on an empty code leaves the lines; Ctrl+G saves them as typed.
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(scalar(u"SELECT group_concat(d.Cantidad, ',') FROM DetArticulos d JOIN Transaccion t"
                     " ON t.CONTROL = d.CONTROL WHERE t.Codigo = '87'"_qs)
                  .textOr(),
              u"60000,20000"_qs);
}

// Whichever of the boxes that go off held the focus, the open day takes it to its first code.
TEST_F(SettlementWindowTest, TheOpenDayTakesTheFocusToItsFirstCode)
{
    frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
    ASSERT_NE(w, nullptr);
    for (const char* held : {"cmbBodegas", "dtpFecha", "cmdOpen"}) {
        leaveDay();
        QWidget* box = child<QWidget>(held);
        // The date box takes the focus in its text.
        (box->focusProxy() ? box->focusProxy() : box)->setFocus();
        ASSERT_TRUE(box == focus() || box->isAncestorOf(focus())) << held;
        child<QPushButton>("cmdOpen")->click();
        EXPECT_EQ(focus(), w->grid()->editor(1)) << held << " left it to " << focus()->objectName().toStdString();
        EXPECT_EQ(w->grid()->Row(), 1) << held;
    }
}

// A settled day and the invoice made from it: the route's account owes the day once, by the invoice.
TEST_F(SettlementWindowTest, TheRoutesAccountOwesTheDayOnceThroughItsInvoice)
{
    frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
    ASSERT_NE(w, nullptr);
    typeLine(1, u"A1"_qs, u"3"_qs);
    click("cmdSave");
    ASSERT_EQ(scalar(u"SELECT COUNT(*) FROM Transaccion WHERE Codigo = '87'"_qs).toInt64(), 1);
    const QString owed = u"SELECT SaldoCliente FROM Cuentas WHERE Cuenta = '        03'"_qs;
    EXPECT_EQ(scalar(owed).toCurrency(), Currency());

    // The day's invoice, on the settlement's term, as the sales editor stores it.
    const TransaccionPtr sale = routeDocument("CO", "1", 70000);
    sale->setValorImpuesto(Currency::fromRaw(9100));
    ASSERT_NE(documents().add(sale), nullptr);
    EXPECT_EQ(scalar(owed).toCurrency(), Currency::fromRaw(79100)) << "7.91 once";

    // Saved again, the day still leaves the account alone; "Abrir" shows what it owes.
    click("cmdOpen");
    click("cmdSave");
    EXPECT_EQ(scalar(owed).toCurrency(), Currency::fromRaw(79100));
    click("cmdOpen");
    EXPECT_EQ(text("txtSaldoTotal"), u"7.91"_qs);
    EXPECT_EQ(text("txtSaldo"), u"0.00"_qs);
    leaveDay();
}

// The stock list shows each article of the warehouse with its stored code, its name and its stock that day.
TEST_F(SettlementWindowTest, TheStockListShowsEachArticlesCodeNameAndStock)
{
    ASSERT_NE(openDay(u"Ruta tres"_qs), nullptr);
    const QAbstractItemModel* stock = child<QTreeView>("grdExistencias")->model();
    QStringList shown;
    for (int i = 0; i < stock->rowCount(); ++i) {
        const auto cell = [&](int c) { return stock->index(i, c).data().toString(); };
        shown << cell(0) + u'|' + cell(1) + u'|' + cell(2);
    }
    EXPECT_EQ(shown, (QStringList{u"A1|Tornillo|10"_qs, u"B2|Libro|5"_qs}));
    EXPECT_EQ(stock->headerData(2, Qt::Horizontal).toString(), u"Existencia"_qs);
}

TEST_F(SettlementWindowTest, ARefusedSaveKeepsTheDayAndTheRetryStoresEachLineOnce)
{
    frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
    ASSERT_NE(w, nullptr);
    typeLine(1, u"A1"_qs, u"2"_qs);
    documents().Connection()->executeScript(
        u"CREATE TEMP TRIGGER refuse BEFORE INSERT ON DetArticulos BEGIN SELECT RAISE(ABORT, 'refused'); END;"_qs);
    click("cmdSave");
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled()) << "the day stays open";
    EXPECT_EQ(w->grid()->textmatrix(1, 1).trimmed(), u"A1"_qs);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Transaccion WHERE Codigo = '87'"_qs).toInt64(), 0);
    EXPECT_FALSE(env.errors->reports().isEmpty());

    documents().Connection()->executeScript(u"DROP TRIGGER refuse"_qs);
    click("cmdSave");
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
    const QString lines = u"SELECT COUNT(*) || '/' || SUM(d.Cantidad) FROM DetArticulos d "
                          "JOIN Transaccion t ON t.CONTROL = d.CONTROL WHERE t.Codigo = '87'"_qs;
    EXPECT_EQ(scalar(lines).textOr(), u"1/20000"_qs);

    // The same for the stored day: a refused update keeps its lines, the retry writes each once.
    click("cmdOpen");
    ASSERT_EQ(w->SettlementMode(), frmOpenLiquidacion::StoredSettlement);
    typeLine(2, u"B2"_qs, u"1"_qs);
    documents().Connection()->executeScript(
        u"CREATE TEMP TRIGGER refuse BEFORE INSERT ON DetArticulos BEGIN SELECT RAISE(ABORT, 'refused'); END;"_qs);
    click("cmdSave");
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled()) << "the day stays open";
    EXPECT_EQ(scalar(lines).textOr(), u"1/20000"_qs);
    documents().Connection()->executeScript(u"DROP TRIGGER refuse"_qs);
    click("cmdSave");
    EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled());
    EXPECT_EQ(scalar(lines).textOr(), u"2/30000"_qs);

    // Every save takes the article's average cost as it is then, for stored lines too.
    click("cmdOpen");
    documents().Connection()->executeScript(
        u"UPDATE Articulos SET CostoPromedio = 1.25 WHERE CodigoArticulo = '            A1'"_qs);
    click("cmdSave");
    EXPECT_EQ(scalar(u"SELECT PrecioCosto FROM DetArticulos WHERE CodigoArticulo = '            A1'"_qs).toDouble(), 1.25);
}

// Another workstation deleted the stored day while it was open here: the save
// says so, writes nothing and keeps the day as it was typed.
TEST_F(SettlementWindowTest, ASaveOverADayDeletedElsewhereSaysSoAndWritesNothing)
{
    frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
    ASSERT_NE(w, nullptr);
    typeLine(1, u"A1"_qs, u"2"_qs);
    click("cmdSave");
    click("cmdOpen");
    ASSERT_EQ(w->SettlementMode(), frmOpenLiquidacion::StoredSettlement);
    typeLine(2, u"B2"_qs, u"1"_qs);
    documents().Connection()->executeScript(
        u"DELETE FROM DetArticulos WHERE CONTROL IN (SELECT CONTROL FROM Transaccion WHERE Codigo = '87');"
        "DELETE FROM Transaccion WHERE Codigo = '87';"_qs);
    env.prompter->clear();
    click("cmdSave");
    EXPECT_EQ(env.prompter->texts(),
              (QStringList{u"Otro usuario eliminó este documento mientras estaba abierto: no se guardó nada"_qs}));
    EXPECT_TRUE(env.errors->reports().isEmpty());
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Transaccion WHERE Codigo = '87'"_qs).toInt64(), 0);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM DetArticulos"_qs).toInt64(), 0);
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled()) << "the day stays open";
    EXPECT_EQ(w->grid()->textmatrix(2, 1).trimmed(), u"B2"_qs);
    leaveDay();
}

TEST_F(SettlementWindowTest, MessagesOfTheDay)
{
    frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
    ASSERT_NE(w, nullptr);
    click("Command1");
    typeLine(1, u"ZZ"_qs, QString());
    EXPECT_TRUE(w->grid()->textmatrix(1, 1).trimmed().isEmpty());
    EXPECT_EQ(env.prompter->texts(), (QStringList{u"Debe guardar la liquidacion antes de ingresar cobros"_qs,
                                                  u"El Codigo de articulos no existe"_qs}));
    leaveDay();

    // Another workstation stored the same day meanwhile: nothing is written.
    env.prompter->clear();
    openDay(u"Ruta tres"_qs);
    documents().Connection()->executeScript(
        u"INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Bodega, ValorBruto, ValorDescuento,"
        " ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Saldo) VALUES ('OTRO', '87', '  030305', '"_qs
        + day.toString(Qt::ISODate) + u"', '        03', '03', 0, 0, 0, 0, 0, 0, 0)"_qs);
    typeLine(1, u"A1"_qs, u"1"_qs);
    click("cmdSave");
    EXPECT_EQ(env.prompter->texts(), (QStringList{u"El documento ya existe, desea utilizar el correlativo"_qs}));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Transaccion WHERE Codigo = '87'"_qs).toInt64(), 1);
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled());
    leaveDay();

    // A route without its account opens, shows no balance and refuses to be saved.
    env.prompter->clear();
    openDay(u"Ruta cuatro"_qs);
    EXPECT_EQ(text("txtSaldoTotal"), QString());
    click("cmdSave");
    EXPECT_EQ(env.prompter->texts(), (QStringList{u"No existe la cuenta del vendedor"_qs}));
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled());
}

TEST_F(SettlementWindowTest, StockCheckCountsTheOtherRowsOfTheArticle)
{
    basMainSystem().gEmpresa->setAttrib(6, 1);
    frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
    ASSERT_NE(w, nullptr);
    typeLine(1, u"A1"_qs, u"6"_qs);
    typeLine(2, u"A1"_qs, u"6"_qs);
    EXPECT_EQ(clsLibraryString::Convert(w->grid()->textmatrix(1, 4)), Currency::fromInt(6));
    EXPECT_EQ(clsLibraryString::Convert(w->grid()->textmatrix(2, 4)), Currency::fromInt(4)) << "10 in stock, 6 on the first row";
    EXPECT_EQ(env.prompter->texts(), (QStringList{u"Las unidades son mayor a la existencia"_qs}));

    // Closing a day typed since "Abrir" asks first; No leaves without saving.
    env.prompter->thenAnswer(Prompter::Answer::No);
    ASSERT_NE(w->subWindow(), nullptr);
    EXPECT_TRUE(w->subWindow()->close());
    EXPECT_EQ(env.prompter->texts().last(), u"¿Desea guardar los cambios?"_qs);
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Transaccion WHERE Codigo = '87'"_qs).toInt64(), 0);
}

// Esc or "Cancelar" over a day typed since "Abrir" asks; Enter on the question,
// as a person presses it, keeps the day and its line on screen and stores
// nothing; "No" leaves the day, storing nothing.
TEST_F(SettlementWindowTest, LeavingATypedDayAsksAndEnterKeepsTheDay)
{
    const std::function<void()> leaves[] = {
        [] { key(Qt::Key_Escape); },
        [this] { click("cmdCancel"); },
    };
    for (const auto& leave : leaves) {
        frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
        ASSERT_NE(w, nullptr);
        typeLine(1, u"A1"_qs, u"1"_qs);
        env.prompter->clear();
        env.prompter->thenPressEnter();
        leave();
        EXPECT_EQ(env.prompter->texts(), QStringList{u"¿Desea guardar los cambios?"_qs});
        EXPECT_TRUE(w->isShown());
        EXPECT_EQ(w->grid()->textmatrix(1, 1).trimmed(), u"A1"_qs);
        EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled()) << "the day stays open";
        env.prompter->thenAnswer(Prompter::Answer::No);
        click("cmdCancel");
        EXPECT_FALSE(child<QPushButton>("cmdSave")->isEnabled()) << "No leaves the day";
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Transaccion WHERE Codigo = '87'"_qs).toInt64(), 0);
    }
}

TEST_F(SettlementWindowTest, InvoicesWhatTheDayHasNotInvoicedYetInAnEditorOfItsOwn)
{
    // One unit of A1 was already sold from the route that day.
    documents().Connection()->executeScript(
        u"INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Bodega, ValorBruto, ValorDescuento,"
        " ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Saldo) VALUES ('S1', 'CO', '       9', '"_qs
        + day.toString(Qt::ISODate)
        + u"', '        03', '03', 0, 0, 0, 0, 0, 0, 0);"
          "INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, Descuento, PrecioCosto, PrecioVenta)"
          " VALUES ('S1', '            A1', '03', 10000, 0, 1, 2.3333)"_qs);
    frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
    ASSERT_NE(w, nullptr);
    typeLine(1, u"A1"_qs, u"3"_qs);
    typeLine(2, u"B2"_qs, u"1"_qs);
    QTimer::singleShot(0, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            EXPECT_EQ(modal->objectName(), u"frmModuloVentas"_qs);
            EXPECT_FALSE(modal->findChild<QComboBox*>(u"Combo2"_qs)->isEnabled()) << "the route's warehouse, locked";
            QTest::mouseClick(modal->findChild<QPushButton*>(u"Command1"_qs), Qt::LeftButton);
        }
    });
    click("cmdFacturar");
    auto* editor = dynamic_cast<SalesEditor*>(w->salesEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_NE(editor, DocumentEditors::of(DocumentView::Sales)) << "an editor of its own";
    const TransaccionPtr& sale = editor->window()->document();
    ASSERT_NE(sale, nullptr);
    EXPECT_EQ(sale->Bodega()->Bodega(), u"03"_qs);
    EXPECT_EQ(sale->Cuenta()->Cuenta(), u"        03"_qs);
    ASSERT_EQ(sale->TransaccionArticulos()->Count(), 2);
    EXPECT_EQ(sale->TransaccionArticulos()->Item(1)->Cantidad(), Currency::fromInt(2));
    EXPECT_EQ(sale->TransaccionArticulos()->Item(2)->Cantidad(), Currency::fromInt(1));
    EXPECT_TRUE(child<QPushButton>("cmdSave")->isEnabled()) << "the day stays open";
    // Neither the day nor the invoice is kept when the program closes.
    env.prompter->thenAnswer(Prompter::Answer::No).thenAnswer(Prompter::Answer::Yes);
}

TEST_F(SettlementWindowTest, TheDaysReceiptsAreListedByCashAccountAndAddedOnTheTabsAccount)
{
    registerCashWindows();
    const QString date = day.toString(Qt::ISODate);
    documents().Connection()->executeScript(
        u"INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('E2', ' Banco ', ' ', 2);"
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, Gui) VALUES ('RC', 'Recibo', 1, 1, 2);"
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, CuentaEfectivo, Concepto,"
        " ValorBruto, ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Saldo) VALUES"
        " ('R1', 'RC', '       1', '"_qs + date + u"', '        03', '03', 'E1', 'Cobro uno', 11000000, 50000, 100000, 130000, 0, 0, 0),"
        " ('R2', 'RC', '       2', '"_qs + date + u"', '        03', '03', 'E2', 'Cobro dos', 2000000, 0, 0, 0, 0, 0, 0),"
        " ('R3', 'RC', '       3', '"_qs + day.addDays(1).toString(Qt::ISODate) + u"', '        03', '03', 'E1', 'Otro dia', 1, 0, 0, 0, 0, 0, 0),"
        " ('R4', 'RC', '       4', '"_qs + date + u"', '        03', '01', 'E1', 'Otro vendedor', 1, 0, 0, 0, 0, 0, 0),"
        " ('R5', 'CO', '       5', '"_qs + date + u"', '        03', '03', 'E1', 'Una venta', 1, 0, 0, 0, 0, 0, 0)"_qs);
    documents().Efectivos().Refresh();
    documents().TipoTransacciones().Refresh();
    frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
    ASSERT_NE(w, nullptr);
    auto* list = child<QTreeWidget>("ListView1");
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + u'|' + list->topLevelItem(i)->text(2) + u'|' + list->topLevelItem(i)->text(3);
    EXPECT_EQ(rows, (QStringList{u"Caja|1,118.00|Cobro uno"_qs, u" Banco |200.00|Cobro dos"_qs}));
    // The first click on a heading sorts descending; amounts go by value.
    list->header()->sectionClicked(2);
    EXPECT_EQ(list->topLevelItem(0)->text(2), u"1,118.00"_qs);
    list->header()->sectionClicked(2);
    EXPECT_EQ(list->topLevelItem(0)->text(2), u"200.00"_qs);
    auto* tabs = child<QTabBar>("TabStrip2");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(2), u"Banco"_qs);
    tabs->setCurrentIndex(2);
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(3), u"Cobro dos"_qs);

    // A stored day takes receipts: without an income concept that settles
    // documents the receipt says what is missing and opens nothing.
    typeLine(1, u"A1"_qs, u"1"_qs);
    click("cmdSave");
    click("cmdOpen");
    ASSERT_EQ(w->SettlementMode(), frmOpenLiquidacion::StoredSettlement);
    env.prompter->clear();
    env.prompter->thenAnswer(Prompter::Answer::Ok);
    click("Command1");
    EXPECT_EQ(env.prompter->texts(),
              QStringList{u"No hay un flujo de ingreso con \"Enlazar\" para los cobros aplicados a facturas\n"
                          "Se definen en Catalogos > Opciones (F8) > Flujos."_qs});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // With one, the cash editor's chooser offers the tab's account alone and proposes that concept.
    documents().Connection()->executeScript(
        u"INSERT INTO Flujo (Flujo, Nombre, TipoMovimiento, Enlace) VALUES ('SA', 'Pagos', 2, 1), ('CR', 'Cobros ruta', 1, 1);"_qs);
    documents().Flujos().Refresh();
    QStringList offered;
    QString proposed;
    bool locked = false;
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            auto* accounts = modal->findChild<QComboBox*>(u"Combo1"_qs);
            for (int i = 0; i < accounts->count(); ++i)
                offered << accounts->itemText(i);
            locked = !accounts->isEnabled();
            proposed = modal->findChild<QComboBox*>(u"Combo2"_qs)->currentText();
            QTest::mouseClick(modal->findChild<QPushButton*>(u"Command2"_qs), Qt::LeftButton);
        }
    });
    click("Command1");
    EXPECT_EQ(offered, (QStringList{u"E2 Banco"_qs}));
    EXPECT_TRUE(locked);
    EXPECT_EQ(proposed, u"CR Cobros ruta"_qs);
    leaveDay();
}

TEST_F(SettlementWindowTest, GridKeysUnlockAndPriceTheRowAndThePriceIsCheckedAgainstTheCost)
{
    documents().Connection()->executeScript(u"UPDATE Articulos SET Precio3 = 3.5 WHERE CodigoArticulo = '            A1'"_qs);
    basMainSystem().gEmpresa->setAttrib(5, 1);
    frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
    ASSERT_NE(w, nullptr);
    Grid* grid = w->grid();
    grid->setFocus();
    grid->SetFocusCell(1, 1);
    type(u"A1"_qs);
    key(Qt::Key_Tab);
    EXPECT_EQ(grid->Col(), 4) << "Tab passes the hidden reference and the name";
    type(u"2"_qs);
    key(Qt::Key_Return);
    grid->SetFocusCell(1, 4);
    const auto price = [&] { return clsLibraryString::Convert(grid->textmatrix(1, 6)); };
    key(Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(price(), *Currency::parse(u"3.5"_qs));
    key(Qt::Key_1, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(price(), *Currency::parse(u"3.5"_qs)) << "the keypad's digits choose no price";
    EXPECT_FALSE(grid->ColEnabled(5));
    key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(grid->ColEnabled(5));
    key(Qt::Key_P, Qt::ControlModifier);
    ASSERT_TRUE(grid->ColEnabled(6));

    // Below the average cost of 1.00 the account's list price comes back.
    grid->SetFocusCell(1, 6);
    type(u"0.5"_qs);
    key(Qt::Key_Return);
    EXPECT_EQ(price(), *Currency::parse(u"2.3333"_qs));
    EXPECT_EQ(env.prompter->texts(), (QStringList{u"El precio esta fuera de los rangos"_qs}));
    EXPECT_FALSE(grid->ColEnabled(6));

    // A user restricted from changing prices is told so and the price stays locked.
    const auto& user = basMainSystem().gEmpresa->User();
    ASSERT_NE(user, nullptr);
    user->UserRActions()->Create(user->User(), 1, u"Cambio Precio"_qs, 9001);
    env.prompter->clear();
    grid->SetFocusCell(1, 4);
    key(Qt::Key_P, Qt::ControlModifier);
    EXPECT_FALSE(grid->ColEnabled(6));
    EXPECT_EQ(env.prompter->texts(), (QStringList{u"No esta autorizado para cambiar precios"_qs}));
    leaveDay();
}

TEST_F(SettlementWindowTest, TheCashFrameOpensRemovesAndPrintsTheSelectedReceipts)
{
    RecordingCashEditor cash;
    DocumentEditors::add(DocumentView::Cash, [&cash] { return &cash; });
    const QString date = day.toString(Qt::ISODate);
    documents().Connection()->executeScript(
        u"INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, Gui) VALUES ('RC', 'Recibo', 1, 1, 2);"
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, CuentaEfectivo, Concepto,"
        " ValorBruto, ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno, Saldo) VALUES"
        " ('R1', 'RC', '       1', '"_qs + date + u"', '        03', '03', 'E1', 'Cobro uno', 10000, 0, 0, 0, 0, 0, 0),"
        " ('R2', 'RC', '       2', '"_qs + date + u"', '        03', '03', 'E1', 'Cobro dos', 20000, 0, 0, 0, 0, 0, 0)"_qs);
    documents().TipoTransacciones().Refresh();
    ASSERT_NE(openDay(u"Ruta tres"_qs), nullptr);
    auto* list = child<QTreeWidget>("ListView1");
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const auto selected = [list] { return list->topLevelItem(SelectedRow::of(*list)); };

    // The list opens on a selected row, and keeps one.
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected(), list->topLevelItem(0));
    list->clearSelection();
    EXPECT_EQ(selected(), list->topLevelItem(0));

    SelectedRow::select(*list, 1);
    click("Command2");
    click("Command3");
    EXPECT_EQ(cash.calls, (QStringList{u"Edit:R2"_qs, u"Remove:R2"_qs}));
    EXPECT_FALSE(cash.shownVersion.isEmpty()) << "the delete compares with the version the list showed";

    // Printing asks first; then every selected row that still exists prints, in list order.
    list->topLevelItem(0)->setSelected(true);
    env.prompter->thenAnswer(Prompter::Answer::No);
    click("Command5");
    EXPECT_EQ(env.prompter->texts(), (QStringList{u"Esta seguro de imprimir"_qs}));
    EXPECT_EQ(cash.calls.size(), 2);
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    click("Command5");
    EXPECT_EQ(cash.calls.mid(2), (QStringList{u"Print:R1"_qs, u"Print:R2"_qs}));

    // Changed out of sight since the list showed it (as another workstation
    // does, no event): "Abrir" and "Eliminar" say so and ask nothing of the
    // editor; asked again over the row as it is now, they go on.
    for (const char* command : {"Command2", "Command3"}) {
        SCOPED_TRACE(command);
        documents().Connection()->executeScript(
            u"UPDATE Transaccion SET Referencia = '%1' WHERE CONTROL = 'R2'"_qs.arg(QLatin1String(command)));
        cash.calls.clear();
        env.prompter->clear();
        SelectedRow::select(*list, 1);
        click(command);
        EXPECT_TRUE(cash.calls.isEmpty());
        EXPECT_EQ(env.prompter->texts(), QStringList{SelectedRow::ChangedText});
        ASSERT_EQ(list->topLevelItemCount(), 2);
        click(command);
        EXPECT_EQ(cash.calls.size(), 1);
    }
    // A receipt removed meanwhile: said so, and its row leaves the list.
    documents().Connection()->executeScript(u"DELETE FROM Transaccion WHERE CONTROL = 'R2'"_qs);
    cash.calls.clear();
    env.prompter->clear();
    SelectedRow::select(*list, 1);
    click("Command3");
    EXPECT_TRUE(cash.calls.isEmpty());
    EXPECT_EQ(env.prompter->texts(), QStringList{SelectedRow::ChangedText});
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(3), u"Cobro uno"_qs);
    leaveDay();
}

// What is saved, voided or deleted while the day is open shows at once: the
// day's receipts, the new one selected, and the route account's balance.
TEST_F(SettlementWindowTest, TheOpenDayShowsEveryReceiptAndBalanceAsStored)
{
    ASSERT_NE(openDay(u"Ruta tres"_qs), nullptr);
    typeLine(1, u"A1"_qs, u"3"_qs);
    click("cmdSave");
    click("cmdOpen");
    documents().Connection()->executeScript(
        u"INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, Gui) VALUES ('RC', 'Recibo', 1, 0, 2);"
        "UPDATE Efectivos SET Nombre = 'Caja general de la ruta' WHERE Efectivo = 'E1';"_qs);
    documents().TipoTransacciones().Refresh();
    const auto store = [&](const char* type, const char* number, qint64 gross) {
        return documents().add(routeDocument(type, number, gross));
    };
    // The day's invoice, stored by the sales editor "Facturar" opened.
    ASSERT_NE(store("CO", "1", 70000), nullptr);
    EXPECT_EQ(text("txtSaldoTotal"), u"7.00"_qs);
    auto* list = child<QTreeWidget>("ListView1");
    EXPECT_EQ(list->topLevelItemCount(), 0);
    const TransaccionPtr first = store("RC", "1", 40000);
    ASSERT_NE(first, nullptr);
    const TransaccionPtr second = store("RC", "2", 10000);
    ASSERT_NE(second, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    const auto selected = [list] { return list->topLevelItem(SelectedRow::of(*list)); };
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->text(2), u"1.00"_qs) << "the receipt just stored";
    EXPECT_GE(list->columnWidth(0), list->fontMetrics().horizontalAdvance(selected()->text(0)))
        << "the cash box's name whole";
    ASSERT_EQ(documents().Anular(first), 1);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(selected()->text(2), u"0.00"_qs) << "the receipt just voided";
    ASSERT_EQ(documents().Remove(second), 1);
    EXPECT_EQ(list->topLevelItemCount(), 1);
    leaveDay();
}

TEST_F(SettlementWindowTest, AChangeOfYearAsksAboutTheTypedDayAndClosesTheWindow)
{
    frmOpenLiquidacion* w = openDay(u"Ruta tres"_qs);
    ASSERT_NE(w, nullptr);
    typeLine(1, u"A1"_qs, u"1"_qs);
    env.prompter->thenAnswer(Prompter::Answer::No);
    emit basMainSystem().gNorvanta->defaultChanged(basMainSystem().gEmpresa, basMainSystem().gAnno);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(settlementWindow(), nullptr);
    EXPECT_EQ(env.prompter->texts(), (QStringList{u"¿Desea guardar los cambios?"_qs}));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Transaccion WHERE Codigo = '87'"_qs).toInt64(), 0);
}

}  // namespace
}  // namespace nv
