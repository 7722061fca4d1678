#pragma once

#include "datalayer/company/DataFiles.h"
#include "datalayer/company/clsEmpresa.h"
#include "platform/db/Connection.h"
#include "testsupport/DataFixtures.h"

#include <QDate>
#include <gtest/gtest.h>

namespace nv::test {

inline const QString Supervisor = QStringLiteral("Supervisor");

// A company file made for the test and a company object to open it with.
class CompanyOpening : public testing::Test {
protected:
    CompanyOpening() : m_path(m_installation.dataFile(QStringLiteral("Empresa.nv1")))
    {
        TestCompany::createFile(m_installation.paths(), m_path);
    }

    std::shared_ptr<clsEmpresa> open(const QString& user = Supervisor,
                                     const QString& password = TestInstallation::InitialPassword) const
    {
        const auto company = clsEmpresa::create(m_installation.paths());
        return company->OpenEmpresa(m_path, user, password);
    }
    QString yearPath() const { return datafiles::yearFilePath(m_path, QString::number(QDate::currentDate().year())); }
    void onCompany(const QString& sql) const { inspect(m_path)->executeScript(sql); }
    void onYear(const QString& sql) const { inspect(yearPath())->executeScript(sql); }
    QString lastEvent() const
    {
        return scalar(*inspect(m_path),
                            QStringLiteral("SELECT \"User\" || ':' || Event FROM UserHistory ORDER BY rowid DESC"))
            .toString();
    }
    qint64 historyRows() const { return rowCount(*inspect(m_path), QStringLiteral("UserHistory")); }

    TestInstallation m_installation;
    QString m_path;
};

}  // namespace nv::test
