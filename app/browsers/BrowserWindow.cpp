#include "app/browsers/BrowserWindow.h"

#include "app/shell/MainSystem.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace nv {

BrowserWindow::BrowserWindow(QWidget* parent)
    : QWidget(parent),
      m_rows(new ListRowsModel(this)),
      m_proxy(new QSortFilterProxyModel(this)),
      m_view(new QTreeView(this)),
      m_grid(new QGridLayout(this)),
      m_buttons(new QVBoxLayout)
{
    m_proxy->setSourceModel(m_rows);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setSortLocaleAware(true);
    m_view->setObjectName(QStringLiteral("ListView1"));
    m_view->setModel(m_proxy);
    m_view->setRootIsDecorated(false);
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setContextMenuPolicy(Qt::PreventContextMenu);
    m_view->header()->setSectionsClickable(true);
    m_view->header()->setStretchLastSection(false);
    m_view->viewport()->installEventFilter(this);
    connect(m_view->header(), &QHeaderView::sectionClicked, this, &BrowserWindow::sortByColumn);
    connect(m_view, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        if (!index.isValid())
            return;
        selectKey(m_rows->row(m_proxy->mapToSource(index).row()).key);
        guarded([this] { Edit(); });
    });

    m_grid->setContentsMargins(4, 4, 4, 4);
    m_grid->addWidget(m_view, 1, 0);
    m_grid->addLayout(m_buttons, 0, 1, 3, 1);
    m_buttons->addStretch();

    if (const auto& tavex = basMainSystem().gNorvanta) {
        connect(tavex.get(), &clsNorvanta::defaultChanged, this,
                [this](const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno) {
                    // A hidden window is bound again by its next opening.
                    if (isShown())
                        guarded([&] { yearChanged(empresa, anno); });
                });
    }
}

BrowserWindow::~BrowserWindow() = default;

void BrowserWindow::setColumns(const QList<LayoutColumn>& columns)
{
    m_rows->setColumns(columns);
    const int width = m_view->width();
    for (int i = 0; i < columns.size(); ++i)
        m_view->setColumnWidth(i, columns[i].widthPercent * width / 100);
}

void BrowserWindow::setButtons(const QList<Button>& buttons)
{
    for (const Button& wanted : buttons) {
        auto* button = new QPushButton(wanted.caption, this);
        button->setObjectName(wanted.name);
        button->setAutoDefault(false);
        button->setFixedSize(twips(1320), twips(630));
        connect(button, &QPushButton::clicked, this, [this, action = wanted.action] { guarded(action); });
        m_buttons->insertWidget(m_buttons->count() - 1, button);
        m_buttonList << button;
    }
}

QPushButton* BrowserWindow::button(const QString& name) const
{
    const auto found = std::find_if(m_buttonList.begin(), m_buttonList.end(),
                                    [&](const QPushButton* b) { return b->objectName() == name; });
    return found == m_buttonList.end() ? nullptr : *found;
}

void BrowserWindow::setStrips(QWidget* above, QWidget* below)
{
    if (above)
        m_grid->addWidget(above, 0, 0);
    if (below)
        m_grid->addWidget(below, 2, 0);
}

void BrowserWindow::setMinimumTwips(int width, int height)
{
    setMinimumSize(twips(width), twips(height));
}

void BrowserWindow::resizeTwips(int width, int height)
{
    QWidget* frame = m_sub ? static_cast<QWidget*>(m_sub) : this;
    frame->resize(twips(width), twips(height));
}

QStringList BrowserWindow::selectedKeys() const
{
    QModelIndexList selected = m_view->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QStringList keys;
    for (const QModelIndex& index : selected)
        keys << m_rows->row(m_proxy->mapToSource(index).row()).key;
    return keys;
}

QString BrowserWindow::selectedKey() const
{
    const QModelIndex current = m_view->currentIndex();
    if (current.isValid() && m_view->selectionModel()->isRowSelected(current.row(), {}))
        return m_rows->row(m_proxy->mapToSource(current).row()).key;
    const QStringList keys = selectedKeys();
    return keys.isEmpty() ? QString() : keys.front();
}

void BrowserWindow::selectKey(const QString& key)
{
    const int at = m_rows->rowOf(key);
    if (at < 0)
        return;
    const QModelIndex index = m_proxy->mapFromSource(m_rows->index(at, 0));
    m_view->selectionModel()->setCurrentIndex(
        index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void BrowserWindow::showIn(frmMainSystem* main)
{
    if (!m_sub && main)
        m_sub = main->addChildWindow(this);
    QWidget* frame = m_sub ? static_cast<QWidget*>(m_sub.data()) : this;
    frame->show();
    show();
    frame->raise();
    if (m_sub && m_sub->mdiArea())
        m_sub->mdiArea()->setActiveSubWindow(m_sub);
}

bool BrowserWindow::isShown() const
{
    return m_sub ? m_sub->isVisible() && isVisible() : isVisible();
}

void BrowserWindow::hideWindow()
{
    if (m_sub)
        m_sub->hide();
    else
        hide();
}

void BrowserWindow::guarded(const std::function<void()>& action) const
{
    runGuarded(metaObject()->className(), action);
}

void BrowserWindow::closeEvent(QCloseEvent* event)
{
    if (mayClose())
        event->accept();
    else
        event->ignore();
}

bool BrowserWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton)
            popUpContextMenu(mouse->globalPosition().toPoint());
    }
    return QWidget::eventFilter(watched, event);
}

void BrowserWindow::sortByColumn(int column)
{
    // One order for the whole list: every click flips it, whichever column.
    m_order = m_order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    m_proxy->setDynamicSortFilter(true);
    m_proxy->sort(column, m_order);
    m_view->header()->setSortIndicatorShown(true);
    m_view->header()->setSortIndicator(column, m_order);
}

void BrowserWindow::popUpContextMenu(const QPoint& global)
{
    const frmMainSystem* main = basMainSystem().gMainWindow;
    if (main && main->ContextualBrowser())
        main->ContextualBrowser()->popup(global);
}

FillProgress::FillProgress(int rows, bool withStatus) : m_withStatus(withStatus)
{
    const MainSystem& state = basMainSystem();
    if (QProgressBar* bar = state.gProgressBar) {
        bar->setMinimum(0);
        bar->setValue(0);
        if (rows > 0)
            bar->setMaximum(rows);
        bar->show();
    }
    if (m_withStatus && state.gStatusBar)
        state.gStatusBar->showMessage(QStringLiteral("Cargando el listado, espere..."));
}

FillProgress::~FillProgress()
{
    const MainSystem& state = basMainSystem();
    if (QProgressBar* bar = state.gProgressBar)
        bar->hide();
    if (m_withStatus && state.gStatusBar)
        state.gStatusBar->clearMessage();
}

void FillProgress::step()
{
    if (QProgressBar* bar = basMainSystem().gProgressBar)
        bar->setValue(std::min(bar->value() + 1, bar->maximum()));
}

}  // namespace nv
