#include "app/documents/compound/editor/ChargesGrid.h"

#include "app/documents/common/AccountFields.h"
#include "controls/lists/KeyedColumnGrid.h"
#include "controls/widgets/TabKeys.h"
#include "datalayer/documents/clsTMTransaccion.h"
#include "platform/prompts/Prompter.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>

namespace nv {

namespace {

const QString kId = QStringLiteral("ID");
const QString kCuenta = QStringLiteral("CUENTA");
const QString kNombre = QStringLiteral("NOMBRE");
const QString kConcepto = QStringLiteral("CONCEPTO");
const QString kTotal = QStringLiteral("TOTAL");
const QString kIndex = QStringLiteral("INDEX");
const QString kReferencia = QStringLiteral("REFERENCIA");

// The stored widths of the texts typed into the grid.
constexpr int ConceptWidth = 255;

// The cells a charge is typed in, in the order Tab walks them.
const QString* const TypedColumns[] = {&kCuenta, &kConcepto, &kTotal};

// Tab or Shift+Tab with no Ctrl or Alt; 0 for any other key.
int tabStep(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return 0;
    if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && (key.modifiers() & Qt::ShiftModifier)))
        return -1;
    return key.key() == Qt::Key_Tab ? 1 : 0;
}

bool isTypedCharacter(const QKeyEvent& key)
{
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key.text();
    return text.size() == 1 && text.front().isPrint();
}

}  // namespace

ChargesGrid::ChargesGrid(QWidget* page, Hooks hooks)
    : QObject(page), m_page(page), m_hooks(std::move(hooks)), m_grid(new KeyedColumnGrid(page)),
      m_edit(new QLineEdit(page))
{
    m_grid->setObjectName(QStringLiteral("grdGridCargo"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    // Tab walks the typed cells (tabFrom), never the name or the hidden columns.
    m_grid->setTabKeyNavigation(false);
    m_edit->setObjectName(QStringLiteral("txtEdit"));
    m_edit->hide();
    m_grid->installEventFilter(this);
    m_edit->installEventFilter(this);
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int column) { beginEdit(row, column); });
}

void ChargesGrid::setup()
{
    m_grid->clearGrid();
    m_grid->setUpdatesEnabled(false);
    const struct {
        const QString& key;
        const char* header;
        int width;
        bool visible;
        Qt::Alignment alignment;
    } columns[] = {
        {kId, "", 0, false, Qt::AlignLeft},
        {kCuenta, "Cuenta", 80, true, Qt::AlignLeft},
        {kNombre, "Nombre de la cuenta", 150, true, Qt::AlignHCenter},
        {kConcepto, "Concepto movimiento", 300, true, Qt::AlignHCenter},
        {kTotal, "Total", 0, true, Qt::AlignHCenter},
        {kIndex, "", 0, false, Qt::AlignLeft},
        {kReferencia, "", 0, false, Qt::AlignLeft},
    };
    for (const auto& column : columns) {
        m_grid->addColumn({column.key, QString::fromLatin1(column.header), column.width, column.visible});
        m_grid->horizontalHeaderItem(m_grid->columnCount() - 1)->setTextAlignment(column.alignment | Qt::AlignVCenter);
    }
    m_grid->horizontalHeader()->setStretchLastSection(false);
    m_grid->setUpdatesEnabled(true);
    resetRows(ChargeRowsShown);
}

void ChargesGrid::resetRows(int count)
{
    cancelEdit();
    m_grid->clearRows();
    for (int i = 0; i < count; ++i)
        addRow();
}

void ChargesGrid::addRow()
{
    const int row = m_grid->addRow();
    const QBrush typed = m_grid->palette().brush(QPalette::ToolTipBase);
    const QBrush locked = m_grid->palette().brush(QPalette::Button);
    for (const QString* key : {&kCuenta, &kNombre, &kConcepto, &kTotal}) {
        m_grid->setCellText(row, *key, QString());
        m_grid->setCellBackground(row, *key, key == &kNombre ? locked : typed);
        const Qt::Alignment side = key == &kTotal ? Qt::AlignRight : Qt::AlignLeft;
        m_grid->item(row, m_grid->columnOf(*key))->setTextAlignment(side | Qt::AlignVCenter);
    }
}

void ChargesGrid::setRow(int row, const ChargeRow& charge)
{
    m_grid->setCellText(row, kId, charge.id);
    m_grid->setCellText(row, kCuenta, charge.cuenta);
    m_grid->setCellText(row, kNombre, charge.nombre);
    m_grid->setCellText(row, kConcepto, charge.concepto);
    m_grid->setCellText(row, kTotal, charge.total);
    m_grid->setCellText(row, kIndex, charge.index > 0 ? QString::number(charge.index) : QString());
    m_grid->setCellText(row, kReferencia, charge.referencia);
}

void ChargesGrid::showCharges(const clsTMTransaccion& bundle, const QString& customerReference)
{
    const auto& links = bundle.DetTransacciones();
    const qint32 count = links ? links->Count() : 0;
    // Never fewer rows than the bundle holds charges: none is hidden.
    resetRows(qMax(ChargeRowsShown, count - 1));
    for (qint32 p = 2; p <= count; ++p) {
        const DetTMTransaccionPtr link = links->Item(p);
        if (!link || !link->CONTROL())
            continue;
        const clsTransaccion& document = *link->CONTROL();
        ChargeRow charge;
        charge.id = QString::number(link->ID());
        if (const CuentaClientePtr& account = document.Cuenta()) {
            charge.cuenta = account->Cuenta();
            charge.nombre = account->Nombre().trimmed();
        }
        charge.concepto = document.Concepto().trimmed();
        charge.total = chargeAmountText(document.ValorBruto());
        charge.index = p;
        charge.referencia = customerReference;
        setRow(p - 2, charge);
    }
    totalsChanged();
}

QList<ChargeRow> ChargesGrid::rows() const
{
    QList<ChargeRow> result;
    for (int row = 0; row < m_grid->rowCount(); ++row) {
        ChargeRow charge;
        charge.id = m_grid->cellText(row, kId);
        charge.cuenta = m_grid->cellText(row, kCuenta);
        charge.nombre = m_grid->cellText(row, kNombre);
        charge.concepto = m_grid->cellText(row, kConcepto);
        charge.total = m_grid->cellText(row, kTotal);
        charge.index = m_grid->cellText(row, kIndex).toInt();
        charge.referencia = m_grid->cellText(row, kReferencia);
        result.append(charge);
    }
    return result;
}

void ChargesGrid::setIndexes(const QList<ChargeRow>& rows)
{
    for (int row = 0; row < rows.size() && row < m_grid->rowCount(); ++row)
        m_grid->setCellText(row, kIndex, rows.at(row).index > 0 ? QString::number(rows.at(row).index) : QString());
}

Currency ChargesGrid::total() const
{
    return chargesTotal(rows());
}

bool ChargesGrid::editing() const
{
    return m_editRow >= 0;
}

bool ChargesGrid::beginEdit(int row, int column, const QString& typed)
{
    if (m_readOnly || editing() || row < 0 || row >= m_grid->rowCount())
        return false;
    const QString key = m_grid->columnKey(column);
    if (key != kCuenta && key != kNombre && key != kConcepto && key != kTotal)
        return false;
    if (!chargeCellEditable(key, m_grid->cellText(row, kCuenta)))
        return false;
    m_editRow = row;
    m_editColumn = column;
    m_edit->setMaxLength(key == kCuenta ? AccountFields::AccountWidth : key == kConcepto ? ConceptWidth : 32767);
    if (typed.isEmpty()) {
        m_edit->setText(m_grid->cellText(row, key));
        m_edit->selectAll();
    } else {
        m_edit->setText(typed);
        m_edit->end(false);
    }
    const QTableWidgetItem* cell = m_grid->item(row, column);
    QRect place = m_grid->visualRect(m_grid->model()->index(row, column));
    place.moveTopLeft(m_grid->viewport()->mapTo(m_page, place.topLeft()) + QPoint(0, 1));
    QPalette palette = m_edit->palette();
    palette.setBrush(QPalette::Base, cell && cell->background().style() != Qt::NoBrush ? cell->background()
                                                                                       : m_grid->palette().base());
    m_edit->setPalette(palette);
    m_edit->setFont(cell ? cell->font() : m_grid->font());
    m_edit->setGeometry(place);
    m_edit->show();
    m_edit->raise();
    m_edit->setFocus(Qt::OtherFocusReason);
    return true;
}

bool ChargesGrid::commitEdit()
{
    return commit() != Commit::StaysOpen;
}

ChargesGrid::Commit ChargesGrid::commit()
{
    if (!editing() || m_committing)
        return Commit::StaysOpen;
    m_committing = true;
    const int row = m_editRow;
    const QString key = m_grid->columnKey(m_editColumn);
    const QString text = m_edit->text();
    Commit result = Commit::Taken;
    if (key == kCuenta) {
        if (text.isEmpty()) {
            // Id, position and reference stay: an emptied held charge is deleted on the save.
            for (const QString* cleared : {&kCuenta, &kNombre, &kConcepto, &kTotal})
                m_grid->setCellText(row, *cleared, QString());
        } else {
            result = commitAccount(row, text);
        }
    } else {
        m_grid->setCellText(row, key, key == kTotal ? committedChargeAmount(text) : text);
    }
    m_committing = false;
    if (result == Commit::StaysOpen)
        return result;
    totalsChanged();
    closeEdit();
    return result;
}

ChargesGrid::Commit ChargesGrid::commitAccount(int row, const QString& typed)
{
    const QString code = chargeAccountCode(typed);
    const CuentaClientePtr account = m_hooks.account ? m_hooks.account(code) : nullptr;
    if (!account) {
        m_edit->setText(code);
        if (prompter()->askNoFirst(MissingAccountText, QString())
            && m_hooks.addAccount)
            m_hooks.addAccount(code);
        return Commit::StaysOpen;
    }
    // A refused account leaves the row as it was: no name of the refused account,
    // and a charge already held keeps its account instead of being deleted on the save.
    if (const int other = chargeRowOfAccount(rows(), row, account->Cuenta()); other >= 0) {
        // A receipt finds a charge by type, number and account: a second one on the account could never be paid.
        prompter()->message(SameAccountText.arg(other + 1), QString(), Prompter::Icon::Critical, Prompter::Buttons::Ok);
        return Commit::Refused;
    }
    if (m_hooks.storedDuplicate && m_hooks.storedDuplicate(account->Cuenta())) {
        prompter()->message(DuplicateText, QString(), Prompter::Icon::Critical, Prompter::Buttons::Ok);
        return Commit::Refused;
    }
    m_grid->setCellText(row, kCuenta, account->Cuenta());
    m_grid->setCellText(row, kNombre, account->Nombre().trimmed());
    m_grid->setCellText(row, kReferencia, m_hooks.customerReference ? m_hooks.customerReference() : QString());
    return Commit::Taken;
}

void ChargesGrid::tabFrom(int row, int column, int step)
{
    const bool hasAccount = !m_grid->cellText(row, kCuenta).isEmpty();
    int target = -1;
    // A row without an account has nothing more to type: Tab leaves the grid, as from an empty sales line.
    if (hasAccount || step < 0) {
        for (const QString* key : TypedColumns) {
            const int c = m_grid->columnOf(*key);
            const bool further = step > 0 ? c > column && (target < 0 || c < target) : c < column && c > target;
            if (further && chargeCellEditable(*key, m_grid->cellText(row, kCuenta)))
                target = c;
        }
    }
    if (target < 0 && step > 0 && hasAccount && row + 1 < m_grid->rowCount()) {
        ++row;
        target = m_grid->columnOf(kCuenta);
    }
    if (target < 0) {
        focusPast(*m_page->window(), *m_grid, step > 0);
        return;
    }
    m_grid->setCurrentCell(row, target);
    m_grid->setFocus(Qt::TabFocusReason);
}

void ChargesGrid::cancelEdit()
{
    if (editing())
        closeEdit();
}

void ChargesGrid::closeEdit()
{
    const bool hadFocus = m_edit->hasFocus();
    m_editRow = -1;
    m_editColumn = -1;
    m_edit->hide();
    if (hadFocus)
        m_grid->setFocus(Qt::OtherFocusReason);
}

void ChargesGrid::totalsChanged()
{
    if (m_hooks.totalChanged)
        m_hooks.totalChanged(total());
}

bool ChargesGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_grid && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int row = m_grid->currentRow();
        const int column = m_grid->currentColumn();
        if (const int step = tabStep(*key)) {
            if (row >= 0)
                tabFrom(row, column, step);
            else
                focusPast(*m_page->window(), *m_grid, step > 0);
            return true;
        }
        if (isTypedCharacter(*key))
            return beginEdit(row, column, key->text());
        if (key->key() == Qt::Key_F2 || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return beginEdit(row, column);
        return false;
    }
    if (watched == m_edit && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            commitEdit();
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            cancelEdit();
            return true;
        }
        if (const int step = tabStep(*key)) {
            // Tab commits like Enter and goes on to the next cell; a refused account keeps the cell.
            const int row = m_editRow;
            const int column = m_editColumn;
            if (commit() == Commit::Taken)
                tabFrom(row, column, step);
            return true;
        }
        return false;
    }
    if (watched == m_edit && event->type() == QEvent::FocusOut && editing() && !m_committing) {
        // Leaving commits like Enter, but a question or the account editor taking the focus does not.
        const QWidget* focus = QApplication::focusWidget();
        const bool ownWindow = !focus || focus->window() == m_page->window();
        if (!QApplication::activeModalWidget() && ownWindow)
            commitEdit();
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace nv
