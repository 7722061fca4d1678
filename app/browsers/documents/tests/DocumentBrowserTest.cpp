#include "app/browsers/documents/ArticleLookup.h"
#include "app/browsers/documents/DocumentBrowsers.h"
#include "app/browsers/documents/PriceHistory.h"
#include "app/browsers/documents/CostSheets.h"
#include "app/browsers/documents/frmListFacturacion.h"
#include "app/browsers/documents/frmListRetaceos.h"
#include "app/browsers/documents/frmListTransaccion.h"
#include "app/browsers/frmdlgEstadisticas.h"
#include "app/browsers/frmdlgFilter.h"
#include "app/documents/common/BrowserSelection.h"
#include "app/documents/common/DocumentPrint.h"
#include "app/shell/AppClipboard.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "controls/lists/SelectedRow.h"
#include "controls/lists/ctlListRecord.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTMTransaccion.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "security/SecurityTypes.h"
#include "testsupport/CompanyOpening.h"
#include "testsupport/QtPrinters.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace nv {
namespace {

// An editor that writes through the collection as a real one does and records what it was asked.
class StandInEditor : public DocumentEditor {
public:
    explicit StandInEditor(bool inventory) : m_inventory(inventory) {}

    void setMainCatalog(clsTransacciones* documents) override
    {
        m_documents = documents;
        ++binds;
    }
    void Add() override { calls << QStringLiteral("Add"); }
    void Edit(const TransaccionPtr& document) override { calls << QStringLiteral("Edit:") + document->Numero().trimmed(); }
    void Remove(const TransaccionPtr& document) override { m_documents->Remove(document); }
    void Anular(const TransaccionPtr& document) override { m_documents->Anular(document); }
    void ChangeHeader(const TransaccionPtr& document) override
    {
        calls << QStringLiteral("ChangeHeader:") + document->Numero().trimmed();
    }
    // Prints a form for the document, so the test sees where forms go.
    void PrintItem(const TransaccionPtr& document) override
    {
        calls << QStringLiteral("Print:") + document->Numero().trimmed();
        printForm(PrintedForm{{}, document->Numero().trimmed(), {}, {}});
    }
    bool hasCambiarNumero() const override { return m_inventory; }
    void CambiarNumero(const TransaccionPtr& document) override
    {
        if (!m_inventory)
            DocumentEditor::CambiarNumero(document);
        calls << QStringLiteral("CambiarNumero:") + document->Numero().trimmed();
    }
    bool hasSerialAnnex() const override { return true; }
    void PRINT_DETALLE_SERIES_RANGOS(const TransaccionPtr& document) override
    {
        calls << QStringLiteral("Annex:") + document->Numero().trimmed();
    }
    bool isShown() const override { return shown; }
    void hideEditor() override { shown = false; }

    QStringList calls;
    int binds = 0;
    bool shown = false;

private:
    bool m_inventory;
    clsTransacciones* m_documents = nullptr;
};

// A sales editor made for the invoice list, one per document: it shows what it edits.
class InvoiceStandIn : public StandInEditor {
public:
    explicit InvoiceStandIn(QStringList& log) : StandInEditor(false), m_log(log) {}

    void Edit(const TransaccionPtr& document) override
    {
        shown = true;
        m_control = document->CONTROL();
        m_number = document->Numero().trimmed();
        m_log << QStringLiteral("Edit:") + m_number;
    }
    void bringToFront() override { m_log << QStringLiteral("Front:") + m_number; }
    QString documentControl() const override { return m_control; }

private:
    QStringList& m_log;
    QString m_control;
    QString m_number;
};

// A stand-in cost-sheet component over the year file's table Retaceos: the
// service's collection writes there, the window class records what it is asked.
struct StandInRetaceo : clsRetaceo {
    explicit StandInRetaceo(qint32 value) : id(value) {}
    qint32 ID() const override { return id; }
    qint32 id;
};

class StandInRetaceos : public clsRetaceos {
public:
    RetaceoPtr Item(qint32 id) override { return ids.contains(id) ? std::make_shared<StandInRetaceo>(id) : nullptr; }
    void Remove(const RetaceoPtr& item) override
    {
        anno->Connection()->executeScript(QStringLiteral("DELETE FROM Retaceos WHERE ID = %1").arg(item->ID()));
        ids.remove(item->ID());
        emit RemoveItem(item);
    }
    void added(qint32 id)
    {
        anno->Connection()->executeScript(QStringLiteral("INSERT INTO Retaceos (ID, Descripcion) VALUES (%1, 'Nuevo')").arg(id));
        ids.insert(id);
        emit NewItem(std::make_shared<StandInRetaceo>(id));
    }
    std::shared_ptr<clsAnno> anno;
    QSet<qint32> ids{1, 2};
};

class StandInRetaceoService : public clsRetaceoService {
public:
    StandInRetaceoService() { last = this; }
    void Connect(const std::shared_ptr<clsAnno>& anno, const std::shared_ptr<clsEmpresa>&) override { sheets.anno = anno; }
    clsRetaceos* Retaceos() override { return &sheets; }
    std::shared_ptr<clsAnno> Anno() const override { return sheets.anno; }
    StandInRetaceos sheets;
    static inline QPointer<StandInRetaceoService> last;
};

class StandInRetaceoUI : public clsRetaceoUI {
public:
    StandInRetaceoUI() { last = this; }
    void SetOwner(QWidget* window) override { owner = window; }
    void Add() override { StandInRetaceoService::last->sheets.added(40000); }
    void Edit(const RetaceoPtr& item) override { calls << QStringLiteral("Edit:%1").arg(item->ID()); }
    void PrintItem(const RetaceoPtr& item) override { calls << QStringLiteral("Print:%1").arg(item->ID()); }
    QWidget* owner = nullptr;
    QStringList calls;
    static inline QPointer<StandInRetaceoUI> last;
};

class DocumentBrowserTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::openMainWindowOnNewCompany(env, window, QStringLiteral("Empresa.nv1"), ModuleSwitches::All,
                                         QSize(1200, 800), olderYears);
        ASSERT_FALSE(HasFatalFailure());
        registerDocumentBrowsers();
        year = basMainSystem().gAnno->Year();
        documents().Connection()->executeScript(QStringLiteral(
            "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, LibroImpuesto, AppInventarios, CRLO)"
            " VALUES ('S1', 'Factura', 2, 1, 3, 0, 0), ('S2', '', 2, 1, 3, 0, 0),"
            " ('I1', 'Compra', 1, 0, 1, 1, 0), ('I2', '  ', 1, 0, 1, 0, 0), ('C1', 'Recibo', 0, 2, 0, 0, 0);"
            "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('E1', 'Caja chica', ' ', 1);"
            "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
            " VALUES ('       100', 'Alfa', 0, 0, '01', '00', '00');"
            "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('00', 'Contado', 0);"));
        documents().TipoTransacciones().Refresh();
        documents().Efectivos().Refresh();
        documents().Cuentas().Refresh();
        documents().FormaPagos().Refresh();
        stored(QStringLiteral("S1"), QStringLiteral("1"), QDate(year, 3, 5), 100);
        stored(QStringLiteral("S1"), QStringLiteral("2"), QDate(year, 3, 20), 250);
        stored(QStringLiteral("S2"), QStringLiteral("3"), QDate(year, 3, 9), 7);
        stored(QStringLiteral("S1"), QStringLiteral("4"), QDate(year, 4, 2), 40);
        stored(QStringLiteral("I1"), QStringLiteral("123"), QDate(year, 3, 31), 10);
        stored(QStringLiteral("C1"), QStringLiteral("9"), QDate(year, 3, 1), 60, QStringLiteral("E1"));
        workingPeriod().setWorkingMonth(3);
        env.prompter->clear();
    }

    void TearDown() override
    {
        DocumentEditors::add(DocumentView::Sales, {});
        DocumentEditors::add(DocumentView::Inventory, {});
        DocumentEditors::addMaker(DocumentView::Sales, {});
        basMainSystem().gVersionList = 0;
        if (window) {
            EXPECT_TRUE(window->close());
        }
    }

    clsTransacciones& documents() const { return clsTransacciones::of(*basMainSystem().gAnno); }

    // A stored document written as another workstation would, amounts in units.
    void stored(const QString& type, const QString& number, const QDate& date, int gross,
                const QString& cash = QStringLiteral("  ")) const
    {
        static int control = 0;
        documents().Connection()->executeScript(
            QStringLiteral("INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, CuentaEfectivo, Vendedor,"
                           " FormaPago, Bodega, ValorBruto, ValorImpuesto, ValorPercepcion, Saldo, \"User\", DateEdit)"
                           " VALUES ('%1', '%2', '%3', '%4', '       100', '%5', '01', '00', '01', %6, 0, 0, %6,"
                           " 'SUP', '%4')")
                .arg(QString::number(++control).rightJustified(20), type, number.rightJustified(8),
                     date.toString(Qt::ISODate), cash, QString::number(qint64(gross) * 10000)));
    }

    // A new document of the collection, ready for add.
    TransaccionPtr fresh(const QString& type, const QString& number, const QDate& date, int gross) const
    {
        auto document = std::make_shared<clsTransaccion>();
        document->setCONTROL(documents().GetCorrel());
        document->setCodigo(documents().TipoTransacciones().Item(type));
        document->setNumero(number.rightJustified(8));
        document->setFecha(date);
        document->setCuenta(documents().Cuentas().Item(QStringLiteral("       100")));
        document->setFormaPago(documents().FormaPagos().Item(QStringLiteral("00")));
        document->setBodega(documents().Articulos().Bodegas().Item(QStringLiteral("01")));
        document->setValorBruto(Currency::fromInt(gross));
        return document;
    }

    frmListTransaccion* openFromMenu(const char* item)
    {
        window->menuItem(QString::fromLatin1(item))->trigger();
        return documentBrowser();
    }

    frmListFacturacion* openInvoiceList()
    {
        basMainSystem().gVersionList = 1;
        window->menuItem(QStringLiteral("mnuMovFacturacion"))->trigger();
        return invoiceList();
    }

    // Registers the invoice list's editors; each one made logs "Made".
    void registerInvoiceEditors()
    {
        DocumentEditors::addMaker(DocumentView::Sales, [this]() -> std::unique_ptr<DocumentEditor> {
            invoiceLog << QStringLiteral("Made");
            return std::make_unique<InvoiceStandIn>(invoiceLog);
        });
    }

    // The trimmed cells of the column captioned `caption`.
    static QStringList column(const ctlListRecord& list, const QString& caption)
    {
        const ListRowsModel& rows = list.rows();
        QStringList cells;
        for (int section = 0; section < rows.columnCount(); ++section) {
            if (rows.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString() != caption)
                continue;
            for (int row = 0; row < rows.rowCount(); ++row)
                cells << rows.cell(row, section).trimmed();
        }
        return cells;
    }

    static QStringList column(const frmListTransaccion& list, int column)
    {
        QStringList cells;
        for (int row = 0; row < list.rows().rowCount(); ++row)
            cells << list.rows().cell(row, column);
        return cells;
    }

    static QStringList tabTexts(const QTabBar& tabs)
    {
        QStringList texts;
        for (int tab = 0; tab < tabs.count(); ++tab)
            texts << tabs.tabText(tab);
        return texts;
    }

    static void selectTab(QTabBar& tabs, const QString& text)
    {
        for (int tab = 0; tab < tabs.count(); ++tab) {
            if (tabs.tabText(tab) == text)
                tabs.setCurrentIndex(tab);
        }
    }

    static void selectAll(frmListTransaccion& list) { list.listView()->selectAll(); }

    static void onNextModal(std::function<void(QWidget& dialog)> action)
    {
        QTimer::singleShot(0, [action = std::move(action)] {
            if (QWidget* modal = QApplication::activeModalWidget())
                action(*modal);
        });
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    QStringList invoiceLog;
    // Working years the company holds before the current one.
    QList<int> olderYears;
    int year = 0;
};

TEST_F(DocumentBrowserTest, EachMenuOpensItsViewOnTheWorkingMonth)
{
    struct Case {
        const char* menu;
        QString caption;
        QStringList headers;
        QStringList tabs;  // the tabs of the test's own types, after "Todos"
        QStringList numbers;
        QStringList totals;
    };
    const QList<Case> cases{
        {"mnuMovFacturacion", "VENTAS", {"TRA", "Fecha", "# Doc.", "Vendedor", "Cliente", "Total"},
         {"Factura", ""}, {"1", "2", "3"}, {"100.00", "250.00", "7.00"}},
        {"mnuMovEfectivo", "EFECTIVOS", {"Cuenta", "Fecha", "# Doc.", "Rubro", "Nombre", "Valor"},
         {"Caja chica"}, {"9"}, {"60.00"}},
        {"mnuMovTransacciones", "TRANSACCIONES", {"Trans.", "Fecha", "# Doc.", "Cliente", "Total"},
         {"Compra"}, {"123"}, {"10.00"}},
    };
    for (const Case& c : cases) {
        frmListTransaccion* list = openFromMenu(c.menu);
        ASSERT_NE(list, nullptr) << c.menu;
        EXPECT_EQ(list->windowTitle(), c.caption);
        QStringList headers;
        for (int section = 0; section < list->rows().columnCount(); ++section)
            headers << list->rows().headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        EXPECT_EQ(headers, c.headers) << c.menu;
        const QStringList tabs = tabTexts(*list->typeTabs());
        EXPECT_EQ(tabs.front(), QStringLiteral("Todos"));
        for (const QString& tab : c.tabs)
            EXPECT_TRUE(tabs.contains(tab)) << c.menu << " " << tab.toStdString();
        EXPECT_EQ(list->monthTabs()->currentIndex(), 2);
        QStringList numbers;
        for (const QString& number : column(*list, 2))
            numbers << number.trimmed();
        EXPECT_EQ(numbers, c.numbers) << c.menu;
        EXPECT_EQ(column(*list, c.headers.size() - 1), c.totals) << c.menu;
        EXPECT_EQ(BrowserSelection::current().view, list->view());
    }
    // An inventory type without a name gets no tab.
    EXPECT_EQ(tabTexts(*documentBrowser()->typeTabs()).count(QStringLiteral("")), 0);
}

TEST_F(DocumentBrowserTest, TabsNarrowTheListAndTheTypeTabIsKeptUnderOneSpelling)
{
    frmListTransaccion* list = openFromMenu("mnuMovFacturacion");
    struct Case {
        QString month;
        QString type;
        int rows;
    };
    const QList<Case> cases{{"Marzo", "Factura", 2}, {"Abril", "Factura", 1}, {"Todos", "Factura", 3},
                            {"Todos", "Todos", 4},   {"Marzo", "Todos", 3},   {"Enero", "Todos", 0}};
    for (const Case& c : cases) {
        selectTab(*list->typeTabs(), c.type);
        selectTab(*list->monthTabs(), c.month);
        EXPECT_EQ(list->rows().rowCount(), c.rows) << c.month.toStdString() << "/" << c.type.toStdString();
    }
    // The type tabs by keys too, from the list.
    selectTab(*list->typeTabs(), QStringLiteral("Todos"));
    QApplication::setActiveWindow(list->window());
    list->listView()->setFocus();
    QTest::keyClick(list->listView(), Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(list->typeTabs()->tabText(list->typeTabs()->currentIndex()), QStringLiteral("Factura"));
    EXPECT_EQ(list->selectedCode(), QStringLiteral("S1"));
    EXPECT_EQ(BrowserSelection::current().offeredEntry(DocumentView::Sales), QStringLiteral("S1 Factura"));
    list->button(QStringLiteral("Command4"))->click();
    EXPECT_FALSE(BrowserSelection::current().shown);
    EXPECT_EQ(SettingsStore(installPaths()).value(QStringLiteral("Preferences"), QStringLiteral("TabVentas")),
              QStringLiteral("iS1"));
    selectTab(*list->monthTabs(), QStringLiteral("Abril"));
    workingPeriod().setWorkingMonth(3);
    list = openFromMenu("mnuMovFacturacion");
    EXPECT_EQ(list->typeTabs()->tabText(list->typeTabs()->currentIndex()), QStringLiteral("Factura"));
    EXPECT_EQ(list->rows().rowCount(), 2);
}

// Read again (F9, or the end of an import, which reads the year's catalogs first), a
// type stored since shows as a tab of its own and the chosen tab stays chosen.
TEST_F(DocumentBrowserTest, ReadAgainTheListShowsANewTypeAsATabAndKeepsTheChosenTab)
{
    frmListTransaccion* list = openFromMenu("mnuMovFacturacion");
    selectTab(*list->typeTabs(), QStringLiteral("Factura"));
    documents().Connection()->executeScript(QStringLiteral(
        "INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, LibroImpuesto, AppInventarios, CRLO)"
        " VALUES ('S0', 'Exportacion', 2, 1, 3, 0, 0)"));
    documents().TipoTransacciones().Refresh();
    list->Refresh();
    QStringList captions;
    for (int tab = 0; tab < list->typeTabs()->count(); ++tab)
        captions << list->typeTabs()->tabText(tab);
    EXPECT_TRUE(captions.contains(QStringLiteral("Exportacion"))) << captions.join(u',').toStdString();
    EXPECT_EQ(list->typeTabs()->tabText(list->typeTabs()->currentIndex()), QStringLiteral("Factura"));
    EXPECT_EQ(list->selectedCode(), QStringLiteral("S1"));
}

TEST_F(DocumentBrowserTest, RowsFollowTheEditorsWritesAfterTheCommit)
{
    auto editor = std::make_shared<StandInEditor>(false);
    DocumentEditors::add(DocumentView::Sales, [editor] { return editor.get(); });
    frmListTransaccion* list = openFromMenu("mnuMovFacturacion");
    selectTab(*list->typeTabs(), QStringLiteral("Factura"));
    ASSERT_EQ(list->rows().rowCount(), 2);

    // A March sale of the tab's type comes in; April's and another type's do not.
    documents().add(fresh(QStringLiteral("S1"), QStringLiteral("10"), QDate(year, 3, 10), 5));
    documents().add(fresh(QStringLiteral("S1"), QStringLiteral("11"), QDate(year, 4, 10), 5));
    documents().add(fresh(QStringLiteral("S2"), QStringLiteral("12"), QDate(year, 3, 10), 5));
    EXPECT_EQ(list->rows().rowCount(), 3);
    // Under "Todos" new documents come in too, also while the window is hidden.
    selectTab(*list->monthTabs(), QStringLiteral("Todos"));
    list->hideWindow();
    const TransaccionPtr june = fresh(QStringLiteral("S1"), QStringLiteral("13"), QDate(year, 6, 1), 8);
    documents().add(june);
    const QString key = DocumentRows::rowKey(june->CONTROL());
    EXPECT_GE(list->rows().rowOf(key), 0);

    // A change of month keeps the row under "Todos" and takes it away under a month tab.
    june->setFecha(QDate(year, 7, 1));
    ASSERT_TRUE(documents().Update(june));
    EXPECT_EQ(list->rows().cell(list->rows().rowOf(key), 1), QStringLiteral("01/07/%1").arg(year));
    selectTab(*list->monthTabs(), QStringLiteral("Julio"));
    ASSERT_GE(list->rows().rowOf(key), 0);
    june->setFecha(QDate(year, 8, 1));
    ASSERT_TRUE(documents().Update(june));
    EXPECT_LT(list->rows().rowOf(key), 0);

    // The stand-in editor removes the selected document; its row goes before Remove returns.
    selectTab(*list->monthTabs(), QStringLiteral("Marzo"));
    list->showIn(window.get());
    const QString first = list->rows().keyAt(0);
    list->selectKey(first);
    list->Remove();
    EXPECT_LT(list->rows().rowOf(first), 0);
    EXPECT_EQ(list->rows().rowCount(), 2);
}

TEST_F(DocumentBrowserTest, SingleRowCommandsNeedASelectedRowAndAnEditor)
{
    frmListTransaccion* list = openFromMenu("mnuMovFacturacion");
    // No editor registered: the placeholder, once per command.
    list->Add();
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Opción no disponible todavía")});
    env.prompter->clear();

    auto editor = std::make_shared<StandInEditor>(false);
    DocumentEditors::add(DocumentView::Sales, [editor] { return editor.get(); });
    list = openFromMenu("mnuMovFacturacion");
    // A selection Qt drops goes back to the current row: the commands act on it.
    list->selectKey(list->rows().keyAt(0));
    list->listView()->clearSelection();
    list->Edit();
    EXPECT_EQ(editor->calls, QStringList{QStringLiteral("Edit:1")});
    editor->calls.clear();
    // With no row, each command says so and reaches no editor.
    list->rows().setRows({});
    for (const char* button : {"Command2", "Command3", "Command6", "Command7"})
        list->button(QString::fromLatin1(button))->click();
    EXPECT_TRUE(editor->calls.isEmpty());
    EXPECT_EQ(env.prompter->texts(), QStringList(4, SelectedRow::NoRowText));
    EXPECT_TRUE(env.errors->reports().isEmpty());
    env.prompter->clear();

    list->Refresh();
    list->selectKey(list->rows().keyAt(1));
    list->Edit();
    list->ChangeHeader();
    EXPECT_EQ(editor->calls, (QStringList{QStringLiteral("Edit:2"), QStringLiteral("ChangeHeader:2")}));
    // The sales editor cannot renumber: the view offers no renumbering, and the
    // command, from the menu or called, says nothing and reaches no editor.
    editor->calls.clear();
    EXPECT_FALSE(list->hasCambiarNumero());
    window->RouteCommand(QStringLiteral("CambiarNumero"));
    list->CambiarNumero();
    EXPECT_TRUE(editor->calls.isEmpty());
    EXPECT_TRUE(env.prompter->texts().isEmpty());
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

TEST_F(DocumentBrowserTest, PasteMovesAnInventoryDocumentIntoTheChosenMonth)
{
    frmListTransaccion* list = openFromMenu("mnuMovTransacciones");
    ASSERT_EQ(list->rows().rowCount(), 1);
    list->selectKey(list->rows().keyAt(0));
    list->Copy();
    // April has 30 days: the 31st does not move, and continuing keeps the date.
    selectTab(*list->monthTabs(), QStringLiteral("Abril"));
    env.errors->thenAnswer(1);
    list->Paste();
    EXPECT_EQ(env.errors->reports().size(), 1);
    EXPECT_EQ(list->rows().rowCount(), 0);
    selectTab(*list->monthTabs(), QStringLiteral("Marzo"));
    ASSERT_EQ(list->rows().rowCount(), 2);
    EXPECT_TRUE(column(*list, 2).contains(QStringLiteral("    C123")));

    // The clipboard's own object was renumbered: the next copy is CC123, moved to June.
    selectTab(*list->monthTabs(), QStringLiteral("Junio"));
    const TransaccionPtr copied = basMainSystem().gClipboard->item(1).as<clsTransaccion>();
    copied->setFecha(QDate(year, 3, 30));
    list->Paste();
    EXPECT_EQ(column(*list, 2), QStringList{QStringLiteral("   CC123")});
    EXPECT_EQ(column(*list, 1), QStringList{QStringLiteral("30/06/%1").arg(year)});

    // A taken number says so; a date of another year and a sales document are refused.
    struct Case {
        QString number;
        QDate date;
        QString type;
        QString message;
    };
    const QList<Case> cases{
        {QStringLiteral("C123"), QDate(year, 3, 1), QStringLiteral("I1"), QStringLiteral("El documento ya existe")},
        {QStringLiteral("77"), QDate(year - 1, 3, 1), QStringLiteral("I1"),
         QStringLiteral("La fecha del documento no pertenece al año de trabajo")},
        {QStringLiteral("78"), QDate(year, 3, 1), QStringLiteral("S1"),
         QStringLiteral("No es posible pegar este tipo de documento")},
    };
    selectTab(*list->monthTabs(), QStringLiteral("Todos"));
    for (const Case& c : cases) {
        env.prompter->clear();
        const TransaccionPtr document = fresh(c.type, c.number, c.date, 1);
        basMainSystem().gClipboard->Clear();
        basMainSystem().gClipboard->Append(AppClipboard::MakeItem(5, document));
        basMainSystem().gClipboard->Append(AppClipboard::MakeItem(10, document));
        const int before = list->rows().rowCount();
        list->Paste();
        EXPECT_EQ(env.prompter->texts(), QStringList{c.message}) << c.number.toStdString();
        EXPECT_EQ(list->rows().rowCount(), before);
    }

    // A compound bundle copied under the same code is no document.
    env.prompter->clear();
    basMainSystem().gClipboard->Clear();
    basMainSystem().gClipboard->Append(AppClipboard::MakeItem(5, std::make_shared<clsTMTransaccion>()));
    const int before = list->rows().rowCount();
    list->Paste();
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("No puede pegarlo en este lugar")});
    EXPECT_EQ(list->rows().rowCount(), before);
}

TEST_F(DocumentBrowserTest, PrintAsksOnceForTheSerialAnnex)
{
    auto editor = std::make_shared<StandInEditor>(true);
    DocumentEditors::add(DocumentView::Inventory, [editor] { return editor.get(); });
    stored(QStringLiteral("I2"), QStringLiteral("124"), QDate(year, 3, 1), 10);
    stored(QStringLiteral("I1"), QStringLiteral("125"), QDate(year, 3, 2), 10);
    frmListTransaccion* list = openFromMenu("mnuMovTransacciones");
    // In list order, the nameless type's 124 first: 124, 123, 125.
    list->listView()->sortByHeader(0);
    list->listView()->sortByHeader(0);
    selectAll(*list);
    ASSERT_EQ(list->selectedKeys().size(), 3);
    // Articles without serials: an annex would show nothing, and nothing is asked about it.
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    list->PrintDocument();
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Esta seguro de imprimir")});
    EXPECT_EQ(editor->calls, (QStringList{QStringLiteral("Print:124"), QStringLiteral("Print:123"),
                                          QStringLiteral("Print:125")}));
    editor->calls.clear();
    env.prompter->clear();

    // Document 123 sells an article that uses serials.
    documents().Connection()->executeScript(
        QStringLiteral("INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, UseSerial)"
                       " VALUES ('%1', 'Telefono', 1, 0, 1);"
                       "INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto, PrecioVenta,"
                       " Naturaleza) SELECT CONTROL, '%1', '01', 10000, 0, 0, 2 FROM Transaccion"
                       " WHERE trim(Numero) = '123';")
            .arg(QStringLiteral("SR").rightJustified(14)));
    documents().Articulos().Refresh();
    env.prompter->thenAnswer(Prompter::Answer::Yes).thenAnswer(Prompter::Answer::Yes);
    list->PrintDocument();
    EXPECT_EQ(env.prompter->texts(),
              (QStringList{QStringLiteral("Esta seguro de imprimir"), QStringLiteral("Desea imprimir detalle series?")}));
    // The annex follows from the first document whose type keeps stock on.
    EXPECT_EQ(editor->calls, (QStringList{QStringLiteral("Print:124"), QStringLiteral("Print:123"),
                                          QStringLiteral("Annex:123"), QStringLiteral("Print:125"),
                                          QStringLiteral("Annex:125")}));
    editor->calls.clear();
    env.prompter->thenAnswer(Prompter::Answer::No);
    list->PrintDocument();
    EXPECT_TRUE(editor->calls.isEmpty());

    // With no document listed there is nothing to print: the person is told so, and nothing is asked.
    env.prompter->clear();
    list->rows().setRows({});
    list->PrintDocument();
    EXPECT_EQ(env.prompter->texts(), QStringList{SelectedRow::NoRowText});
    EXPECT_TRUE(editor->calls.isEmpty());
}

// "Vista previa" shows every selected document's form in the preview, without
// a question and without the printer; printing afterwards prints again.
TEST_F(DocumentBrowserTest, PreviewShowsTheSelectedFormsWithoutPrinting)
{
    auto printer = std::make_shared<RecordingDocumentPrinter>();
    const auto before = setDocumentPrinter(printer);
    auto editor = std::make_shared<StandInEditor>(true);
    DocumentEditors::add(DocumentView::Inventory, [editor] { return editor.get(); });
    stored(QStringLiteral("I1"), QStringLiteral("125"), QDate(year, 3, 2), 10);
    frmListTransaccion* list = openFromMenu("mnuMovTransacciones");
    selectAll(*list);
    ASSERT_TRUE(list->hasPreviewDocument());
    list->PreviewDocument();
    EXPECT_TRUE(env.prompter->texts().isEmpty());
    EXPECT_EQ(printer->previewedForms.size(), list->selectedKeys().size());
    EXPECT_TRUE(printer->forms.isEmpty());
    env.prompter->thenAnswer(Prompter::Answer::Yes).thenAnswer(Prompter::Answer::No);
    list->PrintDocument();
    EXPECT_EQ(printer->forms.size(), list->selectedKeys().size());
    EXPECT_EQ(printer->previewedForms.size(), list->selectedKeys().size());
    setDocumentPrinter(before);
}

TEST_F(DocumentBrowserTest, FilterNarrowsOneFillAndTotalsReadTheSelectedHeaders)
{
    stored(QStringLiteral("S1"), QStringLiteral("1%"), QDate(year, 3, 6), 11);
    frmListTransaccion* list = openFromMenu("mnuMovFacturacion");
    ASSERT_EQ(list->rows().rowCount(), 4);
    struct Case {
        int field;
        QString value;
        QStringList numbers;
    };
    const QList<Case> cases{
        {3, QStringLiteral("1%"), {QStringLiteral("1%")}},              // "%" taken as typed
        {7, QStringLiteral("250"), {QStringLiteral("2")}},              // an exact amount
        {7, QStringLiteral("mucho"), {"1", "2", "3", "1%"}},            // no number: no condition
        {8, QStringLiteral("0"), {"1", "2", "3", "1%"}},                // the tax amount
    };
    for (const Case& c : cases) {
        onNextModal([&](QWidget& dialog) {
            auto* filter = qobject_cast<browsers::frmdlgFilter*>(&dialog);
            ASSERT_NE(filter, nullptr);
            filter->tab(0).field->setCurrentIndex(c.field);
            filter->tab(0).firstOperator->setCurrentIndex(0);
            filter->tab(0).firstText->setText(c.value);
            filter->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
        });
        list->Filter();
        QStringList numbers;
        for (const QString& number : column(*list, 2))
            numbers << number.trimmed();
        EXPECT_EQ(numbers, c.numbers) << c.value.toStdString();
        // The next fill lists the month unfiltered.
        selectTab(*list->monthTabs(), QStringLiteral("Abril"));
        selectTab(*list->monthTabs(), QStringLiteral("Marzo"));
        EXPECT_EQ(list->rows().rowCount(), 4);
    }

    selectAll(*list);
    QStringList lines;
    onNextModal([&](QWidget& dialog) {
        auto* box = qobject_cast<frmdlgEstadisticas*>(&dialog);
        ASSERT_NE(box, nullptr);
        for (int row = 1; row <= 6; ++row)
            lines << box->caption(row) + box->value(row);
        box->reject();
    });
    list->Totalizar();
    // Every selected row counts; a row without text (a type without a name) adds nothing.
    EXPECT_EQ(lines, (QStringList{QStringLiteral("Registros Totalizados: 4"), QStringLiteral("Total bruto361.00"),
                                  QStringLiteral("Total exento0.00"), QStringLiteral("Total descuento0.00"),
                                  QStringLiteral("Total Impuesto0.00"), QStringLiteral("Total Saldo361.00")}));
}

TEST_F(DocumentBrowserTest, DatesAndAmountsSortByValue)
{
    stored(QStringLiteral("S1"), QStringLiteral("5"), QDate(year, 3, 10), 1000);
    frmListTransaccion* list = openFromMenu("mnuMovFacturacion");
    // One direction for the whole list, flipped by every header click (the first gives descending).
    list->listView()->sortByHeader(5);
    EXPECT_EQ(column(*list, 5),
              (QStringList{QStringLiteral("1,000.00"), QStringLiteral("250.00"), QStringLiteral("100.00"),
                           QStringLiteral("7.00")}));
    list->listView()->sortByHeader(1);
    EXPECT_EQ(column(*list, 1).front(), QStringLiteral("05/03/%1").arg(year));
    list->listView()->sortByHeader(1);
    EXPECT_EQ(column(*list, 1).front(), QStringLiteral("20/03/%1").arg(year));
}

TEST_F(DocumentBrowserTest, PriceHistoryListsTheLatestSalesLinesWithTiesAtTheTenth)
{
    documents().Connection()->executeScript(
        QStringLiteral("INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, UseSerial)"
                       " VALUES ('%1', 'Tornillo', 1, 0, 0), ('%2', 'Tuerca', 1, 0, 0);")
            .arg(QStringLiteral("A1").rightJustified(14), QStringLiteral("B2").rightJustified(14)));
    documents().Articulos().Refresh();
    // Lines: eleven sales of A1 (the 10th and 11th on the same day), one purchase and one sale of B2.
    int line = 0;
    const auto sale = [&](const QString& type, const QString& article, int day, int price) {
        const QString control = QStringLiteral("P%1").arg(++line, 19, 10, QLatin1Char('0'));
        documents().Connection()->executeScript(
            QStringLiteral("INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor, FormaPago,"
                           " Bodega, ValorBruto, Saldo, \"User\", DateEdit) VALUES ('%1', '%2', '%3', '%4',"
                           " '       100', '01', '00', '01', 0, 0, 'SUP', '%4');"
                           "INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto,"
                           " PrecioVenta, Naturaleza) VALUES ('%1', '%5', '01', 10000, 0, %6, 2);")
                .arg(control, type, QString::number(line).rightJustified(8),
                     QDate(year, 1, day).toString(Qt::ISODate), article.rightJustified(14), QString::number(price)));
    };
    for (int day = 1; day <= 9; ++day)
        sale(QStringLiteral("S1"), QStringLiteral("A1"), day, 10 * day);
    sale(QStringLiteral("S1"), QStringLiteral("A1"), 1, 5);
    sale(QStringLiteral("S1"), QStringLiteral("A1"), 1, 6);
    sale(QStringLiteral("I1"), QStringLiteral("A1"), 20, 999);
    sale(QStringLiteral("S1"), QStringLiteral("B2"), 2, 7);

    frmDlgShowClienteArticuloVentas prices(documents(), window.get());
    prices.show();
    QApplication::setActiveWindow(&prices);
    QLineEdit* account = prices.findChild<QLineEdit*>(QStringLiteral("txtCuentaCliente"));
    account->setFocus();
    QTest::keyClicks(account, QStringLiteral("100"));
    QTest::keyClick(account, Qt::Key_Return);
    QLineEdit* article = prices.findChild<QLineEdit*>(QStringLiteral("txtCodigoArticulo"));
    EXPECT_EQ(QApplication::focusWidget(), article);
    QTest::keyClicks(article, QStringLiteral("A1"));
    QTest::keyClick(article, Qt::Key_Return);
    EXPECT_EQ(account->text(), QStringLiteral("       100"));
    EXPECT_EQ(prices.findChild<QLineEdit*>(QStringLiteral("txtNombreArticulo"))->text(), QStringLiteral("Tornillo"));
    // Newest first, no purchase; the 1st of January holds the tenth place three times over.
    QTreeWidget* grid = prices.grid().widget();
    ASSERT_EQ(grid->topLevelItemCount(), 11);
    EXPECT_EQ(prices.grid().price(0), QStringLiteral("90.00"));
    prices.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    EXPECT_EQ(prices.result(), QStringLiteral("90.00"));

    // "%" lists the account's lines by article code; an unknown code is said and cleared.
    frmDlgConsultarArticuloCuenta popUp(documents(), window.get());
    onNextModal([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); });
    EXPECT_EQ(popUp.ShowList(QStringLiteral("%"), QStringLiteral("       100")), QString());
    ASSERT_EQ(popUp.grid().widget()->topLevelItemCount(), 11);
    onNextModal([](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); });
    EXPECT_EQ(popUp.ShowList(QStringLiteral("B2").rightJustified(14), QStringLiteral("       100")),
              QStringLiteral("7.00"));

    env.prompter->clear();
    prices.show();
    QApplication::setActiveWindow(&prices);
    article->setFocus();
    article->clear();
    QTest::keyClicks(article, QStringLiteral("ZZ"));
    QTest::keyClick(article, Qt::Key_Return);
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("codigo de articulo no existe")});
    EXPECT_TRUE(article->text().isEmpty());
}

TEST_F(DocumentBrowserTest, ArticleLookupFindsByCodeOrSerialAndTheTextBoxKeepsItsText)
{
    documents().Connection()->executeScript(
        QStringLiteral("INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, Precio1, UseSerial,"
                       " Ubicacion, Modelo) VALUES ('%1', 'Tornillo', 1, 2.5, 1234.5678, 1, 'Estante 3', 'T-10');"
                       "INSERT INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES ('%1', '01', 125000);")
            .arg(QStringLiteral("A1").rightJustified(14)));
    documents().Articulos().Refresh();

    frmDlgConsultaArticulo lookup(documents().Articulos(), window.get());
    lookup.show();
    QApplication::setActiveWindow(&lookup);
    auto* code = lookup.findChild<QLineEdit*>(QStringLiteral("Text1"));
    code->setFocus();
    QTest::keyClicks(code, QStringLiteral("A1"));
    QTest::keyClick(code, Qt::Key_Return);
    const auto shown = [&](const char* box) { return lookup.findChild<QLineEdit*>(QString::fromLatin1(box))->text(); };
    EXPECT_EQ(code->text(), QStringLiteral("A1").rightJustified(14));
    // The code from its first letter, the figures as the article master shows them.
    EXPECT_EQ(shown("txtCodigo"), QStringLiteral("A1"));
    EXPECT_EQ(shown("Text9"), QStringLiteral("Tornillo"));
    EXPECT_EQ(shown("Text8"), QStringLiteral("12.50"));
    EXPECT_EQ(shown("Text7"), QStringLiteral("2.50"));
    EXPECT_EQ(shown("Text6"), QStringLiteral("1,234.5678"));
    EXPECT_EQ(shown("Text5"), QStringLiteral("Estante 3"));
    EXPECT_EQ(shown("txtModelo"), QStringLiteral("T-10"));

    // A serial that does not exist clears the facts and says so.
    auto* serial = lookup.findChild<QLineEdit*>(QStringLiteral("txtSerie"));
    serial->setText(QStringLiteral("NO-EXISTE"));
    QTest::keyClick(serial, Qt::Key_Return);
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("el codigo no existe")});
    EXPECT_TRUE(shown("Text9").isEmpty());

    frmTextbox box(window.get());
    box.ReturnValue = QStringLiteral("Tornillo");
    onNextModal([](QWidget& dialog) {
        auto* text = dialog.findChild<QLineEdit*>(QStringLiteral("Text1"));
        QTest::keyClick(text, Qt::Key_Escape);  // stays open
        QTest::keyClick(text, Qt::Key_End);
        QTest::keyClicks(text, QStringLiteral(" largo"));
        QTest::keyClick(text, Qt::Key_Return);
    });
    box.showModal();
    EXPECT_EQ(box.ReturnValue, QStringLiteral("Tornillo largo"));
}

TEST_F(DocumentBrowserTest, FacturacionOpensTheInvoiceListOnlyUnderVersionList)
{
    window->menuItem(QStringLiteral("mnuMovFacturacion"))->trigger();
    EXPECT_NE(documentBrowser(), nullptr);
    EXPECT_EQ(invoiceList(), nullptr);

    frmListFacturacion* invoices = openInvoiceList();
    ASSERT_NE(invoices, nullptr);
    EXPECT_TRUE(invoices->isShown());
    EXPECT_EQ(invoices->windowTitle(), QStringLiteral("Facturación"));
    EXPECT_EQ(invoices->list()->objectName(), QStringLiteral("ctlListRecord1"));
    // Every sale of the year by date, keyed by CONTROL; no cash or inventory document.
    const ctlListRecord& list = *invoices->list();
    EXPECT_EQ(column(list, QStringLiteral("# Doc.")),
              (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("4")}));
    EXPECT_EQ(column(list, QStringLiteral("Valor")),
              (QStringList{QStringLiteral("100.00"), QStringLiteral("7.00"), QStringLiteral("250.00"),
                           QStringLiteral("40.00")}));
    EXPECT_EQ(column(list, QStringLiteral("Tipo")).front(), QStringLiteral("Factura"));
    EXPECT_EQ(documents().Item(list.rows().keyAt(0))->Numero().trimmed(), QStringLiteral("1"));
    EXPECT_TRUE(env.prompter->texts().isEmpty());
}

TEST_F(DocumentBrowserTest, InvoiceListOpensOneEditorPerDocumentByKeyboard)
{
    frmListFacturacion* invoices = openInvoiceList();
    ASSERT_NE(invoices, nullptr);
    QTreeView* view = invoices->list()->listView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    // No sales editor yet: the placeholder.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Opción no disponible todavía")});
    env.prompter->clear();

    registerInvoiceEditors();
    QTest::keyClick(view, Qt::Key_Return);
    QTest::keyClick(view, Qt::Key_Return);  // the open one comes to the front
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(invoiceLog, (QStringList{QStringLiteral("Made"), QStringLiteral("Edit:1"), QStringLiteral("Front:1"),
                                       QStringLiteral("Made"), QStringLiteral("Edit:3")}));

    // Esc closes the list; its editors stay open and are found again.
    QTest::keyClick(view, Qt::Key_Escape);
    EXPECT_TRUE(!invoiceList() || !invoiceList()->isShown());
    invoiceLog.clear();
    invoices = openInvoiceList();
    view = invoices->list()->listView();
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(invoiceLog, QStringList{QStringLiteral("Front:1")});
    EXPECT_TRUE(env.prompter->texts().isEmpty());
}

TEST_F(DocumentBrowserTest, InvoiceListCommandsNeedADocumentAndRowsFollowTheCollection)
{
    registerInvoiceEditors();
    frmListFacturacion* invoices = openInvoiceList();
    ASSERT_NE(invoices, nullptr);
    ctlListRecord& list = *invoices->list();
    // No row selected, or a document no longer there: nothing happens, nothing is said.
    const TransaccionPtr gone = fresh(QStringLiteral("S1"), QStringLiteral("20"), QDate(year, 3, 2), 1);
    for (const QString& key : {QString(), gone->CONTROL()}) {
        emit list.cmdOpen(key);
        emit list.cmdDel(key);
        emit list.cmdPrint(key);
        emit list.cmdRecodificar(key);
        emit list.cmdAnular(key);
    }
    EXPECT_TRUE(invoiceLog.isEmpty());
    EXPECT_TRUE(env.prompter->texts().isEmpty());

    // A saved sale comes in at once; an inventory document does not.
    const TransaccionPtr sale = fresh(QStringLiteral("S1"), QStringLiteral("10"), QDate(year, 3, 10), 5);
    documents().add(sale);
    documents().add(fresh(QStringLiteral("I1"), QStringLiteral("11"), QDate(year, 3, 10), 5));
    EXPECT_EQ(column(list, QStringLiteral("# Doc.")).size(), 5);
    EXPECT_TRUE(column(list, QStringLiteral("# Doc.")).contains(QStringLiteral("10")));
    EXPECT_FALSE(column(list, QStringLiteral("# Doc.")).contains(QStringLiteral("11")));

    // An editor made for the command removes it through the collection; its row goes.
    emit list.cmdPrint(sale->CONTROL());
    emit list.cmdDel(sale->CONTROL());
    EXPECT_EQ(invoiceLog, (QStringList{QStringLiteral("Made"), QStringLiteral("Made")}));
    EXPECT_FALSE(column(list, QStringLiteral("# Doc.")).contains(QStringLiteral("10")));
    EXPECT_EQ(list.rows().rowCount(), 4);
}

TEST_F(DocumentBrowserTest, CostSheetsNeedTheComponentAndPassTheListCommandsOn)
{
    QAction* item = window->menuItem(QStringLiteral("mnuMovRetaceos"));
    EXPECT_FALSE(item->isVisible());
    EXPECT_FALSE(item->isEnabled());
    const auto openList = [this] {
        targetRegistry().run(target::ListRetaceos, {0, QStringLiteral("Retaceos"), window.get()});
        return window->findChild<frmListRetaceos*>();
    };
    if (!componentRegistry().contains(clsRetaceoService::ComponentName)) {
        EXPECT_EQ(openList(), nullptr);
        EXPECT_EQ(env.prompter->texts(), QStringList{QStringLiteral("Opción no disponible todavía")});
        env.prompter->clear();
        componentRegistry().add(clsRetaceoService::ComponentName, [] { return std::make_unique<StandInRetaceoService>(); });
        componentRegistry().add(clsRetaceoUI::ComponentName, [] { return std::make_unique<StandInRetaceoUI>(); });
    }

    documents().Connection()->executeScript(QStringLiteral(
        "CREATE TABLE Retaceos (ID INTEGER PRIMARY KEY, Descripcion TEXT);"
        "INSERT INTO Retaceos (ID, Descripcion) VALUES (1, 'Uno'), (2, 'Dos');"));
    QFile layout(env.installation.resourceFile(frmListRetaceos::LayoutFile));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write(R"(<lrfmt Caption="Retaceos" Key="ID" ListMaxLineas="1000" ListSQLSource="SELECT ID, Descripcion FROM Retaceos ORDER BY ID">
<Columns><c ColWidth="20" ColCaption="ID" ColAligment="0" ColFieldname="ID"/><c ColWidth="80" ColCaption="Descripcion" ColAligment="0" ColFieldname="Descripcion"/></Columns>
<Tabs/><Filters/></lrfmt>)");
    layout.close();

    frmListRetaceos* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), QStringLiteral("Lista de retaceos"));
    EXPECT_EQ(StandInRetaceoUI::last->owner, window.get());
    EXPECT_EQ(StandInRetaceoService::last->Anno(), basMainSystem().gAnno);
    ctlListRecord& records = *list->list();
    const auto ids = [&records] {
        QStringList keys;
        for (int row = 0; row < records.rows().rowCount(); ++row)
            keys << records.rows().keyAt(row);
        return keys;
    };
    EXPECT_EQ(ids(), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    // No row: nothing; a key that is no number: reported; "Anular": nothing.
    for (const QString& key : {QString(), QStringLiteral("9")}) {
        emit records.cmdOpen(key);
        emit records.cmdPrint(key);
    }
    emit records.cmdAnular(QStringLiteral("2"));
    EXPECT_TRUE(StandInRetaceoUI::last->calls.isEmpty());
    EXPECT_TRUE(env.errors->reports().isEmpty());
    emit records.cmdOpen(QStringLiteral("x"));
    EXPECT_EQ(env.errors->reports().size(), 1);

    // A sheet the component adds reloads the list; IDs beyond 16 bits open too.
    emit records.cmdAdd(QString());
    emit records.cmdOpen(QStringLiteral("40000"));
    emit records.cmdPrint(QStringLiteral("2"));
    EXPECT_EQ(StandInRetaceoUI::last->calls, (QStringList{QStringLiteral("Edit:40000"), QStringLiteral("Print:2")}));
    EXPECT_EQ(ids(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("40000")}));

    // Deleting asks; No keeps the sheet, Yes removes it and its row.
    env.prompter->thenAnswer(Prompter::Answer::No).thenAnswer(Prompter::Answer::Yes);
    emit records.cmdDel(QStringLiteral("1"));
    EXPECT_EQ(ids().size(), 3);
    emit records.cmdDel(QStringLiteral("1"));
    EXPECT_EQ(ids(), (QStringList{QStringLiteral("2"), QStringLiteral("40000")}));
    EXPECT_EQ(env.prompter->count(QStringLiteral("Esta seguro de eliminar el registro")), 2);
}

class DocumentBrowserYears : public DocumentBrowserTest {
protected:
    void SetUp() override
    {
        olderYears = {QDate::currentDate().year() - 1};
        DocumentBrowserTest::SetUp();
    }
};

TEST_F(DocumentBrowserYears, AChangeOfYearRebindsTheEditorsAndOnlyAShownList)
{
    auto editor = std::make_shared<StandInEditor>(false);
    DocumentEditors::add(DocumentView::Sales, [editor] { return editor.get(); });
    frmListTransaccion* list = openFromMenu("mnuMovFacturacion");
    ASSERT_EQ(list->rows().rowCount(), 3);
    editor->shown = true;
    const int binds = editor->binds;

    const auto& tavex = window->Tavex();
    tavex->SetDefaultA(tavex->CurrentItem()->ID(), QString::number(year - 1));
    EXPECT_EQ(list->rows().rowCount(), 0);
    EXPECT_FALSE(editor->shown);
    EXPECT_GT(editor->binds, binds);

    // Hidden, the list is left alone; the editor still follows the year.
    list->hideWindow();
    editor->shown = true;
    tavex->SetDefaultA(tavex->CurrentItem()->ID(), QString::number(year));
    EXPECT_EQ(list->rows().rowCount(), 0);
    EXPECT_FALSE(editor->shown);
    EXPECT_EQ(openFromMenu("mnuMovFacturacion")->rows().rowCount(), 3);
}

// Today's month lies outside another year: each document list of that year
// opens, and shows after a change of year, the month of the latest document
// it lists (the sales list its latest sale's, the cash list its latest
// receipt's), not an empty month; back in today's year, the month chosen there.
// On the month strip Home and End reach its ends.
TEST_F(DocumentBrowserYears, AListOfAnotherYearOpensOnTheMonthOfItsLatestDocument)
{
    frmListTransaccion* list = openFromMenu("mnuMovFacturacion");
    ASSERT_NE(list, nullptr);
    const auto& tavex = window->Tavex();
    const auto toYear = [&](int chosen) { tavex->SetDefaultA(tavex->CurrentItem()->ID(), QString::number(chosen)); };
    toYear(year - 1);
    documents().Connection()->executeScript(QStringLiteral(
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, LibroImpuesto, AppInventarios, CRLO)"
        " VALUES ('S1', 'Factura', 2, 1, 3, 0, 0), ('C1', 'Recibo', 0, 2, 0, 0, 0);"
        "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('E1', 'Caja chica', ' ', 1);"));
    documents().TipoTransacciones().Refresh();
    documents().Efectivos().Refresh();
    stored(QStringLiteral("S1"), QStringLiteral("11"), QDate(year - 1, 1, 8), 5);
    stored(QStringLiteral("S1"), QStringLiteral("12"), QDate(year - 1, 2, 14), 6);
    stored(QStringLiteral("C1"), QStringLiteral("13"), QDate(year - 1, 5, 3), 7, QStringLiteral("E1"));
    toYear(year);
    ASSERT_EQ(list->selectedMonth(), 3);

    toYear(year - 1);
    EXPECT_EQ(list->selectedMonth(), 2) << "the month of the latest sale, after the change of year";
    list->hideWindow();
    const struct {
        const char* menu;
        int month;
        const char* number;
    } cases[] = {{"mnuMovFacturacion", 2, "12"}, {"mnuMovEfectivo", 5, "13"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menu);
        workingPeriod().setWorkingMonth(12);  // a month of the year without its documents
        list = openFromMenu(c.menu);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->selectedMonth(), c.month);
        ASSERT_EQ(list->rows().rowCount(), 1);
        EXPECT_EQ(list->rows().cell(0, 2).trimmed(), QString::fromLatin1(c.number));
        list->hideWindow();
    }

    toYear(year);
    list = openFromMenu("mnuMovFacturacion");
    EXPECT_EQ(list->selectedMonth(), 3) << "today's year keeps the month chosen in it";
    QTabBar& months = *list->monthTabs();
    months.setFocus();
    QTest::keyClick(&months, Qt::Key_End);
    EXPECT_EQ(list->selectedMonth(), 0) << "\"Todos\", the last tab";
    QTest::keyClick(&months, Qt::Key_Home);
    EXPECT_EQ(list->selectedMonth(), 1);
    EXPECT_EQ(list->rows().rowCount(), 0);
}

TEST_F(DocumentBrowserYears, TheInvoiceListFollowsTheYearOfTheChangeEvent)
{
    registerInvoiceEditors();
    frmListFacturacion* invoices = openInvoiceList();
    ASSERT_NE(invoices, nullptr);
    ASSERT_EQ(invoices->list()->rows().rowCount(), 4);
    emit invoices->list()->cmdOpen(invoices->list()->rows().keyAt(0));
    ASSERT_EQ(invoiceLog.size(), 2);

    const auto& tavex = window->Tavex();
    tavex->SetDefaultA(tavex->CurrentItem()->ID(), QString::number(year - 1));
    EXPECT_EQ(invoices->list()->rows().rowCount(), 0);
    // The open editor was hidden by the change; the next command makes a new one.
    tavex->SetDefaultA(tavex->CurrentItem()->ID(), QString::number(year));
    ASSERT_EQ(invoices->list()->rows().rowCount(), 4);
    emit invoices->list()->cmdOpen(invoices->list()->rows().keyAt(0));
    EXPECT_EQ(invoiceLog.mid(2), (QStringList{QStringLiteral("Made"), QStringLiteral("Edit:1")}));
}

}  // namespace
}  // namespace nv
