// Esc and then Enter in every document editor holding typed work, and F12
// and Enter on another year: the question keeps the work (it stays, or it is
// saved), and the document is still on screen; an editor left untouched
// closes unasked.
#include "app/program/tests/CompanyRoad.h"
#include "app/program/tests/RoadKeys.h"
#include "app/shell/MainSystem.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "controls/grid/Grid.h"
#include "controls/widgets/EditorFrame.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTransacciones.h"
#include "platform/prompts/Prompter.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ShopData.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>
#include <vector>

#include <gtest/gtest.h>

namespace nv {
namespace {

using namespace road;

struct EditorCase;

class UnsavedWorkRoad : public CompanyRoad {
protected:
    UnsavedWorkRoad() : CompanyRoad(QStringLiteral("Trabajo.nv1")) {}

    // Opens the case's editor with its work typed; the next question is answered as Enter does.
    void openAnsweringEnter(const EditorCase& c, QWidget*& editor);

    // A sale type, a purchase type, a cash box with an income concept, a
    // warehouse, a customer and an article in stock.
    void prepare() override
    {
        clsTransacciones& documents = clsTransacciones::of(*basMainSystem().gAnno);
        test::runScript(
            *documents.Connection(),
            QStringLiteral(
                "INSERT OR REPLACE INTO Flujo (Flujo, Nombre, TipoMovimiento, Enlace) VALUES ('01', 'Ventas', 1, 0);"
                "INSERT OR REPLACE INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('01', 'Caja', ' ', 1);"
                "INSERT OR REPLACE INTO Bodegas (Bodega, Nombre) VALUES ('02', 'Sala de ventas');"
                "INSERT OR REPLACE INTO FormasPago (FormaPago, Nombre, Dias) VALUES ('01', 'Contado', 0);"
                "INSERT OR REPLACE INTO TipoTransaccion (Codigo, Nombre, Naturaleza, AppVentas, Appcxc, Appcxp,"
                " AppInventarios, LibroImpuesto, AppContabilidad, DefFlujoEfectivo, Gui, CRLO, AppPercepcion, DefMaxLin)"
                " VALUES ('02', 'CREDITO FISCAL', 2, 1, 1, 0, 1, 2, 0, '01', 1, 0, 0, 0),"
                " ('CO', 'COMPRAS', 1, 0, 0, 1, 1, 1, 0, '01', 0, 0, 0, 0);"
                "INSERT OR REPLACE INTO Articulos (CodigoArticulo, Nombre, Tipo, CostoPromedio, Precio1, Exento,"
                " UseSerial, ExistenciaMinima, ExistenciaMaxima, Linea, Grupo, Marca) VALUES"
                " (printf('%14s', 'A1'), 'Libro', 1, 10000, 1000000, 0, 0, 0, 0, '00', '00', '00');"
                "INSERT OR REPLACE INTO ControlBodegas (CodigoArticulo, Bodega, Existencia)"
                " VALUES (printf('%14s', 'A1'), '02', 1000000);"
                "INSERT OR REPLACE INTO Cuentas (Cuenta, Nombre, NombreComercial, Direccion, SaldoCliente,"
                " SaldoProveedor, Vendedor, Zona, TipoCuenta, ListaPrecios, Clasificacion, CuentaCliente, Exento)"
                " VALUES ('       100', 'Ferreteria Sol', 'Ferreteria Sol', 'Centro', 0, 0, '00', '00', '00', 1, 1, ' ', 0);"));
        test::rereadMasters(documents);
    }
};

// The customer or supplier, then an article line in the grid.
void accountAndLine(QWidget& editor)
{
    tabTo(editor, QStringLiteral("txtCuenta"));
    type(QStringLiteral("100"));
    key(Qt::Key_Return);
    tabTo(editor, QStringLiteral("Grid1"));
    type(QStringLiteral("A1"));
    key(Qt::Key_Return);
}

// A second year for F12 to choose: the next one, made by its menu command.
void makeNextYear(frmMainSystem& main)
{
    const QString next = QString::number(basMainSystem().gAnno->Year() + 1);
    ModalScript modals;
    modals.then(QStringLiteral("frmdlgCrearAnnos"), [&next](QWidget& chooser) {
        auto* years = chooser.findChild<QComboBox*>(QStringLiteral("Combo1"));
        years->setCurrentIndex(years->findText(QStringLiteral("Contabilidad Año ") + next));
        chooser.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    targetRegistry().run(target::CreateNewYear, TargetCall{0, QString(), &main});
    EXPECT_EQ(modals.pending(), QStringList());
}

// F12 and the arrow to the year next to the current one, then Enter.
void chooseYearByKeys(Qt::Key arrow)
{
    key(Qt::Key_F12);
    key(arrow);
    key(Qt::Key_Return);
}

struct EditorCase {
    const char* name;
    const char* question;
    // Opens a new document; the editor.
    std::function<QWidget*(frmMainSystem&)> open;
    // Types into the open editor.
    std::function<void(QWidget&)> typeWork;
    // What the typed work shows.
    std::function<QString(QWidget&)> shown;
    const char* expected;
};

QString firstCode(QWidget& editor)
{
    auto* grid = editor.findChild<Grid*>(QStringLiteral("Grid1"));
    return grid ? grid->textmatrix(1, 1).trimmed() : QString();
}

const std::vector<EditorCase>& editorCases();

// Opens the case's editor and types its work into it, as the case shows it.
void openWithWork(const EditorCase& c, frmMainSystem& main, QWidget*& editor)
{
    editor = c.open(main);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    ASSERT_NE(editor, nullptr);
    c.typeWork(*editor);
    ASSERT_EQ(c.shown(*editor), QString::fromLatin1(c.expected)) << focusName().toStdString();
}

void UnsavedWorkRoad::openAnsweringEnter(const EditorCase& c, QWidget*& editor)
{
    openWithWork(c, *window, editor);
    ASSERT_FALSE(HasFatalFailure()) << env.prompter->texts().join(u'|').toStdString();
    env.prompter->clear();
    env.prompter->thenPressEnter();
}

TEST_F(UnsavedWorkRoad, EscThenEnterKeepsWhatWasTypedInEveryDocumentEditor)
{
    for (const EditorCase& c : editorCases()) {
        SCOPED_TRACE(c.name);
        QWidget* editor = nullptr;
        openAnsweringEnter(c, editor);
        ASSERT_FALSE(HasFatalFailure());
        key(Qt::Key_Escape);
        ASSERT_FALSE(env.prompter->texts().isEmpty());
        EXPECT_EQ(env.prompter->texts().first(), QString::fromUtf8(c.question));
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(c.shown(*editor), QString::fromLatin1(c.expected));
        auto* frame = qobject_cast<EditorFrame*>(editor);
        ASSERT_NE(frame, nullptr);
        frame->markClean();
        frame->hideWindow();
        settle(*window);
    }
    // Nothing typed was stored on the way.
    db::Connection& year = *clsTransacciones::of(*basMainSystem().gAnno).Connection();
    EXPECT_EQ(test::scalar(year, QStringLiteral("SELECT count(*) FROM Partidas WHERE Congra = 'Aporte'")).toInt64(), 0);
}

// F12 and Enter on another year with an editor open: typed work is asked
// about, and Enter ("Cancelar") keeps it on screen and the year as it was; an
// editor with nothing typed (its work saved or thrown away) closes without a word.
TEST_F(UnsavedWorkRoad, AnotherYearAsksAboutTypedWorkAndClosesAnEditorWithNone)
{
    makeNextYear(*window);
    ASSERT_FALSE(HasFatalFailure());
    settle(*window);
    window->setFocus();
    const int year = basMainSystem().gAnno->Year();
    for (const EditorCase& c : editorCases()) {
        SCOPED_TRACE(c.name);
        QWidget* editor = nullptr;
        openAnsweringEnter(c, editor);
        ASSERT_FALSE(HasFatalFailure());
        chooseYearByKeys(Qt::Key_Down);
        EXPECT_EQ(env.prompter->texts(), QStringList{EditorFrame::UnsavedQuestion});
        EXPECT_EQ(basMainSystem().gAnno->Year(), year);
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(c.shown(*editor), QString::fromLatin1(c.expected));

        auto* frame = qobject_cast<EditorFrame*>(editor);
        ASSERT_NE(frame, nullptr);
        frame->markClean();
        env.prompter->clear();
        chooseYearByKeys(Qt::Key_Down);
        EXPECT_EQ(env.prompter->texts(), QStringList()) << "nothing typed: nothing asked";
        EXPECT_EQ(basMainSystem().gAnno->Year(), year + 1);
        EXPECT_FALSE(editor->isVisible());
        chooseYearByKeys(Qt::Key_Up);
        ASSERT_EQ(basMainSystem().gAnno->Year(), year);
        settle(*window);
    }
}

QWidget* newCashDocument(frmMainSystem& main)
{
    ModalScript opening;
    opening.then(QStringLiteral("frmModuloEfectivo"), [](QWidget& chooser) {
        chooseByKeys(chooser, QStringLiteral("Combo2"), QStringLiteral("01 Ventas"));
        key(Qt::Key_Return);
    });
    menuPath(main, {QStringLiteral("&Movimientos"), QStringLiteral("&Efectivo")});
    QWidget* list = activeChild(main);
    if (!list)
        return nullptr;
    pressByKeys(*list, QStringLiteral("Adicionar"));
    settle(main);
    return activeChild(main);
}

QWidget* newJournalEntry(frmMainSystem& main)
{
    key(Qt::Key_F2, Qt::ControlModifier);
    QWidget* list = activeChild(main);
    if (!list)
        return nullptr;
    pressByKeys(*list, QStringLiteral("Adicionar"));
    return activeChild(main);
}

const std::vector<EditorCase>& editorCases()
{
    static const std::vector<EditorCase> cases{
        {"sale", "Esta seguro de Salir de facturacion",
         [](frmMainSystem& main) {
             QWidget* editor = nullptr;
             newDocumentByKeys(main, Qt::Key_F3, QStringLiteral("frmModuloVentas"),
                               {QStringLiteral("Combo3"), QStringLiteral("02 CREDITO FISCAL")},
                               {QStringLiteral("Combo2"), QStringLiteral("02 Sala de ventas")}, editor);
             return editor;
         },
         accountAndLine, firstCode, "A1"},
        {"purchase", "Esta seguro de Salir de transacciones",
         [](frmMainSystem& main) {
             QWidget* editor = nullptr;
             newDocumentByKeys(main, Qt::Key_F5, QStringLiteral("frmModuloTransacciones"),
                               {QStringLiteral("Combo2"), QStringLiteral("CO COMPRAS")},
                               {QStringLiteral("Combo1"), QStringLiteral("02 Sala de ventas")}, editor);
             return editor;
         },
         accountAndLine, firstCode, "A1"},
        {"cash", "Desea salir de efectivos", newCashDocument,
         [](QWidget& editor) {
             tabTo(editor, QStringLiteral("txtTotalAbono"));
             type(QStringLiteral("25"));
         },
         [](QWidget& editor) {
             auto* box = editor.findChild<QWidget*>(QStringLiteral("txtTotalAbono"));
             auto* text = box ? (qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box) : box->findChild<QLineEdit*>())
                              : nullptr;
             return text ? text->text() : QString();
         },
         "25"},
        // Its question is the one about saving: Enter answers "Cancelar", back to the entry.
        {"journal entry", "¿Desea guardar los cambios?", newJournalEntry,
         [](QWidget&) {
             for (int i = 0; i < 10 && !focusIsIn(QStringLiteral("TxtConGra")); ++i)
                 key(Qt::Key_Backtab, Qt::ShiftModifier);
             type(QStringLiteral("Aporte"));
         },
         [](QWidget& editor) {
             auto* general = editor.findChild<QPlainTextEdit*>(QStringLiteral("TxtConGra"));
             return general ? general->toPlainText() : QString();
         },
         "Aporte"},
    };
    return cases;
}

// An editor opened and left as it was proposed holds nothing to lose: Esc
// closes it at once, without a question, as the master editors do.
TEST_F(UnsavedWorkRoad, EscClosesAnUntouchedDocumentEditorAtOnce)
{
    for (const EditorCase& c : editorCases()) {
        SCOPED_TRACE(c.name);
        QWidget* editor = c.open(*window);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(editor->isVisible());
        env.prompter->clear();
        key(Qt::Key_Escape);
        settle(*window);
        EXPECT_EQ(env.prompter->texts(), QStringList());
        EXPECT_FALSE(editor->isVisible());
    }
}

}  // namespace
}  // namespace nv
