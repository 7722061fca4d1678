// The roads a person walks at the keyboard from a new company: every step is
// a menu letter, a function key, Tab, Enter, an arrow or Ctrl+G on the real
// program windows; questions are answered as the person answers them.
#include "app/program/ProgramWindows.h"
#include "app/program/tests/RoadKeys.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "testsupport/CompanyOpening.h"
#include "testsupport/MasterTexts.h"
#include "testsupport/ShopData.h"
#include "testsupport/QtPrinters.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QTabBar>
#include <QToolBar>
#include <QTreeWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nv {
namespace {

using namespace road;

// Every road also runs over masters whose optional texts are all empty, and
// all filled to the last character their columns take.
class Road : public testing::TestWithParam<test::MasterTexts> {
protected:
    void SetUp() override
    {
        // The roads print to PDF files: no print server is reached, whatever the machine offers.
        qputenv("CUPS_SERVER", QByteArray("/nonexistent/road-cups.sock"));
        test::openMainWindowOnNewCompany(env, window, QStringLiteral("Tienda.nv1"));
        ASSERT_FALSE(HasFatalFailure());
        registerProgramWindows();
        ASSERT_TRUE(env.installReportLayouts(QStringLiteral(NV_RESOURCES_DIR "/layouts")));
        env.prompter->clear();
        // The person starts at the main window, as the window manager activates it.
        settle(*window);
        window->setFocus();
        ASSERT_TRUE(folder.isValid());
    }

    void TearDown() override
    {
        if (window) {
            EXPECT_TRUE(closeProgram(*window));
        }
    }

    QWidget* activeChild() const { return road::activeChild(*window); }

    // The masters made so far take the optional texts of the case, and the windows read them again.
    void shapeMasters() const
    {
        test::shapeMasterTexts(*basMainSystem().gAnno->Connection(), GetParam());
        test::rereadMasters(clsTransacciones::of(*basMainSystem().gAnno));
    }

    // An account type typed in the options window's last tab.
    static void addAccountTypeByKeys(QWidget& options, ModalScript& modals, const QString& name)
    {
        modals.then(QStringLiteral("frmOpenTipos"), [name](QWidget&) {
            type(name);
            key(Qt::Key_G, Qt::ControlModifier);
        });
        pressByKeys(options, QStringLiteral("Adicionar"));
    }

    // An account typed in the chart's editor: code, name, type, kind, Ctrl+G.
    void addAccountByKeys(const QString& code, const QString& name, bool posting, int typeDown)
    {
        QWidget* list = activeChild();
        ASSERT_NE(list, nullptr);
        pressByKeys(*list, QStringLiteral("Adicionar"));
        type(code);
        key(Qt::Key_Return);
        type(name);
        key(Qt::Key_Return);
        ASSERT_EQ(focusName(), QStringLiteral("cmbTipoCuenta"));
        for (int i = 0; i < typeDown; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Return);
        EXPECT_EQ(focusName(), QStringLiteral("Option1 \"Título\"")) << code.toStdString() << ": a new account is a title";
        if (posting)
            key(Qt::Key_Right);
        key(Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(env.prompter->texts().isEmpty()) << code.toStdString() << ": "
                                                     << env.prompter->texts().join(u'|').toStdString();
    }

    // F8: the year's option tables; the account types are its last tab.
    void typeAccountTypes()
    {
        ModalScript modals;
        modals.then(QStringLiteral("frmOpenTablas"), [&](QWidget& options) {
            key(Qt::Key_PageUp, Qt::ControlModifier);  // round to the last tab
            auto* tabs = options.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
            ASSERT_NE(tabs, nullptr);
            ASSERT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Tipos Cuentas"));
            addAccountTypeByKeys(options, modals, QStringLiteral("Activo"));
            addAccountTypeByKeys(options, modals, QStringLiteral("Capital"));
            settle(options);
            key(Qt::Key_Escape);
        });
        key(Qt::Key_F8);
        EXPECT_EQ(modals.pending(), QStringList());
        settle(*window);
        EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Descripcion, ',') FROM Tipos")),
                  QStringLiteral("Activo,Capital"));
    }

    // F2: the chart, two titles and three posting accounts.
    void typeChart()
    {
        key(Qt::Key_F2);
        ASSERT_NE(activeChild(), nullptr);
        EXPECT_EQ(activeChild()->objectName(), QStringLiteral("frmListCuentaContable"));
        addAccountByKeys(QStringLiteral("1"), QStringLiteral("Activo"), false, 0);
        addAccountByKeys(QStringLiteral("11"), QStringLiteral("Caja"), true, 0);
        addAccountByKeys(QStringLiteral("12"), QStringLiteral("Bancos"), true, 0);
        addAccountByKeys(QStringLiteral("2"), QStringLiteral("Capital"), false, 1);
        addAccountByKeys(QStringLiteral("21"), QStringLiteral("Capital social"), true, 1);
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM Catalogo WHERE TipoMovimiento = 2")), QStringLiteral("3"));
    }

    struct Line {
        const char* account;
        const char* said;
        const char* debit;
        const char* credit;
    };
    // Ctrl+F2: the journal; an entry of the working date typed by Enter alone and saved with Ctrl+G.
    void typeEntry(std::initializer_list<Line> lines)
    {
        key(Qt::Key_F2, Qt::ControlModifier);
        ASSERT_NE(activeChild(), nullptr);
        EXPECT_EQ(activeChild()->objectName(), QStringLiteral("frmListPartidaContable"));
        pressByKeys(*activeChild(), QStringLiteral("Adicionar"));
        for (int i = 0; i < 3; ++i)
            key(Qt::Key_Return);
        for (const Line& line : lines) {
            type(QString::fromLatin1(line.account));
            key(Qt::Key_Return);
            type(QString::fromLatin1(line.said));
            key(Qt::Key_Return);
            type(QString::fromLatin1(line.debit));
            key(Qt::Key_Return);
            if (*line.debit == 0) {
                type(QString::fromLatin1(line.credit));
                key(Qt::Key_Return);
            }
        }
        key(Qt::Key_G, Qt::ControlModifier);
    }

    // A report from its menu path: its dialog's "Vista previa" by keys, then
    // Ctrl+P in the preview above the dialog prints it to `pdf`; the preview
    // closed, Esc closes the dialog. Answers the PDF's text.
    QString printReport(const QStringList& menu, const QString& pdfName)
    {
        const QString pdf = folder.filePath(pdfName);
        ModalScript modals;
        modals.then(QString(), [&](QWidget& dialog) {
            tabTo(dialog, QStringLiteral("Command1"));
            key(Qt::Key_Return);
            QApplication::processEvents();
            QWidget* preview = QApplication::activeWindow();
            if (!preview || preview->objectName() != QStringLiteral("frmPreview")) {
                QStringList errors;
                for (const auto& report : env.errors->reports())
                    errors << report.description;
                ADD_FAILURE() << menu.last().toStdString() << ": no preview but "
                              << (preview ? preview->objectName().toStdString() : std::string("nothing")) << "; "
                              << env.prompter->texts().join(u'|').toStdString() << errors.join(u'|').toStdString();
            } else {
                // The dialog stays open beneath its preview, which takes the keys.
                EXPECT_TRUE(dialog.isVisible()) << menu.last().toStdString();
                modals.then(QStringLiteral("QPrintDialog"), printToFile(pdf));
                settle(*preview);
                key(Qt::Key_P, Qt::ControlModifier);
                preview->close();
            }
            settle(dialog);
            key(Qt::Key_Escape);
        });
        menuPath(*window, menu);
        EXPECT_EQ(modals.pending(), QStringList()) << menu.last().toStdString();
        return pdfText(pdf);
    }

    // In the option tables, the tab captioned `tab` by Ctrl+Tab, then "Adicionar"
    // and `fill` on the entry's dialog.
    static void addOptionByKeys(QWidget& options, ModalScript& modals, const QString& tab, const QString& dialog,
                                ModalScript::Act fill)
    {
        settle(options);
        optionTabByKeys(options, tab);
        ASSERT_FALSE(HasFatalFailure());
        modals.then(dialog, std::move(fill));
        pressByKeys(options, QStringLiteral("Adicionar"));
        settle(options);
    }

    // Tab to each check box named and Space ticks it.
    static void tick(QWidget& dialog, std::initializer_list<const char*> boxes)
    {
        for (const char* box : boxes) {
            tabTo(dialog, QString::fromLatin1(box));
            key(Qt::Key_Space);
        }
    }

    // F8: the cash box, the cash-flow concepts, and the purchase and tax-credit sale types.
    void typeShopOptions()
    {
        ModalScript modals;
        modals.then(QStringLiteral("frmOpenTablas"), [&](QWidget& options) {
            addOptionByKeys(options, modals, QStringLiteral("Efectivos"), QStringLiteral("frmOpenEfectivos"),
                            [](QWidget&) {
                                type(QStringLiteral("Caja"));
                                key(Qt::Key_G, Qt::ControlModifier);
                            });
            addOptionByKeys(options, modals, QStringLiteral("Bodegas"), QStringLiteral("frmOPenBodegas"), [](QWidget&) {
                type(QStringLiteral("Sala de ventas"));
                key(Qt::Key_G, Qt::ControlModifier);
            });
            addOptionByKeys(options, modals, QStringLiteral("Flujos"), QStringLiteral("frmOpenFlujos"), [](QWidget&) {
                type(QStringLiteral("Ventas"));
                key(Qt::Key_G, Qt::ControlModifier);
            });
            addOptionByKeys(options, modals, QStringLiteral("Flujos"), QStringLiteral("frmOpenFlujos"),
                            [](QWidget& dialog) {
                                type(QStringLiteral("Cobros"));
                                tick(dialog, {"Check1"});  // settles documents
                                key(Qt::Key_G, Qt::ControlModifier);
                            });
            addOptionByKeys(options, modals, QStringLiteral("Transacciones"), QStringLiteral("frmOpenTipoTransacciones"),
                            [](QWidget& dialog) {
                                type(QStringLiteral("COMPRAS"));
                                tick(dialog, {"chkCXP", "chkInventarios", "chkImpuestos"});
                                tabTo(dialog, QStringLiteral("optCompras"));
                                key(Qt::Key_Space);
                                key(Qt::Key_G, Qt::ControlModifier);
                            });
            addOptionByKeys(options, modals, QStringLiteral("Transacciones"), QStringLiteral("frmOpenTipoTransacciones"),
                            [](QWidget& dialog) {
                                type(QStringLiteral("CREDITO FISCAL"));
                                tabTo(dialog, QStringLiteral("optEntrada"));
                                key(Qt::Key_Down);  // Salida
                                tick(dialog, {"chkVentas", "chkCXC", "chkInventarios", "chkImpuestos"});
                                tabTo(dialog, QStringLiteral("optCompras"));
                                key(Qt::Key_Down);  // Libro Ventas Contribuyentes
                                tabTo(dialog, QStringLiteral("optTransacciones"));
                                key(Qt::Key_Down);  // served by the sales editor: "Facturación"
                                chooseByKeys(dialog, QStringLiteral("cmbFlujoEfectivo"), QStringLiteral("Ventas"));
                                key(Qt::Key_G, Qt::ControlModifier);
                            });
            key(Qt::Key_Escape);
        });
        key(Qt::Key_F8);
        EXPECT_EQ(modals.pending(), QStringList());
        settle(*window);
        EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
        EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Efectivo || Nombre || Tipo, ',') FROM Efectivos")),
                  QStringLiteral("01Caja1"));
        EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Flujo || Nombre || TipoMovimiento || Enlace, ',') FROM Flujo")),
                  QStringLiteral("00Saldo Inicial10,01Ventas10,02Cobros11"));
        EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Bodega || Nombre, ',') FROM Bodegas")),
                  QStringLiteral("01Principal,02Sala de ventas"));
        EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Codigo || Nombre || ':' || Naturaleza || LibroImpuesto"
                                      " || AppVentas || Appcxc || Appcxp || AppInventarios || AppImpuesto || ':'"
                                      " || DefFlujoEfectivo || ':' || Gui, ',') FROM TipoTransaccion WHERE Codigo IN ('01', '02')")),
                  QStringLiteral("01COMPRAS:1100111:  :0,02CREDITO FISCAL:2211011:01:1"));
    }

    // In the form designer, Tab to the toolbar's kind button `key` and Space arms it; back on the canvas.
    static void armKind(QWidget& designer, const char* key)
    {
        auto* kinds = designer.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
        ASSERT_NE(kinds, nullptr);
        QWidget* button = kinds->widgetForAction(designer.findChild<QAction*>(QString::fromLatin1(key)));
        ASSERT_NE(button, nullptr) << key;
        for (int i = 0; i < 40 && focused() != button; ++i)
            road::key(Qt::Key_Tab);
        ASSERT_EQ(focused(), button) << key << ": focus on " << focusName().toStdString();
        road::key(Qt::Key_Space);
        tabTo(designer, QStringLiteral("CtrlDesingTool1"));
    }

    // Enter places an item of the armed kind below the current one, Insert beside it on its
    // line; F2 names it in "Propiedades".
    static void placeItem(QWidget& designer, ModalScript& modals, const QString& name, int placing = Qt::Key_Return)
    {
        key(placing);
        modals.then(QStringLiteral("frmdlgPropertiesRC"), [name](QWidget&) {
            key(Qt::Key_A, Qt::ControlModifier);
            type(name);
            key(Qt::Key_Return);  // "Cerrar"
        });
        key(Qt::Key_F2);
        settle(designer);
        ASSERT_TRUE(focusIsIn(QStringLiteral("CtrlDesingTool1"))) << focusName().toStdString();
    }

    static void repeatKey(int times, int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int i = 0; i < times; ++i)
            key(k, modifiers);
    }

    // F8, the sale type's "Formulario": the customer, two document lines of
    // article and amount, and the totals, laid out by keys and stored with Ctrl+G.
    void layOutSaleForm()
    {
        ModalScript modals;
        modals.then(QStringLiteral("frmOpenTablas"), [&](QWidget& options) {
            settle(options);
            auto* list = optionListByKeys(options, QStringLiteral("Transacciones"));
            ASSERT_NE(list, nullptr);
            key(Qt::Key_Home);
            for (int i = 0; i < list->topLevelItemCount() && (!list->currentItem() || list->currentItem()->text(0) != u"02"); ++i)
                key(Qt::Key_Down);
            ASSERT_TRUE(list->currentItem() && list->currentItem()->text(0) == u"02");
            modals.then(QStringLiteral("frmOpenTipoTransacciones"), [&](QWidget& type) {
                modals.then(QStringLiteral("frmDesignTool"), [&](QWidget& designer) {
                    auto* keys = designer.findChild<QLabel*>(QStringLiteral("lblTeclas"));
                    ASSERT_NE(keys, nullptr);
                    EXPECT_TRUE(keys->isVisible() && keys->text().contains(u"Insert coloca al lado"));
                    armKind(designer, "btnVariable");
                    placeItem(designer, modals, QStringLiteral("NombreCliente"));  // as wide as the name
                    armKind(designer, "btnFormula");
                    placeItem(designer, modals, QStringLiteral("Descripcion"));
                    repeatKey(12, Qt::Key_Left, Qt::ShiftModifier);  // room for the amount on its line
                    placeItem(designer, modals, QStringLiteral("VentaGravada"), Qt::Key_Insert);
                    // The second document line: below the article, which it names again, and its amount beside.
                    key(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                    key(Qt::Key_Return);
                    placeItem(designer, modals, QStringLiteral("VentaGravada"), Qt::Key_Insert);
                    armKind(designer, "btnVariable");
                    for (const char* total : {"TotalGravado", "TotalIva", "TotalGeneral"})
                        placeItem(designer, modals, QString::fromLatin1(total));
                    key(Qt::Key_G, Qt::ControlModifier);
                    key(Qt::Key_Escape);
                });
                pressByKeys(type, QStringLiteral("Formulario"));
                settle(type);
                key(Qt::Key_Escape);
            });
            pressByKeys(options, QStringLiteral("Editar"));
            settle(options);
            key(Qt::Key_Escape);
        });
        key(Qt::Key_F8);
        EXPECT_EQ(modals.pending(), QStringList());
        settle(*window);
        EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
        EXPECT_EQ(companyText(QStringLiteral("SELECT group_concat(linetype || valueobj || ':' || CAST(\"Left\" AS INTEGER) || ','"
                                      " || CAST(\"Top\" AS INTEGER), ' ') FROM (SELECT * FROM frmReport"
                                      " WHERE Report = '02' ORDER BY \"Top\", \"Left\")")),
                  QStringLiteral("3NombreCliente:1200,1080 2Descripcion:1200,1440 2VentaGravada:5760,1440"
                                 " 2Descripcion:1200,1800 2VentaGravada:5760,1800 3TotalGravado:5760,2160"
                                 " 3TotalIva:5760,2520 3TotalGeneral:5760,2880"));
    }

    // A master record from its list by a function key: "Adicionar", code,
    // Enter, name, then `box` takes `value`; Ctrl+G.
    void typeMaster(Qt::Key function, const QString& listName, const QString& codeBox, const QString& code,
                    const QString& name, const QString& box, const QString& value)
    {
        key(function);
        QWidget* list = activeChild();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->objectName(), listName);
        pressByKeys(*list, QStringLiteral("Adicionar"));
        ASSERT_TRUE(focusIsIn(codeBox)) << focusName().toStdString();
        type(code);
        key(Qt::Key_Return);
        type(name);
        tabTo(*activeChild(), box);
        type(value);
        key(Qt::Key_G, Qt::ControlModifier);
        EXPECT_TRUE(env.prompter->texts().isEmpty()) << code.toStdString() << ": "
                                                     << env.prompter->texts().join(u'|').toStdString();
    }

    // F6: an article, code, name and first price.
    void typeArticle(const QString& code, const QString& name, const QString& price)
    {
        typeMaster(Qt::Key_F6, QStringLiteral("frmListArticulos"), QStringLiteral("txtCodigoArticulo"), code, name,
                   QStringLiteral("txtPrecio1"), price);
    }

    // F7: a customer or supplier account, code, name and registry number.
    void typeTradeAccount(const QString& code, const QString& name, const QString& nrc)
    {
        typeMaster(Qt::Key_F7, QStringLiteral("frmListCuentaClientes"), QStringLiteral("txtCuenta"), code, name,
                   QStringLiteral("txtNRC"), nrc);
    }

    void typePurchase(const QString& kind, const QString& warehouse, const QString& supplier, const QString& number,
                      LineKeys lines, const char* cost)
    {
        purchaseByKeys(*window, *env.prompter, kind, warehouse, supplier, number, 0, lines, cost);
    }

    // A sale on the second terms of payment: on credit.
    void typeSale(const QString& kind, const QString& warehouse, const QString& customer, LineKeys lines)
    {
        saleByKeys(*window, *env.prompter, kind, warehouse, customer, 1, lines);
    }

    QString text(const QString& sqlOneValue) const
    {
        return test::scalar(*basMainSystem().gAnno->Connection(), sqlOneValue).textOr();
    }

    static QString companyText(const QString& sqlOneValue)
    {
        return test::scalar(*basMainSystem().gEmpresa->Database(), sqlOneValue).textOr();
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    QTemporaryDir folder{test::temporaryTemplate()};
};

TEST_P(Road, AFirstDayTypesTheChartAnEntryAndPrintsTheTrialBalance)
{
    typeAccountTypes();
    typeChart();
    shapeMasters();
    typeEntry({{"11", "Aporte inicial", "1,000.00", ""}, {"12", "", "500.50", ""}, {"21", "", "", "1,500.50"}});
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM Partidas WHERE Cargos = 15005000")), QStringLiteral("1"));

    const QString balance =
        printReport({QStringLiteral("&Reportes"), QStringLiteral("Contabilidad General"),
                     QStringLiteral("&Balances de Comprobación"), QStringLiteral("Balance &Sumas y Saldos")},
                    QStringLiteral("balance.pdf"));
    for (const char* figure : {"Caja", "Bancos", "Capital social", "1,000.00", "500.50", "1,500.50"})
        EXPECT_TRUE(balance.contains(QString::fromLatin1(figure))) << figure << "\n" << balance.toStdString();
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

// A list window's button letters win over the menus' while it is active; a
// list opened over an entry's line (F2, the chart) gives the entry back when
// it closes, with the focus in the line's cell: the entry's own keys (Ctrl+F2,
// Ctrl+G) are the entry's again, not the menus'.
TEST_P(Road, ListLettersWinAndAListOpenedOverAnEntryGivesItBackWithTheFocusInItsCell)
{
    typeAccountTypes();
    typeChart();
    // The year box by F12, left by Esc: the focus rests on the main window's
    // toolbar, and Alt+C is still the chart's "Cerrar", not the menu Catalogos.
    QWidget* chart = activeChild();
    ASSERT_NE(chart, nullptr);
    key(Qt::Key_F12);
    key(Qt::Key_Escape);
    ASSERT_FALSE(chart->isAncestorOf(focused())) << focusName().toStdString();
    key(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu Catalogos opened";
    EXPECT_FALSE(chart->isVisible());
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    key(Qt::Key_F2, Qt::ControlModifier);
    ASSERT_NE(activeChild(), nullptr);
    pressByKeys(*activeChild(), QStringLiteral("Adicionar"));
    for (int i = 0; i < 3; ++i)
        key(Qt::Key_Return);
    QWidget* entry = activeChild();
    ASSERT_NE(entry, nullptr);
    ASSERT_EQ(entry->objectName(), QStringLiteral("frmOpenPartida"));
    ASSERT_TRUE(focusIsIn(QStringLiteral("Grid1"))) << focusName().toStdString();

    key(Qt::Key_F2);
    ASSERT_NE(activeChild(), nullptr);
    ASSERT_EQ(activeChild()->objectName(), QStringLiteral("frmListCuentaContable"));
    key(Qt::Key_Escape);
    EXPECT_EQ(activeChild(), entry) << "the journal list made before the entry is not brought forward";
    EXPECT_TRUE(focusIsIn(QStringLiteral("Grid1"))) << focusName().toStdString();

    // The line goes on by keys, and Ctrl+G saves the entry.
    for (const char* typed : {"11", "Aporte", "100.00"}) {
        type(QString::fromLatin1(typed));
        key(Qt::Key_Return);
    }
    type(QStringLiteral("21"));
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    type(QStringLiteral("100.00"));
    key(Qt::Key_Return);
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM Partidas WHERE Cargos = 1000000")), QStringLiteral("1"))
        << env.prompter->texts().join(u'|').toStdString();
}

TEST_P(Road, AMonthEndPrintsTheVatBooksClosesTheMonthRefusesAPostingAndReopens)
{
    typeAccountTypes();
    typeChart();
    shapeMasters();
    typeEntry({{"11", "Aporte inicial", "1,000.00", ""}, {"21", "", "", "1,000.00"}});
    ASSERT_EQ(text(QStringLiteral("SELECT count(*) FROM Partidas")), QStringLiteral("1"));

    for (const char* book : {"Libro de Compras", "Libro Ventas Contribuyentes", "Libro Ventas Consumidor"}) {
        const QString pdf = printReport({QStringLiteral("&Reportes"), QStringLiteral("Impuestos"), QString::fromLatin1(book)},
                                        QString::fromLatin1(book) + QStringLiteral(".pdf"));
        EXPECT_FALSE(pdf.trimmed().isEmpty()) << book;
    }

    // The month close from the tools menu: "Actualizar" takes the working month.
    ModalScript modals;
    modals.then(QStringLiteral("frmCierreMensual"), [](QWidget& dialog) {
        tabTo(dialog, QStringLiteral("Command1"));
        key(Qt::Key_Return);
    });
    menuPath(*window, {QStringLiteral("&Herramientas"), QStringLiteral("&Cierre Mensual")});
    EXPECT_EQ(modals.pending(), QStringList());
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Proceso finalizado")});
    env.prompter->clear();

    // The company window's security tab locks the working month.
    const int month = workingPeriod().workingDate().month();
    const auto lockMonth = [&](bool locked) {
        menuPath(*window, {QStringLiteral("&Herramientas"), QStringLiteral("&Opciones")});
        QWidget* company = activeChild();
        ASSERT_NE(company, nullptr);
        ASSERT_EQ(company->objectName(), QStringLiteral("frmOpenEmpresa"));
        settle(*company);
        for (int i = 0; i < 6; ++i)
            key(Qt::Key_PageDown, Qt::ControlModifier);
        tabTo(*company, QStringLiteral("TreeView1"));
        key(Qt::Key_Home);
        for (int i = 0; i < month; ++i)
            key(Qt::Key_Down);
        key(Qt::Key_Space);
        key(Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(basMainSystem().gAnno->monthReadOnly(month), locked);
    };
    lockMonth(true);
    const QString before = text(QStringLiteral("SELECT count(*) FROM Partidas"));
    typeEntry({{"12", "Deposito", "300.00", ""}, {"11", "", "", "300.00"}});
    const auto told = [&] {
        QStringList texts = env.prompter->texts();
        for (const auto& report : env.errors->reports())
            texts << report.description;
        return texts;
    };
    // In plain words, with the month and where it is opened again; no error box with its number and source.
    const QStringList refusal = told();
    ASSERT_EQ(refusal.size(), 1) << "a posting into a locked month is told";
    EXPECT_TRUE(refusal[0].startsWith(u"El periodo es solo de lectura: el mes "_qs)) << refusal[0].toStdString();
    EXPECT_TRUE(refusal[0].contains(u"Herramientas > Opciones > Seguridad"_qs)) << refusal[0].toStdString();
    EXPECT_TRUE(env.errors->reports().isEmpty());
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM Partidas")), before);

    // Reopened, the entry still open with its lines is saved at once.
    lockMonth(false);
    settle(*window);
    ASSERT_NE(activeChild(), nullptr);
    ASSERT_EQ(activeChild()->objectName(), QStringLiteral("frmOpenPartida")) << "the refused entry is kept";
    settle(*activeChild());
    key(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(told(), refusal) << "nothing more is told";
    EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM Partidas")), QStringLiteral("2"));
}

TEST_P(Road, AShopsDayBuysSellsOnTaxCreditPrintsCollectsAndVoids)
{
    typeShopOptions();
    typeArticle(QStringLiteral("A1"), QStringLiteral("Libro"), QStringLiteral("100"));
    typeArticle(QStringLiteral("A2"), QStringLiteral("Cuaderno"), QStringLiteral("2.50"));
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(trim(CodigoArticulo) || Nombre || Precio1, ',') FROM Articulos")),
              QStringLiteral("A1Libro100.0,A2Cuaderno2.5"));
    typeTradeAccount(QStringLiteral("100"), QStringLiteral("Ferreteria Sol"), QStringLiteral("12345"));
    typeTradeAccount(QStringLiteral("200"), QStringLiteral("Distribuidora Luna"), QStringLiteral("67890"));
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(trim(Cuenta) || Nombre || NRC, ',') FROM Cuentas")),
              QStringLiteral("100Ferreteria Sol12345,200Distribuidora Luna67890"));
    shapeMasters();
    if (GetParam() != test::MasterTexts::AsTyped) {
        const int width = GetParam() == test::MasterTexts::Full ? 50 : 0;
        ASSERT_EQ(text(QStringLiteral("SELECT min(length(Direccion)) || ',' || max(length(Direccion)) FROM Cuentas")),
                  QStringLiteral("%1,%1").arg(width));
    }
    typePurchase(QStringLiteral("01 COMPRAS"), QStringLiteral("02 Sala de ventas"), QStringLiteral("200"),
                 QStringLiteral("501"), {{"A1", "10"}, {"A2", "40"}}, "1");
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Esta seguro de guardar el documento")});
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(trim(CodigoArticulo) || ':' || Bodega || ':' || Existencia, ',')"
                                  " FROM ControlBodegas WHERE Bodega = '02'")),
              QStringLiteral("A1:02:100000,A2:02:400000"));
    env.prompter->clear();

    typeSale(QStringLiteral("02 CREDITO FISCAL"), QStringLiteral("02 Sala de ventas"), QStringLiteral("100"),
             {{"A1", "2"}, {"A2", "4"}});
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Esta seguro de guardar el documento")});
    const auto sale = [&] {
        return text(QStringLiteral("SELECT Codigo || ':' || trim(Numero) || ':' || ValorBruto || ':' || Saldo"
                                   " FROM Transaccion WHERE Codigo = '02'"));
    };
    EXPECT_EQ(sale(), QStringLiteral("02:1:2100000:2373000"));  // 210.00 and 13 % VAT
    env.prompter->clear();

    // Printed before its type has a form, the sale says so and where the form is designed.
    key(Qt::Key_F3, Qt::ControlModifier);
    ASSERT_NE(activeChild(), nullptr);
    tabTo(*activeChild(), QStringLiteral("ListView1"));
    key(Qt::Key_Home);
    key(Qt::Key_Space);
    // Its articles use no serials: nothing is asked about a serial annex.
    env.prompter->thenAnswer(Prompter::Answer::Yes).thenAnswer(Prompter::Answer::Ok);
    pressByKeys(*activeChild(), QStringLiteral("Imprimir"));
    EXPECT_EQ(env.prompter->pending(), 0);
    EXPECT_TRUE(env.prompter->texts().contains(
        QStringLiteral("El documento no tiene un formato de impresión diseñado (formulario \"02\").\n"
                       "Diséñelo en Catalogos > Opciones (F8) > Transacciones > el tipo 02 > Editar > Formulario.")))
        << env.prompter->texts().join(u'|').toStdString();
    env.prompter->clear();

    // The sales list's "Imprimir" on the sale, on the form laid out by keys, to a PDF whose figures are read back.
    layOutSaleForm();
    const QString pdf = folder.filePath(QStringLiteral("venta.pdf"));
    key(Qt::Key_F3, Qt::ControlModifier);
    ASSERT_NE(activeChild(), nullptr);
    // Without a printer the form shows in the preview, whose Ctrl+P prints to a file.
    ModalScript printing;
    printing.then(QStringLiteral("frmPreview"), [&](QWidget& preview) {
        printing.then(QStringLiteral("QPrintDialog"), printToFile(pdf));
        key(Qt::Key_P, Qt::ControlModifier);
        settle(preview);
        key(Qt::Key_Escape);
    });
    tabTo(*activeChild(), QStringLiteral("ListView1"));
    key(Qt::Key_Home);  // the first sale
    key(Qt::Key_Space);
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    pressByKeys(*activeChild(), QStringLiteral("Imprimir"));
    EXPECT_EQ(printing.pending(), QStringList());
    EXPECT_EQ(env.prompter->texts().value(0), QStringLiteral("Esta seguro de imprimir"));
    EXPECT_FALSE(env.prompter->texts().contains(QStringLiteral("Desea imprimir detalle series?")));
    const QString printed = pdfText(pdf);
    for (const char* figure : {"Ferreteria Sol", "Libro", "Cuaderno", "210.00", "27.30", "237.30"})
        EXPECT_TRUE(printed.contains(QString::fromLatin1(figure))) << figure << "\n" << printed.toStdString();
    settle(*window);
    env.prompter->clear();

    road::receiptByKeys(*window, *env.prompter, QStringLiteral("02 Cobros"), QStringLiteral("02"), QStringLiteral("1"),
                        QStringLiteral("100"));
    EXPECT_EQ(sale(), QStringLiteral("02:1:2100000:1373000"));
    road::receiptByKeys(*window, *env.prompter, QStringLiteral("02 Cobros"), QStringLiteral("02"), QStringLiteral("1"),
                        QString());
    EXPECT_EQ(sale(), QStringLiteral("02:1:2100000:0"));
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(ValorTotal, ',') FROM DetDocumentos")),
              QStringLiteral("1000000,1373000"));

    // A second sale, voided from the sales list: its figures go to nought, its number stays.
    typeSale(QStringLiteral("02 CREDITO FISCAL"), QStringLiteral("02 Sala de ventas"), QStringLiteral("100"),
             {{"A2", "1"}});
    const auto second = [&] {
        return text(QStringLiteral("SELECT trim(Numero) || ':' || ValorBruto || ':' || Saldo FROM Transaccion"
                                   " WHERE Codigo = '02' AND trim(Numero) = '2'"));
    };
    ASSERT_EQ(second(), QStringLiteral("2:25000:28300"));
    key(Qt::Key_F3, Qt::ControlModifier);
    ASSERT_NE(activeChild(), nullptr);
    tabTo(*activeChild(), QStringLiteral("ListView1"));
    key(Qt::Key_End);  // the last sale
    env.prompter->clear();
    env.prompter->thenAnswer(Prompter::Answer::Ok);  // the question is "Aceptar" or "Cancelar"
    pressByKeys(*activeChild(), QStringLiteral("Anular"));
    // The question names the document it voids.
    ASSERT_EQ(env.prompter->texts().size(), 1);
    const QStringList asked = env.prompter->texts().front().split(u'\n');
    EXPECT_EQ(asked.value(0), QStringLiteral("Desea Anular el Documento"));
    EXPECT_TRUE(asked.value(1).startsWith(QStringLiteral("CREDITO FISCAL # 2, cuenta 100 Ferreteria Sol, total ")))
        << asked.join(u'|').toStdString();
    EXPECT_EQ(second(), QStringLiteral("2:0:0"));
    EXPECT_EQ(text(QStringLiteral("SELECT SaldoCliente FROM Cuentas WHERE trim(Cuenta) = '100'")), QStringLiteral("0"));  // the first sale is paid
    EXPECT_EQ(text(QStringLiteral("SELECT Existencia FROM ControlBodegas WHERE trim(CodigoArticulo) = 'A2'"
                                  " AND Bodega = '02'")),
              QStringLiteral("36"));  // 40 bought, 4 sold, the voided one back
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

// A route salesperson's day: stock given out by a transfer whose destination
// is chosen by keys (and chosen again at the next opening), the day settled by
// Enter alone, invoiced, and owed once by the route's account.
TEST_P(Road, ARouteDayTransfersStockSettlesByEnterAndIsOwedOnce)
{
    // The masters of a route: its warehouse, salesperson and account share the code "02".
    basMainSystem().gAnno->Connection()->executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('01', 'Ventas', 1);"
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, AppInventarios,"
        " LibroImpuesto, DefFlujoEfectivo, Gui, CRLO) VALUES ('01', 'CONSUMIDOR FINAL', 2, 1, 1, 1, 3, '01', 1, 0);"
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppInventarios, Gui, CRLO, Appcxp,"
        " LibroImpuesto) VALUES ('02', 'COMPRA', 1, 1, 0, 0, 1, 1);"
        "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('01', 'CAJA GENERAL', ' ', 1);"
        "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('01', 'Principal'), ('02', 'Ruta dos');"
        "INSERT OR REPLACE INTO Vendedor (Vendedor, Nombre) VALUES ('02', 'Pedro');"
        "INSERT OR REPLACE INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, Precio1, Exento, UseSerial)"
        " VALUES ('          A001', 'Tornillo', 1, 1, 5, 0, 0);"
        "INSERT OR REPLACE INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES"
        " ('          A001', '01', 1000000), ('          A001', '02', 0);"
        "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta,"
        " ListaPrecios) VALUES ('        02', 'Ruta Pedro', 0, 0, '02', '00', '00', 1);"));
    auto& documents = clsTransacciones::of(*basMainSystem().gAnno);
    documents.TipoTransacciones().Refresh();
    documents.Bodegas().Refresh();
    documents.Articulos().Refresh();
    documents.Articulos().Bodegas().Refresh();
    documents.Cuentas().Refresh();
    documents.Vendedores().Refresh();
    documents.Efectivos().Refresh();
    documents.Flujos().Refresh();
    shapeMasters();
    const QString stock = QStringLiteral("SELECT group_concat(Bodega || ':' || CAST(Existencia AS TEXT), ',') FROM"
                                         " ControlBodegas WHERE trim(CodigoArticulo) = 'A001'");

    // Ctrl+F5, "Adicionar": the dialog opens on "02 COMPRA"; the transfer chosen
    // by keys shows its destination, taken by keys too.
    const auto chooseTransfer = [](QWidget& chooser) {
        chooseByKeys(chooser, QStringLiteral("Combo2"), QStringLiteral("88 TRASLADO BODEGA ORIGEN"));
        auto* destination = chooser.findChild<QComboBox*>(QStringLiteral("cmbBodegaDestino"));
        ASSERT_NE(destination, nullptr);
        EXPECT_TRUE(destination->isVisible()) << "a transfer shows its destination";
        chooseByKeys(chooser, QStringLiteral("cmbBodegaDestino"), QStringLiteral("02 Ruta dos"));
    };
    for (int opening = 1; opening <= 2; ++opening) {
        ModalScript opened;
        opened.then(QStringLiteral("frmModuloTransacciones"), [&](QWidget& chooser) {
            auto* types = chooser.findChild<QComboBox*>(QStringLiteral("Combo2"));
            ASSERT_NE(types, nullptr);
            QStringList codes;
            for (int i = 0; i < types->count(); ++i)
                codes << types->itemText(i).left(2);
            QStringList sorted = codes;
            sorted.sort();
            EXPECT_EQ(codes, sorted) << "listed by code";
            EXPECT_FALSE(chooser.findChild<QComboBox*>(QStringLiteral("cmbBodegaDestino"))->isVisible());
            chooseTransfer(chooser);
            key(opening == 1 ? Qt::Key_Return : Qt::Key_Escape);
        });
        key(Qt::Key_F5, Qt::ControlModifier);
        QWidget* list = activeChild();
        ASSERT_NE(list, nullptr);
        pressByKeys(*list, QStringLiteral("Adicionar"));
        ASSERT_EQ(opened.pending(), QStringList()) << "opening " << opening;
        settle(*window);
        if (opening == 2)
            break;
        QWidget* editor = activeChild();
        ASSERT_NE(editor, nullptr);
        tabTo(*editor, QStringLiteral("txtCuenta"));
        type(QStringLiteral("02"));
        key(Qt::Key_Return);
        for (const char* cell : {"A001", "", "10"}) {
            type(QString::fromLatin1(cell));
            key(Qt::Key_Return);
        }
        env.prompter->thenAnswer(Prompter::Answer::Yes);
        key(Qt::Key_G, Qt::ControlModifier);
        EXPECT_EQ(text(stock), QStringLiteral("01:900000,02:100000"));
        env.prompter->clear();
    }

    // The settlement of the day: the line typed by Enter alone, saved by Ctrl+G.
    menuPath(*window, {QStringLiteral("&Catalogos"), QStringLiteral("Liquidacion de vendedores")});
    QWidget* day = activeChild();
    ASSERT_NE(day, nullptr);
    ASSERT_EQ(day->objectName(), QStringLiteral("frmOpenLiquidacion"));
    chooseByKeys(*day, QStringLiteral("cmbBodegas"), QStringLiteral("Ruta dos"));
    pressByKeys(*day, QStringLiteral("Abrir"));
    for (const char* typed : {"A001", "6"}) {
        type(QString::fromLatin1(typed));
        key(Qt::Key_Return);
    }
    EXPECT_TRUE(focusIsIn(QStringLiteral("Grid1"))) << focusName().toStdString();
    EXPECT_EQ(text(QStringLiteral("SELECT COUNT(*) FROM Transaccion WHERE Codigo = '87'")), QStringLiteral("0"))
        << "no Enter meant for the lines saves";
    key(Qt::Key_G, Qt::ControlModifier);
    const QString settled = QStringLiteral("SELECT group_concat(CAST(d.Cantidad AS TEXT), ',') FROM DetArticulos d"
                                           " JOIN Transaccion t ON t.CONTROL = d.CONTROL WHERE t.Codigo = '87'");
    EXPECT_EQ(text(settled), QStringLiteral("60000"));

    // "Facturar" on the day opened again: the invoice saved, the account owes 33.90 once.
    pressByKeys(*day, QStringLiteral("Abrir"));
    ModalScript invoicing;
    invoicing.then(QStringLiteral("frmModuloVentas"), [](QWidget&) { key(Qt::Key_Return); });
    key(Qt::Key_F, Qt::AltModifier);  // "Facturar" by its letter: Tab stays in the lines
    EXPECT_EQ(invoicing.pending(), QStringList());
    settle(*window);
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    key(Qt::Key_G, Qt::ControlModifier);
    const QString owed = QStringLiteral("SELECT CAST(SaldoCliente AS TEXT) FROM Cuentas WHERE Cuenta = '        02'");
    EXPECT_EQ(text(owed), QStringLiteral("339000"));
    EXPECT_EQ(text(stock), QStringLiteral("01:900000,02:40000"));
    settle(*window);
    auto* saldoCuenta = day->findChild<QLineEdit*>(QStringLiteral("txtSaldoTotal"));
    ASSERT_NE(saldoCuenta, nullptr);
    settle(*day);
    key(Qt::Key_G, Qt::ControlModifier);  // saved again, the day still leaves the account alone
    pressByKeys(*day, QStringLiteral("Abrir"));
    EXPECT_EQ(saldoCuenta->text(), QStringLiteral("33.90"));
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(MasterTexts, Road,
                         testing::Values(test::MasterTexts::AsTyped, test::MasterTexts::Empty, test::MasterTexts::Full),
                         [](const testing::TestParamInfo<test::MasterTexts>& shape) { return test::nameOf(shape.param); });

}  // namespace
}  // namespace nv

