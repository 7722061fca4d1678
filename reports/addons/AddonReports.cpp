/*
 * Runs the add-on books: rows go into a scratch table and are laid out as a heading level over
 * detail lines. AddonReportFrame drives the common path, from Showme to runChosen at each accepted
 * button, and the books supply its virtual steps for dialog, title, levels and rows. The journal
 * entry print has no dialog but uses the same BookRun. A BookRun serves one run: its report is
 * configured, its scratch table filled, and then execute is called once.
 */
#include "reports/addons/AddonReports.h"

#include "datalayer/ledger/StoProcPartidaContable.h"
#include "library/clsParameters.h"
#include "platform/components/ComponentRegistry.h"
#include "platform/db/UntrustedSqlScope.h"
#include "platform/errors/ReportedStep.h"
#include "reports/addons/AgeingAtDate.h"
#include "reports/addons/BankBook.h"
#include "reports/addons/CashDayBook.h"
#include "reports/addons/DialogBuilders.h"
#include "reports/addons/ScratchRows.h"
#include "reports/engine/ReportWriter.h"
#include "reports/engine/ScratchStore.h"

namespace nv::report::addons {

namespace {

QString callerText(const clsParameters& bag, const char* name)
{
    const ParameterRef item = bag.Item(QString::fromLatin1(name));
    return item ? item->Value().textOr() : QString();
}

// "Periodo: 01/12/2026 Al 31/12/2026", as the other reports of a period say it.
QString periodHeading(const clsParameters& data, const char* from, const char* to)
{
    // A date missing from the bag leaves its place empty; the rest of the line still prints.
    const auto date = [&data](const char* name) {
        const ParameterRef item = data.Item(QString::fromLatin1(name));
        return item ? item->Value().toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString();
    };
    return QStringLiteral("Periodo: ") + date(from) + QStringLiteral(" Al ") + date(to);
}

}  // namespace

BookRun::BookRun(const AddonServices& services, const std::shared_ptr<db::Connection>& connection,
                 const clsParameters& caller)
    : m_report(services)
{
    // Margins are the shell's current settings, read when the run starts.
    const ReportContext context = services.context();
    m_report.NombreEmpresa = callerText(caller, "lblNombreEmpresa");
    m_report.MonedaEnCurso = callerText(caller, "lblMonedaEnCurso");
    m_report.TopMargin = context.topMarginMm;
    m_report.BottomMargin = context.bottomMarginMm;
    m_report.LeftMargin = context.leftMarginMm;
    m_report.ActiveConnection = connection;
    m_report.Parameters = std::make_shared<clsParameters>(caller);
}

RunEnd BookRun::execute(const QString& table, const BookLevels& levels, qint16 destination)
{
    // Both levels are added to the report here, so a second call on the same run would add them
    // again. With the bank book's levels and a table T, the first holds the distinct accounts and
    // the second reads (Select * from T Order By rowid), with T quoted. The detail tail has to
    // begin with a blank, since it follows the table's name directly.
    m_report.Groups.add(srGroups::Create(QStringLiteral("Group1"), SQLTmpTable, levels.relate, levels.parentHead, 0));
    m_report.Groups.add(srGroups::Create(QStringLiteral("Detalles"), TableCommand, levels.relate,
                                         QStringLiteral("(Select * from ") + ScratchStore::quoted(table)
                                             + levels.detailTail + QLatin1Char(')'),
                                         0));
    return m_report.Execute(destination);
}

// The destination argument is unused, as the button pressed decides between preview and print. The
// choice starts as closed, so a dialog closed at once leaves that value; after a run it keeps the
// button of that run.
void AddonReportFrame::Showme(const std::shared_ptr<db::Connection>& connection, const clsParameters& parameters,
                              qint16)
{
    m_bands.clear();
    m_choice = gdButtonClose;
    std::unique_ptr<gdDialogBox> box = dialog();
    // Each accepted press runs the book with the window still open.
    box->OpenDialog([&] {
        m_choice = qint16(box->ButtonChoice().toInt());
        runReported(QStringLiteral("AddonReportFrame.Showme"), [&] { runChosen(*box, connection, parameters); });
    });
}

void AddonReportFrame::runChosen(const gdDialogBox& box, const std::shared_ptr<db::Connection>& connection,
                                 const clsParameters& parameters)
{
    // Cleared first, so a press that fails or finds nothing leaves no bands from the run before.
    m_bands.clear();
    const clsParameters data = box.DataParameters() ? *box.DataParameters() : clsParameters();
    clsParameters caller = parameters;
    if (const QString line = heading(data); !line.isEmpty()) {
        // A heading already sent by the caller is removed first, so that the name is not in the
        // bag twice. A book with an empty heading, such as the ageing, leaves the caller's in
        // place.
        caller.Remove(Value(QStringLiteral("Encabezado")));
        caller.add(caller.CreateParameter(QStringLiteral("Encabezado"), 2, Value(line), 0, {}, 0));
    }
    BookRun run(m_services, connection, caller);
    srReport& report = run.report();
    report.TitleReport = title(data);
    report.DocumentName = reportDocumentName(documentName(), data);
    report.PrintCurrentDate = printsIssueDate();
    report.Report = layout();
    // The lambda sets how long the limits last: they start before generate and end when it
    // returns, so the layout runs without them. generate gets the caller's bag as passed, without
    // the heading added above.
    const QString table = [&] {
        // The rows come from stored queries a person may have replaced.
        const db::UntrustedSqlScope limits(*connection);
        return generate(report.Scratch(), data, parameters);
    }();
    // Without a table name the report does not run, and the bands stay empty.
    if (table.isEmpty())
        return;
    run.execute(table, levels(), m_choice);
    m_bands = report.LastBands();
}

std::unique_ptr<gdDialogBox> repNVCHQLibroBancos::dialog() const
{
    return DIALOGBOX_PERIODO_EFECTIVO(title({}), services().context().today);
}

QString repNVCHQLibroBancos::heading(const clsParameters& data) const
{
    return periodHeading(data, "FECINI", "FECFIN");
}

// Distinct takes both columns, so an account whose rows carried two names would give two headings;
// the name has to be the same on all its rows.
BookLevels repNVCHQLibroBancos::levels() const
{
    // The detail lines keep the order they were written in.
    return {QStringLiteral("Select Distinct CuentaEfectivo, NombreEfectivo"), QStringLiteral("CuentaEfectivo"),
            QStringLiteral(" Order By rowid")};
}

QString repNVCHQLibroBancos::generate(ScratchStore& scratch, const clsParameters& data, const clsParameters&) const
{
    return StoProcCHQLibroBancos().GenerateDataforReport(scratch, data);
}

std::unique_ptr<gdDialogBox> repNVCXCAntiguedadAFecha::dialog() const
{
    // A fixed title is used because title() names the cut-off date, which is not chosen yet;
    // title({}) would leave the date empty.
    return DIALOGBOX_FECHA_CUENTA(QStringLiteral("ANTIGUEDAD DE SALDOS"));
}

QString repNVCXCAntiguedadAFecha::title(const clsParameters& data) const
{
    const ParameterRef date = data.Item(QStringLiteral("FECHA"));
    return QStringLiteral("ANTIGUEDAD DE SALDOS (SALDOS A LA FECHA %1)")
        .arg(date ? date->Value().toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

// Headings come from the filtered detail rows, so an account with all its documents paid gets no
// heading either. Lines of the same date keep the order they were written in.
BookLevels repNVCXCAntiguedadAFecha::levels() const
{
    // Fully paid documents stay in the table and print nowhere.
    return {QStringLiteral("Select Distinct Cuenta, nombrecuenta"), QStringLiteral("Cuenta"),
            QStringLiteral(" Where saldo <> 0 Order By Cuenta COLLATE BINARY, Fecha, rowid")};
}

QString repNVCXCAntiguedadAFecha::generate(ScratchStore& scratch, const clsParameters& data, const clsParameters&) const
{
    return stoProcAntiguedadAFecha().GenerateDataforReport(scratch, data);
}

std::unique_ptr<gdDialogBox> repNVCONCajaDiarioMayor::dialog() const
{
    const ReportContext context = services().context();
    return DIALOGBOX_PERIODO(title({}), context.today, services().workingYear());
}

QString repNVCONCajaDiarioMayor::heading(const clsParameters& data) const
{
    return periodHeading(data, "FECHAI", "FECHAF");
}

BookLevels repNVCONCajaDiarioMayor::levels() const
{
    // Codes within a day are compared as text, byte by byte: 1101, then 11010, then 12.
    return {QStringLiteral("Select Distinct Fecha"), QStringLiteral("Fecha"),
            QStringLiteral(" Order By Fecha, CodigoCuenta COLLATE BINARY")};
}

QString repNVCONCajaDiarioMayor::generate(ScratchStore& scratch, const clsParameters& data,
                                         const clsParameters& caller) const
{
    clsParameters bag = data;
    // MAYORSIZE comes from the bag given to Showme and joins the dialog's dates, as the rows are
    // generated from a single bag. Without it the value is 0.
    const ParameterRef size = caller.Item(QStringLiteral("MAYORSIZE"));
    bag.add(bag.CreateParameter(QStringLiteral("MAYORSIZE"), 3, size ? size->Value() : Value(qint64(0)), 0, {}, 0));
    return stoProcConCajaDiarioMayor().GenerateDataforReport(scratch, bag);
}

void repNVConPartidaContable::Showme(const std::shared_ptr<db::Connection>& connection,
                                     const clsParameters& parameters, qint16 destination)
{
    m_bands.clear();
    // A bag with anything in it replaces both remembered values, even by empty text: one without
    // ControlPartida clears the key, and the call ends at the check below. An empty bag keeps the
    // entry and format of an earlier call.
    if (parameters.Count() > 0) {
        m_format = callerText(parameters, "FormatoDeCuenta");
        m_control = callerText(parameters, "ControlPartida");
    }
    if (m_control.isEmpty())
        return;
    const QList<PartidaContableRow> rows = StoProcPartidaContable::GenerateDataforReport(*connection, m_format, m_control);
    if (rows.isEmpty())
        return;
    BookRun run(m_services, connection, parameters);
    srReport& report = run.report();
    report.TitleReport = QStringLiteral("PARTIDA CONTABLE");
    // Named by the entry, as every report by what it holds.
    report.DocumentName = QStringLiteral("PARTIDA CONTABLE %1 %2")
                              .arg(rows.first().Partida, rows.first().fecha.toString(QStringLiteral("yyyy-MM-dd")));
    report.Report = QStringLiteral("rptConPartidaContable");
    using Kind = ColumnDecl::Kind;
    // Values go to columns by position, so the two lists have to keep the same order and length.
    const QString table = writeRows(report.Scratch(),
                                    {{QStringLiteral("Tipo"), Kind::Integer},
                                     {QStringLiteral("CodigoCuenta"), Kind::Text},
                                     {QStringLiteral("NombreCuenta"), Kind::Text},
                                     {QStringLiteral("Parcial1"), Kind::Amount},
                                     {QStringLiteral("Parcial2"), Kind::Amount},
                                     {QStringLiteral("Cargos"), Kind::Amount},
                                     {QStringLiteral("Abonos"), Kind::Amount},
                                     {QStringLiteral("Partida"), Kind::Text},
                                     {QStringLiteral("Congra"), Kind::Text},
                                     {QStringLiteral("fecha"), Kind::Date}},
                                    size_t(rows.size()), [&rows](size_t i) {
                                        const PartidaContableRow& r = rows.at(qsizetype(i));
                                        return QList<Value>{qint64(r.Tipo), r.CodigoCuenta, r.NombreCuenta,
                                                            r.Parcial1,     r.Parcial2,     r.Cargos,
                                                            r.Abonos,       r.Partida,      r.Congra,
                                                            r.fecha};
                                    });
    // Partida, Congra and fecha have to be the same on all the entry's rows for Distinct to bring
    // them down to one heading.
    run.execute(table,
                {QStringLiteral("Select Distinct Partida, Congra, fecha"), QStringLiteral("Partida"),
                 QStringLiteral(" Order By Tipo, CodigoCuenta COLLATE BINARY")},
                destination);
    m_bands = report.LastBands();
}

// Components are looked up by these names, so a changed spelling breaks their creation. Each
// factory holds its own copy of the services, since it can run after this call has returned, and
// makes a new object per request.
void registerAddonReports(ComponentRegistry& registry, const AddonServices& services)
{
    registry.add(QStringLiteral("TQRPT16.repNVConPartidaContable"),
                 [services] { return std::make_unique<repNVConPartidaContable>(services); });
    registry.add(QStringLiteral("TQRPT16.repNVCHQLibroBancos"),
                 [services] { return std::make_unique<repNVCHQLibroBancos>(services); });
    registry.add(QStringLiteral("TQRPT16.repNVCXCAntiguedadAFecha"),
                 [services] { return std::make_unique<repNVCXCAntiguedadAFecha>(services); });
    registry.add(QStringLiteral("TQRPT16.repNVCONCajaDiarioMayor"),
                 [services] { return std::make_unique<repNVCONCajaDiarioMayor>(services); });
}

}  // namespace nv::report::addons
