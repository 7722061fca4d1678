/*
 * Holds the process-wide slot of the start and login windows and asks the first-start question
 * with a message box. Callers reach whichever windows are installed through shellDialogs().
 */
#include "app/shell/ShellDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace nv {

namespace {

ServiceSlot<ShellDialogs>& slot()
{
    // Made on first use, so the slot is ready even for code that runs during static
    // initialization.
    static ServiceSlot<ShellDialogs> dialogs;
    return dialogs;
}

}  // namespace

// The class stays abstract, since loginWindow is left to the classes that derive from it.
ShellDialogs::FirstStart QtShellDialogs::firstStart(QWidget* owner)
{
    QMessageBox box(owner);
    box.setWindowTitle(QApplication::applicationName());
    box.setIcon(QMessageBox::Question);
    box.setText(QStringLiteral("No hay ninguna empresa abierta."));
    box.setInformativeText(QStringLiteral("Puede abrir una empresa existente o crear una nueva."));
    QPushButton* open = box.addButton(QStringLiteral("&Abrir empresa..."), QMessageBox::AcceptRole);
    QPushButton* create = box.addButton(QStringLiteral("C&rear empresa..."), QMessageBox::ActionRole);
    QPushButton* leave = box.addButton(QStringLiteral("&Salir"), QMessageBox::RejectRole);
    box.setDefaultButton(open);
    // Escape and closing the box count as this button, so both end in the final return.
    box.setEscapeButton(leave);
    box.exec();
    if (box.clickedButton() == open)
        return FirstStart::OpenExisting;
    if (box.clickedButton() == create)
        return FirstStart::CreateNew;
    return FirstStart::Leave;
}

std::shared_ptr<ShellDialogs> shellDialogs()
{
    return slot().get();
}

std::shared_ptr<ShellDialogs> setShellDialogs(std::shared_ptr<ShellDialogs> dialogs)
{
    return slot().exchange(std::move(dialogs));
}

}  // namespace nv
