#pragma once

#include <QList>
#include <QString>

class QAction;

namespace nv {

class AppSettings;

// The five most recently used files of a File menu. The menu items are six
// actions: item 0 a separator, items 1 to 5 the entries, captioned "&n path"
// (n the entry's access key), the newest first. The list is kept in the
// application's settings, section "ListFileOpen", keys "File1" to "File5".
// Fewer than six items, or a missing one, raise 9.
class clsListFileOpen {
public:
    static constexpr int Entries = 5;

    explicit clsListFileOpen(AppSettings& settings);

    // Puts the opened file at the top; a file already listed moves up without
    // changing the order of the others, a new one pushes the fifth out.
    void UpdateListFileOpen(const QList<QAction*>& mnuArcListArc, const QString& xFileName);
    void SaveSettingListFileOpen(const QString& AppName, const QList<QAction*>& mnuArcListArc);
    void GetSettingListFileOpen(const QString& AppName, const QList<QAction*>& mnuArcListArc);

private:
    AppSettings& m_settings;
};

}  // namespace nv
