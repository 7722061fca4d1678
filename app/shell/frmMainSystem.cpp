#include "app/shell/frmMainSystem.h"

#include "app/shell/AppClipboard.h"
#include "app/shell/CMdiBackground.h"
#include "app/shell/CommandGate.h"
#include "app/shell/CommandRouter.h"
#include "app/shell/CompanyFiles.h"
#include "app/shell/ListWindow.h"
#include "app/shell/MainSystem.h"
#include "app/shell/MenuTable.h"
#include "app/shell/ProgramLook.h"
#include "app/shell/RecentFiles.h"
#include "platform/errors/ReportedStep.h"
#include "app/shell/TargetRegistry.h"
#include "app/shell/Targets.h"
#include "app/shell/UserTracker.h"
#include "app/shell/WindowPlacement.h"
#include "app/shell/WorkingPeriod.h"
#include "app/shell/WorkstationConfig.h"
#include "app/shell/basContabilidad.h"
#include "app/shell/clsNorvanta.h"
#include "app/tools/frmOpenQuickCalc.h"
#include "controls/widgets/AltLetters.h"
#include "controls/widgets/ButtonKeys.h"
#include "controls/widgets/ChildWindowKeys.h"
#include "controls/widgets/EditorFrame.h"
#include "controls/widgets/FocusMark.h"
#include "controls/widgets/FocusReturn.h"
#include "controls/widgets/ListCurrentRow.h"
#include "controls/widgets/ShownText.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/install/SettingsStore.h"
#include "platform/prompts/Prompter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QScopedValueRollback>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <functional>

namespace nv {

namespace {

const QString Procedure = QStringLiteral("frmMainSystem");
const QString RecentItem = QStringLiteral("mnuArcListArc");

std::shared_ptr<clsItemTavex> entryOf(const clsNorvanta& norvanta, qint16 id)
{
    for (const auto& item : norvanta) {
        if (item->ID() == id)
            return item;
    }
    return nullptr;
}

// The year numbers of a company, in the order of its years.
QStringList yearsOf(const clsEmpresa* company)
{
    QStringList years;
    if (company && company->Annos()) {
        for (const auto& year : *company->Annos())
            years.append(QString::number(year->Year()));
    }
    return years;
}

// The year chooser: each time its list opens (F12 or a click), it first
// lists the years as the company file holds them.
class YearChooser : public QComboBox {
public:
    YearChooser(std::function<void()> readYears, QWidget* parent)
        : QComboBox(parent), m_readYears(std::move(readYears))
    {
    }

    void showPopup() override
    {
        m_readYears();
        QComboBox::showPopup();
    }

private:
    std::function<void()> m_readYears;
};

}  // namespace

frmMainSystem::frmMainSystem(QWidget* parent)
    : QMainWindow(parent),
      m_mdiArea(new QMdiArea(this)),
      m_toolbar(new QToolBar(this)),
      m_comboEmpresas(new QComboBox(this)),
      m_comboDepartamentos(new YearChooser([this] { readYearsOfFile(); }, this)),
      m_progressBar(new QProgressBar(this)),
      m_recent(std::make_unique<RecentFiles>())
{
    setObjectName(QStringLiteral("frmMainSystem"));
    setWindowTitle(QStringLiteral("Norvanta"));
    // Enter on a button and the arrows of option groups, in every window of the program.
    ButtonKeys::install();
    // The focus goes back to where it was when a dialog or a child window goes.
    FocusReturn::install();
    // The control that has the focus shows it.
    FocusMarkStyle::install();
    // Long texts show their beginning in every text box.
    TextFromStart::install();
    // A list that takes the keyboard shows a selected current row.
    installListCurrentRow();
    new WindowPlacement(*m_mdiArea);
    m_mdiArea->setObjectName(QStringLiteral("MDIClient"));
    m_mdiArea->setBackground(palette().window());
    setCentralWidget(m_mdiArea);
    buildMenus();
    buildBars();
    buildContextMenu();
    connect(m_recent.get(), &RecentFiles::changed, this, &frmMainSystem::updateCommandStates);
    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &frmMainSystem::updateCommandStates);
    updateCommandStates();
}

frmMainSystem::~frmMainSystem() = default;

void frmMainSystem::buildMenus()
{
    QHash<QString, QMenu*> menus;
    for (const MenuEntry& entry : menuEntries()) {
        QMenu* parentMenu = menus.value(entry.parent);
        QAction* action = nullptr;
        QString name = entry.name;
        if (entry.flags & MenuEntry::Submenu) {
            auto* menu = new QMenu(entry.caption, this);
            menu->setObjectName(entry.name);
            action = parentMenu ? parentMenu->addMenu(menu) : menuBar()->addMenu(menu);
            menus.insert(entry.name, menu);
            if (entry.command == MenuEntry::Command::Code)
                connect(menu, &QMenu::aboutToShow, this, &frmMainSystem::openAnnualProcesses);
            if (entry.name == QStringLiteral("Ventanas")) {
                m_windowMenu = menu;
                connect(menu, &QMenu::aboutToShow, this, &frmMainSystem::fillWindowList);
            }
        } else if (entry.flags & MenuEntry::Separator) {
            action = parentMenu->addSeparator();
        } else {
            action = parentMenu->addAction(entry.caption);
            if (!entry.shortcut.isEmpty())
                action->setShortcut(QKeySequence(entry.shortcut, QKeySequence::PortableText));
            connect(action, &QAction::triggered, this, [this, entry] { runMenuEntry(entry); });
            if (entry.name == RecentItem) {
                action->setProperty("index", entry.code);
                name += QString::number(entry.code);
            }
        }
        action->setObjectName(entry.name);
        m_actions.insert(name, action);
        m_ruleOrder.append(action);
        m_rules.insert(action, {entry.flags, entry.switches, m_actions.value(entry.parent)});
    }
    // Every entry is reached by a letter of its own within its menu.
    for (QMenu* menu : std::as_const(menus))
        giveMenuLetters(*menu);
}

void frmMainSystem::buildBars()
{
    m_toolbar->setObjectName(QStringLiteral("Toolbar1"));
    m_toolbar->setMovable(false);
    m_toolbar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    for (const ToolbarEntry& entry : toolbarEntries()) {
        if (entry.separator) {
            m_toolbar->addSeparator();
            continue;
        }
        QAction* button = m_toolbar->addAction(commandIcon(installPaths(), entry.key), entry.key);
        button->setObjectName(entry.key);
        button->setToolTip(entry.toolTip);
        if (!entry.shortcut.isEmpty())
            button->setShortcut(QKeySequence(entry.shortcut));
        m_buttons.insert(entry.key, button);
        const QString word = entry.word;
        if (!word.isEmpty())
            connect(button, &QAction::triggered, this, [this, word] { RouteCommand(word); });
    }
    addToolBar(m_toolbar);
    addToolBarBreak();

    auto* choosers = new QToolBar(this);
    choosers->setObjectName(QStringLiteral("CoolBar1"));
    choosers->setMovable(false);
    m_comboEmpresas->setObjectName(QStringLiteral("ComboEmpresas"));
    m_comboEmpresas->setMinimumWidth(214);
    m_comboEmpresas->setEnabled(false);
    m_comboDepartamentos->setObjectName(QStringLiteral("ComboDepartamentos"));
    m_comboDepartamentos->setMinimumWidth(136);
    m_comboDepartamentos->setEnabled(false);
    // The year is chosen by keys too: F12 opens the list, Enter takes the year.
    m_comboDepartamentos->setToolTip(QStringLiteral("Año de trabajo (F12)"));
    // A command of the window's own, so that a modal window over it passes the key on.
    auto* yearKey = new QAction(this);
    yearKey->setObjectName(QStringLiteral("YearKey"));
    yearKey->setShortcut(QKeySequence(Qt::Key_F12));
    addAction(yearKey);
    connect(yearKey, &QAction::triggered, this, [this] {
        if (!m_comboDepartamentos->isEnabled())
            return;
        m_beforeYearKey = QApplication::focusWidget();
        m_comboDepartamentos->setFocus(Qt::ShortcutFocusReason);
        m_comboDepartamentos->showPopup();
    });
    m_progressBar->setObjectName(QStringLiteral("ProgressBar1"));
    m_progressBar->setMaximumWidth(172);
    choosers->addWidget(m_comboEmpresas);
    choosers->addWidget(m_comboDepartamentos);
    // Hidden until a list window shows it during a long fill (a tool bar would not let it show itself).
    auto* band = new QWidget(choosers);
    auto* bandLayout = new QHBoxLayout(band);
    bandLayout->setContentsMargins(0, 0, 0, 0);
    bandLayout->addWidget(m_progressBar);
    m_progressBar->hide();
    choosers->addWidget(band);
    addToolBar(choosers);
    connect(m_comboEmpresas, &QComboBox::activated, this, &frmMainSystem::onCompanyChosen);
    connect(m_comboDepartamentos, &QComboBox::activated, this, &frmMainSystem::onYearChosen);

    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    for (const char* panel : {"Status", "Progress"}) {
        auto* label = new QLabel(bar);
        label->setObjectName(QString::fromLatin1(panel));
        bar->addWidget(label, 1);
    }
    setStatusBar(bar);
}

void frmMainSystem::buildContextMenu()
{
    // Never part of the menu bar: the list windows show it as a pop-up.
    m_contextual = new QMenu(QStringLiteral("Norvanta"), this);
    m_contextual->setObjectName(QStringLiteral("ContextualBrowser"));
    for (const ContextEntry& entry : contextEntries()) {
        QAction* item = entry.word.isEmpty() ? m_contextual->addSeparator() : m_contextual->addAction(entry.caption);
        item->setObjectName(entry.name);
        const QString word = entry.word;
        if (!word.isEmpty())
            connect(item, &QAction::triggered, this, [this, word] { RouteCommand(word); });
    }
    m_contextPaste = m_contextual->findChild<QAction*>(QStringLiteral("Paste"));
}

bool frmMainSystem::load()
{
    MainSystem& state = basMainSystem();
    bool leave = false;
    const QList<std::function<void()>> steps{
        [&] {
            const BackgroundSettings background{state.gLogoShow, state.gLogoFilename, state.gStyleGradient,
                                                state.gStyleGradientColor};
            m_background = createBackground(background, m_mdiArea, state.gAppPath);
        },
        [&] {
            state.gMainWindow = this;
            state.gProgressBar = m_progressBar;
            state.gStatusBar = statusBar();
            workingPeriod().setWorkingYear([]() -> std::optional<int> {
                const auto& year = basMainSystem().gAnno;
                return year ? std::optional<int>(year->Year()) : std::nullopt;
            });
        },
        [&] { state.gClipboard = std::make_shared<AppClipboard>(); },
        [&] {
            m_tavex = std::make_shared<clsNorvanta>(installPaths());
            connect(m_tavex.get(), &clsNorvanta::bussinesOpened, this, &frmMainSystem::onBussinesOpened);
            connect(m_tavex.get(), &clsNorvanta::bussinesClosed, this, &frmMainSystem::onBussinesClosed);
            connect(m_tavex.get(), &clsNorvanta::defaultChanged, this, &frmMainSystem::onDefaultChanged);
            state.gNorvanta = m_tavex;
            m_files = std::make_unique<CompanyFiles>(*m_tavex, *m_recent, this);
            m_files->setCompanyChooser([this](qint16 id) { chooseCompany(id); });
            m_router = std::make_unique<CommandRouter>(
                *m_mdiArea, *m_files, [this](bool enabled) { setPasteEnabled(enabled); },
                [this] { m_yearReads.readIfWritten(basMainSystem().gAnno); });
            registerGateTargets();
            targetRegistry().add(target::CreateCompany, [window = QPointer(this)](const TargetCall&) {
                if (window)
                    window->companyFiles().CreateCompany();
            });
        },
        [&] { state.gCustomNorvanta = std::make_shared<clsCustomNorvanta>(); },
        [&] { statusBar()->hide(); },
        [&] { updateCommandStates(); },
        [&] {
            m_settings = std::make_unique<SettingsStore>(installPaths());
            m_recent->load(*m_settings);
        },
        [&] { leave = !loadWorkstationSettings(*m_settings, state, Procedure); },
        [&] { state.gHighChar = QChar(254); },
        [&] {
            m_calculator = new frmOpenQuickCalc;
            m_calculatorWindow = addChildWindow(m_calculator);
            m_calculatorWindow->setAttribute(Qt::WA_DeleteOnClose, false);
            m_calculatorWindow->hide();
        },
        [&] { state.gCustomNorvanta->ConfigureNorvanta(); },
    };
    for (const auto& step : steps) {
        const StepOutcome outcome = runReported(Procedure, step);
        // The answer 2 ends the loading and the program; any other way of leaving ends the loading only.
        if (outcome.end == StepOutcome::Leave && outcome.answer == ErrorReporter::Leave) {
            hide();
            return false;
        }
        if (outcome.end == StepOutcome::Leave || leave)
            break;
    }
    return true;
}

void frmMainSystem::applyModuleMenus()
{
    updateCommandStates();
}

QMdiSubWindow* frmMainSystem::addChildWindow(QWidget* window)
{
    QMdiSubWindow* child = m_mdiArea->addSubWindow(window);
    child->setAttribute(Qt::WA_DeleteOnClose);
    // A window of fixed size keeps it as a child: no maximise box, and arranging
    // the windows ("Mosaico") moves it without stretching it.
    if (window->minimumSize() == window->maximumSize()) {
        child->setWindowFlags(Qt::SubWindow | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        child->setFixedSize(child->sizeHint());
    }
    releaseSystemMenuKeys(*child);
    return child;
}

bool frmMainSystem::closeChildWindows()
{
    if (m_calculator)
        m_calculator->close();
    for (QMdiSubWindow* child : m_mdiArea->subWindowList()) {
        if (child != m_calculatorWindow && !child->close())
            return false;
    }
    return true;
}

void frmMainSystem::unloadHiddenWindows()
{
    // A window kept hidden between uses belongs to the company it was opened
    // for: the next company opens it anew. Only the dialogs this window owns;
    // one that is showing is left to finish.
    for (QDialog* dialog : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (!dialog->isVisible())
            delete dialog;
}

void frmMainSystem::readYearAgain()
{
    if (const auto& anno = basMainSystem().gAnno)
        runReported(Procedure, [&] { m_yearReads.readAgain(anno); });
    refreshShownWindows(*m_mdiArea);
    for (QDialog* dialog : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (auto* window = dynamic_cast<RefreshingWindow*>(dialog))
            runReported(Procedure, [window] { window->Refresh(); });
}

void frmMainSystem::RouteCommand(const QString& word)
{
    if (m_router)
        m_router->RouteCommand(word);
}

void frmMainSystem::runMenuEntry(const MenuEntry& entry)
{
    switch (entry.command) {
    case MenuEntry::Command::Code: RunMenuCommand(entry.code, entry.text); break;
    case MenuEntry::Command::Route: RouteCommand(entry.text); break;
    case MenuEntry::Command::Target: runTarget(entry.text); break;
    case MenuEntry::Command::GuardedTarget:
        if (isCommandRestricted(entry.code))
            prompter()->message(QStringLiteral("No Tiene acceso a esta opcion"), QString(), Prompter::Icon::Warning);
        else
            runTarget(entry.text);
        break;
    case MenuEntry::Command::Window: runWindowCommand(entry); break;
    case MenuEntry::Command::None: break;
    }
}

void frmMainSystem::runTarget(const QString& target)
{
    runReported(Procedure, [&] { targetRegistry().run(target, {0, QString(), this}); });
}

void frmMainSystem::runWindowCommand(const MenuEntry& entry)
{
    if (entry.name == QStringLiteral("mnuArcCerrar"))
        closeSelectedCompany();
    else if (entry.name == QStringLiteral("mnuArcSalir"))
        close();
    else if (entry.name == RecentItem && m_files)
        m_files->OpenCompanyFile(m_recent->path(entry.code));
    else if (entry.name == QStringLiteral("mnuWinCascada"))
        WindowPlacement::cascade(*m_mdiArea);
    else if (entry.name == QStringLiteral("mnuWinTile"))
        WindowPlacement::tile(*m_mdiArea);
    else if (entry.name == QStringLiteral("mnuVenCalculadora"))
        showCalculator();
}

void frmMainSystem::openAnnualProcesses()
{
    // Queued: the gate may answer with a message, which must not open inside the menu's own showing.
    QTimer::singleShot(0, this, [] {
        if (isCommandRestricted(405)) {
            while (QWidget* popup = QApplication::activePopupWidget())
                popup->close();
        }
        RunMenuCommand(405, QString());
    });
}

void frmMainSystem::LoadCombos()
{
    m_comboEmpresas->clear();
    if (m_tavex) {
        for (const auto& item : *m_tavex)
            m_comboEmpresas->addItem(item->EMPRESA()->Nombre().trimmed(), item->ID());
    }
    showCurrent();
}

void frmMainSystem::fillYears(const clsEmpresa* company)
{
    m_comboDepartamentos->clear();
    m_comboDepartamentos->addItems(yearsOf(company));
}

void frmMainSystem::readYearsOfFile()
{
    const auto& current = m_tavex ? m_tavex->CurrentItem() : nullptr;
    if (!current || !current->EMPRESA())
        return;
    runReported(Procedure, [&] {
        if (!current->EMPRESA()->openYearsMadeElsewhere().isEmpty())
            showCurrent();
    });
}

void frmMainSystem::onBussinesOpened()
{
    runReported(Procedure, [&] {
        qint16 id = 0;
        QString year;
        {
            const QScopedValueRollback<bool> opening(m_opening, true);
            LoadCombos();
            const auto& opened = *(m_tavex->end() - 1);
            m_comboEmpresas->setCurrentIndex(m_comboEmpresas->count() - 1);
            m_comboDepartamentos->setCurrentIndex(m_comboDepartamentos->count() - 1);
            updateCommandStates();
            id = opened->ID();
            year = m_comboDepartamentos->currentText();
        }
        const QScopedValueRollback<bool> opening(m_companyOpening, true);
        m_tavex->SetDefaultA(id, year);
    });
}

void frmMainSystem::onBussinesClosed()
{
    runReported(Procedure, [&] {
        const QScopedValueRollback<bool> closing(m_closing, true);
        LoadCombos();
        closeChildWindows();
        unloadHiddenWindows();
        if (m_tavex->Count() == 0) {
            // Nothing is current any more: no window may reach a closed company.
            MainSystem& state = basMainSystem();
            state.gEmpresa.reset();
            state.gAnno.reset();
            updateCommandStates();
            return;
        }
        const auto& last = *(m_tavex->end() - 1);
        const QStringList years = yearsOf(last->EMPRESA().get());
        m_tavex->SetDefaultA(last->ID(), years.isEmpty() ? QString() : years.last());
    });
}

void frmMainSystem::onDefaultChanged(const std::shared_ptr<clsEmpresa>& empresa, const std::shared_ptr<clsAnno>& anno)
{
    runReported(Procedure, [&] {
        MainSystem& state = basMainSystem();
        const bool anotherYear = state.gAnno != anno;
        state.gEmpresa = empresa;
        state.gAnno = anno;
        if (anotherYear)
            yearBecameCurrent(anno);
        state.gTazaImpuesto = empresa ? empresa->TazaImpuesto() : Currency();
        basContabilidad::AccountLevels digits{};
        basContabilidad::SplitAccountFormat(empresa ? empresa->FormatoCuenta() : QString(), state.gAccountLevelEnd,
                                            digits);
        showCurrent();
        if (state.gUserTracker && empresa && anno && empresa->User())
            state.gUserTracker->Activate(empresa, anno, empresa->User());
    });
}

void frmMainSystem::yearBecameCurrent(const std::shared_ptr<clsAnno>& anno)
{
    // A year worked before may have been written since past its collections (a
    // closing's opening entry, a carry-forward, another workstation): they read
    // the file again before the windows take them. A company just opened has
    // just read it.
    if (m_companyOpening)
        m_yearReads.markRead(anno);
    else
        m_yearReads.readIfWritten(anno);
}

void frmMainSystem::showCurrent()
{
    // The choosers always show the current company and year, whatever was clicked before.
    const auto current = m_tavex ? m_tavex->CurrentItem() : nullptr;
    const int index = current ? m_comboEmpresas->findData(current->ID()) : -1;
    m_comboEmpresas->setCurrentIndex(index);
    fillYears(index >= 0 ? current->EMPRESA().get() : nullptr);
    const auto& year = m_tavex ? m_tavex->CurrentAnno() : nullptr;
    m_comboDepartamentos->setCurrentIndex(
        index >= 0 && year ? m_comboDepartamentos->findText(QString::number(year->Year())) : -1);
    m_comboEmpresas->setEnabled(m_comboEmpresas->count() > 0);
    m_comboDepartamentos->setEnabled(m_comboEmpresas->count() > 0);
}

bool frmMainSystem::settleUnsavedWork()
{
    for (QMdiSubWindow* child : m_mdiArea->subWindowList()) {
        if (auto* work = dynamic_cast<UnsavedWork*>(child->widget())) {
            if (!work->settleUnsavedWork())
                return false;
        } else if (auto* editor = qobject_cast<EditorFrame*>(child->widget())) {
            // The editors without a question of their own (cash, sales, the
            // settlement) are asked too: the change would close them.
            if (!editor->settleUnsaved())
                return false;
        }
    }
    return true;
}

void frmMainSystem::onCompanyChosen(int index)
{
    if (m_opening || !m_tavex)
        return;
    chooseCompany(static_cast<qint16>(m_comboEmpresas->itemData(index).toInt()));
}

void frmMainSystem::chooseCompany(qint16 id)
{
    runReported(Procedure, [&] {
        const auto item = entryOf(*m_tavex, id);
        if (!item || !settleUnsavedWork()) {
            showCurrent();
            return;
        }
        // The same year when the chosen company has it, else its latest year: never a year it lacks.
        const QStringList years = yearsOf(item->EMPRESA().get());
        const auto& current = m_tavex->CurrentAnno();
        const QString shown = current ? QString::number(current->Year()) : QString();
        m_tavex->SetDefaultA(item->ID(), years.contains(shown) || years.isEmpty() ? shown : years.last());
    });
}

void frmMainSystem::onYearChosen(int index)
{
    if (m_closing || m_opening || !m_tavex || !m_tavex->CurrentItem())
        return;
    runReported(Procedure, [&] {
        if (!settleUnsavedWork()) {
            showCurrent();
            return;
        }
        m_tavex->SetDefaultA(m_tavex->CurrentItem()->ID(), m_comboDepartamentos->itemText(index));
    });
    // Chosen by keys: the work goes on in the active window.
    if (m_comboDepartamentos->hasFocus()) {
        QWidget* back = m_beforeYearKey && m_beforeYearKey->isVisible() ? m_beforeYearKey.data() : m_mdiArea;
        back->setFocus(Qt::OtherFocusReason);
    }
}

void frmMainSystem::closeSelectedCompany()
{
    if (!m_tavex || !basMainSystem().gEmpresa || m_comboEmpresas->currentIndex() < 0)
        return;
    // Windows with entries not yet saved ask first; one that stays open keeps the company open.
    if (!closeChildWindows())
        return;
    const auto id = static_cast<qint16>(m_comboEmpresas->currentData().toInt());
    runReported(Procedure, [&] { m_tavex->CloseBussinessA(id); });
}

void frmMainSystem::showCalculator()
{
    if (!m_calculatorWindow || m_calculatorWindow->isVisible())
        return;
    m_calculatorWindow->show();
    m_calculator->show();
    m_mdiArea->setActiveSubWindow(m_calculatorWindow);
}

void frmMainSystem::fillWindowList()
{
    for (QAction* listed : m_windowListActions) {
        m_windowMenu->removeAction(listed);
        listed->deleteLater();
    }
    m_windowListActions.clear();
    for (QMdiSubWindow* child : m_mdiArea->subWindowList()) {
        if (!child->isVisible())
            continue;
        QAction* item = m_windowMenu->addAction(child->windowTitle());
        item->setCheckable(true);
        item->setChecked(child == m_mdiArea->currentSubWindow());
        connect(item, &QAction::triggered, this, [this, child = QPointer(child)] {
            if (child)
                m_mdiArea->setActiveSubWindow(child);
        });
        m_windowListActions.append(item);
    }
    giveMenuLetters(*m_windowMenu);
}

bool frmMainSystem::editItemsApply() const
{
    // The Edit items serve the list windows and the main window; editors use the same keys for their own work.
    const QMdiSubWindow* child = m_mdiArea->currentSubWindow();
    if (!child || child == m_calculatorWindow)
        return true;
    return dynamic_cast<ListWindow*>(child->widget()) != nullptr;
}

void frmMainSystem::setPasteEnabled(bool enabled)
{
    m_pasteEnabled = enabled;
    updateCommandStates();
}

void frmMainSystem::updateCommandStates()
{
    const MainSystem& state = basMainSystem();
    const bool companyOpen = m_tavex && m_tavex->Count() > 0;
    const bool editItems = editItemsApply();
    QHash<QAction*, bool> usable;
    for (QAction* action : m_ruleOrder) {
        const ActionRule& rule = m_rules.value(action);
        const QString name = action->objectName();
        bool visible = rule.switches != 0 ? state.gModules.anyOn(rule.switches) : !(rule.flags & MenuEntry::Hidden);
        bool enabled = !(rule.flags & MenuEntry::Disabled);
        if (rule.flags & MenuEntry::Company)
            enabled = enabled && companyOpen;
        if (rule.flags & MenuEntry::NoCompany)
            enabled = enabled && !companyOpen;
        if (name == RecentItem) {
            visible = !m_recent->path(action->property("index").toInt()).isEmpty();
            enabled = visible;
        } else if (name == QStringLiteral("mnuArcSeparator")) {
            visible = !m_recent->isEmpty();
        } else if (name == QStringLiteral("mnuEditCopiar") || name == QStringLiteral("mnuEditBorrar")) {
            enabled = enabled && editItems;
        } else if (name == QStringLiteral("mnuEditPegar")) {
            enabled = enabled && m_pasteEnabled;
        }
        if (name == RecentItem)
            action->setText(m_recent->caption(action->property("index").toInt()));
        // An item of a disabled or hidden menu answers no key either.
        if (rule.parent)
            enabled = enabled && usable.value(rule.parent);
        action->setVisible(visible);
        action->setEnabled(enabled);
        usable.insert(action, enabled && visible);
    }
    for (const char* key : {"Filtrar", "Eliminar", "Copiar"})
        m_buttons.value(QString::fromLatin1(key))->setEnabled(editItems);
    m_buttons.value(QStringLiteral("Pegar"))->setEnabled(m_pasteEnabled);
    m_buttons.value(QStringLiteral("Actualizar"))->setEnabled(companyOpen);
    if (m_contextPaste)
        m_contextPaste->setEnabled(m_pasteEnabled);
}

void frmMainSystem::closeEvent(QCloseEvent* event)
{
    // Windows with entries not yet saved ask first; cancelling one keeps the program open.
    if (!closeChildWindows()) {
        event->ignore();
        return;
    }
    if (saveOnClose()) {
        MainSystem& state = basMainSystem();
        if (m_settings) {
            runReported(Procedure, [&] { m_recent->save(*m_settings); });
            runReported(Procedure, [&] { saveWorkstationSettings(*m_settings, state); });
        }
    }
    MainSystem& state = basMainSystem();
    state.gCustomNorvanta.reset();
    state.gUserTracker.reset();
    state.gNorvanta.reset();
    state.gClipboard.reset();
    event->accept();
}

bool frmMainSystem::saveOnClose()
{
    if (!m_tavex)
        return true;
    // Oldest first; each close removes its entry, so the numbers are taken beforehand.
    QList<qint16> ids;
    for (const auto& item : *m_tavex)
        ids.append(item->ID());
    for (const qint16 id : ids) {
        if (runReported(Procedure, [&] { m_tavex->CloseBussinessA(id); }).end == StepOutcome::Leave)
            return false;
    }
    return true;
}

}  // namespace nv
