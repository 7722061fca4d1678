#include "app/documents/compound/core/CompoundOpening.h"

#include "app/shell/MainSystem.h"
#include "controls/grid/Grid.h"
#include "datalayer/documents/clsTMTransacciones.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "library/IniFile.h"
#include "platform/errors/ReportedStep.h"
#include "runtime/NvError.h"

namespace nv {

QString compoundTypeOfTab(const QString& tabKey)
{
    return tabKey.isEmpty() || tabKey == CompoundAllTypesTab ? CompoundDefaultType : tabKey.mid(1);
}

CompoundDefaults compoundDefaults(const QString& customIni)
{
    const QString section = QStringLiteral("facturacion.default");
    CompoundDefaults defaults;
    defaults.bodega = IniFile::readString(customIni, section, QStringLiteral("Bodega"), defaults.bodega);
    defaults.efectivo = IniFile::readString(customIni, section, QStringLiteral("Efectivo"), defaults.efectivo);
    defaults.flujo = IniFile::readString(customIni, section, QStringLiteral("Flujo"), defaults.flujo);
    return defaults;
}

int compoundColumnWidth(const QString& setting, int designWidth)
{
    const QStringList parts = setting.split(u',');
    const QString width = parts.value(0).trimmed();
    if (width.isEmpty() || width == u"*")
        return designWidth;
    bool ok = false;
    const int value = width.toInt(&ok);
    if (!ok)
        throw NvError::runtime(rt::TypeMismatch, QStringLiteral("facturacion.grid"));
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
    if (value > 0)
        return value;
    return flag == false ? 0 : designWidth;
}

QString compoundCustomIni()
{
    return basMainSystem().gAppPath + QStringLiteral("/Custom.ini");
}

void applyCompoundColumnWidths(Grid& grid, const QString& customIni)
{
    for (qint16 col = 1; col < grid.bgColumnCount(); ++col) {
        const auto step = [&] {
            const QString setting = IniFile::readString(customIni, QStringLiteral("facturacion.grid"),
                                                        QStringLiteral("col%1").arg(col), QStringLiteral("*"));
            grid.setColWidth(col, compoundColumnWidth(setting, grid.colWidth(col)));
        };
        if (runReported(QStringLiteral("frmFacturacionCargo"), step).end == StepOutcome::Leave)
            return;
    }
}

bool compoundReadOnly(Currency applied, const QString& accountCode)
{
    return applied > Currency() || accountCode.trimmed() == VoidedAccount;
}

TMTransaccionPtr newCompoundBundle(const CompoundNewBundle& start)
{
    auto bundle = std::make_shared<clsTMTransaccion>();
    bundle->setCodigotm(start.type);
    auto invoice = std::make_shared<clsTransaccion>();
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
    entry->setCONTROL(invoice);
    bundle->DetTransacciones()->add(entry);
    return bundle;
}

}  // namespace nv
