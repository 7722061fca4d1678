#pragma once

#include "runtime/KeyedList.h"

#include <QString>
#include <memory>

namespace nv {

namespace db {
class Connection;
}
class clsAnno;
class clsEmpresa;
class clsUser;

// The working years a company object has opened (keyed "i" + year, in the
// order they were added), with the operations that open and create year files
// and store the read-only months back into the company file.
class clsAnnos {
public:
    using AnnoPtr = std::shared_ptr<clsAnno>;

    clsAnnos();
    ~clsAnnos();
    clsAnnos(const clsAnnos&) = delete;
    clsAnnos& operator=(const clsAnnos&) = delete;

    // Texts for the year-creation window; emptied at every CreateAnnos.
    const KeyedList<QString>& Errors() const { return m_errors; }

    // Adds under "i" + its year; a second year of the same number raises 457.
    void add(const AnnoPtr& xItem);
    int Count() const { return m_items.count(); }
    // The year of the key ("i2005"); none for a key that is not there (reported, not raised).
    AnnoPtr Item(const QString& xItem) const;
    // The year at a position from 1; another position is reported and raises 9.
    AnnoPtr Item(int position) const;
    // Takes the year out of the list without closing it; a missing key raises 0x8004020e.
    void Remove(const QString& xItem);
    void Remove(int position);

    using const_iterator = KeyedList<AnnoPtr>::const_iterator;
    const_iterator begin() const { return m_items.begin(); }
    const_iterator end() const { return m_items.end(); }

    // Opens the year file of `xAnno` beside the company file `xFile` and
    // connects the year's collections; the year is not added to the list. None
    // (and the file closed again) when a collection cannot connect; failures to
    // open the file reach the caller.
    AnnoPtr OpenAnnos(const QString& xFile, const QString& xAnno, const QString& xconn,
                      const std::shared_ptr<clsUser>& xUser);
    // Builds the year file of `xAnno` (four digits) and its Annos row through
    // `xconn`, carrying the masters of the latest year when `xCarry`; true, or
    // raises. Needs the logged-in user's edit right. A failure, or a kill at
    // any moment, leaves no year listed and no new file under the year's name;
    // a year file the company does not list is kept aside under a stamped name.
    bool CreateAnnos(const QString& xFile, const QString& xAnno, db::Connection& xconn, bool xCarry = false);
    // Refreshes the journal entries and the documents of the year; always false.
    bool Refresh(const AnnoPtr& xAnno);
    // Stores the read-only months of every opened year in Annos, when the
    // logged-in user has the edit right; always false.
    bool SetReadOnly();
    // Reads the read-only months of every opened year again from the company
    // file (another workstation may have changed them since the years opened).
    void ReloadMonths();

    // The company that owns the list (non-owning; set by the company object).
    clsEmpresa* Empresa() const { return m_empresa; }
    void setEmpresa(clsEmpresa* value) { m_empresa = value; }

private:
    // The company's own creation makes its first year before anyone is logged in.
    friend class clsEmpresa;
    bool createYear(const QString& xFile, const QString& xAnno, db::Connection& xconn, bool xCarry);
    static QString keyOf(qint16 year);
    void readMonths(clsAnno& year) const;

    KeyedList<AnnoPtr> m_items;
    KeyedList<QString> m_errors;
    clsEmpresa* m_empresa = nullptr;
    std::shared_ptr<clsUser> m_user;
};

}  // namespace nv
