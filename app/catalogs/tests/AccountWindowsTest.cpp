/*
 * Drives the customer account editor, the account list and the branch editor through their named
 * widgets, then checks the visible state, the messages raised and the rows in the database. Two
 * fixtures own the windows and hand them the shared document catalog in their constructors, so a
 * test can start adding, editing or listing at once. Answers to prompts and error reports are
 * queued before the action that raises them, and handlers for modal dialogs are registered before
 * the call that opens the dialog. Raw SQL is used to change rows behind a window's back or to read
 * what a save really stored.
 */
#include "app/browsers/frmdlgEstadisticas.h"
#include "app/browsers/frmdlgFilter.h"
#include "app/catalogs/frmListCuentaClientes.h"
#include "app/catalogs/frmOpenArticulos.h"
#include "app/catalogs/frmOpenCuentaCliente.h"

#include <QApplication>
#include <QPointer>
#include "app/catalogs/frmOpenSucursales.h"
#include "app/catalogs/tests/CatalogsFixture.h"
#include "controls/widgets/AutoText.h"
#include "library/IniFile.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <QTreeWidget>

namespace nv::test {
namespace {

using Answer = Prompter::Answer;

// Adds one branch named "Tienda" without showing a dialog.
class FakeBranchEditor : public BranchEditor {
public:
    void setBranches(std::shared_ptr<clsCuentaSucursales> branches) override { m_branches = std::move(branches); }
    // Needs setBranches first, because the next number comes from that collection. The branch
    // joins the collection in memory; the account's save is what writes it.
    SucursalPtr Add(const QString& cuenta) override
    {
        auto branch = std::make_shared<clsSucursal>();
        branch->setCuenta(cuenta);
        branch->setSubCuenta(m_branches->getCorrelat());
        branch->setNombre(QStringLiteral("Tienda"));
        return m_branches->add(branch);
    }
    SucursalPtr Edit(const SucursalPtr& branch) override { return branch; }
    bool Remove(const SucursalPtr& branch) override { return m_branches->Remove(branch->SubCuenta()) > 0; }

private:
    std::shared_ptr<clsCuentaSucursales> m_branches;
};

// The editor is a member, so each test gets a fresh one with its catalog already set, and Add or
// Edit can be called straight away.
class AccountWindows : public CatalogsTest {
protected:
    AccountWindows() { m_editor.setMainCatalog(documents()); }

    // Finds a widget by its object name and type. findChild gives null when either does not match,
    // and the helpers below use the result unchecked, so a renamed widget stops the test run
    // instead of failing an expectation.
    template <class T>
    T* control(const QString& name) const
    {
        return m_editor.findChild<T*>(name);
    }
    AutoText* box(const QString& name) const { return control<AutoText>(name); }
    void click(const QString& button) const { control<QPushButton>(button)->click(); }
    // Adds an account with the code and name typed and the zone text given.
    void typeNewAccount(const QString& code, const QString& name, const QString& zone)
    {
        m_editor.Add();
        box(u"txtCuenta"_qs)->setText(code);
        // allowDeparture runs the check made on leaving the box, which setText alone does not. A
        // failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(box(u"txtCuenta"_qs)->allowDeparture());
        box(u"txtNombre"_qs)->setText(name);
        auto* zones = control<QComboBox>(u"cmbZonas"_qs);
        // The index is cleared first because setEditText changes the text and not the current
        // index: a zone chosen before would otherwise stay selected behind the typed name. The
        // reverse order could wipe the typed text.
        zones->setCurrentIndex(-1);
        zones->setEditText(zone);
    }
    qint64 zonesNamed(const QString& name) const
    {
        // The name is pasted into the SQL text, so it must not contain a single quote.
        return number(u"SELECT count(*) FROM Zonas WHERE Nombre = '"_qs + name + u"'"_qs);
    }

    frmOpenCuentaCliente m_editor;
};

// Stored right-aligned, the code shows from the box's left edge.
TEST_F(AccountWindows, TheCodeShowsFromTheLeftEdgeAndAnExistingOneIsRefused)
{
    struct Case {
        QString typed;
        QString shown;
        bool accepted;
    };
    // Blanks around 77 are dropped, an eleventh character is cut off to fit the ten of a code, and
    // 100, which already exists, is refused and the box emptied.
    const QList<Case> cases{{u"  77 "_qs, u"77"_qs, true},
                            {u"12345678901"_qs, u"1234567890"_qs, true},
                            {u"100"_qs, QString(), false}};
    m_editor.Add();
    ASSERT_TRUE(m_editor.isShown());
    for (const Case& c : cases) {
        // The message comes up inside allowDeparture, so its answer has to be waiting before that
        // call.
        if (!c.accepted)
            m_prompter->thenAnswer(Answer::Ok);
        box(u"txtCuenta"_qs)->setText(c.typed);
        EXPECT_EQ(box(u"txtCuenta"_qs)->allowDeparture(), c.accepted) << c.typed.toStdString();
        EXPECT_EQ(box(u"txtCuenta"_qs)->text(), c.shown);
    }
    // One message for three codes shows that the two accepted ones raised none.
    EXPECT_EQ(messages(), QStringList{u"CODIGO YA FUE INGRESADO"_qs});
}

// Opened from a document with the code it was given, the editor starts in the name.
TEST_F(AccountWindows, AnAccountAddedForADocumentStartsInTheName)
{
    // QPointer does not own the editor and turns null if it is destroyed elsewhere, so the test
    // checks it before use and deletes the window itself at the end.
    QPointer<frmOpenCuentaCliente> editor;
    frmOpenCuentaCliente::addForDocument(editor, documents(), u"77"_qs);
    ASSERT_TRUE(editor && editor->isShown());
    // QApplication::focusWidget reports a widget of the active window, so the editor's window is
    // made active before the focus is read.
    QApplication::setActiveWindow(editor->window());
    EXPECT_EQ(editor->findChild<AutoText*>(u"txtCuenta"_qs)->text(), u"77"_qs);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    const AutoText* name = editor->findChild<AutoText*>(u"txtNombre"_qs);
    // The focus may sit on the line edit inside the AutoText instead of on the AutoText itself;
    // either one counts as being in the name.
    EXPECT_TRUE(QApplication::focusWidget() == name || name->isAncestorOf(QApplication::focusWidget()))
        << QApplication::focusWidget()->objectName().toStdString();
    editor->markClean();
    delete editor;
}

TEST_F(AccountWindows, ATypedZoneIsCreatedOnceAndOnlyWithTheAccount)
{
    // The empty name makes the first save fail while the zone is already typed. The same open
    // editor is then completed and saved, which shows that the refusal neither created the zone
    // nor lost its text.
    typeNewAccount(u"300"_qs, QString(), u"Norte"_qs);
    m_prompter->thenAnswer(Answer::Ok);
    click(u"Command1"_qs);
    EXPECT_EQ(messages(), QStringList{u"Debe ingresar el nombre de la cuenta"_qs});
    EXPECT_EQ(zonesNamed(u"Norte"_qs), 0) << "a refused save creates no zone";
    EXPECT_TRUE(m_editor.isShown());

    box(u"txtNombre"_qs)->setText(u"Gamma"_qs);
    click(u"Command1"_qs);
    EXPECT_FALSE(m_editor.isShown());
    EXPECT_EQ(zonesNamed(u"Norte"_qs), 1);
    // Codes are stored right-aligned in ten characters, so 300 is looked up as seven blanks and
    // the three digits; the bare code would match no row.
    EXPECT_EQ(text(u"SELECT z.Nombre FROM Cuentas c JOIN Zonas z ON z.Zona = c.Zona WHERE c.Cuenta = '       300'"_qs),
              u"Norte");
    EXPECT_EQ(text(u"SELECT Vendedor FROM Cuentas WHERE Cuenta = '       300'"_qs), u"01") << "the first salesperson";
}

TEST_F(AccountWindows, AFailedWriteKeepsTheEditorOpenAndRollsTheNewZoneBack)
{
    m_editor.Edit(documents().Cuentas().Item(u"       100"_qs));
    // The row is deleted after the editor has taken the account, so the entered values are
    // acceptable and the failure comes from the database, when the save finds no record to update.
    sql(u"DELETE FROM Cuentas WHERE Cuenta = '       100'"_qs);
    auto* zones = control<QComboBox>(u"cmbZonas"_qs);
    zones->setCurrentIndex(-1);
    zones->setEditText(u"Sur"_qs);
    click(u"Command1"_qs);  // the error service answers "leave"
    EXPECT_TRUE(m_editor.isShown());
    EXPECT_EQ(zonesNamed(u"Sur"_qs), 0);
    // The zone has to go from the collection in memory as well as from the table; otherwise later
    // lists would offer a zone that is not stored.
    EXPECT_EQ(documents().Cuentas().Zonas().Count(), 2);
    EXPECT_EQ(zones->count(), 2) << "the rolled-back zone leaves the list";
    EXPECT_EQ(zones->currentText(), u"Sur") << "what the user typed stays";
    ASSERT_FALSE(m_reporter->reports().isEmpty());
    EXPECT_EQ(m_reporter->reports().last().description, u"El registro no existe en la base de datos");
}

TEST_F(AccountWindows, LedgerAccountFieldsTakeCodesOfTheChartOnly)
{
    struct Case {
        QString typed;
        bool accepted;
        QString name;
    };
    // The order matters: 9999 follows 1101, so an empty name box shows that Caja was cleared and
    // not left beside a refused code. An empty code is accepted and has no name.
    const QList<Case> cases{{u"1101"_qs, true, u"Caja"_qs}, {u"9999"_qs, false, QString()}, {QString(), true, QString()}};
    m_editor.Add();
    for (const Case& c : cases) {
        if (!c.accepted)
            m_prompter->thenAnswer(Answer::Ok);
        box(u"txtCuentaProveedor2"_qs)->setText(c.typed);
        EXPECT_EQ(box(u"txtCuentaProveedor2"_qs)->allowDeparture(), c.accepted) << c.typed.toStdString();
        EXPECT_EQ(control<QLineEdit>(u"txtNombreProveedor2"_qs)->text(), c.name);
        if (!c.accepted) {
            EXPECT_TRUE(box(u"txtCuentaProveedor2"_qs)->text().isEmpty());
        }
    }
    EXPECT_EQ(messages(), QStringList{u"La cuenta no existe"_qs});
}

// A ledger account not given is stored as blanks; its box shows it empty (the
// blanks showed as a selected block when the box took the focus) and saving
// leaves the account without one.
TEST_F(AccountWindows, ALedgerAccountNotGivenShowsAnEmptyBox)
{
    // One column gets twelve blanks and the other a single one, so the empty box cannot depend on
    // the column being filled to its width.
    sql(u"UPDATE Cuentas SET CuentaCliente2 = '            ', CuentaProveedor2 = ' ' WHERE Cuenta = '       100'"_qs);
    // The UPDATE bypasses the collection, which has to be read again before the editor is given
    // the account.
    documents().Cuentas().Refresh();
    m_editor.Edit(documents().Cuentas().Item(u"       100"_qs));
    // In Qt a null QString equals an empty one, so this comparison accepts either but not a text
    // of blanks.
    for (const QString& name : {u"txtCuentaCliente2"_qs, u"txtCuentaProveedor2"_qs})
        EXPECT_EQ(box(name)->text(), QString()) << name.toStdString();
    click(u"Command1"_qs);
    EXPECT_FALSE(m_editor.isShown()) << messages().join(u'|').toStdString();
    // Concatenating NULL gives NULL in SQL, so a lone colon shows that both columns hold text and
    // that it is blank.
    EXPECT_EQ(text(u"SELECT trim(CuentaCliente2) || ':' || trim(CuentaProveedor2) FROM Cuentas WHERE Cuenta = '       100'"_qs),
              u":");
}

TEST_F(AccountWindows, BranchesAreStoredWithTheAccountUnderItsCode)
{
    // The replacement has to be in place before Command3 is clicked, since that click asks the
    // branch editor for a new branch.
    m_editor.setBranchEditor(std::make_shared<FakeBranchEditor>());
    typeNewAccount(u"55"_qs, u"Delta"_qs, u"Centro"_qs);
    click(u"Command3"_qs);
    EXPECT_EQ(control<QTreeWidget>(u"ListView1"_qs)->topLevelItemCount(), 1);
    EXPECT_EQ(number(u"SELECT count(*) FROM Sucursales"_qs), 0) << "nothing is written before Guardar";
    click(u"Command1"_qs);
    // The account code is padded to ten characters here too, eight blanks before 55, and 001 is
    // the number the collection gave to its first branch.
    EXPECT_EQ(text(u"SELECT Cuenta || '-' || SubCuenta || '-' || trim(Nombre) FROM Sucursales"_qs),
              u"        55-001-Tienda");
}

TEST_F(AccountWindows, TheBranchEditorMovesOnWithEnterAndSavesWithCtrlG)
{
    typeNewAccount(u"56"_qs, u"Eco"_qs, u"Centro"_qs);
    QString focusAfterEnter;
    // Registered before the click because Command3 does not return until the dialog closes. The
    // handler types into the inner edit boxes, the widgets that take the keys, and its last key,
    // Ctrl+G, has to close the dialog.
    onModal([&](QWidget& dialog) {
        QLineEdit* name = dialog.findChild<AutoText*>(u"AutoText2"_qs)->editBox();
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Tienda"));
        QTest::keyClick(name, Qt::Key_Return);
        // The dialog's own focusWidget is asked because it remembers the focused child even when
        // the window is not the active one. That child is an inner edit box, so the name is taken
        // from its parent.
        QWidget* focus = dialog.focusWidget();
        focusAfterEnter = focus && focus->parentWidget() ? focus->parentWidget()->objectName() : QString();
        QLineEdit* place = dialog.findChild<AutoText*>(u"AutoText3"_qs)->editBox();
        QTest::keyClicks(place, QStringLiteral("Norte"));
        QTest::keyClick(place, Qt::Key_G, Qt::ControlModifier);
    });
    click(u"Command3"_qs);
    EXPECT_EQ(focusAfterEnter, u"AutoText3"_qs);
    const auto* branches = control<QTreeWidget>(u"ListView1"_qs);
    ASSERT_EQ(branches->topLevelItemCount(), 1);
    EXPECT_EQ(branches->topLevelItem(0)->text(0).trimmed(), u"Tienda"_qs);
    EXPECT_EQ(branches->topLevelItem(0)->text(1).trimmed(), u"Norte"_qs);
}

// The width of a text column in the schema; 0 when the field is not there.
int columnWidth(const QString& schema, const QString& table, const QString& field)
{
    // Each table is a section with Fieldcount and entries Field1 to FieldN, counted from 1. An
    // entry is split at commas: the first part is the name and the third the width, so
    // "Nombre,x,40" would give 40. A missing section counts as zero fields and gives 0.
    const int fields = IniFile::readString(schema, table, u"Fieldcount"_qs, u"0"_qs).toInt();
    for (int i = 1; i <= fields; ++i) {
        const QStringList parts = IniFile::readString(schema, table, u"Field"_qs + QString::number(i), {}).split(u',');
        if (parts.size() > 2 && parts[0] == field)
            return parts[2].toInt();
    }
    return 0;
}

// Gives 0 for a widget of another kind and for a combo box that cannot be edited, as neither has a
// typing limit to compare.
int typingLimit(const QWidget* box)
{
    if (const auto* masked = qobject_cast<const AutoText*>(box))
        return masked->maxLength();
    if (const auto* line = qobject_cast<const QLineEdit*>(box))
        return line->maxLength();
    if (const auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->lineEdit() ? combo->lineEdit()->maxLength() : 0;
    return 0;
}

// A box takes no more characters than its column keeps.
TEST_F(AccountWindows, EveryBoxStopsTakingCharactersAtItsColumnsWidth)
{
    // Built without a catalog and never shown, so its limits must already be set when the
    // constructor ends.
    frmOpenArticulos articles;
    // Each combo box is measured against the Nombre column of the table it lists, not against a
    // column of the account or article.
    const struct {
        const QWidget* editor;
        const char* box;
        const char* table;
        const char* field;
    } cases[] = {
        {&m_editor, "txtCuenta", "Cuentas", "Cuenta"},
        {&m_editor, "txtNombre", "Cuentas", "Nombre"},
        {&m_editor, "txtNombreComercial", "Cuentas", "NombreComercial"},
        {&m_editor, "txtContacto", "Cuentas", "Contacto"},
        {&m_editor, "txtGiro", "Cuentas", "Giro"},
        {&m_editor, "txtNIT", "Cuentas", "Nit"},
        {&m_editor, "txtNRC", "Cuentas", "NRC"},
        {&m_editor, "txtDireccion", "Cuentas", "Direccion"},
        {&m_editor, "txtMunicipio", "Cuentas", "Municipio"},
        {&m_editor, "txtDepartamento", "Cuentas", "Departamento"},
        {&m_editor, "txtTelefono1", "Cuentas", "Telefono1"},
        {&m_editor, "txtTelefono2", "Cuentas", "Telefono2"},
        {&m_editor, "cmbZonas", "Zonas", "Nombre"},
        {&articles, "txtCodigoArticulo", "Articulos", "CodigoArticulo"},
        {&articles, "txtNombre", "Articulos", "Nombre"},
        {&articles, "txtModelo", "Articulos", "Modelo"},
        {&articles, "txtUbicacion", "Articulos", "Ubicacion"},
        {&articles, "txtCodigoBarra", "Articulos", "CodigoBarra"},
        {&articles, "txtPLU", "Articulos", "PLU"},
        {&articles, "cmbLineas", "Lineas", "Nombre"},
        {&articles, "cmbMarcas", "Marcas", "Nombre"},
        {&articles, "cmbGrupos", "Grupos", "Nombre"},
        {&articles, "txtCuenta1", "Articulos", "Cuenta1"},
    };
    for (const auto& c : cases) {
        const auto* box = c.editor->findChild<QWidget*>(QString::fromLatin1(c.box));
        ASSERT_NE(box, nullptr) << c.box;
        const int width = columnWidth(m_installation.schemaFile(), QString::fromLatin1(c.table), QString::fromLatin1(c.field));
        // A width of 0 means that the schema has no such field. Stopping here keeps a misspelt row
        // of the table from looking like a wrong limit.
        ASSERT_GT(width, 0) << c.table << "." << c.field;
        const int limit = typingLimit(box);
        // Both ends matter: 0 means no limit was found, and a line edit left at Qt's default of
        // 32767 characters is far above a column's width.
        EXPECT_TRUE(limit > 0 && limit <= width) << c.box << " takes " << limit << ", " << c.field << " keeps " << width;
    }
}

// The list is filled from the catalog in the constructor, so the tests start with accounts 100 and
// 200 on view.
class AccountList : public CatalogsTest {
protected:
    AccountList() { m_list.ListCatalog(documents()); }

    QStringList codes() const
    {
        QStringList listed;
        const QAbstractItemModel* model = m_list.listView()->model();
        // Column 1 holds the code, trimmed because of its left padding. Rows are read in the order
        // of the view's model, so comparisons with this result check order as well as content.
        for (int row = 0; row < model->rowCount(); ++row)
            listed << model->index(row, 1).data().toString().trimmed();
        return listed;
    }
    void selectAll() const { m_list.listView()->selectAll(); }
    // Filters on "Nombre cliente" with the operator and value given.
    void filterByName(int op, const QString& value)
    {
        // The handler has to be registered before Filter is called, as it fills in and accepts the
        // dialog that Filter opens.
        onModal([op, value](QWidget& dialog) {
            dialog.findChild<QComboBox*>(u"Filtro1"_qs)->setCurrentIndex(1);
            dialog.findChild<QComboBox*>(u"Condicion1"_qs)->setCurrentIndex(op);
            dialog.findChild<QCheckBox*>(u"Check2"_qs)->setChecked(false);
            dialog.findChild<QLineEdit*>(u"Text1"_qs)->setText(value);
            dialog.findChild<QPushButton*>(u"OKButton"_qs)->click();
        });
        m_list.Filter();
    }

    frmListCuentaClientes m_list;
};

TEST_F(AccountList, RowsFollowTheCollectionsEvents)
{
    EXPECT_EQ(codes(), (QStringList{u"100"_qs, u"200"_qs}));
    auto account = std::make_shared<clsCuentaCliente>();
    account->setCuenta(u"       150"_qs);
    account->setNombre(u"Omega"_qs);
    // The account is added to the collection and not to the list, so its row can appear only
    // through the collection's event. It goes last, after 200, and is not sorted in by code.
    documents().Cuentas().add(account);
    EXPECT_EQ(codes(), (QStringList{u"100"_qs, u"200"_qs, u"150"_qs}));

    // A row's key is the letter i followed by the padded ten-character code.
    m_list.selectKey(u"i       150"_qs);
    // Cancel must leave all three rows; the same call answered with Ok then takes the account out,
    // and the list follows.
    m_prompter->thenAnswer(Answer::Cancel);
    m_list.Remove();
    EXPECT_EQ(codes().size(), 3);
    m_prompter->thenAnswer(Answer::Ok);
    m_list.Remove();
    EXPECT_EQ(codes(), (QStringList{u"100"_qs, u"200"_qs}));
    EXPECT_EQ(number(u"SELECT count(*) FROM Cuentas"_qs), 2);
}

TEST_F(AccountList, FilterValuesAreBoundAndMatchedLiterally)
{
    struct Case {
        int op;
        QString value;
        QStringList listed;
    };
    // Condition 0 finds the value anywhere in the name, so "lf" matches Alfa, account 100.
    // Condition 3 leaves out the name given, so Alfa lists 200. The two values with quotes are
    // looked for as plain text and match no name.
    const QList<Case> cases{{0, u"lf"_qs, {u"100"_qs}},
                            {0, u"' OR '1'='1"_qs, {}},
                            {0, u"x'); DROP TABLE Cuentas; --"_qs, {}},
                            {3, u"Alfa"_qs, {u"200"_qs}}};
    for (const Case& c : cases) {
        // Each filter replaces the one before: the fourth lists 200 again after two that listed
        // nothing.
        filterByName(c.op, c.value);
        EXPECT_EQ(codes(), c.listed) << c.value.toStdString();
    }
    // Both accounts are still stored and no error was reported, so the values were neither run as
    // SQL nor able to break the statement.
    EXPECT_EQ(number(u"SELECT count(*) FROM Cuentas"_qs), 2);
    EXPECT_TRUE(m_reporter->reports().isEmpty());
}

TEST_F(AccountList, CopyPasteAndTotalsWorkOnTheSelectedRows)
{
    selectAll();
    QStringList totals;
    // The handler reads the captions and figures in pairs while the box exists, then closes it so
    // that Totalizar can return.
    onModal([&totals](QWidget& box) {
        for (const char* label : {"Label2", "Label22", "Label4", "Label24", "Label5", "Label25"})
            totals << box.findChild<QLabel*>(QString::fromLatin1(label))->text();
        box.close();
    });
    m_list.Totalizar();
    EXPECT_EQ(totals, (QStringList{u"Registros Totalizados: "_qs, u"2"_qs, u"Total Saldo Clientes"_qs, u"150.50"_qs,
                                   u"Total Saldo Proveed."_qs, u"20.00"_qs}));

    m_list.Copy();
    AppClipboard& clipboard = *basMainSystem().gClipboard;
    ASSERT_EQ(clipboard.Count(), 2);
    EXPECT_EQ(clipboard.item(1).type, frmListCuentaClientes::ClipboardType);
    // An item of a different type, holding an int instead of an account, goes in third place.
    // Paste has to refuse it by its type, with a message, and not treat its content as an account.
    clipboard.Append(AppClipboard::MakeItem(10, std::make_shared<int>(0)));
    // With its row deleted, Alfa can be stored again from the clipboard, while Beta is still there
    // and collides. One paste thus meets a success, a duplicate and a foreign item.
    sql(u"DELETE FROM Cuentas WHERE Cuenta = '       100'"_qs);
    // The data layer logs the duplicate, then the list reports it: "next" to both.
    m_reporter->thenAnswer(ErrorReporter::Next).thenAnswer(ErrorReporter::Next);
    m_prompter->thenAnswer(Answer::Ok);
    m_list.Paste();
    EXPECT_EQ(messages(), QStringList{u"No puede pegarlo en este lugar"_qs});
    EXPECT_EQ(number(u"SELECT count(*) FROM Cuentas"_qs), 2) << "Alfa back, Beta refused as a duplicate";
    EXPECT_TRUE(codes().contains(u"100"_qs));
    EXPECT_EQ(clipboard.Count(), 3) << "pasting leaves the clipboard as it was";
}

}  // namespace
}  // namespace nv::test
