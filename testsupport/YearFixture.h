#pragma once

#include "testsupport/ErrorOf.h"

#include "datalayer/frame/YearContext.h"
#include "runtime/NvError.h"
#include "platform/db/Command.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "security/clsUser.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <array>
#include "testsupport/QtPrinters.h"

#include <gtest/gtest.h>
#include <memory>

namespace nv::test {

// A working year as the data classes see it: its connection, the logged-in
// user, role requests refused by "<action>:<role>", read-only months and
// closed days and the year's collections. Every role request asked is recorded.
class FakeYear : public YearContext {
public:
    std::shared_ptr<db::Connection> connection;
    std::shared_ptr<clsUser> user;
    QSet<QString> refusedRoles;  // "Add:Marcas", "Update:Marcas", "Remove:Marcas"
    mutable QStringList roleRequests;
    std::array<bool, 13> readOnlyMonths{};
    QSet<QDate> closedDays;
    QList<YearCollection*> collections;
    QHash<QString, QString> settings;  // "Section/Property" -> value
    int year = 0;  // the working year's number; 0 for none
    bool requestsDisabled = false;  // the company's role requests switched off

    bool roleRequestsDisabled() const override { return requestsDisabled; }

    int workingYear() const override { return year; }

    std::shared_ptr<db::Connection> yearConnection() const override { return connection; }
    std::shared_ptr<clsUser> loggedUser() const override { return user; }
    // The fake user's object stands for its stored row.
    UserRights loggedRights() const override;
    bool roleRefused(RoleAction action, const QString& role) const override;
    // Recorded as "<action>:<role>:<keyword>:<keys joined by ','>"; refused when
    // "<action>:<role>" or "<action>:<role>:<keyword>" is among refusedRoles.
    bool keyedRoleRefused(KeyedRoleAction action, const QString& role, const QString& keyword,
                          const QStringList& keys) const override;
    bool monthReadOnly(int month) const override { return month >= 1 && month <= 12 && readOnlyMonths[month]; }
    bool dayClosed(const QDate& day) const override { return closedDays.contains(day); }
    QList<YearCollection*> yearCollections() const override { return collections; }
    QString companySetting(const QString& section, const QString& property,
                           const QString& defaultValue) const override
    {
        return settings.value(section + QLatin1Char('/') + property, defaultValue);
    }
};

// A temporary encrypted year file with the tables the data classes use, a
// fake year on it with a user who has every right, and a recording error reporter.
class YearTest : public ::testing::Test {
protected:
    YearTest();

    // Another connection to the same file, as another workstation has.
    std::shared_ptr<db::Connection> otherWorkstation() const;
    void exec(const QString& sql) const { m_year.connection->executeScript(sql); }
    int count(const QString& sqlCount) const;
    QString text(const QString& sqlOneValue) const;
    const QList<RecordingErrorReporter::Report>& reports() const { return m_reporter->reports(); }

    template <class F>
    static NvError errorOf(F&& call)
    {
        return nv::test::errorOf(std::forward<F>(call));
    }

    QTemporaryDir m_dir;
    FakeYear m_year;
    std::shared_ptr<RecordingErrorReporter> m_reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reporter};
};

}  // namespace nv::test
