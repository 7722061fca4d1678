#include "app/documents/compound/editor/ChargeBuilder.h"

#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/parties/clsCuentaCliente.h"

namespace nv {

bool ChargeBuilder::isNewCharge(const ChargeRow& row)
{
    // A zero amount shows as a blank, so it is no charge of its own.
    return row.index == 0 && !row.cuenta.trimmed().isEmpty() && !chargeAmountOf(row.total).isZero();
}

ChargeBuilder::Result ChargeBuilder::build(clsTMTransaccion& bundle, QList<ChargeRow>& rows) const
{
    if (!m_header.formaPago)
        for (const ChargeRow& row : rows)
            if (isNewCharge(row))
                return Result::MissingTerm;

    if (!bundle.DetTransacciones())
        bundle.setDetTransacciones(std::make_shared<clsDetTMTransacciones>());
    clsDetTMTransacciones& list = *bundle.DetTransacciones();

    for (ChargeRow& row : rows) {
        if (row.index == 0) {
            if (!isNewCharge(row))
                continue;
            auto document = std::make_shared<clsTransaccion>();
            document->setBodega(m_header.bodega);
            document->setCodigo(m_header.tipo);
            document->setFormaPago(m_header.formaPago);
            fill(*document, row);
            auto link = std::make_shared<clsDetTMTransaccion>();
            link->setCONTROL(document);
            list.add(link);
            row.index = list.Count();
            continue;
        }
        const DetTMTransaccionPtr link = list.Item(row.index);
        if (!link)
            continue;
        if (row.cuenta.trimmed().isEmpty()) {
            list.Remove(row.index);
            continue;
        }
        // A row emptied and then given an account again brings its charge back.
        link->setTAG_FOR_DELETE(false);
        if (link->CONTROL())
            fill(*link->CONTROL(), row);
    }
    return Result::Built;
}

void ChargeBuilder::fill(clsTransaccion& document, const ChargeRow& row) const
{
    document.setCuenta(m_accountOf(row.cuenta));
    document.setNumero(m_header.numero);
    document.setFecha(m_header.fecha);
    document.setConcepto(row.concepto);
    document.setNombre(row.nombre);
    document.setValorBruto(chargeAmountOf(row.total));
    // The customer of the header at the save, whatever it was when the row was typed.
    document.setReferencia(m_header.referencia);
}

}  // namespace nv
