#pragma once

#include <QPointer>
#include <QString>
#include <functional>

class QMdiArea;

namespace nv {

class CompanyFiles;
class ListWindow;

// Sends the command words of the toolbar, the Edit menu, the pop-up menu and
// two File items to the active list window, keeps the paste controls in step
// with the application clipboard, opens a company file for "Open" outside a
// list window and repairs a company file for "Reparar". Words compare exactly.
class CommandRouter {
public:
    // Enables or disables the three paste controls together.
    using PasteSwitch = std::function<void(bool enabled)>;

    // `readYear` brings the working year's catalogs to what its file holds
    // before "Refresh" reads the active window again.
    CommandRouter(QMdiArea& area, CompanyFiles& files, PasteSwitch pasteSwitch, std::function<void()> readYear = {});

    void RouteCommand(const QString& word);
    // The window of the current child window when it is a list window, else none.
    ListWindow* activeListWindow() const;

private:
    void call(const std::function<void(ListWindow&)>& method) const;

    QPointer<QMdiArea> m_area;
    CompanyFiles& m_files;
    PasteSwitch m_pasteSwitch;
    std::function<void()> m_readYear;
};

}  // namespace nv
