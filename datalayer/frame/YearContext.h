#pragma once

#include "security/SecurityTypes.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QString>
#include <memory>

namespace nv {

class clsUser;
namespace db {
class Connection;
}

class YearContext;

// A collection the working year holds for its whole life beside its closed
// days (the journal, the documents, ...). The data libraries above the company
// install the kinds every year creates; the year creates them when it is made,
// connects them in the order installed when it opens, and refreshes them.
class YearCollection {
public:
    virtual ~YearCollection() = default;
    // Connects to the opened year; false (the failure reported) when it cannot.
    virtual bool connectToYear(YearContext& year) = 0;
    // Reads the collection's rows again.
    virtual void refreshRows() {}
    // The company is opened for work with this year: put in place the rows
    // the collection relies on.
    virtual void prepareForWork() {}
};

// The parent a data collection is connected to: the working year itself or a
// collection of the year (a document collection connects its master
// collections with itself as parent). Every collection reaches its year, and
// through it the company's user and role requests, by this chain only.
class DataParent {
public:
    virtual ~DataParent() = default;
    virtual YearContext& yearContext() = 0;
};

// The write a role request is asked for.
enum class RoleAction { Add, Update, Remove };
// The writes a keyed role request is asked for: documents are also voided.
enum class KeyedRoleAction { Add, Update, Remove, Void };

// What the data classes of a working year ask of it. The working year
// (clsAnno) implements it; it answers for the company that owns the year,
// never for the company opened last.
class YearContext : public DataParent {
public:
    YearContext& yearContext() override { return *this; }

    // The open connection to the year file; none while the year is not open.
    virtual std::shared_ptr<db::Connection> yearConnection() const = 0;
    // The logged-in user of the company that owns the year; none when nobody is logged in.
    virtual std::shared_ptr<clsUser> loggedUser() const = 0;
    // The rights stored for that user (never those of a user object, which a caller may change).
    virtual UserRights loggedRights() const = 0;
    // The company's role request for the logged-in user on `role` (a table's
    // role name such as "Marcas"), with no keyword and no keys: true when REFUSED.
    virtual bool roleRefused(RoleAction action, const QString& role) const = 0;
    // The company's role request for `role` with a keyword (a document type)
    // and record keys ("Bodega=01"): true when REFUSED. A year that keeps no
    // keyed roles answers as roleRefused (a void as an update).
    virtual bool keyedRoleRefused(KeyedRoleAction action, const QString& role, const QString& keyword,
                                  const QStringList& keys) const
    {
        Q_UNUSED(keyword);
        Q_UNUSED(keys);
        switch (action) {
        case KeyedRoleAction::Add:
            return roleRefused(RoleAction::Add, role);
        case KeyedRoleAction::Remove:
            return roleRefused(RoleAction::Remove, role);
        case KeyedRoleAction::Update:
        case KeyedRoleAction::Void:
            break;
        }
        return roleRefused(RoleAction::Update, role);
    }
    // The company's role requests are switched off for everyone.
    virtual bool roleRequestsDisabled() const { return false; }
    // The year's number; 0 when it has none (then no date is outside it).
    virtual int workingYear() const { return 0; }
    // The month (1..12) is read-only; other months never are.
    virtual bool monthReadOnly(int month) const = 0;
    // The day is a closed day of the year (its clsLockDates answers IsLock).
    virtual bool dayClosed(const QDate& day) const = 0;
    // The collections the year holds, in the order they connect.
    virtual QList<YearCollection*> yearCollections() const = 0;
    // A company setting (section and property of its settings), or the default
    // when it is not set; a year without a company answers the default.
    virtual QString companySetting(const QString& section, const QString& property,
                                   const QString& defaultValue) const
    {
        Q_UNUSED(section);
        Q_UNUSED(property);
        return defaultValue;
    }

    // The year writes its own built-in rows (see SystemWrites).
    bool writingAsSystem() const { return m_systemWrites > 0; }

private:
    friend class SystemWrites;
    mutable int m_systemWrites = 0;
};

// While one lives, the year's writes are the system's own (the built-in rows
// it installs when it opens): they need neither the logged-in user's rights
// nor a role, so a user who may only read can still open the company.
class SystemWrites {
public:
    explicit SystemWrites(const YearContext& year) : m_year(year) { ++m_year.m_systemWrites; }
    ~SystemWrites() { --m_year.m_systemWrites; }
    SystemWrites(const SystemWrites&) = delete;
    SystemWrites& operator=(const SystemWrites&) = delete;

private:
    const YearContext& m_year;
};

// The year's collection of class T; none when the year holds none.
template <class T>
T* findYearCollection(const YearContext& year)
{
    for (YearCollection* collection : year.yearCollections())
        if (auto* typed = dynamic_cast<T*>(collection))
            return typed;
    return nullptr;
}

}  // namespace nv
