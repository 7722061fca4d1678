#include "app/ledger/frmOpenEstilos.h"

#include "accounting/link/AccountResolution.h"
#include "accounting/link/TemplateFormula.h"
#include "accounting/link/clsEstilos.h"
#include "controls/grid/Grid.h"
#include "controls/lists/SelectedRow.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "library/clsLibraryString.h"
#include "platform/prompts/Prompter.h"
#include "controls/widgets/WindowHelpers.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/clsCollCuenta.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace nv {

namespace {

constexpr qint16 AccountCol = 1;
constexpr qint16 ConceptCol = 2;
constexpr qint16 DebitCol = 3;
constexpr qint16 CreditCol = 4;
constexpr qint16 LineCol = 5;
constexpr qint16 ColumnCount = 6;
// Rows 1..14 at least, and always one free row after the template's lines.
constexpr qint16 MinimumRows = 15;
constexpr qint16 KeyF = 70;
constexpr qint16 KeyF2 = 113;
constexpr qint16 CtrlOnly = 2;

const QString WindowName = QStringLiteral("frmOpenEstilos");

struct ColumnLayout {
    const char16_t* header;
    int maxLength;
    int width;
};

const ColumnLayout Columns[ColumnCount] = {
    {u"", 0, 0},
    {u"      CUENTA", 12, 1500},
    {u"          C   O   N   C   E   P   T   O ", 100, 3200},
    {u"    C A R G O S", 25, 1500},
    {u"    A B O N O S", 25, 1500},
    {u"Saldo     ", 3, 1200},
};

}  // namespace

frmOpenEstilos::frmOpenEstilos(QWidget* parent)
    : QDialog(parent),
      m_frame(new QGroupBox(this)),
      m_txtEstilo(new QLineEdit(m_frame)),
      m_txtNombre(new QLineEdit(m_frame)),
      m_txtConcepto(new QLineEdit(m_frame)),
      m_grid(new Grid(this)),
      m_chkShowme(new QCheckBox(QStringLiteral("Permitir Edicion partida"), this)),
      m_fields(new QListWidget(this)),
      m_save(new QPushButton(QStringLiteral("Guardar"), this)),
      m_close(new QPushButton(QStringLiteral("Cerrar"), this))
{
    setObjectName(WindowName);
    setWindowTitle(QStringLiteral("Formato de partida"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(twips(8460), twips(4665));

    m_frame->setObjectName(QStringLiteral("Frame1"));
    auto* code = new QLabel(QStringLiteral("Codigo:"), m_frame);
    code->setObjectName(QStringLiteral("Label3"));
    auto* conceptLabel = new QLabel(QStringLiteral("Concepto:"), m_frame);
    conceptLabel->setObjectName(QStringLiteral("Label2"));
    m_txtEstilo->setObjectName(QStringLiteral("txtEstilo"));
    m_txtEstilo->setMaxLength(2);
    m_txtEstilo->setEnabled(false);
    m_txtEstilo->setFixedWidth(twips(600));
    m_txtNombre->setObjectName(QStringLiteral("txtNombre"));
    m_txtNombre->setMaxLength(50);
    m_txtConcepto->setObjectName(QStringLiteral("txtConcepto"));
    m_txtConcepto->setMaxLength(100);
    m_txtConcepto->setPlaceholderText(clsEmpresa::PostingConceptHint);
    auto* header = new QGridLayout(m_frame);
    auto* nameLabel = new QLabel(QStringLiteral("Nombre:"), m_frame);
    nameLabel->setBuddy(m_txtNombre);
    header->addWidget(code, 0, 0);
    header->addWidget(m_txtEstilo, 0, 1);
    header->addWidget(nameLabel, 0, 2);
    header->addWidget(m_txtNombre, 0, 3);
    header->addWidget(conceptLabel, 1, 0);
    header->addWidget(m_txtConcepto, 1, 1, 1, 3);

    m_grid->setObjectName(QStringLiteral("Grid1"));
    m_grid->setBgColumnCount(ColumnCount);
    m_grid->setBgRowCount(MinimumRows);
    m_grid->setBgLineInit(1);
    QFont gridFont(QStringLiteral("Arial"));
    gridFont.setPointSizeF(8.25);
    m_grid->setFont(gridFont);
    for (qint16 col = 0; col < ColumnCount; ++col) {
        m_grid->setColHeader(col, QString::fromUtf16(Columns[col].header));
        m_grid->setMaxLength(col, Columns[col].maxLength);
        m_grid->setColWidth(col, Columns[col].width);
    }
    for (qint16 col : {qint16(0), LineCol}) {
        m_grid->setColEnabled(col, false);
        m_grid->setColVisible(col, false);
    }
    m_grid->setColInputMask(LineCol, QStringLiteral("###"));
    m_grid->setColAling(LineCol, 1);

    m_chkShowme->setObjectName(QStringLiteral("chkShowme"));
    m_fields->setObjectName(QStringLiteral("lstFunctions"));
    m_fields->hide();
    m_fields->installEventFilter(this);
    m_save->setObjectName(QStringLiteral("Command1"));
    m_close->setObjectName(QStringLiteral("Command2"));
    for (QPushButton* button : {m_save, m_close}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setMinimumSize(twips(1332), twips(648));
    }

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(m_chkShowme);
    bottom->addStretch();
    bottom->addWidget(m_save);
    bottom->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    layout->addWidget(m_grid, 1);
    layout->addLayout(bottom);

    const auto guarded = [](std::function<void()> action) {
        return [action = std::move(action)] { runGuarded(WindowName, action); };
    };
    connect(m_save, &QPushButton::clicked, this, guarded([this] { save(); }));
    // Ctrl+G saves as "Guardar" does, past the check of the cell being left.
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_G), this), &QShortcut::activated, m_save,
            &QPushButton::click);
    connect(m_close, &QPushButton::clicked, this, guarded([this] {
                if (askToLeave())
                    reject();
            }));
    connect(m_grid, &Grid::ValidCell, this, &frmOpenEstilos::validCell);
    connect(m_grid, &Grid::ChangeCell, this, &frmOpenEstilos::changeCell);
    connect(m_grid, &Grid::KeyDownCell, this, &frmOpenEstilos::keyDownCell);
    connect(m_fields, &QListWidget::itemDoubleClicked, this, guarded([this] { chooseField(); }));
}

frmOpenEstilos::~frmOpenEstilos() = default;

std::shared_ptr<clsEstilo> frmOpenEstilos::add()
{
    if (!m_catalog || !m_catalog->CheckRight(QStringLiteral("Add")))
        return nullptr;
    m_mode = Mode::Adding;
    m_current = std::make_shared<clsEstilo>();
    m_current->setEstilo(m_catalog->getCorrelat());
    showTemplate();
    m_txtNombre->setFocus();
    exec();
    return m_current;
}

void frmOpenEstilos::Edit(const std::shared_ptr<clsEstilo>& estilo)
{
    if (!m_catalog || !estilo || !m_catalog->CheckRight(QStringLiteral("Edit")))
        return;
    m_mode = Mode::Editing;
    m_current = estilo;
    showTemplate();
    m_txtNombre->setFocus();
    exec();
}

void frmOpenEstilos::Remove(const std::shared_ptr<clsEstilo>& estilo)
{
    if (!m_catalog || !estilo || !m_catalog->CheckRight(QStringLiteral("Del")))
        return;
    if (prompter()->message(questionAbout(QStringLiteral("Desea Eliminar el formato de partida"),
                                          recordSubject(estilo->Estilo(), estilo->Nombre())),
                            QStringLiteral("Eliminar formato de partida"),
                            Prompter::Icon::Question, Prompter::Buttons::CancelOk) != Prompter::Answer::Ok)
        return;
    try {
        m_catalog->Remove(estilo->Estilo(), estilo->shownVersion());
    } catch (const NvError& error) {
        if (!SelectedRow::tellWhenChangedSinceShown(error))
            throw;
    }
}

void frmOpenEstilos::showTemplate()
{
    m_txtEstilo->setText(m_current->Estilo());
    m_txtNombre->setText(m_current->Nombre());
    // The shipped hint is shown in the empty box, never taken as its text.
    m_txtConcepto->setText(m_current->Congra() == clsEmpresa::PostingConceptHint ? QString() : m_current->Congra());
    m_chkShowme->setChecked(m_current->ShowMe().toInt() != 0);
    m_fields->hide();
    fillGrid();
    // The lines start on the first row's account, wherever the template shown before left them.
    m_grid->StartAtCell(1, AccountCol);
    m_shown = typedState();
}

QString frmOpenEstilos::typedState() const
{
    QStringList texts{m_txtNombre->text(), m_txtConcepto->text(), m_chkShowme->isChecked() ? u"1"_qs : u"0"_qs};
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row)
        for (qint16 col = AccountCol; col <= CreditCol; ++col)
            texts << m_grid->textmatrix(row, col);
    return texts.join(QChar(0x1f));
}

void frmOpenEstilos::fillGrid()
{
    const qint16 lines = static_cast<qint16>(m_current->EstiloItems()->Count());
    m_grid->setBgRowCount(std::max<qint16>(MinimumRows, lines + 2));
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row)
        for (qint16 col = 1; col < ColumnCount; ++col)
            m_grid->setTextmatrix(row, col, QString());
    qint16 row = 1;
    for (const auto& line : *m_current->EstiloItems()) {
        m_grid->setTextmatrix(row, AccountCol, line->Cuenta());
        m_grid->setTextmatrix(row, ConceptCol, line->Concepto());
        m_grid->setTextmatrix(row, DebitCol, line->Cargos());
        m_grid->setTextmatrix(row, CreditCol, line->Abonos());
        m_grid->setTextmatrix(row, LineCol, QString::number(row));
        ++row;
    }
}

void frmOpenEstilos::readHeader()
{
    m_current->setEstilo(m_txtEstilo->text());
    m_current->setNombre(m_txtNombre->text());
    m_current->setCongra(m_txtConcepto->text());
    m_current->setShowMe(m_chkShowme->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmOpenEstilos::readGrid()
{
    clsEstiloItems& items = *m_current->EstiloItems();
    const auto storedLine = [this](qint16 row) {
        bool numbered = false;
        const int number = m_grid->textmatrix(row, LineCol).trimmed().toInt(&numbered);
        return numbered ? number : 0;
    };
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        if (m_grid->textmatrix(row, AccountCol).isEmpty())
            continue;
        const int number = storedLine(row);
        auto line = number > 0 ? items.Item(number) : std::make_shared<clsEstiloItem>();
        line->setEstilo(m_current->Estilo());
        line->setCuenta(m_grid->textmatrix(row, AccountCol));
        line->setConcepto(m_grid->textmatrix(row, ConceptCol));
        line->setCargos(m_grid->textmatrix(row, DebitCol));
        line->setAbonos(m_grid->textmatrix(row, CreditCol));
        if (number == 0)
            items.add(line);
    }
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row)
        if (m_grid->textmatrix(row, AccountCol).isEmpty() && storedLine(row) > 0)
            items.Remove(storedLine(row));
}

bool frmOpenEstilos::linesNameAccounts()
{
    const auto inChart = [this](const QString& code) { return !m_chart || m_chart->Item(code) != nullptr; };
    for (qint16 row = 1; row < m_grid->bgRowCount(); ++row) {
        const QString account = m_grid->textmatrix(row, AccountCol);
        if (accountFormulaKnown(account, inChart))
            continue;
        prompter()->message(QStringLiteral("La cuenta \"%1\" de la linea %2 no existe en el catalogo de cuentas ni es "
                                           "un nombre de la lista (F2): escriba una cuenta del catalogo o elija un "
                                           "nombre con F2")
                                .arg(account.trimmed())
                                .arg(row),
                            QString(), Prompter::Icon::Warning, Prompter::Buttons::Ok);
        m_grid->SetFocusCell(row, AccountCol);
        return false;
    }
    return true;
}

void frmOpenEstilos::save()
{
    if (!linesNameAccounts())
        return;
    if (!prompter()->askYesNo(QStringLiteral("Desea guardar el registro"), QString()))
        return;
    readHeader();
    readGrid();
    if (m_mode == Mode::Adding)
        m_current = m_catalog->add(m_current);
    else
        m_catalog->Update(m_current);
    accept();
}

bool frmOpenEstilos::askToLeave()
{
    // A template nobody changed closes without a question.
    if (typedState() == m_shown)
        return true;
    return prompter()->askNoFirst(QStringLiteral("Desea salir "), QString());
}

void frmOpenEstilos::closeEvent(QCloseEvent* event)
{
    // The close box asks as Cerrar does: nothing typed is dropped in silence.
    if (askToLeave()) {
        event->accept();
        return;
    }
    event->ignore();
}

void frmOpenEstilos::keyPressEvent(QKeyEvent* event)
{
    const QWidget* focused = focusWidget();
    if (event->key() == Qt::Key_Escape) {
        m_close->click();
    } else if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focused &&
               (focused->objectName().startsWith(u"chk") || focused->objectName().startsWith(u"cmb"))) {
        focusNextChild();
    } else if (opensFieldList(event->key(), event->modifiers())) {
        // In the lines, the list of the current cell's column; elsewhere the concept's.
        if (focused && m_grid->isAncestorOf(focused))
            showFieldList(m_grid->Row(), m_grid->Col());
        else
            showFieldList(-1, -1);
    } else {
        event->ignore();
        return;
    }
    event->accept();
}

bool frmOpenEstilos::opensFieldList(int key, Qt::KeyboardModifiers modifiers) const
{
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    return (key == Qt::Key_F && held == Qt::ControlModifier) || (key == Qt::Key_F2 && held == Qt::NoModifier);
}

void frmOpenEstilos::keyDownCell(qint16& row, qint16& col, qint16& keyCode, qint16& shift)
{
    if ((keyCode == KeyF && shift == CtrlOnly) || (keyCode == KeyF2 && shift == 0))
        runGuarded(WindowName, [&] { showFieldList(row, col); });
}

void frmOpenEstilos::showFieldList(int row, int col)
{
    Q_UNUSED(row);
    if (m_fields->isVisible())
        return;
    QStringList names;
    if (col == AccountCol)
        names = vocabulary::accounts();
    else if (col == ConceptCol || col < 0)
        names = vocabulary::concepts();
    else if (col == DebitCol || col == CreditCol)
        names = vocabulary::amounts();
    else
        return;
    m_fieldsFrom = focusWidget();
    m_fields->clear();
    m_fields->addItems(names);
    m_fields->setProperty("tag", col < 0 ? QStringLiteral("*") : QString());
    placeFieldList();
    m_fields->show();
    m_fields->raise();
    m_fields->setFocus();
    m_fields->setCurrentRow(0);
}

void frmOpenEstilos::placeFieldList()
{
    // Every name whole, and all of them at once while the window has the room.
    int widest = 0;
    for (int i = 0; i < m_fields->count(); ++i)
        widest = std::max(widest, m_fields->fontMetrics().horizontalAdvance(m_fields->item(i)->text()));
    const int frame = 2 * m_fields->frameWidth();
    const int rowHeight = std::max(1, m_fields->sizeHintForRow(0));
    const int room = std::max(rowHeight, height() - frame - 8);
    const int rows = std::min<int>(m_fields->count(), room / rowHeight);
    const bool scrolls = rows < m_fields->count();
    const int scrollBar = scrolls ? m_fields->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0;
    m_fields->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const QSize size(widest + frame + scrollBar + 16, rows * rowHeight + frame);

    // Below the box or the cell F2 was pressed in, inside the window.
    QRect from;
    if (m_fieldsFrom && m_grid->isAncestorOf(m_fieldsFrom)) {
        QTableView* view = m_grid->innerGrid();
        const QRect cell = view->visualRect(view->currentIndex());
        from = QRect(view->viewport()->mapTo(this, cell.topLeft()), cell.size());
    } else {
        QWidget* box = m_txtConcepto;
        from = QRect(box->mapTo(this, QPoint(0, 0)), box->size());
    }
    QPoint at(from.left(), from.bottom() + 1);
    if (at.y() + size.height() > height())
        at.setY(std::max(0, from.top() - size.height()));
    at.setX(std::clamp(at.x(), 0, std::max(0, width() - size.width())));
    m_fields->setGeometry(QRect(at, size));
}

void frmOpenEstilos::hideFieldList()
{
    const QPointer<QWidget> from = m_fieldsFrom;
    m_fields->hide();
    // The focus goes back to the box or cell the list was opened from.
    if (from && m_grid->isAncestorOf(from))
        m_grid->SetFocusCell(m_grid->Row(), m_grid->Col());
    else if (from)
        from->setFocus();
    m_fieldsFrom = nullptr;
}

void frmOpenEstilos::chooseField()
{
    const QListWidgetItem* chosen = m_fields->currentItem();
    if (!chosen)
        return;
    const QString entry = chosen->text();
    const bool conceptBox = !m_fields->property("tag").toString().isEmpty();
    if (conceptBox) {
        m_txtConcepto->setText((m_txtConcepto->text().trimmed() + u' ' + entry).trimmed());
        m_fieldsFrom = m_txtConcepto;
        hideFieldList();
        return;
    }
    const qint16 row = m_grid->Row();
    const qint16 col = m_grid->Col();
    m_grid->setTextmatrix(row, col, (m_grid->textmatrix(row, col) + u' ' + entry).trimmed());
    hideFieldList();
}

bool frmOpenEstilos::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_fields) {
        if (event->type() == QEvent::FocusOut) {
            m_fields->hide();
            m_fieldsFrom = nullptr;
        } else if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                runGuarded(WindowName, [this] { chooseField(); });
                return true;
            }
            if (key->key() == Qt::Key_Escape) {
                hideFieldList();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmOpenEstilos::validCell(qint16& row, qint16& col, bool& cancel)
{
    if (col != DebitCol && col != CreditCol)
        return;
    const QString formula = m_grid->textmatrix(row, col);
    if (clsLibraryString::CheckSpell(formula) && readsAlikeUnderPrecedence(formula))
        return;
    prompter()->message(QStringLiteral("Revise la sintaxis de la formula.\r\nverifique parentesis, signos al final, "
                                       "comas"),
                        QString(), Prompter::Icon::Critical, Prompter::Buttons::Ok);
    cancel = true;
}

void frmOpenEstilos::changeCell(qint16& row, qint16& col)
{
    if (col == AccountCol) {
        // Typing on the last row offers one more.
        if (row == m_grid->bgRowCount() - 1 && !m_grid->textmatrix(row, AccountCol).isEmpty())
            m_grid->AddRow(1);
        return;
    }
    if (col >= ConceptCol && col <= CreditCol && m_grid->textmatrix(row, AccountCol).trimmed().isEmpty())
        m_grid->setTextmatrix(row, col, QString());
}

}  // namespace nv
