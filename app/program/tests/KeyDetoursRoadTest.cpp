// Keys that must do what a person means in the window at hand, walked by keys
// from a new company: the editing keys of a text box and of an editor, the
// letter of a read-only document's "Cerrar", Tab through an option group, and
// the place a header box's rule sends the person on to.
#include "app/program/tests/CompanyRoad.h"
#include "app/program/tests/RoadKeys.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/frmMainSystem.h"
#include "controls/widgets/EditorFrame.h"
#include "datalayer/company/clsAnno.h"
#include "testsupport/ShopData.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace nv {
namespace {

using namespace road;

// A key as the window system delivers it: to the window first, where the
// shortcut map and the menus see it before the focused control does.
void screenKey(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* at = focused() ? focused() : QApplication::activeWindow();
    ASSERT_NE(at, nullptr) << "no window has the focus";
    ASSERT_NE(at->window()->windowHandle(), nullptr);
    QTest::keyClick(at->window()->windowHandle(), Qt::Key(k), modifiers);
}

class KeyDetours : public CompanyRoad {
protected:
    KeyDetours() : CompanyRoad(QStringLiteral("Tienda.nv1")) {}

    QWidget* activeChild() const { return road::activeChild(*window); }

    QString text(const QString& sqlOneValue) const
    {
        return test::scalar(*basMainSystem().gAnno->Connection(), sqlOneValue).textOr();
    }

    // F8, "Adicionar" on the document types: `fill` types the new type, Ctrl+G stores it.
    void addTypeByKeys(const std::function<void(QWidget&)>& fill)
    {
        ModalScript modals;
        modals.then(QStringLiteral("frmOpenTablas"), [&](QWidget& options) {
            modals.then(QStringLiteral("frmOpenTipoTransacciones"), [&](QWidget& type) {
                fill(type);
                key(Qt::Key_G, Qt::ControlModifier);
            });
            pressByKeys(options, QStringLiteral("Adicionar"));
            settle(options);
            key(Qt::Key_Escape);
        });
        key(Qt::Key_F8);
        EXPECT_EQ(modals.pending(), QStringList());
        settle(*window);
    }
};

// Ctrl+A selects a text box's text, in the journal entry's concept as in any
// box; on an option of the customer editor it opens no company file either.
TEST_F(KeyDetours, CtrlAInAnEditorIsTheEditorsNotTheMenusAbrir)
{
    key(Qt::Key_F2, Qt::ControlModifier);
    ASSERT_NE(activeChild(), nullptr);
    pressByKeys(*activeChild(), QStringLiteral("Adicionar"));
    QWidget* entry = activeChild();
    ASSERT_NE(entry, nullptr);
    // Round the window backwards: the lines' grid keeps Tab for its cells.
    for (int i = 0; i < 10 && !focusIsIn(QStringLiteral("TxtConGra")); ++i)
        key(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(focusIsIn(QStringLiteral("TxtConGra"))) << focusName().toStdString();
    type(QStringLiteral("Aporte"));
    screenKey(Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("Pago"));
    auto* general = entry->findChild<QPlainTextEdit*>(QStringLiteral("TxtConGra"));
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->toPlainText(), QStringLiteral("Pago"));
    EXPECT_TRUE(env.prompter->fileDialogs().isEmpty()) << "Abrir empresa opened";

    key(Qt::Key_F7);
    ASSERT_NE(activeChild(), nullptr);
    pressByKeys(*activeChild(), QStringLiteral("Adicionar"));
    QWidget* customer = activeChild();
    ASSERT_NE(customer, nullptr);
    type(QStringLiteral("100"));
    key(Qt::Key_Tab, Qt::ControlModifier);  // "Condiciones"
    tabTo(*customer, QStringLiteral("Option1"));
    screenKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_TRUE(env.prompter->fileDialogs().isEmpty()) << "Abrir empresa opened";
    EXPECT_TRUE(focusIsIn(QStringLiteral("Option1"))) << focusName().toStdString();
}

// A sale that a receipt has paid opens read only, with the focus on its
// "Cerrar": Alt+C closes it, and the menu Catalogos stays shut.
TEST_F(KeyDetours, AltCClosesAReadOnlySaleBeforeTheMenuCatalogos)
{
    test::fillShopData(*basMainSystem().gAnno, workingPeriod().workingDate());
    ASSERT_FALSE(HasFatalFailure());
    const QString sale = text(QStringLiteral("SELECT CONTROL FROM Transaccion WHERE Codigo = '02'"
                                             " AND trim(Numero) = '98765432'"));
    const QString receipt = text(QStringLiteral("SELECT CONTROL FROM Transaccion WHERE Codigo = 'RC'"));
    ASSERT_FALSE(sale.isEmpty() || receipt.isEmpty());
    test::runScript(*basMainSystem().gAnno->Connection(),
        QStringLiteral("INSERT INTO DetDocumentos (CONTROL, Fecha, Numero, SaldoAnterior, ValorTotal)"
                       " VALUES ('%1', '%2', '%3', 0, 10000)")
            .arg(receipt, workingPeriod().workingDate().toString(Qt::ISODate), sale));

    key(Qt::Key_F3, Qt::ControlModifier);
    QWidget* list = activeChild();
    ASSERT_NE(list, nullptr);
    // A new sale first: the editor's buttons are first shown after its opening
    // dialog, whose "Continuar" must not take the C of "Cerrar".
    ModalScript opening;
    opening.then(QStringLiteral("frmModuloVentas"), [](QWidget&) { key(Qt::Key_Return); });
    pressByKeys(*list, QStringLiteral("Adicionar"));
    ASSERT_EQ(opening.pending(), QStringList());
    settle(*window);
    QWidget* fresh = activeChild();
    ASSERT_TRUE(fresh && fresh != list);
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    screenKey(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu Catalogos opened over a new sale";
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    EXPECT_FALSE(fresh->isVisible());
    env.prompter->clear();
    settle(*window);

    tabTo(*list, QStringLiteral("ListView1"));
    auto* rows = list->findChild<QAbstractItemView*>(QStringLiteral("ListView1"));
    ASSERT_TRUE(rows && rows->model());
    const auto onTheSale = [&] {
        const QModelIndex at = rows->currentIndex();
        for (int column = 0; at.isValid() && column < rows->model()->columnCount(); ++column)
            if (at.siblingAtColumn(column).data().toString().trimmed() == u"98765432")
                return true;
        return false;
    };
    key(Qt::Key_Home);
    for (int i = 0; i < rows->model()->rowCount() && !onTheSale(); ++i)
        key(Qt::Key_Down);
    ASSERT_TRUE(onTheSale());
    pressByKeys(*list, QStringLiteral("Abrir"));
    settle(*window);
    QWidget* editor = activeChild();
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->windowTitle().contains(QStringLiteral("[Solo lectura]"))) << editor->windowTitle().toStdString();

    // Leaving a document is confirmed ("Esta seguro de Salir de facturacion").
    env.prompter->thenAnswer(Prompter::Answer::Yes);
    screenKey(Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the menu Catalogos opened";
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    EXPECT_FALSE(editor->isVisible());
}

// The option the person chose for one type keeps Qt's Tab stop; the next new
// type checks "Entrada": Tab rests on it, and the next Tab leaves the group.
TEST_F(KeyDetours, TabLeavesAnOptionGroupOnTheNextNewType)
{
    addTypeByKeys([](QWidget&) {
        type(QStringLiteral("SALIDAS"));
        key(Qt::Key_Tab);
        ASSERT_TRUE(focusIsIn(QStringLiteral("optEntrada"))) << focusName().toStdString();
        key(Qt::Key_Down);
        ASSERT_TRUE(focusIsIn(QStringLiteral("optSalida"))) << focusName().toStdString();
    });
    addTypeByKeys([](QWidget&) {
        type(QStringLiteral("ENTRADAS"));
        key(Qt::Key_Tab);
        EXPECT_TRUE(focusIsIn(QStringLiteral("optEntrada"))) << focusName().toStdString();
        key(Qt::Key_Tab);
        EXPECT_FALSE(focusIsIn(QStringLiteral("optEntrada")) || focusIsIn(QStringLiteral("optSalida")))
            << "Tab stays on " << focusName().toStdString();
    });
    EXPECT_EQ(text(QStringLiteral("SELECT group_concat(Nombre || ':' || Naturaleza, ',') FROM"
                                  " (SELECT * FROM TipoTransaccion WHERE Codigo IN ('01', '02') ORDER BY Codigo)")),
              QStringLiteral("SALIDAS:2,ENTRADAS:1"));
    EXPECT_TRUE(env.prompter->texts().isEmpty()) << env.prompter->texts().join(u'|').toStdString();
}

// A purchase whose supplier box is emptied goes back up the header to the
// terms of payment, by Enter as by Tab: the next key typed belongs there.
TEST_F(KeyDetours, AnEmptiedSupplierBoxSendsThePersonToTheTermsOfPayment)
{
    addTypeByKeys([](QWidget& dialog) {
        type(QStringLiteral("COMPRAS"));
        for (const char* box : {"chkCXP", "chkInventarios"}) {
            tabTo(dialog, QString::fromLatin1(box));
            key(Qt::Key_Space);
        }
    });
    for (const int leaving : {Qt::Key_Return, Qt::Key_Tab}) {
        QWidget* editor = nullptr;
        newDocumentByKeys(*window, Qt::Key_F5, QStringLiteral("frmModuloTransacciones"),
                          {QStringLiteral("Combo2"), QStringLiteral("01 COMPRAS")},
                          {QStringLiteral("Combo1"), QStringLiteral("01 Principal")}, editor);
        ASSERT_NE(editor, nullptr);
        tabTo(*editor, QStringLiteral("txtCuenta"));
        type(QStringLiteral("5"));
        key(Qt::Key_Backspace);
        key(leaving);
        EXPECT_TRUE(focusIsIn(QStringLiteral("cmbFormaPago"))) << leaving << ": " << focusName().toStdString();
        auto* frame = qobject_cast<EditorFrame*>(editor);
        ASSERT_NE(frame, nullptr);
        frame->markClean();
        frame->hideWindow();
        settle(*window);
    }
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

// Ctrl+F4 is the menu's "Efectivo" whichever child window is active: a child
// window's own close key never shadows it.
TEST_F(KeyDetours, CtrlF4OpensTheCashDocumentsOverAnActiveChildWindow)
{
    key(Qt::Key_F2, Qt::ControlModifier);
    QWidget* journal = activeChild();
    ASSERT_NE(journal, nullptr);
    screenKey(Qt::Key_F4, Qt::ControlModifier);
    settle(*window);
    QWidget* now = activeChild();
    ASSERT_NE(now, nullptr);
    EXPECT_NE(now, journal) << "Ctrl+F4 did not reach the menu";
    EXPECT_TRUE(journal->isVisible()) << "Ctrl+F4 closed the journal list";
    EXPECT_TRUE(env.errors->reports().isEmpty());
}

}  // namespace
}  // namespace nv
