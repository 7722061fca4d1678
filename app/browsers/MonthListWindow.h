#pragma once

#include "app/browsers/BrowserWindow.h"

#include <QList>
#include <utility>

class QTabBar;

namespace nv {

// A list window of one working year by month (`TabStrip1`, below the list)
// and by code (`TabStrip2`, above it: "Todos" and one tab per type or
// account). A month tab fills the list and makes its month the working
// month; a code tab fills it while the window is shown.
class MonthListWindow : public BrowserWindow {
    Q_OBJECT
public:
    explicit MonthListWindow(QWidget* parent = nullptr);

    QTabBar* monthTabs() const { return m_months; }
    QTabBar* typeTabs() const { return m_codes; }
    // 1 to 12, 0 for "Todos".
    int selectedMonth() const { return m_month; }
    // The code of the selected code tab; empty under "Todos".
    const QString& selectedCode() const { return m_code; }

    // Fills the list from the window's state.
    virtual void FillList() = 0;

protected:
    // Rebuilds the code tabs from what the year holds now, the chosen tab
    // kept (else "Todos"), then fills: a type an import brought shows as its tab.
    void refill() override;
    // The code tabs as the year's catalog holds them: (code, caption).
    virtual QList<std::pair<QString, QString>> codeTabs() const = 0;
    // Rebuilds the code tabs, selects the tab of `storedKey` (else "Todos")
    // and the opening month, then fills once.
    void openOnTabs(const QString& storedKey);
    // A change of year: under a month tab, the opening month when it lists
    // rows, else the first month that does (a year without rows stays on the
    // opening month); then the fill.
    void monthOfNewYear();
    // After the code tab changed, before the fill.
    virtual void codeChosen() {}
    // The month (1 to 12) of the latest row the window lists in the year under
    // its code tab, whatever the month; 0 while it lists none.
    virtual int latestMonth() const = 0;

private:
    // The month of the working date; in a year other than today's, the month
    // of its latest row when there is one (today's month may lie far past it,
    // or, in a later year, before its first document). Every month list opens by it.
    int openingMonth() const;
    void monthChosen();
    void typeChosen();
    void showMonth(int month);

    QTabBar* m_codes;
    QTabBar* m_months;
    int m_month = 0;
    QString m_code;
};

}  // namespace nv
