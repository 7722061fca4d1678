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
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "security/SecurityTypes.h"
#include "testsupport/CompanyOpening.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace nv {
namespace {

// The list reached from the menu, with the program's own editor registered.
class CompoundYearEditorTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::openMainWindowOnNewCompany(env, window, u"Empresa.nv1"_qs);
        ASSERT_FALSE(HasFatalFailure());
        registerCompoundWindows();
        registerCompoundEditor();
        year = basMainSystem().gAnno->Year();
        documents().Connection()->executeScript(
            u"INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('01', 'Ventas', 1);"
            "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre) VALUES ('01', 'Caja');"
            "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('01', 'Central');"
            "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, LibroImpuesto, AppInventarios, CRLO,"
            " DefFlujoEfectivo) VALUES ('S1', 'Factura', 2, 1, 3, 0, 0, '01'), ('S9', 'Cargo', 2, 1, 0, 0, 0, '01');"
            "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, SaldoCliente, SaldoProveedor, Vendedor, Zona, TipoCuenta)"
            " VALUES ('       100', 'Alfa', 0, 0, '01', '00', '00');"
            "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('00', 'Contado', 0);"
            "INSERT OR REPLACE INTO Articulos (CodigoArticulo, Nombre, Tipo, Linea, Marca, Grupo)"
            " VALUES ('             A', 'Arandela', 1, '00', '00', '00');"
            "DELETE FROM TipoTM;"
            "INSERT INTO TipoTM (Codigotm, Descripcion, hwnd, Owner, Codigo1, Codigo2) VALUES"
            " ('01', 'CON CARGOS', 1, 1, 'S1', 'S9');"_qs);
        documents().Flujos().Refresh();
        documents().Efectivos().Refresh();
        documents().Bodegas().Refresh();
        documents().TipoTransacciones().Refresh();
        documents().Cuentas().Refresh();
        documents().FormaPagos().Refresh();
        documents().Articulos().Refresh();
        bundles().TipoTms().Refresh();
        workingPeriod().setWorkingMonth(3);
        env.prompter->clear();
    }

    void TearDown() override
    {
        // The shown editor asks before it lets the program close.
        env.prompter->clear();
        env.prompter->thenAnswer(Prompter::Answer::Yes);
        if (window) {
            EXPECT_TRUE(window->close()) << env.prompter->texts().join(u'|').toStdString();
        }
        CompoundEditors::set({});
    }

    clsTransacciones& documents() const { return clsTransacciones::of(*basMainSystem().gAnno); }
    clsTMTransacciones& bundles() const { return clsTMTransacciones::of(*basMainSystem().gAnno); }

    // A bundle whose invoice holds `lines` lines of article A and one charge.
    TMTransaccionPtr store(int lines)
    {
        auto bundle = std::make_shared<clsTMTransaccion>();
        bundle->setCodigotm(bundles().TipoTms().Item(u"01"_qs));
        for (int i = 0; i < 2; ++i) {
            auto document = std::make_shared<clsTransaccion>();
            document->setCONTROL(documents().GetCorrel());
            document->setCodigo(documents().TipoTransacciones().Item(i == 0 ? u"S1"_qs : u"S9"_qs));
            document->setNumero(u"      12"_qs);
            document->setFecha(QDate(year, 3, 5));
            document->setCuenta(documents().Cuentas().Item(u"       100"_qs));
            document->setFormaPago(documents().FormaPagos().Item(u"00"_qs));
            document->setBodega(documents().Bodegas().Item(u"01"_qs));
            document->setValorBruto(Currency::fromInt(10 * (i == 0 ? lines : 1)));
            for (int k = 0; i == 0 && k < lines; ++k) {
                auto line = std::make_shared<clsDetArticulo>();
                line->setCodigoArticulo(documents().Articulos().Item(u"             A"_qs));
                line->setCantidad(Currency::fromInt(k + 1));
                line->setPrecioVenta(10);
                document->TransaccionArticulos()->add(line);
            }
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

    static frmFacturacionCargo* editorWindow()
    {
        auto* editor = dynamic_cast<CompoundYearEditor*>(CompoundEditors::get());
        return editor ? editor->window() : nullptr;
    }

    test::ShellEnvironment env;
    std::unique_ptr<frmMainSystem> window;
    int year = 0;
};

TEST_F(CompoundYearEditorTest, AddOpensANewBundleAndEditShowsTheStoredLines)
{
    const TMTransaccionPtr stored = store(2);
    ASSERT_TRUE(stored);
    frmListFacturacionCargo* list = open();
    ASSERT_NE(list, nullptr);

    list->Add();
    frmFacturacionCargo* editor = editorWindow();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
    ASSERT_TRUE(editor->isShown());
    EXPECT_EQ(editor->windowTitle(), u"Facturación. [NUEVO REGISTRO]"_qs);
    EXPECT_TRUE(editor->lines().textmatrix(1, 1).isEmpty()) << "a new bundle has no lines";
    EXPECT_TRUE(editor->findChild<QLineEdit*>(u"txtCuenta"_qs)->text().isEmpty());

    list->selectKey(list->rows().keyAt(0));
    list->Edit();
    ASSERT_TRUE(editor->isShown());
    EXPECT_EQ(editor->lines().textmatrix(1, 1).trimmed(), u"A"_qs);
    EXPECT_EQ(editor->lines().textmatrix(1, 3), u"Arandela"_qs);
    EXPECT_EQ(editor->lines().textmatrix(2, 4).trimmed(), u"2.00"_qs);
    EXPECT_TRUE(editor->lines().textmatrix(3, 1).isEmpty());
    EXPECT_EQ(editor->findChild<QLineEdit*>(u"txtDocumento"_qs)->text(), u"      12"_qs);
    EXPECT_EQ(editor->findChild<QLineEdit*>(u"txtNombre"_qs)->text(), u"Alfa"_qs);
    EXPECT_EQ(editor->charges().rows().value(0).cuenta.trimmed(), u"100"_qs);
    EXPECT_EQ(editor->windowTitle(), u"Facturación "_qs) << "an unpaid bundle is editable";
}

// The newcomer's sales type "01" and purchase type "02", with the bundle type
// an earlier open made of the purchase: Adicionar says what is needed, and the
// sales type "03" saved while the list is open is usable at once.
TEST_F(CompoundYearEditorTest, WithoutASalesTypeUnderASalesCodeAddSaysWhatIsNeeded)
{
    documents().Connection()->executeScript(
        u"DELETE FROM TipoTM;"
        "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Gui, AppCompras, DefFlujoEfectivo) VALUES"
        " ('01', 'VENTAS', 2, 1, 0, '01'), ('02', 'COMPRAS', 1, 0, 1, '01');"
        "INSERT INTO TipoTM (Codigotm, Descripcion, hwnd, Owner, Codigo1, Codigo2) VALUES"
        " ('01', 'VENTAS CREDITO FISCAL', 1, 1, '02', '70');"_qs);
    documents().TipoTransacciones().Refresh();
    bundles().TipoTms().Refresh();
    frmListFacturacionCargo* list = open();
    ASSERT_NE(list, nullptr);

    list->Add();
    EXPECT_FALSE(editorWindow() && editorWindow()->isShown());
    ASSERT_EQ(env.prompter->texts().size(), 1);
    EXPECT_TRUE(env.prompter->texts().first().startsWith(u"Para facturar con cuenta ajena se necesita"_qs))
        << env.prompter->texts().first().toStdString();
    EXPECT_TRUE(env.errors->reports().isEmpty()) << env.errors->reports().first().description.toStdString();

    auto consumer = std::make_shared<clsTipoTransaccion>();
    consumer->setCodigo(u"03"_qs);
    consumer->setNombre(u"CONSUMIDOR FINAL"_qs);
    consumer->setNaturaleza(2);
    consumer->setGui(1);
    consumer->setDefFlujoEfectivo(documents().Flujos().Item(u"01"_qs));
    ASSERT_NE(documents().TipoTransacciones().add(consumer), nullptr);
    env.prompter->clear();
    list->Add();
    ASSERT_NE(editorWindow(), nullptr);
    EXPECT_TRUE(editorWindow()->isShown()) << env.prompter->texts().join(u'|').toStdString();
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

TEST_F(CompoundYearEditorTest, AVoucherRangeTypeShowsTheFirstAndTheLastNumber)
{
    frmListFacturacionCargo* list = open();
    ASSERT_NE(list, nullptr);
    list->Add();
    frmFacturacionCargo* editor = editorWindow();
    ASSERT_NE(editor, nullptr);
    const auto* label = editor->findChild<QLabel*>(u"lblDocumento"_qs);
    const auto* last = editor->findChild<QLineEdit*>(u"txtNumeroFin"_qs);
    EXPECT_EQ(label->text(), u"# Documento:"_qs);
    EXPECT_TRUE(last->isHidden());

    // Consumer sales with tax and the range flag; without the tax flag no range.
    for (const auto& [appImpuesto, range] : {std::pair{1, true}, std::pair{0, false}}) {
        documents().Connection()->executeScript(
            u"UPDATE TipoTransaccion SET UsaRangoCo = 1, AppImpuesto = %1 WHERE Codigo = 'S1';"_qs.arg(appImpuesto));
        documents().TipoTransacciones().Refresh();
        list->Add();
        ASSERT_TRUE(editor->isShown());
        EXPECT_EQ(label->text(), range ? u"# Inicial:"_qs : u"# Documento:"_qs) << appImpuesto;
        EXPECT_EQ(last->isHidden(), !range) << appImpuesto;
        EXPECT_EQ(editor->findChild<QLabel*>(u"lblNumeroFin"_qs)->isHidden(), !range);
    }
}

}  // namespace
}  // namespace nv
