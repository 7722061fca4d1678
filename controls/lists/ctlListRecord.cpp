#include "controls/lists/ctlListRecord.h"

#include "runtime/NvError.h"
#include "controls/lists/ctlMenu.h"
#include "controls/widgets/TabKeys.h"
#include "platform/db/Command.h"
#include "platform/db/Recordset.h"
#include "platform/db/UntrustedSqlScope.h"

#include <QSignalBlocker>
#include <QTabBar>

namespace nv {

namespace {

// Month tabs the lower strip shows until a layout gives it its own.
const char* const Months[] = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                              "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre", "Todos"};

struct TabEntry {
    QString key;
    QString caption;
};

// The default tab, then one tab per row of the strip's query ("i" and the value).
QList<TabEntry> tabsOf(db::Connection& connection, const TabDefinition& definition)
{
    QList<TabEntry> tabs{{definition.tabDefValue, definition.tabDefCaption}};
    if (definition.tabSQLSource.isEmpty())
        return tabs;
    db::Recordset rows;
    {
        // The strip's query is a layout file's text: it may only read.
        const db::UntrustedSqlScope limits(connection);
        rows.openStatic(db::Command(connection, definition.tabSQLSource));
    }
    for (; !rows.eof(); rows.moveNext())
        tabs.append({QStringLiteral("i") + rows.field(0).textOr(), rows.field(1).textOr()});
    return tabs;
}

// A default tab's pattern is written as an SQL literal; it travels unquoted, as a value.
QString patternOf(const QString& literal)
{
    if (literal.size() >= 2 && literal.startsWith(u'\'') && literal.endsWith(u'\''))
        return literal.mid(1, literal.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return literal;
}

}  // namespace

ctlListRecord::ctlListRecord(QWidget* parent) : RecordListBase(parent)
{
    setObjectName(QStringLiteral("ctlListRecord"));
    for (int i = 0; i < 2; ++i) {
        auto* bar = new QTabBar(this);
        bar->setObjectName(QStringLiteral("ctlTabStrip_%1").arg(i));
        bar->setExpanding(false);
        m_strips[size_t(i)].bar = bar;
    }
    QTabBar* lower = m_strips[1].bar;
    for (const char* month : Months) {
        const int at = lower->addTab(QString::fromLatin1(month));
        lower->setTabData(at, QStringLiteral("Tab") + QString::fromLatin1(month));
    }
    placeStrips(m_strips[0].bar, m_strips[1].bar);
    // The months are the strip a person goes through: Ctrl+Tab and Ctrl+PgDn turn them;
    // Ctrl+Shift+PgDn turns the types above.
    addTabSwitchKeys(*lower, *this);
    addSecondTabSwitchKeys(*m_strips[0].bar, *this);
    for (int i = 0; i < 2; ++i)
        connect(m_strips[size_t(i)].bar, &QTabBar::currentChanged, this,
                [this, i] { guarded([this, i] { selectTab(i); }); });
}

void ctlListRecord::Showme()
{
    guarded([this] {
        const int noted[2] = {m_strips[0].position, m_strips[1].position};
        m_loading = true;
        const bool loaded = LoadLayout();
        for (int i = 0; loaded && i < 2; ++i) {
            QTabBar* bar = m_strips[size_t(i)].bar;
            if (bar->count() == 0)
                continue;
            const int position = noted[i] >= 1 && noted[i] <= bar->count() ? noted[i] : 1;
            {
                const QSignalBlocker quiet(bar);
                bar->setCurrentIndex(position - 1);
            }
            selectTab(i);
        }
        m_loading = false;
        FillRows();
    });
}

bool ctlListRecord::LoadLayout()
{
    m_loading = true;
    if (!RecordListBase::LoadLayout()) {
        for (Strip& s : m_strips) {
            const QSignalBlocker quiet(s.bar);
            while (s.bar->count() > 0)
                s.bar->removeTab(0);
            s = Strip{s.bar, std::nullopt, s.position, {}, {}};
        }
        return false;
    }
    // Both strips' queries run before either strip changes.
    std::array<QList<TabEntry>, 2> tabs;
    for (int i = 0; i < 2 && i < m_layout.tabs.size(); ++i)
        tabs[size_t(i)] = tabsOf(*m_connection, m_layout.tabs[i]);
    for (int i = 0; i < 2; ++i) {
        Strip& s = m_strips[size_t(i)];
        const QSignalBlocker quiet(s.bar);
        while (s.bar->count() > 0)
            s.bar->removeTab(0);
        s.definition = i < m_layout.tabs.size() ? std::optional(m_layout.tabs[i]) : std::nullopt;
        s.condition = {};
        s.value.clear();
        for (const TabEntry& tab : tabs[size_t(i)])
            s.bar->setTabData(s.bar->addTab(tab.caption), tab.key);
        s.bar->setVisible(s.definition.has_value());
    }
    return true;
}

void ctlListRecord::selectTab(int index)
{
    Strip& s = m_strips[size_t(index)];
    if (!s.definition || s.bar->currentIndex() < 0)
        return;
    const int position = s.bar->currentIndex() + 1;
    const QString key = s.bar->tabData(position - 1).toString();
    ListFilter condition;
    if (position == 1) {
        s.value = key;
        if (!s.definition->tabDefFunc.isEmpty())
            condition.whereExpression(s.definition->tabDefFunc, ListFilter::Like, Value(patternOf(key)));
    } else {
        s.value = key.mid(1);
        condition.whereExpression(s.definition->tabFieldname, ListFilter::Like, Value(s.value));
    }
    s.position = position;
    s.condition = condition;
    if (!m_loading)
        FillRows();
}

ListFilter ctlListRecord::tabConditions() const
{
    ListFilter conditions = m_strips[0].condition;
    conditions.andAlso(m_strips[1].condition);
    return conditions;
}

const ctlListRecord::Strip& ctlListRecord::strip(qint16 index) const
{
    if (index < 0 || index > 1)
        throw NvError::runtime(rt::SubscriptOutOfRange, objectName());
    return m_strips[size_t(index)];
}

const ListFilter& ctlListRecord::lrTabFilter(qint16 Index) const
{
    return strip(Index).condition;
}

const QString& ctlListRecord::lrTabFieldValue(qint16 Index) const
{
    return strip(Index).value;
}

bool ctlListRecord::ChangeCaptionButton(qint16 pIndex, const QString& pCaption)
{
    clsButton button;
    button.Caption = pCaption;
    menu()->ConfigureButton(pIndex, &button);
    return false;
}

void ctlListRecord::buttonCommand(const QString& key)
{
    const QString item = lrSelectedKey();
    // A delete, void, recode or open acts on what the person saw.
    if ((key == u"Del" || key == u"Anular" || key == u"Recodificar" || key == u"Open") && !item.isEmpty()
        && !rowStillAsShown(item))
        return;
    if (key == u"Add")
        emit cmdAdd(item);
    else if (key == u"Open")
        emit cmdOpen(item);
    else if (key == u"Del")
        emit cmdDel(item);
    else if (key == u"Anular")
        emit cmdAnular(item);
    else if (key == u"Print")
        emit cmdPrint(item);
    else if (key == u"Recodificar")
        emit cmdRecodificar(item);
    else if (key == u"Close")
        emit cmdClose();
}

}  // namespace nv
