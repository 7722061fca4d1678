#include "app/browsers/MonthListWindow.h"

#include "app/browsers/PeriodTabs.h"
#include "app/shell/WorkingPeriod.h"

#include <QSignalBlocker>
#include <QTabBar>

namespace nv {

MonthListWindow::MonthListWindow(QWidget* parent)
    : BrowserWindow(parent), m_codes(new QTabBar(this)), m_months(makeMonthTabs(this))
{
    m_codes->setObjectName(QStringLiteral("TabStrip2"));
    setStrips(m_codes, m_months);
    connect(m_months, &QTabBar::currentChanged, this, [this] { guarded([this] { monthChosen(); }); });
    connect(m_codes, &QTabBar::currentChanged, this, [this] { guarded([this] { typeChosen(); }); });
}

void MonthListWindow::openOnTabs(const QList<std::pair<QString, QString>>& codes, const QString& storedKey)
{
    fillCodeTabs(*m_codes, codes);
    // Both tabs are chosen before the one fill of the opening.
    selectTabOfKey(*m_codes, storedKey);
    {
        const QSignalBlocker quiet(m_months);
        m_months->setCurrentIndex(workingPeriod().workingDate().month() - 1);
    }
    m_code = codeOfTab(*m_codes);
    codeChosen();
    monthChosen();
}

void MonthListWindow::monthChosen()
{
    m_month = monthOfTab(*m_months);
    FillList();
    if (m_month >= 1 && m_month <= 12)
        workingPeriod().setWorkingMonth(m_month);
}

void MonthListWindow::typeChosen()
{
    m_code = codeOfTab(*m_codes);
    codeChosen();
    if (isShown())
        FillList();
}

}  // namespace nv
