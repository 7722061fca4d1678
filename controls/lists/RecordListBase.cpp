#include "controls/lists/RecordListBase.h"

#include "runtime/NvError.h"
#include "controls/lists/ListQuery.h"
#include "controls/lists/ctlFilter.h"
#include "controls/lists/SelectedRow.h"
#include "controls/lists/ctlMenu.h"
#include "controls/widgets/UiErrors.h"
#include "platform/db/Catalogue.h"
#include "platform/db/Connection.h"
#include "platform/prompts/Prompter.h"

#include <QDomDocument>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QToolButton>

#include <limits>

namespace nv {

namespace {

const QString LineLimitCaption = QStringLiteral("Limitar lineas a ");

QLabel* linkLabel(const QString& name, const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    QFont font = label->font();
    font.setUnderline(true);
    font.setPointSizeF(8.25);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void tell(const QString& text)
{
    prompter()->message(text, QString(), Prompter::Icon::None, Prompter::Buttons::Ok);
}

}  // namespace

RecordListBase::RecordListBase(QWidget* parent)
    : QWidget(parent),
      m_view(new KeyedListView(this)),
      m_menu(new ctlMenu(this)),
      m_grid(new QGridLayout(this)),
      m_strip(new QWidget(this))
{
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_menu->setObjectName(QStringLiteral("ctlMenu1"));

    m_strip->setObjectName(QStringLiteral("Picture1"));
    m_lineLimitLabel = linkLabel(QStringLiteral("Label1"), LineLimitCaption + QString::number(m_lineLimit), m_strip);
    m_filterLabel = linkLabel(QStringLiteral("Label2"), QStringLiteral("Cambiar filtro"), m_strip);
    m_lineLimitLabel->installEventFilter(this);
    m_filterLabel->installEventFilter(this);
    auto* strip = new QHBoxLayout(m_strip);
    strip->setContentsMargins(4, 2, 4, 2);
    strip->addWidget(m_lineLimitLabel);
    strip->addSpacing(24);
    strip->addWidget(m_filterLabel);
    strip->addStretch(1);

    m_grid->setContentsMargins(6, 6, 6, 6);
    m_grid->addWidget(m_view, 1, 0);
    m_grid->addWidget(m_strip, 3, 0);
    m_grid->addWidget(m_menu, 0, 1, 4, 1, Qt::AlignTop);
    m_grid->setRowStretch(1, 1);
    m_grid->setColumnStretch(0, 1);

    connect(m_menu, &ctlMenu::cmdClick, this, [this](const QString& key) {
        guarded([this, key] {
            // The command runs with the keyboard in the list: a window it opens gives it back there.
            m_view->setFocus(Qt::OtherFocusReason);
            if (key != u"Add" && key != u"Close" && lrSelectedKey().isEmpty()) {
                SelectedRow::tellNoRow();
                return;
            }
            buttonCommand(key);
        });
    });
    SelectedRow::deleteKeyPresses(*m_view, *m_menu->button(ctlMenu::Eliminar));
    connect(m_view, &KeyedListView::rowClicked, m_view, &KeyedListView::selectKey);
    connect(m_view, &KeyedListView::rowOpened, this, [this] { guarded([this] { rowDoubleClicked(); }); });
    connect(m_view, &KeyedListView::contextReleased, this, [this] { guarded([this] { contextReleased(); }); });
}

RecordListBase::~RecordListBase() = default;

QString RecordListBase::lrSelectedKey() const
{
    return m_view->selectedKey();
}

void RecordListBase::setSelectedKey(const QString& key)
{
    m_view->selectKey(key);
}

void RecordListBase::placeStrips(QWidget* above, QWidget* below)
{
    m_grid->addWidget(above, 0, 0);
    m_grid->addWidget(below, 2, 0);
}

void RecordListBase::guarded(const std::function<void()>& action)
{
    runGuarded(objectName().isEmpty() ? QString::fromLatin1(metaObject()->className()) : objectName(), action);
}

void RecordListBase::Showme()
{
    guarded([this] {
        LoadLayout();
        FillRows();
    });
}

bool RecordListBase::LoadLayout()
{
    m_configFileName = ListLayout::resolvePath(m_configFileName);
    try {
        m_layout = ListLayout::load(m_configFileName, withTabs());
        m_layoutLoaded = true;
    } catch (const NvError& error) {
        qWarning("%s", qUtf8Printable(error.description()));
        tell(QStringLiteral("no se puede cargar configuracion del listado"));
        m_layout = ListLayout();
        m_layoutLoaded = false;
    }
    setLineLimit(m_layout.lineLimit);
    m_view->setColumns(m_layout.columns);
    return m_layoutLoaded;
}

void RecordListBase::setLineLimit(qint32 limit)
{
    m_lineLimit = limit;
    m_lineLimitLabel->setText(LineLimitCaption + QString::number(limit));
}

bool RecordListBase::readable() const
{
    if (!m_connection || m_dataSource.isEmpty() || !m_layoutLoaded)
        return false;
    if (m_layout.key.isEmpty()) {
        tell(QStringLiteral("campo principal no definido"));
        return false;
    }
    if (!QFileInfo::exists(m_dataSource)) {
        tell(QStringLiteral("no existe origen de datos"));
        return false;
    }
    return true;
}

void RecordListBase::FillRows()
{
    if (!readable())
        return;
    ListFilter conditions = tabConditions();
    conditions.andAlso(m_appliedFilter);
    // The query runs before the list is emptied: a failed fill keeps the rows.
    // The rows' versions are read with them.
    const db::ReadScope together(*m_connection);
    m_view->rows().setRows(ListQuery(*m_connection, m_layout).fill(conditions, m_lineLimit));
}

qint16 RecordListBase::lrAddListItem(const QString& pItem)
{
    guarded([&] {
        if (!readable())
            return;
        if (std::optional<ListRow> row = ListQuery(*m_connection, m_layout).row(pItem))
            m_view->rows().putRow(std::move(*row));
    });
    return 0;
}

qint16 RecordListBase::lrUpdateListItem(const QString& pItem)
{
    guarded([&] {
        if (!readable() || m_view->rows().rowOf(pItem) < 0)
            return;
        if (const std::optional<ListRow> row = ListQuery(*m_connection, m_layout).row(pItem))
            m_view->rows().updateRow(*row);
    });
    return 0;
}

void RecordListBase::lrShowAnewWhenMoved(const QString& pItem)
{
    guarded([&] {
        if (readable())
            SelectedRow::showAnewWhenMoved(m_view->rows(), pItem,
                                           [&] { return ListQuery(*m_connection, m_layout).row(pItem); });
    });
}

void RecordListBase::setLrRecordSource(db::RecordSource source)
{
    m_view->rows().setVersionSource([this] { return m_connection.get(); }, std::move(source));
}

bool RecordListBase::rowStillAsShown(const QString& pItem)
{
    return SelectedRow::stillAsShown(m_view->rows(), pItem, ListQuery(*m_connection, m_layout).row(pItem));
}

qint16 RecordListBase::lrDelListItem(const QString& pItem)
{
    m_view->rows().removeRowOf(pItem);
    return 0;
}

void RecordListBase::SaveConfig()
{
    guarded([this] {
        m_configFileName = ListLayout::resolvePath(m_configFileName);
        ListLayout::saveLineLimit(m_configFileName, m_lineLimit);
    });
}

bool RecordListBase::HideButton(qint16 pIndex)
{
    clsButton button;
    button.Visible = false;
    m_menu->ConfigureButton(pIndex, &button);
    return false;
}

void RecordListBase::changeLineLimit()
{
    const std::optional<QString> answer = prompter()->inputText(QStringLiteral("Ingrese nueva configuracion: "), QString());
    if (!answer || answer->isEmpty())
        return;
    // Only a whole number from 1 up is a limit; anything else is passed over.
    bool ok = false;
    const qint64 limit = answer->trimmed().toLongLong(&ok);
    if (!ok || limit < 1 || limit > std::numeric_limits<qint32>::max())
        return;
    setLineLimit(qint32(limit));
    FillRows();
}

void RecordListBase::openFilter()
{
    if (!m_connection || !m_layoutLoaded)
        return;
    frmdlgFilter dialog(this);
    ctlFilter* builder = dialog.ctlFilter1();
    builder->setConnection(m_connection);
    builder->setColumns(ListQuery(*m_connection, m_layout).columns());
    bool applied = false;
    connect(builder, &ctlFilter::fltFilter, &dialog, [&](const ListFilter& filter) {
        m_appliedFilter = filter;
        applied = true;
        dialog.accept();
    });
    connect(builder, &ctlFilter::fltClose, &dialog, &QDialog::reject);
    QDomDocument filters;
    filters.setContent(m_layout.filtersXml);
    builder->Showme(filters.documentElement());
    dialog.exec();
    if (applied)
        FillRows();
}

void RecordListBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier
        && m_menu->pressCommand(QStringLiteral("Del"))) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool RecordListBase::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease)
        return QWidget::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (watched == m_lineLimitLabel && mouse->button() == Qt::LeftButton)
        guarded([this] { changeLineLimit(); });
    else if (watched == m_filterLabel && mouse->button() == Qt::LeftButton)
        guarded([this] { openFilter(); });
    return QWidget::eventFilter(watched, event);
}

}  // namespace nv
