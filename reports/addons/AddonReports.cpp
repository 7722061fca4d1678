#include "reports/addons/AddonReports.h"

#include "library/clsParameters.h"
#include "platform/components/ComponentRegistry.h"
#include "reports/addons/AgeingAtDate.h"
#include "reports/addons/CashDayBook.h"
#include "reports/addons/DialogBuilders.h"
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

}  // namespace

void AddonReportFrame::Showme(const std::shared_ptr<db::Connection>& connection, const clsParameters& parameters,
                              qint16)
{
    std::unique_ptr<gdDialogBox> box = dialog();
    m_choice = box->OpenDialog();
    if (m_choice != gdButtonPreview && m_choice != gdButtonPrint)
        return;
    const clsParameters data = box->DataParameters() ? *box->DataParameters() : clsParameters();

    ReportContext context = m_services.context();
    context.year = connection;
    context.companyName = callerText(parameters, "lblNombreEmpresa");
    context.currencyText = callerText(parameters, "lblMonedaEnCurso");
    WriterSettings settings;
    settings.title = title(data);
    settings.layout = layout();
    settings.procedure = box->Name;
    settings.groups = groups();
    const ReportProcedure procedure = [this, &parameters](ReportCommand&, clsParameters& bag, ScratchStore& scratch) {
        return PreparedData{{generate(scratch, bag, parameters)}, {}};
    };
    AnsweredDialog answered(m_choice, data);
    executeReport(settings, answered, procedure, context, *m_services.output());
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

void registerAddonReports(ComponentRegistry& registry, const AddonServices& services)
{
    registry.add(QStringLiteral("TQRPT16.repNVCXCAntiguedadAFecha"),
                 [services] { return std::make_unique<repNVCXCAntiguedadAFecha>(services); });
    registry.add(QStringLiteral("TQRPT16.repNVCONCajaDiarioMayor"),
                 [services] { return std::make_unique<repNVCONCajaDiarioMayor>(services); });
}

}  // namespace nv::report::addons
