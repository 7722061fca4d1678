#pragma once

#include "app/shell/YearReads.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <memory>

class QComboBox;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QProgressBar;
class QToolBar;

namespace nv {

class CMdiBackground;
class clsAnno;
class clsEmpresa;
class clsNorvanta;
class CommandRouter;
class CompanyFiles;
class frmOpenQuickCalc;
class RecentFiles;
class SettingsStore;
struct MenuEntry;

// The main window "Norvanta": every other window of the program opens inside
// it or over it. It holds the menus and the toolbar, the company and year
// choosers, the progress bar, the calculator and the application object, and
// follows the application object's events: a company opened, closed, or a
// company and year made current.
class frmMainSystem : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMainSystem(QWidget* parent = nullptr);
    ~frmMainSystem() override;

    // The loading sequence (application object, menus waiting for a company,
    // recent files, settings, scratch database, calculator); each step under
    // the error service. False when the answer 2 ended the loading and the
    // program with it.
    bool load();
    // Shows the menus whose module switches are on.
    void applyModuleMenus();

    // Refills the company chooser with the open companies and the year chooser
    // with the working years of the current company, both showing the current
    // ones (a process that adds a year calls it).
    void LoadCombos();

    const std::shared_ptr<clsNorvanta>& Tavex() const { return m_tavex; }
    CompanyFiles& companyFiles() const { return *m_files; }
    RecentFiles& recentFiles() const { return *m_recent; }
    QMdiArea* mdiArea() const { return m_mdiArea; }
    // The pop-up menu that list windows show over their lists.
    QMenu* ContextualBrowser() const { return m_contextual; }
    // A menu item by its control name (for the recent files: mnuArcListArc + index).
    QAction* menuItem(const QString& name) const { return m_actions.value(name); }
    // A toolbar button by its key.
    QAction* toolbarButton(const QString& key) const { return m_buttons.value(key); }

    // Shows a window as a child window of the main window.
    QMdiSubWindow* addChildWindow(QWidget* window);
    // Closes every child window, each asking first about entries it has not
    // saved; false when one stays open.
    bool closeChildWindows();
    // After a process wrote the working year's catalogs or masters past its
    // collections (an import, a period process): the year's collections and
    // every window that lists them read it again, hidden windows kept for
    // their next showing among them.
    void readYearAgain();
    // Sends a command word to the active list window (see CommandRouter).
    void RouteCommand(const QString& word);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The windows a closed company leaves: the dialogs kept hidden for their next showing.
    void unloadHiddenWindows();
    struct ActionRule {
        quint16 flags = 0;
        quint16 switches = 0;
        QAction* parent = nullptr;
    };

    void buildMenus();
    void buildBars();
    void buildContextMenu();
    void runMenuEntry(const MenuEntry& entry);
    void runWindowCommand(const MenuEntry& entry);
    void runTarget(const QString& target);
    void openAnnualProcesses();

    void onBussinesOpened();
    void onBussinesClosed();
    void onDefaultChanged(const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno);
    // Another year became the working year (see onDefaultChanged).
    void yearBecameCurrent(const std::shared_ptr<clsAnno>& anno);
    void onCompanyChosen(int index);
    // Makes the open company of that entry current, once unsaved work is settled.
    void chooseCompany(qint16 id);
    void onYearChosen(int index);
    void showCurrent();
    void fillYears(const clsEmpresa* company);
    // The current company's years as its file holds them now: a year another
    // workstation made since the company opened is opened and listed.
    void readYearsOfFile();
    bool settleUnsavedWork();

    void closeSelectedCompany();
    void showCalculator();
    void fillWindowList();
    bool editItemsApply() const;
    void setPasteEnabled(bool enabled);
    void updateCommandStates();
    bool saveOnClose();

    QMdiArea* m_mdiArea;
    QToolBar* m_toolbar;
    QComboBox* m_comboEmpresas;
    QComboBox* m_comboDepartamentos;
    // Where the focus goes back once F12 chose a year.
    QPointer<QWidget> m_beforeYearKey;
    QProgressBar* m_progressBar;
    QMenu* m_contextual = nullptr;
    QMenu* m_windowMenu = nullptr;
    QList<QAction*> m_windowListActions;
    QHash<QString, QAction*> m_actions;
    QList<QAction*> m_ruleOrder;  // parents before their children
    QHash<QAction*, ActionRule> m_rules;
    QHash<QString, QAction*> m_buttons;
    QAction* m_contextPaste = nullptr;

    std::unique_ptr<RecentFiles> m_recent;
    std::unique_ptr<CMdiBackground> m_background;
    std::shared_ptr<clsNorvanta> m_tavex;
    std::unique_ptr<CompanyFiles> m_files;
    std::unique_ptr<CommandRouter> m_router;
    std::unique_ptr<SettingsStore> m_settings;
    frmOpenQuickCalc* m_calculator = nullptr;
    QMdiSubWindow* m_calculatorWindow = nullptr;
    // When each year's collections last read its file.
    YearReads m_yearReads;

    bool m_opening = false;
    // A company is being opened: its years have just been read.
    bool m_companyOpening = false;
    bool m_closing = false;
    bool m_pasteEnabled = false;
};

}  // namespace nv
