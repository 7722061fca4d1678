#include "datalayer/company/clsAnno.h"

#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/company/YearCollections.h"
#include "datalayer/company/clsLockDates.h"
#include "runtime/NvError.h"
#include "platform/db/Connection.h"
#include "security/clsUserRoles.h"
#include "security/clsUsers.h"

namespace nv {

std::shared_ptr<clsAnno> clsAnno::create()
{
    std::shared_ptr<clsAnno> year(new clsAnno());
    year->m_lockDates->connect(*year);
    return year;
}

clsAnno::clsAnno()
    : m_collections(yearcollections::createAll()),
      m_lockDates(std::make_shared<clsLockDates>())
{
}

clsAnno::~clsAnno() = default;

bool clsAnno::ROM(int xIndex) const
{
    return xIndex >= 1 && xIndex <= static_cast<int>(m_rom.size()) && m_rom[static_cast<size_t>(xIndex - 1)];
}

void clsAnno::setROM(int xIndex, bool value)
{
    if (xIndex >= 1 && xIndex <= static_cast<int>(m_rom.size()))
        m_rom[static_cast<size_t>(xIndex - 1)] = value;
}

bool clsAnno::connectCollections()
{
    for (const auto& collection : m_collections)
        if (!collection->connectToYear(*this))
            return false;
    return true;
}

void clsAnno::refreshCollections()
{
    for (const auto& collection : m_collections)
        collection->refreshRows();
}

void clsAnno::prepareForWork()
{
    for (const auto& collection : m_collections)
        collection->prepareForWork();
}

QList<YearCollection*> clsAnno::yearCollections() const
{
    QList<YearCollection*> collections;
    for (const auto& collection : m_collections)
        collections.append(collection.get());
    return collections;
}

void clsAnno::close()
{
    if (m_connection)
        m_connection->close();
    m_connection.reset();
}

std::shared_ptr<clsUser> clsAnno::loggedUser() const
{
    const clsEmpresa* company = m_annos ? m_annos->Empresa() : nullptr;
    return company ? company->User() : nullptr;
}

UserRights clsAnno::loggedRights() const
{
    if (writingAsSystem())
        return {true, true, true};
    return m_heldRights ? *m_heldRights : storedRights();
}

UserRights clsAnno::storedRights() const
{
    const clsEmpresa* company = m_annos ? m_annos->Empresa() : nullptr;
    return company ? company->StoredRights() : UserRights{};
}

clsAnno::RightsHeld::RightsHeld(clsAnno& year) : m_year(year), m_before(year.m_heldRights)
{
    m_year.m_heldRights = m_year.storedRights();
}

clsAnno::RightsHeld::~RightsHeld()
{
    m_year.m_heldRights = m_before;
}

QString clsAnno::companySetting(const QString& section, const QString& property,
                               const QString& defaultValue) const
{
    const clsEmpresa* company = m_annos ? m_annos->Empresa() : nullptr;
    return company ? company->GlobalPropertyGet(section, property, defaultValue) : defaultValue;
}

bool clsAnno::keyedRoleRefused(KeyedRoleAction action, const QString& role, const QString& keyword,
                               const QStringList& keys) const
{
    const clsEmpresa* company = m_annos ? m_annos->Empresa() : nullptr;
    if (!company)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsAnno.roleRefused"));
    if (writingAsSystem())
        return false;
    bool refused = true;
    switch (action) {
    case KeyedRoleAction::Add:
        company->RolRequestAdd(role, refused, keyword, keys);
        break;
    case KeyedRoleAction::Update:
        company->RolRequestUpdate(role, refused, keyword, keys);
        break;
    case KeyedRoleAction::Remove:
        company->RolRequestRemove(role, refused, keyword, keys);
        break;
    case KeyedRoleAction::Void:
        company->RolRequestAnular(role, refused, keyword, keys);
        break;
    }
    return refused;
}

bool clsAnno::roleRequestsDisabled() const
{
    const clsEmpresa* company = m_annos ? m_annos->Empresa() : nullptr;
    return company && company->Users() && company->Users()->UserRoles().RequestDisabled();
}

bool clsAnno::roleRefused(RoleAction action, const QString& role) const
{
    switch (action) {
    case RoleAction::Add:
        return keyedRoleRefused(KeyedRoleAction::Add, role, {}, {});
    case RoleAction::Update:
        return keyedRoleRefused(KeyedRoleAction::Update, role, {}, {});
    case RoleAction::Remove:
        break;
    }
    return keyedRoleRefused(KeyedRoleAction::Remove, role, {}, {});
}

bool clsAnno::dayClosed(const QDate& day) const
{
    return m_lockDates->IsLock(day);
}

}  // namespace nv
