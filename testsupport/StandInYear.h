#pragma once

#include "datalayer/frame/YearContext.h"

#include <QSet>
#include <QString>
#include <memory>

namespace nv {

class clsAnno;
class clsUser;

namespace test {

// A year as another workstation or a restricted user sees it: the connection,
// user and role answers may differ from the working year it stands for.
class StandInYear : public YearContext {
public:
    explicit StandInYear(clsAnno& year) : m_year(year) {}

    std::shared_ptr<db::Connection> connection;  // none: the year's own
    std::shared_ptr<clsUser> user;               // none: the company's logged-in user
    QSet<QString> refusedRoles;                  // "Add:Partidas", "Update:Catalogo", ...

    std::shared_ptr<db::Connection> yearConnection() const override;
    std::shared_ptr<clsUser> loggedUser() const override;
    UserRights loggedRights() const override;
    bool roleRefused(RoleAction action, const QString& role) const override;
    bool monthReadOnly(int month) const override;
    bool dayClosed(const QDate& day) const override;
    QList<YearCollection*> yearCollections() const override;

private:
    clsAnno& m_year;
};

}  // namespace test
}  // namespace nv
