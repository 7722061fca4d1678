/*
 * Gives the period commands the company's years, the program's dialogs and messages, and the busy
 * state shown while a process works. Year lookups first take in years made elsewhere, then search
 * the list by number. The ask methods run a modal dialog and hand its answers back as plain
 * values. setBusy and showWait both disable the owner through holdOwner, which remembers the
 * focused control until setBusy(false) or stopWait gives it back. The subclass supplies company()
 * and year(); company() is used without a null test.
 */
#include "app/admin/periods/CompanyPeriodHost.h"

#include "app/admin/periods/frmCierreMensual.h"
#include "app/admin/periods/frmDlgReactualizar.h"
#include "app/admin/periods/frmdlgCierreContable.h"
#include "app/admin/periods/frmdlgCrearAnnos.h"
#include "app/shell/CommandGate.h"
#include "app/shell/MainSystem.h"
#include "app/shell/WorkingPeriod.h"
#include "controls/dialogs/frmDlgShowError.h"
#include "controls/dialogs/frmShowWaitClip.h"
#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/ledger/clsCollCuenta.h"
#include "datalayer/ledger/clsCollTipoCuenta.h"
#include "datalayer/ledger/clsPartidas.h"
#include "platform/install/InstallPaths.h"
#include "platform/install/SettingsStore.h"
#include "platform/prompts/Prompter.h"
#include "runtime/NvError.h"

#include <QApplication>
#include <QFileInfo>
#include <QProgressBar>
#include <QWidget>

#include <utility>

namespace nv {

YearRef CompanyPeriodHost::currentYear() const
{
    const auto anno = year();
    if (!anno)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("currentAnno"));
    return {anno->Connection(), anno->Year()};
}

QDate CompanyPeriodHost::workingDate() const { return workingPeriod().workingDate(); }

bool CompanyPeriodHost::checkRight(const QString& action)
{
    const auto anno = year();
    // With no year there is no logged user to ask about, so the right is denied.
    return anno && CheckRight(action, anno->loggedUser());
}

std::shared_ptr<clsAnno> CompanyPeriodHost::openAnno(int number) const
{
    // A year another workstation made since the company opened is one of its years.
    company()->openYearsMadeElsewhere();
    // Looked up by number: asking the list for a missing key would report it.
    for (const auto& anno : *company()->Annos())
        if (anno->Year() == number)
            return anno;
    return nullptr;
}

QList<int> CompanyPeriodHost::openYears() const
{
    QList<int> years;
    company()->openYearsMadeElsewhere();
    for (const auto& anno : *company()->Annos())
        years << anno->Year();
    return years;
}

YearRef CompanyPeriodHost::openYear(int number) const
{
    const auto anno = openAnno(number);
    // The empty YearRef means "not open": PeriodCommands::nextYear recognises it by its year being
    // 0.
    return anno ? YearRef{anno->Connection(), anno->Year()} : YearRef{};
}

bool CompanyPeriodHost::yearFileExists(int number) const
{
    // Looks on the disk, not in the list of open years, so it can be true for a year that openYear
    // does not find.
    return QFileInfo::exists(datafiles::yearFilePath(company()->FileName(), QString::number(number)));
}

// Creates the year, opens it and adds it to the company's list. When creation throws, the outcome
// keeps its initial value and errors holds the reasons.
YearCreation CompanyPeriodHost::createYear(int number, bool carryMasters)
{
    const auto empresa = company();
    clsAnnos& annos = *empresa->Annos();
    const QString text = QString::number(number);
    YearCreation creation;
    try {
        annos.CreateAnnos(empresa->FileName(), text, *empresa->Connection(), carryMasters);
    } catch (const NvError& error) {
        // The list's own error lines go first, the text of the exception last.
        for (const QString& line : annos.Errors())
            creation.errors << line;
        creation.errors << NvError::shownText(error.description());
        return creation;
    }
    // From here the year has been created, so a null result is reported as NotOpened, without
    // error lines.
    const auto anno = annos.OpenAnnos(empresa->FileName(), text, empresa->ConnectionString(), empresa->User());
    if (!anno) {
        creation.outcome = YearCreation::Outcome::NotOpened;
        return creation;
    }
    // Added before yearAdded() is called, so a subclass's hook already finds the year in the list.
    annos.add(anno);
    yearAdded();
    creation.outcome = YearCreation::Outcome::Opened;
    creation.year = {anno->Connection(), anno->Year()};
    return creation;
}

void CompanyPeriodHost::refreshYear(const YearRef& ref)
{
    // Looked up again by number, since a YearRef holds no clsAnno; a year that is not open is
    // passed over silently.
    if (const auto anno = openAnno(ref.year))
        company()->Annos()->Refresh(anno);
}

MonthCloseChoice CompanyPeriodHost::askMonthClose(const QString& caption)
{
    frmCierreMensual dialog(workingDate(), basMainSystem().gDefaultButton, owner());
    dialog.setWindowTitle(caption);
    dialog.exec();
    // The fields are copied even when the dialog was cancelled, so callers must test accepted
    // first.
    MonthCloseChoice choice;
    choice.accepted = dialog.Flag;
    choice.byDates = dialog.byDates();
    choice.first = dialog.firstDate();
    choice.last = dialog.lastDate();
    choice.firstMonth = dialog.firstMonth();
    choice.lastMonth = dialog.lastMonth();
    return choice;
}

bool CompanyPeriodHost::askRecalculation()
{
    frmDlgReactualizar dialog(owner());
    dialog.exec();
    return dialog.choice;
}

bool CompanyPeriodHost::openByOthers(const YearRef& year) const
{
    // A year without a connection counts as not open by others.
    return year.connection && datafiles::openByOthers(*company()->Connection(), *year.connection);
}

YearCloseChoice CompanyPeriodHost::askYearClose()
{
    clsCollCuenta& chart = clsPartidas::of(*year()).catalogo();
    QList<frmdlgCierreContable::AccountType> types;
    for (const auto& type : chart.TipoCuenta())
        types.append({type->TipoCuenta(), type->Descripcion(), type->Naturaleza()});
    SettingsStore settings(installPaths());
    frmdlgCierreContable dialog(
        types,
        [&chart](const QString& code) {
            // An unknown code fails just like an account whose TipoMovimiento is not "2".
            const auto account = chart.Item(code);
            return account && account->TipoMovimiento() == QStringLiteral("2");
        },
        settings, basMainSystem().gDefaultButton, owner());
    dialog.exec();
    YearCloseChoice choice;
    choice.accepted = dialog.choice;
    choice.liquidate = dialog.liquidate();
    choice.closeAndOpen = dialog.closeAndOpen();
    // The three accounts are filled in only when a liquidation was accepted; otherwise they keep
    // their initial values.
    if (choice.accepted && choice.liquidate) {
        choice.pyg = dialog.pyg();
        choice.profit = dialog.profit();
        choice.loss = dialog.loss();
    }
    // The closing checks the result types too: a type the liquidation found at zero wrote no entry.
    if (choice.accepted) {
        choice.creditType = dialog.creditType();
        choice.debitType = dialog.debitType();
    }
    return choice;
}

// Returns a position in years, not a year number, and -1 when the dialog is cancelled.
int CompanyPeriodHost::askSourceYear(const QList<int>& years)
{
    frmdlgCrearAnnos dialog(QDate::currentDate(), basMainSystem().gDefaultButton, owner());
    QStringList entries;
    for (int number : years)
        entries << QStringLiteral("Año ") + QString::number(number);
    // The working year holds its own masters already: Enter copies from the
    // latest year before it, else from the latest other one.
    const int working = currentYear().year;
    // Pairs compare by their first member, then by the year. With 2024 as the working year, 2022,
    // 2023, 2024 and 2025 rank {2,2022}, {2,2023}, {0,0} and {1,2025}, so 2023 at position 1 is
    // proposed.
    const auto rank = [working](int year) {
        return year == working ? std::pair{0, 0} : std::pair{year < working ? 2 : 1, year};
    };
    // An empty list gives -1, and the loop below then never uses it as an index.
    int proposed = int(years.size()) - 1;
    for (int i = 0; i < int(years.size()); ++i)
        if (rank(years.at(i)) > rank(years.at(proposed)))
            proposed = i;
    dialog.chooseAmong(QStringLiteral("Actualizar los maestros"), QStringLiteral("Elija desde donde"),
                       QStringLiteral("Actualizar"), entries, proposed);
    dialog.exec();
    // The position fits years because entries was filled from it one for one, in the same order.
    return dialog.Flag ? dialog.chosenPosition() : -1;
}

NewYearChoice CompanyPeriodHost::askNewYear()
{
    frmdlgCrearAnnos dialog(QDate::currentDate(), basMainSystem().gDefaultButton, owner());
    dialog.exec();
    // The year and the masters flag are returned after a cancel too; Flag tells whether they
    // count.
    return {dialog.Flag, dialog.chosenYear(), dialog.initialiseMasters()};
}

bool CompanyPeriodHost::ask(const QString& question)
{
    return prompter()->askNoFirst(question, QString());
}

void CompanyPeriodHost::inform(const QString& text)
{
    prompter()->message(text, QString(), Prompter::Icon::Information);
}

void CompanyPeriodHost::warn(const QString& text) { prompter()->message(text, QString(), Prompter::Icon::Warning); }

void CompanyPeriodHost::refuse(const QString& text)
{
    prompter()->message(text, QString(), Prompter::Icon::Critical);
}

void CompanyPeriodHost::showErrors(const QStringList& lines) { frmDlgShowError::showErrors(lines, owner()); }

// Calls must come in pairs: Qt stacks override cursors, so a missing setBusy(false) would leave
// the wait cursor in place.
void CompanyPeriodHost::setBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    holdOwner(busy);
    if (QProgressBar* bar = basMainSystem().gProgressBar) {
        // Running, with no end known, until the process counts its steps.
        bar->setRange(0, 0);
        bar->setVisible(busy);
        if (busy)
            bar->repaint();
    }
}

void CompanyPeriodHost::showProgress(int done, int total)
{
    QProgressBar* bar = basMainSystem().gProgressBar;
    if (!bar)
        return;
    // A total above zero turns the endless bar set by setBusy into a counted one.
    bar->setRange(0, total);
    bar->setValue(done);
    // The process takes no events: paint now.
    bar->repaint();
}

// Holds are not counted: one release enables the owner again, however many holds came before.
void CompanyPeriodHost::holdOwner(bool held)
{
    if (!owner())
        return;
    if (held) {
        // A dialog closed just before leaves the focus nowhere until the owner is active again.
        QWidget* focused = QApplication::focusWidget();
        // Falls back to the control the owner itself last gave the focus to.
        if (!focused || !owner()->isAncestorOf(focused))
            focused = owner()->focusWidget();
        // Only the first hold notes the control; a second one before the release must not replace
        // it.
        if (!m_focusWhileHeld && focused && owner()->isAncestorOf(focused))
            m_focusWhileHeld = focused;
        // Comes after the focus is noted, because disabling the window takes the focus from its
        // controls.
        owner()->setEnabled(false);
        return;
    }
    // Must come before the test below: a control inside a disabled window reads as disabled and
    // cannot take the focus.
    owner()->setEnabled(true);
    if (QWidget* focused = m_focusWhileHeld.data(); focused && focused->isVisible() && focused->isEnabled()) {
        // A window shown or closed while the process worked may have taken the
        // activation along: without it the focus would go nowhere.
        if (QWidget* window = focused->window(); !window->isActiveWindow())
            window->activateWindow();
        focused->setFocus(Qt::OtherFocusReason);
    }
    // Cleared even when the focus could not be given back, so the next hold notes a fresh control.
    m_focusWhileHeld = nullptr;
}

void CompanyPeriodHost::showWait(const QString& clip, const QString& message)
{
    // Held before the clip is shown, so the focus is noted before another window can take it.
    // stopWait goes the opposite way: clip first, owner last.
    holdOwner(true);
    frmShowWaitClip::showClip(clip);
    frmShowWaitClip::message(message);
}

void CompanyPeriodHost::stopWait()
{
    frmShowWaitClip::stopClip();
    holdOwner(false);
}

// Lists the notices first, then the error unless it was already shown. When neither leaves a line,
// no dialog opens.
void CompanyPeriodHost::showFailure(const ProcResult& result)
{
    QStringList lines = result.notices;
    if (result.error && !result.errorShown)
        lines.append(NvError::shownText(result.error->description()));
    if (!lines.isEmpty())
        showErrors(lines);
}

}  // namespace nv
