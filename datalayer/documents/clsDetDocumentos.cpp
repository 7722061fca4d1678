/*
 * Holds the payments a cash document applies to open documents and moves them to and from XML.
 * Each application nests the document it settles inside its own node, and removal clears that
 * document while the entry keeps its position.
 */
#include "datalayer/documents/clsDetDocumentos.h"

#include "datalayer/documents/DocumentXml.h"
#include "datalayer/documents/clsTransaccion.h"
#include "datalayer/frame/DataItem.h"
#include "datalayer/stock/XmlForms.h"
#include "runtime/Today.h"

namespace nv {

// A new application starts with an empty document, not none, because none would make it count as
// removed.
clsDetDocumento::clsDetDocumento()
    : m_bookmark(0),
      m_numero(std::make_shared<clsTransaccion>()),
      m_control(QStringLiteral("0")),
      m_fecha(today())
{
}

qint16 clsDetDocumento::SaveXML(XmlNode* pXML) const
{
    return xmlform::reported(pXML, QStringLiteral("clsDetDocumento.SaveXML"), [this](XmlNode& xml) {
        xml.CreateNode(QStringLiteral("clsDetDocumento"));
        xml.EnterNode(QStringLiteral("clsDetDocumento"));
        xml.WriteValue(QStringLiteral("Control"), m_control);
        xml.WriteValue(QStringLiteral("Valor"), m_valor.toString());
        xml.WriteValue(QStringLiteral("Saldo"), m_saldo.toString());
        xml.WriteValue(QStringLiteral("Fecha"), docxml::date(m_fecha));
        // The settled document is written last, inside the application's node, which is where
        // LoadXML looks for it after the plain values.
        docxml::required(m_numero).SaveXML(&xml);
        xml.LeaveNode();
    });
}

qint16 clsDetDocumento::LoadXML(XmlNode* pXML)
{
    return xmlform::reported(pXML, QStringLiteral("clsDetDocumento.LoadXML"), [this](XmlNode& xml) {
        xml.EnterNode(QStringLiteral("clsDetDocumento"));
        if (xml.NodeName() != QStringLiteral("clsDetDocumento"))
            return;
        m_control = xml.ReadValue(QStringLiteral("Control"));
        assignField(m_valor, Value(xml.ReadValue(QStringLiteral("Valor"))));
        assignField(m_saldo, Value(xml.ReadValue(QStringLiteral("Saldo"))));
        assignField(m_fecha, Value(xml.ReadValue(QStringLiteral("Fecha"))));
        // Reads into the document object already held, so anyone sharing that object sees the
        // loaded values.
        docxml::required(m_numero).LoadXML(&xml);
        xml.LeaveNode();
    });
}

DetDocumentoPtr clsDetDocumentos::add(const DetDocumentoPtr& xItem)
{
    // There is no key and no check for duplicates: the same application added twice takes two
    // positions, and removing either one marks both, as they are one object.
    if (xItem)
        m_items.append(xItem);
    return xItem;
}

DetDocumentoPtr clsDetDocumentos::Item(qint32 position) const
{
    // Positions count from 1 but the QList from 0: with 2 applications, position 2 reads index 1,
    // while 0 and 3 answer none.
    return position >= 1 && position <= Count() ? m_items.at(position - 1) : nullptr;
}

void clsDetDocumentos::Remove(qint32 position)
{
    if (const auto application = Item(position))
        application->setNumero(nullptr);
}

qint16 clsDetDocumentos::SaveXML(XmlNode* pXML) const
{
    return xmlform::reported(pXML, QStringLiteral("clsDetDocumentos.SaveXML"), [this](XmlNode& xml) {
        xmlform::saveList(xml, QStringLiteral("clsDetDocumentos"), *this);
    });
}

qint16 clsDetDocumentos::LoadXML(XmlNode* pXML)
{
    return xmlform::reported(pXML, QStringLiteral("clsDetDocumentos.LoadXML"), [this](XmlNode& xml) {
        xmlform::loadList<clsDetDocumento>(xml, QStringLiteral("clsDetDocumentos"), *this);
    });
}

}  // namespace nv
