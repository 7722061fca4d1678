#include "app/browsers/MonthListWindow.h"

#include "app/browsers/PeriodTabs.h"
#include "app/shell/WorkingPeriod.h"

#include <QSignalBlocker>
#include <QTabBar>

namespace nv {

MonthListWindow::MonthListWindow(QWidget* parent)
    : BrowserWindow(parent), m_codes(makeCodeTabs(this)), m_months(makeMonthTabs(this))
{
    setStrips(m_codes, m_months);
    connect(m_months, &QTabBar::currentChanged, this, [this] { guarded([this] { monthChosen(); }); });
    connect(m_codes, &QTabBar::currentChanged, this, [this] { guarded([this] { typeChosen(); }); });
}

void MonthListWindow::openOnTabs(const QString& storedKey)
{
    fillCodeTabs(*m_codes, codeTabs());
    // Both tabs are chosen before the one fill of the opening; the month is
    // the one the chosen code tab's rows are in.
    selectTabOfKey(*m_codes, storedKey);
    m_code = codeOfTab(*m_codes);
    {
        const QSignalBlocker quiet(m_months);
        m_months->setCurrentIndex(openingMonth() - 1);
    }
    codeChosen();
    monthChosen();
}

void MonthListWindow::refill()
{
    const QString chosen = keyOfTab(*m_codes);
    fillCodeTabs(*m_codes, codeTabs());
    selectTabOfKey(*m_codes, chosen);
    if (codeOfTab(*m_codes) != m_code) {
        m_code = codeOfTab(*m_codes);
        codeChosen();
    }
    FillList();
}

void MonthListWindow::monthChosen()
{
    m_month = monthOfTab(*m_months);
    FillList();
    if (m_month >= 1 && m_month <= 12)
        workingPeriod().setWorkingMonth(m_month);
}

void MonthListWindow::monthOfNewYear()
{
    if (monthOfTab(*m_months) == 0) {
        monthChosen();
        return;
    }
    // The month left on the tabs belongs to the former year; the new one may hold nothing there.
    const int working = openingMonth();
    showMonth(working);
    for (int month = 1; month <= 12 && rows().rowCount() == 0; ++month)
        if (month != working)
            showMonth(month);
    // A year without rows keeps the working date where it was.
    if (rows().rowCount() == 0)
        showMonth(working);
    workingPeriod().setWorkingMonth(m_month);
}

int MonthListWindow::openingMonth() const
{
    const int latest = workingPeriod().inTodaysYear() ? 0 : latestMonth();
    return latest >= 1 && latest <= 12 ? latest : workingPeriod().workingDate().month();
}

void MonthListWindow::showMonth(int month)
{
    {
        const QSignalBlocker quiet(m_months);
        m_months->setCurrentIndex(month - 1);
    }
    m_month = month;
    FillList();
}

void MonthListWindow::typeChosen()
{
    m_code = codeOfTab(*m_codes);
    codeChosen();
    if (isShown())
        FillList();
}

}  // namespace nv
