/*
 * Shows a desk calculator and turns clicks and typed characters into key names for the engine,
 * which keeps the numbers. Both routes meet at a button: eventFilter() translates a character and
 * pressKey() clicks the matching button, whose click calls processKey(). After each key
 * refreshState() copies the engine's display, memory mark and tape into the widgets and enables or
 * disables the keypad. Nothing is calculated here, so a change to the engine made elsewhere shows
 * only after another refreshState().
 */
#include "app/tools/frmOpenQuickCalc.h"

#include "controls/widgets/Twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

namespace {

// These prefixes do more than name the buttons: addKey() lists those made with Arithmetic as the
// keys to disable in compute mode.
const QString Arithmetic = QStringLiteral("cmdButton");
const QString Financial = QStringLiteral("cmdButtonX");

// The key a typed character stands for; empty for any other character.
QString keyFor(const QKeyEvent* event)
{
    // Escape and Backspace are told by key code, since their text is a control character that the
    // table does not hold.
    if (event->key() == Qt::Key_Escape)
        return QStringLiteral("c");
    if (event->key() == Qt::Key_Backspace)
        return QStringLiteral("back");
    // Shift alone or an arrow key has no text, so it stands for no calculator key.
    if (event->text().size() != 1)
        return {};
    // Built on the first call and kept. Case matters for some letters: "n" gives "n" but "N" gives
    // "nx12", and "c" gives "cpt" but "C" gives "ce". The backslash changes the sign.
    static const QHash<QChar, QString> Keys = [] {
        QHash<QChar, QString> keys;
        for (char digit = '0'; digit <= '9'; ++digit)
            keys.insert(QChar(digit), QString(QChar(digit)));
        const std::pair<char, const char*> others[] = {
            {'.', "."},   {'\\', "+/-"}, {'C', "ce"},   {'R', "sqrt"}, {'r', "sqrt"}, {'%', "%"},
            {'X', "1/x"}, {'x', "1/x"},  {'=', "="},    {'/', "/"},    {'*', "*"},    {'-', "-"},
            {'+', "+"},   {'N', "nx12"}, {'I', "i/12"}, {'P', "pv"},   {'p', "pv"},   {'F', "fv"},
            {'f', "fv"},  {'n', "n"},    {'i', "i"},    {'M', "pmt"},  {'m', "pmt"},  {'c', "cpt"}};
        for (const auto& [character, key] : others)
            keys.insert(QChar(character), QString::fromLatin1(key));
        return keys;
    }();
    return Keys.value(event->text().at(0));
}

}  // namespace

frmOpenQuickCalc::frmOpenQuickCalc(QWidget* parent)
    : QWidget(parent), m_tape(new QListWidget(this)), m_display(new QLabel(this)), m_memory(new QLabel(this))
{
    setObjectName(QStringLiteral("frmOpenQuickCalc"));
    setWindowTitle(QStringLiteral("Calculadora"));
    setFixedSize(twips(3855), twips(5910));

    m_tape->setObjectName(QStringLiteral("List1"));
    auto* hide = new QPushButton(QStringLiteral("Ocultar"), this);
    hide->setObjectName(QStringLiteral("Command2"));
    connect(hide, &QPushButton::clicked, this, &frmOpenQuickCalc::hideWindow);
    auto* clear = new QPushButton(QStringLiteral("Borrar lista"), this);
    clear->setObjectName(QStringLiteral("Command1"));
    // Both copies go together: clearing the list alone would bring the old lines back at the next
    // refreshState(), which refills it from the engine's tape.
    connect(clear, &QPushButton::clicked, this, [this] {
        m_engine.clearTape();
        m_tape->clear();
    });

    m_display->setObjectName(QStringLiteral("txtDisplay"));
    m_display->setFrameStyle(QFrame::Box | QFrame::Plain);
    m_display->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_display->setFixedHeight(twips(360));
    // A child label normally leaves its background unpainted, so the colour set below would not
    // show.
    m_display->setAutoFillBackground(true);
    QPalette cyan = m_display->palette();
    cyan.setColor(QPalette::Window, QColor(128, 255, 255));
    cyan.setColor(QPalette::WindowText, Qt::black);
    m_display->setPalette(cyan);
    QFont bold = m_display->font();
    bold.setPointSize(12);
    bold.setBold(true);
    m_display->setFont(bold);
    m_memory->setObjectName(QStringLiteral("lblMemory"));

    auto* keypad = new QGridLayout;
    keypad->setSpacing(twips(60));
    keypad->addWidget(addKey(Arithmetic, 22, QStringLiteral("Back"), QStringLiteral("back"), this), 0, 0, 1, 2);
    keypad->addWidget(addKey(Arithmetic, 13, QStringLiteral("CE"), QStringLiteral("ce"), this), 0, 2, 1, 2);
    keypad->addWidget(addKey(Arithmetic, 12, QStringLiteral("C"), QStringLiteral("c"), this), 0, 4, 1, 2);
    // The index only ends the object name, while the tag is what the engine receives: the key
    // captioned "X" sends "*".
    struct Key {
        int index;
        const char* caption;
        const char* tag;
    };
    static constexpr Key Rows[4][6] = {
        {{23, "MC", "mc"}, {7, "7", "7"}, {8, "8", "8"}, {9, "9", "9"}, {18, "/", "/"}, {14, "sqrt", "sqrt"}},
        {{24, "MR", "mr"}, {4, "4", "4"}, {5, "5", "5"}, {6, "6", "6"}, {19, "X", "*"}, {15, "%", "%"}},
        {{25, "M-", "m-"}, {1, "1", "1"}, {2, "2", "2"}, {3, "3", "3"}, {20, "-", "-"}, {16, "1/x", "1/x"}},
        {{26, "M+", "m+"}, {10, "0", "0"}, {11, "+/-", "+/-"}, {0, ".", "."}, {21, "+", "+"}, {17, "=", "="}}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 6; ++column) {
            const Key& key = Rows[row][column];
            // Grid row 0 holds Back, CE and C, so Rows[0] goes to grid row 1.
            keypad->addWidget(addKey(Arithmetic, key.index, QString::fromLatin1(key.caption),
                                     QString::fromLatin1(key.tag), this),
                              row + 1, column);
        }
    }

    // The financial keys: in a frame placed beyond the window's right edge,
    // where no mouse reaches them; the keyboard does.
    auto* financial = new QGroupBox(QStringLiteral("Financial"), this);
    financial->setObjectName(QStringLiteral("fra_0"));
    auto* financialKeys = new QGridLayout(financial);
    // These two are made as Arithmetic keys, so compute mode disables them with the keypad; the
    // six in the next table stay enabled.
    static constexpr Key FinancialKeys[] = {{32, "n*12", "nx12"}, {33, "i%/12", "i/12"}};
    static constexpr Key FinancialXKeys[] = {{27, "PV", "pv"}, {28, "FV", "fv"}, {29, "n", "n"},
                                             {30, "i%", "i"},  {31, "PMT", "pmt"}, {34, "CPT", "cpt"}};
    // Counts on through both loops, four keys to a row: the eight keys fill two rows, and place 5
    // lands in row 1, column 1.
    int place = 0;
    for (const Key& key : FinancialKeys) {
        financialKeys->addWidget(addKey(Arithmetic, key.index, QString::fromLatin1(key.caption),
                                        QString::fromLatin1(key.tag), financial),
                                 place / 4, place % 4);
        ++place;
    }
    for (const Key& key : FinancialXKeys) {
        financialKeys->addWidget(addKey(Financial, key.index, QString::fromLatin1(key.caption),
                                        QString::fromLatin1(key.tag), financial),
                                 place / 4, place % 4);
        ++place;
    }
    // The frame is in no layout, so it is sized and placed by hand; 7605 twips lies past the
    // window's fixed width of 3855.
    financial->adjustSize();
    financial->move(twips(7605), 0);
    // Tab never rests on a key no one sees; its letter still presses it.
    for (QPushButton* key : financial->findChildren<QPushButton*>())
        key->setFocusPolicy(Qt::NoFocus);
    // A character typed anywhere in the window presses its key, and the
    // window's focus starts on the keypad, whichever control takes it first.
    for (QWidget* control : std::initializer_list<QWidget*>{m_tape, hide, clear})
        control->installEventFilter(this);
    // The "=" key must already be in m_keys, so the keypad has to be built before this.
    setFocusProxy(m_keys.value(QStringLiteral("=")));

    auto* commands = new QHBoxLayout;
    commands->addWidget(hide);
    commands->addStretch();
    commands->addWidget(clear);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(twips(90), twips(90), twips(90), twips(90));
    layout->addWidget(m_tape, 1);
    layout->addLayout(commands);
    layout->addWidget(m_display);
    layout->addWidget(m_memory);
    layout->addLayout(keypad);
    // Puts the engine's starting display, "0.00", into the label, which is blank until now.
    refreshState();
}

// Makes one key and registers it under its tag, which must be unique because m_keys holds one
// button for each. Arithmetic with index 23 gives the object name "cmdButton_23".
QPushButton* frmOpenQuickCalc::addKey(const QString& array, int index, const QString& caption, const QString& tag,
                                      QWidget* parent)
{
    auto* key = new QPushButton(caption, parent);
    key->setObjectName(array + u'_' + QString::number(index));
    key->setProperty("tag", tag);
    key->setAutoDefault(false);
    key->installEventFilter(this);
    // The tag is captured by value, since the reference parameter is gone by the time of a click.
    connect(key, &QPushButton::clicked, this, [this, tag] { processKey(tag); });
    m_keys.insert(tag, key);
    if (array == Arithmetic)
        m_arithmeticKeys << key;
    return key;
}

void frmOpenQuickCalc::processKey(const QString& key)
{
    m_engine.processKey(key);
    refreshState();
}

// A typed character presses its key: the key takes the focus and is clicked.
// A disabled key (the keypad while a financial key is awaited) is not pressed.
void frmOpenQuickCalc::pressKey(const QString& key)
{
    // Each name keyFor() can return has a button from the constructor; a new name in its table
    // needs one too, or this pointer is null.
    QPushButton* button = m_keys.value(key);
    if (!button->isEnabled()) {
        QApplication::beep();
        return;
    }
    // Focus moves before the click: if the click starts compute mode, an arithmetic key still
    // holding the focus would be disabled under it.
    button->setFocus(Qt::ShortcutFocusReason);
    button->click();
}

bool frmOpenQuickCalc::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return false;
    const QString key = keyFor(static_cast<QKeyEvent*>(event));
    // An untranslated key goes on to its control, so the arrows still move through the tape and
    // Space still presses the focused button.
    if (key.isEmpty())
        return false;
    pressKey(key);
    // Stops the event here, so the tape list does not also search its lines for the typed
    // character.
    return true;
}

void frmOpenQuickCalc::refreshState()
{
    m_display->setText(m_engine.display());
    m_memory->setText(m_engine.memoryShown() ? QStringLiteral("M") : QString());
    // In compute mode this disables C as well, so Escape only beeps until the mode ends.
    for (QPushButton* key : std::as_const(m_arithmeticKeys))
        key->setEnabled(!m_engine.computeMode());
    const QStringList& tape = m_engine.tape();
    if (m_tape->count() > tape.size())
        m_tape->clear();
    for (qsizetype line = m_tape->count(); line < tape.size(); ++line)
        m_tape->addItem(tape[line]);
    if (m_tape->count() > 0) {
        m_tape->setCurrentRow(m_tape->count() - 1);
        m_tape->scrollToItem(m_tape->currentItem());
    }
}

void frmOpenQuickCalc::hideWindow()
{
    // Inside an MDI area the subwindow is hidden, as hiding only this widget would leave its empty
    // frame on screen.
    if (auto* child = qobject_cast<QMdiSubWindow*>(parentWidget()))
        child->hide();
    else
        hide();
}

// Closing unloads the window's own state; the object, and with it the
// financial registers, lives on for the next showing.
void frmOpenQuickCalc::closeEvent(QCloseEvent* event)
{
    // An accepted close could delete the widget if it is set to delete on close; refusing it
    // leaves only the hiding below.
    event->ignore();
    hideWindow();
    m_engine.reload();
    refreshState();
}

void frmOpenQuickCalc::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Focus already on a control of this window is left there; no focus at all counts as outside.
    if (!isAncestorOf(QApplication::focusWidget()))
        m_keys.value(QStringLiteral("="))->setFocus();  // typing works at once
}

}  // namespace nv
