/*
 * Holds the collections of one working year and answers for the company that the year belongs to.
 * create makes the year and connects its lock dates, while the other three collections wait for
 * connectCollections. Questions about user, settings and roles go up through m_annos to the
 * company; without one, the user is null and a setting is its default, but a role request throws.
 */
#include "datalayer/clsAnno.h"

#include "datalayer/clsAnnos.h"
#include "datalayer/clsEmpresa.h"
#include "datalayer/clsLockDates.h"
#include "datalayer/clsPartidas.h"
#include "datalayer/clsTMTransacciones.h"
#include "datalayer/clsTransacciones.h"
#include "runtime/NvError.h"
#include "platform/db/Connection.h"

namespace nv {

std::shared_ptr<clsAnno> clsAnno::create()
{
    std::shared_ptr<clsAnno> year(new clsAnno());
    // The lock dates take the year by reference, so they are connected once the object is
    // complete.
    year->m_lockDates->connect(*year);
    return year;
}

clsAnno::clsAnno()
    : m_transacciones(std::make_shared<clsTransacciones>()),
      m_tmTransacciones(std::make_shared<clsTMTransacciones>()),
      m_partidas(std::make_shared<clsPartidas>()),
      m_lockDates(std::make_shared<clsLockDates>())
{
}

clsAnno::~clsAnno() = default;

bool clsAnno::ROM(int xIndex) const
{
    // Indexes start at 1, so index 1 reads element 0; one outside the array reads as false, and
    // setROM ignores it.
    return xIndex >= 1 && xIndex <= static_cast<int>(m_rom.size()) && m_rom[static_cast<size_t>(xIndex - 1)];
}

void clsAnno::setROM(int xIndex, bool value)
{
    if (xIndex >= 1 && xIndex <= static_cast<int>(m_rom.size()))
        m_rom[static_cast<size_t>(xIndex - 1)] = value;
}

bool clsAnno::connectCollections()
{
    // The first failure stops the chain. A later call passes the journal entries at once if they
    // are already connected and tries the rest again.
    return m_partidas->connect(*this) && m_transacciones->connect(*this) && m_tmTransacciones->connect(*this);
}

void clsAnno::close()
{
    // Closed explicitly, because a reset alone would leave the connection open for anyone else who
    // shares it. A second call finds no connection and does nothing.
    if (m_connection)
        m_connection->close();
    m_connection.reset();
}

std::shared_ptr<clsUser> clsAnno::loggedUser() const
{
    const clsEmpresa* company = m_annos ? m_annos->Empresa() : nullptr;
    return company ? company->User() : nullptr;
}

QString clsAnno::companySetting(const QString& section, const QString& property,
                               const QString& defaultValue) const
{
    const clsEmpresa* company = m_annos ? m_annos->Empresa() : nullptr;
    return company ? company->GlobalPropertyGet(section, property, defaultValue) : defaultValue;
}

bool clsAnno::roleRefused(RoleAction action, const QString& role) const
{
    const clsEmpresa* company = m_annos ? m_annos->Empresa() : nullptr;
    if (!company)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsAnno.roleRefused"));
    // Starts as refused, so a role passes only when the company's answer clears the flag.
    bool refused = true;
    switch (action) {
    case RoleAction::Add:
        company->RolRequestAdd(role, refused, {});
        break;
    case RoleAction::Update:
        company->RolRequestUpdate(role, refused, {});
        break;
    case RoleAction::Remove:
        company->RolRequestRemove(role, refused, {});
        break;
    }
    return refused;
}

bool clsAnno::dayClosed(const QDate& day) const
{
    return m_lockDates->IsLock(day);
}

}  // namespace nv
