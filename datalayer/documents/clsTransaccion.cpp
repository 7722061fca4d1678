/*
 * Builds a document in memory and carries it to and from its XML form. SaveXML and LoadXML use the
 * same field names, then hand the same XML cursor to the masters and line lists in turn, so each
 * of those must leave the cursor where it found it. LoadXML fills the objects the document already
 * holds and creates none, which is why the constructor puts an object in every reference. The open
 * balance and the row version have no public setter: two friend functions set them, and LoadXML
 * also reads the balance.
 */
#include "datalayer/documents/clsTransaccion.h"

#include "datalayer/cash/clsEfectivos.h"
#include "datalayer/cash/clsFlujos.h"
#include "datalayer/cash/clsFormaPagos.h"
#include "datalayer/documents/DocumentXml.h"
#include "datalayer/documents/clsDetArticulos.h"
#include "datalayer/documents/clsDetDocumentos.h"
#include "datalayer/documents/clsTipoTransacciones.h"
#include "datalayer/parties/clsCuentaCliente.h"
#include "datalayer/parties/clsVendedores.h"
#include "datalayer/stock/XmlForms.h"
#include "datalayer/stock/clsBodegas.h"

#include <QDomDocument>
#include <limits>

namespace nv {

namespace {

// Source and destination warehouse are of the same class, so the destination gets a node of its
// own around it to keep the two apart in the form.
const QString EnlaceBodegaNode = QStringLiteral("EnlaceBodega");

}  // namespace

// Stores the balance as given; nothing is computed from the amounts or checked against them.
void setDocumentSaldo(clsTransaccion& document, const Currency& saldo)
{
    document.m_saldo = saldo;
}

// Changes only the number in memory, not the stored row. After a write the object needs the new
// version, or its next update would count as one of an older version.
void setDocumentRowVersion(clsTransaccion& document, qint64 version)
{
    document.m_rowVersion = version;
}

// The two warehouses must be separate objects: LoadXML loads into each in place, so with one
// shared object the destination would be read over the source.
clsTransaccion::clsTransaccion()
    : m_codigo(std::make_shared<clsTipoTransaccion>()),
      m_cuenta(std::make_shared<clsCuentaCliente>()),
      m_subCuenta(std::make_shared<clsSucursal>()),
      m_formaPago(std::make_shared<clsFormaPago>()),
      m_codigoFlujo(std::make_shared<clsFlujo>()),
      m_documentos(std::make_shared<clsDetDocumentos>()),
      m_articulos(std::make_shared<clsDetArticulos>()),
      m_cuentaEfectivo(std::make_shared<clsEfectivo>()),
      m_vendedor(std::make_shared<clsVendedor>()),
      m_bodega(std::make_shared<clsBodega>()),
      m_enlaceBodega(std::make_shared<clsBodega>())
{
}

clsTransaccion::~clsTransaccion()
{
    // Lines first, as they may name documents that name this one.
    m_articulos.reset();
    // Left to the compiler, members declared after the lists, such as the warehouses, would be
    // released before them. A reset gives up only this document's hold; a list shared elsewhere
    // lives on.
    m_documentos.reset();
}

// Blanks around the number are ignored, so " 3 " gives 3; an empty text, "abc" or "2.5" raises the
// type mismatch.
void clsTransaccion::setEstatus(const QString& value)
{
    bool isNumber = false;
    const qlonglong number = value.trimmed().toLongLong(&isNumber);
    if (!isNumber)
        throw NvError::runtime(rt::TypeMismatch);
    // Parsing into 64 bits first lets "40000" be refused here, where a bare cast to 16 bits would
    // turn it into -25536.
    if (number < std::numeric_limits<qint16>::min() || number > std::numeric_limits<qint16>::max())
        throw NvError::runtime(rt::Overflow);
    m_estatus = static_cast<qint16>(number);
}

// The row version and the Bookmark are not written, so a form does not carry the link to the
// stored row.
qint16 clsTransaccion::SaveXML(XmlNode* pXML) const
{
    return xmlform::reported(pXML, QStringLiteral("clsTransaccion.SaveXML"), [this](XmlNode& xml) {
        xml.CreateNode(QStringLiteral("clsTransaccion"));
        xml.EnterNode(QStringLiteral("clsTransaccion"));
        xml.WriteValue(QStringLiteral("Control"), m_control);
        xml.WriteValue(QStringLiteral("Numero"), m_numero);
        xml.WriteValue(QStringLiteral("Fecha"), docxml::date(m_fecha));
        xml.WriteValue(QStringLiteral("ValorBruto"), m_valorBruto.toString());
        xml.WriteValue(QStringLiteral("ValorDescuento"), m_valorDescuento.toString());
        xml.WriteValue(QStringLiteral("ValorExento"), m_valorExento.toString());
        xml.WriteValue(QStringLiteral("ValorImpuesto"), m_valorImpuesto.toString());
        xml.WriteValue(QStringLiteral("ValorPercepcion"), m_valorPercepcion.toString());
        xml.WriteValue(QStringLiteral("ValorAjeno"), m_valorAjeno.toString());
        xml.WriteValue(QStringLiteral("Concepto"), m_concepto);
        xml.WriteValue(QStringLiteral("Estatus"), Estatus());
        xml.WriteValue(QStringLiteral("Nombre"), m_nombre);
        xml.WriteValue(QStringLiteral("Referencia"), m_referencia);
        xml.WriteValue(QStringLiteral("NumeroFin"), m_numeroFin);
        xml.WriteValue(QStringLiteral("FechaLibro"), docxml::date(m_fechaLibro));
        xml.WriteValue(QStringLiteral("Saldo"), m_saldo.toString());
        xml.WriteValue(QStringLiteral("Tipo"), QString::number(m_tipo));
        xml.WriteValue(QStringLiteral("User"), m_user);
        xml.WriteValue(QStringLiteral("DateEdit"), docxml::date(m_dateEdit));
        // From here on each object writes its own node inside the document's node.
        docxml::required(m_formaPago).SaveXML(&xml);
        docxml::required(m_codigo).SaveXML(&xml);
        docxml::required(m_cuenta).SaveXML(&xml);
        docxml::required(m_subCuenta).SaveXML(&xml);
        docxml::required(m_codigoFlujo).SaveXML(&xml);
        docxml::required(m_vendedor).SaveXML(&xml);
        docxml::required(m_bodega).SaveXML(&xml);
        xml.CreateNode(EnlaceBodegaNode);
        xml.EnterNode(EnlaceBodegaNode);
        docxml::required(m_enlaceBodega).SaveXML(&xml);
        // Back to the document's node; otherwise the cash account and the lists would be written
        // inside EnlaceBodega.
        xml.LeaveNode();
        docxml::required(m_cuentaEfectivo).SaveXML(&xml);
        docxml::required(m_articulos).SaveXML(&xml);
        docxml::required(m_documentos).SaveXML(&xml);
        xml.LeaveNode();
    });
}

// Values go straight into the members, so an error part way leaves those already read in place.
// The row version and Bookmark stay as they were.
qint16 clsTransaccion::LoadXML(XmlNode* pXML)
{
    return xmlform::reported(pXML, QStringLiteral("clsTransaccion.LoadXML"), [this](XmlNode& xml) {
        xml.EnterNode(QStringLiteral("clsTransaccion"));
        // A form of something else would leave an empty document to be stored.
        if (xml.NodeName() != QStringLiteral("clsTransaccion")) {
            // Parsed only to name the element found in the error message.
            QDomDocument form;
            form.setContent(xml.NodeXml());
            throw NvError(rt::InvalidArgument, QStringLiteral("El formulario XML no es un documento (elemento \"%1\")")
                                                   .arg(form.documentElement().tagName()));
        }
        m_numeroFin = xml.ReadValue(QStringLiteral("NumeroFin"));
        // Dates, amounts and numbers pass through assignField, which converts the text to the
        // member's type; plain texts are taken as read.
        assignField(m_fechaLibro, Value(xml.ReadValue(QStringLiteral("FechaLibro"))));
        assignField(m_saldo, Value(xml.ReadValue(QStringLiteral("Saldo"))));
        assignField(m_tipo, Value(xml.ReadValue(QStringLiteral("Tipo"))));
        m_user = xml.ReadValue(QStringLiteral("User"));
        assignField(m_dateEdit, Value(xml.ReadValue(QStringLiteral("DateEdit"))));
        m_control = xml.ReadValue(QStringLiteral("Control"));
        m_numero = xml.ReadValue(QStringLiteral("Numero"));
        assignField(m_fecha, Value(xml.ReadValue(QStringLiteral("Fecha"))));
        assignField(m_valorBruto, Value(xml.ReadValue(QStringLiteral("ValorBruto"))));
        assignField(m_valorDescuento, Value(xml.ReadValue(QStringLiteral("ValorDescuento"))));
        assignField(m_valorExento, Value(xml.ReadValue(QStringLiteral("ValorExento"))));
        assignField(m_valorImpuesto, Value(xml.ReadValue(QStringLiteral("ValorImpuesto"))));
        assignField(m_valorPercepcion, Value(xml.ReadValue(QStringLiteral("ValorPercepcion"))));
        assignField(m_valorAjeno, Value(xml.ReadValue(QStringLiteral("ValorAjeno"))));
        // Bypasses setConcepto, so the member may be empty; Concepto() still answers one blank
        // then.
        m_concepto = xml.ReadValue(QStringLiteral("Concepto"));
        assignField(m_estatus, Value(xml.ReadValue(QStringLiteral("Estatus"))));
        m_nombre = xml.ReadValue(QStringLiteral("Nombre"));
        m_referencia = xml.ReadValue(QStringLiteral("Referencia"));
        // Loaded in place, not replaced: whoever shares one of these objects sees the loaded
        // values too.
        docxml::required(m_formaPago).LoadXML(&xml);
        docxml::required(m_codigo).LoadXML(&xml);
        docxml::required(m_cuenta).LoadXML(&xml);
        docxml::required(m_subCuenta).LoadXML(&xml);
        docxml::required(m_codigoFlujo).LoadXML(&xml);
        docxml::required(m_vendedor).LoadXML(&xml);
        docxml::required(m_bodega).LoadXML(&xml);
        xml.EnterNode(EnlaceBodegaNode);
        // A form may lack this node. The cursor has then not moved, and leaving anyway would step
        // out of the document's node before the cash account and the lists are read.
        if (xml.NodeName() == EnlaceBodegaNode) {
            docxml::required(m_enlaceBodega).LoadXML(&xml);
            xml.LeaveNode();
        }
        docxml::required(m_cuentaEfectivo).LoadXML(&xml);
        docxml::required(m_documentos).LoadXML(&xml);
        docxml::required(m_articulos).LoadXML(&xml);
        xml.LeaveNode();
    });
}

}  // namespace nv
