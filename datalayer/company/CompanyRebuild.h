#pragma once

#include "datalayer/company/DataFiles.h"
#include "datalayer/company/SchemaFile.h"
#include "platform/files/PresenceLock.h"

#include <QList>
#include <QString>
#include <vector>

namespace nv {

namespace db {
class Connection;
}

// The schema upgrade of a company file and its year files. build() rebuilds
// every file from the schema file into a work file beside it and copies its
// rows; swap() then puts all work files in place together, keeping each old
// file under its path + "_" + stamp. Until swap() has succeeded nothing of the
// user's files has changed, and the work files are deleted when the object goes.
class CompanyRebuild {
public:
    struct Versions {
        float schema = 0;       // written as DBFVersion
        float queries = 0;      // QDFVersion
        float customQueries = 0;  // CustomQDFVer, when Custom.QDF is there
    };

    CompanyRebuild(SchemaFile schema, QString resourceDir, QString password, Versions versions);
    ~CompanyRebuild();
    CompanyRebuild(const CompanyRebuild&) = delete;
    CompanyRebuild& operator=(const CompanyRebuild&) = delete;

    // Rebuilds from the company file open in `company`, which the caller holds
    // alone. Each year file of its Annos rows that exists is locked for the
    // upgrade: one another workstation holds raises a lock conflict.
    void build(db::Connection& company);
    // Puts the work files in place, all or none; raises when a file cannot be renamed.
    void swap();

    // The work file that replaces each file, in build order (company file first).
    struct Replacement {
        QString target;
        QString work;
    };
    const QList<Replacement>& replacements() const { return m_replacements; }

private:
    void buildCompanyFile(db::Connection& company);
    void buildYearFile(const QString& yearPath);

    SchemaFile m_schema;
    QString m_resourceDir;
    QString m_password;
    Versions m_versions;
    datafiles::MadeFiles m_made;
    std::vector<files::PresenceLock> m_yearLocks;
    QList<Replacement> m_replacements;
};

}  // namespace nv
