/*
 * Edits one statement design in a grid with a single line editor floating over the current cell. A
 * move to another cell writes the editor's text to the cell it was bound to, then loads the new
 * one; m_editorRow and m_editorColumn hold that binding, counted from 1, and row 0 means none.
 * Commands change the model, which repaints the grid, and then refresh the editor and toolbar.
 * Saving writes the model through DesignStore and renews m_saved, the copy that closing compares
 * against.
 */
#include "printing/statements/designer/frmDesignReport.h"

#include "controls/widgets/KeyLine.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UnsavedQuestion.h"
#include "platform/errors/ReportedStep.h"
#include "platform/prompts/Prompter.h"
#include "printing/statements/DesignStore.h"
#include "printing/statements/designer/DesignGridModel.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace nv::statements {

namespace {

const QString Title = QStringLiteral("Diseño de reportes");
constexpr int TwipsPerPixel = 15;
// Alt+Right and Alt+Left widen and narrow the current column by this much, down to the grid's narrowest.
constexpr qint32 WidthStep = 120;

// Arrow keys can carry KeypadModifier on some platforms, so it is masked out before the
// comparison. The rest must be exactly Alt: Alt+Shift+Right is no width key.
bool isWidthKey(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Right || key.key() == Qt::Key_Left)
           && (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier;
}

QIcon glyphIcon(const QString& glyph, bool bold, bool italic, bool underline)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QFont font(QStringLiteral("Liberation Serif"));
    // Pixels rather than points keep the glyph inside the 16 by 16 picture whatever the screen's
    // resolution.
    font.setPixelSize(14);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    painter.setFont(font);
    painter.setPen(QColor(40, 40, 40));
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, glyph);
    return QIcon(picture);
}

// Four lines of text set left, centred or right.
QIcon alignmentIcon(qint16 code)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    const int lengths[] = {14, 9, 14, 9};
    for (int i = 0; i < 4; ++i) {
        const int length = lengths[i];
        // A 9 pixel line starts at 1 when set left, at 15 - 9 = 6 when set right and at (16 - 9) /
        // 2 = 3 when centred. The four lines sit at heights 3, 6, 9 and 12.
        const int left = code == AlignLeft ? 1 : code == AlignRight ? 15 - length : (16 - length) / 2;
        painter.drawLine(left, 3 + i * 3, left + length - 1, 3 + i * 3);
    }
    return QIcon(picture);
}

}  // namespace

// Builds the parts in the order they depend on each other: the model before the view that shows
// it, the view before the editor that lives in its viewport, and all of them before the
// connections. No design is loaded yet; open does that.
frmDesignReport::frmDesignReport(QWidget* parent, std::shared_ptr<FontChooser> fonts)
    : QDialog(parent), m_fonts(std::move(fonts))
{
    setObjectName(QStringLiteral("frmDesignReport"));
    setWindowTitle(Title);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    buildToolbar();
    m_model = new DesignGridModel(this);
    m_grid = new QTableView(this);
    m_grid->setObjectName(QStringLiteral("MSFlexGrid1"));
    m_grid->setModel(m_model);
    // The view's own cell editing is off, since the floating editor does that work.
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_grid->setTabKeyNavigation(false);
    m_grid->setFont(DesignGridModel::fontOf(CellFormat{}));
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_grid->horizontalHeader()->setMinimumSectionSize(twips(300));
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows grow with the font when its height plus 6 pixels exceeds the nominal height, so text is
    // not cut off.
    m_grid->verticalHeader()->setDefaultSectionSize(std::max(twips(350), m_grid->fontMetrics().height() + 6));
    m_grid->verticalHeader()->setMinimumWidth(std::max(twips(300), m_grid->fontMetrics().horizontalAdvance(QStringLiteral("999"))));
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid->installEventFilter(this);

    // As a child of the viewport the editor shares its coordinates, so MoveObject can use the
    // rectangle of visualRect unchanged.
    m_editor = new QLineEdit(m_grid->viewport());
    m_editor->setObjectName(QStringLiteral("Text1"));
    m_editor->setFrame(false);
    m_editor->setMaxLength(MaxCellText);
    m_editor->installEventFilter(this);
    // Focus and keys belong to the grid, but the resize that lays out the cells reaches the
    // viewport, so both are watched.
    m_grid->viewport()->installEventFilter(this);

    buildMenu();

    // Nothing else in the window names its keys.
    m_keys = new KeyLine(QStringLiteral("Escribir: texto de la celda.  Enter o Tab: celda a la derecha; flechas: "
                                        "otra celda.  Alt+→ / Alt+←: columna más ancha / más angosta.  "
                                        "Tecla de menú: insertar, fijar o eliminar fila, fuente.  "
                                        "Ctrl+G guarda, Esc cierra."),
                         this);

    auto* layout = new QVBoxLayout(this);
    // The size grip keeps a corner of its own, clear of the grid's scroll bar.
    const auto* grip = findChild<QSizeGrip*>();
    layout->setContentsMargins(twips(60), 0, twips(60), std::max(twips(60), grip ? grip->sizeHint().height() : 0));
    layout->setSpacing(twips(72));
    layout->addWidget(m_toolbar);
    layout->addWidget(m_grid, 1);
    layout->addWidget(m_keys);
    resize(twips(7155) * 3 / 2, twips(4305) * 3 / 2);

    // What the last command did stays in view until the design changes.
    connect(m_model, &QAbstractItemModel::dataChanged, m_keys, &KeyLine::clearNote);
    // textEdited reports typing and not setText, so loading another cell into the editor leaves
    // the note in view.
    connect(m_editor, &QLineEdit::textEdited, m_keys, &KeyLine::clearNote);
    // While this runs the current index is already the new cell, but m_editorRow and
    // m_editorColumn still name the old one. commitEditor must therefore come before enterCell,
    // which rebinds them; the other way round the typed text would be lost. The selection model
    // exists since setModel, so this connection has to follow that call.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        commitEditor();
        enterCell();
    });
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Only the person's drag changes a stored width; pixels would drift.
        if (!m_applyingWidths)
            m_model->setColumnWidth(section + 1, size * TwipsPerPixel);
        // Runs for both a drag and applyWidths, as either one can shift the current cell under the
        // editor.
        MoveObject();
    });
    connect(m_grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, &frmDesignReport::MoveObject);
    connect(m_grid->verticalScrollBar(), &QScrollBar::valueChanged, this, &frmDesignReport::MoveObject);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { m_menu->popup(m_grid->viewport()->mapToGlobal(at)); });
}

frmDesignReport::~frmDesignReport() = default;

QAction* frmDesignReport::toolAction(const char* key, const QString& tip, const QIcon& icon, bool checkable)
{
    QAction* action = m_toolbar->addAction(icon, QString());
    action->setObjectName(QString::fromLatin1(key));
    action->setToolTip(tip);
    action->setCheckable(checkable);
    return action;
}

// m_toolbar must exist before the first toolAction call, which adds to it. The layout takes the
// bar later, in the constructor.
void frmDesignReport::buildToolbar()
{
    m_toolbar = new QToolBar(this);
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setIconSize(QSize(16, 16));
    QAction* save = toolAction("btnSave", QStringLiteral("Guarda la configuración"),
                               style()->standardIcon(QStyle::SP_DialogSaveButton), false);
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    connect(save, &QAction::triggered, this, &frmDesignReport::onSave);
    connect(toolAction("btnFont", QStringLiteral("Propiedades"), glyphIcon(QStringLiteral("A"), false, false, false), false),
            &QAction::triggered, this, &frmDesignReport::onFont);
    m_bold = toolAction("btnBold", QStringLiteral("negrita"), glyphIcon(QStringLiteral("B"), true, false, false), true);
    m_italic = toolAction("btnItalic", QStringLiteral("cursiva"), glyphIcon(QStringLiteral("I"), false, true, false), true);
    m_underline = toolAction("btnUnderline", QStringLiteral("subrayada"), glyphIcon(QStringLiteral("U"), false, false, true), true);
    // triggered fires for the person's click and not for setChecked, so syncToolbar can set the
    // buttons without writing a style back into the cell. The same holds for the alignment buttons
    // below.
    for (QAction* style : {m_bold, m_italic, m_underline})
        connect(style, &QAction::triggered, this, [this, style] { onStyle(style); });
    m_toolbar->addSeparator();
    m_left = toolAction("btnLeft", QStringLiteral("Alinear a la izquierda"), alignmentIcon(AlignLeft), true);
    m_center = toolAction("btnCenter", QStringLiteral("Centrar"), alignmentIcon(AlignCenter), true);
    m_right = toolAction("btnRight", QStringLiteral("Alinear a la derecha"), alignmentIcon(AlignRight), true);
    connect(m_left, &QAction::triggered, this, [this] { onAlign(m_left, AlignLeft); });
    connect(m_center, &QAction::triggered, this, [this] { onAlign(m_center, AlignCenter); });
    connect(m_right, &QAction::triggered, this, [this] { onAlign(m_right, AlignRight); });
    // Printing belongs to the report catalogue: shown, not offered here.
    toolAction("btnPrint", QString(), style()->standardIcon(QStyle::SP_FileIcon), false)->setEnabled(false);
}

void frmDesignReport::buildMenu()
{
    m_menu = new QMenu(QStringLiteral("ReportOptions"), this);
    m_menu->setObjectName(QStringLiteral("ReportOptions"));
    // The object name is the item's fixed key, independent of the caption shown.
    const auto item = [this](const char* name, const QString& caption) {
        QAction* action = m_menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    connect(item("Newrow", QStringLiteral("Insertar Fila")), &QAction::triggered, this, &frmDesignReport::onInsertRow);
    // The model's column count is the constant DesignColumns, so the column items have no command
    // behind them and stay disabled.
    item("NewColumn", QStringLiteral("Insertar Columna"))->setEnabled(false);
    connect(item("SetStaticRow", QStringLiteral("Fijar fila")), &QAction::triggered, this,
            &frmDesignReport::onStaticRow);
    connect(item("DelRow", QStringLiteral("&Elimnar Fila")), &QAction::triggered, this, &frmDesignReport::onDeleteRow);
    item("DelColumn", QStringLiteral("Eliminar Columna"))->setEnabled(false);
    connect(item("Properties", QStringLiteral("Fuente")), &QAction::triggered, this, &frmDesignReport::onFont);
}

// exec blocks until the window closes. When open fails, its error has already been reported and
// the call simply returns.
void frmDesignReport::LoadFile(const QString& xFileDesign, std::shared_ptr<db::Connection> xconn)
{
    if (open(xFileDesign, std::move(xconn)))
        exec();
}

// Loads into a local grid first, so a failed read leaves the model and m_saved as they were. The
// name and connection are set before that because the load step reads them.
bool frmDesignReport::open(const QString& xFileDesign, std::shared_ptr<db::Connection> xconn)
{
    m_design = xFileDesign;
    m_connection = std::move(xconn);
    DesignGrid loaded;
    // A design that cannot be read is not shown: saving over it would lose it.
    if (!runReported(QStringLiteral("frmDesignReport.LoadConfig"),
                     [&] { loaded = DesignStore(m_connection).load(m_design); })
             .ran())
        return false;
    // Unbinds the editor before the grid is swapped. setCurrentIndex below triggers commitEditor,
    // which would otherwise write the previous design's text into the new one.
    m_editorRow = 0;
    m_model->reset(loaded);
    // From here on hasChanges compares against the design as it was read.
    m_saved = loaded;
    applyWidths();
    // The person goes on where the design ends, as it was left.
    const auto [row, column] = loaded.lastFilledCell();
    m_grid->setCurrentIndex(m_model->index(row - 1, column - 1));
    enterCell();
    return true;
}

// Resizing a section emits sectionResized, whose handler stores pixels times 15. The flag stops
// it: a stored width of 1000 twips is no whole number of pixels, and would come back as 990 (66
// pixels) or 1005 (67 pixels) without anyone touching it.
void frmDesignReport::applyWidths()
{
    m_applyingWidths = true;
    for (int c = 1; c <= DesignColumns; ++c)
        m_grid->horizontalHeader()->resizeSection(c - 1, twips(m_model->grid().columnWidth(c)));
    m_applyingWidths = false;
}

// Steps the stored width in twips and then redraws from it, so no rounding builds up over repeated
// presses. With `steps` 1 a column of 1500 becomes 1620, with -1 it becomes 1380. Without a
// current cell the column is 0 and nothing happens.
void frmDesignReport::changeColumnWidth(int steps)
{
    const int column = currentColumn();
    if (column < 1)
        return;
    // The header's minimum is in pixels; a minimum of 20 gives 300 twips. A narrower stored width
    // would differ from what the header shows.
    const qint32 narrowest = m_grid->horizontalHeader()->minimumSectionSize() * TwipsPerPixel;
    const qint32 width = std::max(narrowest, m_model->grid().columnWidth(column) + steps * WidthStep);
    m_model->setColumnWidth(column, width);
    m_keys->clearNote();
    applyWidths();
    MoveObject();
}

// Not const, because text still in the editor is written to the model first. A caller therefore
// sees what is on screen, including a cell being typed in.
const DesignGrid& frmDesignReport::grid()
{
    commitEditor();
    return m_model->grid();
}

// Going through grid() counts text that has not left the editor yet as a change.
bool frmDesignReport::hasChanges()
{
    return grid() != m_saved;
}

// Gives 0 when there is no current cell, as an invalid index has row -1. currentColumn does the
// same.
int frmDesignReport::currentRow() const
{
    return m_grid->currentIndex().row() + 1;
}

int frmDesignReport::currentColumn() const
{
    return m_grid->currentIndex().column() + 1;
}

// A real move runs commitEditor and enterCell through currentChanged. Setting the cell that is
// already current emits nothing, so callers that need the editor reloaded call enterCell
// themselves.
void frmDesignReport::setCurrentCell(int row, int column)
{
    m_grid->setCurrentIndex(m_model->index(row - 1, column - 1));
}

// Writes to the bound cell, which need not be the current one. Row 0 means no cell is bound, and a
// row beyond the grid is refused before it can reach cell().
void frmDesignReport::commitEditor()
{
    if (m_editorRow < 1 || m_editorRow > m_model->rowCount())
        return;
    const QString text = m_editor->text();
    // Equal text is skipped: change emits dataChanged, which would wipe the note about the last
    // command on a mere cell move.
    if (m_model->grid().cell(m_editorRow, m_editorColumn).text != text)
        m_model->change(m_editorRow, m_editorColumn, [&](DesignCell& cell) { cell.text = text; });
}

// Binds the editor to the current cell and loads text, colour, font and alignment from the model.
// It overwrites the editor's text without saving it, so pending text has to be committed or
// deliberately dropped beforehand.
void frmDesignReport::enterCell()
{
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid()) {
        m_editorRow = 0;
        m_editor->hide();
        return;
    }
    m_editorRow = current.row() + 1;
    m_editorColumn = current.column() + 1;
    const DesignCell& cell = m_model->grid().cell(m_editorRow, m_editorColumn);
    MoveObject();
    QPalette palette = m_editor->palette();
    // The editor covers its cell, so it has to repeat the colour that marks a static cell.
    palette.setColor(QPalette::Base, cell.marked ? DesignGridModel::StaticColour : m_grid->palette().color(QPalette::Base));
    m_editor->setPalette(palette);
    m_editor->setText(cell.text);
    m_editor->setCursorPosition(0);  // a text wider than the cell shows its start
    m_editor->setFont(DesignGridModel::fontOf(cell.format));
    setEditorAlignment(cell.format.alignment);
    syncToolbar();
}

// Places the editor by the current index, not by the bound cell. Scrolling the cell out of view
// hides the editor but keeps its binding and text, so typed text is still committed later.
void frmDesignReport::MoveObject()
{
    const QModelIndex current = m_grid->currentIndex();
    const QRect cell = current.isValid() ? m_grid->visualRect(current) : QRect();
    if (!cell.isValid() || !m_grid->viewport()->rect().intersects(cell)) {
        m_editor->hide();
        return;
    }
    // One pixel less on each side leaves the grid lines visible: a cell 100 wide gets an editor 98
    // wide.
    m_editor->setGeometry(cell.adjusted(1, 1, -1, -1));
    m_editor->show();
    m_editor->raise();
}

void frmDesignReport::setEditorAlignment(qint16 code)
{
    // Code 0 passes too and comes out left through the default of alignmentOf, which agrees with
    // the button syncToolbar shows for it.
    if (code == 0 || code == AlignLeft || code == AlignCenter || code == AlignRight)
        m_editor->setAlignment(DesignGridModel::alignmentOf(code));
}

// Shows the model's format for the bound cell. At most one alignment button ends up checked, with
// 0 counted as left.
void frmDesignReport::syncToolbar()
{
    if (m_editorRow < 1)
        return;
    const CellFormat& format = m_model->grid().cell(m_editorRow, m_editorColumn).format;
    m_bold->setChecked(format.bold);
    m_italic->setChecked(format.italic);
    m_underline->setChecked(format.underline);
    m_left->setChecked(format.alignment == 0 || format.alignment == AlignLeft);
    m_center->setChecked(format.alignment == AlignCenter);
    m_right->setChecked(format.alignment == AlignRight);
}

// The base class runs first, so the layout has the new size when the editor is placed.
void frmDesignReport::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    MoveObject();
}

// Commits first, so the cell being typed in is saved with the rest. Returns whether the step ran;
// mayClose relies on that to keep the window open after a failure.
bool frmDesignReport::SaveConfig()
{
    commitEditor();
    return runReported(QStringLiteral("frmDesignReport.btnSave"), [this] {
               // m_rights is called at each save, so the check uses the rights as they stand then.
               // Without a rights source the store receives none.
               DesignStore(m_connection)
                   .save(m_design, m_model->grid(), m_rights ? std::optional(m_rights()) : std::nullopt);
               // Comes after the save in the same step: if the save throws, m_saved keeps its old
               // value and the changes still count as unsaved.
               m_saved = m_model->grid();
           })
        .ran();
}

void frmDesignReport::onSave()
{
    if (SaveConfig())
        m_keys->tell(QStringLiteral("Diseño %1 guardado.").arg(m_design.trimmed()));
}

void frmDesignReport::onFont()
{
    if (m_editorRow < 1)
        return;
    const std::optional<CellFormat> chosen = m_fonts->choose(m_model->grid().cell(m_editorRow, m_editorColumn).format, this);
    // A cancelled dialog or a blank font name leaves the cell as it was.
    if (!chosen || chosen->fontName.trimmed().isEmpty())
        return;
    // Copies just the four values the dialog decides. Alignment and underline stay, as does the
    // stored text, and the editor keeps any text not yet committed.
    m_model->change(m_editorRow, m_editorColumn, [&](DesignCell& cell) {
        cell.format.fontName = chosen->fontName;
        cell.format.fontSize = chosen->fontSize;
        cell.format.bold = chosen->bold;
        cell.format.italic = chosen->italic;
    });
    m_editor->setFont(DesignGridModel::fontOf(m_model->grid().cell(m_editorRow, m_editorColumn).format));
    syncToolbar();
}

void frmDesignReport::onStyle(QAction* action)
{
    if (m_editorRow < 1)
        return;
    // A checkable action flips before it emits triggered, so isChecked already gives the state
    // wanted. The change goes to the bound cell alone, unlike onAlign, which covers the selection.
    const bool on = action->isChecked();
    m_model->change(m_editorRow, m_editorColumn, [&](DesignCell& cell) {
        if (action == m_bold)
            cell.format.bold = on;
        else if (action == m_italic)
            cell.format.italic = on;
        else
            cell.format.underline = on;
    });
    m_editor->setFont(DesignGridModel::fontOf(m_model->grid().cell(m_editorRow, m_editorColumn).format));
}

void frmDesignReport::onAlign(QAction* action, qint16 code)
{
    if (m_editorRow < 1)
        return;
    // Clicking the button that is already on switches it off before this runs, which is how that
    // case is recognised.
    if (!action->isChecked()) {
        // A pressed button changes nothing; it keeps showing the cell's alignment.
        syncToolbar();
        return;
    }
    commitEditor();
    // Starts from the bound cell and widens to the selection, so an empty selection still aligns
    // one cell. Selection ranges count from 0: with cell (4, 2) bound and a range of rows 1 to 3
    // and columns 0 to 1, the block is rows 2 to 4 and columns 1 to 2.
    int top = m_editorRow;
    int bottom = m_editorRow;
    int left = m_editorColumn;
    int right = m_editorColumn;
    for (const QItemSelectionRange& range : m_grid->selectionModel()->selection()) {
        top = std::min(top, range.top() + 1);
        bottom = std::max(bottom, range.bottom() + 1);
        left = std::min(left, range.left() + 1);
        right = std::max(right, range.right() + 1);
    }
    for (int c = left; c <= right; ++c) {
        for (int r = top; r <= bottom; ++r)
            m_model->change(r, c, [&](DesignCell& cell) { cell.format.alignment = code; });
    }
    // The editor hides its cell and has to be aligned separately. syncToolbar then switches off
    // the button of the former alignment.
    setEditorAlignment(code);
    syncToolbar();
}

// Puts a new row at the current one and stays on it in the same column. A full grid makes room by
// giving up its last row, which is allowed when that row holds no text.
void frmDesignReport::onInsertRow()
{
    const int row = currentRow();
    const int column = currentColumn();
    if (row < 1)
        return;
    // Must precede the check below, which looks at the model: text just typed into the last row
    // would otherwise go unnoticed and be dropped with it.
    commitEditor();
    if (row <= m_model->rowCount() && m_model->rowCount() >= DesignRows && m_model->grid().rowHoldsText(DesignRows)) {
        prompter()->message(QStringLiteral("No se puede insertar: la fila 99 no esta vacia"), Title,
                            Prompter::Icon::Warning);
        return;
    }
    // Unbinds the editor before rows shift. Inserting at row 5 pushes the old row 5 to 6 and the
    // current index with it; going back to 5 then triggers commitEditor, which would copy the old
    // row's text into the new row if 5 were still bound.
    m_editorRow = 0;
    m_model->insertDesignRow(row);
    setCurrentCell(row, column);
    enterCell();
}

// Removes the current row and stays at the same number, or on the new last row when the last one
// went. A grid with one row left is not touched.
void frmDesignReport::onDeleteRow()
{
    const int row = currentRow();
    const int column = currentColumn();
    if (row < 1 || m_model->rowCount() <= 1)
        return;
    // Unbinding drops the editor's text along with the row it belongs to. Qt moves the current
    // index while the row is being removed, and that loads the editor with a row number counted
    // before the removal; the enterCell at the end binds it to the final number.
    m_editorRow = 0;
    m_model->removeDesignRow(row);
    setCurrentCell(std::min(row, m_model->rowCount()), column);
    enterCell();
}

// Switches the row between static and normal, starting from a cell that holds text; on a blank
// cell it does nothing. The text is committed first so that one just typed counts.
void frmDesignReport::onStaticRow()
{
    if (m_editorRow < 1)
        return;
    commitEditor();
    const int row = m_editorRow;
    if (DesignGrid::isBlank(m_model->grid().cell(row, m_editorColumn).text))
        return;
    // A flag of 1 is cleared and anything else becomes 1. With text in columns 1 and 3, the first
    // call marks those two cells and the next one unmarks them.
    const bool mark = m_model->grid().staticFlag(row) != 1;
    m_model->setStaticFlag(row, mark ? 1 : 0);
    // The flag is the row's: its filled cells show it, as after loading.
    for (int c = 1; c <= DesignColumns; ++c) {
        const DesignCell& cell = m_model->grid().cell(row, c);
        const bool shown = mark && !DesignGrid::isBlank(cell.text);
        // Touches just the cells whose mark differs, as each change repaints its cell.
        // setStaticFlag itself notifies no view, so the row's new state shows through these marks.
        if (cell.marked != shown)
            m_model->change(row, c, [shown](DesignCell& changed) { changed.marked = shown; });
    }
    // Reloads the editor, whose background must follow the new mark.
    enterCell();
}

bool frmDesignReport::mayClose()
{
    if (m_closing || !hasChanges())
        return true;
    switch (askAboutUnsaved(Title)) {
    // Save lets the window close only when the save ran; after a failure it stays open with the
    // changes.
    case UnsavedChoice::Save: return SaveConfig();
    case UnsavedChoice::Discard: return true;
    case UnsavedChoice::Keep: return false;
    }
    return false;
}

// Escape and the title bar's close button both lead here through QDialog, so one question covers
// them.
void frmDesignReport::reject()
{
    if (!mayClose())
        return;
    // While the base class closes the window, a nested close request passes mayClose without
    // asking a second time. The flag is cleared again afterwards, so a later showing asks as
    // usual.
    m_closing = true;
    QDialog::reject();
    m_closing = false;
}

bool frmDesignReport::eventFilter(QObject* watched, QEvent* event)
{
    // The grid is laid out only once shown: the editor follows its cell then.
    if (watched == m_grid->viewport() && event->type() == QEvent::Resize)
        MoveObject();
    // The menu key over the cell's editor opens the design's menu, as over the grid.
    if (watched == m_editor && event->type() == QEvent::ContextMenu) {
        // Opens at the editor's lower left corner, so the cell's text stays readable.
        m_menu->popup(m_editor->mapToGlobal(QPoint(0, m_editor->height())));
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The filter sees keys before the widget does. That is how Tab gets here instead of moving
        // the focus; true ends the event, false hands it on.
        if (watched == m_grid && gridKey(key))
            return true;
        if (watched == m_editor && editorKey(key))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Keys while the grid has the focus: cell moves first, then typing, which starts the editor.
// Whatever returns false keeps the view's own handling, such as the arrow keys.
bool frmDesignReport::gridKey(QKeyEvent* key)
{
    const int row = currentRow();
    const int column = currentColumn();
    if (isWidthKey(*key)) {
        changeColumnWidth(key->key() == Qt::Key_Right ? 1 : -1);
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // In the last column the key is swallowed, so it neither wraps to the next row nor leaves
        // the grid. Backtab does the same in the first column.
        if (column >= 1 && column < DesignColumns)
            setCurrentCell(row, column + 1);
        return true;
    case Qt::Key_Backtab:
        if (column > 1)
            setCurrentCell(row, column - 1);
        return true;
    case Qt::Key_Insert: m_editor->setFocus(); return true;
    default: break;
    }
    // Control, Alt and Meta combinations are passed on, as are keys without printable text, so
    // shortcuts do not end up as text.
    const QString text = key->text();
    if (text.isEmpty() || !text.at(0).isPrint() ||
        (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    // The character goes in literally, after the cell's text (the editor shows that text from its start).
    m_editor->setFocus();
    // Moving to the end without marking also drops a selection, which insert would replace. Typing
    // "s" on a cell with "Activo" gives "Activos".
    m_editor->end(false);
    m_editor->insert(text);
    m_keys->clearNote();
    return true;
}

// Keys while the editor has the focus. A move commits the text through currentChanged and then
// returns the focus to the grid, so the next arrow key moves between cells. At the edge of the
// grid the key is swallowed and the editor keeps the focus.
bool frmDesignReport::editorKey(QKeyEvent* key)
{
    const int row = currentRow();
    const int column = currentColumn();
    if (isWidthKey(*key)) {
        changeColumnWidth(key->key() == Qt::Key_Right ? 1 : -1);
        return true;
    }
    switch (key->key()) {
    case Qt::Key_Down:
        if (row < m_model->rowCount()) {
            setCurrentCell(row + 1, column);
            m_grid->setFocus();
        }
        return true;
    case Qt::Key_Up:
        if (row > 1) {
            setCurrentCell(row - 1, column);
            m_grid->setFocus();
        }
        return true;
    // What is typed stays in its cell: Tab goes on to the right as Enter does.
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (column < DesignColumns) {
            setCurrentCell(row, column + 1);
            m_grid->setFocus();
        }
        return true;
    case Qt::Key_Backtab:
        if (column > 1) {
            setCurrentCell(row, column - 1);
            m_grid->setFocus();
        }
        return true;
    // Left, Right, Home and the rest keep their usual meaning inside the text.
    default: return false;
    }
}

}  // namespace nv::statements
