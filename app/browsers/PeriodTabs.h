#pragma once

#include <QList>
#include <QString>
#include <utility>

class QTabBar;
class QWidget;

namespace nv {

// The tab strips the month lists share.

// The month strip `TabStrip1`: "Enero" to "Diciembre" (months 1 to 12 as tab
// data), then "Todos" (0). On both strips Home and End reach the ends.
QTabBar* makeMonthTabs(QWidget* parent);
// The code strip `TabStrip2`, empty until `fillCodeTabs`.
QTabBar* makeCodeTabs(QWidget* parent);
// The month of the selected tab: 1 to 12, 0 for "Todos".
int monthOfTab(const QTabBar& months);

// Rebuilds the strip `TabStrip2` without running its handler: "Todos" (key
// "tab0") and one tab per (code, caption), keyed "i" and the code; "Todos" selected.
void fillCodeTabs(QTabBar& tabs, const QList<std::pair<QString, QString>>& codes);
// The code of the selected tab; empty under "Todos".
QString codeOfTab(const QTabBar& tabs);
// The key of the selected tab ("tab0" or "i" and the code).
QString keyOfTab(const QTabBar& tabs);
// Selects the tab of `key` when there is one, without running the strip's handler.
void selectTabOfKey(QTabBar& tabs, const QString& key);

}  // namespace nv
