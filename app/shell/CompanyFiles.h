#pragma once

#include "platform/prompts/Prompter.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

namespace nv {

class clsNorvanta;
class RecentFiles;

// The procedures that bring a company file into the program: opening one
// through the login, creating one, choosing one, repairing one, and the offer
// of a start that has no company open. Failures go to the error service.
class CompanyFiles {
public:
    static const QString Filter;

    CompanyFiles(clsNorvanta& norvanta, RecentFiles& recent, QWidget* owner);

    // How an open company is made current (by its entry's ID): the main window
    // lets unsaved work settle first. Without one, SetDefaultA makes it current
    // with its first year.
    using CompanyChooser = std::function<void(qint16 id)>;
    void setCompanyChooser(CompanyChooser chooser) { m_chooseCompany = std::move(chooser); }

    // Lists the file's users in the login window and repeats the login until
    // the company accepts one or the user leaves; the opened file goes first in
    // the recent-file list. A path that names no file does nothing. A file that
    // is already open is not opened again: its company is chosen, without a login.
    void OpenCompanyFile(const QString& path);
    // Asks where to make a new company file, makes it (the wait window meanwhile)
    // and opens it through the login.
    void CreateCompany();
    // An existing company file chosen by the user; "" when cancelled.
    QString ChooseCompanyFile();
    // Repairs a chosen company file with its year files and tells the result;
    // a cancelled choice does nothing.
    void RepairCompanyFile();
    // While no company is open: offers to open an existing company file, to
    // create one, or to leave. False when the user leaves.
    bool offerFirstCompany();

    // Where the company-file dialogs start: the data folder when it is set
    // and exists, else the user's home folder.
    static QString startFolder();

private:
    Prompter::FileDialog fileDialog(const QString& title) const;
    bool companyOpen() const;
    void chooseOpenCompany(qint16 id);

    clsNorvanta& m_norvanta;
    RecentFiles& m_recent;
    QPointer<QWidget> m_owner;
    CompanyChooser m_chooseCompany;
};

}  // namespace nv
