#include "controls/widgets/EditorFrame.h"

#include "platform/prompts/ScriptedPrompter.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <utility>

#include <gtest/gtest.h>

namespace nv {
namespace {

// An editor of two fields; the code field refuses to be left while it holds "x".
class TwoFieldEditor : public EditorFrame {
public:
    TwoFieldEditor()
    {
        auto* layout = new QVBoxLayout(this);
        code = new CheckedLineEdit(this);
        code->setObjectName(QStringLiteral("txtCodigo"));
        code->setDepartureCheck([this] { return code->text() != QStringLiteral("x"); });
        name = new QLineEdit(this);
        name->setObjectName(QStringLiteral("txtNombre"));
        closeButton = new QPushButton(QStringLiteral("Cerrar"), this);
        setCloseButton(*closeButton);
        layout->addWidget(code);
        layout->addWidget(name);
        layout->addWidget(closeButton);
    }

    int saves = 0;
    int discards = 0;
    bool saveSucceeds = true;

protected:
    bool save() override
    {
        ++saves;
        if (saveSucceeds)
            hideWindow();
        return saveSucceeds;
    }
    void discard() override { ++discards; }

public:
    CheckedLineEdit* code;
    QLineEdit* name;
    QPushButton* closeButton;
};

class EditorFrameTest : public testing::Test {
protected:
    EditorFrameTest()
    {
        main.setCentralWidget(area);
        main.resize(800, 600);
        main.show();
        editor->attachTo(area);
        editor->showCentred();
        QApplication::setActiveWindow(&main);
        editor->code->setFocus();
    }

    void type(QWidget* widget, const QString& text) { QTest::keyClicks(widget, text); }

    std::shared_ptr<ScriptedPrompter> prompts = std::make_shared<ScriptedPrompter>();
    PrompterScope scope{prompts};
    QMainWindow main;
    QMdiArea* area = new QMdiArea;
    TwoFieldEditor* editor = new TwoFieldEditor;
};

TEST_F(EditorFrameTest, EnterMovesOnOnlyWhenTheFieldAllowsIt)
{
    type(editor->code, QStringLiteral("x"));
    QTest::keyClick(editor->code, Qt::Key_Return);
    EXPECT_TRUE(editor->code->hasFocus());
    editor->code->setText(QStringLiteral("10"));
    QTest::keyClick(editor->code, Qt::Key_Return);
    EXPECT_TRUE(editor->name->hasFocus());
    EXPECT_TRUE(editor->name->text().isEmpty());
}

// Enter stops at the last control the window offers: it never goes round to
// the first, where what is typed next would land in the header unseen.
TEST_F(EditorFrameTest, EnterNeverWrapsFromTheLastControlToTheFirst)
{
    editor->closeButton->setEnabled(false);
    editor->name->setFocus();
    QTest::keyClick(editor->name, Qt::Key_Return);
    EXPECT_TRUE(editor->name->hasFocus());
    // Tab goes round as ever.
    QTest::keyClick(editor->name, Qt::Key_Tab);
    EXPECT_TRUE(editor->code->hasFocus());
}

// Enter on the button that has the focus presses that button, in an editor
// (whose Enter moves on) and in a dialog (whose Enter presses its default).
TEST_F(EditorFrameTest, EnterOnAFocusedButtonPressesIt)
{
    editor->closeButton->setFocus();
    QTest::keyClick(editor->closeButton, Qt::Key_Return);
    EXPECT_FALSE(editor->isShown());

    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* field = new QLineEdit(&dialog);
    auto* save = new QPushButton(QStringLiteral("Guardar"), &dialog);
    auto* close = new QPushButton(QStringLiteral("Cerrar"), &dialog);
    for (QWidget* widget : {static_cast<QWidget*>(field), static_cast<QWidget*>(save), static_cast<QWidget*>(close)})
        layout->addWidget(widget);
    save->setDefault(true);
    close->setAutoDefault(false);
    int saved = 0;
    int closed = 0;
    QObject::connect(save, &QPushButton::clicked, [&] { ++saved; });
    QObject::connect(close, &QPushButton::clicked, [&] { ++closed; });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(saved, 0);
}

// Opened from a menu, which gives the focus back to where it was once the
// command returns, the editor takes the focus: Enter and Esc reach it.
TEST_F(EditorFrameTest, AnEditorOpenedFromAMenuKeepsTheFocus)
{
    auto* list = new QLineEdit;
    QMdiSubWindow* other = area->addSubWindow(list);
    other->show();
    area->setActiveSubWindow(other);
    list->setFocus();
    auto* fresh = new TwoFieldEditor;
    fresh->attachTo(area);
    fresh->showCentred();
    list->setFocus(Qt::MenuBarFocusReason);  // what the menu does as it closes
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), fresh->code);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(fresh->isShown());
}

// A saved editor hands the focus to the window it was opened from, or with
// none to the area: never to a box of the window just hidden.
TEST_F(EditorFrameTest, ASavedEditorLeavesTheFocusOutsideItself)
{
    editor->code->setText(QStringLiteral("10"));
    QTest::keyClick(editor->code, Qt::Key_G, Qt::ControlModifier);
    ASSERT_FALSE(editor->isShown());
    EXPECT_EQ(QApplication::focusWidget(), area);

    auto* list = new QLineEdit;
    QMdiSubWindow* caller = area->addSubWindow(list);
    caller->show();
    area->setActiveSubWindow(caller);
    list->setFocus();
    editor->showCentred();
    editor->code->setFocus();
    QTest::keyClick(editor->code, Qt::Key_G, Qt::ControlModifier);
    ASSERT_FALSE(editor->isShown());
    EXPECT_EQ(QApplication::focusWidget(), list);
    EXPECT_EQ(area->activeSubWindow(), caller);
}

TEST_F(EditorFrameTest, CtrlGSavesThroughTheFocusedFieldsCheck)
{
    type(editor->code, QStringLiteral("x"));
    QTest::keyClick(editor->code, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(editor->saves, 0);
    EXPECT_TRUE(editor->isShown());
    editor->code->setText(QStringLiteral("10"));
    QTest::keyClick(editor->code, Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(editor->saves, 0);
    QTest::keyClick(editor->code, Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(editor->saves, 1);
    EXPECT_FALSE(editor->isShown());
    EXPECT_FALSE(editor->isDirty());
}

TEST_F(EditorFrameTest, ClosingAsksAboutUnsavedWorkAndOnlyHides)
{
    struct Case {
        Prompter::Answer answer;
        bool saveSucceeds;
        bool shownAfter;
        int saves;
        int discards;
    };
    const Case cases[] = {
        {Prompter::Answer::Cancel, true, true, 0, 0},
        {Prompter::Answer::No, true, false, 0, 1},
        {Prompter::Answer::Yes, true, false, 1, 0},
        {Prompter::Answer::Yes, false, true, 1, 0},
    };
    for (const Case& c : cases) {
        editor->showCentred();
        editor->saves = editor->discards = 0;
        editor->saveSucceeds = c.saveSucceeds;
        editor->name->setFocus();
        type(editor->name, QStringLiteral("a"));
        ASSERT_TRUE(editor->isDirty());
        prompts->thenAnswer(c.answer);
        QTest::keyClick(editor->name, Qt::Key_Escape);
        EXPECT_EQ(editor->isShown(), c.shownAfter);
        EXPECT_EQ(editor->saves, c.saves);
        EXPECT_EQ(editor->discards, c.discards);
        editor->markClean();
    }
    EXPECT_EQ(prompts->asked().size(), 4);
    EXPECT_EQ(prompts->asked().front().text, QStringLiteral("¿Desea guardar los cambios?"));
    // Enter on it keeps editing: the typed work stays and nothing is stored.
    EXPECT_EQ(Prompter::enterAnswer(prompts->asked().front().buttons), Prompter::Answer::Cancel);

    // Nothing typed: the close box hides at once, and the window lives on.
    editor->showCentred();
    editor->subWindow()->close();
    EXPECT_FALSE(editor->isShown());
    EXPECT_EQ(area->subWindowList().size(), 1);
    EXPECT_EQ(prompts->asked().size(), 4);
}

// "Cerrar" closes as Esc does, by a click or its letter, while the field
// left refuses to be left; a close the person cancels leaves the focus there.
TEST_F(EditorFrameTest, CerrarClosesWhateverTheFieldLeftHolds)
{
    const auto click = [this] { QTest::mouseClick(editor->closeButton, Qt::LeftButton); };
    const auto letter = [this] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier); };
    for (const auto& [press, how] : {std::pair{std::function<void()>(click), "a click"},
                                     std::pair{std::function<void()>(letter), "Alt+C"}}) {
        editor->showCentred();
        editor->code->setFocus();
        editor->code->setText(QStringLiteral("x"));
        ASSERT_EQ(editor->closeButton->text(), QStringLiteral("&Cerrar"));
        press();
        EXPECT_FALSE(editor->isShown()) << how;

        editor->showCentred();
        editor->code->setFocus();
        type(editor->code, QStringLiteral("x"));
        ASSERT_TRUE(editor->isDirty());
        prompts->thenAnswer(Prompter::Answer::Cancel);
        press();
        EXPECT_TRUE(editor->isShown()) << how;
        EXPECT_EQ(QApplication::focusWidget(), editor->code) << how << ": the close was cancelled";
        editor->markClean();
        editor->code->clear();
    }
    EXPECT_EQ(prompts->asked().size(), 2) << "only the question about unsaved work";
}

// An editor whose code box sends the person on to the third box when it is
// left with a leading "-", and refuses to be left while it ends in "x".
class RuleEditor : public EditorFrame {
public:
    RuleEditor()
    {
        auto* layout = new QVBoxLayout(this);
        for (QWidget* box : {static_cast<QWidget*>(code), static_cast<QWidget*>(name), static_cast<QWidget*>(other)})
            layout->addWidget(box);
        code->setObjectName(QStringLiteral("code"));
        name->setObjectName(QStringLiteral("name"));
        other->setObjectName(QStringLiteral("other"));
        code->setObjectName(QStringLiteral("code"));
        name->setObjectName(QStringLiteral("name"));
        other->setObjectName(QStringLiteral("other"));
        code->setDepartureCheck([this] {
            if (code->text().startsWith(u'-'))
                ValidationGate::continueAt(*other);
            return !code->text().endsWith(u'x');
        });
    }

    CheckedLineEdit* code = new CheckedLineEdit(this);
    QLineEdit* name = new QLineEdit(this);
    QLineEdit* other = new QLineEdit(this);

protected:
    bool save() override { return true; }
};

// Where a field's rule sends the person is where the key that left it lands:
// Enter and Tab go no further; a field that refuses keeps the focus.
TEST_F(EditorFrameTest, AFieldsRuleDecidesWhereTheKeyThatLeftItLands)
{
    auto* rules = new RuleEditor;
    rules->attachTo(area);
    rules->showCentred();
    QCoreApplication::processEvents();
    const struct {
        const char* typed;
        Qt::Key key;
        int expected;  // 0 the code, 1 the name, 2 the third box
    } cases[] = {
        {"10", Qt::Key_Return, 1}, {"-", Qt::Key_Return, 2}, {"-", Qt::Key_Tab, 2},
        {"10", Qt::Key_Tab, 1},    {"-x", Qt::Key_Return, 0}, {"-x", Qt::Key_Tab, 0},
    };
    for (const auto& c : cases) {
        rules->code->setFocus();
        rules->code->setText(QString::fromLatin1(c.typed));
        QTest::keyClick(rules->code, c.key);
        QCoreApplication::processEvents();
        const QWidget* boxes[] = {rules->code, rules->name, rules->other};
        EXPECT_EQ(QApplication::focusWidget(), boxes[c.expected])
            << c.typed << " " << c.key << ": on " << QApplication::focusWidget()->objectName().toStdString();
    }
    // Outside a departure the focus goes there once the event at hand is done.
    rules->code->setFocus();
    ValidationGate::continueAt(*rules->name);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), rules->name);
}

// The editing keys are the editor's wherever its focus is: the main window's
// menu command of the same key (Ctrl+A opens a company file) never runs from
// inside it, and a text box does its own work with them.
TEST_F(EditorFrameTest, TheEditingKeysStayInTheEditor)
{
    QMenu* archivo = main.menuBar()->addMenu(QStringLiteral("&Archivo"));
    main.menuBar()->show();  // the window was shown before its menu bar was made
    int opened = 0;
    for (const char* keys : {"Ctrl+A", "Ctrl+C", "Ctrl+V"}) {
        QAction* command = archivo->addAction(QString::fromLatin1(keys));
        command->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        QObject::connect(command, &QAction::triggered, [&opened] { ++opened; });
    }
    auto* option = new QRadioButton(QStringLiteral("Uno"), editor);
    editor->layout()->addWidget(option);
    option->show();
    for (QWidget* focus : {static_cast<QWidget*>(option), static_cast<QWidget*>(editor->name)}) {
        focus->setFocus();
        for (const Qt::Key key : {Qt::Key_A, Qt::Key_C, Qt::Key_V})
            QTest::keyClick(focus, key, Qt::ControlModifier);
        EXPECT_EQ(opened, 0) << focus->metaObject()->className();
    }
    editor->name->setText(QStringLiteral("Caja"));
    QTest::keyClick(editor->name, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(editor->name->selectedText(), QStringLiteral("Caja"));
    // Outside the editor the menu's key is the menu's.
    editor->hideWindow();
    area->setFocus();
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(opened, 1);
}

// A fixed-size editor fills its child window whatever its layout would wish:
// no empty band above or below it.
TEST_F(EditorFrameTest, AFixedSizeEditorFillsItsChildWindow)
{
    for (const QSize size : {QSize(420, 300), QSize(150, 40)}) {
        editor->hideWindow();
        editor->setFixedSize(size);
        editor->showCentred();
        EXPECT_EQ(editor->size(), size);
        EXPECT_EQ(editor->subWindow()->contentsRect(), editor->geometry()) << size.width();
    }
}

TEST_F(EditorFrameTest, TheWindowsOwnWritesAreNoChangeOfTheUser)
{
    {
        const EditorFrame::Loading loading(*editor);
        editor->name->setText(QStringLiteral("Caja"));
        editor->markDirty();
    }
    EXPECT_FALSE(editor->isDirty());
    editor->name->setFocus();
    type(editor->name, QStringLiteral("s"));
    EXPECT_TRUE(editor->isDirty());
}

// An editor whose fields stand on three pages; the second page starts with a
// closed field.
class PagedEditor : public EditorFrame {
public:
    PagedEditor()
    {
        auto* layout = new QVBoxLayout(this);
        pages = new QTabWidget(this);
        for (const char* caption : {"Generales", "Precios", "Existencias"}) {
            auto* page = new QWidget;
            auto* fields = new QVBoxLayout(page);
            for (int i = 0; i < 2; ++i) {
                auto* field = new QLineEdit(page);
                fields->addWidget(field);
                boxes << field;
            }
            pages->addTab(page, QString::fromLatin1(caption));
        }
        boxes[2]->setEnabled(false);
        layout->addWidget(pages);
    }

    QTabWidget* pages;
    QList<QLineEdit*> boxes;

protected:
    bool save() override { return true; }
};

// Ctrl+Tab is the child windows' key of the main window's area: in an editor
// with a tab strip it goes through the pages, as Ctrl+PgDn does, and the page
// shown takes the focus.
TEST_F(EditorFrameTest, TheTabKeysOfATabbedEditorTurnItsPagesNotTheChildWindows)
{
    auto* paged = new PagedEditor;
    paged->attachTo(area);
    paged->showCentred();
    QCoreApplication::processEvents();
    paged->boxes[0]->setFocus();
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int page;
        int focused;
    } steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, 1, 3},
        {Qt::Key_Tab, Qt::ControlModifier, 2, 4},
        {Qt::Key_Tab, Qt::ControlModifier, 0, 0},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, 2, 4},
        {Qt::Key_PageUp, Qt::ControlModifier, 1, 3},
        {Qt::Key_PageDown, Qt::ControlModifier, 2, 4},
    };
    for (const auto& step : steps) {
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        EXPECT_EQ(paged->pages->currentIndex(), step.page) << step.key;
        EXPECT_EQ(QApplication::focusWidget(), paged->boxes[step.focused]) << step.key;
        EXPECT_EQ(area->activeSubWindow(), paged->subWindow()) << step.key;
    }
}

}  // namespace
}  // namespace nv
