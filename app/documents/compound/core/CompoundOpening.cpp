/*
 * Settles what a compound invoice opens with: its type, default codes, column widths, read-only
 * state and first entry. A list tab is turned into a type code and then into either a usable type
 * or a refusal text, and a new bundle is built from the type and the other starting values.
 * Defaults and widths come from separate sections of an ini file. The functions keep no state
 * between calls.
 */
#include "app/documents/compound/core/CompoundOpening.h"

#include "app/shell/MainSystem.h"
#include "controls/grid/Grid.h"
#include "datalayer/documents/BuiltInTypes.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "library/IniFile.h"
#include "platform/errors/ReportedStep.h"
#include "runtime/NvError.h"

#include <algorithm>

namespace nv {

QString compoundTypeOfTab(const QString& tabKey)
{
    // Other tab keys carry one leading character before the code, so "i02" gives "02".
    return tabKey.isEmpty() || tabKey == CompoundAllTypesTab ? CompoundDefaultType : tabKey.mid(1);
}

namespace {

bool billsSales(const clsTipoTM& type)
{
    // A compound type may have no invoice type; it then does not count as selling.
    return type.Codigo1() && isSalesType(*type.Codigo1());
}

// Which sales types make a compound type, under which codes, and where they are made.
QString neededTypes()
{
    QStringList codes;
    for (const BundleTypeNeed& need : bundleTypeNeeds())
        codes.append(QStringLiteral("%1 (%2)").arg(need.salesType, need.nombre));
    // The last code is taken off to follow the "o" in the sentence, so the list of needs must not
    // be empty.
    const QString last = codes.takeLast();
    return QStringLiteral("Para facturar con cuenta ajena se necesita un tipo de transaccion de ventas "
                          "(Edición: \"Facturación\") con el codigo %1 o %2.\n"
                          "Se crea en Catalogos > Opciones (F8), pestaña \"Transacciones\", \"Adicionar\"; "
                          "al guardarlo queda listo su tipo de facturacion con cuenta ajena.")
        .arg(codes.join(QStringLiteral(", ")), last);
}

}  // namespace

// The type the tab names wins if it bills sales. Only the all-types tab may fall back to another
// type, the first in list order that does; a specific tab is refused rather than silently
// switched.
CompoundTypeChoice chooseCompoundType(const QList<std::shared_ptr<clsTipoTM>>& types, const QString& tabKey)
{
    const QString code = compoundTypeOfTab(tabKey);
    const auto named = std::find_if(types.begin(), types.end(), [&](const auto& type) { return type->Codigotm() == code; });
    const std::shared_ptr<clsTipoTM> type = named == types.end() ? nullptr : *named;
    if (type && billsSales(*type))
        return {type, {}};
    const bool allTypes = tabKey.isEmpty() || tabKey == CompoundAllTypesTab;
    if (allTypes) {
        for (const auto& other : types)
            if (billsSales(*other))
                return {other, {}};
    }
    // This fuller text needs both the type and its invoice type to exist; an unknown code or a
    // missing invoice type gets the general text below.
    if (type && !allTypes && type->Codigo1())
        return {nullptr, QStringLiteral("El tipo \"%1\" factura con el tipo %2 \"%3\", que no es de ventas.\n")
                                 .arg(type->Nombre().trimmed(), type->Codigo1()->Codigo(),
                                      type->Codigo1()->Nombre().trimmed())
                             + neededTypes()};
    return {nullptr, neededTypes()};
}

CompoundDefaults compoundDefaults(const QString& customIni)
{
    const QString section = QStringLiteral("facturacion.default");
    CompoundDefaults defaults;
    // The member's initial value is passed as the fallback, so a key that is not set keeps its
    // "01".
    defaults.bodega = IniFile::readString(customIni, section, QStringLiteral("Bodega"), defaults.bodega);
    defaults.efectivo = IniFile::readString(customIni, section, QStringLiteral("Efectivo"), defaults.efectivo);
    defaults.flujo = IniFile::readString(customIni, section, QStringLiteral("Flujo"), defaults.flujo);
    return defaults;
}

// With a design width of 80, "120" gives 120, "0" gives 80, "0,False" gives 0 and "120,False"
// still gives 120. A negative width is treated like 0.
int compoundColumnWidth(const QString& setting, int designWidth)
{
    const QStringList parts = setting.split(u',');
    const QString width = parts.value(0).trimmed();
    // Returns before the flag is looked at, so "*" followed by a bad flag raises nothing.
    if (width.isEmpty() || width == u"*")
        return designWidth;
    bool ok = false;
    const int value = width.toInt(&ok);
    if (!ok)
        throw NvError::runtime(rt::TypeMismatch, QStringLiteral("facturacion.grid"));
    // Stays empty when no flag is written, which must remain distinct from False: only an explicit
    // False lets a width of 0 through.
    std::optional<bool> flag;
    if (parts.size() > 1) {
        const QString text = parts.at(1).trimmed();
        if (text.compare(u"True", Qt::CaseInsensitive) == 0 || text == u"-1" || text == u"1")
            flag = true;
        else if (text.compare(u"False", Qt::CaseInsensitive) == 0 || text == u"0")
            flag = false;
        else if (!text.isEmpty())
            throw NvError::runtime(rt::TypeMismatch, QStringLiteral("facturacion.grid"));
    }
    // The flag has been checked by now, so a bad one raises an error even when the width alone
    // would decide.
    if (value > 0)
        return value;
    // An empty optional does not equal false, so a missing flag keeps the design width.
    return flag == false ? 0 : designWidth;
}

QString compoundCustomIni()
{
    return basMainSystem().gAppPath + QStringLiteral("/Custom.ini");
}

// The width a column has now serves as its design width, so a second call starts from the first
// one's result: a column set to 0 stays at 0 under "*".
void applyCompoundColumnWidths(Grid& grid, const QString& customIni)
{
    for (qint16 col = 1; col < grid.bgColumnCount(); ++col) {
        const auto step = [&] {
            const QString setting = IniFile::readString(customIni, QStringLiteral("facturacion.grid"),
                                                        QStringLiteral("col%1").arg(col), QStringLiteral("*"));
            // The width is worked out before the grid is touched, so a bad setting throws with the
            // column unchanged.
            grid.setColWidth(col, compoundColumnWidth(setting, grid.colWidth(col)));
        };
        // Leave ends the whole loop: earlier columns keep their new widths and later ones are not
        // read.
        if (runReported(QStringLiteral("frmFacturacionCargo"), step).end == StepOutcome::Leave)
            return;
    }
}

bool compoundReadOnly(Currency applied, const QString& accountCode)
{
    // Any amount applied above zero locks the invoice, even a part payment. The account code is
    // trimmed because it may carry padding.
    return applied > Currency() || accountCode.trimmed() == clsTransacciones::VoidedAccount;
}

TMTransaccionPtr newCompoundBundle(const CompoundNewBundle& start)
{
    auto bundle = std::make_shared<clsTMTransaccion>();
    bundle->setCodigotm(start.type);
    auto invoice = std::make_shared<clsTransaccion>();
    // Without a type the invoice is still built, but its own type is left unset.
    if (start.type)
        invoice->setCodigo(start.type->Codigo1());
    invoice->setFecha(start.fecha);
    invoice->setVendedor(start.vendedor);
    invoice->setFormaPago(start.formaPago);
    invoice->setBodega(start.bodega);
    invoice->setCuentaEfectivo(start.efectivo);
    invoice->setCodigoFlujo(start.flujo);
    invoice->setNumero(start.numero);
    auto entry = std::make_shared<clsDetTMTransaccion>();
    // The bundle reaches its invoice through this entry, so the invoice is attached to the entry
    // before the entry joins the bundle.
    entry->setCONTROL(invoice);
    bundle->DetTransacciones()->add(entry);
    return bundle;
}

}  // namespace nv
