#include "library/clsListFileOpen.h"

#include "library/AppSettings.h"
#include "runtime/NvError.h"

#include <QAction>

namespace nv {

namespace {

const QString kSection = QStringLiteral("ListFileOpen");

QString keyOf(int n)
{
    return QStringLiteral("File") + QString::number(n);
}

// Raises 9, before anything changes, when the menu lacks one of its six items.
const QList<QAction*>& checked(const QList<QAction*>& items)
{
    if (items.size() <= clsListFileOpen::Entries || items.contains(nullptr))
        throw NvError::runtime(rt::SubscriptOutOfRange, QStringLiteral("clsListFileOpen"));
    return items;
}

QString pathOf(const QAction* action)
{
    return action->text().mid(3);
}

void setEntry(QAction* action, int n, const QString& path)
{
    action->setText(QLatin1Char('&') + QString::number(n) + QLatin1Char(' ') + path);
}

}  // namespace

clsListFileOpen::clsListFileOpen(AppSettings& settings) : m_settings(settings) {}

void clsListFileOpen::UpdateListFileOpen(const QList<QAction*>& mnuArcListArc, const QString& xFileName)
{
    const QList<QAction*>& items = checked(mnuArcListArc);
    int found = 0;
    for (int n = 1; n <= Entries && found == 0; ++n)
        if (pathOf(items[n]) == xFileName)
            found = n;
    if (found > 0) {
        for (int n = found; n >= 2; --n)
            setEntry(items[n], n, pathOf(items[n - 1]));
    } else {
        for (int n = Entries; n >= 2; --n) {
            if (items[n - 1]->text().trimmed().isEmpty())
                continue;
            items[n]->setVisible(true);
            setEntry(items[n], n, pathOf(items[n - 1]));
        }
        items[0]->setVisible(true);
        items[1]->setVisible(true);
    }
    setEntry(items[1], 1, xFileName);
}

void clsListFileOpen::SaveSettingListFileOpen(const QString& AppName, const QList<QAction*>& mnuArcListArc)
{
    const QList<QAction*>& items = checked(mnuArcListArc);
    for (int n = 1; n <= Entries; ++n)
        m_settings.setValue(AppName, kSection, keyOf(n), pathOf(items[n]));
}

void clsListFileOpen::GetSettingListFileOpen(const QString& AppName, const QList<QAction*>& mnuArcListArc)
{
    const QList<QAction*>& items = checked(mnuArcListArc);
    for (int n = 1; n <= Entries; ++n) {
        const QString path = m_settings.value(AppName, kSection, keyOf(n));
        if (path.isEmpty())
            continue;
        items[0]->setVisible(true);
        items[n]->setVisible(true);
        setEntry(items[n], n, path);
    }
}

}  // namespace nv
