#pragma once

#include "datalayer/documents/clsTransaccion.h"
#include "platform/errors/ErrorReporter.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "testsupport/DataFixtures.h"

#include <gtest/gtest.h>

namespace nv {
class clsTransacciones;
class clsSincExport;
}

namespace nv::test {

// Two companies of one installation (shared secrets) and one NIT: a branch
// "Sucursal" with the branch code "02" and a head office "Central", both with
// the masters a sale needs: document types 01 sale, 05 receipt, 07 entry,
// articles A1, SER (serial numbers) and RNG (serial ranges). The branch alone
// has the customer C1; the head office alone has the customer H1.
class ExchangeTest : public ::testing::Test {
protected:
    ExchangeTest();
    ~ExchangeTest() override;

    // The day `day` of March of the working year.
    static QDate march(int day);
    clsTransacciones& branchDocuments() const;
    clsTransacciones& headDocuments() const;
    // Stores a document at the branch: type, number, day of March, account,
    // lines "article:quantity[:serial...]"; answers its control key.
    QString branchDocument(const QString& codigo, const QString& numero, int day, const QString& cuenta,
                           const QStringList& lines);
    // A receipt at the branch paying `paid` (a control key) with 10.
    QString branchReceipt(const QString& numero, int day, const QString& paid);
    // The export of the branch as the menu runs it; answers the file's path.
    QString exportBranch(const QDate& from, const QDate& to, qint32 kind = 1);
    QString exchangePath(const QDate& from, const QDate& to) const;
    qint64 headCount(const QString& sql) const;
    qint64 branchCount(const QString& sql) const;

    TestInstallation m_installation;
    TestCompany m_branch{m_installation, QStringLiteral("Sucursal.nv1")};
    TestCompany m_head{m_installation, QStringLiteral("Central.nv1")};
    std::shared_ptr<ScriptedPrompter> m_prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope m_prompterScope{m_prompter};
    std::shared_ptr<RecordingErrorReporter> m_reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reporter};
};

}  // namespace nv::test
