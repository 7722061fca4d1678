#include "controls/widgets/ButtonKeys.h"
#include "controls/widgets/AltLetters.h"

#include <QApplication>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "controls/widgets/ValidationGate.h"

#include <gtest/gtest.h>

#include <utility>

namespace nv {
namespace {

// Three options in a row or a column, grouped by a button group or by their parent.
struct OptionGroup {
    QWidget window;
    QList<QRadioButton*> options;
    int clicks = 0;

    OptionGroup(QBoxLayout::Direction direction, bool buttonGroup)
    {
        auto* layout = new QBoxLayout(direction, &window);
        auto* group = buttonGroup ? new QButtonGroup(&window) : nullptr;
        for (const char* caption : {"Uno", "Dos", "Tres"}) {
            auto* option = new QRadioButton(QString::fromLatin1(caption), &window);
            layout->addWidget(option);
            if (group)
                group->addButton(option);
            QObject::connect(option, &QRadioButton::clicked, [this] { ++clicks; });
            options.append(option);
        }
        ButtonKeys::install();
        window.show();
        QApplication::setActiveWindow(&window);
    }

    int checked() const
    {
        for (int i = 0; i < options.size(); ++i)
            if (options[i]->isChecked())
                return i;
        return -1;
    }

    // A text box before the group and one after it, in Tab order.
    std::pair<QLineEdit*, QLineEdit*> boxesAround()
    {
        auto* before = new QLineEdit(&window);
        auto* after = new QLineEdit(&window);
        auto* layout = static_cast<QBoxLayout*>(window.layout());
        layout->insertWidget(0, before);
        layout->addWidget(after);
        before->show();
        after->show();
        QWidget::setTabOrder(before, options[0]);
        QWidget::setTabOrder(options.back(), after);
        return {before, after};
    }

    // The key as the window system delivers it: to the widget with the focus.
    void press(Qt::Key key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
};

// At either end of the group an arrow stays: Right on the last of two options
// never chooses the first.
TEST(ButtonKeys, ArrowsSelectTheNextOrPreviousOptionOfTheGroup)
{
    const struct {
        QBoxLayout::Direction direction;
        bool buttonGroup;
        int from;
        Qt::Key key;
        int expected;
    } cases[] = {
        {QBoxLayout::LeftToRight, true, 0, Qt::Key_Down, 1},
        {QBoxLayout::LeftToRight, true, 0, Qt::Key_Right, 1},
        {QBoxLayout::LeftToRight, true, 1, Qt::Key_Up, 0},
        {QBoxLayout::LeftToRight, true, 2, Qt::Key_Down, 2},
        {QBoxLayout::LeftToRight, true, 2, Qt::Key_Right, 2},
        {QBoxLayout::LeftToRight, false, 0, Qt::Key_Left, 0},
        {QBoxLayout::TopToBottom, false, 0, Qt::Key_Up, 0},
        {QBoxLayout::TopToBottom, false, 0, Qt::Key_Right, 1},
        {QBoxLayout::TopToBottom, true, 2, Qt::Key_Left, 1},
    };
    for (const auto& c : cases) {
        OptionGroup group(c.direction, c.buttonGroup);
        group.options[c.from]->setChecked(true);
        group.options[c.from]->setFocus(Qt::TabFocusReason);
        group.press(c.key);
        const QString what = QStringLiteral("%1 from %2").arg(int(c.key), 0, 16).arg(c.from);
        EXPECT_EQ(group.checked(), c.expected) << what.toStdString();
        EXPECT_TRUE(group.options[c.expected]->hasFocus()) << what.toStdString();
        EXPECT_EQ(group.clicks, c.expected == c.from ? 0 : 1) << "the option's own click runs: " << what.toStdString();
    }
}

// A list window inside the main window: a field, a label with its letter,
// and the list's buttons, most without letters.
struct ChildWindow {
    QMainWindow main;
    QMenu* archivo = main.menuBar()->addMenu(QStringLiteral("&Archivo"));
    QMenu* catalogos = main.menuBar()->addMenu(QStringLiteral("&Catalogos"));
    QMdiArea* area = new QMdiArea(&main);
    QWidget* list = new QWidget;
    QLineEdit* field = new QLineEdit(list);
    QList<QPushButton*> buttons;
    QStringList pressed;

    // `owned`: the captions of a dialog the list keeps as its child, never shown.
    explicit ChildWindow(std::initializer_list<const char*> owned = {})
    {
        if (owned.size() > 0) {
            auto* dialog = new QDialog(list);
            auto* buttonsOfDialog = new QVBoxLayout(dialog);
            for (const char* caption : owned)
                buttonsOfDialog->addWidget(new QPushButton(QString::fromLatin1(caption), dialog));
        }
        auto* layout = new QVBoxLayout(list);
        auto* label = new QLabel(QStringLiteral("&Buscar:"), list);
        label->setBuddy(field);
        layout->addWidget(label);
        layout->addWidget(field);
        for (const char* caption : {"Adicionar", "Abrir", "Eliminar", "Cerrar", "&Imprimir"}) {
            auto* button = new QPushButton(QString::fromLatin1(caption), list);
            layout->addWidget(button);
            QObject::connect(button, &QPushButton::clicked, [this, caption] { pressed << QString::fromLatin1(caption); });
            buttons.append(button);
        }
        main.setCentralWidget(area);
        ButtonKeys::install();
        ValidationGate::install();
        area->addSubWindow(list)->show();
        main.show();
        QApplication::setActiveWindow(&main);
        field->setFocus();
    }
};

TEST(ButtonKeys, EveryButtonGetsAFreeAltLetterWhenFirstShown)
{
    ChildWindow child;
    QStringList captions;
    for (const QPushButton* button : child.buttons)
        captions << button->text();
    // A and C are the menus' letters, B the label's, I a button's own; every
    // letter of "Cerrar" but the menu's C is taken already. "Eliminar" takes
    // the letter it has in every list.
    EXPECT_EQ(captions, QStringList({QStringLiteral("A&dicionar"), QStringLiteral("Ab&rir"), QStringLiteral("E&liminar"),
                                     QStringLiteral("&Cerrar"), QStringLiteral("&Imprimir")}));
}

// A list's commands show one letter each wherever the list is: a child window
// under the menus or a dialog over none. A button shown before them leaves
// them their letters.
TEST(ButtonKeys, AListsCommandsTakeTheirOwnLettersInEveryWindow)
{
    ButtonKeys::install();
    const QStringList commands{u"Historial"_qs, u"Adicionar"_qs, u"Abrir"_qs, u"Eliminar"_qs, u"Anular"_qs,
                               u"Cerrar"_qs};
    const QStringList lettered{u"&Historial"_qs, u"A&dicionar"_qs, u"A&brir"_qs, u"E&liminar"_qs, u"A&nular"_qs,
                               u"&Cerrar"_qs};
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    QList<QPushButton*> buttons;
    for (const QString& caption : commands) {
        buttons << new QPushButton(caption, &dialog);
        layout->addWidget(buttons.last());
    }
    dialog.show();
    QStringList shown;
    for (const QPushButton* button : buttons)
        shown << button->text();
    EXPECT_EQ(shown, lettered) << "a dialog";
    dialog.hide();

    // Under the menus: "Adicion" (the roles list's add) is Adicionar's command.
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("&Archivo"));
    main.menuBar()->addMenu(QStringLiteral("&Edicion"));
    auto* area = new QMdiArea(&main);
    main.setCentralWidget(area);
    auto* window = new QWidget;
    auto* rows = new QVBoxLayout(window);
    auto* field = new QLineEdit(window);
    rows->addWidget(field);
    QStringList pressed;
    QList<QPushButton*> shownUnder;
    for (const QString& caption : {u"Borrar"_qs, u"Adicion"_qs, u"Imprimir"_qs, u"Abrir"_qs, u"Eliminar"_qs}) {
        shownUnder << new QPushButton(caption, window);
        rows->addWidget(shownUnder.last());
        QObject::connect(shownUnder.last(), &QPushButton::clicked,
                         [&pressed, at = shownUnder.size() - 1] { pressed << QString::number(at); });
    }
    area->addSubWindow(window)->show();
    main.show();
    QApplication::setActiveWindow(&main);
    field->setFocus();
    shown.clear();
    for (const QPushButton* button : shownUnder)
        shown << button->text();
    EXPECT_EQ(shown, (QStringList{u"B&orrar"_qs, u"A&dicion"_qs, u"&Imprimir"_qs, u"A&brir"_qs, u"E&liminar"_qs}));
    QTest::keyClick(field, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(pressed, QStringList{u"3"_qs});
}

// An editor keeps its opening dialog as a child; the dialog's "&Continuar"
// is another window's letter and leaves the editor's "Cerrar" its C.
TEST(ButtonKeys, ADialogAWindowKeepsTakesNoneOfItsLetters)
{
    ChildWindow child({"&Continuar", "&Salir"});
    EXPECT_EQ(child.buttons[3]->text(), QStringLiteral("&Cerrar"));
    QTest::keyClick(child.field, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(child.pressed, QStringList{QStringLiteral("Cerrar")});
    EXPECT_EQ(child.main.menuBar()->activeAction(), nullptr) << "Cerrar before the menu Catalogos";
}

// Alt+C closes or cancels in every window: a button that starts something
// never takes it, even where it comes first and no other button wants C.
TEST(ButtonKeys, TheLetterCIsOnlyCerrarsAndCancelars)
{
    ButtonKeys::install();
    const struct {
        QStringList captions;
        QStringList shown;
    } cases[] = {
        {{u"Continuar"_qs, u"Cancelar"_qs}, {u"C&ontinuar"_qs, u"&Cancelar"_qs}},
        {{u"Copiar"_qs, u"Consultar"_qs}, {u"C&opiar"_qs, u"Co&nsultar"_qs}},
        {{u"Guardar"_qs, u"Cerrar"_qs}, {u"&Guardar"_qs, u"&Cerrar"_qs}},
    };
    for (const auto& c : cases) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        QList<QPushButton*> buttons;
        for (const QString& caption : c.captions) {
            buttons << new QPushButton(caption, &window);
            layout->addWidget(buttons.last());
        }
        window.show();
        QStringList shown;
        for (const QPushButton* button : buttons)
            shown << button->text();
        EXPECT_EQ(shown, c.shown);
    }
}

TEST(ButtonKeys, EveryMenuEntryGetsALetterNoOtherEntryOfItsMenuShows)
{
    QMenu menu;
    for (const char* caption : {"Libro &Mayor", "Libro Caja Diario Mayor", "Libro Mayor Auxiliar", "Libro Caja"})
        menu.addAction(QString::fromLatin1(caption));
    menu.addSeparator();
    giveMenuLetters(menu);
    QStringList shown;
    for (const QAction* entry : menu.actions())
        if (!entry->isSeparator())
            shown << entry->text();
    EXPECT_EQ(shown, QStringList({u"Libro &Mayor"_qs, u"&Libro Caja Diario Mayor"_qs, u"Libro Mayor &Auxiliar"_qs,
                                  u"Libro &Caja"_qs}));
}

TEST(ButtonKeys, AButtonKeepsItsOwnKeyBesideTheLetterItGets)
{
    ButtonKeys::install();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    auto* save = new QPushButton(QStringLiteral("Guardar"), &window);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    layout->addWidget(field);
    layout->addWidget(save);
    int saves = 0;
    QObject::connect(save, &QPushButton::clicked, [&saves] { ++saves; });
    window.show();
    QApplication::setActiveWindow(&window);
    field->setFocus();
    EXPECT_EQ(save->text(), QStringLiteral("&Guardar"));
    QTest::keyClick(field, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(saves, 1) << "Alt+G";
    QTest::keyClick(field, Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(save->isDown()) << "Ctrl+G presses it, with Qt's short click animation";
}

TEST(ButtonKeys, AChildWindowsLetterPressesItsButtonBeforeTheMenus)
{
    ChildWindow child;
    QTest::keyClick(child.field, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(child.pressed, QStringList{QStringLiteral("Adicionar")});
    EXPECT_EQ(child.main.menuBar()->activeAction(), nullptr);

    QTest::keyClick(child.field, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(child.pressed, QStringList({QStringLiteral("Adicionar"), QStringLiteral("Cerrar")}));
    EXPECT_EQ(child.main.menuBar()->activeAction(), nullptr) << "the child's Cerrar before the menu Catalogos";

    QTest::keyClick(child.field, Qt::Key_A, Qt::AltModifier);
    EXPECT_EQ(child.pressed.size(), 2);
    EXPECT_EQ(child.main.menuBar()->activeAction(), child.archivo->menuAction()) << "a letter no button has";
    child.archivo->close();
}

// After a menu or a message box the focus may rest on the main window's area,
// or nowhere: the active child window's letters still come before the menus'.
TEST(ButtonKeys, TheActiveChildsLetterWinsWhileTheMainWindowHoldsTheFocus)
{
    ChildWindow child;
    child.area->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), child.area);
    QTest::keyClick(child.area, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(child.pressed, QStringList{QStringLiteral("Cerrar")});
    EXPECT_EQ(child.main.menuBar()->activeAction(), nullptr) << "Cerrar before the menu Catalogos";

    child.area->clearFocus();
    ASSERT_EQ(QApplication::focusWidget(), nullptr);
    QTest::keyClick(&child.main, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(child.pressed, QStringList({QStringLiteral("Cerrar"), QStringLiteral("Adicionar")}));
    EXPECT_EQ(child.main.menuBar()->activeAction(), nullptr);
}

TEST(ButtonKeys, AFieldThatRefusesToBeLeftHoldsTheLetter)
{
    ChildWindow child;
    // The field is the check: a stand-in that refuses, as an AutoText with a bad entry would.
    struct RefusingField : QLineEdit, DepartureCheck {
        using QLineEdit::QLineEdit;
        bool allowDeparture() override { return false; }
    };
    auto* refusing = new RefusingField(child.list);
    child.list->layout()->addWidget(refusing);
    refusing->show();
    refusing->setFocus();
    QTest::keyClick(refusing, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(child.pressed.isEmpty());
}

// A window that shows a new entry checks the default option; the option the
// person last chose keeps Qt's Tab stop, so Tab must still land on the checked one.
TEST(ButtonKeys, TabIntoAGroupRestsOnTheOptionTheWindowChecked)
{
    for (const bool buttonGroup : {true, false}) {
        OptionGroup group(QBoxLayout::TopToBottom, buttonGroup);
        auto* before = new QLineEdit(&group.window);
        group.window.layout()->addWidget(before);
        before->show();
        QWidget::setTabOrder(before, group.options[0]);
        group.options[0]->setChecked(true);
        group.options[0]->setFocus(Qt::TabFocusReason);
        group.press(Qt::Key_Down);
        ASSERT_TRUE(group.options[1]->hasFocus());
        before->setFocus(Qt::TabFocusReason);
        group.options[0]->setChecked(true);  // the next entry's default
        group.press(Qt::Key_Tab);
        EXPECT_TRUE(group.options[0]->hasFocus()) << "button group " << buttonGroup;
        group.press(Qt::Key_Down);
        EXPECT_EQ(group.checked(), 1) << "button group " << buttonGroup;
    }
}

// The option last chosen by the person keeps Qt's Tab stop; when the window
// checks another (the next entry's default), Tab in rests on the checked one
// and the next Tab goes on out of the group, in either direction.
TEST(ButtonKeys, TabLeavesTheGroupAfterRestingOnTheOptionTheWindowChecked)
{
    for (const bool buttonGroup : {true, false}) {
        for (const bool forward : {true, false}) {
            OptionGroup group(QBoxLayout::TopToBottom, buttonGroup);
            const auto [before, after] = group.boxesAround();
            group.options[0]->setChecked(true);
            group.options[0]->setFocus(Qt::TabFocusReason);
            group.press(Qt::Key_Down);  // the person chooses the second
            ASSERT_TRUE(group.options[1]->hasFocus());
            group.options[0]->setChecked(true);  // the next entry's default
            QWidget* from = forward ? before : after;
            QWidget* to = forward ? after : before;
            from->setFocus(Qt::OtherFocusReason);
            const auto tab = [&] {
                QKeyEvent key(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                              forward ? Qt::NoModifier : Qt::ShiftModifier);
                QApplication::sendEvent(QApplication::focusWidget(), &key);
            };
            const std::string what = std::string(forward ? "Tab" : "Shift+Tab") + ", button group "
                                     + (buttonGroup ? "yes" : "no");
            tab();
            EXPECT_TRUE(group.options[0]->hasFocus()) << what;
            tab();
            EXPECT_TRUE(to->hasFocus()) << what << ": the focus stays on "
                                        << QApplication::focusWidget()->metaObject()->className();
            EXPECT_EQ(group.checked(), 0) << what;
        }
    }
}

// Tab leaves a table that edits nothing (a result list) for the next control;
// a table whose cells are edited keeps Tab for its cells.
TEST(ButtonKeys, TabLeavesATableThatEditsNothing)
{
    for (const bool edits : {false, true}) {
        ButtonKeys::install();
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* table = new QTableWidget(2, 2, &window);
        auto* after = new QLineEdit(&window);
        layout->addWidget(table);
        layout->addWidget(after);
        if (!edits)
            table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        window.show();
        QApplication::setActiveWindow(&window);
        table->setFocus();
        table->setCurrentCell(0, 0);
        QTest::keyClick(table, Qt::Key_Tab);
        if (edits) {
            EXPECT_TRUE(table->hasFocus());
            EXPECT_EQ(table->currentColumn(), 1);
        } else {
            EXPECT_TRUE(after->hasFocus());
            QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
            EXPECT_TRUE(table->hasFocus());
            EXPECT_EQ(table->currentColumn(), 0) << "Shift+Tab comes back without walking the cells";
        }
    }
}

// Tab from an option goes to the next control outside its group, whichever
// option is checked; Shift+Tab to the control before the group.
TEST(ButtonKeys, TabAndShiftTabLeaveTheOptionGroup)
{
    const struct {
        bool buttonGroup;
        int checked;
        bool forward;
    } cases[] = {
        {true, 0, true}, {false, 0, true}, {true, 1, true}, {false, 2, false}, {true, 1, false},
    };
    for (const auto& c : cases) {
        OptionGroup group(QBoxLayout::TopToBottom, c.buttonGroup);
        const auto [before, after] = group.boxesAround();
        group.options[c.checked]->setChecked(true);
        group.options[c.checked]->setFocus(Qt::TabFocusReason);
        QKeyEvent tab(QEvent::KeyPress, c.forward ? Qt::Key_Tab : Qt::Key_Backtab,
                      c.forward ? Qt::NoModifier : Qt::ShiftModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &tab);
        EXPECT_TRUE((c.forward ? after : before)->hasFocus())
            << "checked " << c.checked << (c.forward ? " Tab" : " Shift+Tab") << ", button group " << c.buttonGroup;
        EXPECT_EQ(group.checked(), c.checked) << "Tab chooses nothing";
    }
}

}  // namespace
}  // namespace nv
