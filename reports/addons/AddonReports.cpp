#include "reports/addons/AddonReports.h"

#include "datalayer/ledger/StoProcPartidaContable.h"
#include "library/clsParameters.h"
#include "platform/components/ComponentRegistry.h"
#include "reports/addons/AgeingAtDate.h"
#include "reports/addons/BankBook.h"
#include "reports/addons/CashDayBook.h"
#include "reports/addons/DialogBuilders.h"
#include "reports/addons/ScratchRows.h"
#include "reports/engine/ReportWriter.h"
#include "reports/engine/ScratchStore.h"

namespace nv::report::addons {

namespace {

// The dialog was shown once already: the writer reads its answer only.
class AnsweredDialog : public ReportDialog {
public:
    AnsweredDialog(qint16 choice, const clsParameters& parameters) : m_choice(choice), m_parameters(parameters) {}
    void showModal() override {}
    qint16 choice() const override { return m_choice; }
    const clsParameters& Parameters() const override { return m_parameters; }

private:
    qint16 m_choice;
    const clsParameters& m_parameters;
};

QString callerText(const clsParameters& bag, const char* name)
{
    const ParameterRef item = bag.Item(QString::fromLatin1(name));
    return item ? item->Value().textOr() : QString();
}

// Lays out and shows one run whose data the generator writes to a scratch
// table: a preview for 1 and for anything but 2, a print for 2.
void produce(const AddonServices& services, const std::shared_ptr<db::Connection>& connection,
             const clsParameters& caller, WriterSettings settings, qint16 destination, const clsParameters& data,
             const std::function<QString(ScratchStore&, const clsParameters&)>& generate, bool issueDate = false)
{
    ReportContext context = services.context();
    context.printIssueDate = context.printIssueDate || issueDate;
    context.year = connection;
    context.companyName = callerText(caller, "lblNombreEmpresa");
    context.currencyText = callerText(caller, "lblMonedaEnCurso");
    const ReportProcedure procedure = [&generate](ReportCommand&, clsParameters& bag, ScratchStore& scratch) {
        return PreparedData{{generate(scratch, bag)}, {}};
    };
    AnsweredDialog answered(destination == gdButtonPrint ? gdButtonPrint : gdButtonPreview, data);
    executeReport(settings, answered, procedure, context, *services.output());
}

}  // namespace

void AddonReportFrame::Showme(const std::shared_ptr<db::Connection>& connection, const clsParameters& parameters,
                              qint16)
{
    std::unique_ptr<gdDialogBox> box = dialog();
    m_choice = box->OpenDialog();
    if (m_choice != gdButtonPreview && m_choice != gdButtonPrint)
        return;
    const clsParameters data = box->DataParameters() ? *box->DataParameters() : clsParameters();
    WriterSettings settings;
    settings.title = title(data);
    settings.layout = layout();
    settings.procedure = box->Name;
    settings.groups = groups();
    produce(m_services, connection, parameters, settings, m_choice, data,
            [this, &parameters](ScratchStore& scratch, const clsParameters& bag) {
                return generate(scratch, bag, parameters);
            },
            printsIssueDate());
}

std::unique_ptr<gdDialogBox> repNVCHQLibroBancos::dialog() const
{
    return DIALOGBOX_PERIODO_EFECTIVO(title({}));
}

std::vector<GroupDef> repNVCHQLibroBancos::groups() const
{
    // The detail lines keep the order they were written in.
    GroupDef parent{QStringLiteral("Group1"), {}, {}, {}, QStringLiteral("Select Distinct CuentaEfectivo, NombreEfectivo"),
                    {}, {}, 2};
    GroupDef detail{QStringLiteral("Detalles"), {}, {}, QStringLiteral("CuentaEfectivo"), {}, {}, QStringLiteral("rowid"), 0};
    return {parent, detail};
}

QString repNVCHQLibroBancos::generate(ScratchStore& scratch, const clsParameters& data, const clsParameters&) const
{
    return StoProcCHQLibroBancos().GenerateDataforReport(scratch, data);
}

std::unique_ptr<gdDialogBox> repNVCXCAntiguedadAFecha::dialog() const
{
    return DIALOGBOX_FECHA_CUENTA(QStringLiteral("ANTIGUEDAD DE SALDOS"));
}

QString repNVCXCAntiguedadAFecha::title(const clsParameters& data) const
{
    const ParameterRef date = data.Item(QStringLiteral("FECHA"));
    return QStringLiteral("ANTIGUEDAD DE SALDOS (SALDOS A LA FECHA %1)")
        .arg(date ? date->Value().toDate().toString(QStringLiteral("dd/MM/yyyy")) : QString());
}

std::vector<GroupDef> repNVCXCAntiguedadAFecha::groups() const
{
    // Fully paid documents stay in the table and print nowhere.
    GroupDef parent{QStringLiteral("Group1"), {}, {}, {}, QStringLiteral("Select Distinct Cuenta, nombrecuenta"),
                    QStringLiteral("saldo <> 0"), {}, 2};
    GroupDef detail{QStringLiteral("Detalles"), {}, {}, QStringLiteral("Cuenta"), {}, QStringLiteral("saldo <> 0"),
                    QStringLiteral("Cuenta COLLATE BINARY, Fecha, rowid"), 0};
    return {parent, detail};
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

std::vector<GroupDef> repNVCONCajaDiarioMayor::groups() const
{
    GroupDef parent{QStringLiteral("Group1"), {}, {}, {}, QStringLiteral("Select Distinct Fecha"), {}, {}, 2};
    GroupDef detail{QStringLiteral("Detalles"), {}, {}, QStringLiteral("Fecha"), {}, {},
                    QStringLiteral("Fecha, CodigoCuenta COLLATE BINARY"), 0};
    return {parent, detail};
}

QString repNVCONCajaDiarioMayor::generate(ScratchStore& scratch, const clsParameters& data,
                                         const clsParameters& caller) const
{
    clsParameters bag = data;
    const ParameterRef size = caller.Item(QStringLiteral("MAYORSIZE"));
    bag.add(bag.CreateParameter(QStringLiteral("MAYORSIZE"), 3, size ? size->Value() : Value(qint64(0)), 0, {}, 0));
    return stoProcConCajaDiarioMayor().GenerateDataforReport(scratch, bag);
}

void repNVConPartidaContable::Showme(const std::shared_ptr<db::Connection>& connection,
                                     const clsParameters& parameters, qint16 destination)
{
    if (parameters.Count() > 0) {
        m_format = callerText(parameters, "FormatoDeCuenta");
        m_control = callerText(parameters, "ControlPartida");
    }
    if (m_control.isEmpty())
        return;
    const QList<PartidaContableRow> rows = StoProcPartidaContable::GenerateDataforReport(*connection, m_format, m_control);
    if (rows.isEmpty())
        return;
    WriterSettings settings;
    settings.title = QStringLiteral("PARTIDA CONTABLE");
    settings.layout = QStringLiteral("rptConPartidaContable");
    settings.procedure = QStringLiteral("repNVConPartidaContable");
    settings.groups = {{QStringLiteral("Group1"), {}, {}, {}, QStringLiteral("Select Distinct TipoPartida, Congra, fecha"),
                        {}, {}, 2},
                       {QStringLiteral("Detalles"), {}, {}, QStringLiteral("TipoPartida"), {}, {},
                        QStringLiteral("Tipo, CodigoCuenta COLLATE BINARY"), 0}};
    using Kind = ColumnDecl::Kind;
    produce(m_services, connection, parameters, settings, destination, {}, [&rows](ScratchStore& scratch, const clsParameters&) {
        return writeRows(scratch,
                         {{QStringLiteral("Tipo"), Kind::Integer},
                          {QStringLiteral("CodigoCuenta"), Kind::Text},
                          {QStringLiteral("NombreCuenta"), Kind::Text},
                          {QStringLiteral("Parcial1"), Kind::Amount},
                          {QStringLiteral("Parcial2"), Kind::Amount},
                          {QStringLiteral("Cargos"), Kind::Amount},
                          {QStringLiteral("Abonos"), Kind::Amount},
                          {QStringLiteral("TipoPartida"), Kind::Text},
                          {QStringLiteral("Congra"), Kind::Text},
                          {QStringLiteral("fecha"), Kind::Date}},
                         size_t(rows.size()), [&rows](size_t i) {
                             const PartidaContableRow& r = rows.at(qsizetype(i));
                             return QList<Value>{qint64(r.Tipo), r.CodigoCuenta, r.NombreCuenta, r.Parcial1, r.Parcial2,
                                                 r.Cargos,       r.Abonos,       r.TipoPartida,  r.Congra,   r.fecha};
                         });
    });
}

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
