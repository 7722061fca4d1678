#include "accounting/link/clsEstilo.h"
#include "accounting/link/clsEstilos.h"
#include "app/browsers/documents/DocumentBrowsers.h"
#include "app/documents/common/SerialHook.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/browsers/documents/frmListTransaccion.h"
#include "app/documents/stock/StockEditorRegistration.h"
#include "app/documents/stock/frmChangeTransacciones.h"
#include "app/documents/stock/frmModuloTransacciones.h"
#include "app/documents/stock/frmTransaccion.h"
#include "app/ledger/frmOpenPartida.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/AutoText.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "datalayer/stock/clsSeries.h"
#include "library/clsParameters.h"
#include "security/clsUser.h"
#include "security/clsUserRoles.h"
#include "security/clsUsers.h"
#include "testsupport/CompanyOpening.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace nv {
namespace {

const QString Supplier = QStringLiteral("       100");

QString article(const char* code)
{
    return QString::fromLatin1(code).rightJustified(14);
}

// Runs `hook` once when `question` is asked, then answers as the shell's prompter does.
class HookedPrompter : public Prompter {
public:
    HookedPrompter(std::shared_ptr<test::ShellPrompter> inner, QString question, std::function<void()> hook)
        : m_inner(std::move(inner)), m_question(std::move(question)), m_hook(std::move(hook))
    {
    }
    Answer message(const QString& text, const QString& title, Icon icon, Buttons buttons) override
    {
        if (text == m_question && m_hook)
            std::exchange(m_hook, {})();
        return m_inner->message(text, title, icon, buttons);
    }
    std::optional<QString> inputText(const QString& prompt, const QString& title, const QString& initial,
                                     bool secret) override
    {
        return m_inner->inputText(prompt, title, initial, secret);
    }
    std::optional<QString> openFile(const FileDialog& dialog) override { return m_inner->openFile(dialog); }
    std::optional<QString> saveFile(const FileDialog& dialog) override { return m_inner->saveFile(dialog); }

private:
    std::shared_ptr<test::ShellPrompter> m_inner;
    QString m_question;
    std::function<void()> m_hook;
};

// Stands in for the serial entry: records each opening and fills the serials the line still lacks.
class FillingSerialHook : public SerialHook {
public:
    void editLineSerials(const LineSerials& line) override
    {
        opened << line;
        for (qint32 k = line.COLLECTION_DETSERIES->Count(); k < line.MAX_ITEM_SERIES; ++k) {
            auto serie = std::make_shared<clsSerie>();
            serie->setCodigoArticulo(line.ITEM_ARTICULO);
            serie->setSerie(QStringLiteral("SN%1").arg(k + 1));
            auto link = std::make_shared<clsDetSerie>();
            link->setID_SERIE(line.PARENT->add(serie));
            line.COLLECTION_DETSERIES->add(link);
        }
    }
    SeriePtr lookUpSerial() override { return nullptr; }

    QList<LineSerials> opened;
};

class InventoryEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::openMainWindowOnNewCompany(env, window, QStringLiteral("Empresa.nv1"));
        ASSERT_FALSE(HasFatalFailure());
        registerDocumentBrowsers();
        registerStockEditor();
        year = basMainSystem().gAnno->Year();
        exec(QStringLiteral(
            "DELETE FROM TipoTransaccion WHERE Gui = 0;"
            "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, LibroImpuesto, AppInventarios,"
            " AppImpuesto, AppPercepcion, Appcxp, IsTraslado, CRLO) VALUES"
            " ('CO', 'Compra', 1, 0, 1, 1, 1, 1, 1, 0, 0), ('GA', 'Gasto', 1, 0, 1, 0, 1, 0, 1, 0, 0),"
            " ('SA', 'Salida', 2, 0, 0, 1, 0, 0, 0, 0, 0), ('EN', 'Entrada', 1, 0, 0, 1, 0, 0, 0, 0, 0),"
            " ('88', 'Traslado', 2, 0, 0, 1, 0, 0, 0, 1, 0), ('89', 'Traslado destino', 1, 0, 0, 1, 0, 0, 0, 1, 0);"
            "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('01', 'Central'), ('02', 'Norte');"
            "INSERT OR REPLACE INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, Exento, UseSerial) VALUES"
            " ('%1', 'Tornillo', 1, 8, 0, 0), ('%2', 'Libro', 1, 5, 1, 0), ('%4', 'Telefono', 1, 100, 0, 1);"
            "INSERT OR REPLACE INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES"
            " ('%1', '01', 0), ('%1', '02', 0), ('%2', '01', 0), ('%2', '02', 0), ('%4', '01', 0), ('%4', '02', 0);"
            "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta,"
            " Clasificacion) VALUES ('%3', 'Proveedor Uno', 0, 0, '01', '00', '00', 3);"
            "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('00', 'Contado', 0),"
            " ('30', 'Credito', 30);")
                 .arg(article("A1"), article("L1"), Supplier, article("S1")));
        documents().TipoTransacciones().Refresh();
        documents().Articulos().Refresh();
        documents().Cuentas().Refresh();
        documents().FormaPagos().Refresh();
        // A company perceived by its agents, which checks exits against stock.
        basMainSystem().gEmpresa->setAttrib(14, 1);
        basMainSystem().gEmpresa->setAttrib(6, 1);
        basMainSystem().gEmpresa->setTazaImpuesto(Currency::fromInt(13));
        workingPeriod().setWorkingMonth(3);
        env.prompter->clear();
    }

    void TearDown() override
    {
        if (editor()) {
            editor()->markClean();
            editor()->hideWindow();
        }
        DocumentEditors::add(DocumentView::Inventory, {});
        if (window) {
            EXPECT_TRUE(window->close());
        }
    }

    clsTransacciones& documents() const { return clsTransacciones::of(*basMainSystem().gAnno); }
    void exec(const QString& sql) const { documents().Connection()->executeScript(sql); }
    QString value(const QString& sql) const
    {
        return test::scalar(*documents().Connection(), sql).textOr();
    }

    frmTransaccion* editor() const
    {
        return DocumentEditors::contains(DocumentView::Inventory)
                   ? dynamic_cast<frmTransaccion*>(DocumentEditors::of(DocumentView::Inventory))
                   : nullptr;
    }

    // Opens the browser from its menu command and starts a document through its editor.
    frmTransaccion& openEditor()
    {
        window->menuItem(QStringLiteral("mnuMovTransacciones"))->trigger();
        EXPECT_NE(documentBrowser(), nullptr);
        frmTransaccion* e = editor();
        EXPECT_NE(e, nullptr);
        return *e;
    }

    static void type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), k, m);
    }
    static QString boxText(frmTransaccion& e, const char* name)
    {
        return e.findChild<AutoText*>(QString::fromLatin1(name))->editBox()->text();
    }
    static void focus(frmTransaccion& e, const char* name)
    {
        QWidget* w = e.findChild<QWidget*>(QString::fromLatin1(name));
        if (auto* box = qobject_cast<AutoText*>(w))
            w = box->editBox();
        w->setFocus();
    }

    // Types one grid line: code, reference, quantity, discount and cost, Enter after each.
    static void line(const char* code, const char* quantity, const char* cost)
    {
        for (const char* cell : {code, "", quantity, "", cost}) {
            type(QString::fromLatin1(cell));
            key(Qt::Key_Return);
        }
    }

    // The account, then the grid at its first row.
    void header(frmTransaccion& e, const char* term)
    {
        auto* terms = e.findChild<QComboBox*>(QStringLiteral("cmbFormaPago"));
        terms->setCurrentIndex(terms->findText(QString::fromLatin1(term)));
        focus(e, "txtCuenta");
        type(QStringLiteral("100"));
        key(Qt::Key_Return);
    }

    void saveByKeyboard()
    {
        env.prompter->thenAnswer(Prompter::Answer::Yes);
        key(Qt::Key_G, Qt::ControlModifier);
    }

    // An entry of 5 x A1 at 2.00 for cash, typed and saved; the stored entry.
    TransaccionPtr storeEntry(frmTransaccion& e)
    {
        e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("EN"));
        header(e, "Contado");
        e.grid()->SetFocusCell(1, 1);
        line("A1", "5", "2");
        saveByKeyboard();
        return storedOf("EN");
    }

    QString stock(const char* code, const char* warehouse) const
    {
        return value(QStringLiteral("SELECT Existencia FROM ControlBodegas WHERE CodigoArticulo = '%1' AND Bodega = '%2'")
                         .arg(article(code), QString::fromLatin1(warehouse)));
    }

    TransaccionPtr storedOf(const char* type) const
    {
        const QString control = value(QStringLiteral("SELECT CONTROL FROM Transaccion WHERE Codigo = '%1'")
                                          .arg(QString::fromLatin1(type)));
        return control.isEmpty() ? nullptr : documents().Item(control);
    }

    // Entries post to accounting with template "07" (stock against suppliers), whose ShowMe is on.
    std::shared_ptr<clsEstilos> postEntries() const
    {
        exec(QStringLiteral(
            "UPDATE TipoTransaccion SET AppContabilidad = 1, Contab1 = '07', Contab2 = '07' WHERE Codigo = 'EN';"
            "INSERT OR REPLACE INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento)"
            " VALUES ('1103        ', 'Inventario', '01', 2), ('2101        ', 'Proveedores', '01', 2);"));
        documents().TipoTransacciones().Refresh();
        clsPartidas::of(*basMainSystem().gAnno).catalogo().Refresh();
        const auto store = clsEstilos::openFor(basMainSystem().gEmpresa);
        auto estilo = std::make_shared<clsEstilo>();
        estilo->setEstilo(QStringLiteral("07"));
        estilo->setNombre(QStringLiteral("Entradas"));
        estilo->setShowMe(QStringLiteral("1"));
        for (const auto& [cuenta, cargos, abonos] : {std::tuple{"1103", "$TOTAL", ""}, std::tuple{"2101", "", "$TOTAL"}}) {
            auto line = std::make_shared<clsEstiloItem>();
            line->setEstilo(QStringLiteral("07"));
            line->setCuenta(QString::fromLatin1(cuenta));
            line->setCargos(QString::fromLatin1(cargos));
            line->setAbonos(QString::fromLatin1(abonos));
            estilo->EstiloItems()->add(line);
        }
        store->add(estilo);
        return store;
    }

    static void onNextModal(std::function<void(QWidget& dialog)> action)
    {
        QTimer::singleShot(0, [action = std::move(action)] {
            if (QWidget* modal = QApplication::activeModalWidget())
                action(*modal);
        });
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    int year = 0;
};

TEST_F(InventoryEditorTest, PurchaseWithTaxedAndExemptLinesFromAPerceptionAgent)
{
    frmTransaccion& e = openEditor();
    ASSERT_NE(documents().Cuentas().Item(Supplier), nullptr);
    ASSERT_NE(documents().Articulos().Item(article("A1")), nullptr);
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("CO"));
    ASSERT_TRUE(e.isShown());
    EXPECT_EQ(e.windowTitle(), QStringLiteral("[Transaccion:Compra] [Bodega:Central]"));
    header(e, "Credito");
    e.grid()->SetFocusCell(1, 1);
    line("A1", "10", "10");
    line("L1", "2", "5");
    EXPECT_EQ(boxText(e, "txtValorImpuesto"), QStringLiteral("13.00"));
    EXPECT_EQ(boxText(e, "txtValorExento"), QStringLiteral("10.00"));
    EXPECT_EQ(boxText(e, "txtValorPercepcion"), QStringLiteral("1.00"));
    EXPECT_EQ(boxText(e, "txtTotal"), QStringLiteral("124.00"));
    EXPECT_EQ(boxText(e, "txtSaldo"), QStringLiteral("124.00"));
    saveByKeyboard();
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Esta seguro de guardar el documento")});
    EXPECT_FALSE(e.isShown());
    const TransaccionPtr stored = storedOf("CO");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->Numero(), QStringLiteral("       1"));
    EXPECT_EQ(stored->ValorBruto(), Currency::fromInt(100));
    EXPECT_EQ(stored->ValorExento(), Currency::fromInt(10));
    EXPECT_EQ(stored->ValorImpuesto(), Currency::fromInt(13));
    EXPECT_EQ(stored->ValorPercepcion(), Currency::fromInt(1));
    EXPECT_EQ(stock("A1", "01"), QStringLiteral("10"));
    EXPECT_EQ(stock("L1", "01"), QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT CostoPromedio FROM Articulos WHERE CodigoArticulo = '%1'").arg(article("A1"))),
              QStringLiteral("10"));
    EXPECT_EQ(value(QStringLiteral("SELECT SaldoProveedor FROM Cuentas WHERE Cuenta = '%1'").arg(Supplier)),
              QStringLiteral("124"));
    // The supplier's name is stored with the purchase, where the purchases book reads it.
    EXPECT_EQ(value(QStringLiteral("SELECT Nombre FROM Transaccion WHERE CONTROL = '%1'").arg(stored->CONTROL())),
              documents().Cuentas().Item(Supplier)->Nombre());
}

TEST_F(InventoryEditorTest, ARefusedSaveKeepsTheDocumentAndTheRetryStoresEachLineOnce)
{
    frmTransaccion& e = openEditor();
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("EN"));
    header(e, "Contado");
    e.grid()->SetFocusCell(1, 1);
    line("A1", "5", "2");
    auto* date = e.findChild<QDateEdit*>(QStringLiteral("txtFecha"));
    date->setDate(QDate(year + 1, 1, 10));
    focus(e, "txtCuenta");
    const QString keys = value(QStringLiteral("SELECT COUNT(*) FROM control"));
    saveByKeyboard();
    EXPECT_TRUE(e.isShown());
    EXPECT_FALSE(env.errors->reports().isEmpty());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Transaccion WHERE Codigo = 'EN'")), QStringLiteral("0"));
    // The refused document took no key either.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM control")), keys);
    EXPECT_EQ(stock("A1", "01"), QStringLiteral("0"));

    date->setDate(QDate(year, 3, 10));
    saveByKeyboard();
    EXPECT_FALSE(e.isShown());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM DetArticulos d JOIN Transaccion t ON t.CONTROL = d.CONTROL"
                                   " WHERE t.Codigo = 'EN'")),
              QStringLiteral("1"));
    EXPECT_EQ(stock("A1", "01"), QStringLiteral("5"));
}

// With the add cycle on, a save goes straight to the next new document with the
// first term and the working date; after Editar, Adicionar carries the term and
// date of the document still on screen.
TEST_F(InventoryEditorTest, TheAddCycleCarriesTheTermAndDateOfTheDocumentOnScreen)
{
    basMainSystem().gEmpresa->setAttrib(8, 1);
    frmTransaccion& e = openEditor();
    OptionResults& chosen = e.options().results;
    chosen.iTipoT = documents().TipoTransacciones().Item(QStringLiteral("EN"));
    chosen.iBodega = documents().Bodegas().Item(QStringLiteral("01"));
    chosen.choice = OptionResults::Continuar;
    auto* terms = e.findChild<QComboBox*>(QStringLiteral("cmbFormaPago"));
    auto* date = e.findChild<QDateEdit*>(QStringLiteral("txtFecha"));
    const QDate working = workingPeriod().workingDate();
    const QDate other = working.day() > 1 ? working.addDays(-1) : working.addDays(1);

    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("EN"));
    header(e, "Credito");
    date->setDate(other);
    e.grid()->SetFocusCell(1, 1);
    line("A1", "5", "2");
    saveByKeyboard();
    ASSERT_TRUE(e.isShown());
    EXPECT_EQ(terms->currentText(), QStringLiteral("Contado"));
    EXPECT_EQ(date->date(), working);

    e.markClean();
    e.Edit(storedOf("EN"));
    ASSERT_EQ(terms->currentText(), QStringLiteral("Credito"));
    e.Add();
    ASSERT_TRUE(e.isShown());
    EXPECT_EQ(terms->currentText(), QStringLiteral("Credito"));
    EXPECT_EQ(date->date(), other);
    basMainSystem().gEmpresa->setAttrib(8, 0);
}

// A credit purchase that posts to accounting from a supplier without a ledger
// account is told so as the account box is left; an emptied account box closes
// the concept again and sends the focus back up the header.
TEST_F(InventoryEditorTest, LeavingTheSupplierBoxWarnsOfABlankLedgerAccountAndAnEmptyOneGoesBackUp)
{
    exec(QStringLiteral("UPDATE TipoTransaccion SET AppContabilidad = 1 WHERE Codigo = 'CO'"));
    documents().TipoTransacciones().Refresh();
    frmTransaccion& e = openEditor();
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("CO"));
    auto* concepto = e.findChild<QWidget*>(QStringLiteral("txtConcepto"));
    ASSERT_FALSE(concepto->isEnabled());
    header(e, "Credito");
    ASSERT_EQ(env.prompter->messages().size(), 1);
    EXPECT_EQ(env.prompter->messages()[0].text, QStringLiteral("la cuenta contable de este proveedor esta vacia"));
    EXPECT_EQ(env.prompter->messages()[0].icon, Prompter::Icon::Information);
    EXPECT_TRUE(concepto->isEnabled());

    focus(e, "txtCuenta");
    e.findChild<QLineEdit*>(QStringLiteral("txtCuenta"))->clear();
    key(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_FALSE(concepto->isEnabled());
    EXPECT_FALSE(e.findChild<QWidget*>(QStringLiteral("txtSubCliente"))->isEnabled());
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("cmbFormaPago"));
    // The person is told why the focus went back.
    ASSERT_EQ(env.prompter->messages().size(), 2);
    EXPECT_EQ(env.prompter->messages()[1].text, QStringLiteral("Debe ingresar el codigo de la cuenta"));
}

// Another workstation deletes the document while it is open here: the save
// says so with one button and writes nothing.
TEST_F(InventoryEditorTest, SavingADocumentAnotherWorkstationDeletedSaysSoAndWritesNothing)
{
    frmTransaccion& e = openEditor();
    const TransaccionPtr stored = storeEntry(e);
    ASSERT_NE(stored, nullptr);
    e.Edit(stored);
    ASSERT_TRUE(e.isShown());
    exec(QStringLiteral("DELETE FROM DetArticulos WHERE CONTROL = '%1'; DELETE FROM Transaccion WHERE CONTROL = '%1'")
             .arg(stored->CONTROL()));
    env.prompter->clear();
    focus(e, "txtCuenta");
    saveByKeyboard();
    EXPECT_TRUE(env.errors->reports().isEmpty());
    EXPECT_EQ(env.prompter->count(QStringLiteral("Otro usuario eliminó este documento mientras estaba abierto: "
                                                 "no se guardó nada")),
              1);
    EXPECT_TRUE(e.isShown());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM Transaccion")), QStringLiteral("0"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM DetArticulos")), QStringLiteral("0"));
}

// Leaving the account box proposes the account's first branch anew, in the
// branch box and with the focus there; an account without branches empties
// and disables the box, and the document stores no branch.
TEST_F(InventoryEditorTest, TheAccountBoxProposesTheFirstBranchAnewAndEmptiesTheBoxOfAnAccountWithout)
{
    exec(QStringLiteral("INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona,"
                        " TipoCuenta, Clasificacion) VALUES ('       200', 'Proveedor Dos', 0, 0, '01', '00', '00', 3);"
                        "INSERT INTO Sucursales (Cuenta, SubCuenta, Nombre) VALUES ('       200', '  1', 'Puerto'),"
                        " ('       200', '  2', 'Norte')"));
    documents().Cuentas().Refresh();
    frmTransaccion& e = openEditor();
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("EN"));
    auto* cuenta = e.findChild<QLineEdit*>(QStringLiteral("txtCuenta"));
    auto* branch = e.findChild<QLineEdit*>(QStringLiteral("txtSubCliente"));
    auto* branchName = e.findChild<QLineEdit*>(QStringLiteral("txtSucursal"));
    const auto leaveAccount = [&](const char* code) {
        cuenta->setFocus();
        cuenta->selectAll();
        type(QString::fromLatin1(code));
        key(Qt::Key_Return);
        QCoreApplication::processEvents();
    };

    leaveAccount("200");
    EXPECT_TRUE(branch->isEnabled());
    EXPECT_EQ(branch->text(), QStringLiteral("  1"));
    EXPECT_EQ(QApplication::focusWidget(), branch);
    branch->selectAll();
    type(QStringLiteral("2"));
    key(Qt::Key_Return);
    ASSERT_EQ(branchName->text().trimmed(), QStringLiteral("Norte"));
    // The same account again: its first branch replaces the one typed.
    leaveAccount("200");
    EXPECT_EQ(branch->text(), QStringLiteral("  1"));
    EXPECT_EQ(QApplication::focusWidget(), branch);

    leaveAccount("100");
    EXPECT_FALSE(branch->isEnabled());
    EXPECT_EQ(branch->text(), QString());
    EXPECT_EQ(branchName->text(), QString());
    e.grid()->SetFocusCell(1, 1);
    line("A1", "5", "2");
    saveByKeyboard();
    EXPECT_FALSE(e.isShown());
    EXPECT_EQ(value(QStringLiteral("SELECT Cuenta || '/' || trim(SubCuenta) || '/' FROM Transaccion WHERE Codigo = 'EN'")),
              Supplier + QStringLiteral("//"));
}

TEST_F(InventoryEditorTest, CompactExpenseTakesItsAmountsFromTheHeader)
{
    frmTransaccion& e = openEditor();
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("GA"));
    ASSERT_TRUE(e.isShown());
    EXPECT_FALSE(e.grid()->isVisible());
    header(e, "Contado");
    focus(e, "txtValorBruto");
    type(QStringLiteral("200"));
    key(Qt::Key_Return);
    EXPECT_EQ(boxText(e, "txtValorImpuesto"), QStringLiteral("26.00"));
    EXPECT_EQ(boxText(e, "txtTotal"), QStringLiteral("226.00"));
    // A cash term owes nothing.
    EXPECT_EQ(boxText(e, "txtSaldo"), QStringLiteral("0.00"));
    saveByKeyboard();
    const TransaccionPtr stored = storedOf("GA");
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->ValorBruto(), Currency::fromInt(200));
    EXPECT_EQ(stored->ValorImpuesto(), Currency::fromInt(26));
}

TEST_F(InventoryEditorTest, ExitIsCutToTheStockAndATransferStoresItsPair)
{
    exec(QStringLiteral("UPDATE ControlBodegas SET Existencia = 40000 WHERE CodigoArticulo = '%1' AND Bodega = '01'")
             .arg(article("A1")));
    frmTransaccion& e = openEditor();
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("SA"));
    e.grid()->SetFocusCell(1, 1);
    line("A1", "7", "8");
    EXPECT_EQ(env.prompter->texts(),
              QStringList{QStringLiteral("Las unidades son mayor a la existencia,  \r\nSolo podra descargar un maximo de: 4")});
    EXPECT_EQ(e.grid()->textmatrix(1, 4), QStringLiteral("4.00"));
    EXPECT_EQ(e.grid()->textmatrix(1, 6), QStringLiteral("8.00")) << "a cost shows its decimals";
    env.prompter->clear();
    header(e, "Contado");
    saveByKeyboard();
    EXPECT_EQ(stock("A1", "01"), QStringLiteral("0"));

    exec(QStringLiteral("UPDATE ControlBodegas SET Existencia = 50000 WHERE CodigoArticulo = '%1' AND Bodega = '01'")
             .arg(article("A1")));
    // The destination starts unchosen, and "Continuar" takes neither none nor the origin.
    QStringList destinations;
    env.prompter->clear();
    onNextModal([&destinations](QWidget& dialog) {
        auto* destination = dialog.findChild<QComboBox*>(QStringLiteral("cmbBodegaDestino"));
        destinations << destination->currentText();
        for (int down = 0; down < 3; ++down) {
            QTest::keyClick(&dialog, Qt::Key_Return);
            destinations << destination->currentText();
            if (!dialog.isVisible())
                break;
            EXPECT_EQ(dialog.focusWidget(), destination) << "the refused box takes the focus";
            QTest::keyClick(destination, Qt::Key_Down);
        }
    });
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("88"));
    EXPECT_EQ(destinations, (QStringList{QString(), QString(), QStringLiteral("01 Central"), QStringLiteral("02 Norte")}));
    EXPECT_EQ(env.prompter->texts(), (QStringList{QStringLiteral("Elija la bodega destino del traslado"),
                                                  QStringLiteral("La bodega de origen es la misma que la de destino")}));
    ASSERT_TRUE(e.isShown());
    EXPECT_EQ(e.windowTitle(), QStringLiteral("[Transaccion:Traslado] [Bodega:Central] [Bodega destino:Norte]"));
    // The main window takes the keyboard back from the closed dialog.
    QApplication::setActiveWindow(window.get());
    header(e, "Contado");
    e.grid()->SetFocusCell(1, 1);
    // A taxed article moved between warehouses adds no IVA.
    line("A1", "3", "8");
    EXPECT_EQ(boxText(e, "txtValorImpuesto"), QStringLiteral("0.00"));
    EXPECT_EQ(boxText(e, "txtTotal"), QStringLiteral("24.00"));
    saveByKeyboard();
    EXPECT_EQ(stock("A1", "01"), QStringLiteral("2"));
    EXPECT_EQ(stock("A1", "02"), QStringLiteral("3"));
    ASSERT_NE(storedOf("89"), nullptr);
    EXPECT_EQ(storedOf("88")->ValorImpuesto(), Currency());
    EXPECT_EQ(storedOf("89")->ValorImpuesto(), Currency());
}

TEST_F(InventoryEditorTest, RecodeRenumberVoidAndRemoveThroughTheProtocol)
{
    frmTransaccion& e = openEditor();
    TransaccionPtr entry = storeEntry(e);
    ASSERT_NE(entry, nullptr);

    // Recode to warehouse 02: the first type offered is kept, the warehouse changes.
    onNextModal([](QWidget& dialog) {
        auto* warehouses = dialog.findChild<QComboBox*>(QStringLiteral("Combo1"));
        auto* types = dialog.findChild<QComboBox*>(QStringLiteral("Combo2"));
        types->setCurrentIndex(types->findText(QStringLiteral("EN Entrada")));
        warehouses->setCurrentIndex(1);
        dialog.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    env.prompter->clear();
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    e.ChangeHeader(entry);
    EXPECT_EQ(stock("A1", "02"), QStringLiteral("5"));
    EXPECT_EQ(stock("A1", "01"), QStringLiteral("0"));

    entry = storedOf("EN");
    env.prompter->thenType(QStringLiteral("77"));
    e.CambiarNumero(entry);
    EXPECT_EQ(value(QStringLiteral("SELECT Numero FROM Transaccion WHERE Codigo = 'EN'")), QStringLiteral("      77"));
    env.prompter->thenType(QStringLiteral("  "));
    e.CambiarNumero(storedOf("EN"));
    EXPECT_TRUE(env.prompter->texts().contains(QStringLiteral("el numero no puede quedar vacio")));

    // Printing hands the type's layout and both bags to the print-form printer.
    auto recorder = std::make_shared<RecordingDocumentPrinter>();
    const auto previous = setDocumentPrinter(recorder);
    e.PrintItem(storedOf("EN"));
    setDocumentPrinter(previous);
    ASSERT_EQ(recorder->forms.size(), 1);
    EXPECT_EQ(recorder->forms[0].designForm, QStringLiteral("EN"));
    EXPECT_EQ(recorder->forms[0].details->Item(Value(QStringLiteral("Rows")))->Value().toString(), QStringLiteral(" 1"));

    env.prompter->thenAnswer(Prompter::Answer::Ok);
    e.Anular(storedOf("EN"));
    EXPECT_EQ(stock("A1", "02"), QStringLiteral("0"));
    // Voided: shown read-only, "Guardar" off, closed unasked.
    e.Edit(storedOf("EN"));
    ASSERT_TRUE(e.isShown());
    EXPECT_TRUE(e.windowTitle().endsWith(QStringLiteral(" [Solo lectura]"))) << e.windowTitle().toStdString();
    EXPECT_FALSE(e.findChild<QPushButton*>(QStringLiteral("Command1"))->isEnabled());
    const qsizetype asked = env.prompter->texts().size();
    QApplication::setActiveWindow(window.get());
    e.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    EXPECT_FALSE(e.isShown());
    EXPECT_EQ(env.prompter->texts().size(), asked) << env.prompter->texts().join(u'|').toStdString();
    env.prompter->thenAnswer(Prompter::Answer::Ok);
    e.Remove(storedOf("EN"));
    EXPECT_EQ(storedOf("EN"), nullptr);
}

TEST_F(InventoryEditorTest, AVoidAsksTheAppendRightWhileRoleRequestsAreOnAndARefusedRemovalIsReported)
{
    frmTransaccion& e = openEditor();
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("EN"));
    header(e, "Contado");
    e.grid()->SetFocusCell(1, 1);
    line("A1", "5", "2");
    saveByKeyboard();
    ASSERT_NE(storedOf("EN"), nullptr);

    // The user may append but not edit, on the stored row and on the user object alike.
    clsEmpresa& company = *basMainSystem().gEmpresa;
    company.User()->setRightEdit(false);
    company.Connection()->executeScript(
        QStringLiteral("UPDATE Users SET RightEdit = 0 WHERE [User] = '%1'").arg(company.User()->User()));
    auto& roles = company.Users()->UserRoles();
    struct Case { bool requestsDisabled; const char* stock; };
    for (const Case c : {Case{true, "5"}, Case{false, "0"}}) {
        roles.setRequestDisabled(c.requestsDisabled);
        env.prompter->clear();
        env.prompter->thenAnswer(Prompter::Answer::Ok);
        e.Anular(storedOf("EN"));
        EXPECT_EQ(env.prompter->count(QStringLiteral("No tiene suficientes derechos")), c.requestsDisabled ? 1 : 0);
        EXPECT_EQ(stock("A1", "01"), QString::fromLatin1(c.stock)) << c.requestsDisabled;
    }
    roles.setRequestDisabled(false);
    EXPECT_TRUE(env.errors->reports().isEmpty());

    // A removal the collection refuses (a read-only month) is told in plain words, never thrown to the
    // browser nor offered a retry in the error box.
    basMainSystem().gAnno->setROM(3, true);
    env.prompter->clear();
    env.prompter->thenAnswer(Prompter::Answer::Ok);
    EXPECT_NO_THROW(e.Remove(storedOf("EN")));
    basMainSystem().gAnno->setROM(3, false);
    EXPECT_TRUE(env.errors->reports().isEmpty());
    ASSERT_EQ(env.prompter->messages().size(), 2);
    EXPECT_TRUE(env.prompter->messages().last().text.startsWith(u"El periodo es solo de lectura: el mes Marzo "_qs))
        << env.prompter->messages().last().text.toStdString();
    EXPECT_TRUE(env.prompter->messages().last().text.endsWith(u"No se cambió nada."_qs));
    EXPECT_NE(storedOf("EN"), nullptr);
}

TEST_F(InventoryEditorTest, HeaderNumbersArePaddedAndCheckedAndTheBookDateFollowsTheDate)
{
    // A consumer-book type that records a range of vouchers shows the final number.
    exec(QStringLiteral(
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, LibroImpuesto, AppInventarios,"
        " AppImpuesto, UsaRangoCo, CRLO) VALUES ('VR', 'Ventas rango', 2, 0, 3, 0, 1, 1, 0);"
        "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha) VALUES ('vr20', 'VR', '      20', '%1-03-01');")
             .arg(year));
    documents().TipoTransacciones().Refresh();
    frmTransaccion& e = openEditor();
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("VR"));
    ASSERT_TRUE(e.isShown());
    const auto focusName = [] {
        QCoreApplication::processEvents();
        QWidget* at = QApplication::focusWidget();
        return at ? (qobject_cast<AutoText*>(at->parentWidget()) ? at->parentWidget() : at)->objectName() : QString();
    };
    const auto retype = [](const QString& text) {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        box->selectAll();
        key(Qt::Key_Backspace);
        type(text);
        key(Qt::Key_Return);
    };

    struct NumberCase {
        const char* box;
        const char* typed;
        const char* shown;
        const char* told;    // nullptr: nothing told
        const char* focus;   // where the focus is afterwards
    };
    const NumberCase cases[] = {
        {"txtDocumento", "15", "      15", nullptr, nullptr},
        {"txtDocumento", "", "        ", "El documento no puede quedar en blanco", "txtFecha"},
        {"txtNumeroFin", "20", "", "El documento ya existe", "txtNumeroFin"},  // another document's number
        {"txtNumeroFin", "", "        ", "El documento no puede quedar en blanco", "txtFecha"},
        {"txtNumeroFin", "21", "      21", nullptr, nullptr},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(std::string(c.box) + "/" + c.typed);
        env.prompter->clear();
        focus(e, c.box);
        retype(QString::fromLatin1(c.typed));
        const QString name = focusName();
        auto* box = e.findChild<QWidget*>(QString::fromLatin1(c.box));
        const QString shown = qobject_cast<AutoText*>(box) ? static_cast<AutoText*>(box)->editBox()->text()
                                                           : static_cast<QLineEdit*>(box)->text();
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_EQ(env.prompter->texts(), c.told ? QStringList{QString::fromLatin1(c.told)} : QStringList());
        if (c.focus) {
            EXPECT_EQ(name, QString::fromLatin1(c.focus));
        }
    }

    // Leaving the date always takes it into the book date, also over a book date set by hand.
    auto* date = e.findChild<QDateEdit*>(QStringLiteral("txtFecha"));
    auto* book = e.findChild<QDateEdit*>(QStringLiteral("txtFechaLibro"));
    book->setDate(QDate(year, 1, 5));
    date->setDate(QDate(year, 3, 9));
    date->setFocus();
    key(Qt::Key_Return);
    EXPECT_EQ(book->date(), QDate(year, 3, 9));
}

TEST_F(InventoryEditorTest, EscAsksBeforeLeaving)
{
    frmTransaccion& e = openEditor();
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("GA"));
    focus(e, "txtCuenta");
    // Nothing typed, nothing to lose: Esc closes at once.
    key(Qt::Key_Escape);
    EXPECT_FALSE(e.isShown());
    EXPECT_EQ(env.prompter->texts(), QStringList());

    // Typed work gets the question, with No the default: Enter keeps the work, "Sí" leaves it.
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("GA"));
    focus(e, "txtValorBruto");
    type(QStringLiteral("50"));
    env.prompter->clear();
    env.prompter->thenPressEnter();
    key(Qt::Key_Escape);
    EXPECT_TRUE(e.isShown());
    EXPECT_EQ(boxText(e, "txtValorBruto"), QStringLiteral("50.00"));
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Esta seguro de Salir de transacciones")});
    EXPECT_EQ(env.prompter->messages().first().buttons, Prompter::Buttons::NoYes);
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_Escape);
    EXPECT_FALSE(e.isShown());
}

TEST_F(InventoryEditorTest, AnImportedDocumentOpensWithItsStoredTotalsAndClosesWithoutASaveQuestion)
{
    frmTransaccion& e = openEditor();
    storeEntry(e);
    // As the legacy import leaves them: the header's amounts, lines without a
    // quantity, a book date of its own.
    exec(QStringLiteral("UPDATE DetArticulos SET Cantidad = 0;"
                        "UPDATE Transaccion SET ValorBruto = 100000, ValorImpuesto = 13000,"
                        " FechaLibro = date(Fecha, '-1 day') WHERE Codigo = 'EN';"));
    const QString bookDate = value(QStringLiteral("SELECT FechaLibro FROM Transaccion WHERE Codigo = 'EN'"));
    documents().Refresh();
    const TransaccionPtr imported = storedOf("EN");
    ASSERT_NE(imported, nullptr);
    e.Edit(imported);
    ASSERT_TRUE(e.isShown());
    EXPECT_EQ(boxText(e, "txtTotal"), QStringLiteral("11.30"));
    EXPECT_FALSE(e.isDirty());
    focus(e, "txtFecha");
    env.prompter->clear();
    key(Qt::Key_Escape);
    EXPECT_FALSE(e.isShown());
    EXPECT_EQ(env.prompter->texts(), QStringList());
    EXPECT_EQ(value(QStringLiteral("SELECT ValorBruto FROM Transaccion WHERE Codigo = 'EN'")), QStringLiteral("10"));
    EXPECT_EQ(value(QStringLiteral("SELECT FechaLibro FROM Transaccion WHERE Codigo = 'EN'")), bookDate);
}

TEST_F(InventoryEditorTest, OpeningDialogFindsThePresetByCodeAndItsCloseBoxLeaves)
{
    frmTransaccion& e = openEditor();
    frmModuloTransacciones& dialog = e.options();
    dialog.results.iBodega = documents().Bodegas().Item(QStringLiteral("02"));
    onNextModal([](QWidget& modal) {
        EXPECT_EQ(modal.findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText(), QStringLiteral("02 Norte"));
        // The first type listed, "88", is a transfer, which would ask for its destination first.
        auto* types = modal.findChild<QComboBox*>(QStringLiteral("Combo2"));
        types->setCurrentIndex(types->findText(QStringLiteral("EN Entrada")));
        QTest::keyClick(&modal, Qt::Key_Return);
    });
    dialog.ShowOptions(documents().Bodegas(), documents().TipoTransacciones());
    EXPECT_EQ(dialog.results.choice, OptionResults::Continuar);
    EXPECT_EQ(dialog.results.iBodega->Bodega(), QStringLiteral("02"));

    onNextModal([](QWidget& modal) { modal.close(); });
    dialog.ShowOptions(documents().Bodegas(), documents().TipoTransacciones());
    EXPECT_EQ(dialog.results.choice, OptionResults::Salir);

    frmdlgTrasladoBodega transfer(&e);
    onNextModal([](QWidget& modal) { QTest::keyClick(&modal, Qt::Key_Escape); });
    transfer.ShowOptions(documents().Bodegas(), documents().TipoTransacciones());
    EXPECT_EQ(transfer.results.choice, OptionResults::Salir);
}

// The types are listed by code, and the destination box follows the type the
// list shows however it was changed: by the arrows, by a typed letter, at the
// first opening and at the next one.
TEST_F(InventoryEditorTest, TheDestinationFollowsTheTypeChosenByKeysAtEveryOpening)
{
    // Every typed letter starts a search of its own, whatever the pause before it.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(0);
    const auto restore = qScopeGuard([interval] { QApplication::setKeyboardInputInterval(interval); });
    // A type added after the built-in ones, which the collection then lists after them.
    auto added = std::make_shared<clsTipoTransaccion>();
    added->setCodigo(QStringLiteral("01"));
    added->setNombre(QStringLiteral("Compra local"));
    added->setNaturaleza(1);
    added->setAppInventario(true);
    documents().TipoTransacciones().add(added);
    frmTransaccion& e = openEditor();
    frmModuloTransacciones& dialog = e.options();
    const auto shownAfter = [](const std::function<void()>& keys) {
        keys();
        auto* destination = QApplication::activeModalWidget()->findChild<QComboBox*>(QStringLiteral("cmbBodegaDestino"));
        return QApplication::activeModalWidget()->findChild<QComboBox*>(QStringLiteral("Combo2"))->currentText()
               + (destination->isVisibleTo(destination->window()) ? QStringLiteral(" +destino") : QString());
    };
    for (int opening = 1; opening <= 2; ++opening) {
        QStringList seen;
        onNextModal([&](QWidget& modal) {
            auto* types = modal.findChild<QComboBox*>(QStringLiteral("Combo2"));
            QStringList listed;
            for (int i = 0; i < types->count(); ++i)
                listed << types->itemText(i).left(2);
            seen << listed.join(u',');
            // Made active as the window manager does; the list starts with the focus.
            QApplication::setActiveWindow(&modal);
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), types);
            types->setFocus();
            seen << shownAfter([] {});
            seen << shownAfter([] { key(Qt::Key_Down); key(Qt::Key_Down); });
            seen << shownAfter([] { key(Qt::Key_Up); });
            seen << shownAfter([] { type(QStringLiteral("S")); });
            seen << shownAfter([] { key(Qt::Key_Home); });
            seen << shownAfter([] { key(Qt::Key_Down); });
            key(Qt::Key_Tab);
            key(Qt::Key_Tab);
            // The destination starts unchosen: the second warehouse is two down.
            key(Qt::Key_Down);
            key(Qt::Key_Down);
            key(Qt::Key_Return);
        });
        dialog.ShowOptions(documents().Bodegas(), documents().TipoTransacciones());
        EXPECT_EQ(seen, (QStringList{QStringLiteral("01,88,89,CO,EN,GA,SA"), QStringLiteral("01 Compra local"),
                                     QStringLiteral("89 Traslado destino +destino"),
                                     QStringLiteral("88 Traslado +destino"), QStringLiteral("SA Salida"),
                                     QStringLiteral("01 Compra local"), QStringLiteral("88 Traslado +destino")}))
            << "opening " << opening;
        ASSERT_EQ(dialog.results.choice, OptionResults::Continuar);
        EXPECT_EQ(dialog.results.iTipoT->Codigo(), QStringLiteral("88"));
        ASSERT_NE(dialog.results.iBodegaDestino, nullptr);
        EXPECT_EQ(dialog.results.iBodegaDestino->Bodega(), QStringLiteral("02")) << "opening " << opening;
    }
}

// Entries post to accounting with a template of two lines; whether the save
// opens the entry for review, and whether "Partida" shows it again, is the
// template's choice.
TEST_F(InventoryEditorTest, TheTemplateDecidesWhetherTheSavedEntryIsReviewed)
{
    const auto store = postEntries();
    clsPartidas& journal = clsPartidas::of(*basMainSystem().gAnno);

    frmTransaccion& e = openEditor();
    for (const bool showMe : {true, false}) {
        SCOPED_TRACE(showMe);
        const auto estilo = store->Item(QStringLiteral("07"));
        estilo->setShowMe(showMe ? QStringLiteral("1") : QStringLiteral("0"));
        store->Update(estilo);

        e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("EN"));
        header(e, "Contado");
        e.grid()->SetFocusCell(1, 1);
        line("A1", "5", "2");
        // Saves by keyboard; the title of the entry editor the save opened, if any.
        const auto saveAndReview = [&] {
            QString reviewed;
            onNextModal([&reviewed](QWidget& modal) {
                if (auto* entry = qobject_cast<frmOpenPartida*>(&modal)) {
                    reviewed = entry->windowTitle();
                    entry->hideWindow();
                }
            });
            saveByKeyboard();
            QCoreApplication::processEvents();
            // The main window takes the keyboard back from the closed entry editor.
            QApplication::setActiveWindow(window.get());
            return reviewed;
        };
        EXPECT_EQ(saveAndReview(), showMe ? QStringLiteral("EDICION") : QString());
        EXPECT_FALSE(e.isShown());

        const TransaccionPtr stored = documents().Item(
            value(QStringLiteral("SELECT CONTROL FROM Transaccion WHERE Codigo = 'EN' ORDER BY CONTROL DESC LIMIT 1")));
        ASSERT_NE(stored, nullptr);
        ASSERT_NE(journal.Item(stored->CONTROL()), nullptr);
        e.Edit(stored);
        auto* partida = e.findChild<QPushButton*>(QStringLiteral("Command4"));
        EXPECT_EQ(partida->isVisible(), showMe);
        if (showMe) {
            partida->click();
            auto* entryWindow = window->findChild<frmOpenPartida*>();
            ASSERT_NE(entryWindow, nullptr);
            EXPECT_TRUE(entryWindow->isShown());
            // The editor does not wait for it.
            EXPECT_TRUE(e.isShown());
            entryWindow->hideWindow();
        }
        // A change is posted again and reviewed as a new document is.
        QApplication::setActiveWindow(window.get());
        focus(e, "txtCuenta");
        EXPECT_EQ(saveAndReview(), showMe ? QStringLiteral("EDICION") : QString());
        EXPECT_FALSE(e.isShown());
    }
}

// A number is taken inside the save: an untouched proposal used meanwhile
// gives way to the next one; a typed number taken after the editor checked it
// is refused and nothing is stored.
TEST_F(InventoryEditorTest, ANumberTakenMeanwhileIsTakenAgainOrRefusedAtTheSave)
{
    const auto storeElsewhere = [this](const char* control, const char* number) {
        exec(QStringLiteral("INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Bodega) VALUES"
                            " ('%1', 'EN', '%2', '%3', '%4', '01')")
                 .arg(QString::fromLatin1(control).rightJustified(20), QString::fromLatin1(number).rightJustified(8),
                      QDate(year, 3, 1).toString(Qt::ISODate), Supplier));
    };
    const auto count = [this](const char* number) {
        return value(QStringLiteral("SELECT COUNT(*) FROM Transaccion WHERE Codigo = 'EN' AND Numero = '%1'")
                         .arg(QString::fromLatin1(number).rightJustified(8)));
    };
    frmTransaccion& e = openEditor();
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("EN"));
    EXPECT_EQ(boxText(e, "txtDocumento"), QStringLiteral("       1"));
    header(e, "Contado");
    e.grid()->SetFocusCell(1, 1);
    line("A1", "5", "2");
    storeElsewhere("X1", "1");
    saveByKeyboard();
    EXPECT_FALSE(e.isShown());
    EXPECT_EQ(count("2"), QStringLiteral("1"));
    // The number it has is said once it is stored.
    EXPECT_EQ(env.prompter->count(QStringLiteral("El número 1 lo tomó otro documento mientras editaba: "
                                                 "este documento se guardó con el número 2")),
              1);

    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("EN"));
    header(e, "Contado");
    e.grid()->SetFocusCell(1, 1);
    line("A1", "5", "2");
    e.findChild<AutoText*>(QStringLiteral("txtDocumento"))->setText(QStringLiteral("       7"));
    focus(e, "txtCuenta");
    auto hooked = std::make_shared<HookedPrompter>(env.prompter, QStringLiteral("Esta seguro de guardar el documento"),
                                                   [&] { storeElsewhere("X2", "7"); });
    const PrompterScope scope(hooked);
    env.prompter->clear();
    saveByKeyboard();
    EXPECT_EQ(env.prompter->texts(), (QStringList{QStringLiteral("Esta seguro de guardar el documento"),
                                                  QStringLiteral("El documento ya existe")}));
    EXPECT_TRUE(e.isShown());
    EXPECT_EQ(boxText(e, "txtDocumento"), QString());
    EXPECT_EQ(count("7"), QStringLiteral("1"));
    EXPECT_EQ(stock("A1", "01"), QStringLiteral("5"));
}

// The quantity of a serial article opens the serial entry on the row's own
// lists, Alt+F2 opens it again with the ranges too, and the save stores the
// serials the entry put in those lists.
TEST_F(InventoryEditorTest, SerialsFollowTheLineAndAltF2OpensThem)
{
    const auto hook = std::make_shared<FillingSerialHook>();
    const auto previous = setSerialHook(hook);
    frmTransaccion& e = openEditor();
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("EN"));
    header(e, "Contado");
    e.grid()->SetFocusCell(1, 1);
    line("S1", "2", "100");
    ASSERT_EQ(hook->opened.size(), 1);
    EXPECT_EQ(hook->opened[0].MAX_ITEM_SERIES, 2);
    EXPECT_EQ(hook->opened[0].DetRangoSeries, nullptr);

    e.grid()->SetFocusCell(1, 4);
    key(Qt::Key_F2, Qt::AltModifier);
    ASSERT_EQ(hook->opened.size(), 2);
    EXPECT_EQ(hook->opened[1].COLLECTION_DETSERIES, hook->opened[0].COLLECTION_DETSERIES);
    EXPECT_NE(hook->opened[1].DetRangoSeries, nullptr);
    EXPECT_EQ(hook->opened[1].COLLECTION_DETSERIES->Count(), 2);

    e.grid()->SetFocusCell(2, 1);
    line("A1", "1", "8");
    env.prompter->clear();
    e.grid()->SetFocusCell(2, 4);
    key(Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Este articulo no requiere control de series")});
    e.grid()->SetFocusCell(3, 1);
    key(Qt::Key_F2, Qt::AltModifier);
    EXPECT_EQ(hook->opened.size(), 2);

    focus(e, "txtCuenta");
    saveByKeyboard();
    setSerialHook(previous);
    EXPECT_FALSE(e.isShown());
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*) FROM DetSeries s JOIN DetArticulos d ON d.ID_DETARTICULO = s.ID_DETARTICULO"
                                   " JOIN Transaccion t ON t.CONTROL = d.CONTROL WHERE t.Codigo = 'EN'")),
              QStringLiteral("2"));
    EXPECT_EQ(stock("S1", "01"), QStringLiteral("2"));
}

// "Imprimir" with "Imprimir Anexo Series" ticked, as every new document
// starts: the serial annex follows the document only when one of its
// articles uses serials.
TEST_F(InventoryEditorTest, ThePrintShowsTheSerialAnnexOnlyWhenAnArticleUsesSerials)
{
    const auto hook = std::make_shared<FillingSerialHook>();
    const auto previousHook = setSerialHook(hook);
    auto recorder = std::make_shared<RecordingDocumentPrinter>();
    const auto previous = setDocumentPrinter(recorder);
    frmTransaccion& e = openEditor();
    struct Case {
        const char* article;
        const char* cost;
        qsizetype annexes;
    };
    for (const Case& c : {Case{"A1", "8", 0}, Case{"S1", "100", 1}}) {
        SCOPED_TRACE(c.article);
        e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("EN"));
        ASSERT_TRUE(e.findChild<QCheckBox*>(QStringLiteral("chkAnexoseries"))->isChecked());
        header(e, "Contado");
        e.grid()->SetFocusCell(1, 1);
        line(c.article, "2", c.cost);
        env.prompter->thenAnswer(Prompter::Answer::Yes);
        e.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(recorder->forms.size(), 1);
        EXPECT_EQ(recorder->previews.size(), c.annexes);
        recorder->forms.clear();
        recorder->previews.clear();
    }
    setDocumentPrinter(previous);
    setSerialHook(previousHook);
}

// A change of year while the saved entry is reviewed releases the document:
// the road ends there, printing nothing, and the document stays stored.
TEST_F(InventoryEditorTest, AYearChangeDuringTheReviewEndsTheRoadQuietly)
{
    postEntries();
    frmTransaccion& e = openEditor();
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("EN"));
    header(e, "Contado");
    e.grid()->SetFocusCell(1, 1);
    line("A1", "5", "2");
    auto recorder = std::make_shared<RecordingDocumentPrinter>();
    const auto previous = setDocumentPrinter(recorder);
    bool reviewed = false;
    onNextModal([&](QWidget& modal) {
        if (auto* entry = qobject_cast<frmOpenPartida*>(&modal)) {
            reviewed = true;
            e.yearChanged(&documents(), &clsPartidas::of(*basMainSystem().gAnno));
            entry->hideWindow();
        }
    });
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    e.findChild<QPushButton*>(QStringLiteral("Command3"))->click();
    QCoreApplication::processEvents();
    setDocumentPrinter(previous);
    EXPECT_TRUE(reviewed);
    EXPECT_TRUE(recorder->forms.isEmpty());
    EXPECT_FALSE(e.isShown());
    EXPECT_NE(storedOf("EN"), nullptr);
}

// Tab walks the line's cells and leaves the grid from an empty row; Ctrl+Tab and Ctrl+Shift+Tab leave
// it from any cell for the controls beside it, and never bring the list behind to the front.
TEST_F(InventoryEditorTest, TabAndCtrlTabLeaveTheLinesWithinTheEditor)
{
    frmTransaccion& e = openEditor();
    const auto months = documentBrowser()->findChildren<QTabBar*>();
    QList<int> shown;
    for (const QTabBar* strip : months)
        shown << strip->currentIndex();
    e.AddWithDefaults(QStringLiteral("01"), QStringLiteral("CO"));
    header(e, "Credito");
    const auto focusName = [] { return QApplication::focusWidget()->objectName(); };
    ASSERT_TRUE(e.grid()->isAncestorOf(QApplication::focusWidget()));
    type(QStringLiteral("A1"));
    key(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(focusName(), QStringLiteral("txtConcepto"));
    EXPECT_EQ(e.grid()->textmatrix(1, 3), QStringLiteral("Tornillo"));
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(e.grid()->isAncestorOf(QApplication::focusWidget())) << focusName().toStdString();
    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(focusName(), QStringLiteral("txtCuenta"));
    EXPECT_EQ(window->mdiArea()->activeSubWindow(), e.subWindow());
    QList<int> after;
    for (const QTabBar* strip : months)
        after << strip->currentIndex();
    EXPECT_EQ(after, shown);

    e.grid()->SetFocusCell(1, 4);
    type(QStringLiteral("5"));
    for (int cell = 0; cell < 3; ++cell)  // the discount, the cost, the next row's code
        key(Qt::Key_Tab);
    ASSERT_TRUE(e.grid()->isAncestorOf(QApplication::focusWidget())) << focusName().toStdString();
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QStringLiteral("txtConcepto"));
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
}

}  // namespace
}  // namespace nv
