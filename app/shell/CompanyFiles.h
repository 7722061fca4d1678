#pragma once

#include "platform/prompts/Prompter.h"

#include <QPointer>
#include <QString>
#include <QWidget>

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

    // Lists the file's users in the login window and repeats the login until
    // the company accepts one or the user leaves; the opened file goes first in
    // the recent-file list. A path that names no file does nothing.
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

    clsNorvanta& m_norvanta;
    RecentFiles& m_recent;
    QPointer<QWidget> m_owner;
};

}  // namespace nv
