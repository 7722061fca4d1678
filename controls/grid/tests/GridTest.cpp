/*
 * Drives the grid with key, mouse and focus events and through its setters, then compares the
 * events raised, the focused widget and the cell texts. GridTest opens a new entry window for each
 * test, and its EventLog both records the signals and answers them, so a test can act as the host.
 * A typical test places the focus with startAt, which empties the log, then acts and checks. The
 * later suites work on a bare Grid for stored settings and call the error functions directly, with
 * a recorder standing in for the error reporter. Reporter, log file and install paths are shared
 * by all tests, so a test that changes them has to put them back before the next one runs.
 */
#include "controls/grid/Grid.h"
#include "controls/grid/GridErrors.h"
#include "controls/grid/PropertyBag.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "platform/install/InstallPaths.h"
#include "runtime/NvError.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

// Googletest finds this through the namespace of its argument. QString is a global type, so the
// function must stay outside nv; failed comparisons then print readable text.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace nv {
namespace {

// Every cell event the grid raises, as text, in order.
class EventLog {
public:
    explicit EventLog(Grid& grid)
    {
        QObject::connect(&grid, &Grid::Scroll, [this] { add(QStringLiteral("Scroll")); });
        QObject::connect(&grid, &Grid::GotFocusCell, [this](qint16& r, qint16& c) { add("GotFocusCell", r, c); });
        QObject::connect(&grid, &Grid::LostFocusCell, [this](qint16& r, qint16& c) { add("LostFocusCell", r, c); });
        // The flag is read when the signal arrives, so a test can start or stop refusing at any
        // point between two actions.
        QObject::connect(&grid, &Grid::ValidCell, [this](qint16& r, qint16& c, bool& cancel) {
            add("ValidCell", r, c);
            cancel = refuse;
        });
        QObject::connect(&grid, &Grid::ChangeCell, [this](qint16& r, qint16& c) { add("ChangeCell", r, c); });
        // The character is logged before replaceKey changes it, so the log holds what the grid
        // offered and not what the host gave back.
        QObject::connect(&grid, &Grid::KeyPressCell, [this](qint16& r, qint16& c, qint16& ascii, qint16&) {
            add("KeyPressCell", r, c, ascii);
            if (replaceKey)
                ascii = replaceKey(ascii);
        });
        QObject::connect(&grid, &Grid::KeyDownCell,
                         [this](qint16& r, qint16& c, qint16& key, qint16& shift) { add("KeyDownCell", r, c, key, shift); });
        QObject::connect(&grid, &Grid::KeyUpCell,
                         [this](qint16& r, qint16& c, qint16& key, qint16& shift) { add("KeyUpCell", r, c, key, shift); });
        QObject::connect(&grid, &Grid::KeyExit, [this](qint16& r, qint16& c) { add("KeyExit", r, c); });
    }

    // Only the events of these kinds (all when empty).
    QStringList only(const QStringList& kinds) const
    {
        QStringList kept;
        for (const QString& event : events) {
            // The kind is the part before the parenthesis: "ValidCell(1,1)" gives "ValidCell", and
            // "Scroll", which has none, is taken whole.
            if (kinds.isEmpty() || kinds.contains(event.section(u'(', 0, 0)))
                kept << event;
        }
        return kept;
    }

    QStringList events;
    bool refuse = false;
    // Left empty, typed characters pass unchanged; otherwise its result replaces the character,
    // and 0 refuses it.
    std::function<qint16(qint16)> replaceKey;

private:
    void add(const QString& event) { events << event; }
    // Joins the numbers with commas behind the name: "KeyDownCell" with 1, 2, 9 and 0 becomes
    // "KeyDownCell(1,2,9,0)", the form the expectations are written in.
    template <typename... Args>
    void add(const char* name, Args... args)
    {
        QStringList values;
        (values << ... << QString::number(args));
        events << QStringLiteral("%1(%2)").arg(QLatin1String(name), values.join(u','));
    }
};

// Passed to only() where a test is about moving between cells, so that key, change and scroll
// events do not disturb the comparison.
const QStringList MoveEvents = {QStringLiteral("ValidCell"), QStringLiteral("LostFocusCell"),
                                QStringLiteral("GotFocusCell"), QStringLiteral("KeyExit")};

// A line-entry window: a field before the grid, the grid of code (">"),
// quantity ("###,##0.00") and amount ("###,###,##0.00") with rows 1 to 3,
// and a button after it.
struct EntryWindow {
    // Given a shown parent, a hidden child window of it: as an editor's window
    // is in the main window until it first opens a document.
    explicit EntryWindow(QWidget* parent = nullptr)
        : window(parent)
    {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        before->setObjectName(QStringLiteral("txtFecha"));
        grid = new Grid(&window);
        grid->setObjectName(QStringLiteral("grdLineas"));
        next = new QPushButton(QStringLiteral("Guardar"), &window);
        next->setObjectName(QStringLiteral("cmdGuardar"));
        layout->addWidget(before);
        layout->addWidget(grid);
        layout->addWidget(next);
        // Both counts include the fixed row or column 0, so 4 and 4 leave rows 1 to 3 and columns
        // 1 to 3 for entry.
        grid->setBgRowCount(4);
        grid->setBgColumnCount(4);
        grid->setColInputMask(2, QStringLiteral("###,##0.00"));
        grid->setColInputMask(3, QStringLiteral("###,###,##0.00"));
        window.resize(500, 300);
        if (!parent)
            show();
        // Attached last, so events from building the grid and from the first showing of a window
        // without a parent are not in the log.
        log = std::make_unique<EventLog>(*grid);
    }

    void show()
    {
        window.show();
        window.activateWindow();
        // Keys are sent to the application's focus widget, which exists only while a window is
        // active; tests assert this flag before they type.
        active = QTest::qWaitForWindowActive(&window);
    }

    // Held by value and parent of the widgets below, which it deletes; the raw pointers are valid
    // only as long as this object.
    QWidget window;
    QLineEdit* before = nullptr;
    Grid* grid = nullptr;
    QPushButton* next = nullptr;
    std::unique_ptr<EventLog> log;
    bool active = false;
};

// Gives each test an entry window with the focus working and a log file in a temporary folder. A
// test may call open() again to begin afresh, but pointers it took from the earlier window are
// then dead; grid, next and log are renewed.
class GridTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Set before the window is built, so an error during construction is already logged in the
        // temporary folder.
        griderrors::setLogFile(logDir.filePath(QStringLiteral("Celdoran.log")));
        open();
    }

    // Runs before the fixture's members are destroyed, so the log path is dropped while its folder
    // still exists.
    void TearDown() override { griderrors::setLogFile({}); }

    void open()
    {
        entry = std::make_unique<EntryWindow>();
        ASSERT_TRUE(entry->active);
        grid = entry->grid;
        next = entry->next;
        log = entry->log.get();
    }

    // The log is emptied after the move, so expectations begin with what the test does next. The
    // column needs an editor that can take the focus, otherwise the assertion fails.
    void startAt(qint16 row, qint16 col)
    {
        grid->SetFocusCell(row, col);
        ASSERT_EQ(QApplication::focusWidget(), grid->editor(col));
        log->events.clear();
    }

    // A key pressed and released, each going where the focus is at the time.
    static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyPress(QApplication::focusWidget(), key, modifiers);
        QTest::keyRelease(QApplication::focusWidget(), key, modifiers);
    }
    static void type(const QString& text)
    {
        for (QChar c : text) {
            // asciiToKey knows only ASCII. A letter such as "ñ" goes out as an unknown key, and
            // the text argument carries the character.
            const Qt::Key key = c.unicode() < 128 ? QTest::asciiToKey(static_cast<char>(c.unicode())) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), key, QString(c), Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), key, QString(c), Qt::NoModifier);
        }
    }

    QTemporaryDir logDir;
    std::unique_ptr<EntryWindow> entry;
    Grid* grid = nullptr;
    QPushButton* next = nullptr;
    EventLog* log = nullptr;
};

TEST_F(GridTest, KeySequencesRaiseTheirEvents)
{
    // One key sequence with the complete event list it must raise and the current cell it must end
    // on. An empty setup leaves the grid blank, and refuse makes the host cancel each ValidCell.
    struct Case {
        const char* name;
        std::function<void(Grid&, EventLog&)> setup;
        qint16 row, col;
        QList<Qt::Key> keys;
        QStringList expected;
        qint16 endRow, endCol;
        bool refuse = false;
    };
    // Puts text in column 1 of the three rows, because Enter or Tab on an empty first cell leaves
    // the grid instead of moving on.
    const auto filled = [](Grid& g, EventLog&) {
        for (qint16 r = 1; r <= 3; ++r)
            g.setTextmatrix(r, 1, QStringLiteral("A%1").arg(r));
    };
    // The lists are complete, so they also fix what is not raised: Tab reports KeyDownCell with 9
    // before it moves, while Return and the vertical arrows report no key at all. In the cancelled
    // case three keys give three ValidCell events and no LostFocusCell, and the cell stays (1,1).
    const QList<Case> cases = {
        {"Enter moves right", filled, 1, 1, {Qt::Key_Return},
         {"ValidCell(1,1)", "LostFocusCell(1,1)", "GotFocusCell(1,2)"}, 1, 2},
        {"Tab moves as Enter", filled, 1, 2, {Qt::Key_Tab},
         {"KeyDownCell(1,2,9,0)", "ValidCell(1,2)", "LostFocusCell(1,2)", "GotFocusCell(1,3)"}, 1, 3},
        {"last column wraps to the next row", filled, 1, 3, {Qt::Key_Return},
         {"ValidCell(1,3)", "LostFocusCell(1,3)", "GotFocusCell(2,1)"}, 2, 1},
        {"last cell of the last row leaves the grid", filled, 3, 3, {Qt::Key_Return},
         {"ValidCell(3,3)", "LostFocusCell(3,3)"}, 3, 3},
        {"empty first cell exits", nullptr, 1, 1, {Qt::Key_Return},
         {"ValidCell(1,1)", "LostFocusCell(1,1)", "KeyExit(1,1)"}, 1, 1},
        {"blank first cell exits on Tab", [](Grid& g, EventLog&) { g.setTextmatrix(2, 1, QStringLiteral("   ")); }, 2, 1,
         {Qt::Key_Tab}, {"KeyDownCell(2,1,9,0)", "ValidCell(2,1)", "LostFocusCell(2,1)", "KeyExit(2,1)"}, 2, 1},
        {"disabled column skipped",
         [&](Grid& g, EventLog& l) {
             filled(g, l);
             g.setColEnabled(2, false);
         },
         1, 1, {Qt::Key_Return}, {"ValidCell(1,1)", "LostFocusCell(1,1)", "GotFocusCell(1,3)"}, 1, 3},
        {"hidden column skipped from the next row's start",
         [&](Grid& g, EventLog& l) {
             filled(g, l);
             // The wrap from (1,3) would land on (2,1); with column 1 hidden it goes on to (2,2).
             g.setColVisible(1, false);
         },
         1, 3, {Qt::Key_Return}, {"ValidCell(1,3)", "LostFocusCell(1,3)", "GotFocusCell(2,2)"}, 2, 2},
        {"cancelled ValidCell keeps the cell on Enter, Tab and Down", filled, 1, 1,
         {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Down},
         {"ValidCell(1,1)", "KeyDownCell(1,1,9,0)", "ValidCell(1,1)", "ValidCell(1,1)"}, 1, 1, true},
        {"Down keeps the column", filled, 1, 2, {Qt::Key_Down},
         {"ValidCell(1,2)", "LostFocusCell(1,2)", "GotFocusCell(2,2)"}, 2, 2},
        {"Up keeps the column", filled, 3, 3, {Qt::Key_Up},
         {"ValidCell(3,3)", "LostFocusCell(3,3)", "GotFocusCell(2,3)"}, 2, 3},
        {"Up on row 1 raises nothing", filled, 1, 1, {Qt::Key_Up}, {}, 1, 1},
        {"Down on the last row raises nothing", filled, 3, 2, {Qt::Key_Down}, {}, 3, 2},
        {"a typed key", nullptr, 1, 1, {Qt::Key_A},
         {"KeyDownCell(1,1,65,0)", "KeyPressCell(1,1,65)", "ChangeCell(1,1)", "KeyUpCell(1,1,65,0)"}, 1, 1},
        {"caret keys reach the host as key codes", nullptr, 1, 1, {Qt::Key_Left},
         {"KeyDownCell(1,1,37,0)", "KeyUpCell(1,1,37,0)"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case, so texts and hidden or disabled columns do not carry over to
        // the next one.
        open();
        if (c.setup)
            c.setup(*grid, *log);
        startAt(c.row, c.col);
        // Refusing starts only after startAt, so that placing the focus is not itself subject to
        // it.
        log->refuse = c.refuse;
        for (Qt::Key key : c.keys)
            press(key);
        EXPECT_EQ(log->events, c.expected);
        EXPECT_EQ(grid->Row(), c.endRow);
        EXPECT_EQ(grid->Col(), c.endCol);
    }
}

// A host whose KeyExit takes the focus nowhere (its next box disabled, or no
// handler at all): the empty first cell leaves the grid as its last cell does.
TEST_F(GridTest, AnEmptyFirstCellLeavesTheGridWhenTheHostTakesTheFocusNowhere)
{
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        open();
        startAt(1, 1);
        press(key);
        EXPECT_EQ(QApplication::focusWidget(), next) << QKeySequence(key).toString().toStdString();
        // The model counts data rows only: a row count of 4 less the header row gives 3, so the
        // exit added none.
        EXPECT_EQ(grid->innerGrid()->model()->rowCount(), 3);
    }
}

TEST_F(GridTest, LeavingTheLastRowFocusesTheNextControlAndAddsNoRow)
{
    grid->setTextmatrix(3, 1, QStringLiteral("X"));
    startAt(3, 3);
    press(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), next);
    // The grid's own count includes the header row and the model's does not, hence 4 here and 3
    // below for the same rows.
    EXPECT_EQ(grid->bgRowCount(), 4);
    EXPECT_EQ(grid->innerGrid()->model()->rowCount(), 3);
}

// A host closes the column it has just left, as the sales editor closes the
// discount and price columns: the focus stays in the grid on the next cell,
// as a disabled control keeps it, instead of Qt handing it to "Guardar".
TEST_F(GridTest, AColumnClosedAsItsCellIsLeftKeepsTheFocusInTheGrid)
{
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide ? "hidden" : "disabled");
        open();
        grid->setTextmatrix(1, 1, QStringLiteral("X"));
        // This handler is connected after the log's, so LostFocusCell is recorded before the
        // column closes. The column test keeps other cells from closing it, including one left
        // while startAt places the focus.
        QObject::connect(grid, &Grid::LostFocusCell, [this, hide](qint16&, qint16& col) {
            if (col != 2)
                return;
            if (hide)
                grid->setColVisible(2, false);
            else
                grid->setColEnabled(2, false);
        });
        startAt(1, 2);
        press(Qt::Key_Return);
        // Column 2 closes while the key that leaves it is still being handled; the move must
        // nevertheless end on column 3, with one event of each kind.
        EXPECT_EQ(QApplication::focusWidget(), grid->editor(3));
        EXPECT_EQ(grid->Col(), 3);
        EXPECT_EQ(log->only(MoveEvents), QStringList({"ValidCell(1,2)", "LostFocusCell(1,2)", "GotFocusCell(1,3)"}));
    }
}

TEST_F(GridTest, TabEntersTheGridAndShiftTabLeavesItBackwards)
{
    entry->before->setFocus();
    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), grid->editor(1));
    EXPECT_EQ(log->only(MoveEvents), QStringList({"GotFocusCell(1,1)"}));
    log->events.clear();
    // Cell (1,1) is empty here, yet leaving it backwards raises ValidCell and LostFocusCell only;
    // KeyExit belongs to Enter and Tab.
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), entry->before);
    EXPECT_EQ(log->only(MoveEvents), QStringList({"ValidCell(1,1)", "LostFocusCell(1,1)"}));
}

// The cell that takes the keys shows where it is, on an empty row too; the
// other cells of the row show no outline.
TEST_F(GridTest, TheCurrentCellIsOutlinedAlsoOnAnEmptyRow)
{
    startAt(2, 1);
    // Taken from the editor's own palette, so the test holds under different colour themes.
    const QColor outline = grid->editor(1)->palette().color(QPalette::Active, QPalette::Highlight);
    // Reads the leftmost pixel at half height, a point on the outline that is clear of the
    // corners.
    const auto leftEdge = [](QWidget* w) { return w->grab().toImage().pixelColor(0, w->height() / 2); };
    EXPECT_EQ(leftEdge(grid->editor(1)), outline);
    EXPECT_NE(leftEdge(grid->editor(2)), outline);
    // With the focus outside the grid the current cell loses its outline as well.
    next->setFocus();
    EXPECT_NE(leftEdge(grid->editor(1)), outline);
}

TEST_F(GridTest, MasksFilterTypedAndPastedCharacters)
{
    startAt(1, 2);
    // Seven characters give seven KeyPressCell events. The mask turns the letter and the comma
    // into 0 before the host sees them, while 49, 50, 45, 46 and 53 are the characters that remain
    // in "12-.5".
    type(QStringLiteral("1a2,-.5"));
    EXPECT_EQ(grid->text(2), QStringLiteral("12-.5"));
    EXPECT_EQ(log->only({QStringLiteral("KeyPressCell")}),
              QStringList({"KeyPressCell(1,2,49)", "KeyPressCell(1,2,0)", "KeyPressCell(1,2,50)", "KeyPressCell(1,2,0)",
                           "KeyPressCell(1,2,45)", "KeyPressCell(1,2,46)", "KeyPressCell(1,2,53)"}));

    grid->SetFocusCell(1, 3);
    // The paste stops at the line break, and the mask drops "x" and the comma from "7x8,9.25",
    // which leaves "789.25".
    QApplication::clipboard()->setText(QStringLiteral("7x8,9.25\nrest"));
    press(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->text(3), QStringLiteral("789.25"));

    grid->SetFocusCell(1, 1);
    // Column 1 puts letters in capitals whether they are pasted or typed, accented ones included.
    QApplication::clipboard()->setText(QStringLiteral("caja"));
    press(Qt::Key_V, Qt::ControlModifier);
    type(QStringLiteral("ñ"));
    EXPECT_EQ(grid->text(1), QStringLiteral("CAJAÑ"));
    EXPECT_EQ(grid->textmatrix(1, 1), QStringLiteral("CAJAÑ"));
}

TEST_F(GridTest, AmountsRenderPerKeystrokeAndReadBackExactly)
{
    startAt(1, 3);
    type(QStringLiteral("1234.5"));
    // The editor keeps the text as typed, while textmatrix gives the same cell through its mask as
    // "1,234.50".
    EXPECT_EQ(grid->text(3), QStringLiteral("1234.5"));
    EXPECT_EQ(grid->textmatrix(1, 3), QStringLiteral("1,234.50"));
    // One ChangeCell for each of the six characters typed.
    EXPECT_EQ(log->only({QStringLiteral("ChangeCell")}).size(), 6);
    EXPECT_EQ(grid->amount(1, 3), Currency::parse(u"1234.50"));
    // An untouched cell has no amount at all, which a caller can tell apart from zero.
    EXPECT_FALSE(grid->amount(2, 3).has_value());
}

TEST_F(GridTest, HostMayReplaceOrRefuseTypedCharacters)
{
    // The characters arrive already in capitals, which is why the tests are for 'B' and 'C'.
    // Typing "abc" keeps A, drops B and turns C into Z.
    log->replaceKey = [](qint16 ascii) -> qint16 { return ascii == 'B' ? 0 : ascii == 'C' ? 'Z' : ascii; };
    startAt(1, 1);
    type(QStringLiteral("abc"));
    EXPECT_EQ(grid->text(1), QStringLiteral("AZ"));
}

TEST_F(GridTest, MaxLengthLimitsTypingButNotTheProgram)
{
    grid->setMaxLength(1, 3);
    startAt(1, 1);
    type(QStringLiteral("abcdef"));
    EXPECT_EQ(grid->text(1), QStringLiteral("ABC"));
    // Eleven characters pass a limit of 3 when the program writes them; only the mask's capitals
    // still apply.
    grid->setTextmatrix(1, 1, QStringLiteral("longer text"));
    EXPECT_EQ(grid->text(1), QStringLiteral("LONGER TEXT"));
}

TEST_F(GridTest, AMultilineEditorGrowsToTwoLinesWhileItsTextIsWide)
{
    grid->setMultiline(true);
    // Leaves room for the typing below: 20 letters, less 18 deleted, plus 20 more makes 22.
    grid->setMaxLength(1, 40);
    startAt(1, 1);
    QLineEdit* edit = grid->editor(1);
    const int oneLine = edit->height();
    type(QString(20, u'w'));
    EXPECT_EQ(edit->height(), 2 * oneLine);
    // Two letters remain after the deletions, which fit on one line again.
    for (int n = 0; n < 18; ++n)
        press(Qt::Key_Backspace);
    EXPECT_EQ(edit->height(), oneLine);
    type(QString(20, u'w'));
    // The next row's first cell is empty, so the editor returns to one line even though the text
    // it leaves behind is wide.
    press(Qt::Key_Down);
    EXPECT_EQ(edit->height(), oneLine);
}

TEST_F(GridTest, TextmatrixWritesRenderAndRaiseChangeOnlyOnTheCurrentRow)
{
    startAt(1, 1);
    // Row 2 is not the current row, so its text is stored and rendered without an event; the write
    // to (1,1) below goes through the editor and raises one.
    grid->setTextmatrix(2, 3, QStringLiteral("1234.5"));
    EXPECT_EQ(grid->textmatrix(2, 3), QStringLiteral("1,234.50"));
    EXPECT_TRUE(log->events.isEmpty());
    grid->setTextmatrix(1, 1, QStringLiteral("abc"));
    EXPECT_EQ(log->events, QStringList({"ChangeCell(1,1)"}));
    grid->setTextmatrix(1, 1, QStringLiteral("ABC"));
    EXPECT_EQ(log->events.size(), 1);  // the editor's text did not change
    EXPECT_EQ(grid->text(1), QStringLiteral("ABC"));

    grid->setTextmatrix(1, 0, QStringLiteral("abc"));
    EXPECT_EQ(grid->textmatrix(1, 0), QStringLiteral("abc"));  // column 0 has no mask

    const QString longText = QString(300, u'x');
    grid->setTextmatrix(2, 1, longText);
    EXPECT_EQ(grid->textmatrix(2, 1), QString(300, u'X'));
    grid->setTextmatrix(2, 1, QString(600, u'y'));
    // A text of 300 characters is kept whole, while 600 are cut to 510, the length checked again
    // below when the row is loaded into the editor.
    EXPECT_EQ(grid->textmatrix(2, 1).size(), 510);

    // Loading a row into the editors is no change.
    log->events.clear();
    press(Qt::Key_Down);
    EXPECT_TRUE(log->only({QStringLiteral("ChangeCell")}).isEmpty());
    EXPECT_EQ(grid->text(1), QString(255, u'Y') + QString(255, u'Y'));
}

// The boxes laid over the current row show a long text the program writes
// (an article's name) from its first letters, as the header's boxes do; the
// cell the person types in keeps its cursor after the typing.
TEST_F(GridTest, ALongTextTheProgramWritesShowsFromItsFirstLettersInTheRow)
{
    const QString name = QStringLiteral("COMERCIAL EL SOL, SOCIEDAD ANONIMA DE CAPITAL VARIABLE");
    // The focus is in column 2, so column 1 is not being typed in. Row 1 tests a write straight
    // into the visible editor, and row 2 tests a text that arrives when its row is loaded.
    startAt(1, 2);
    grid->setTextmatrix(1, 1, name);
    grid->setTextmatrix(2, 1, name);
    // QLineEdit places the cursor at the end when its text is set, which would show the tail of a
    // long name; position 0 shows that the grid moved it back.
    EXPECT_EQ(grid->editor(1)->cursorPosition(), 0);
    press(Qt::Key_Down);
    EXPECT_EQ(grid->editor(1)->cursorPosition(), 0) << "a row loaded into the boxes";
    startAt(3, 1);
    type(QStringLiteral("AB"));
    EXPECT_EQ(grid->editor(1)->cursorPosition(), 2);
}

TEST_F(GridTest, BadIndexesAreReportedOnReadAndSilentOnTextmatrixWrite)
{
    RecordingErrorReporter recorder;
    // The recorder lives on the stack, so the shared pointer gets a deleter that does nothing.
    const auto previous = setErrorReporter(std::shared_ptr<ErrorReporter>(&recorder, [](ErrorReporter*) {}));
    grid->setTextmatrix(1, 40, QStringLiteral("x"));
    grid->setTextmatrix(-1, 1, QStringLiteral("x"));
    EXPECT_TRUE(recorder.reports().isEmpty());
    EXPECT_EQ(grid->textmatrix(9, 1), QString());
    EXPECT_EQ(grid->text(0), QString());
    EXPECT_EQ(grid->ColHeader(5), QString());
    EXPECT_EQ(grid->ColHeader(4), QString());  // the spare entry
    // Reading row 9, the editor of column 0 and header 5 gives one report each. Header 4 gives
    // none, because the column table has one entry beyond columns 0 to 3.
    ASSERT_EQ(recorder.reports().size(), 3);
    EXPECT_EQ(recorder.reports()[0].procedure, QStringLiteral("GRID"));
    // Put back before the recorder goes out of scope, since the reporter in place would otherwise
    // point to a dead object.
    setErrorReporter(previous);
}

TEST_F(GridTest, ColumnPropertiesApplyToTheTableAndEditors)
{
    RecordingErrorReporter recorder;
    const auto previous = setErrorReporter(std::shared_ptr<ErrorReporter>(&recorder, [](ErrorReporter*) {}));
    QTableView* view = grid->innerGrid();

    const int widthBefore = view->columnWidth(2);
    // A width of 40000 is turned down with one report, and the column keeps the width it had.
    grid->setColWidth(2, 40000);
    EXPECT_EQ(view->columnWidth(2), widthBefore);
    EXPECT_EQ(recorder.reports().size(), 1);
    grid->setColWidth(2, 1500);
    EXPECT_EQ(grid->colWidth(2), 1500);
    // Widths are set in units of fifteen to a pixel: 1500 gives 100 pixels, for the table column
    // and for the editor lying over it.
    EXPECT_EQ(view->columnWidth(2), 100);
    EXPECT_EQ(grid->editor(2)->width(), 100);
    // Widening column 2 moves column 3, so its editor has to follow.
    EXPECT_EQ(grid->editor(3)->x(), view->columnViewportPosition(3));

    grid->setColVisible(3, false);
    EXPECT_TRUE(grid->editor(3)->isHidden());
    EXPECT_EQ(view->columnWidth(3), 0);
    grid->setColVisible(3, true);
    EXPECT_FALSE(grid->editor(3)->isHidden());
    // Showing the column again brings its editor back, but the table column stays at width 0 until
    // a width is set.
    EXPECT_EQ(view->columnWidth(3), 0);

    grid->setColAling(2, 1);
    EXPECT_EQ(grid->editor(2)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The value 5 is stored and read back, while the alignment stays at the right as set by 1.
    grid->setColAling(2, 5);
    EXPECT_EQ(grid->ColAling(2), 5);
    EXPECT_EQ(grid->editor(2)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);

    grid->setColType(2, QStringLiteral("2"));
    EXPECT_EQ(grid->ColType(2), QStringLiteral("2"));
    EXPECT_EQ(grid->editorCount(), 3);
    // A type that is not a number leaves the earlier one in place.
    grid->setColType(2, QStringLiteral("x"));
    EXPECT_EQ(grid->ColType(2), QStringLiteral("2"));

    grid->setColHeader(2, QStringLiteral("Cantidad"));
    EXPECT_EQ(grid->textmatrix(0, 2), QStringLiteral("Cantidad"));
    EXPECT_EQ(view->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Cantidad"));

    setErrorReporter(previous);
}

TEST_F(GridTest, TheHeaderIsMeasuredAgainWhenACaptionOrTheFontChanges)
{
    QHeaderView* header = grid->innerGrid()->horizontalHeader();
    grid->setColHeader(2, QStringLiteral("Cant"));
    const int shortCaption = header->sectionSizeHint(2);
    // Asked twice with nothing changed, the size must be the same; the checks after it show that a
    // new caption or font is not answered with the earlier measure.
    EXPECT_EQ(header->sectionSizeHint(2), shortCaption);
    grid->setColHeader(2, QStringLiteral("Cantidad solicitada"));
    const int longCaption = header->sectionSizeHint(2);
    EXPECT_GT(longCaption, shortCaption);
    QFont larger = header->font();
    larger.setPointSize(larger.pointSize() * 3);
    header->setFont(larger);
    EXPECT_GT(header->sectionSizeHint(2), longCaption);
    EXPECT_GT(header->sizeHint().height(), 0);
}

// The fixed first column has no editor; windows still configure it like the others.
TEST_F(GridTest, TheFirstColumnTakesEverySettingWithoutAReport)
{
    RecordingErrorReporter recorder;
    const ErrorReporterScope scope(std::shared_ptr<ErrorReporter>(&recorder, [](ErrorReporter*) {}));
    const std::vector<std::pair<const char*, std::function<void()>>> settings = {
        {"ColBackcolor", [&] { grid->setColBackcolor(0, 0x00FF00); }},
        {"ColforeColor", [&] { grid->setColforeColor(0, 0x0000FF); }},
        {"colWidth", [&] { grid->setColWidth(0, 600); }},
        {"MaxLength", [&] { grid->setMaxLength(0, 4); }},
        {"ColEnabled", [&] { grid->setColEnabled(0, false); }},
        {"ColVisible", [&] { grid->setColVisible(0, false); }},
        {"ColFont", [&] { grid->setColFont(0, 2); }},
        {"ColAling", [&] { grid->setColAling(0, 1); }},
        {"ColHeader", [&] { grid->setColHeader(0, QStringLiteral("#")); }},
    };
    for (const auto& [name, set] : settings) {
        set();
        // Checked after every setter, so the first message printed names the one that made a
        // report.
        EXPECT_TRUE(recorder.reports().isEmpty()) << name;
    }
    EXPECT_EQ(grid->ColBackcolor(0), 0x00FF00);
    EXPECT_EQ(grid->colWidth(0), 600);
    EXPECT_EQ(grid->innerGrid()->columnWidth(0), 0);  // hidden stays hidden whatever its width
    // A column past the table is still an error.
    grid->setColBackcolor(40, 0);
    EXPECT_EQ(recorder.reports().size(), 1);
}

TEST_F(GridTest, CountsRebuildColumnsAndRows)
{
    // Ten rows and five columns give nine data rows and four editors, as the header row is not in
    // the model and column 0 has no editor.
    grid->setBgRowCount(10);
    grid->setBgColumnCount(5);
    EXPECT_EQ(grid->innerGrid()->model()->columnCount(), 5);
    EXPECT_EQ(grid->editorCount(), 4);
    EXPECT_EQ(grid->columnTableSize(), 5);
    EXPECT_EQ(grid->innerGrid()->model()->rowCount(), 9);

    grid->setBgRowCount(5);
    EXPECT_EQ(grid->innerGrid()->model()->rowCount(), 4);
    // Growing again after shrinking adds new rows, and the last of them, index 10, must have the
    // same height as the first.
    grid->setBgRowCount(12);
    EXPECT_EQ(grid->innerGrid()->model()->rowCount(), 11);
    EXPECT_EQ(grid->innerGrid()->rowHeight(10), grid->innerGrid()->rowHeight(0));

    // Two columns are the least the grid goes down to: 2, 1 and 0 give the same table, with one
    // data row and one editor.
    for (qint16 small : {2, 1, 0}) {
        grid->ChangeColumns(small);
        EXPECT_EQ(grid->innerGrid()->model()->columnCount(), 2);
        EXPECT_EQ(grid->innerGrid()->model()->rowCount(), 1);
        EXPECT_EQ(grid->editorCount(), 1);
    }

    RecordingErrorReporter recorder;
    const auto previous = setErrorReporter(std::shared_ptr<ErrorReporter>(&recorder, [](ErrorReporter*) {}));
    grid->ChangeColumns(4);
    // Four columns have three editors. The first AddColumn uses the entry kept in reserve and
    // makes four; the second finds none, reports it and changes nothing.
    grid->AddColumn(1, Col_TextBox);  // the spare entry
    EXPECT_EQ(grid->editorCount(), 4);
    EXPECT_TRUE(recorder.reports().isEmpty());
    grid->AddColumn(1, Col_TextBox);
    EXPECT_EQ(grid->editorCount(), 4);
    EXPECT_EQ(recorder.reports().size(), 1);
    setErrorReporter(previous);
}

TEST_F(GridTest, SetFocusCellFollowsTheEventContract)
{
    startAt(1, 1);
    grid->setColVisible(2, false);
    // A hidden column cannot be reached, and the current cell is not even asked for its ValidCell.
    grid->SetFocusCell(2, 2);
    EXPECT_TRUE(log->events.isEmpty());

    log->refuse = true;
    // A refused check ends the move at once: neither LostFocusCell nor GotFocusCell follows.
    grid->SetFocusCell(2, 3);
    EXPECT_EQ(log->events, QStringList({"ValidCell(1,1)"}));
    EXPECT_EQ(grid->Col(), 1);

    log->refuse = false;
    log->events.clear();
    grid->SetFocusCell(2, 3);
    EXPECT_EQ(log->events, QStringList({"ValidCell(1,1)", "LostFocusCell(1,1)", "GotFocusCell(2,3)"}));
    EXPECT_EQ(QApplication::focusWidget(), grid->editor(3));

    log->events.clear();
    // Row 4 lies past the last row, so the cell is checked and left, the focus goes to the next
    // control and the current row remains 2.
    grid->SetFocusCell(4, 1);
    EXPECT_EQ(log->events, QStringList({"ValidCell(2,3)", "LostFocusCell(2,3)"}));
    EXPECT_EQ(QApplication::focusWidget(), next);
    EXPECT_EQ(grid->Row(), 2);
}

// Rows the window has just shown start at a cell without checking or leaving
// the cell of the rows shown before; the cell reached gets its focus event.
TEST_F(GridTest, StartAtCellChecksNothingOfTheRowsShownBefore)
{
    startAt(2, 3);
    log->events.clear();
    // With refusing on, SetFocusCell would stop at ValidCell; StartAtCell never asks and raises
    // only the event of the cell it reaches.
    log->refuse = true;
    grid->StartAtCell(1, 1);
    EXPECT_EQ(log->events, QStringList({"GotFocusCell(1,1)"}));
    EXPECT_EQ(grid->Row(), 1);
    EXPECT_EQ(grid->Col(), 1);
}

TEST_F(GridTest, ALongGridScrollsTheEditorsWithTheCurrentRow)
{
    grid->setBgRowCount(1001);
    ASSERT_EQ(grid->innerGrid()->model()->rowCount(), 1000);
    // The editors belong to the current row and not to each row, so a thousand rows still need
    // only three.
    EXPECT_EQ(grid->editorCount(), 3);
    grid->setTextmatrix(900, 1, QStringLiteral("fila"));
    startAt(900, 1);
    QTableView* view = grid->innerGrid();
    // Grid rows start at 1 and view rows at 0, so row 900 is view row 899.
    EXPECT_EQ(grid->editor(1)->y(), view->rowViewportPosition(899));
    EXPECT_EQ(grid->text(1), QStringLiteral("FILA"));

    // Scrolling the table away moves the editors out of sight and back.
    view->verticalScrollBar()->setValue(0);
    // At the top of the table row 900 is far below the view; its editors are expected above the
    // upper edge, where they cover no visible row.
    EXPECT_LT(grid->editor(1)->geometry().bottom(), 0);
    view->verticalScrollBar()->setValue(899);
    EXPECT_EQ(grid->editor(1)->y(), view->rowViewportPosition(899));
    EXPECT_EQ(log->only({QStringLiteral("Scroll")}).size(), 2);

    // The host sets the row: the editors follow with that row's texts.
    log->events.clear();
    // Setting the row is no user move: it scrolls and loads the texts, but raises no ValidCell,
    // LostFocusCell or GotFocusCell, and the column stays.
    grid->setRow(5);
    EXPECT_EQ(grid->Row(), 5);
    EXPECT_EQ(grid->Col(), 1);
    EXPECT_EQ(log->events, QStringList({"Scroll"}));
    EXPECT_EQ(grid->text(1), QString());

    // Keying down through the rows keeps the editor over the current row.
    grid->SetFocusCell(20, 1);
    // Thirty steps down from row 20 end at row 50, far enough to make the table scroll on the way.
    for (int n = 0; n < 30; ++n)
        press(Qt::Key_Down);
    EXPECT_EQ(grid->Row(), 50);
    EXPECT_EQ(grid->editor(1)->y(), view->rowViewportPosition(49));
    EXPECT_GE(grid->editor(1)->y(), 0);
}

// A window given its current cell before it first shows (an editor built for
// the stored document it opens) has no room yet for a row; shown, the first
// row stands at the top with the editor over it, as in a window shown before.
TEST(GridFirstShowTest, ACellTakenBeforeTheFirstShowingIsInViewOnceShown)
{
    QWidget screen;
    screen.resize(800, 600);
    screen.show();
    screen.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    // Declared after its parent so that it is destroyed first: the child window is a member held
    // by value, and a parent that went first would try to delete it.
    EntryWindow entry(&screen);
    entry.grid->setBgRowCount(27);
    entry.grid->setTextmatrix(1, 1, QStringLiteral("A1"));
    // The cell is taken while the window is still hidden, which is what the test needs; GridTest's
    // own window is already shown by this point.
    entry.grid->SetFocusCell(1, 1);
    entry.show();
    ASSERT_TRUE(entry.active);
    QTableView* view = entry.grid->innerGrid();
    EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    EXPECT_EQ(view->rowAt(0), 0);
    EXPECT_EQ(entry.grid->editor(1)->y(), view->rowViewportPosition(0));
    EXPECT_EQ(entry.grid->text(1), QStringLiteral("A1"));
}

TEST_F(GridTest, ClickingAnotherRowLeavesTheCellThroughItsCheck)
{
    grid->setTextmatrix(2, 2, QStringLiteral("5"));
    startAt(1, 1);
    QTableView* view = grid->innerGrid();
    // View row 1 is grid row 2, while columns have the same number in both, so the click aims at
    // cell (2,2).
    const QRect target = view->visualRect(view->model()->index(1, 2));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, target.center());
    EXPECT_EQ(log->events, QStringList({"ValidCell(1,1)", "LostFocusCell(1,1)", "GotFocusCell(2,2)"}));
    // The "5" written by the program reaches the editor through the column's mask, as "5.00".
    EXPECT_EQ(grid->text(2), QStringLiteral("5.00"));

    log->events.clear();
    log->refuse = true;
    // Aims at cell (1,1). The refusal keeps the focus and the current cell at (2,2) although the
    // click was on the table.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 1)).center());
    EXPECT_EQ(log->events, QStringList({"ValidCell(2,2)"}));
    EXPECT_EQ(grid->Row(), 2);
    EXPECT_EQ(grid->Col(), 2);
}

TEST_F(GridTest, TheWindowsValidationAsksTheGridBeforeAButtonTakesTheFocus)
{
    startAt(1, 1);
    log->refuse = true;
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(log->events.first(), QStringLiteral("ValidCell(1,1)"));
    // Lets events still waiting in the queue run, so that the focus is read after it has settled
    // back on the refused cell.
    QTest::qWait(0);
    EXPECT_EQ(QApplication::focusWidget(), grid->editor(1));
}

// ---------------------------------------------------------------- saved settings

TEST(GridLayoutTest, TheTemplateEditorsGridIsStoredAsItsEntries)
{
    Grid grid;
    grid.InitProperties();
    grid.setBgColumnCount(6);
    grid.setBgRowCount(10);
    grid.setBgLineInit(1);
    const struct {
        qint16 col;
        qint32 maxLength;
        qint16 width;
        const char* header;
    } columns[] = {{1, 12, 1500, "      CUENTA"},
                   {2, 100, 3200, "          C   O   N   C   E   P   T   O "},
                   {3, 12, 1500, "    C A R G O S"},
                   {4, 25, 1500, "    A B O N O S"},
                   {5, 3, 1200, "Saldo     "}};
    for (const auto& c : columns) {
        grid.setMaxLength(c.col, c.maxLength);
        grid.setColWidth(c.col, c.width);
        grid.setColHeader(c.col, QString::fromLatin1(c.header));
    }
    grid.setColInputMask(5, QStringLiteral("###"));
    grid.setColAling(5, 1);
    grid.setColEnabled(5, false);
    grid.setColVisible(5, false);
    QFont arial = QApplication::font();
    arial.setFamily(QStringLiteral("Arial"));
    arial.setPointSizeF(8.25);
    grid.setFont(arial);

    // Column 0 keeps the zero, empty or False values of a fixed column.
    PropertyBag bag;
    grid.WriteProperties(bag);
    QStringList names;
    for (const auto& entry : bag.entries())
        names << entry.first + u'=' + entry.second.toString();
    // Columns 1 to 5 list only settings that differ from the defaults: column 1 has no mask entry,
    // column 5 has one. The order counts too, column by column and then the settings of the whole
    // grid.
    EXPECT_EQ(names, QStringList({
                         "MaxLength0=0", "ColInputMask0=", "ColBackcolor0=0", "colWidth0=0", "ColType0=0",
                         "ColEnabled0=false", "ColVisible0=false", "ColFont0=0",
                         "MaxLength1=12", "colWidth1=1500", "ColHeader1=      CUENTA",
                         "MaxLength2=100", "colWidth2=3200", "ColHeader2=          C   O   N   C   E   P   T   O ",
                         "MaxLength3=12", "colWidth3=1500", "ColHeader3=    C A R G O S",
                         "MaxLength4=25", "colWidth4=1500", "ColHeader4=    A B O N O S",
                         "MaxLength5=3", "ColInputMask5=###", "colWidth5=1200", "ColHeader5=Saldo     ",
                         "ColAling5=1", "ColEnabled5=false", "ColVisible5=false",
                         "bgColumnCount=6", "bgRowCount=10", "bgLineInit=1", "Font=" + QVariant(arial).toString(),
                     }));

    // Read back through the text form, into a fresh grid.
    Grid loaded;
    loaded.ReadProperties(PropertyBag::fromText(bag.toText()));
    EXPECT_EQ(loaded.bgColumnCount(), 6);
    EXPECT_EQ(loaded.bgRowCount(), 10);
    EXPECT_EQ(loaded.bgLineInit(), 1);
    EXPECT_EQ(loaded.editorCount(), 5);
    // The array starts at column 1, so columns[1] describes column 2.
    EXPECT_EQ(loaded.ColHeader(2), QString::fromLatin1(columns[1].header));
    EXPECT_EQ(loaded.textmatrix(0, 2), QString::fromLatin1(columns[1].header));
    EXPECT_EQ(loaded.ColInputMask(5), QStringLiteral("###"));
    EXPECT_FALSE(loaded.ColVisible(5));
    EXPECT_EQ(loaded.ColType(0), QStringLiteral("0"));
    EXPECT_EQ(loaded.Font().family(), QStringLiteral("Arial"));
    EXPECT_NE(loaded.Font().pointSizeF(), 8.25);  // the face is read back, not the size
    PropertyBag again;
    loaded.WriteProperties(again);
    // Cuts the text where the font entry, the last one, begins; only the face is read back, so the
    // two font entries differ while the rest must match exactly.
    const auto withoutFont = [](const PropertyBag& b) { return b.toText().section(QStringLiteral("Font = "), 0, 0); };
    EXPECT_EQ(withoutFont(again), withoutFont(bag));
}

TEST(GridLayoutTest, AnEmptyDefinitionReadsTheDefaults)
{
    QFont big = QApplication::font();
    big.setFamily(QStringLiteral("Courier"));
    big.setPointSizeF(12);
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("ColHeader7"), QStringLiteral("beyond the count"));
    bag.WriteProperty(QStringLiteral("Font"), big);
    Grid grid;
    // Taken before reading, because the stored size of 12 must not replace the grid's own.
    const qreal size = grid.Font().pointSizeF();
    grid.ReadProperties(bag);
    // The stored header for column 7 does not raise the column count, which falls back to 2 when
    // it is missing.
    EXPECT_EQ(grid.bgColumnCount(), 2);
    EXPECT_EQ(grid.bgRowCount(), 2);
    EXPECT_EQ(grid.bgLineInit(), 0);
    EXPECT_EQ(grid.ToolTipText(), QString());
    // Column 0 gets the same defaults as column 1 here, unlike the zero and False values it holds
    // after InitProperties.
    for (qint16 i : {0, 1}) {
        EXPECT_EQ(grid.colWidth(i), 960);
        EXPECT_EQ(grid.ColInputMask(i), QStringLiteral(">"));
        EXPECT_EQ(grid.ColBackcolor(i), 0xFFFFFF);
        EXPECT_TRUE(grid.ColEnabled(i));
        EXPECT_EQ(grid.ColType(i), QStringLiteral("1"));
    }
    EXPECT_EQ(grid.Font().family(), QStringLiteral("Courier"));
    EXPECT_EQ(grid.Font().pointSizeF(), size);
}

TEST(GridLayoutTest, ABadLayoutLoadsDefaultsForWhatIsBadAndSaysSo)
{
    QTemporaryDir dir;
    griderrors::setLogFile(dir.filePath(QStringLiteral("Celdoran.log")));
    struct Case {
        const char* text;
        qint16 columns;
        qint16 rows;
        qint32 width1;
        // How many complaints the text must cause. In the fifth one the column count is good and
        // the other three lines give a report each; what is bad takes its default and the reading
        // goes on.
        int reports;
    };
    const Case cases[] = {
        {"bgColumnCount = 3\ncolWidth1 = \"ancho\"\nbgRowCount = 4\n", 3, 4, 960, 1},
        {"bgColumnCount = 30000\nbgRowCount = 4\n", 2, 4, 960, 1},
        {"bgColumnCount = -1\n", 2, 2, 960, 1},
        {"bgColumnCount = 99999999999\ncolWidth1 = 1500\n", 2, 2, 1500, 1},
        {"Colour1 = 5\nbgRowCount = True\ncolWidth1 = 70000\nbgColumnCount = 4\n", 4, 2, 960, 3},
        {"garbage line\nFont = 12\nColVisible1 = \"maybe\"\n", 2, 2, 960, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RecordingErrorReporter recorder;
        // Five answers are more than the three reports a case expects at most, so the reading is
        // never left early.
        for (int n = 0; n < 5; ++n)
            recorder.thenAnswer(ErrorReporter::Next);
        const ErrorReporterScope scope(std::shared_ptr<ErrorReporter>(&recorder, [](ErrorReporter*) {}));
        Grid grid;
        grid.ReadProperties(PropertyBag::fromText(QString::fromLatin1(c.text)));
        EXPECT_EQ(grid.bgColumnCount(), c.columns);
        EXPECT_EQ(grid.bgRowCount(), c.rows);
        EXPECT_EQ(grid.colWidth(1), c.width1);
        // One editor for each column except column 0, and never fewer than one: 4 columns give 3,
        // and 2 give 1.
        EXPECT_EQ(grid.editorCount(), std::max(1, c.columns - 1));
        EXPECT_EQ(recorder.reports().size(), c.reports);
    }
    // Leaving stops the reading; the grid is still built from what was read.
    RecordingErrorReporter leaving;
    const ErrorReporterScope scope(std::shared_ptr<ErrorReporter>(&leaving, [](ErrorReporter*) {}));
    Grid grid;
    // The bad row count is the only report, and it ends the reading: the 5 columns read before it
    // give 4 editors, while the first line stays 0 although the text says 3.
    grid.ReadProperties(PropertyBag::fromText(QStringLiteral("bgColumnCount = 5\nbgRowCount = x\nbgLineInit = 3\n")));
    EXPECT_EQ(grid.editorCount(), 4);
    EXPECT_EQ(grid.bgLineInit(), 0);
    EXPECT_EQ(leaving.reports().size(), 1);
    griderrors::setLogFile({});
}

// ---------------------------------------------------------------- errors

TEST(GridErrorsTest, FailuresAreReportedAndLoggedWithTheirAnswers)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Celdoran.log"));
    griderrors::setLogFile(path);
    RecordingErrorReporter recorder;
    // Used in this order: the first failure is retried, the second is passed over, and the third,
    // in the other trap call, is left.
    recorder.thenAnswer(ErrorReporter::Retry).thenAnswer(ErrorReporter::Next).thenAnswer(ErrorReporter::Leave);
    const ErrorReporterScope scope(std::shared_ptr<ErrorReporter>(&recorder, [](ErrorReporter*) {}));

    int runs = 0;
    EXPECT_TRUE(griderrors::trap(griderrors::GridModule, [&] {
        // Would succeed on a third run, but the answer to the second failure is to go on, so the
        // action is not run again and trap still returns true.
        if (++runs < 3)
            throw NvError::runtime(rt::DivisionByZero, QStringLiteral("Grid.ApplyColumnWidth"));
    }));
    EXPECT_EQ(runs, 2);  // retried once, then went on
    EXPECT_FALSE(griderrors::trap(griderrors::GridModule, [] { throw NvError(7, QStringLiteral("sin memoria")); }));

    ASSERT_EQ(recorder.reports().size(), 3);
    EXPECT_EQ(recorder.reports()[0].number, 11);
    EXPECT_EQ(recorder.reports()[0].description, QStringLiteral("Division entre cero"));
    EXPECT_EQ(recorder.reports()[0].procedure, QStringLiteral("GRID"));
    EXPECT_FALSE(recorder.reports()[0].fromDataLayer);
    // The text comes from the error's number: the error was thrown with "sin memoria", and number
    // 7 is reported with its standard wording.
    EXPECT_EQ(recorder.reports()[2].description, QStringLiteral("El sistema no tiene suficiente memoria libre"));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    // Date and time follow "Error-" without spaces between them. Their digits are matched by shape
    // only, since the moment of the run is not known.
    const QRegularExpression line(QStringLiteral(
        R"(^Error-\d\d/\d\d/\d{4}\d\d:\d\d:\d\dCode:11\| Name:Division entre cero\| Program:GRID\| Source:Grid\.ApplyColumnWidth$)"));
    EXPECT_TRUE(line.match(lines[0]).hasMatch()) << lines[0].toStdString();

    // An empty module takes the active window's name; none leaves it empty.
    QString module;
    // The module is passed by reference, so a window's name would be written into it; without an
    // active window it stays empty.
    griderrors::HandleError(NvError(6, QStringLiteral("Desbordamiento")), module);
    EXPECT_EQ(module, QString());
    EXPECT_TRUE(QFile::exists(path));
    griderrors::setLogFile({});
}

TEST(GridErrorsTest, TheLogGoesToTheInstallationsStateFolderWhichIsCreated)
{
    QTemporaryDir dir;
    const InstallPaths before = installPaths();
    // No log file is set here, so the path comes from the install paths; that is why other tests
    // clear theirs when they finish. The folder named does not exist yet.
    setInstallPaths(InstallPaths(dir.path(), dir.path(), dir.filePath(QStringLiteral("state/new"))));
    RecordingErrorReporter recorder;
    const ErrorReporterScope scope(std::shared_ptr<ErrorReporter>(&recorder, [](ErrorReporter*) {}));
    QString module = griderrors::GridModule;
    griderrors::HandleError(NvError(9, QStringLiteral("x")), module);
    setInstallPaths(before);
    EXPECT_EQ(recorder.reports().size(), 1);  // no second report about the log
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("state/new/Celdoran.log"))));
}

TEST(GridErrorsTest, AnUnwritableLogIsReportedOnceAndTheFirstAnswerStands)
{
    RecordingErrorReporter recorder;
    recorder.thenAnswer(ErrorReporter::Next).thenAnswer(ErrorReporter::Leave);
    const ErrorReporterScope scope(std::shared_ptr<ErrorReporter>(&recorder, [](ErrorReporter*) {}));
    // A folder that cannot be created under /proc, so opening the log must fail.
    griderrors::setLogFile(QStringLiteral("/proc/no-such-folder/Celdoran.log"));
    QString module = griderrors::GridModule;
    // The failed log makes a second report of its own, answered with Leave, but the caller gets
    // Next, the answer given to the error it passed in.
    EXPECT_EQ(griderrors::HandleError(NvError(5, QStringLiteral("x")), module), ErrorReporter::Next);
    ASSERT_EQ(recorder.reports().size(), 2);
    EXPECT_EQ(recorder.reports()[1].procedure, QStringLiteral("basErrorHandle"));
    griderrors::setLogFile({});
}

}  // namespace
}  // namespace nv
