// Mouse input reaches the window first, as it does from the screen.
#define QTEST_QPA_MOUSE_HANDLING

#include "app/catalogs/CatalogTargets.h"
#include "app/catalogs/LedgerCatalogDialogs.h"
#include "app/catalogs/SmallCatalogDialogs.h"
#include "app/catalogs/frmOpenTablas.h"
#include "app/catalogs/frmOpenTipoTransacciones.h"
#include "controls/widgets/WindowHelpers.h"
#include "app/catalogs/tests/CatalogsFixture.h"
#include "app/forms/CtrlDesingTool.h"
#include "app/forms/frmDesignTool.h"
#include "app/shell/MainSystem.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/CommandGate.h"
#include "controls/widgets/AutoText.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "datalayer/parties/clsCuentaClientes.h"
#include "datalayer/stock/clsArticulos.h"
#include "library/clsParameters.h"
#include "security/clsUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace nv::test {
namespace {

using Answer = Prompter::Answer;

// Error-service answers.
constexpr qint16 GoOn = 1;

class CatalogDialogs : public CatalogsTest {
protected:
    template <class T = QWidget>
    static T* child(const QWidget& window, const QString& name)
    {
        T* found = window.findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    static AutoText* box(const QWidget& window, const QString& name) { return child<AutoText>(window, name); }
    // The keyboard, as a person types into the focused control.
    static void type(const QString& text)
    {
        for (const QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
    }
    // Lets the window settle: active (the offscreen platform does not
    // activate a window shown again), with its focus on showing.
    static void settle(QWidget& window)
    {
        QApplication::processEvents();
        if (!window.isActiveWindow())
            QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    static bool focusIn(const QWidget& window, const QString& name)
    {
        const QWidget* control = window.findChild<QWidget*>(name);
        return control && (QApplication::focusWidget() == control || control->isAncestorOf(QApplication::focusWidget()));
    }
    void denyRight(const QString& action) const
    {
        const auto user = m_company.company().User();
        user->setRightAppend(action != u"Add");
        user->setRightEdit(action != u"Edit");
        user->setRightDelete(action != u"Del");
    }
    // The layout on which "Formulario" opens the print-form designer, which
    // is then closed; empty when no designer opens.
    static QString designedLayout(QPushButton& formButton)
    {
        auto program = std::make_shared<clsNorvanta>();
        auto values = std::make_shared<clsParameters>();
        auto value = std::make_shared<clsParameter>();
        value->setParName(QStringLiteral("NombreCliente"));
        value->setParType(3);
        values->add(value);
        program->setItemsDocument(values);
        const QScopedValueRollback<std::shared_ptr<clsNorvanta>> installed(basMainSystem().gNorvanta, program);
        QString layout;
        QTimer::singleShot(0, [&layout] {
            if (auto* designer = qobject_cast<forms::frmDesignTool*>(QApplication::activeModalWidget())) {
                layout = designer->canvas().layoutName();
                designer->done(0);
            }
        });
        formButton.click();
        return layout;
    }
    // Ends a dialog a step left open, so that a failing case cannot hang the run.
    void ensureClosed(QWidget& dialog) const
    {
        if (!dialog.isVisible())
            return;
        ADD_FAILURE() << "still open: " << dialog.objectName().toStdString();
        for (const auto& report : m_reporter->reports())
            ADD_FAILURE() << report.number << " " << report.description.toStdString() << " " << report.source.toStdString();
        m_prompter->thenAnswer(Answer::No);
        dialog.findChild<QPushButton*>(u"Command2"_qs)->click();
    }
    QList<qint32> reportedNumbers() const
    {
        QList<qint32> numbers;
        for (const auto& report : m_reporter->reports())
            numbers << report.number;
        return numbers;
    }
};

// One tab of the option tables window: its table and the name column.
struct TabCase {
    QString caption;
    QString table;
    QString codeColumn;
    QString nameColumn;
};

void selectRowNamed(QTreeWidget& list, const QString& name)
{
    const QList<QTreeWidgetItem*> found = list.findItems(name, Qt::MatchExactly, 1);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    list.setCurrentItem(found.first());
}

TEST_F(CatalogDialogs, EveryTabAddsEditsAndRemovesAnEntryByKeyboardFromTheMenu)
{
    const QList<TabCase> tables{
        {u"Transacciones"_qs, u"TipoTransaccion"_qs, u"Codigo"_qs, u"Nombre"_qs},
        {u"Efectivos"_qs, u"Efectivos"_qs, u"Efectivo"_qs, u"Nombre"_qs},
        {u"Vendedores"_qs, u"Vendedor"_qs, u"Vendedor"_qs, u"Nombre"_qs},
        {u"Bodegas"_qs, u"Bodegas"_qs, u"Bodega"_qs, u"Nombre"_qs},
        {u"Forma Pago"_qs, u"FormasPago"_qs, u"FormaPago"_qs, u"Nombre"_qs},
        {u"Flujos"_qs, u"Flujo"_qs, u"Flujo"_qs, u"Nombre"_qs},
        {u"Zonas"_qs, u"Zonas"_qs, u"Zona"_qs, u"Nombre"_qs},
        {u"Marcas"_qs, u"Marcas"_qs, u"Marca"_qs, u"Nombre"_qs},
        {u"Grupos"_qs, u"Grupos"_qs, u"Grupo"_qs, u"Nombre"_qs},
        {u"Lineas"_qs, u"Lineas"_qs, u"Linea"_qs, u"Nombre"_qs},
        {u"Tipo Clientes"_qs, u"TipoCuenta"_qs, u"TipoCuenta"_qs, u"Nombre"_qs},
        {u"Tipos Cuentas"_qs, u"Tipos"_qs, u"TipoCuenta"_qs, u"Descripcion"_qs},
    };
    registerCatalogTargets();
    // Rows written behind the chart's back.
    clsPartidas::of(m_company.year()).catalogo().TipoCuenta().Refresh();
    const auto stored = [this](const TabCase& tab, const QString& name) {
        return number(u"SELECT COUNT(*) FROM "_qs + tab.table + u" WHERE "_qs + tab.nameColumn + u" = '"_qs + name
                      + u"'"_qs);
    };
    onModal([&](QWidget& window) {
        auto* tabs = child<QTabBar>(window, u"TabStrip1"_qs);
        auto* list = child<QTreeWidget>(window, u"ListView1"_qs);
        EXPECT_EQ(window.windowTitle(), u"OPCIONES ");
        EXPECT_EQ(tabs->currentIndex(), 0);
        ASSERT_EQ(tabs->count(), tables.count());
        for (int i = 0; i < tabs->count(); ++i) {
            const TabCase& tab = tables[i];
            SCOPED_TRACE(tab.caption.toStdString());
            EXPECT_EQ(tabs->tabText(i), tab.caption);
            tabs->setCurrentIndex(i);
            EXPECT_EQ(list->topLevelItemCount(),
                      number(u"SELECT COUNT(*) FROM "_qs + tab.table));

            onModal([&](QWidget& dialog) {
                settle(dialog);
                EXPECT_TRUE(focusIn(dialog, u"txtNombre"_qs)) << "the focus starts in the description";
                type(u"Nuevo"_qs);
                m_prompter->thenAnswer(Answer::Cancel);
                key(Qt::Key_Escape);
                EXPECT_TRUE(dialog.isVisible()) << "Esc asks about the change; Cancel stays";
                key(Qt::Key_Return);
                EXPECT_TRUE(dialog.isVisible()) << "Enter moves on, never saves";
                EXPECT_FALSE(focusIn(dialog, u"txtNombre"_qs));
                key(Qt::Key_G, Qt::ControlModifier);
                ensureClosed(dialog);
            });
            child<QPushButton>(window, u"Command1"_qs)->click();
            EXPECT_EQ(stored(tab, u"Nuevo"_qs), 1);
            QStringList codes;
            for (int row = 0; row < list->topLevelItemCount(); ++row)
                codes << list->topLevelItem(row)->text(0);
            QStringList byCode = codes;
            byCode.sort(Qt::CaseInsensitive);
            EXPECT_EQ(codes, byCode) << "listed by code";
            selectRowNamed(*list, u"Nuevo"_qs);

            onModal([&](QWidget& dialog) {
                settle(dialog);
                box(dialog, u"txtNombre"_qs)->setText(QString());
                type(u"Otro"_qs);
                key(Qt::Key_G, Qt::ControlModifier);
                ensureClosed(dialog);
            });
            child<QPushButton>(window, u"Command2"_qs)->click();
            EXPECT_EQ(stored(tab, u"Otro"_qs), 1);
            EXPECT_EQ(stored(tab, u"Nuevo"_qs), 0);

            selectRowNamed(*list, u"Otro"_qs);
            m_prompter->thenAnswer(Answer::Cancel).thenAnswer(Answer::Ok);
            child<QPushButton>(window, u"Command3"_qs)->click();
            EXPECT_EQ(stored(tab, u"Otro"_qs), 1) << "Cancel keeps it";
            selectRowNamed(*list, u"Otro"_qs);
            child<QPushButton>(window, u"Command3"_qs)->click();
            EXPECT_EQ(stored(tab, u"Otro"_qs), 0);
            EXPECT_TRUE(list->findItems(u"Otro"_qs, Qt::MatchExactly, 1).isEmpty());
        }
        child<QPushButton>(window, u"Command4"_qs)->click();
    });
    RunMenuCommand(204, u"Opciones de catalogos"_qs);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(m_reporter->reports().isEmpty());
}

// The window opens on its list's selected row: Down moves to the next one and
// "Editar" edits the row aimed at, not the first.
TEST_F(CatalogDialogs, OptionsOpenOnTheListsSelectedRow)
{
    registerCatalogTargets();
    QString edited;
    QString aimed;
    onModal([&](QWidget& window) {
        settle(window);
        auto* list = child<QTreeWidget>(window, u"ListView1"_qs);
        ASSERT_GE(list->topLevelItemCount(), 2);
        EXPECT_TRUE(focusIn(window, u"ListView1"_qs));
        key(Qt::Key_Down);
        aimed = list->topLevelItem(1)->text(1);
        onModal([&](QWidget& dialog) {
            settle(dialog);
            edited = box(dialog, u"txtNombre"_qs)->text();
            key(Qt::Key_Escape);
            ensureClosed(dialog);
        });
        child<QPushButton>(window, u"Command2"_qs)->click();
        child<QPushButton>(window, u"Command4"_qs)->click();
    });
    RunMenuCommand(204, u"Opciones de catalogos"_qs);
    EXPECT_EQ(edited, aimed);
    EXPECT_FALSE(aimed.isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(CatalogDialogs, RefusalsAreToldAndLeaveTheTablesAsTheyWere)
{
    frmOpenZonas zones;
    zones.setCollection(documents().Cuentas().Zonas());
    frmOpenFormaPagos terms;
    terms.setCollection(documents().FormaPagos());
    const qint64 zonesBefore = number(u"SELECT COUNT(*) FROM Zonas"_qs);

    denyRight(u"Add"_qs);
    m_prompter->thenAnswer(Answer::Ok);
    zones.Add();
    EXPECT_FALSE(zones.isVisible());
    EXPECT_EQ(messages(), QStringList{u"No tiene suficientes derechos"_qs});

    // The payment terms open for everyone; the collection refuses the write.
    m_company.storeRights({false, true, true});
    onModal([&](QWidget& dialog) {
        box(dialog, u"txtNombre"_qs)->setText(u"Plazo especial"_qs);
        child<QPushButton>(dialog, u"Command1"_qs)->click();
        EXPECT_TRUE(dialog.isVisible()) << "left with the entries typed";
        child<QPushButton>(dialog, u"Command2"_qs)->click();
    });
    terms.Add();
    EXPECT_EQ(reportedNumbers().last(), qint32(0x80040208));
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM FormasPago WHERE Nombre = 'Plazo especial'"_qs), 0);

    // A zone some account names stays, and is told in plain words after the question, not as a program fault.
    const qsizetype reportedBefore = m_reporter->reports().size();
    m_prompter->thenAnswer(Answer::Ok);
    m_prompter->thenAnswer(Answer::Ok);
    zones.Remove(documents().Cuentas().Zonas().Item(u"01"_qs));
    EXPECT_EQ(messages().last(), u"El registro esta relacionado con otros registros"_qs);
    EXPECT_EQ(m_reporter->reports().size(), reportedBefore);
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM Zonas"_qs), zonesBefore);

    // A row deleted elsewhere: only the report.
    const int reports = int(m_reporter->reports().size());
    zones.Edit(nullptr);
    EXPECT_EQ(reportedNumbers().size(), reports + 1);
    EXPECT_EQ(reportedNumbers().last(), qint32(0x8004020E));
    EXPECT_FALSE(zones.isVisible());
}

TEST_F(CatalogDialogs, ARefusedSaveLeavesTheCachedEntryEqualToItsRow)
{
    frmOpenZonas zones;
    clsZonas& table = documents().Cuentas().Zonas();
    zones.setCollection(table);
    m_company.storeRights({true, false, true});
    onModal([&](QWidget& dialog) {
        box(dialog, u"txtNombre"_qs)->setText(u"Sur"_qs);
        child<QPushButton>(dialog, u"Command1"_qs)->click();
        ASSERT_TRUE(dialog.isVisible());
        child<QPushButton>(dialog, u"Command2"_qs)->click();
    });
    zones.Edit(table.Item(u"01"_qs));
    EXPECT_EQ(reportedNumbers(), QList<qint32>{qint32(0x80040209)});
    QString cached;
    for (const auto& zone : table)
        if (zone->Zona() == u"01")
            cached = zone->Nombre();
    EXPECT_EQ(cached, u"Centro");
    EXPECT_EQ(text(u"SELECT Nombre FROM Zonas WHERE Zona = '01'"_qs), u"Centro");
}

TEST_F(CatalogDialogs, AnUnknownAccountHoldsTheClickOnGuardarOnce)
{
    frmOpenLineas lines;
    lines.setCollection(documents().Articulos().Lineas());
    onModal([&](QWidget& dialog) {
        settle(dialog);
        box(dialog, u"txtNombre"_qs)->setText(u"Pinturas"_qs);
        box(dialog, u"txtCuenta2"_qs)->setFocus();
        ASSERT_TRUE(focusIn(dialog, u"txtCuenta2"_qs));
        box(dialog, u"txtCuenta2"_qs)->setText(QString());
        type(u"1101"_qs);
        key(Qt::Key_Tab);
        EXPECT_EQ(child<QLineEdit>(dialog, u"txtNombreCuenta2"_qs)->text(), u"Caja");
        EXPECT_TRUE(child<QLineEdit>(dialog, u"txtNombreCuenta1"_qs)->text().isEmpty()) << "row 1 untouched";

        box(dialog, u"txtCuenta3"_qs)->setFocus();
        box(dialog, u"txtCuenta3"_qs)->setText(QString());
        type(u"9999"_qs);
        m_prompter->thenAnswer(Answer::Ok);
        QTest::mouseClick(child<QPushButton>(dialog, u"Command1"_qs), Qt::LeftButton);
        settle(dialog);
        EXPECT_TRUE(dialog.isVisible()) << "the click is held";
        EXPECT_EQ(messages(), QStringList{u"La cuenta no existe"_qs});
        EXPECT_TRUE(focusIn(dialog, u"txtCuenta3"_qs)) << "the focus stays in the emptied box";
        EXPECT_TRUE(box(dialog, u"txtCuenta3"_qs)->text().isEmpty());
        QTest::mouseClick(child<QPushButton>(dialog, u"Command1"_qs), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
    });
    lines.Add();
    EXPECT_EQ(text(u"SELECT trim(Cuenta2) || '|' || Cuenta3 || '|' FROM Lineas WHERE Nombre = 'Pinturas'"_qs),
              u"1101|            |");
}

TEST_F(CatalogDialogs, SalespersonCodesPastNinetyNineMayBeTypedButNotLeftBlank)
{
    struct Case {
        QString highest;
        QString proposed;
        bool typed;
    };
    const QList<Case> cases{{u"05"_qs, u"06"_qs, false}, {u"98"_qs, u"99"_qs, true}, {u"99"_qs, u"A1"_qs, true},
                            {u"A9"_qs, u"B0"_qs, true}};
    frmOpenVendedores salespeople;
    clsVendedores& table = documents().Vendedores();
    salespeople.setCollection(table);
    for (const Case& c : cases) {
        sql(u"INSERT INTO Vendedor (Vendedor, Nombre) VALUES ('"_qs + c.highest + u"', 'x')"_qs);
        table.Refresh();
        onModal([&](QWidget& dialog) {
            EXPECT_EQ(box(dialog, u"txtCodigo"_qs)->text(), c.proposed) << c.highest.toStdString();
            EXPECT_EQ(box(dialog, u"txtCodigo"_qs)->isEnabled(), c.typed) << c.highest.toStdString();
            child<QPushButton>(dialog, u"Command2"_qs)->click();
        });
        salespeople.Add();
    }
    onModal([&](QWidget& dialog) {
        settle(dialog);
        m_prompter->thenAnswer(Answer::Ok);
        box(dialog, u"txtCodigo"_qs)->setText(u"  "_qs);
        box(dialog, u"txtNombre"_qs)->setText(u"Ana"_qs);
        child<QPushButton>(dialog, u"Command1"_qs)->click();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(focusIn(dialog, u"txtCodigo"_qs));
        box(dialog, u"txtCodigo"_qs)->setText(u"z"_qs);
        child<QPushButton>(dialog, u"Command1"_qs)->click();
    });
    salespeople.Add();
    EXPECT_EQ(messages().last(), u"Debe ingresar el codigo del vendedor");
    EXPECT_EQ(text(u"SELECT Vendedor FROM Vendedor WHERE Nombre = 'Ana'"_qs), u"z");
}

TEST_F(CatalogDialogs, AWarehouseComesAndGoesWithItsStockRows)
{
    sql(u"INSERT INTO Articulos (CodigoArticulo, Nombre, Tipo, Linea, Marca, Grupo)"
        " VALUES ('             A', 'Arandela', 1, '00', '00', '00'), ('             B', 'Broca', 1, '00', '00', '00')"_qs);
    frmOPenBodegas warehouses;
    clsBodegas& table = documents().Articulos().Bodegas();
    warehouses.setCollection(table);
    onModal([&](QWidget& dialog) {
        EXPECT_EQ(box(dialog, u"txtCodigo"_qs)->text(), u"03");
        box(dialog, u"txtNombre"_qs)->setText(u"Sur"_qs);
        box(dialog, u"txtUbicacion"_qs)->setText(u"Km 5"_qs);
        child<QLineEdit>(dialog, u"TxtIDContable"_qs)->setText(u"S"_qs);
        child<QPushButton>(dialog, u"Command1"_qs)->click();
    });
    warehouses.Add();
    EXPECT_EQ(text(u"SELECT Nombre || Ubicacion || IDContab FROM Bodegas WHERE Bodega = '03'"_qs), u"SurKm 5S");
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM ControlBodegas WHERE Bodega = '03'"_qs), 2);

    m_prompter->thenAnswer(Answer::Ok);
    warehouses.Remove(table.Item(u"03"_qs));
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM Bodegas WHERE Bodega = '03'"_qs), 0);
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM ControlBodegas WHERE Bodega = '03'"_qs), 0);
    EXPECT_TRUE(m_reporter->reports().isEmpty());
}

TEST_F(CatalogDialogs, DaysAreCheckedBeforeTheWriteAndRoundHalfToEven)
{
    struct Case {
        QString typed;
        int steps;  // spinner clicks, up when positive
        qint64 stored;
    };
    const QList<Case> cases{{u"4.5"_qs, 0, 4}, {u"5.5"_qs, 0, 6}, {u""_qs, -1, -1}, {u"29"_qs, 2, 31},
                            {u"99999"_qs, 0, -100}, {u"."_qs, 0, -100}};
    frmOpenFormaPagos terms;
    terms.setCollection(documents().FormaPagos());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        onModal([&](QWidget& dialog) {
            settle(dialog);
            box(dialog, u"txtNombre"_qs)->setText(c.typed);
            box(dialog, u"txtDias"_qs)->setText(c.typed);
            for (int i = 0; i < std::abs(c.steps); ++i)
                child<QAbstractButton>(dialog, c.steps > 0 ? u"UpDown1_Up"_qs : u"UpDown1_Down"_qs)->click();
            child<QPushButton>(dialog, u"Command1"_qs)->click();
            if (dialog.isVisible()) {
                EXPECT_TRUE(focusIn(dialog, u"txtDias"_qs));
                child<QPushButton>(dialog, u"Command2"_qs)->click();
            }
            if (dialog.isVisible()) {
                m_prompter->thenAnswer(Answer::No);
                child<QPushButton>(dialog, u"Command2"_qs)->click();
            }
        });
        terms.Add();
        const QString stored =
            text(u"SELECT COALESCE(MAX(Dias), -100) FROM FormasPago WHERE Nombre = '"_qs + c.typed + u"'"_qs);
        EXPECT_EQ(stored.toLongLong(), c.stored);
    }
    EXPECT_EQ(reportedNumbers(), (QList<qint32>{6, 13}));
}

TEST_F(CatalogDialogs, OptionsKeepTheirChoiceUntilTheCloseBoxEndsTheDialog)
{
    frmOpenTablas window;
    QPointer<frmOpenFlujos> concepts = new frmOpenFlujos(&window);
    concepts->setCollection(documents().Flujos());
    onModal([&](QWidget& dialog) {
        EXPECT_TRUE(child<QRadioButton>(dialog, u"Option1"_qs)->isChecked()) << "Ingreso on the first use";
        child<QRadioButton>(dialog, u"Option2"_qs)->setChecked(true);
        box(dialog, u"txtNombre"_qs)->setText(u"Pagos"_qs);
        child<QPushButton>(dialog, u"Command1"_qs)->click();
    });
    concepts->Add();
    EXPECT_EQ(number(u"SELECT TipoMovimiento FROM Flujo WHERE Nombre = 'Pagos'"_qs), 2);
    onModal([&](QWidget& dialog) {
        EXPECT_TRUE(child<QRadioButton>(dialog, u"Option2"_qs)->isChecked()) << "the last choice";
        EXPECT_FALSE(child<QCheckBox>(dialog, u"Check1"_qs)->isChecked());
        dialog.close();
    });
    concepts->Add();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(concepts.isNull()) << "the close box ends the dialog";
}

TEST_F(CatalogDialogs, ACashAccountShowsItsBalanceOpensItsFormAndLeavesItsCountersAlone)
{
    sql(u"INSERT INTO Efectivos (Efectivo, Nombre, Tipo, Saldo, Correlativo0, Cuenta1)"
        " VALUES ('05', 'Tarjeta', 3, 12345000, '17', '1101        ')"_qs);
    clsEfectivos& table = documents().Efectivos();
    table.Refresh();
    frmOpenEfectivos accounts;
    accounts.setCollection(table);
    onModal([&](QWidget& dialog) {
        EXPECT_EQ(child<QLineEdit>(dialog, u"txtSaldo"_qs)->text(), u"1,234.50");
        EXPECT_EQ(child<QLineEdit>(dialog, u"txtNombreCuenta1"_qs)->text(), u"Caja");
        EXPECT_TRUE(child<QRadioButton>(dialog, u"Option3"_qs)->isChecked());
        EXPECT_FALSE(child<QRadioButton>(dialog, u"Option3"_qs)->isEnabled());
        EXPECT_EQ(designedLayout(*child<QPushButton>(dialog, u"cmdFormulario"_qs)), u"0005");
        sql(u"UPDATE Efectivos SET Correlativo0 = '18'"_qs);
        child<QPushButton>(dialog, u"Command1"_qs)->click();
    });
    accounts.Edit(table.Item(u"05"_qs));
    EXPECT_EQ(text(u"SELECT Tipo || ' ' || Correlativo0 FROM Efectivos WHERE Efectivo = '05'"_qs), u"3 18");
    EXPECT_EQ(text(u"SELECT Saldo FROM Efectivos WHERE Efectivo = '05'"_qs), u"1234.5");
}

// A journal entry carries 12 characters of a cash box's bank account number:
// a longer number is told as it is typed, once, and what is typed is kept.
TEST_F(CatalogDialogs, ABankNumberLongerThanTheEntriesCarryIsToldWhenTyped)
{
    sql(u"INSERT INTO Efectivos (Efectivo, Nombre, Cuenta, Tipo) VALUES ('06', 'Banco', '123456789012345', 2)"_qs);
    clsEfectivos& table = documents().Efectivos();
    table.Refresh();
    const struct {
        QString typed;
        bool told;
    } cases[] = {{u"123456789012"_qs, false}, {u"1234567890123"_qs, true}, {u"123456789012345"_qs, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        frmOpenEfectivos accounts;
        accounts.setCollection(table);
        onModal([&](QWidget& dialog) {
            settle(dialog);
            const qsizetype before = messages().size();
            // The stored number passed by the focus is not told again.
            box(dialog, u"txtCuenta"_qs)->setFocus();
            key(Qt::Key_Tab);
            EXPECT_EQ(messages().size(), before);
            box(dialog, u"txtCuenta"_qs)->setFocus();
            box(dialog, u"txtCuenta"_qs)->setText(QString());
            type(c.typed);
            if (c.told)
                m_prompter->thenAnswer(Answer::Ok);
            key(Qt::Key_Tab);
            EXPECT_EQ(messages().mid(before),
                      c.told ? QStringList{frmOpenEfectivos::numberTooLongText(c.typed)} : QStringList{});
            key(Qt::Key_G, Qt::ControlModifier);
            ensureClosed(dialog);
        });
        accounts.Edit(table.Item(u"06"_qs));
        EXPECT_EQ(text(u"SELECT trim(Cuenta) FROM Efectivos WHERE Efectivo = '06'"_qs), c.typed);
    }
    EXPECT_TRUE(frmOpenEfectivos::numberTooLongText(u"1234567890123"_qs)
                    .startsWith(u"La cuenta bancaria 1234567890123 tiene 13 caracteres y la cuenta de cheque de la partida admite 12"_qs));
}

// Check box states, each as "name:checked,enabled".
QStringList statesOf(const QWidget& dialog, const QStringList& names)
{
    QStringList states;
    for (const QString& name : names) {
        const auto* box = dialog.findChild<QAbstractButton*>(name);
        states << name + u':' + QString::number(box->isChecked()) + u',' + QString::number(box->isEnabled());
    }
    return states;
}

TEST_F(CatalogDialogs, DocumentTypeRulesFollowClicksInTheirCascade)
{
    const QStringList watched{u"chkVentas"_qs, u"chkCXC"_qs, u"chkCXP"_qs, u"chkAppCompras"_qs};
    struct Case {
        QStringList clicks;
        QStringList states;
    };
    const QList<Case> cases{
        {{u"chkVentas"_qs}, {u"chkVentas:1,1"_qs, u"chkCXC:0,1"_qs, u"chkCXP:0,0"_qs, u"chkAppCompras:0,0"_qs}},
        {{u"chkAppCompras"_qs}, {u"chkVentas:0,0"_qs, u"chkCXC:0,0"_qs, u"chkCXP:0,1"_qs, u"chkAppCompras:1,1"_qs}},
        {{u"chkCXC"_qs, u"chkCXC"_qs}, {u"chkVentas:0,1"_qs, u"chkCXC:0,1"_qs, u"chkCXP:0,1"_qs, u"chkAppCompras:0,1"_qs}},
        {{u"chkCXP"_qs, u"chkCXC"_qs}, {u"chkVentas:0,1"_qs, u"chkCXC:0,0"_qs, u"chkCXP:1,1"_qs, u"chkAppCompras:0,1"_qs}},
    };
    frmOpenTipoTransacciones types;
    types.setCollection(documents().TipoTransacciones());
    for (const Case& c : cases) {
        onModal([&](QWidget& dialog) {
            settle(dialog);
            for (const QString& name : c.clicks)
                child<QCheckBox>(dialog, name)->click();
            EXPECT_EQ(statesOf(dialog, watched), c.states) << c.clicks.join(u' ').toStdString();
            m_prompter->thenAnswer(Answer::No);
            child<QPushButton>(dialog, u"Command2"_qs)->click();
        });
        types.Add();
    }

    // A stored type that breaks the rules shows as stored: values set by the dialog run none.
    sql(u"INSERT INTO TipoTransaccion (Codigo, Nombre, AppVentas, AppCompras, Appcxc, ReadOnly)"
        " VALUES ('20', 'Compras', 0, 1, 1, 0)"_qs);
    documents().TipoTransacciones().Refresh();
    onModal([&](QWidget& dialog) {
        settle(dialog);
        EXPECT_EQ(statesOf(dialog, watched),
                  (QStringList{u"chkVentas:0,1"_qs, u"chkCXC:1,1"_qs, u"chkCXP:0,1"_qs, u"chkAppCompras:1,1"_qs}));
        // Compras unchecked by Ventas runs its own rule: CXP ends unchecked but enabled.
        child<QCheckBox>(dialog, u"chkVentas"_qs)->click();
        EXPECT_EQ(statesOf(dialog, watched),
                  (QStringList{u"chkVentas:1,1"_qs, u"chkCXC:1,1"_qs, u"chkCXP:0,1"_qs, u"chkAppCompras:0,0"_qs}));
        child<QCheckBox>(dialog, u"chkImpuestos"_qs)->click();
        EXPECT_TRUE(child<QWidget>(dialog, u"chkImpCompraExcl"_qs)->isEnabled());
        // A sales type names the cash-flow concept its documents take.
        child<QComboBox>(dialog, u"cmbFlujoEfectivo"_qs)->setCurrentIndex(0);
        child<QPushButton>(dialog, u"Command1"_qs)->click();
    });
    types.Edit(documents().TipoTransacciones().Item(u"20"_qs));
    EXPECT_EQ(text(u"SELECT AppVentas || AppCompras || Appcxc || AppImpuesto FROM TipoTransaccion WHERE Codigo = '20'"_qs),
              u"1011");
}

// A cash-flow concept chosen by a stray arrow is taken back by Delete, and the
// type is saved without one.
TEST_F(CatalogDialogs, TheCashFlowOfATypeCanBeEmptiedAgain)
{
    sql(u"INSERT INTO TipoTransaccion (Codigo, Nombre, AppVentas, ReadOnly) VALUES ('22', 'Compras', 0, 0)"_qs);
    clsTipoTransacciones& table = documents().TipoTransacciones();
    table.Refresh();
    frmOpenTipoTransacciones types;
    types.setCollection(table);
    onModal([&](QWidget& dialog) {
        settle(dialog);
        auto* flow = child<QComboBox>(dialog, u"cmbFlujoEfectivo"_qs);
        ASSERT_TRUE(flow->isEnabled());
        ASSERT_GT(flow->count(), 0);
        flow->setFocus();
        QTest::keyClick(flow, Qt::Key_Down);
        ASSERT_GE(flow->currentIndex(), 0);
        QTest::keyClick(flow, Qt::Key_Delete);
        EXPECT_EQ(flow->currentIndex(), -1);
        child<QPushButton>(dialog, u"Command1"_qs)->click();
    });
    types.Edit(table.Item(u"22"_qs));
    EXPECT_EQ(text(u"SELECT trim(DefFlujoEfectivo) FROM TipoTransaccion WHERE Codigo = '22'"_qs), u"");
}

TEST_F(CatalogDialogs, ATypeThatAppliesToTheLedgerWithoutPostingTemplatesIsSavedWithAWarning)
{
    sql(u"INSERT INTO TipoTransaccion (Codigo, Nombre, AppVentas, ReadOnly) VALUES ('21', 'Ventas', 0, 0)"_qs);
    clsTipoTransacciones& table = documents().TipoTransacciones();
    table.Refresh();
    frmOpenTipoTransacciones types;
    types.setCollection(table);
    for (const bool ledger : {true, false}) {
        const qsizetype before = messages().size();
        if (ledger)
            m_prompter->thenAnswer(Answer::Ok);
        onModal([&](QWidget& dialog) {
            settle(dialog);
            auto* box = child<QCheckBox>(dialog, u"chkContabilidad"_qs);
            if (box->isChecked() != ledger)
                box->click();
            key(Qt::Key_G, Qt::ControlModifier);
            EXPECT_FALSE(dialog.isVisible());
        });
        types.Edit(table.Item(u"21"_qs));
        EXPECT_EQ(number(u"SELECT AppContabilidad FROM TipoTransaccion WHERE Codigo = '21'"_qs) != 0, ledger)
            << "the save goes on";
        if (ledger)
            EXPECT_EQ(messages().mid(before), QStringList{u"El tipo se guardo. Aplica a Contabilidad, pero no tiene plantilla de "
                                              "partida en \"Contado\" ni en \"Credito\": sus documentos no "
                                              "generaran partida contable hasta que las elija"_qs});
        else
            EXPECT_EQ(messages().size(), before);
    }
}

// Catalogos > Opciones > Transacciones: a new type opens as an entry with no
// tax book, whatever the type edited before it showed and however that edit ended.
TEST_F(CatalogDialogs, ANewTypeOpensWithoutThePreviousTypesNatureOrTaxBook)
{
    sql(u"INSERT INTO TipoTransaccion (Codigo, Nombre, Naturaleza, LibroImpuesto, AppImpuesto, ReadOnly)"
        " VALUES ('22', 'Salida ventas', 2, 3, 1, 0)"_qs);
    documents().TipoTransacciones().Refresh();
    registerCatalogTargets();
    const auto expectFreshType = [this](QWidget& dialog, const char* after) {
        settle(dialog);
        EXPECT_TRUE(child<QRadioButton>(dialog, u"optEntrada"_qs)->isChecked()) << after;
        for (const QString& book : {u"optCompras"_qs, u"optContribuyente"_qs, u"optConsumidor"_qs})
            EXPECT_FALSE(child<QRadioButton>(dialog, book)->isChecked()) << after << " " << book.toStdString();
        m_prompter->thenAnswer(Answer::No);
        type(u"x"_qs);
        key(Qt::Key_Escape);
    };
    onModal([&](QWidget& window) {
        child<QTabBar>(window, u"TabStrip1"_qs)->setCurrentIndex(0);
        auto* list = child<QTreeWidget>(window, u"ListView1"_qs);
        const auto editSalida = [&](bool save) {
            onModal([&](QWidget& dialog) {
                settle(dialog);
                EXPECT_TRUE(child<QRadioButton>(dialog, u"optSalida"_qs)->isChecked());
                EXPECT_TRUE(child<QRadioButton>(dialog, u"optConsumidor"_qs)->isChecked());
                type(u"s"_qs);
                if (save) {
                    key(Qt::Key_G, Qt::ControlModifier);
                } else {
                    m_prompter->thenAnswer(Answer::No);
                    key(Qt::Key_Escape);
                }
                ensureClosed(dialog);
            });
            list->setCurrentItem(list->findItems(u"22"_qs, Qt::MatchExactly, 0).value(0));
            child<QPushButton>(window, u"Command2"_qs)->click();
        };
        const auto addNew = [&](const char* after) {
            onModal([&](QWidget& dialog) {
                expectFreshType(dialog, after);
                ensureClosed(dialog);
            });
            child<QPushButton>(window, u"Command1"_qs)->click();
        };
        editSalida(false);
        addNew("after an edit left with No");
        editSalida(true);
        addNew("after a save");
        addNew("after a new type left with No");
        child<QPushButton>(window, u"Command4"_qs)->click();
    });
    RunMenuCommand(204, u"Opciones de catalogos"_qs);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(CatalogDialogs, ABuiltInTypeOpensLockedButForItsAccountingAndIsNeverRemoved)
{
    sql(u"INSERT INTO TipoTransaccion (Codigo, Nombre, ReadOnly, Gui) VALUES ('61', 'Interno', 1, 3)"_qs);
    clsTipoTransacciones& table = documents().TipoTransacciones();
    table.Refresh();
    const auto builtIn = table.Item(u"61"_qs);
    ASSERT_NE(builtIn, nullptr);
    frmOpenTipoTransacciones types;
    types.setCollection(table);
    onModal([&](QWidget& dialog) {
        settle(dialog);
        for (const QString& name : {u"txtNombre"_qs, u"chkVentas"_qs, u"optEntrada"_qs, u"cmbFlujoEfectivo"_qs,
                                    u"txtDefMaxLin"_qs, u"chkImpCompraExcl"_qs})
            EXPECT_FALSE(child<QWidget>(dialog, name)->isEnabled()) << name.toStdString();
        auto* ledger = child<QCheckBox>(dialog, u"chkContabilidad"_qs);
        EXPECT_TRUE(ledger->isEnabled());
        // The first focus is the box still open, drawn as focused: Space ticks it, never saves unseen.
        EXPECT_EQ(QApplication::focusWidget(), ledger);
        EXPECT_TRUE(dialog.testAttribute(Qt::WA_KeyboardFocusChange));
        key(Qt::Key_Space);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(ledger->isChecked());
        key(Qt::Key_Space);
        EXPECT_EQ(designedLayout(*child<QPushButton>(dialog, u"Command3"_qs)), u"61");
        // The ticks typed are not kept.
        m_prompter->thenAnswer(Answer::No);
        child<QPushButton>(dialog, u"Command2"_qs)->click();
    });
    types.Edit(table.Item(builtIn->Codigo()));

    const qsizetype before = messages().size();
    m_prompter->thenAnswer(Answer::Ok);
    types.Remove(builtIn);
    EXPECT_EQ(messages().mid(before),
              QStringList{questionAbout(u"Este registro no puede eliminarse"_qs,
                                        recordSubject(builtIn->Codigo(), builtIn->Nombre())
                                            + u": el programa usa este tipo de documento para sus propios documentos"_qs)})
        << "the type and why, and no question follows";
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM TipoTransaccion WHERE Codigo = '"_qs + builtIn->Codigo() + u"'"_qs), 1);
}

// A branch numbers its receipts apart from the office's only when type "00"
// is numbered per cash account: of the built-in types, its numbering alone can be chosen.
TEST_F(CatalogDialogs, TheBuiltInCashTypeTakesItsNumberingPerCashAccount)
{
    sql(u"INSERT INTO TipoTransaccion (Codigo, Nombre, ReadOnly, Gui) VALUES ('61', 'Interno', 1, 3)"_qs);
    clsTipoTransacciones& table = documents().TipoTransacciones();
    table.Refresh();
    const QStringList numbering{u"optCorrelativo0"_qs, u"optCorrelativo1"_qs, u"optCorrelativo2"_qs};
    const struct {
        QString codigo;
        bool open;
    } cases[] = {{u"00"_qs, true}, {u"61"_qs, false}};
    for (const auto& c : cases) {
        frmOpenTipoTransacciones types;
        types.setCollection(table);
        onModal([&](QWidget& dialog) {
            settle(dialog);
            for (const QString& name : numbering)
                EXPECT_EQ(child<QWidget>(dialog, name)->isEnabled(), c.open) << c.codigo.toStdString() << " " << name.toStdString();
            EXPECT_FALSE(child<QWidget>(dialog, u"txtNombre"_qs)->isEnabled());
            if (c.open)
                child<QRadioButton>(dialog, numbering[1])->setChecked(true);
            key(Qt::Key_G, Qt::ControlModifier);
            ensureClosed(dialog);
        });
        types.Edit(table.Item(c.codigo));
        EXPECT_EQ(number(u"SELECT CRLO FROM TipoTransaccion WHERE Codigo = '"_qs + c.codigo + u"'"_qs), c.open ? 1 : 0)
            << c.codigo.toStdString();
    }
}

}  // namespace
}  // namespace nv::test
