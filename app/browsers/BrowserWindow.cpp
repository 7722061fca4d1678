/*
 * Runs a window that lists keyed records, with a column of buttons beside the list and optional
 * strips around it. Buttons, opened rows, the Delete key and a change of the current year all run
 * their commands through guarded(). runAsShown() compares a record with its shown row before it
 * lets a command act. Sizing and hiding depend on m_sub: when it is set the MDI frame is handled,
 * otherwise the widget itself. FillProgress drives the shared progress bar and status text for as
 * long as an object of it lives.
 */
#include "app/browsers/BrowserWindow.h"

#include "app/browsers/RecordListWindow.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WindowPlacement.h"
#include "app/shell/clsNorvanta.h"
#include "app/shell/frmMainSystem.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/frame/ShownVersion.h"
#include "controls/lists/SelectedRow.h"
#include "controls/widgets/TabKeys.h"
#include "controls/widgets/Twips.h"
#include "controls/widgets/UiErrors.h"
#include "platform/prompts/Prompter.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QStatusBar>
#include <QVBoxLayout>
#include <algorithm>

namespace nv {

BrowserWindow::BrowserWindow(QWidget* parent)
    : QWidget(parent),
      m_view(new KeyedListView(this)),
      m_grid(new QGridLayout(this)),
      m_buttons(new QVBoxLayout)
{
    m_view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    connect(m_view, &KeyedListView::rowOpened, this, [this] { guarded([this] { Edit(); }); });
    connect(m_view, &KeyedListView::contextReleased, this, &BrowserWindow::popUpContextMenu);

    m_grid->setContentsMargins(4, 4, 4, 4);
    // The list takes the middle cell and all spare space; row 0, row 2 and column 0 are left for
    // setStrips(), and the buttons span all three rows on the right.
    m_grid->addWidget(m_view, 1, 1);
    m_grid->addLayout(m_buttons, 0, 2, 3, 1);
    m_grid->setRowStretch(1, 1);
    m_grid->setColumnStretch(1, 1);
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
    m_view->setColumns(columns);
}

void BrowserWindow::setButtons(const QList<Button>& buttons)
{
    for (const Button& wanted : buttons) {
        auto* button = new QPushButton(wanted.caption, this);
        button->setObjectName(wanted.name);
        button->setAutoDefault(false);
        button->setFixedSize(twips(1320), twips(630));
        // The command runs with the keyboard in the list: a window it opens gives it back there.
        connect(button, &QPushButton::clicked, this, [this, action = wanted.action] {
            m_view->setFocus(Qt::OtherFocusReason);
            guarded(action);
        });
        // The last item is the stretch added in the constructor, so inserting at count() - 1 keeps
        // the buttons in order above it: the first goes to 0, the second to 1.
        m_buttons->insertWidget(m_buttons->count() - 1, button);
        m_buttonList << button;
    }
}

// Looks the button up by the object name given in setButtons(). The result is null when no button
// has that name.
QPushButton* BrowserWindow::button(const QString& name) const
{
    const auto found = std::find_if(m_buttonList.begin(), m_buttonList.end(),
                                    [&](const QPushButton* b) { return b->objectName() == name; });
    return found == m_buttonList.end() ? nullptr : *found;
}

void BrowserWindow::setStrips(QWidget* above, QWidget* below, QWidget* beside)
{
    if (above)
        m_grid->addWidget(above, 0, 1);
    if (below)
        m_grid->addWidget(below, 2, 1);
    // The strip below the list is the one a person goes through (the months);
    // the other (the types above, an article's kind beside) has keys of its own.
    if (auto* tabs = qobject_cast<QTabBar*>(below))
        addTabSwitchKeys(*tabs, *this);
    for (QWidget* other : {above, beside})
        if (auto* tabs = qobject_cast<QTabBar*>(other))
            addSecondTabSwitchKeys(*tabs, *this);
    if (beside)
        m_grid->addWidget(beside, 1, 0, Qt::AlignTop);
}

void BrowserWindow::setMinimumTwips(int width, int height)
{
    setMinimumSize(twips(width), twips(height));
}

void BrowserWindow::resizeTwips(int width, int height)
{
    // Never below what the layout needs, so that no tab strip is cut.
    const QSize wanted = QSize(twips(width), twips(height)).expandedTo(minimumSize()).expandedTo(minimumSizeHint());
    if (!m_sub) {
        resize(wanted);
        return;
    }
    // A maximised or minimised window keeps its state; the size is the window's own, the frame comes on top.
    if (m_sub->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))
        return;
    // The difference of the two sizes is the frame: 620x450 around a 600x400 window adds 20x50, so
    // a wanted 700x500 makes the frame 720x550.
    m_sub->resize(m_sub->size() - size() + wanted);
    // Grown after the area placed it: its bottom tabs stay on the screen.
    WindowPlacement::fitIntoArea(*m_sub);
}

void BrowserWindow::widenFor(QWidget* strip)
{
    // Pending layout work is done first, or strip->width() could still be a width from before the
    // last change.
    if (layout())
        layout()->activate();
    const int missing = strip->sizeHint().width() - strip->width();
    QWidget* frame = m_sub ? static_cast<QWidget*>(m_sub.data()) : this;
    if (missing <= 0 || (m_sub && (m_sub->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized))))
        return;
    int width = frame->width() + missing;
    if (m_sub && m_sub->mdiArea())
        width = std::min(width, m_sub->mdiArea()->viewport()->width());
    // Growth stops at the area's width, yet the frame never shrinks: 600 wide with 80 missing in a
    // 650 area becomes 650, while a frame already 700 wide stays at 700.
    frame->resize(std::max(width, frame->width()), frame->height());
    // Moved left rather than cut at the area's edge.
    if (m_sub)
        WindowPlacement::fitIntoArea(*m_sub);
}

void BrowserWindow::setRecordSource(db::RecordSource source)
{
    rows().setVersionSource(
        [] {
            // The year is read each time the lambda runs, not captured, so a change of gAnno is
            // followed. Without a year there is no connection and the result is null.
            const auto& anno = basMainSystem().gAnno;
            return anno ? anno->Connection().get() : nullptr;
        },
        std::move(source), [](const QString& key) { return recordKey(key); });
}

QStringList BrowserWindow::selectedKeys() const
{
    return m_view->selectedKeys();
}

QString BrowserWindow::selectedKey() const
{
    return m_view->selectedKey();
}

void BrowserWindow::selectKey(const QString& key)
{
    m_view->selectKey(key);
}

void BrowserWindow::Refresh()
{
    // The key is taken before refill(), which may lose the selection. Only this one key is
    // selected again, not the whole of an extended selection.
    const QString key = selectedKey();
    refill();
    if (!key.isEmpty())
        selectKey(key);
}

// Differs from selectedKey() in telling the user when no row is selected; the empty key returned
// then means there is nothing to act on.
QString BrowserWindow::commandKey() const
{
    const QString key = selectedKey();
    if (key.isEmpty())
        SelectedRow::tellNoRow();
    return key;
}

QStringList BrowserWindow::commandKeys() const
{
    const QStringList keys = selectedKeys();
    if (keys.isEmpty())
        SelectedRow::tellNoRow();
    return keys;
}

bool BrowserWindow::stillAsShown(const QString& key, const std::optional<ListRow>& now)
{
    return SelectedRow::stillAsShown(rows(), key, now);
}

void BrowserWindow::runAsShown(const QString& key, ShownVersion* item,
                               const std::function<std::optional<ListRow>()>& now,
                               const std::function<void()>& command)
{
    if (key.isEmpty() || !stillAsShown(key, item ? now() : std::nullopt))
        return;
    // The item gets the version the list shows before the command runs, so that the command can
    // work against what the user saw. Only afterwards is the row compared with the record again,
    // through now().
    item->setShownVersion(rows().shownVersion(key));
    command();
    SelectedRow::showAnewWhenMoved(rows(), key, now);
}

bool BrowserWindow::confirmPrint(const QString& question) const
{
    // The selection is tested first: with nothing selected, commandKeys() tells the user and the
    // question is not asked.
    return !commandKeys().isEmpty() && prompter()->askYesNo(question, QString());
}

void BrowserWindow::showIn(frmMainSystem* main)
{
    showChildWindow(*this, m_sub, main);
    focusListOf(*this, *m_view);
}

bool BrowserWindow::isShown() const
{
    return childWindowShown(*this, m_sub);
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

void BrowserWindow::keyPressEvent(QKeyEvent* event)
{
    // Esc does what "Cerrar" does.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Hiding sends no close event, so closeEvent() and its mayClose() are not reached on this
        // path.
        hideWindow();
        event->accept();
        return;
    }
    // Delete asks as "Eliminar" and the menu's Ctrl+D do.
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        // Only a bare Delete gets here; with Shift or Ctrl held the event goes on to QWidget.
        event->accept();
        guarded([this] { Remove(); });
        return;
    }
    QWidget::keyPressEvent(event);
}

void BrowserWindow::popUpContextMenu(const QPoint& global)
{
    // The menu belongs to the main window, not to this one, so the visibility of its renumbering
    // entry is set at each popup, on as well as off.
    const frmMainSystem* main = basMainSystem().gMainWindow;
    if (!main || !main->ContextualBrowser())
        return;
    // "Cambiar Numero" only where the window renumbers.
    if (auto* renumber = main->ContextualBrowser()->findChild<QAction*>(QStringLiteral("mnuContextCambiarNumero")))
        renumber->setVisible(hasCambiarNumero());
    main->ContextualBrowser()->popup(global);
}

FillProgress::FillProgress(int rows, bool withStatus) : m_withStatus(withStatus)
{
    const MainSystem& state = basMainSystem();
    if (QProgressBar* bar = state.gProgressBar) {
        bar->setMinimum(0);
        bar->setValue(0);
        // A maximum of 0 with a minimum of 0 would turn the bar into a busy indicator, so without
        // rows the earlier maximum stays.
        if (rows > 0)
            bar->setMaximum(rows);
        bar->show();
    }
    if (m_withStatus && state.gStatusBar)
        state.gStatusBar->showMessage(QStringLiteral("Cargando el listado, espere..."));
}

// Undoes the constructor's display on every way out of the scope, early return and exception
// included. The status text is cleared only when this object was asked to show one.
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
    // The value is held at the maximum because QProgressBar ignores values out of range: after 3
    // of 3 rows, a further step stays at 3.
    if (QProgressBar* bar = basMainSystem().gProgressBar)
        bar->setValue(std::min(bar->value() + 1, bar->maximum()));
}

}  // namespace nv
