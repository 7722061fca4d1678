#pragma once

#include <QObject>
#include <memory>

namespace nv {

class clsAnno;
class clsEmpresa;
class clsUser;

// The optional user tracker, an outside component created by its name
// "KXQUsrTrk16.clsMain" when it is installed. The main window tells it each
// change of the current company or year.
class UserTracker : public QObject {
    Q_OBJECT

public:
    static const QString ComponentName;

    using QObject::QObject;

    virtual void Activate(const std::shared_ptr<clsEmpresa>& company, const std::shared_ptr<clsAnno>& year,
                          const std::shared_ptr<clsUser>& user) = 0;
};

// The tracker when its component is installed; none otherwise.
std::shared_ptr<UserTracker> createUserTracker();

}  // namespace nv
