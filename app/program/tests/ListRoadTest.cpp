// The lists at the keyboard: the row a person sees selected is the one the
// commands act on, and a window opened from a list gives the keyboard back to
// it, on the record just saved.
#include "app/program/tests/CompanyRoad.h"
#include "app/program/tests/RoadKeys.h"
#include "app/program/tests/SweptLists.h"
#include "app/shell/MainSystem.h"
#include "app/shell/frmMainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/browsers/BrowserWindow.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "app/shell/Targets.h"
#include "app/shell/TargetRegistry.h"
#include "controls/lists/KeyedListView.h"
#include "controls/lists/SelectedRow.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/prompts/Prompter.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ShopData.h"
#include "testsupport/Workstations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <algorithm>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace nv {
namespace {

using namespace road;

class ListRoad : public CompanyRoad {
protected:
    ListRoad() : CompanyRoad(QStringLiteral("Lista.nv1")) {}

    // A workstation of a test only writes to the test's year file.
    void SetUp() override
    {
        if (test::workstationNumber() == 0)
            CompanyRoad::SetUp();
    }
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

    // Another workstation, a process of its own on the test's year file (or
    // on `file`), runs `change`.
    static void changeFromOtherWorkstation(const QString& change, const QString& file = {})
    {
        test::WorkstationsRun run;
        run.count = 1;
        run.values.insert(QStringLiteral("Year"), file.isEmpty() ? basMainSystem().gAnno->FileName() : file);
        run.values.insert(QStringLiteral("Change"), change);
        const QList<test::WorkstationEnd> ends = test::runWorkstations(run);
        ASSERT_TRUE(ends.size() == 1 && ends[0].finished && ends[0].exitCode == 0) << test::describe(ends).toStdString();
    }
    // What that workstation does, when the test runs as it.
    static void runAsOtherWorkstation()
    {
        test::runScript(*test::openYearAsWorkstation(test::workstationValue(QStringLiteral("Year"))),
                        test::workstationValue(QStringLiteral("Change")));
    }

    // A document of customer 100 for 400.00 on the working day, number 1, paid from cash box 01.
    static QString documentRow(const char* control, const char* type, const char* seller, const char* memo,
                               int balance)
    {
        return QStringLiteral("INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Vendedor,"
                              " CuentaEfectivo, Concepto, ValorBruto, ValorDescuento, ValorExento, ValorImpuesto,"
                              " ValorPercepcion, ValorAjeno, Saldo) VALUES ('%1', '%2', '       1', '%3',"
                              " '       100', '%4', '01', '%5', 40000, 0, 0, 0, 0, 0, %6);")
            .arg(QLatin1String(control), QLatin1String(type), workingPeriod().workingDate().toString(Qt::ISODate),
                 QLatin1String(seller), QLatin1String(memo))
            .arg(balance);
    }

    QString text(const QString& sqlOneValue) const
    {
        return test::scalar(*basMainSystem().gAnno->Connection(), sqlOneValue).textOr();
    }

    QWidget* activeChild() const { return road::activeChild(*window); }

    // Gives the command by keys (a command of the lists' context menu from
    // the menu); a window it opens modally is closed at once and named.
    QString pressRefused(QWidget& list, const char* command)
    {
        QString opened;
        QWidget* before = QApplication::activeModalWidget();
        // Watching the whole time: the keys to the command may run events before it opens anything.
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != before) {
                if (opened.isEmpty())
                    opened = modal->objectName();
                modal->close();
            }
        });
        closer.start(5);
        giveByKeys(list, command);
        closer.stop();
        return opened;
    }

    // A button's command by keys; a command no button gives, from the lists' context menu.
    void giveByKeys(QWidget& list, const char* command)
    {
        const QList<QAbstractButton*> buttons = list.findChildren<QAbstractButton*>();
        const bool onAButton = std::any_of(buttons.begin(), buttons.end(), [&](QAbstractButton* button) {
            return button->text().remove(u'&') == QLatin1String(command);
        });
        if (!onAButton)
            for (QAction* entry : window->ContextualBrowser()->actions())
                if (entry->text().remove(u'&') == QLatin1String(command)) {
                    entry->trigger();
                    settle(list);
                    return;
                }
        pressByKeys(list, QString::fromLatin1(command));
    }

    // The running sweep tried every command the table of swept lists names for it
    // ("window > command", sweptCommand).
    static void expectSweptEvery(const QSet<QString>& tried)
    {
        const QStringList named = sweptCommands(testing::UnitTest::GetInstance()->current_test_info()->name());
        EXPECT_FALSE(named.isEmpty()) << "the table of swept lists names none for this sweep";
        QStringList missing;
        for (const QString& command : named)
            if (!tried.contains(command))
                missing << command;
        EXPECT_TRUE(missing.isEmpty()) << "not tried: " << missing.join(u'|').toStdString();
    }

    // Delete on the focused list asks its question; Cancelar keeps the row.
    void expectDeleteAsksAndCancel()
    {
        env.prompter->clear();
        env.prompter->thenAnswer(Prompter::Answer::Cancel);
        key(Qt::Key_Delete);
        ASSERT_EQ(env.prompter->texts().size(), 1);
        EXPECT_TRUE(env.prompter->texts().front().startsWith(QStringLiteral("Desea eliminar este registro")))
            << env.prompter->texts().front().toStdString();
    }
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
        auto* list = optionListByKeys(options, QStringLiteral("Bodegas"));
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

// Another workstation changes the record of a row after the list showed it:
// a delete or void from the list is refused with the other-workstation
// message and the row shows the record as it is now; asked again, the
// command asks its question over what is shown now. Every kind of list:
// masters, the chart, the journal, documents and an option table.
TEST_F(ListRoad, ADeleteFromAListActsOnTheRowAsTheListShowedIt)
{
    if (test::workstationNumber() > 0)
        return runAsOtherWorkstation();
    const QString changed = SelectedRow::ChangedText;
    const auto otherWorkstation = [](const QString& change) { changeFromOtherWorkstation(change); };
    test::runScript(*basMainSystem().gAnno->Connection(),
                    QStringLiteral("INSERT OR REPLACE INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES ('A', 'Activo', 1);"
                                   "INSERT OR REPLACE INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento)"
                                   " VALUES ('Y001        ', 'CUENTA DOS', 'A', 2);"
                                   "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) VALUES"
                                   " ('ZP1', '       7', '3', '%1', 0, 0, 'Pago');")
                        .arg(workingPeriod().workingDate().toString(Qt::ISODate)));
    saleByKeys(*window, *env.prompter, QStringLiteral("02 CREDITO FISCAL"), QStringLiteral("02 Sala de ventas"),
               QStringLiteral("100"), 0, {{"A1", "1"}});
    settle(*window);
    key(Qt::Key_Escape);
    struct Case {
        const char* list;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* command;
        const char* shown;  // a cell of the row, before and after the change
        const char* now;
        const char* change;
        const char* stored;
    };
    const Case cases[] = {
        {"frmListCuentaClientes", Qt::Key_F7, Qt::NoModifier, "Eliminar", "Ferreteria Sol", "CAMBIO WS2",
         "UPDATE Cuentas SET Nombre = 'CAMBIO WS2' WHERE Cuenta = '       100'",
         "SELECT Nombre FROM Cuentas WHERE Cuenta = '       100'"},
        {"frmListArticulos", Qt::Key_F6, Qt::NoModifier, "Eliminar", "Libro", "Libro WS2",
         "UPDATE Articulos SET Nombre = 'Libro WS2' WHERE trim(CodigoArticulo) = 'A1'",
         "SELECT Nombre FROM Articulos WHERE trim(CodigoArticulo) = 'A1'"},
        {"frmListCuentaContable", Qt::Key_F2, Qt::NoModifier, "Eliminar", "CUENTA DOS", "CAMBIO WS2",
         "UPDATE Catalogo SET NombreCuenta = 'CAMBIO WS2' WHERE CodigoCuenta = 'Y001        '",
         "SELECT NombreCuenta FROM Catalogo WHERE CodigoCuenta = 'Y001        '"},
        {"frmListPartidaContable", Qt::Key_F2, Qt::ControlModifier, "Eliminar", "Pago", "Pago WS2",
         "UPDATE Partidas SET Congra = 'Pago WS2' WHERE CONTROL = 'ZP1'",
         "SELECT Congra FROM Partidas WHERE CONTROL = 'ZP1'"},
        {"frmListTransaccion", Qt::Key_F3, Qt::ControlModifier, "Eliminar", "1", "77",
         "UPDATE Transaccion SET Numero = '      77' WHERE trim(Numero) = '1'",
         "SELECT trim(Numero) FROM Transaccion WHERE trim(Numero) = '77'"},
        {"frmListTransaccion", Qt::Key_F3, Qt::ControlModifier, "Anular", "77", "78",
         "UPDATE Transaccion SET Numero = '      78' WHERE trim(Numero) = '77'",
         "SELECT trim(Numero) FROM Transaccion WHERE trim(Numero) = '78'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list << " " << c.command);
        key(c.key, c.modifiers);
        settle(*window);
        QWidget* list = activeChild();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->objectName(), QString::fromLatin1(c.list));
        auto* view = list->findChild<KeyedListView*>(QStringLiteral("ListView1"));
        ASSERT_NE(view, nullptr);
        // Numbers show padded, as stored.
        const auto shows = [&](int row, const char* cell) {
            const QStringList cells = view->rows().row(row).cells;
            return std::any_of(cells.begin(), cells.end(),
                               [&](const QString& shown) { return shown.trimmed() == QLatin1String(cell); });
        };
        const auto rowShowing = [&](const char* cell) {
            for (int row = 0; row < view->rows().rowCount(); ++row)
                if (shows(row, cell))
                    return row;
            return -1;
        };
        const int row = rowShowing(c.shown);
        ASSERT_GE(row, 0);
        view->setFocus();
        SelectedRow::select(*view, row);
        const QString rowKey = view->rows().keyAt(row);
        otherWorkstation(QString::fromLatin1(c.change));
        ASSERT_FALSE(HasFatalFailure());
        env.prompter->clear();
        env.prompter->thenAnswer(Prompter::Answer::No);
        pressByKeys(*list, QString::fromLatin1(c.command));
        EXPECT_EQ(env.prompter->texts(), QStringList{changed});
        const int now = view->rows().rowOf(rowKey);
        ASSERT_GE(now, 0);
        EXPECT_TRUE(shows(now, c.now))
            << view->rows().row(now).cells.join(u'|').toStdString();
        EXPECT_EQ(text(QString::fromLatin1(c.stored)), QString::fromLatin1(c.now));
        // Asked again over the row as it is now, the command asks its question.
        env.prompter->clear();
        env.prompter->thenAnswer(Prompter::Answer::No).thenAnswer(Prompter::Answer::Cancel);
        pressByKeys(*list, QString::fromLatin1(c.command));
        ASSERT_EQ(env.prompter->texts().size(), 1);
        EXPECT_NE(env.prompter->texts().front(), changed);
        EXPECT_EQ(text(QString::fromLatin1(c.stored)), QString::fromLatin1(c.now)) << "answered No";
        settle(*window);
        key(Qt::Key_Escape);
    }
    // The option tables: the warehouse renamed meanwhile stays, its row shows the new name.
    ModalScript modals;
    modals.then(QStringLiteral("frmOpenTablas"), [&](QWidget& options) {
        auto* list = optionListByKeys(options, QStringLiteral("Bodegas"));
        ASSERT_NE(list, nullptr);
        key(Qt::Key_End);
        ASSERT_EQ(list->currentItem()->text(0), QStringLiteral("02"));
        otherWorkstation(QStringLiteral("UPDATE Bodegas SET Nombre = 'Sala WS2' WHERE Bodega = '02'"));
        env.prompter->clear();
        pressByKeys(options, QStringLiteral("Eliminar"));
        EXPECT_EQ(env.prompter->texts(), QStringList{changed});
        ASSERT_NE(list->currentItem(), nullptr);
        EXPECT_EQ(list->currentItem()->text(1), QStringLiteral("Sala WS2"));
        // Delete asks as "Eliminar" does, over the row as it is now.
        expectDeleteAsksAndCancel();
        ASSERT_FALSE(HasFatalFailure());
        key(Qt::Key_Escape);
    });
    key(Qt::Key_F8);
    EXPECT_EQ(modals.pending(), QStringList());
    EXPECT_EQ(text(QStringLiteral("SELECT Nombre FROM Bodegas WHERE Bodega = '02'")), QStringLiteral("Sala WS2"));
}

// What a person decided on is the record as the list showed it, not only its
// cells: another workstation changes a column the list does not show (or
// deletes the record) after the list showed its row; every list's open,
// delete and void is refused with the list's message, the other's change
// kept, and asked again over the row as it is now, a delete or void asks its
// question.
TEST_F(ListRoad, EveryListRefusesARecordChangedOutOfSightSinceItShowedIt)
{
    if (test::workstationNumber() > 0)
        return runAsOtherWorkstation();
    const auto otherWorkstation = [](const QString& change) { changeFromOtherWorkstation(change); };
    QSet<QString> tried;
    test::runScript(*basMainSystem().gAnno->Connection(),
                    QStringLiteral("INSERT OR REPLACE INTO Tipos (TipoCuenta, Descripcion, Naturaleza) VALUES ('A', 'Activo', 1);"
                                   "INSERT OR REPLACE INTO Catalogo (CodigoCuenta, NombreCuenta, TipoCuenta, TipoMovimiento)"
                                   " VALUES ('Y001        ', 'CUENTA DOS', 'A', 2);"
                                   "INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) VALUES"
                                   " ('ZP1', '       7', '3', '%1', 0, 0, 'Pago');")
                        .arg(workingPeriod().workingDate().toString(Qt::ISODate)));
    saleByKeys(*window, *env.prompter, QStringLiteral("02 CREDITO FISCAL"), QStringLiteral("02 Sala de ventas"),
               QStringLiteral("100"), 0, {{"A1", "1"}});
    settle(*window);
    // A line of the sale, for a change to the lines alone.
    test::runScript(*basMainSystem().gAnno->Connection(),
                    QStringLiteral("INSERT INTO DetArticulos (CONTROL, CodigoArticulo, Bodega, Cantidad, PrecioCosto,"
                                   " PrecioVenta, Descuento, Naturaleza) SELECT CONTROL, 'A1', '02', 10000, 10000,"
                                   " 1000000, 0, 2 FROM Transaccion WHERE trim(Numero) = '1'"));
    key(Qt::Key_Escape);
    // A stock entry, for the inventory view's renumbering.
    test::runScript(*basMainSystem().gAnno->Connection(),
                    QStringLiteral("INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppInventarios, Gui)"
                                   " VALUES ('EN', 'ENTRADA', 1, 1, 0);"
                                   "INSERT INTO Transaccion (CONTROL, Codigo, Numero, Fecha, Cuenta, Bodega, Concepto,"
                                   " ValorBruto, ValorDescuento, ValorExento, ValorImpuesto, ValorPercepcion, ValorAjeno,"
                                   " Saldo) VALUES ('ZI1', 'EN', '      41', '%1', '       100', '02', 'Entrada', 0, 0,"
                                   " 0, 0, 0, 0, 0);")
                        .arg(workingPeriod().workingDate().toString(Qt::ISODate)));
    test::rereadMasters(clsTransacciones::of(*basMainSystem().gAnno));
    struct Case {
        const char* list;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* command;
        const char* shown;   // a cell of the row
        const char* change;  // to a column the list does not show
        const char* stored;  // what the change left, kept by the refusal
        const char* now;
    };
    const char* contacto = "SELECT Contacto FROM Cuentas WHERE Cuenta = '       100'";
    const char* precio = "SELECT Precio1 FROM Articulos WHERE trim(CodigoArticulo) = 'A1'";
    const char* concepto = "SELECT Concepto FROM Catalogo WHERE CodigoCuenta = 'Y001        '";
    const char* cheque = "SELECT Cheque FROM Partidas WHERE CONTROL = 'ZP1'";
    const char* referencia = "SELECT Referencia FROM Transaccion WHERE trim(Numero) = '1'";
    const Case cases[] = {
        {"frmListCuentaClientes", Qt::Key_F7, Qt::NoModifier, "Eliminar", "Ferreteria Sol",
         "UPDATE Cuentas SET Contacto = 'CAMBIO WS1' WHERE Cuenta = '       100'", contacto, "CAMBIO WS1"},
        {"frmListCuentaClientes", Qt::Key_F7, Qt::NoModifier, "Abrir", "Ferreteria Sol",
         "UPDATE Cuentas SET Contacto = 'OTRO WS1' WHERE Cuenta = '       100'", contacto, "OTRO WS1"},
        {"frmListArticulos", Qt::Key_F6, Qt::NoModifier, "Eliminar", "Libro",
         "UPDATE Articulos SET Precio1 = 1230000 WHERE trim(CodigoArticulo) = 'A1'", precio, "1230000"},
        {"frmListArticulos", Qt::Key_F6, Qt::NoModifier, "Abrir", "Libro",
         "UPDATE Articulos SET Precio1 = 1240000 WHERE trim(CodigoArticulo) = 'A1'", precio, "1240000"},
        {"frmListCuentaContable", Qt::Key_F2, Qt::NoModifier, "Eliminar", "CUENTA DOS",
         "UPDATE Catalogo SET Concepto = 'NOTA WS1' WHERE CodigoCuenta = 'Y001        '", concepto, "NOTA WS1"},
        {"frmListCuentaContable", Qt::Key_F2, Qt::NoModifier, "Abrir", "CUENTA DOS",
         "UPDATE Catalogo SET Concepto = 'NOTA 2 WS1' WHERE CodigoCuenta = 'Y001        '", concepto, "NOTA 2 WS1"},
        {"frmListPartidaContable", Qt::Key_F2, Qt::ControlModifier, "Eliminar", "Pago",
         "UPDATE Partidas SET Cheque = '4711' WHERE CONTROL = 'ZP1'", cheque, "4711"},
        {"frmListPartidaContable", Qt::Key_F2, Qt::ControlModifier, "Abrir", "Pago",
         "UPDATE Partidas SET Cheque = '4712' WHERE CONTROL = 'ZP1'", cheque, "4712"},
        {"frmListTransaccion", Qt::Key_F3, Qt::ControlModifier, "Eliminar", "1",
         "UPDATE Transaccion SET Referencia = 'REF WS1' WHERE trim(Numero) = '1'", referencia, "REF WS1"},
        {"frmListTransaccion", Qt::Key_F3, Qt::ControlModifier, "Anular", "1",
         "UPDATE Transaccion SET Referencia = 'REF 2 WS1' WHERE trim(Numero) = '1'", referencia, "REF 2 WS1"},
        {"frmListTransaccion", Qt::Key_F3, Qt::ControlModifier, "Abrir", "1",
         "UPDATE Transaccion SET Referencia = 'REF 3 WS1' WHERE trim(Numero) = '1'", referencia, "REF 3 WS1"},
        {"frmListTransaccion", Qt::Key_F3, Qt::ControlModifier, "Recodificar", "1",
         "UPDATE Transaccion SET Referencia = 'REF 4 WS1' WHERE trim(Numero) = '1'", referencia, "REF 4 WS1"},
        // Only the inventory view renumbers.
        {"frmListTransaccion", Qt::Key_F5, Qt::ControlModifier, "Cambiar Numero", "41",
         "UPDATE Transaccion SET Referencia = 'REF 5 WS1' WHERE CONTROL = 'ZI1'",
         "SELECT Referencia FROM Transaccion WHERE CONTROL = 'ZI1'", "REF 5 WS1"},
        {"frmListTransaccion", Qt::Key_F3, Qt::ControlModifier, "Anular", "1",
         "UPDATE DetArticulos SET TextCustom1 = 'LINEA WS1' WHERE CONTROL = (SELECT CONTROL FROM Transaccion"
         " WHERE trim(Numero) = '1')",
         "SELECT TextCustom1 FROM DetArticulos WHERE CONTROL = (SELECT CONTROL FROM Transaccion WHERE trim(Numero) = '1')",
         "LINEA WS1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list << " " << c.command << " " << c.change);
        key(c.key, c.modifiers);
        settle(*window);
        QWidget* list = activeChild();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->objectName(), QString::fromLatin1(c.list));
        tried << sweptCommand(list->objectName(), QString::fromLatin1(c.command));
        auto* view = list->findChild<KeyedListView*>(QStringLiteral("ListView1"));
        ASSERT_NE(view, nullptr);
        int row = -1;
        for (int at = 0; at < view->rows().rowCount() && row < 0; ++at)
            for (const QString& cell : view->rows().row(at).cells)
                if (cell.trimmed() == QLatin1String(c.shown))
                    row = at;
        ASSERT_GE(row, 0);
        view->setFocus();
        SelectedRow::select(*view, row);
        settle(*window);
        const QString rowKey = view->rows().keyAt(row);
        const QStringList cells = view->rows().row(row).cells;
        otherWorkstation(QString::fromLatin1(c.change));
        ASSERT_FALSE(HasFatalFailure());
        env.prompter->clear();
        EXPECT_EQ(pressRefused(*list, c.command), QString());
        EXPECT_EQ(env.prompter->texts(), QStringList{SelectedRow::ChangedText});
        EXPECT_EQ(activeChild(), list) << "nothing opened";
        EXPECT_EQ(text(QString::fromLatin1(c.stored)), QString::fromLatin1(c.now));
        ASSERT_GE(view->rows().rowOf(rowKey), 0);
        EXPECT_EQ(view->rows().row(view->rows().rowOf(rowKey)).cells, cells) << "the row as it is now";
        // Asked again over the row as it is now, a delete or void asks its question.
        if (QLatin1String(c.command) == QLatin1String("Eliminar") || QLatin1String(c.command) == QLatin1String("Anular")) {
            env.prompter->clear();
            env.prompter->thenAnswer(Prompter::Answer::No).thenAnswer(Prompter::Answer::Cancel);
            settle(*window);
            pressByKeys(*list, QString::fromLatin1(c.command));
            ASSERT_EQ(env.prompter->texts().size(), 1);
            EXPECT_NE(env.prompter->texts().front(), SelectedRow::ChangedText);
            EXPECT_EQ(text(QString::fromLatin1(c.stored)), QString::fromLatin1(c.now)) << "answered No";
        }
        settle(*window);
        key(Qt::Key_Escape);
        settle(*window);
    }
    // "Abrir" on a row whose record another workstation deleted says so and the row leaves the list.
    key(Qt::Key_F2);
    settle(*window);
    QWidget* chart = activeChild();
    ASSERT_NE(chart, nullptr);
    auto* view = chart->findChild<KeyedListView*>(QStringLiteral("ListView1"));
    ASSERT_NE(view, nullptr);
    const QString gone = BrowserWindow::rowKey(QStringLiteral("Y001        "));
    ASSERT_GE(view->rows().rowOf(gone), 0);
    view->setFocus();
    SelectedRow::select(*view, view->rows().rowOf(gone));
    settle(*window);
    otherWorkstation(QStringLiteral("DELETE FROM Catalogo WHERE CodigoCuenta = 'Y001        '"));
    ASSERT_FALSE(HasFatalFailure());
    env.prompter->clear();
    EXPECT_EQ(pressRefused(*chart, "Abrir"), QString());
    EXPECT_EQ(env.prompter->texts(), QStringList{SelectedRow::ChangedText});
    EXPECT_EQ(view->rows().rowOf(gone), -1);
    EXPECT_EQ(activeChild(), chart) << "nothing opened";
    key(Qt::Key_Escape);
    settle(*window);

    // The option tables: a warehouse whose location another workstation changed.
    ModalScript modals;
    modals.then(QStringLiteral("frmOpenTablas"), [&](QWidget& options) {
        auto* list = optionListByKeys(options, QStringLiteral("Bodegas"));
        ASSERT_NE(list, nullptr);
        key(Qt::Key_End);
        ASSERT_EQ(list->currentItem()->text(0), QStringLiteral("02"));
        for (const char* command : {"Eliminar", "Editar"}) {
            SCOPED_TRACE(command);
            tried << sweptCommand(options.objectName(), QString::fromLatin1(command));
            otherWorkstation(QStringLiteral("UPDATE Bodegas SET Ubicacion = '%1 WS1' WHERE Bodega = '02'")
                                 .arg(QLatin1String(command)));
            env.prompter->clear();
            EXPECT_EQ(pressRefused(options, command), QString());
            EXPECT_EQ(env.prompter->texts(), QStringList{SelectedRow::ChangedText});
            ASSERT_NE(list->currentItem(), nullptr);
            EXPECT_EQ(list->currentItem()->text(0), QStringLiteral("02"));
        }
        // Asked again, Delete asks its question over the warehouse as it is now.
        expectDeleteAsksAndCancel();
        ASSERT_FALSE(HasFatalFailure());
        key(Qt::Key_Escape);
    });
    key(Qt::Key_F8);
    EXPECT_EQ(modals.pending(), QStringList());
    EXPECT_EQ(text(QStringLiteral("SELECT Ubicacion FROM Bodegas WHERE Bodega = '02'")), QStringLiteral("Editar WS1"));
    expectSweptEvery(tried);
}

// The route day's cash list follows the rule of every list: a receipt another
// workstation changed out of sight after the list showed it is neither opened
// nor deleted, the person is told so, and asked again over the receipt as it
// is now, the delete asks its question.
TEST_F(ListRoad, TheRouteDaysCashListRefusesAReceiptChangedOutOfSightSinceItShowedIt)
{
    if (test::workstationNumber() > 0)
        return runAsOtherWorkstation();
    test::runScript(*basMainSystem().gAnno->Connection(),
                    QStringLiteral("INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, Appcxc, Gui)"
                                   " VALUES ('RC', 'Recibo', 1, 0, 2);"
                                   "INSERT OR REPLACE INTO Vendedor (Vendedor, Nombre) VALUES ('02', 'Rosa');"
                                   "%1")
                        .arg(documentRow("ZR1", "RC", "02", "Cobro ruta", 0)));
    test::rereadMasters(clsTransacciones::of(*basMainSystem().gAnno));
    window->menuItem(QStringLiteral("mnuCatLiquidacionvendedor"))->trigger();
    settle(*window);
    QWidget* day = activeChild();
    ASSERT_NE(day, nullptr);
    ASSERT_EQ(day->objectName(), QStringLiteral("frmOpenLiquidacion"));
    QSet<QString> tried;
    auto* warehouses = day->findChild<QComboBox*>(QStringLiteral("cmbBodegas"));
    warehouses->setCurrentIndex(warehouses->findText(QStringLiteral("Sala de ventas")));
    pressByKeys(*day, QStringLiteral("Abrir"));
    auto* list = day->findChild<QTreeWidget*>(QStringLiteral("ListView1"));
    ASSERT_EQ(list->topLevelItemCount(), 1);
    const QString referencia = QStringLiteral("SELECT Referencia FROM Transaccion WHERE CONTROL = 'ZR1'");
    for (const char* command : {"Eliminar", "Abrir"}) {
        SCOPED_TRACE(command);
        tried << sweptCommand(day->objectName(), QString::fromLatin1(command));
        changeFromOtherWorkstation(
            QStringLiteral("UPDATE Transaccion SET Referencia = '%1 WS1' WHERE CONTROL = 'ZR1'").arg(QLatin1String(command)));
        ASSERT_FALSE(HasFatalFailure());
        env.prompter->clear();
        list->setFocus();
        pressByKeys(*day, QString::fromLatin1(command));
        settle(*window);
        EXPECT_EQ(env.prompter->texts(), QStringList{SelectedRow::ChangedText});
        EXPECT_EQ(activeChild(), day) << "nothing opened";
        EXPECT_EQ(text(referencia), QStringLiteral("%1 WS1").arg(QLatin1String(command)));
        ASSERT_EQ(list->topLevelItemCount(), 1);
    }
    // Asked again, Delete asks the cash editor's question over the receipt as it is now.
    list->setFocus();
    env.prompter->clear();
    env.prompter->thenAnswer(Prompter::Answer::Cancel);
    key(Qt::Key_Delete);
    settle(*window);
    ASSERT_EQ(env.prompter->texts().size(), 1);
    EXPECT_NE(env.prompter->texts().front(), SelectedRow::ChangedText);
    EXPECT_EQ(text(referencia), QStringLiteral("Abrir WS1")) << "answered Cancelar";
    day->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    settle(*window);
    expectSweptEvery(tried);
}

// The lists of windows of their own follow the rule of every list: the
// charges invoices, the posting templates, the users and a user's roles
// neither open, delete nor void a record another workstation changed out of
// sight after the list showed it; the person is told and the change stays.
TEST_F(ListRoad, TheListsOfTheirOwnWindowsRefuseARecordChangedOutOfSightSinceTheyShowedIt)
{
    if (test::workstationNumber() > 0)
        return runAsOtherWorkstation();
    const std::shared_ptr<db::Connection>& company = basMainSystem().gEmpresa->Connection();
    const QString companyFile = basMainSystem().gEmpresa->FileName();
    test::runScript(*company,
                    QStringLiteral("INSERT INTO Estilos (Estilo, Nombre, Congra, ShowMe)"
                                   " VALUES ('05', 'Ventas', 'Venta', 1);"
                                   "INSERT INTO UserRoles ([User], Collection, Keyword, Status, Attrib, Filter)"
                                   " VALUES ('Supervisor', 'Zonas', '*', 1, 3, '');"));
    test::runScript(*basMainSystem().gAnno->Connection(),
                    QStringLiteral("DELETE FROM TipoTM;"
                                   "INSERT INTO TipoTM (Codigotm, Descripcion, hwnd, Owner, Codigo1, Codigo2)"
                                   " VALUES ('01', 'CON CARGOS', 1, 1, '02', '02');"
                                   "%1"
                                   "INSERT INTO TMTransaccion (ID, Codigotm, [User]) VALUES (1, '01', 'Supervisor');"
                                   "INSERT INTO DetTMTransaccion (ID, ID_TM, CONTROL) VALUES (1, 1, 'ZC1');")
                        .arg(documentRow("ZC1", "02", "00", "Cargo", 40000)));
    test::rereadMasters(clsTransacciones::of(*basMainSystem().gAnno));
    clsTMTransacciones::of(*basMainSystem().gAnno).TipoTms().Refresh();
    QSet<QString> tried;
    // Another workstation runs `change` on `file`; `command` is refused, opens nothing and the change stays.
    const auto refused = [&](QWidget& list, const char* command, const QString& change, const QString& file,
                             db::Connection& stored, const QString& storedNow, const QString& now) {
        SCOPED_TRACE(testing::Message() << list.objectName().toStdString() << " " << command);
        changeFromOtherWorkstation(change, file);
        ASSERT_FALSE(HasFatalFailure());
        env.prompter->clear();
        EXPECT_EQ(pressRefused(list, command), QString()) << "nothing opened";
        EXPECT_EQ(env.prompter->texts(), QStringList{SelectedRow::ChangedText});
        EXPECT_EQ(test::scalar(stored, storedNow).textOr(), now);
        tried << sweptCommand(list.objectName(), QString::fromLatin1(command));
    };

    window->menuItem(QStringLiteral("mnuMovFacturacionAjena"))->trigger();
    settle(*window);
    QWidget* charges = activeChild();
    ASSERT_NE(charges, nullptr);
    ASSERT_EQ(charges->objectName(), QStringLiteral("frmListFacturacionCargo"));
    auto* view = charges->findChild<KeyedListView*>(QStringLiteral("ListView1"));
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->rows().rowCount(), 1);
    for (const char* command : {"Abrir", "Eliminar", "Anular"}) {
        view->setFocus();
        SelectedRow::select(*view, 0);
        settle(*window);
        refused(*charges, command,
                QStringLiteral("UPDATE TMTransaccion SET [User] = '%1' WHERE ID = 1").arg(QLatin1String(command)),
                QString(), *basMainSystem().gAnno->Connection(),
                QStringLiteral("SELECT [User] FROM TMTransaccion WHERE ID = 1"), QString::fromLatin1(command));
    }
    key(Qt::Key_Escape);
    settle(*window);

    // In a list of the company file, the row of `code` current: "Abrir" and
    // "Eliminar" are refused over `change` (%1: the command) to what `stored` reads.
    const auto openAndDeleteRefused = [&](QWidget& list, const QString& code, const QString& change,
                                          const QString& stored) {
        auto* rows = list.findChild<QTreeWidget*>(QStringLiteral("ListView1"));
        ASSERT_NE(rows, nullptr);
        rows->setCurrentItem(rows->findItems(code, Qt::MatchExactly).value(0));
        ASSERT_NE(rows->currentItem(), nullptr);
        for (const char* command : {"Abrir", "Eliminar"})
            refused(list, command, change.arg(QLatin1String(command)), companyFile, *company, stored,
                    QString::fromLatin1(command));
    };
    ModalScript modals;
    modals.then(QStringLiteral("frmListEstilos"), [&](QWidget& templates) {
        openAndDeleteRefused(templates, QStringLiteral("05"),
                             QStringLiteral("UPDATE Estilos SET Congra = '%1' WHERE Estilo = '05'"),
                             QStringLiteral("SELECT Congra FROM Estilos WHERE Estilo = '05'"));
        templates.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    });
    TargetCall call;
    call.mainWindow = window.get();
    targetRegistry().run(target::ListEstilos, call);
    EXPECT_EQ(modals.pending(), QStringList());

    // The users, and from them the supervisor's roles.
    modals.then(QStringLiteral("frmListUsers"), [&](QWidget& users) {
        openAndDeleteRefused(users, QStringLiteral("Supervisor"),
                             QStringLiteral("UPDATE Users SET UserLast = '%1' WHERE [User] = 'Supervisor'"),
                             QStringLiteral("SELECT UserLast FROM Users WHERE [User] = 'Supervisor'"));
        users.findChild<QPushButton*>(QStringLiteral("Command6"))->click();
        users.findChild<QPushButton*>(QStringLiteral("Command4"))->click();
    });
    modals.then(QStringLiteral("frmOpenUserRoles"), [&](QWidget& roles) {
        auto* grid = roles.findChild<QTableWidget*>(QStringLiteral("vbalGrid1"));
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->rowCount(), 1);
        for (const char* command : {"Abrir", "Eliminar"})
            refused(roles, command,
                    QStringLiteral("UPDATE UserRoles SET Status = %1 WHERE [User] = 'Supervisor'")
                        .arg(QLatin1String(command) == QLatin1String("Abrir") ? 2 : 3),
                    companyFile, *company, QStringLiteral("SELECT Status FROM UserRoles WHERE [User] = 'Supervisor'"),
                    QLatin1String(command) == QLatin1String("Abrir") ? QStringLiteral("2") : QStringLiteral("3"));
        EXPECT_EQ(grid->rowCount(), 1);
        roles.findChild<QPushButton*>(QStringLiteral("cmdClose"))->click();
    });
    window->menuItem(QStringLiteral("mnuHerUsuarios"))->trigger();
    settle(*window);
    EXPECT_EQ(modals.pending(), QStringList());
    expectSweptEvery(tried);
}

// The lists whose commands are tool buttons (the sales list of the record
// list) and the serial query follow the rule of every list: a command over a
// row whose record another workstation changed or deleted out of sight since
// the list showed it opens, asks and changes nothing; the person is told so.
// "Corregir Serie" says it before it asks for the serial.
TEST_F(ListRoad, TheListsOfToolButtonsAndTheSerialQueryRefuseARecordChangedOutOfSight)
{
    if (test::workstationNumber() > 0)
        return runAsOtherWorkstation();
    test::runScript(*basMainSystem().gAnno->Connection(),
                    documentRow("ZS1", "02", "00", "Venta con serie", 40000)
                        + QStringLiteral(
                            "INSERT INTO DetArticulos (ID_DETARTICULO, CONTROL, CodigoArticulo, Bodega, Cantidad,"
                            " PrecioCosto, PrecioVenta, Descuento, Naturaleza) VALUES"
                            " (901, 'ZS1', 'A1', '02', 10000, 10000, 1000000, 0, 2);"
                            "INSERT INTO Series (ID_SERIE, CodigoArticulo, Serie, Existe, Bodega)"
                            " VALUES (1, 'A1', 'SN1', 0, '02');"
                            "INSERT INTO DetSeries (ID_DETSERIE, ID_DETARTICULO, ID_SERIE) VALUES (1, 901, 1);"));
    test::rereadMasters(clsTransacciones::of(*basMainSystem().gAnno));
    const QString referencia = QStringLiteral("SELECT Referencia FROM Transaccion WHERE CONTROL = 'ZS1'");
    QSet<QString> tried;
    // Another workstation runs `change`; `command` on `list` is refused, opens nothing and the change stays.
    const auto refused = [&](QWidget& list, const char* command, const QString& change, const QString& stored,
                             const QString& now) {
        SCOPED_TRACE(testing::Message() << list.objectName().toStdString() << " " << command);
        tried << sweptCommand(list.objectName(), QString::fromLatin1(command));
        changeFromOtherWorkstation(change);
        ASSERT_FALSE(HasFatalFailure());
        env.prompter->clear();
        EXPECT_EQ(pressRefused(list, command), QString()) << "nothing opened";
        EXPECT_EQ(env.prompter->texts(), QStringList{SelectedRow::ChangedText});
        EXPECT_EQ(text(stored), now);
    };

    TargetCall call;
    call.mainWindow = window.get();
    targetRegistry().run(target::ListFacturacion, call);
    settle(*window);
    QWidget* sales = activeChild();
    ASSERT_NE(sales, nullptr);
    ASSERT_EQ(sales->objectName(), QStringLiteral("frmListFacturacion"));
    auto* view = sales->findChild<KeyedListView*>();
    ASSERT_NE(view, nullptr);
    for (const char* command : {"Abrir", "Eliminar", "Anular", "Recodificar"}) {
        int row = -1;
        for (int at = 0; at < view->rows().rowCount() && row < 0; ++at)
            if (view->rows().keyAt(at).trimmed() == QStringLiteral("ZS1"))
                row = at;
        ASSERT_GE(row, 0) << view->rows().rowCount();
        view->setFocus();
        SelectedRow::select(*view, row);
        settle(*window);
        refused(*sales, command,
                QStringLiteral("UPDATE Transaccion SET Referencia = '%1 WS1' WHERE CONTROL = 'ZS1'").arg(QLatin1String(command)),
                referencia, QStringLiteral("%1 WS1").arg(QLatin1String(command)));
        EXPECT_EQ(activeChild(), sales) << "nothing opened";
    }
    // Ctrl+D and Delete ask as "Eliminar" does, Ctrl+D ahead of the main window's menu.
    for (const auto& [code, modifiers] :
         {std::pair{Qt::Key_D, Qt::ControlModifier}, std::pair{Qt::Key_Delete, Qt::NoModifier}}) {
        SCOPED_TRACE(code);
        view->setFocus();
        settle(*window);
        env.prompter->clear();
        env.prompter->thenAnswer(Prompter::Answer::No);
        key(code, modifiers);
        settle(*window);
        ASSERT_EQ(env.prompter->texts().size(), 1);
        EXPECT_NE(env.prompter->texts().front(), SelectedRow::ChangedText);
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM Transaccion WHERE CONTROL = 'ZS1'")), QStringLiteral("1"))
            << "answered No";
    }
    EXPECT_EQ(text(QStringLiteral("SELECT Codigo || Cuenta FROM Transaccion WHERE CONTROL = 'ZS1'")),
              QStringLiteral("02       100"))
        << "neither voided nor recoded";
    key(Qt::Key_Escape);
    settle(*window);

    // The serial query: the serial's row, then its movement in the sale.
    ModalScript modals;
    modals.then(QStringLiteral("frmLISTSeries"), [&](QWidget& query) {
        pressByKeys(query, QStringLiteral("Actualizar Lista"));
        auto* grid = query.findChild<QTableWidget*>(QStringLiteral("grdListSeries"));
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->rowCount(), 2) << "the serial and its movement";
        const auto onRow = [&](int row) {
            grid->setFocus();
            grid->setCurrentCell(row, 1);
            settle(query);
        };
        const QString remark = QStringLiteral("SELECT Remark1 FROM Series WHERE ID_SERIE = 1");
        for (const char* command : {"Serie Info", "Eliminar Serie"}) {
            onRow(0);
            refused(query, command,
                    QStringLiteral("UPDATE Series SET Remark1 = '%1 WS1' WHERE ID_SERIE = 1").arg(QLatin1String(command)),
                    remark, QStringLiteral("%1 WS1").arg(QLatin1String(command)));
            ASSERT_EQ(grid->rowCount(), 2) << "filled again";
        }
        // The sale changed, then deleted: told before "Ingrese la serie correcta" is asked.
        onRow(1);
        refused(query, "Corregir Serie",
                QStringLiteral("UPDATE Transaccion SET Referencia = 'Serie WS1' WHERE CONTROL = 'ZS1'"), referencia,
                QStringLiteral("Serie WS1"));
        ASSERT_EQ(grid->rowCount(), 2);
        onRow(1);
        refused(query, "Corregir Serie",
                QStringLiteral("DELETE FROM DetSeries; DELETE FROM DetArticulos; DELETE FROM Transaccion"),
                QStringLiteral("SELECT count(*) FROM Transaccion"), QStringLiteral("0"));
        EXPECT_EQ(grid->rowCount(), 0) << "the movement left the list";
        EXPECT_EQ(text(QStringLiteral("SELECT count(*) FROM Series")), QStringLiteral("1")) << "no serial was made";
        pressByKeys(query, QStringLiteral("Cerrar"));
    });
    targetRegistry().run(target::ConsultaSeries, call);
    EXPECT_EQ(modals.pending(), QStringList());
    expectSweptEvery(tried);
}

// Another workstation changes a column the list does not show while the
// question of a delete or void is up: the write compares the record with the
// version the list showed inside its own transaction, refuses in the list's
// words, keeps the other's change and shows the row as it is now.
TEST_F(ListRoad, ADeleteOrVoidRefusesARecordChangedElsewhereWhileItsQuestionWasUp)
{
    if (test::workstationNumber() > 0)
        return runAsOtherWorkstation();
    test::runScript(*basMainSystem().gAnno->Connection(),
                    QStringLiteral("INSERT INTO Partidas (CONTROL, Partida, Tipo, Fecha, Cargos, Abonos, Congra) VALUES"
                                   " ('ZP1', '       7', '3', '%1', 0, 0, 'Pago');")
                        .arg(workingPeriod().workingDate().toString(Qt::ISODate)));
    saleByKeys(*window, *env.prompter, QStringLiteral("02 CREDITO FISCAL"), QStringLiteral("02 Sala de ventas"),
               QStringLiteral("100"), 0, {{"A1", "1"}});
    settle(*window);
    key(Qt::Key_Escape);
    struct Case {
        const char* list;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* command;
        const char* shown;   // a cell of the row
        const char* change;  // to a column the list does not show
        const char* stored;  // what the change left, kept by the refusal
        const char* now;
    };
    // Answers only while the sale is stored and not voided.
    const char* referencia = "SELECT Referencia FROM Transaccion WHERE trim(Numero) = '1' AND Cuenta <> '0000000000'";
    const Case cases[] = {
        {"frmListTransaccion", Qt::Key_F3, Qt::ControlModifier, "Anular", "1",
         "UPDATE Transaccion SET Referencia = 'REF WS1' WHERE trim(Numero) = '1'", referencia, "REF WS1"},
        {"frmListTransaccion", Qt::Key_F3, Qt::ControlModifier, "Eliminar", "1",
         "UPDATE Transaccion SET Referencia = 'REF 2 WS1' WHERE trim(Numero) = '1'", referencia, "REF 2 WS1"},
        {"frmListPartidaContable", Qt::Key_F2, Qt::ControlModifier, "Eliminar", "Pago",
         "UPDATE Partidas SET Cheque = '4711' WHERE CONTROL = 'ZP1'", "SELECT Cheque FROM Partidas WHERE CONTROL = 'ZP1'",
         "4711"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.list << " " << c.command);
        key(c.key, c.modifiers);
        settle(*window);
        QWidget* list = activeChild();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->objectName(), QString::fromLatin1(c.list));
        auto* view = list->findChild<KeyedListView*>(QStringLiteral("ListView1"));
        ASSERT_NE(view, nullptr);
        int row = -1;
        for (int at = 0; at < view->rows().rowCount() && row < 0; ++at)
            for (const QString& cell : view->rows().row(at).cells)
                if (cell.trimmed() == QLatin1String(c.shown))
                    row = at;
        ASSERT_GE(row, 0);
        view->setFocus();
        SelectedRow::select(*view, row);
        settle(*window);
        const QString rowKey = view->rows().keyAt(row);
        const QStringList cells = view->rows().row(row).cells;
        env.prompter->clear();
        env.prompter->thenAnswerAfter([&] { changeFromOtherWorkstation(QString::fromLatin1(c.change)); },
                                      Prompter::Answer::Ok);
        pressByKeys(*list, QString::fromLatin1(c.command));
        settle(*window);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_EQ(env.prompter->texts().size(), 2) << env.prompter->texts().join(u'|').toStdString();
        EXPECT_NE(env.prompter->texts().front(), SelectedRow::ChangedText) << "the question";
        EXPECT_EQ(env.prompter->texts().back(), SelectedRow::ChangedText);
        EXPECT_EQ(text(QString::fromLatin1(c.stored)), QString::fromLatin1(c.now));
        ASSERT_GE(view->rows().rowOf(rowKey), 0);
        EXPECT_EQ(view->rows().row(view->rows().rowOf(rowKey)).cells, cells) << "the row as it is now";
        // Asked again, the command asks its question over the record as it is now.
        env.prompter->clear();
        env.prompter->thenAnswer(Prompter::Answer::Cancel);
        pressByKeys(*list, QString::fromLatin1(c.command));
        settle(*window);
        ASSERT_EQ(env.prompter->texts().size(), 1);
        EXPECT_NE(env.prompter->texts().front(), SelectedRow::ChangedText);
        key(Qt::Key_Escape);
        settle(*window);
    }
}

}  // namespace
}  // namespace nv
