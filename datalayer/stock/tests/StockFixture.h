#pragma once

#include "datalayer/stock/clsArticulos.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "testsupport/DataFixtures.h"
#include "testsupport/ErrorOf.h"
#include "testsupport/QtPrinters.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace nv::test {

// The same working year seen from another workstation: its own handle on the year file.
class OtherWorkstation : public YearContext {
public:
    explicit OtherWorkstation(YearContext& year);
    std::shared_ptr<db::Connection> yearConnection() const override { return m_connection; }
    std::shared_ptr<clsUser> loggedUser() const override { return m_year.loggedUser(); }
    UserRights loggedRights() const override { return m_year.loggedRights(); }
    bool roleRefused(RoleAction action, const QString& role) const override { return m_year.roleRefused(action, role); }
    bool monthReadOnly(int month) const override { return m_year.monthReadOnly(month); }
    bool dayClosed(const QDate& day) const override { return m_year.dayClosed(day); }
    QList<YearCollection*> yearCollections() const override { return {}; }
    QString companySetting(const QString& section, const QString& property,
                           const QString& defaultValue) const override
    {
        return m_year.companySetting(section, property, defaultValue);
    }

private:
    YearContext& m_year;
    std::shared_ptr<db::Connection> m_connection;
};

// A temporary company with its year, the year's articles connected, and a
// recording error reporter for what the articles report.
class StockTest : public ::testing::Test {
protected:
    StockTest();

    db::Connection& conn() const { return m_company.yearConnection(); }
    void exec(const QString& sql) const;
    qint64 number(const QString& sqlOneValue) const;
    QString text(const QString& sqlOneValue) const;
    clsUser& user() const;
    const QList<RecordingErrorReporter::Report>& reports() const { return m_reporter->reports(); }

    // A new article stored through the collection.
    ArticuloPtr addArticle(const QString& codigo, const QString& nombre = QStringLiteral("Articulo"));
    // A warehouse stored through the collection.
    void addWarehouse(const QString& codigo);

    TestInstallation m_installation;
    TestCompany m_company{m_installation};
    std::shared_ptr<RecordingErrorReporter> m_reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reporter};
    clsArticulos m_articulos;
};

}  // namespace nv::test
