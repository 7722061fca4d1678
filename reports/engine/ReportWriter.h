#pragma once

#include "reports/engine/ReportGroups.h"
#include "reports/engine/ReportServices.h"

namespace nv::report {

// What the catalogue gives the writer for one run.
struct WriterSettings {
    QString title;
    QString layout;
    QString procedure;
    std::vector<GroupDef> groups;
    PageOrientation orientation = PageOrientation::Portrait;
    QString defaultText;  // the detail's `sConcepto`
    QString name;         // as the person chose it ("Libro de Compras"): with the period, the pages' name
};

// A report's pages' name: its name and the period its dialog gave, the month
// when the period is one ("Libro de Compras 2026-12"), else its days. A
// dialog that gives no dates but the month of the working year `year`
// ("mMes") names that month ("Balance Sumas y Saldos 2026-12").
QString reportDocumentName(const QString& name, const clsParameters& parameters, int year = 0);

enum class RunEnd { Cancelled, Previewed, Printed, Failed };

// The dialog until it is closed; at each "Vista previa" or "Imprimir" one run:
// the query command from the dialog's query items, the data preparation, the
// levels, the layout's labels, the pages, then the preview or the printer. All
// or nothing: a failure is reported once (retries bounded), every scratch
// table of the run is dropped and nothing is shown. No scratch table outlives
// its run. Answers how the last run ended. `bands`, when given, receives the
// laid-out bands as text; `before`, when given, runs on the query command
// ahead of the preparation's limits.
RunEnd executeReport(const WriterSettings& settings, ReportDialog& dialog, const ReportProcedure& procedure,
                     const ReportContext& context, ReportOutput& output, QString* bands = nullptr,
                     const ProgramStep* before = nullptr);

// The pages of a run from its rows, labels set (also what tests and the
// benchmark lay out).
std::shared_ptr<clsVirtualPrinter> reportPages(const WriterSettings& settings, const ReportData& data,
                                               const clsParameters& texts, const ReportContext& context,
                                               LaidOutReport* laidOut = nullptr, QString* bands = nullptr);

// Print margins: the millimetres the user sets, in twips.
qint32 marginTwips(qint16 millimetres);

}  // namespace nv::report
