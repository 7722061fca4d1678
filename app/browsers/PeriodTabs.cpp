/*
 * Builds the month and code tab strips and translates between their tabs and the values behind
 * them. Each tab carries its meaning as tab data, a month number or a prefixed code, so readers
 * never depend on captions. The functions that refill or reselect the code strip mute its signals,
 * which leaves the caller to update its own state and fill its list afterwards.
 */
#include "app/browsers/PeriodTabs.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTabBar>

namespace nv {

namespace {

// Cannot clash with a code's key, since those start with "i".
const QString AllCodes = QStringLiteral("tab0");

// A strip whose Home and End reach its first and last tab, as in a list.
class StripTabBar : public QTabBar {
public:
    using QTabBar::QTabBar;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool home = event->key() == Qt::Key_Home;
        // The count check keeps End on an empty strip from asking for tab -1; with a modifier
        // held, the key goes to QTabBar.
        if ((home || event->key() == Qt::Key_End) && event->modifiers() == Qt::NoModifier && count() > 0) {
            setCurrentIndex(home ? 0 : count() - 1);
            return;
        }
        QTabBar::keyPressEvent(event);
    }
};

}  // namespace

QTabBar* makeCodeTabs(QWidget* parent)
{
    auto* codes = new StripTabBar(parent);
    codes->setObjectName(QStringLiteral("TabStrip2"));
    return codes;
}

QTabBar* makeMonthTabs(QWidget* parent)
{
    static const QStringList names{QStringLiteral("Enero"),      QStringLiteral("Febrero"),   QStringLiteral("Marzo"),
                                   QStringLiteral("Abril"),      QStringLiteral("Mayo"),      QStringLiteral("Junio"),
                                   QStringLiteral("Julio"),      QStringLiteral("Agosto"),    QStringLiteral("Septiembre"),
                                   QStringLiteral("Octubre"),    QStringLiteral("Noviembre"), QStringLiteral("Diciembre")};
    auto* months = new StripTabBar(parent);
    months->setObjectName(QStringLiteral("TabStrip1"));
    months->setExpanding(false);
    for (int month = 1; month <= 12; ++month) {
        months->addTab(names[month - 1]);
        months->setTabData(month - 1, month);
    }
    months->addTab(QStringLiteral("Todos"));
    months->setTabData(12, 0);
    // Thirteen short captions fit any window on the screen: the strip keeps
    // them all in view, where scrolling would show a month cut ("gosto").
    months->setUsesScrollButtons(false);
    // Measured after all the tabs are added, because the size hint covers only those present.
    months->setMinimumWidth(months->sizeHint().width());
    return months;
}

int monthOfTab(const QTabBar& months)
{
    return months.tabData(months.currentIndex()).toInt();
}

void fillCodeTabs(QTabBar& tabs, const QList<std::pair<QString, QString>>& codes)
{
    const QSignalBlocker quiet(&tabs);
    while (tabs.count() > 0)
        tabs.removeTab(0);
    tabs.addTab(QStringLiteral("Todos"));
    tabs.setTabData(0, AllCodes);
    for (const auto& [code, caption] : codes) {
        const int tab = tabs.addTab(caption);
        tabs.setTabData(tab, QStringLiteral("i") + code);
    }
    tabs.setCurrentIndex(0);
}

QString keyOfTab(const QTabBar& tabs)
{
    return tabs.tabData(tabs.currentIndex()).toString();
}

QString codeOfTab(const QTabBar& tabs)
{
    const QString key = keyOfTab(tabs);
    return key == AllCodes ? QString() : key.mid(1);
}

void selectTabOfKey(QTabBar& tabs, const QString& key)
{
    const QSignalBlocker quiet(&tabs);
    for (int tab = 0; tab < tabs.count(); ++tab) {
        if (tabs.tabData(tab).toString() == key)
            tabs.setCurrentIndex(tab);
    }
}

}  // namespace nv
