#include "controls/lists/SelectedRow.h"

#include "controls/lists/ListRowsModel.h"
#include "platform/errors/DataErrors.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPointer>
#include <QItemSelectionModel>

#include <algorithm>

namespace nv {

const QString SelectedRow::NoRowText = QStringLiteral("Seleccione un registro de la lista");
const QString SelectedRow::ChangedText = QString::fromUtf16(dataerr::ChangedSinceShown.text);

SelectedRow::SelectedRow(QAbstractItemView& view, Preferred preferred)
    : QObject(&view), m_view(view), m_preferred(std::move(preferred))
{
    QAbstractItemModel* model = view.model();
    QItemSelectionModel* selection = view.selectionModel();
    connect(model, &QAbstractItemModel::modelReset, this, &SelectedRow::ensure);
    connect(model, &QAbstractItemModel::layoutChanged, this, &SelectedRow::ensure);
    connect(model, &QAbstractItemModel::rowsInserted, this, &SelectedRow::ensure);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &SelectedRow::ensure);
    // Qt's own moves: the focus frame put on the first row as the list takes
    // the focus, a selection emptied by a key or a click.
    connect(selection, &QItemSelectionModel::currentChanged, this, &SelectedRow::ensure);
    connect(selection, &QItemSelectionModel::selectionChanged, this, &SelectedRow::ensure);
}

void SelectedRow::keep(QAbstractItemView& view, Preferred preferred)
{
    new SelectedRow(view, std::move(preferred));
}

void SelectedRow::ensure()
{
    QItemSelectionModel* selection = m_view.selectionModel();
    const QAbstractItemModel* model = m_view.model();
    const int rows = model->rowCount(m_view.rootIndex());
    if (m_busy || rows == 0 || selection->hasSelection())
        return;
    int row = m_view.currentIndex().isValid() ? m_view.currentIndex().row() : (m_preferred ? m_preferred() : -1);
    row = std::clamp(row, 0, rows - 1);
    m_busy = true;
    select(m_view, row);
    m_busy = false;
}

int SelectedRow::of(const QAbstractItemView& view)
{
    const QItemSelectionModel* selection = view.selectionModel();
    if (!selection)
        return -1;
    const QModelIndex current = view.currentIndex();
    if (current.isValid() && selection->isRowSelected(current.row(), current.parent()))
        return current.row();
    int first = -1;
    for (const QModelIndex& index : selection->selectedRows())
        if (first < 0 || index.row() < first)
            first = index.row();
    return first;
}

void SelectedRow::select(QAbstractItemView& view, int row)
{
    const QModelIndex index = view.model()->index(row, 0, view.rootIndex());
    if (!index.isValid())
        return;
    view.selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view.scrollTo(index);
}

bool SelectedRow::tellWhenChangedSinceShown(const NvError& error)
{
    if (error.number() != dataerr::ChangedSinceShown.number || !error.description().startsWith(ChangedText))
        return false;
    prompter()->message(ChangedText, QString(), Prompter::Icon::Warning, Prompter::Buttons::Ok);
    return true;
}

void SelectedRow::tellNoRow()
{
    prompter()->message(NoRowText, QString(), Prompter::Icon::Information, Prompter::Buttons::Ok);
}

namespace {

class DeleteKey : public QObject {
public:
    DeleteKey(QAbstractItemView& view, QAbstractButton& remove) : QObject(&view), m_remove(&remove)
    {
        view.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool keyEvent = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
        if (keyEvent) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool asked = (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier)
                               || (key->key() == Qt::Key_D && key->modifiers() == Qt::ControlModifier);
            if (asked && m_remove && m_remove->isEnabled()) {
                // The key is the list's before any menu shortcut of the main window takes it.
                event->accept();
                if (event->type() == QEvent::KeyPress)
                    m_remove->click();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QAbstractButton> m_remove;
};

}  // namespace

void SelectedRow::deleteKeyPresses(QAbstractItemView& view, QAbstractButton& remove)
{
    new DeleteKey(view, remove);
}

bool SelectedRow::stillAsShown(const QStringList& shown, const std::optional<QStringList>& now, bool moved)
{
    if (now && *now == shown && !moved)
        return true;
    prompter()->message(ChangedText, QString(), Prompter::Icon::Warning, Prompter::Buttons::Ok);
    return false;
}

bool SelectedRow::stillAsShown(ListRowsModel& rows, const QString& key, const std::optional<ListRow>& now)
{
    const int at = rows.rowOf(key);
    const QStringList shown = at >= 0 ? rows.row(at).cells : QStringList();
    // The version is read after what the caller read of the record: a write
    // in between moves it.
    const bool moved = now && rows.movedSinceShown(key);
    if (stillAsShown(shown, now ? std::optional<QStringList>(now->cells) : std::nullopt, moved))
        return true;
    if (now)
        rows.updateRow(*now);
    else
        rows.removeRowOf(key);
    return false;
}

void SelectedRow::showAnewWhenMoved(ListRowsModel& rows, const QString& key,
                                    const std::function<std::optional<ListRow>()>& now)
{
    if (!rows.movedSinceShown(key))
        return;
    if (const std::optional<ListRow> row = now())
        rows.updateRow(*row);
    else
        rows.removeRowOf(key);
}

}  // namespace nv
