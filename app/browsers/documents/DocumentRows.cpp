/*
 * Writes documents as the text cells of one browser view. Both row() overloads reduce their source
 * to the same Cells, and build() alone does the total, the formatting and the choice of columns.
 * The type traits and the company class are copied when the object is made, so a later change to
 * them shows only in a newly made DocumentRows.
 */
#include "app/browsers/documents/DocumentRows.h"

#include "controls/widgets/PatternFormat.h"
#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/company/clsAnno.h"
#include "datalayer/company/clsAnnos.h"
#include "datalayer/company/clsEmpresa.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/documents/clsTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsVendedores.h"

namespace nv {

namespace {

// Classes from this value up count as agents, lower ones do not.
constexpr int WithholdingAgent = 2;
constexpr qint16 PurchasesBook = 1;
constexpr qint16 TaxpayerSalesBook = 2;

// A reference that is not set, such as a document without a salesperson, gives an empty cell.
template <class T>
QString nameOf(const std::shared_ptr<T>& object)
{
    return object ? object->Nombre() : QString();
}

}  // namespace

DocumentRows::DocumentRows(DocumentView view, qint16 withholdingClass, QHash<QString, DocumentTypeTraits> types)
    : m_view(view), m_withholdingClass(withholdingClass), m_types(std::move(types))
{
}

DocumentRows DocumentRows::of(DocumentView view, clsTransacciones& documents)
{
    QHash<QString, DocumentTypeTraits> types;
    for (const auto& type : documents.TipoTransacciones())
        types.insert(type->Codigo(), {type->Gui(), type->LibroImpuesto()});
    // Stays 0, which is below WithholdingAgent, when the context is not a clsAnno or leads to no
    // company.
    qint16 withholdingClass = 0;
    // The class of the company that owns the year, never the one opened last.
    if (const auto* anno = dynamic_cast<const clsAnno*>(&documents.yearContext()))
        if (anno->Annos() && anno->Annos()->Empresa())
            withholdingClass = anno->Annos()->Empresa()->Attrib(14);
    return DocumentRows(view, withholdingClass, std::move(types));
}

bool DocumentRows::listsGui(qint16 gui) const
{
    switch (m_view) {
    case DocumentView::Sales: return gui == 1;
    case DocumentView::Cash: return gui == 2;
    case DocumentView::Inventory: return gui == 0;
    // Without a view no document is listed, whatever its gui.
    case DocumentView::None: break;
    }
    return false;
}

// Class 2 gives -1 for book 1 and +1 for book 2; class 0 gives +1 for book 1 and -1 for book 2. An
// unknown type code or another book gives +1.
int DocumentRows::perceptionSign(const QString& typeCode) const
{
    const auto type = m_types.constFind(typeCode);
    if (type == m_types.constEnd())
        return 1;
    if (m_withholdingClass >= WithholdingAgent && type->libroImpuesto == PurchasesBook)
        return -1;
    if (m_withholdingClass < WithholdingAgent && type->libroImpuesto == TaxpayerSalesBook)
        return -1;
    return 1;
}

ListRow DocumentRows::row(const DocumentListRow& listed) const
{
    // The values fill Cells by position and most are plain strings, so a swapped pair would still
    // compile. Keep this order equal to the struct's and to the other overload's.
    return build({listed.control, listed.codigo, listed.fecha, listed.numero, listed.nombreCodigo,
                  listed.nombreVendedor, listed.nombreCuenta, listed.nombreEfectivo, listed.nombreFlujo, listed.nombre,
                  listed.bruto, listed.exento, listed.impuesto, listed.descuento, listed.percepcion});
}

ListRow DocumentRows::row(const clsTransaccion& document) const
{
    const auto& type = document.Codigo();
    return build({document.CONTROL(), type ? type->Codigo() : QString(), document.Fecha(), document.Numero(),
                  nameOf(type), nameOf(document.Vendedor()), nameOf(document.Cuenta()),
                  nameOf(document.CuentaEfectivo()), nameOf(document.CodigoFlujo()), document.Nombre(),
                  document.ValorBruto(), document.ValorExento(), document.ValorImpuesto(), document.ValorDescuento(),
                  document.ValorPercepcion()});
}

ListRow DocumentRows::build(const Cells& c) const
{
    // With bruto 100, exento 20, impuesto 13 and descuento 5 the total is 128. A percepcion of 1
    // makes it 129 in Sales, and 129 or 127 in Inventory by perceptionSign(); Cash and None leave
    // it out.
    Currency total = c.bruto + c.exento + c.impuesto - c.descuento;
    if (m_view == DocumentView::Sales)
        total += c.percepcion;
    else if (m_view == DocumentView::Inventory)
        total += perceptionSign(c.codigo) == 1 ? c.percepcion : Currency() - c.percepcion;
    const QString date = c.fecha.toString(QStringLiteral("dd/MM/yyyy"));
    const QString amount = formatByPattern(total.toString(), QStringLiteral("###,##0.00"));
    ListRow row;
    // The key comes from the document's control alone, so both overloads give one document the
    // same key, and control() gets it back by dropping the first character.
    row.key = rowKey(c.control);
    switch (m_view) {
    case DocumentView::Cash:
        row.cells = {c.cashAccount, date, c.numero, c.flow, c.nombre, amount};
        break;
    case DocumentView::Inventory:
        // Inventory has five cells, as it leaves out the salesperson; the other layouts have six.
        row.cells = {c.typeName, date, c.numero, c.account, amount};
        break;
    case DocumentView::Sales:
    case DocumentView::None:
        row.cells = {c.typeName, date, c.numero, c.salesperson, c.account, amount};
        break;
    }
    return row;
}

}  // namespace nv
