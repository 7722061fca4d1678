#pragma once

#include "datalayer/frame/YearContext.h"

#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace nv {

class clsAnnos;
class clsLockDates;

// One opened working year: its year file, its twelve read-only month flags and
// the collections of the year. The data classes of the year reach the
// connection, the logged-in user, the role requests, the read-only months and
// the closed days through it (YearContext), and through it only the company
// that owns the year.
class clsAnno : public YearContext, public std::enable_shared_from_this<clsAnno> {
public:
    // A year not yet opened: no connection, every month writable, one
    // collection of each installed kind created and the closed-day list
    // connected to the year.
    static std::shared_ptr<clsAnno> create();
    ~clsAnno() override;
    clsAnno(const clsAnno&) = delete;
    clsAnno& operator=(const clsAnno&) = delete;

    const QString& FileName() const { return m_fileName; }
    void setFileName(const QString& value) { m_fileName = value; }
    qint16 Year() const { return m_year; }
    void setYear(qint16 value) { m_year = value; }
    // Month 1..12 is read-only; another month reads false and its writes are ignored.
    bool ROM(int xIndex) const;
    void setROM(int xIndex, bool value);

    // The year file (one handle serves as connection and database).
    const std::shared_ptr<db::Connection>& Connection() const { return m_connection; }
    void setConnection(std::shared_ptr<db::Connection> value) { m_connection = std::move(value); }
    const std::shared_ptr<db::Connection>& Database() const { return m_connection; }

    const std::shared_ptr<clsLockDates>& LockDates() const { return m_lockDates; }

    // The years list that opened this year (non-owning).
    clsAnnos* Annos() const { return m_annos; }
    void setAnnos(clsAnnos* value) { m_annos = value; }

    // Connects the year's collections in the order installed (the journal
    // entries, the documents with the year's masters and counters, the
    // multi-document bundles); false at the first that cannot connect.
    bool connectCollections();
    // Reads the rows of the year's collections again.
    void refreshCollections();
    // The company is opened for work with this year.
    void prepareForWork();
    // Closes the year file for every holder and releases the collections.
    void close();

    // The logged-in user's rights as read when it is made, for a run of writes
    // that reads them once instead of once a write (a group of imported
    // documents); a right changed meanwhile counts from the next run.
    class RightsHeld {
    public:
        explicit RightsHeld(clsAnno& year);
        ~RightsHeld();
        RightsHeld(const RightsHeld&) = delete;
        RightsHeld& operator=(const RightsHeld&) = delete;

    private:
        clsAnno& m_year;
        std::optional<UserRights> m_before;
    };

    std::shared_ptr<db::Connection> yearConnection() const override { return m_connection; }
    std::shared_ptr<clsUser> loggedUser() const override;
    UserRights loggedRights() const override;
    bool roleRefused(RoleAction action, const QString& role) const override;
    bool keyedRoleRefused(KeyedRoleAction action, const QString& role, const QString& keyword,
                          const QStringList& keys) const override;
    bool roleRequestsDisabled() const override;
    int workingYear() const override { return m_year; }
    bool monthReadOnly(int month) const override { return ROM(month); }
    bool dayClosed(const QDate& day) const override;
    QList<YearCollection*> yearCollections() const override;
    QString companySetting(const QString& section, const QString& property,
                           const QString& defaultValue) const override;

private:
    clsAnno();
    // The rights the company file gives the logged-in user now.
    UserRights storedRights() const;

    QString m_fileName;
    qint16 m_year = 0;
    std::array<bool, 12> m_rom{};
    std::shared_ptr<db::Connection> m_connection;
    std::vector<std::shared_ptr<YearCollection>> m_collections;
    std::shared_ptr<clsLockDates> m_lockDates;
    clsAnnos* m_annos = nullptr;
    std::optional<UserRights> m_heldRights;
};

}  // namespace nv
