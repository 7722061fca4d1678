#include "app/admin/company/CompanySetupModel.h"

#include "controls/widgets/PatternFormat.h"
#include "datalayer/company/BranchCode.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "runtime/Numbers.h"
#include "runtime/NvError.h"
#include "runtime/Rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nv {

namespace {

// The setup fields and their text boxes.
struct TextField {
    const char16_t* control;
    QString SetupFields::*field;
};
const TextField TextFields[] = {
    {u"txtNombre", &SetupFields::nombre},           {u"txtDireccion", &SetupFields::direccion},
    {u"txtNIT", &SetupFields::nit},                 {u"txtNRC", &SetupFields::nrc},
    {u"txtGiro", &SetupFields::giro},               {u"txtFormatoCuenta", &SetupFields::formatoCuenta},
    {u"txtLibroLegal", &SetupFields::libroLegal},   {u"txtConceptoLegal", &SetupFields::conceptoLegal},
    {u"txtMunicipio", &SetupFields::municipio},
};

// A setting shown as a tick ("0"/"1").
struct TickSetting {
    const char16_t* control;
    const char16_t* section;
    const char16_t* property;
};
const TickSetting TickSettings[] = {
    {u"chkBindDayLock", u"Security", u"SecBindDayLock"},
    {u"chkSeriesUnloadByPhone", u"ControlSeries", u"UnloadByPhone"},
    {u"chkAutoPrecPorc", u"Facturacion", u"AutoPrecPorc"},
    {u"chkAutosenseNombreArticulo", u"MaestroArticulos", u"AutoSenseNombre"},
    {u"chkActiveResLimiteCreditoClientes", u"Facturacion", u"ActiveResLimiteCredito"},
};

struct Margin {
    const char16_t* control;
    const char16_t* label;
    qint16 WorkstationValues::*value;
};
const Margin Margins[] = {
    {u"txtMargenSuperior", u"Margen Superior", &WorkstationValues::topMargin},
    {u"txtMargenInferior", u"Margen Inferior", &WorkstationValues::bottomMargin},
    {u"txtMargenIzquierdo", u"Margen Izquierdo", &WorkstationValues::leftMargin},
};

const QString Section = QStringLiteral("Facturacion");

QString name(const char16_t* text)
{
    return QString::fromUtf16(text);
}

int tickOf(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// The run time's integer conversion: nearest, halves to the even one, 16 bits.
std::optional<qint16> integerOf(const QString& text)
{
    const std::optional<double> number = parseNumber(text);
    if (!number)
        return std::nullopt;
    const double rounded = std::nearbyint(*number);
    if (rounded < std::numeric_limits<qint16>::min() || rounded > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return static_cast<qint16>(rounded);
}

std::optional<Currency> rateOf(const QString& text)
{
    const std::optional<Currency> rate = Currency::parse(text.trimmed());
    if (!rate || *rate < Currency() || *rate > Currency::fromInt(100))
        return std::nullopt;
    return rate;
}

// Stored as plain text with "." and two decimals, whatever the workstation's format.
std::optional<QString> percentageStored(const QString& text)
{
    const std::optional<Currency> value = Currency::parse(text.trimmed());
    if (!value)
        return std::nullopt;
    return value->toString(2, Rounding::HalfAwayFromZero);
}

// A typed code carries no blanks; the exchange keeps those of stored ones.
bool validBranchId(const QString& id)
{
    return id == id.trimmed() && branchcode::isValid(id) && id.size() <= 2;
}

}  // namespace

const QList<std::pair<QString, int>>& slotBoxes()
{
    static const QList<std::pair<QString, int>> boxes{
        {QStringLiteral("chkCuentaTitulo"), 1},
        {QStringLiteral("chkConcepGen"), 2},
        {QStringLiteral("chkCtaSinMov"), 3},
        {QStringLiteral("chkSupLin"), 4},
        {QStringLiteral("chkVerPrecio"), 5},
        {QStringLiteral("chkVerExistencia"), 6},
        {QStringLiteral("chkVendedorCliente"), 7},
        {QStringLiteral("chkCicloInventarios"), 8},
        {QStringLiteral("chkSinImpuesto"), 9},
        {QStringLiteral("chkPrintDateContab"), 10},
        {QStringLiteral("chkFormularioUnicoEfectivos"), 11},
        {QStringLiteral("chkAttrib12"), 12},
        {QStringLiteral("chkAttrib13"), 13},
        {QStringLiteral("chkAttrib15"), 15},
        {QStringLiteral("chkAttrib16"), 16},
    };
    return boxes;
}

CompanySetupModel::CompanySetupModel(std::shared_ptr<clsEmpresa> company, int currencies, bool withFile)
    : m_company(std::move(company)), m_currencies(currencies), m_withFile(withFile)
{
    if (!m_company)
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("frmOpenEmpresa"));
}

QString CompanySetupModel::setting(const QString& section, const QString& property, const QString& fallback) const
{
    return m_withFile ? m_company->GlobalPropertyGet(section, property, fallback) : fallback;
}

CompanySetupModel::Form CompanySetupModel::load(const WorkstationValues& workstation)
{
    const clsEmpresa& company = *m_company;
    const SetupFields fields = SetupFields::of(company);
    Form form;
    for (const TextField& text : TextFields)
        form.texts.insert(name(text.control), fields.*text.field);
    form.texts.insert(QStringLiteral("txtTazaImpuesto"), fields.tazaImpuesto.toString());
    form.moneda = fields.moneda >= 1 && fields.moneda <= m_currencies ? fields.moneda - 1 : -1;
    form.texts.insert(QStringLiteral("txtDirData"), workstation.iniPath);
    form.defaultButton = workstation.defaultButton;
    for (const auto& [box, slot] : slotBoxes())
        form.ticks.insert(box, fields.attrib[slot - 1]);
    for (const Margin& margin : Margins)
        form.texts.insert(name(margin.control), QString::number(workstation.*margin.value));
    form.texts.insert(QStringLiteral("txtID"), setting(QStringLiteral("System"), QStringLiteral("ID"), QString()));
    const int classification = fields.attrib[13];
    form.clasificacion = classification >= 0 && classification <= 3 ? classification : -1;

    if (m_withFile && company.Annos()) {
        company.Annos()->ReloadMonths();
        for (const auto& year : *company.Annos()) {
            YearMonths months{year->Year(), {}};
            for (int month = 1; month <= 12; ++month)
                months.readOnly[month - 1] = year->ROM(month);
            form.years.append(months);
        }
    }

    const QString link = QStringLiteral("EnlaceContable");
    form.texts.insert(QStringLiteral("txtECUseCuentaIfNotDefine"),
                      setting(link, QStringLiteral("UseCuentaIfNotDefine"), QStringLiteral(" ")));
    form.texts.insert(QStringLiteral("txtECUseCuentaPartidaNoCuadra"),
                      setting(link, QStringLiteral("UseCuentaPartidaNoCuadra"), QStringLiteral(" ")));
    for (const TickSetting& tick : TickSettings)
        form.ticks.insert(name(tick.control), tickOf(setting(name(tick.section), name(tick.property), u"0"_qs)));
    m_storedPercentage = setting(Section, QStringLiteral("AutoPrecPorcVal"), u"0"_qs);
    form.texts.insert(QStringLiteral("txtAutoPrecPorcVal"), companyfields::percentageShown(m_storedPercentage));
    form.autoPrecOption = tickOf(setting(Section, QStringLiteral("AutoPrecPorcOpt"), u"0"_qs));
    m_loaded = form;
    return form;
}

std::optional<CompanySetupModel::Problem> CompanySetupModel::check(const Form& form) const
{
    const QString id = form.texts.value(QStringLiteral("txtID"));
    if (!validBranchId(id))
        return Problem{QStringLiteral("txtID"), branchcode::InvalidText};
    for (const Margin& margin : Margins)
        if (!integerOf(form.texts.value(name(margin.control))))
            return Problem{name(margin.control), name(margin.label) + QStringLiteral(" no valido")};
    if (!rateOf(form.texts.value(QStringLiteral("txtTazaImpuesto"))))
        return Problem{QStringLiteral("txtTazaImpuesto"), companytexts::BadRate};
    // The percentage counts only while the automatic price is on (the box is disabled otherwise).
    if (form.ticks.value(QStringLiteral("chkAutoPrecPorc")) == 1 &&
        !percentageStored(form.texts.value(QStringLiteral("txtAutoPrecPorcVal"))))
        return Problem{QStringLiteral("txtAutoPrecPorcVal"), companytexts::BadPercentage};
    return std::nullopt;
}

SetupFields CompanySetupModel::fieldsOf(const Form& form) const
{
    SetupFields fields = SetupFields::of(*m_company);
    for (const TextField& text : TextFields)
        fields.*text.field = form.texts.value(name(text.control));
    if (const auto rate = rateOf(form.texts.value(QStringLiteral("txtTazaImpuesto"))))
        fields.tazaImpuesto = *rate;
    // A position beyond the list stays as it was; none chosen at all is the first.
    if (form.moneda >= 0)
        fields.moneda = static_cast<qint16>(form.moneda + 1);
    else if (fields.moneda < 1)
        fields.moneda = 1;
    for (const auto& [box, slot] : slotBoxes())
        fields.attrib[slot - 1] = static_cast<qint16>(form.ticks.value(box));
    if (form.clasificacion >= 0 && form.clasificacion <= 3)
        fields.attrib[13] = static_cast<qint16>(form.clasificacion);
    return fields;
}

QList<SettingValue> CompanySetupModel::settingsOf(const Form& form) const
{
    const auto tick = [&](const char16_t* control) { return QString::number(form.ticks.value(name(control))); };
    QList<SettingValue> settings{
        {QStringLiteral("System"), QStringLiteral("ID"), form.texts.value(QStringLiteral("txtID"))},
        {QStringLiteral("Security"), QStringLiteral("SecBindDayLock"), tick(u"chkBindDayLock")},
        {QStringLiteral("EnlaceContable"), QStringLiteral("UseCuentaIfNotDefine"),
         form.texts.value(QStringLiteral("txtECUseCuentaIfNotDefine"))},
        {QStringLiteral("EnlaceContable"), QStringLiteral("UseCuentaPartidaNoCuadra"),
         form.texts.value(QStringLiteral("txtECUseCuentaPartidaNoCuadra"))},
        {QStringLiteral("ControlSeries"), QStringLiteral("UnloadByPhone"), tick(u"chkSeriesUnloadByPhone")},
        {Section, QStringLiteral("AutoPrecPorc"), tick(u"chkAutoPrecPorc")},
    };
    if (form.autoPrecOption == 1 || form.autoPrecOption == 2)
        settings.append({Section, QStringLiteral("AutoPrecPorcOpt"), QString::number(form.autoPrecOption)});
    // A stored text that is no number is kept as it was.
    settings.append({Section, QStringLiteral("AutoPrecPorcVal"),
                     percentageStored(form.texts.value(QStringLiteral("txtAutoPrecPorcVal")))
                         .value_or(m_storedPercentage)});
    settings.append({QStringLiteral("MaestroArticulos"), QStringLiteral("AutoSenseNombre"),
                     tick(u"chkAutosenseNombreArticulo")});
    settings.append({Section, QStringLiteral("ActiveResLimiteCredito"), tick(u"chkActiveResLimiteCreditoClientes")});
    return settings;
}

QList<MonthFlag> CompanySetupModel::changedMonths(const Form& form) const
{
    QList<MonthFlag> changed;
    if (!m_company->StoredRights().edit)
        return changed;
    for (const YearMonths& year : form.years) {
        const auto loaded = std::find_if(m_loaded.years.cbegin(), m_loaded.years.cend(),
                                         [&](const YearMonths& y) { return y.year == year.year; });
        for (int month = 1; month <= 12; ++month) {
            const bool was = loaded != m_loaded.years.cend() && loaded->readOnly[month - 1];
            if (year.readOnly[month - 1] != was)
                changed.append({year.year, month, year.readOnly[month - 1]});
        }
    }
    return changed;
}

WorkstationValues CompanySetupModel::save(const Form& form)
{
    if (const auto problem = check(form))
        throw NvError(rt::TypeMismatch, problem->message, QStringLiteral("frmOpenEmpresa"));
    WorkstationValues workstation;
    workstation.iniPath = form.texts.value(QStringLiteral("txtDirData"));
    workstation.defaultButton = form.defaultButton;
    for (const Margin& margin : Margins)
        workstation.*margin.value = *integerOf(form.texts.value(name(margin.control)));
    saveCompanySetup(*m_company, fieldsOf(form), settingsOf(form), changedMonths(form));
    m_loaded = form;
    return workstation;
}

namespace companyfields {

QString accountCode(const QString& text)
{
    return (text + QString(12, u' ')).left(12);
}

QString stepRate(const QString& text, int step)
{
    return QString::number(val(text) + step, 'g', 15);
}

QString percentageShown(const QString& text)
{
    const std::optional<Currency> value = Currency::parse(text.trimmed());
    return value ? formatByPattern(value->toString(), QStringLiteral("#,##0.00")) : text;
}

}  // namespace companyfields

}  // namespace nv
