/*
 * Lets the user type, paste or generate the serials of one document line in a modal grid.
 * EDIT_LIST_DETSERIES builds a SerialEntry for the line, fills the grid and runs the dialog; the
 * entry reads and writes the cells through the SerialCells interface implemented here. SerialGrid
 * hands its keys to typeKey, which edits the current cell and marks it dirty, and leaving a dirty
 * cell runs its check. Rows count from 1 in that interface and in m_dirty but from 0 in the table,
 * hence the many +1 and -1.
 */
#include "app/documents/serials/frmDetSeries.h"

#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "controls/widgets/WindowHelpers.h"
#include "platform/errors/ReportedStep.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace nv {

namespace {

const QString FormName = QStringLiteral("frmDetSeries");

// The clipboard's lines end in CR LF, whatever program put them there.
QString withWindowsLines(const QString& text)
{
    QString normal = text;
    // The pair is replaced before the lone CR: the other way round, one CR LF would become two
    // line ends.
    normal.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n');
    return normal.replace(u"\n"_qs, u"\r\n"_qs);
}

// Holds pasted text to the same characters that typeKey accepts from the keyboard.
QString typableOnly(const QString& text)
{
    QString kept;
    for (const QChar c : text)
        if (typableInSerialCell(c))
            kept += c;
    return kept;
}

// Restores the cursor on every way out of the scope, early returns and exceptions included.
// Override cursors stack, so each one set needs its own restore.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

SerialGrid::SerialGrid(frmDetSeries& dialog) : QTableWidget(&dialog), m_dialog(dialog)
{
    setObjectName(u"MSFlexGrid1"_qs);
    setColumnCount(5);
    // No cell editor ever opens: typeKey writes the cell text itself.
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectItems);
    setTabKeyNavigation(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    verticalHeader()->hide();
}

void SerialGrid::keyPressEvent(QKeyEvent* event)
{
    // Starts as true, so a key whose handling was cut short by an error is not given to the table
    // as well.
    bool handled = true;
    runGuarded(objectName(), [&] { handled = m_dialog.typeKey(event); });
    if (!handled)
        QTableWidget::keyPressEvent(event);
}

void SerialGrid::focusOutEvent(QFocusEvent* event)
{
    QTableWidget::focusOutEvent(event);
    // Moving the focus to another widget does not change the current cell, so currentCellChanged
    // stays silent; the check still owed to that cell runs here.
    m_dialog.leaveCurrent();
}

frmDetSeries::frmDetSeries(std::function<QString()> unloadByPhone, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_unloadByPhone(std::move(unloadByPhone)),
      m_clipboard([] { return QApplication::clipboard()->text(); }),
      m_info(new QLabel(this)),
      m_grid(new SerialGrid(*this)),
      m_accept(new QPushButton(u"Aceptar"_qs, this))
{
    setObjectName(FormName);
    setWindowTitle(u"Detalle Series"_qs);
    m_info->setObjectName(u"lblInfo"_qs);
    auto* rule = new QFrame(this);
    rule->setObjectName(u"Frame1"_qs);
    rule->setFrameShape(QFrame::HLine);
    m_accept->setObjectName(u"Command1"_qs);
    m_accept->setAutoDefault(true);  // Enter on it accepts; the grid keeps its own Enter
    m_accept->setMinimumSize(twips(1575), twips(570));
    auto* hint = new QLabel(u"F2 Generar rango de series"_qs, this);
    hint->setObjectName(u"Label1"_qs);

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(hint);
    bottom->addStretch();
    bottom->addWidget(m_accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_info);
    layout->addWidget(m_grid, 1);
    layout->addWidget(rule);
    layout->addLayout(bottom);
    resize(twips(4965), twips(6345));

    connect(m_grid, &QTableWidget::currentCellChanged, this, [this](int, int, int previousRow, int previousColumn) {
        // The signal counts rows from 0 and gives -1 when there was no previous cell. That becomes
        // row 0, which is never marked dirty, so nothing is checked.
        leave(previousRow + 1, previousColumn);
        m_replaces = true;
    });
    connect(m_accept, &QPushButton::clicked, this, [this] { runGuarded(u"Command1"_qs, [this] { acceptLine(); }); });
}

frmDetSeries::~frmDetSeries() = default;

void frmDetSeries::keyPressEvent(QKeyEvent* event)
{
    // Serves F2 while a widget other than the grid has the focus; in the grid typeKey takes it
    // first.
    if (event->key() == Qt::Key_F2 && !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
        runGuarded(FormName, [this] { generate(); });
    else
        QDialog::keyPressEvent(event);
}

void frmDetSeries::generate()
{
    if (!m_entry)
        return;
    // The current cell gets its pending check before the range is generated.
    leaveCurrent();
    m_entry->generateRange(*this);
}

void frmDetSeries::EDIT_LIST_DETSERIES()
{
    if (m_line.MAX_ITEM_SERIES <= 0)
        return;
    const StepOutcome built = runReported(FormName + u".EDIT_LIST_DETSERIES"_qs, [this] { build(); });
    if (built.failed())
        return;
    exec();
    // The entry lives only while the dialog is open. Once it is null, leave and generate do
    // nothing, so a late focus event is harmless.
    m_entry.reset();
}

void frmDetSeries::build()
{
    // Text that is no number converts to 0, so " 1 " turns the switch on, while "True" or an empty
    // text leaves it off.
    const QString flag = m_unloadByPhone ? m_unloadByPhone().trimmed() : QString();
    m_entry = std::make_unique<SerialEntry>(m_line, flag.toInt() == 1);
    // Emptied before the grid is rebuilt, so that a change of current cell during the rebuild
    // finds nothing to check.
    m_dirty.clear();
    m_grid->clear();
    m_grid->setRowCount(m_entry->rows());
    const auto columns = m_entry->layout();
    QStringList headers;
    for (int column = 0; column < 5; ++column) {
        headers << columns[size_t(column)].header;
        // A layout width of 0 means a hidden column. paste passes over such columns and leaves
        // them unchecked.
        m_grid->setColumnHidden(column, columns[size_t(column)].width == 0);
        // Never narrower than the caption, whatever the font.
        const int caption = m_grid->horizontalHeader()->fontMetrics().horizontalAdvance(columns[size_t(column)].header) + 16;
        if (columns[size_t(column)].width > 0)
            m_grid->setColumnWidth(column, qMax(twips(columns[size_t(column)].width), caption));
    }
    m_grid->setHorizontalHeaderLabels(headers);
    for (int row = 0; row < m_entry->rows(); ++row) {
        for (int column = 0; column < 5; ++column) {
            auto* item = new QTableWidgetItem;
            if (column == 0) {
                item->setText(u" "_qs + QString::number(row + 1));
                item->setFlags(Qt::NoItemFlags);  // the fixed column of row numbers
            }
            m_grid->setItem(row, column, item);
        }
    }
    m_info->setText(m_entry->instruction());
    m_entry->load(*this);
    // What was loaded counts as checked; marks come from the user's typing after this.
    m_dirty.clear();
    m_grid->setCurrentCell(0, 1);
    // Set by hand because no change signal comes if this cell was already the current one.
    m_replaces = true;
    m_grid->setFocus();
}

int frmDetSeries::rowCount() const
{
    return m_grid->rowCount();
}

QString frmDetSeries::cell(int row, int column) const
{
    const QTableWidgetItem* item = m_grid->item(row - 1, column);
    return item ? item->text() : QString();
}

void frmDetSeries::setCell(int row, int column, const QString& text)
{
    if (QTableWidgetItem* item = m_grid->item(row - 1, column))
        item->setText(text);
}

bool frmDetSeries::columnShown(int column) const
{
    return !m_grid->isColumnHidden(column);
}

void frmDetSeries::changed(int row, int column)
{
    m_dirty.insert({row, column});
}

void frmDetSeries::leave(int row, int column)
{
    // m_checking keeps a check from starting another when checkCell moves the focus or the current
    // cell. It is tested before the mark is removed, so a cell left during a check keeps its mark.
    // The mark goes before checkCell runs, so one change is checked once.
    if (!m_entry || m_checking || !m_dirty.remove({row, column}))
        return;
    m_checking = true;
    m_entry->checkCell(*this, row, column);
    m_checking = false;
}

void frmDetSeries::leaveCurrent()
{
    leave(m_grid->currentRow() + 1, m_grid->currentColumn());
}

bool frmDetSeries::typeKey(QKeyEvent* event)
{
    const int row = m_grid->currentRow() + 1;
    const int column = m_grid->currentColumn();
    // Other modifiers are dropped, above all the keypad flag, so the keypad's Enter and Delete
    // work like the main ones.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Every key reaches the dialog first: F2 generates wherever the focus is.
    if (event->key() == Qt::Key_F2 && mods == Qt::NoModifier) {
        generate();
        return true;
    }
    if (event->key() == Qt::Key_V && mods == Qt::ControlModifier) {
        paste();
        return true;
    }
    // Column 0 holds row numbers and column 2 takes no typing; there the key goes back to the
    // table.
    if (row < 1 || (column != 1 && column != 3 && column != 4))
        return false;
    if (event->key() == Qt::Key_Delete && mods == Qt::NoModifier) {
        if (column == 1)
            m_entry->unlinkRow(*this, row);
        else
            setCell(row, column, QString());
        return true;
    }
    // A chord with Ctrl or Alt is a command, never text, whatever letter the keyboard reports with it.
    const bool chord = (mods & (Qt::ControlModifier | Qt::AltModifier)) != 0;
    const bool enter = !chord && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
    const QString typed = event->text();
    const bool backspace = !chord && event->key() == Qt::Key_Backspace;
    // Control characters lie below the space and 0x7f is the delete character, so neither counts
    // as text.
    const bool printable = !chord && !typed.isEmpty() && typed.at(0) >= u' ' && typed.at(0) != QChar(0x7f);
    if (!enter && !backspace && !printable)
        return false;  // the arrows, Tab, Home, End
    // The telephone and ICCID follow the serial unless exits may pick by telephone.
    if (column != 1 && cell(row, 1).isEmpty() && !m_entry->unloadByPhone())
        return true;
    if (enter) {
        // `row` counts from 1 and setCurrentCell from 0, so passing it unchanged goes one row
        // down: from row 3, index 2, to index 3, the fourth row. That move checks the cell left
        // behind. The last row has no next one, so its check is run directly.
        if (row < m_grid->rowCount())
            m_grid->setCurrentCell(row, column);
        else
            leave(row, column);
        m_replaces = true;
        return true;
    }
    // A cell just entered stands selected: the first key replaces its text, as in a text box.
    QString text = m_replaces ? QString() : cell(row, column);
    m_replaces = false;
    // On a cell just entered `text` is already empty, so Backspace clears the whole cell rather
    // than its last character.
    if (backspace) {
        text.chop(1);
    } else {
        for (const QChar c : typed)
            if (typableInSerialCell(c) && text.size() < SerialEntry::MaxTyped)
                text += c;
    }
    // A key that leaves the text as it was, such as a refused character, sets no mark and so
    // causes no check.
    if (text != cell(row, column)) {
        setCell(row, column, text);
        changed(row, column);
    }
    return true;
}

void frmDetSeries::paste()
{
    const QString text = withWindowsLines(m_clipboard ? m_clipboard() : QString());
    if (text.trimmed().isEmpty())
        return;
    if (!prompter()->askYesNo(u"desea copiar la información"_qs, QString()))
        return;
    const int startRow = m_grid->currentRow() + 1;
    const int startColumn = m_grid->currentColumn();
    WaitCursor wait;
    ClipboardRows rows = splitLines(text, u'\t');
    for (QStringList& fields : rows)
        for (QString& field : fields)
            field = typableOnly(field);
    // A line without fields cannot be written: what came before it stays, nothing is checked.
    const auto empty = std::find_if(rows.begin(), rows.end(), [](const QStringList& fields) { return fields.isEmpty(); });
    // With no empty line find_if returns the end, and `written` holds all the rows.
    const ClipboardRows written(rows.begin(), empty);
    pasteGridArray(*m_grid->model(), written, startRow - 1, startColumn,
                   [this](int column) { return !columnShown(column); });
    if (empty != rows.end()) {
        prompter()->message(u"no se pudo completar la operacion, intente nuevamente"_qs, QString(),
                            Prompter::Icon::Critical);
        return;
    }
    // Every visible cell from the starting one to the last row and column is checked, also below
    // the pasted lines. The flag holds off leave meanwhile, and the marks are dropped because
    // these cells are checked here.
    m_checking = true;
    for (int row = startRow; row <= m_grid->rowCount(); ++row)
        for (int column = startColumn; column <= 4; ++column)
            if (columnShown(column)) {
                m_dirty.remove({row, column});
                m_entry->checkCell(*this, row, column);
            }
    m_checking = false;
}

void frmDetSeries::acceptLine()
{
    // The cell typed last must have its check before accept reads the grid. If the entry does not
    // accept, the dialog stays open.
    leaveCurrent();
    if (m_entry && m_entry->accept(*this))
        accept();
}

}  // namespace nv
