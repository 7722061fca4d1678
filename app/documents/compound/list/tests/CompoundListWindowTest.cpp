#include "app/documents/common/DocumentPrint.h"
#include "app/documents/compound/core/CompoundEditor.h"
#include "app/documents/compound/list/CompoundWindows.h"
#include "app/documents/compound/list/frmListFacturacionCargo.h"
#include "app/shell/AppClipboard.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "datalayer/company/clsEmpresa.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/tests/ShellTestSupport.h"
#include "app/shell/tests/MainWindowOnCompany.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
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

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

namespace nv {
namespace {

// An editor that records what the list asks and removes through the collection as the real one does.
class StandInCompoundEditor : public CompoundEditor {
public:
    void setMainCatalog(YearContext& year) override { bundles = &clsTMTransacciones::of(year); }
    void Add(const QString& typeTabKey) override { calls << u"Add:"_qs + typeTabKey; }
    void Edit(const TMTransaccionPtr& bundle) override { calls << u"Edit:"_qs + QString::number(bundle->ID()); }
    bool Remove(const TMTransaccionPtr& bundle) override { return bundles->Remove(bundle) == 1; }
    void Anular(const TMTransaccionPtr& bundle) override { bundles->Anular(bundle); }
    void PrintItem(const TMTransaccionPtr& bundle) override { calls << u"Print:"_qs + QString::number(bundle->ID()); }
    bool isShown() const override { return false; }
    void hideEditor() override { calls << u"Hide"_qs; }

    QStringList calls;
    clsTMTransacciones* bundles = nullptr;
};

class CompoundListWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::openMainWindowOnNewCompany(env, window, u"Empresa.nv1"_qs, ModuleSwitches::All, QSize(1200, 800));
        ASSERT_FALSE(HasFatalFailure());
        registerCompoundWindows();
        year = basMainSystem().gAnno->Year();
        documents().Connection()->executeScript(
            u"INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, LibroImpuesto, AppInventarios, CRLO)"
            " VALUES ('S1', 'Factura', 2, 1, 3, 0, 0), ('S9', 'Cargo', 2, 1, 0, 0, 0);"
            "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
            " VALUES ('       100', 'Alfa', 0, 0, '01', '00', '00');"
            "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('00', 'Contado', 0);"
            "INSERT OR REPLACE INTO Vendedor (Vendedor, Nombre) VALUES ('01', 'Oficina');"
            "DELETE FROM TipoTM;"
            "INSERT INTO TipoTM (Codigotm, Descripcion, hwnd, Owner, Codigo1, Codigo2) VALUES"
            " ('01', 'CON CARGOS', 1, 1, 'S1', 'S9'), ('09', 'OCULTO', 0, 1, 'S1', 'S9');"_qs);
        documents().TipoTransacciones().Refresh();
        documents().Cuentas().Refresh();
        documents().FormaPagos().Refresh();
        documents().Vendedores().Refresh();
        bundles().TipoTms().Refresh();
        march = store(u"01"_qs, QDate(year, 3, 5), 2);
        store(u"01"_qs, QDate(year, 4, 2), 0);
        store(u"09"_qs, QDate(year, 3, 9), 0);
        workingPeriod().setWorkingMonth(3);
        env.prompter->clear();
    }

    void TearDown() override
    {
        CompoundEditors::set({});
        if (window) {
            EXPECT_TRUE(window->close());
        }
    }

    clsTransacciones& documents() const { return clsTransacciones::of(*basMainSystem().gAnno); }
    clsTMTransacciones& bundles() const { return clsTMTransacciones::of(*basMainSystem().gAnno); }

    TMTransaccionPtr store(const QString& type, const QDate& date, int charges)
    {
        auto bundle = std::make_shared<clsTMTransaccion>();
        bundle->setCodigotm(bundles().TipoTms().Item(type));
        for (int i = 0; i <= charges; ++i) {
            auto document = std::make_shared<clsTransaccion>();
            document->setCONTROL(documents().GetCorrel());
            document->setCodigo(documents().TipoTransacciones().Item(i == 0 ? u"S1"_qs : u"S9"_qs));
            document->setNumero(QString::number(++number).rightJustified(8));
            document->setFecha(date);
            document->setCuenta(documents().Cuentas().Item(u"       100"_qs));
            document->setFormaPago(documents().FormaPagos().Item(u"00"_qs));
            document->setVendedor(documents().Vendedores().Item(u"01"_qs));
            document->setBodega(documents().Articulos().Bodegas().Item(u"01"_qs));
            document->setValorBruto(Currency::fromInt(10));
            // The invoice carries its charges' total, as the editor stores it.
            if (i == 0)
                document->setValorAjeno(Currency::fromInt(10 * charges));
            auto entry = std::make_shared<clsDetTMTransaccion>();
            entry->setCONTROL(document);
            bundle->DetTransacciones()->add(entry);
        }
        return bundles().add(bundle);
    }

    frmListFacturacionCargo* open()
    {
        window->menuItem(u"mnuMovFacturacionAjena"_qs)->trigger();
        return compoundList();
    }

    static QStringList column(const frmListFacturacionCargo& list, int column)
    {
        QStringList cells;
        for (int row = 0; row < list.rows().rowCount(); ++row)
            cells << list.rows().cell(row, column).trimmed();
        return cells;
    }

    static void selectTab(QTabBar& tabs, const QString& text)
    {
        for (int tab = 0; tab < tabs.count(); ++tab)
            if (tabs.tabText(tab) == text)
                tabs.setCurrentIndex(tab);
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    TMTransaccionPtr march;
    int year = 0;
    int number = 0;
};

TEST_F(CompoundListWindowTest, OpensFromTheMenuOneRowPerBundleByMonthAndType)
{
    frmListFacturacionCargo* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->windowTitle(), u"VENTAS"_qs);
    QStringList tabs;
    for (int tab = 0; tab < list->typeTabs()->count(); ++tab)
        tabs << list->typeTabs()->tabText(tab);
    EXPECT_EQ(tabs, (QStringList{u"Todos"_qs, u"CON CARGOS"_qs, u"OCULTO"_qs}));
    ASSERT_EQ(list->rows().rowCount(), 1) << "three documents, one bundle; the hidden type never lists";
    EXPECT_EQ(list->rows().row(0).cells,
              (QStringList{u"CON CARGOS"_qs, QDate(year, 3, 5).toString(u"dd/MM/yyyy"_qs), u"       1"_qs,
                           u"Oficina"_qs, u"Alfa"_qs, u"30.00"_qs}));

    selectTab(*list->monthTabs(), u"Todos"_qs);
    EXPECT_EQ(column(*list, 2), (QStringList{u"1"_qs, u"4"_qs}));
    selectTab(*list->typeTabs(), u"OCULTO"_qs);
    EXPECT_EQ(list->rows().rowCount(), 0);
}

TEST_F(CompoundListWindowTest, RowsFollowTheCollection)
{
    frmListFacturacionCargo* list = open();
    selectTab(*list->monthTabs(), u"Todos"_qs);
    ASSERT_EQ(list->rows().rowCount(), 2);
    // "Todos" takes a new bundle at once; another month does not.
    const auto may = store(u"01"_qs, QDate(year, 5, 1), 1);
    EXPECT_EQ(list->rows().rowCount(), 3);
    EXPECT_EQ(column(*list, 3), (QStringList(3, u"Oficina"_qs)));
    selectTab(*list->monthTabs(), u"Marzo"_qs);
    store(u"01"_qs, QDate(year, 6, 1), 0);
    EXPECT_EQ(column(*list, 2), QStringList{u"1"_qs});

    // Moved out of the month: dropped; voided: rewritten in place.
    auto moved = bundles().Item(march->ID());
    moved->DetTransacciones()->Item(1)->CONTROL()->setFecha(QDate(year, 7, 1));
    ASSERT_TRUE(bundles().Update(moved));
    EXPECT_EQ(list->rows().rowCount(), 0);
    selectTab(*list->monthTabs(), u"Mayo"_qs);
    ASSERT_EQ(bundles().Anular(bundles().Item(may->ID())), 1);
    EXPECT_EQ(list->rows().rowCount(), 1);
    EXPECT_EQ(column(*list, 4), QStringList{u"COMPROBANTE ANULADO"_qs}) << "shown voided at once";
    list->Refresh();
    EXPECT_EQ(column(*list, 4), QStringList{u"COMPROBANTE ANULADO"_qs}) << "and when read again";
    ASSERT_EQ(bundles().Remove(bundles().Item(may->ID())), 1);
    EXPECT_EQ(list->rows().rowCount(), 0);
}

TEST_F(CompoundListWindowTest, CommandsGoToTheEditor)
{
    frmListFacturacionCargo* list = open();
    list->Add();
    EXPECT_EQ(env.prompter->texts(), QStringList{u"Opción no disponible todavía"_qs});

    auto editor = std::make_shared<StandInCompoundEditor>();
    CompoundEditors::set([editor] { return editor.get(); });
    list = open();
    list->Add();
    selectTab(*list->typeTabs(), u"CON CARGOS"_qs);
    list->Add();
    list->selectKey(list->rows().keyAt(0));
    list->Edit();
    const QString id = QString::number(march->ID());
    EXPECT_EQ(editor->calls, (QStringList{u"Add:tab0"_qs, u"Add:i01"_qs, u"Edit:"_qs + id}));

    list->Copy();
    const auto& clipboard = *basMainSystem().gClipboard;
    ASSERT_EQ(clipboard.Count(), 1);
    EXPECT_EQ(clipboard.item(1).type, 5);
    EXPECT_TRUE(clipboard.item(1).holds<clsTMTransaccion>());
    EXPECT_FALSE(clipboard.item(1).holds<clsTransaccion>());

    list->Remove();
    EXPECT_EQ(list->rows().rowCount(), 0);
    EXPECT_EQ(bundles().Item(march->ID()), nullptr);
}

// The bag's values of `names`, as "name=value"; "name?" for a name the bag lacks.
QStringList bagValues(const std::shared_ptr<clsParameters>& bag, const QStringList& names)
{
    QStringList values;
    for (const QString& name : names) {
        const ParameterRef item = bag->Item(name);
        values << (item ? name + u'=' + item->Value().toString() : name + u'?');
    }
    return values;
}

TEST_F(CompoundListWindowTest, PrintsTheSelectedStoredBundlesOnTheirInvoiceLayout)
{
    auto printer = std::make_shared<RecordingDocumentPrinter>();
    const auto previous = setDocumentPrinter(printer);
    frmListFacturacionCargo* list = open();
    selectTab(*list->monthTabs(), u"Todos"_qs);
    list->listView()->selectAll();
    // The balance printed is the account's at print time.
    documents().Connection()->executeScript(u"UPDATE Cuentas SET SaldoCliente = -250000 WHERE Cuenta = '       100'"_qs);
    env.prompter->thenAnswer(Prompter::Answer::No).thenAnswer(Prompter::Answer::Yes);
    list->PrintDocument();
    const bool printedOnNo = !printer->forms.isEmpty();
    list->PrintDocument();
    setDocumentPrinter(previous);

    EXPECT_FALSE(printedOnNo);
    EXPECT_EQ(env.prompter->texts(), (QStringList{u"Esta seguro de imprimir"_qs, u"Esta seguro de imprimir"_qs}))
        << "no editor is needed to print a stored bundle";
    ASSERT_EQ(printer->forms.size(), 2);
    const QStringList header{u"NumeroFactura"_qs, u"NombreCliente"_qs, u"TotalGravado"_qs, u"TotalAjeno"_qs,
                             u"SaldoCliente"_qs, u"Gastos"_qs, u"CIF"_qs};
    const QStringList details{u"Rows"_qs, u"CodigoArticulo1"_qs, u"CXP_Cuenta1"_qs, u"CXP_Nombre1"_qs,
                              u"CXP_Total1"_qs, u"CXP_Total2"_qs, u"CXP_Total3"_qs};
    const PrintedForm& first = printer->forms.at(0);
    EXPECT_EQ(first.designForm, u"S1"_qs);
    EXPECT_EQ(bagValues(first.headers, header),
              (QStringList{u"NumeroFactura=       1"_qs, u"NombreCliente=Alfa"_qs, u"TotalGravado=10.00"_qs,
                           u"TotalAjeno=20.00"_qs, u"SaldoCliente=(25.00)"_qs, u"Gastos= "_qs, u"CIF=10.00"_qs}));
    EXPECT_EQ(bagValues(first.details, details),
              (QStringList{u"Rows= 2"_qs, u"CodigoArticulo1?"_qs, u"CXP_Cuenta1=       100"_qs, u"CXP_Nombre1=Alfa"_qs,
                           u"CXP_Total1=10.00"_qs, u"CXP_Total2=10.00"_qs, u"CXP_Total3?"_qs}));
    const PrintedForm& second = printer->forms.at(1);
    EXPECT_EQ(bagValues(second.headers, {u"NumeroFactura"_qs}), QStringList{u"NumeroFactura=       4"_qs});
    EXPECT_EQ(bagValues(second.details, {u"Rows"_qs, u"CXP_Cuenta1"_qs}), (QStringList{u"Rows= 0"_qs, u"CXP_Cuenta1?"_qs}));
    EXPECT_EQ(first.database, basMainSystem().gEmpresa->Database()) << "the layouts of the year's company";
}

TEST_F(CompoundListWindowTest, KeyboardOpensAndClosesAndTheTypeTabIsKept)
{
    auto editor = std::make_shared<StandInCompoundEditor>();
    CompoundEditors::set([editor] { return editor.get(); });
    frmListFacturacionCargo* list = open();
    selectTab(*list->typeTabs(), u"CON CARGOS"_qs);
    list->selectKey(list->rows().keyAt(0));
    QTest::keyClick(list->listView(), Qt::Key_Return);
    EXPECT_EQ(editor->calls, QStringList{u"Edit:"_qs + QString::number(march->ID())});
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(list->isShown());

    list = open();
    EXPECT_TRUE(list->isShown());
    EXPECT_EQ(list->typeTabs()->tabText(list->typeTabs()->currentIndex()), u"CON CARGOS"_qs);
}

}  // namespace
}  // namespace nv
