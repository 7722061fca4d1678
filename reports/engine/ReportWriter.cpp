/*
 * Runs a writer report from its dialog to finished pages. Each accepted choice copies the dialog's
 * items, builds a command from them, lets the preparation fill scratch tables and reads those into
 * related levels. The levels are then merged with a layout into bands, pages and a printer object,
 * which goes to preview or print. Preparation and page building happen inside one reported step,
 * so an error there ends the run before any output is shown.
 */
#include "reports/engine/ReportWriter.h"

#include "platform/db/UntrustedSqlScope.h"
#include "platform/errors/ReportedStep.h"
#include "reports/engine/ScratchStore.h"
#include "runtime/NvError.h"

namespace nv::report {

namespace {

const QString Procedure = QStringLiteral("clsReportW.Execute");

QString itemText(const clsParameters& parameters, const QString& name)
{
    const ParameterRef item = parameters.Item(name);
    return item ? item->Value().textOr() : QString();
}

// Items are counted from 1. Those whose ParType() is 1 become query parameters; the others stay in
// the bag, where captions can still read them.
ReportCommand commandOf(const clsParameters& parameters)
{
    ReportCommand command;
    for (int i = 1; i <= parameters.Count(); ++i) {
        const ParameterRef item = parameters.Item(i);
        if (item && item->ParType() == 1)
            command.append({item->ParName(), item->DataType(), item->Size(), item->Value()});
    }
    return command;
}

// Each item is duplicated, not just its shared pointer. A preparation may change the bag, and the
// dialog, still open for another run, must keep the person's own values.
clsParameters copyOf(const clsParameters& parameters)
{
    clsParameters copy;
    for (int i = 1; i <= parameters.Count(); ++i) {
        const ParameterRef item = parameters.Item(i);
        auto own = std::make_shared<clsParameter>(*item);
        copy.add(own);
    }
    return copy;
}

}  // namespace

// Dates are taken in bag order, so the first and last items count, not the earliest and latest.
// 2005-03-01 and 2005-03-31 give "2005-03"; 2005-01-01 and 2005-03-31 give "2005-01-01 a
// 2005-03-31"; a single date is written in full.
QString reportDocumentName(const QString& name, const clsParameters& parameters, int year)
{
    std::vector<QDate> dates;
    int month = 0;
    for (int i = 1; i <= parameters.Count(); ++i) {
        const ParameterRef item = parameters.Item(i);
        if (item && item->Value().isDate())
            dates.push_back(item->Value().toDate());
        else if (item && item->ParName().compare(QStringLiteral("mMes"), Qt::CaseInsensitive) == 0
                 && item->Value().isNumeric())
            month = item->Value().toInt32();
    }
    // The month item matters just when the bag has no date: year 2005 with mMes 3 gives "2005-03".
    // An unknown year, 0, leaves the name without a period.
    if (dates.empty() && year > 0 && month >= 1 && month <= 12)
        return name + u' ' + QDate(year, month, 1).toString(QStringLiteral("yyyy-MM"));
    if (dates.empty())
        return name;
    const QDate from = dates.front();
    const QDate to = dates.back();
    const QString iso = QStringLiteral("yyyy-MM-dd");
    QString period;
    if (dates.size() == 1)
        period = from.toString(iso);
    else if (from.year() == to.year() && from.month() == to.month())
        period = from.toString(QStringLiteral("yyyy-MM"));
    else
        period = from.toString(iso) + QStringLiteral(" a ") + to.toString(iso);
    return (name + u' ' + period).trimmed();
}

qint32 marginTwips(qint16 millimetres)
{
    // An inch is 1440 twips or 25.4 mm, about 56.7 twips per millimetre: 10 mm gives 567.
    return qRound(double(millimetres) * 56.7);
}

std::shared_ptr<clsVirtualPrinter> reportPages(const WriterSettings& settings, const ReportData& data,
                                               const clsParameters& texts, const ReportContext& context,
                                               LaidOutReport* laidOut, QString* bands)
{
    // Captions are set on this local layout, before the bands are made from it, so they have to
    // come first.
    ReportLayout layout = ReportLayout::load(context.layoutFolder, settings.layout);
    const QString header = QStringLiteral("NVPHeader");
    layout.setCaption(header, QStringLiteral("sNombreReporte"), settings.title);
    layout.setCaption(header, QStringLiteral("sNombreEmpresa"), context.companyName);
    layout.setCaption(header, QStringLiteral("sEncabezado"), itemText(texts, QStringLiteral("Encabezado")));
    for (const char* name : {"Etiqueta1", "Etiqueta2", "Etiqueta3"})
        layout.setCaption(header, QString::fromLatin1(name), itemText(texts, QString::fromLatin1(name)));
    layout.setCaption(header, QStringLiteral("lblMoneda"), context.currencyText);
    // Without the setting, the layout's own caption for this label is left as loaded.
    if (context.printIssueDate)
        layout.setCaption(header, QStringLiteral("lblFechaEmision"), QStringLiteral("%D"));
    layout.setCaption(QStringLiteral("NVDetail"), QStringLiteral("Correlat0"), QStringLiteral("4"));
    layout.setCaption(QStringLiteral("NVDetail"), QStringLiteral("sConcepto"), settings.defaultText);

    const std::vector<Band> stream = bandStream(layout, data, *context.printServices.measurer);
    // `bands` and `laidOut` are optional results; null skips them.
    if (bands)
        *bands = dumpBands(stream);
    const PageSettings page{settings.orientation, marginTwips(context.topMarginMm),
                            marginTwips(context.bottomMarginMm), marginTwips(context.leftMarginMm), context.today};
    const LaidOutReport report = layOutPages(layout, stream, page);
    auto printer = std::make_shared<clsVirtualPrinter>(context.printServices);
    fillPrinter(report, *printer, *context.printServices.measurer);
    if (laidOut)
        *laidOut = report;
    return printer;
}

namespace {

// One run of what the dialog chose, with the dialog still open.
RunEnd runChosen(const WriterSettings& settings, const ReportDialog& dialog, const ReportProcedure& procedure,
                 const ReportContext& context, ReportOutput& output, QString* bands, const ProgramStep* before)
{
    // Read once, so the same choice that admits the run also picks preview or print at the end.
    const qint16 choice = dialog.choice();
    if (choice != 1 && choice != 2)
        return RunEnd::Cancelled;

    std::shared_ptr<clsVirtualPrinter> pages;
    const StepOutcome outcome = runReported(Procedure, [&] {
        // Declared outside the step to outlive it, and cleared here so that a pass begins without
        // pages.
        pages.reset();
        // Raised inside the step, so a missing year ends as Failed like other errors of the run.
        if (!context.year)
            throw NvError::runtime(rt::ObjectNotSet, Procedure);
        clsParameters parameters = copyOf(dialog.Parameters());
        ReportCommand command = commandOf(parameters);
        ReportData data;
        // Has to stay above the block below: inside it, the limits on the connection would cover
        // this step's writes too. It sees the command before the preparation can change it.
        if (before && *before)
            (*before)(command, *context.year);
        {
            // Stored queries a person may have replaced feed the report: they read, and fill scratch tables.
            const db::UntrustedSqlScope limits(*context.year);
            ScratchStore scratch(*context.year);
            PreparedData prepared = procedure(command, parameters, scratch);
            if (prepared.tables.isEmpty())
                throw NvError(rt::InvalidArgument,
                              QStringLiteral("La preparación %1 no dio datos").arg(settings.procedure), Procedure);
            // Must run while `scratch` is alive, as it reads the tables filled there. Once the
            // rows are in `data`, the pages can be built outside the limits.
            data = materialise(*context.year, settings.groups, prepared.tables);
            // Names are stored in lower case, so two that differ just in case end as one entry.
            for (auto it = prepared.reportValues.cbegin(); it != prepared.reportValues.cend(); ++it)
                data.reportValues.insert(it.key().toLower(), it.value());
        }
        // Texts are read after the preparation, so a heading it adds prints.
        pages = reportPages(settings, data, parameters, context, nullptr, bands);
        // Uses the copied bag, so a date item added by the preparation also counts towards the
        // period.
        pages->setDocumentName(reportDocumentName(settings.name, parameters, context.workingYear));
    });
    if (outcome.failed() || !pages)
        return RunEnd::Failed;
    // A preview shares ownership of the pages and can keep them after this returns; printing gets
    // a plain reference, valid for the call.
    if (choice == 1) {
        output.preview(pages, settings.title);
        return RunEnd::Previewed;
    }
    output.print(*pages);
    return RunEnd::Printed;
}

}  // namespace

RunEnd executeReport(const WriterSettings& settings, ReportDialog& dialog, const ReportProcedure& procedure,
                     const ReportContext& context, ReportOutput& output, QString* bands, const ProgramStep* before)
{
    // Holds the result of the latest run, as each accepting button overwrites it: a preview
    // followed by a failed print returns Failed. Closing the dialog without running leaves
    // Cancelled.
    RunEnd end = RunEnd::Cancelled;
    dialog.showModal([&] { end = runChosen(settings, dialog, procedure, context, output, bands, before); });
    return end;
}

}  // namespace nv::report
