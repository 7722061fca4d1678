// The lists at the keyboard: the row a person sees selected is the one the
// commands act on, and a window opened from a list gives the keyboard back to
// it, on the record just saved.
#include "app/program/tests/CompanyRoad.h"
#include "app/program/tests/RoadKeys.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "controls/lists/KeyedListView.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ShopData.h"

#include <QApplication>
#include <QTabBar>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace nv {
namespace {

using namespace road;

class ListRoad : public CompanyRoad {
protected:
    ListRoad() : CompanyRoad(QStringLiteral("Lista.nv1")) {}

    void prepare() override { storeShop(); }

    // A shop's few masters, stored as the option windows store them: a cash
    // box, two warehouses, a sale type served by the sales editor, a customer
    // and an article in stock.
    static void storeShop()
    {
        clsTransacciones& documents = clsTransacciones::of(*basMainSystem().gAnno);
        test::runScript(
            *documents.Connection(),
            QStringLiteral(
                "INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento) VALUES ('01', 'Ventas', 1);"
                "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('01', 'Caja', ' ', 1);"
                "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('02', 'Sala de ventas');"
                "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('01', 'Contado', 0);"
                "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, Appcxp,"
                " AppInventarios, LibroImpuesto, AppContabilidad, DefFlujoEfectivo, Gui, CRLO, AppPercepcion, DefMaxLin)"
                " VALUES ('02', 'CREDITO FISCAL', 2, 1, 1, 0, 1, 2, 0, '01', 1, 0, 0, 0);"
                "INSERT OR REPLACE INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, Precio1, Exento,"
                " UseSerial, ExistenciaMinima, ExistenciaMaxima, Linea, Grupo, Marca) VALUES"
                " ('A1', 'Libro', 1, 10000, 1000000, 0, 0, 0, 0, '00', '00', '00');"
                "INSERT OR REPLACE INTO ControlBodegas (CodigoArticulo, Bodega, Existencia) VALUES ('A1', '02', 1000000);"
                "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, NombreComercial, Direccion, SaldoCliente,"
                " SaldoProveedor, Vendedor, Zona, TipoCuenta, ListaPrecios, Clasificacion, CuentaCliente, Exento)"
                " VALUES ('       100', 'Ferreteria Sol', 'Ferreteria Sol', 'Centro', 0, 0, '00', '00', '00', 1, 1, ' ', 0);"));
        test::rereadMasters(documents);
    }

    QString text(const QString& sqlOneValue) const
    {
        return test::scalar(*basMainSystem().gAnno->Connection(), sqlOneValue).textOr();
    }

    QWidget* activeChild() const { return road::activeChild(*window); }
};

// The sales editor opened by "Adicionar" saves and closes: the keyboard is
// in the sales list again, on the document just saved, and the arrows move
// the selection from there.
TEST_F(ListRoad, ASavedSaleHandsTheKeyboardBackToItsListOnTheNewDocument)
{
    const auto controlOf = [&](const char* number) {
        return QStringLiteral("T") + text(QStringLiteral("SELECT CONTROL FROM Transaccion WHERE trim(Numero) = '%1'").arg(QLatin1String(number)));
    };
    for (const char* number : {"1", "2"}) {
        saleByKeys(*window, *env.prompter, QStringLiteral("02 CREDITO FISCAL"), QStringLiteral("02 Sala de ventas"),
                   QStringLiteral("100"), 0, {{"A1", "1"}});
        ASSERT_FALSE(controlOf(number).isEmpty()) << number << ": " << env.prompter->texts().join(u'|').toStdString();
        settle(*window);
        QWidget* list = activeChild();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->objectName(), QStringLiteral("frmListTransaccion"));
        auto* view = list->findChild<KeyedListView*>(QStringLiteral("ListView1"));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(focused(), view) << number << ": focus on " << focusName().toStdString();
        EXPECT_EQ(view->selectedKey(), controlOf(number)) << number;
    }
    key(Qt::Key_Up);
    auto* view = activeChild()->findChild<KeyedListView*>(QStringLiteral("ListView1"));
    EXPECT_EQ(view->selectedKey(), controlOf("1")) << "Up moves from the new document";
}

// In the option tables the list's row is selected as the list takes the
// keyboard, "Editar" opens the row selected, and after the save the list
// stays on it with the keyboard in it.
TEST_F(ListRoad, AnOptionListSelectsItsRowAndKeepsItAfterAnEdit)
{
    ModalScript modals;
    modals.then(QStringLiteral("frmOpenTablas"), [&](QWidget& options) {
        auto* tabs = options.findChild<QTabBar*>(QStringLiteral("TabStrip1"));
        ASSERT_NE(tabs, nullptr);
        for (int i = 0; i < tabs->count() && tabs->tabText(tabs->currentIndex()) != QStringLiteral("Bodegas"); ++i)
            key(Qt::Key_Tab, Qt::ControlModifier);
        ASSERT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("Bodegas"));
        tabTo(options, QStringLiteral("ListView1"));
        auto* list = options.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->topLevelItemCount(), 2);
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_TRUE(list->currentItem()->isSelected()) << "the row the list shows current is selected";
        key(Qt::Key_End);
        ASSERT_EQ(list->currentItem()->text(0), QStringLiteral("02"));
        modals.then(QStringLiteral("frmOPenBodegas"), [](QWidget&) {
            key(Qt::Key_End);
            type(QStringLiteral(" Norte"));
            key(Qt::Key_G, Qt::ControlModifier);
        });
        pressByKeys(options, QStringLiteral("Editar"));
        settle(options);
        EXPECT_EQ(focused(), list) << "focus on " << focusName().toStdString();
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(list->currentItem()->text(0), QStringLiteral("02")) << "the edited row stays current";
        EXPECT_TRUE(list->currentItem()->isSelected());
        key(Qt::Key_Escape);
    });
    key(Qt::Key_F8);
    EXPECT_EQ(modals.pending(), QStringList());
    settle(*window);
    EXPECT_EQ(text(QStringLiteral("SELECT Nombre FROM Bodegas WHERE Bodega = '02'")), QStringLiteral("Sala de ventas Norte"));
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
}

}  // namespace
}  // namespace nv

