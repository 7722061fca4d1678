#pragma once

#include "app/shell/AppClipboard.h"
#include "app/shell/MainSystem.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/documents/clsTransacciones.h"
#include "platform/errors/RecordingErrorReporter.h"
#include "platform/prompts/ScriptedPrompter.h"
#include "testsupport/CompanyOpening.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace nv::test {

// A company with its working year made current for the windows, a scripted
// prompter and a recording error reporter. Besides what a new year holds
// ("00 Ninguna" of every catalog, salesperson "01 Oficina", warehouse "01
// Principal") the year holds salesperson "02 Luis", zone "01 Centro", line
// "01 Ferreteria", warehouse "02 Norte", no group, the ledger account 1101
// "Caja" and the accounts "       100" Alfa and "       200" Beta.
class CatalogsTest : public testing::Test {
protected:
    CatalogsTest();
    ~CatalogsTest() override;

    clsTransacciones& documents() const { return clsTransacciones::of(m_company.year()); }
    void sql(const QString& script) const;
    qint64 number(const QString& sqlOneValue) const;
    QString text(const QString& sqlOneValue) const;
    // Runs `act` on the modal dialog that `open` shows, once it is shown.
    static void onModal(const std::function<void(QWidget& dialog)>& act);
    // The messages the prompter showed.
    QStringList messages() const;

    TestInstallation m_installation;
    TestCompany m_company{m_installation};
    std::shared_ptr<ScriptedPrompter> m_prompter = std::make_shared<ScriptedPrompter>();
    PrompterScope m_prompterScope{m_prompter};
    std::shared_ptr<RecordingErrorReporter> m_reporter = std::make_shared<RecordingErrorReporter>();
    ErrorReporterScope m_reporterScope{m_reporter};
};

}  // namespace nv::test
