#pragma once

#include "runtime/Value.h"
#include "platform/install/InstallPaths.h"
#include "security/SecurityTypes.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace nv {

class clsAnno;
class clsEmpresa;
namespace db {
class Connection;
}

namespace test {

// A temporary installation for data-layer tests, installed as the process's
// install paths while it lives (every working year holds the journal and the
// documents, as in the program): a resource folder holding copies of the
// program's schema file (Norvanta.INI) and query file (Norvanta.QDF) from the
// build, a configuration folder with the installation's secrets, a state
// folder, and a data folder for company files.
class TestInstallation {
public:
    static const QString DatabasePassword;
    static const QString InitialPassword;

    // `initialPassword` empty: the installation keeps none (creating a company asks for it).
    explicit TestInstallation(const QString& initialPassword = InitialPassword);
    ~TestInstallation();
    TestInstallation(const TestInstallation&) = delete;
    TestInstallation& operator=(const TestInstallation&) = delete;

    const InstallPaths& paths() const { return m_paths; }
    QString dataDir() const;
    // A path in the data folder.
    QString dataFile(const QString& name) const;
    QString resourceFile(const QString& name) const { return m_paths.resourceFile(name); }
    QString schemaFile() const { return resourceFile(QStringLiteral("Norvanta.INI")); }

    // Changes one key of the schema file copy (for example GENERAL / Version).
    void setSchemaValue(const QString& section, const QString& key, const QString& value) const;
    // Writes a query file of the resource folder (Norvanta.QDF or Custom.QDF)
    // holding exactly these queries, in order.
    void writeQueryFile(const QString& name, const QList<std::pair<QString, QString>>& queries) const;

private:
    QTemporaryDir m_root;
    InstallPaths m_paths;
    InstallPaths m_previous;
};

// A company made for a test through clsEmpresa::Create, then opened with the
// first user "Supervisor", with the working year of the current calendar year.
// Closed when the fixture goes.
class TestCompany {
public:
    explicit TestCompany(const TestInstallation& installation, const QString& fileName = QStringLiteral("Empresa.nv1"));
    ~TestCompany();
    TestCompany(const TestCompany&) = delete;
    TestCompany& operator=(const TestCompany&) = delete;

    clsEmpresa& company() const { return *m_company; }
    const std::shared_ptr<clsEmpresa>& companyPtr() const { return m_company; }
    const QString& path() const { return m_path; }
    // The opened working year of the current calendar year.
    clsAnno& year() const;
    db::Connection& yearConnection() const;
    db::Connection& companyConnection() const;
    // Stores these rights in the row of the logged-in user: the rights every write checks.
    void storeRights(const UserRights& rights) const;

    // Creates the company file (not opened) and its year file at `path` through
    // clsEmpresa::Create. A company made before in this process with the same
    // resource files, secrets and file name is copied instead.
    static void createFile(const InstallPaths& paths, const QString& path);

private:
    QString m_path;
    std::shared_ptr<clsEmpresa> m_company;
};

// A template for QTemporaryDir: a folder in memory when the system offers one,
// because the database files of tests are synced at every commit.
QString temporaryTemplate();

// A connection to a company or year file of a test, for looking at its rows:
// a handle of its own that holds no presence lock (it never stops an upgrade or
// a compaction). Close it before the file is renamed or deleted.
std::shared_ptr<db::Connection> inspect(const QString& path);
// A year file opened as another workstation opens it: a connection of its own
// that waits for a writer as long as the program waits on a year file.
std::shared_ptr<db::Connection> openYearAsWorkstation(const QString& path);
// The first column of the first row of a query without parameters.
Value scalar(db::Connection& connection, const QString& sql);
// Runs statements without parameters on the connection (for tests that
// reach no database header of their own).
void runScript(db::Connection& connection, const QString& script);
// The first column of every row of a query without parameters on the file
// at `path` (through inspect, closed again), as text.
QStringList column(const QString& path, const QString& sql);
// The same on an open connection, inside whatever it holds open.
QStringList column(db::Connection& connection, const QString& sql);
qint64 rowCount(db::Connection& connection, const QString& table);
// The writes committed through the connection so far: equal counts, nothing stored through it in between
// (for tests that reach no database header of their own).
qint64 ownCommits(db::Connection& connection);

}  // namespace test
}  // namespace nv
