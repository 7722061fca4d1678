/*
 * Chooses the stored query behind a purchase or sales report and fills a scratch table from it.
 * The functions that offer variants read dialog options first, and the chosen name then goes to
 * plainCopy with the command and the scratch store. FacturacionTipoDoc takes another path: it
 * reads the query's text, wraps it in a new order and passes the result to copySql. Nothing is
 * kept from one call to the next.
 */
#include "reports/prep/PurchaseSalesData.h"

#include "platform/db/QueryStore.h"
#include "reports/engine/ScratchStore.h"
#include "reports/prep/PrepSupport.h"
#include "runtime/NvError.h"

namespace nv::report {

PreparedData ComprasArticulo(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return plainCopy("SQLRepGralComprasArticulo", command, scratch);
}

PreparedData VentasArticulo(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                            const PrepContext&)
{
    struct Kind {
        const char* detail;
        const char* summary;
    };
    static const Kind kinds[] = {
        {"SQLVentasArticuloGeneral", "SQLRepVtaArticuloGralR"},
        {"SQLVentasArticuloVendedor", "SQLRepVtaArticuloVendedorR"},
        {"SQLVentasArticuloClientes", "SQLRepVtaArticuloClienteR"},
        {"SQLVentasArticuloNRC", "SQLRepVtaArticuloNRCR"},
    };
    const qint16 kind = dialogOption(parameters, QStringLiteral("opc"));
    // An unknown kind would hand back a table that does not exist.
    if (kind < 1 || kind > 4)
        throw NvError(rt::InvalidArgument, QStringLiteral("No existe el tipo de reporte de ventas %1").arg(kind),
                      QStringLiteral("basReportes.VentasArticulo"));
    // Kinds count from 1 and the array from 0: "opc" 3 with "Resumen" 1 takes kinds[2].summary,
    // which is SQLRepVtaArticuloClienteR. The order of the rows in the array is therefore part of
    // the dialog's contract.
    const Kind& chosen = kinds[kind - 1];
    return plainCopy(dialogOption(parameters, QStringLiteral("Resumen")) == 1 ? chosen.summary : chosen.detail, command,
                  scratch);
}

PreparedData VentasCostosArticulo(ReportCommand& command, clsParameters& parameters, ScratchStore& scratch,
                                  const PrepContext&)
{
    // When both options are 1 the consolidated query wins, because "Resumen" is not looked at
    // until this test has failed.
    if (dialogOption(parameters, QStringLiteral("Consolidado")) == 1)
        return plainCopy("SQLRepVtaArticuloCostoBodegaCons", command, scratch);
    if (dialogOption(parameters, QStringLiteral("Resumen")) == 1)
        return plainCopy("SQLRepVtaArticuloCostoBodegaRes", command, scratch);
    return plainCopy("SQLRepVtaArticuloCostoBodega", command, scratch);
}

PreparedData VentasArticuloCuenta(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return plainCopy("SQLVentasArticuloCuentas", command, scratch);
}

PreparedData VentasDocumento(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return plainCopy("SQLVentasDocumento", command, scratch);
}

PreparedData VentasFacturacion(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return plainCopy("SQLRepVentasFacturacion", command, scratch);
}

PreparedData VentasFacturacionCobro(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    return plainCopy("SQLRepVentasFacturacionCobro", command, scratch);
}

PreparedData FacturacionTipoDoc(ReportCommand& command, clsParameters&, ScratchStore& scratch, const PrepContext&)
{
    const QString name = QStringLiteral("SQLRepVentasFacturacion");
    const QString sql = db::QueryStore(scratch.connection(), db::QueryStore::Layout::DataFile).sqlText(name);
    // The declaration line stays first; the query's own order gives way to the
    // document type's.
    const qsizetype lineEnd = sql.indexOf(QLatin1Char('\n'));
    QString select = sql.mid(lineEnd + 1).trimmed();
    // The text is about to sit inside parentheses, where a closing semicolon would end the
    // statement too early. "SELECT a;;" becomes "SELECT a".
    while (select.endsWith(QLatin1Char(';')))
        select.chop(1);
    // The outer ORDER BY can name only what the inner query returns, so that query must keep its
    // Codigo, Fecha and Numero columns. BINARY compares bytes, which puts "B" before "a".
    const QString ordered = sql.left(lineEnd) + QStringLiteral("\nSELECT * FROM (\n") + select
                            + QStringLiteral("\n) ORDER BY Codigo COLLATE BINARY, Fecha, Numero COLLATE BINARY");
    return {{scratch.copySql(name, ordered, command)}, {}};
}

}  // namespace nv::report
