#pragma once

#include "reports/engine/ReportCatalogue.h"

#include <QPointer>

class QWidget;

namespace nv {

struct MainSystem;

// Registers `basReportes.RunReport`, the target of the Reports menu (501 to 507).
void registerReportTargets();

// Runs the report of that name for the current company and year.
void RunReport(const QString& ReportName, QWidget* owner);

// The name a report's file takes before its period: the menu's caption, and
// its submenu's where another report has the same caption ("Antiguedad de
// Saldos (Cuentas Por Pagar)"), so that two reports of one date never propose
// one file.
QString reportFileName(const QString& reportName);

// Shows finished pages in the preview window without waiting (the window keeps
// them), or prints them as one job on the current printer.
class ReportWindowOutput : public report::ReportOutput {
public:
    explicit ReportWindowOutput(QWidget* owner) : m_owner(owner) {}
    void preview(std::shared_ptr<clsVirtualPrinter> pages, const QString& title) override;
    void print(clsVirtualPrinter& pages) override;

    // The last preview window shown, while it is open.
    QWidget* lastPreview() const { return m_last; }

private:
    QWidget* m_owner;
    QPointer<QWidget> m_last;
};

// What a run reads of the shell's state: the company, its year and the
// workstation's margins. Layouts come from the installation's resource folder.
report::ReportContext reportContext(const MainSystem& state);
report::CompanyFacts companyFacts(const MainSystem& state);

}  // namespace nv
