#include "app/shell/CommandRouter.h"

#include "app/shell/AppClipboard.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/ListWindow.h"
#include "app/shell/MainSystem.h"
#include "platform/errors/ReportedStep.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace nv {

namespace {

const QString Procedure = QStringLiteral("frmMainSystem");

int clipboardCount()
{
    const auto& clipboard = basMainSystem().gClipboard;
    return clipboard ? clipboard->Count() : 0;
}

}  // namespace

CommandRouter::CommandRouter(QMdiArea& area, CompanyFiles& files, PasteSwitch pasteSwitch,
                             std::function<void()> readYear)
    : m_area(&area), m_files(files), m_pasteSwitch(std::move(pasteSwitch)), m_readYear(std::move(readYear))
{
}

ListWindow* CommandRouter::activeListWindow() const
{
    // The current child stays current while a dialog of the program is active.
    const QMdiSubWindow* child = m_area ? m_area->currentSubWindow() : nullptr;
    return child ? dynamic_cast<ListWindow*>(child->widget()) : nullptr;
}

void CommandRouter::call(const std::function<void(ListWindow&)>& method) const
{
    if (ListWindow* window = activeListWindow())
        runReported(Procedure, [&] { method(*window); });
}

void refreshShownWindows(QMdiArea& area)
{
    for (QMdiSubWindow* child : area.subWindowList()) {
        if (!child->isVisible())
            continue;
        if (auto* window = dynamic_cast<RefreshingWindow*>(child->widget()))
            runReported(QStringLiteral("refreshShownWindows"), [window] { window->Refresh(); });
    }
}

void CommandRouter::RouteCommand(const QString& word)
{
    if (word == QStringLiteral("Copy")) {
        if (!activeListWindow())
            return;
        if (const auto& clipboard = basMainSystem().gClipboard)
            clipboard->Clear();
        call([](ListWindow& window) { window.Copy(); });
        m_pasteSwitch(clipboardCount() > 0);
    } else if (word == QStringLiteral("Paste")) {
        if (!activeListWindow())
            return;
        if (clipboardCount() > 0)
            call([](ListWindow& window) { window.Paste(); });
        else
            m_pasteSwitch(false);
    } else if (word == QStringLiteral("Refresh")) {
        // The catalogs too: types, accounts or masters another workstation or a process stored show in the list.
        if (m_readYear)
            runReported(Procedure, m_readYear);
        const QMdiSubWindow* child = m_area ? m_area->currentSubWindow() : nullptr;
        if (auto* window = child ? dynamic_cast<RefreshingWindow*>(child->widget()) : nullptr)
            runReported(Procedure, [window] { window->Refresh(); });
    } else if (word == QStringLiteral("New")) {
        call([](ListWindow& window) { window.Add(); });
    } else if (word == QStringLiteral("Delete")) {
        call([](ListWindow& window) { window.Remove(); });
    } else if (word == QStringLiteral("Filtrar")) {
        call([](ListWindow& window) { window.Filter(); });
    } else if (word == QStringLiteral("Totalizar")) {
        call([](ListWindow& window) { window.Totalizar(); });
    } else if (word == QStringLiteral("Print")) {
        call([](ListWindow& window) { window.PrintDocument(); });
    } else if (word == QStringLiteral("Preview")) {
        ListWindow* window = activeListWindow();
        if (window && window->hasPreviewDocument())
            call([](ListWindow& each) { each.PreviewDocument(); });
    } else if (word == QStringLiteral("Open")) {
        if (activeListWindow())
            call([](ListWindow& window) { window.Edit(); });
        else
            m_files.OpenCompanyFile(m_files.ChooseCompanyFile());
    } else if (word == QStringLiteral("CambiarNumero")) {
        // Renumbering is offered by one window only: elsewhere, and on any failure, nothing is said.
        ListWindow* window = activeListWindow();
        if (window && window->hasCambiarNumero()) {
            try {
                window->CambiarNumero();
            } catch (const std::exception&) {
            }
        }
    } else if (word == QStringLiteral("Reparar")) {
        m_files.RepairCompanyFile();
    }
}

}  // namespace nv
