/*
 * Writes the serials and serial ranges of a document line to XML and reads them back. Each item
 * handles its own node, and the two list classes run their items through the xmlform helpers.
 * Saving and loading must agree on node names and value names, as loading finds values by name.
 */
#include "datalayer/stock/clsDetSeries.h"

#include "datalayer/frame/DataItem.h"
#include "datalayer/frame/XmlNode.h"
#include "datalayer/stock/XmlForms.h"


namespace nv {

// Starts with an empty serial, so a new item can be saved at once; SaveXML raises an error when
// the serial is null.
clsDetSerie::clsDetSerie() : m_serie(std::make_shared<clsSerie>()) {}

// The values go inside the node just entered, followed by the serial's own node, and LeaveNode
// returns to the parent for the next item. A null pXML writes nothing.
qint16 clsDetSerie::SaveXML(XmlNode* pXML) const
{
    if (!pXML)
        return 0;
    try {
        pXML->CreateNode(QStringLiteral("clsDetSerie"));
        pXML->EnterNode(QStringLiteral("clsDetSerie"));
        pXML->WriteValue(QStringLiteral("ID_DETSERIE"), QString::number(m_id));
        pXML->WriteValue(QStringLiteral("TAG_FOR_DELETE"), fieldValue(m_tagForDelete).textOr());
        // The null case raises inside the try block, so it goes through raiseReported like a
        // failure of the XML calls.
        if (!m_serie)
            throw NvError::runtime(rt::ObjectNotSet);
        m_serie->SaveXML(pXML);
        pXML->LeaveNode();
    } catch (const NvError& e) {
        xmlform::raiseReported(e, QStringLiteral("clsDetSerie.SaveXML"));
    }
    return 0;
}

qint16 clsDetSerie::LoadXML(XmlNode* pXML)
{
    if (!pXML)
        return 0;
    try {
        pXML->EnterNode(QStringLiteral("clsDetSerie"));
        // A different node name means there is no such item here: the fields stay as they were and
        // the answer is still 0, so the caller cannot tell the two cases apart by the result.
        if (pXML->NodeName() != QStringLiteral("clsDetSerie"))
            return 0;
        assignField(m_id, Value(pXML->ReadValue(QStringLiteral("ID_DETSERIE"))));
        assignField(m_tagForDelete, Value(pXML->ReadValue(QStringLiteral("TAG_FOR_DELETE"))));
        // A serial already held is filled in place, so others that share the pointer see the
        // loaded values; a new one is made only for null.
        if (!m_serie)
            m_serie = std::make_shared<clsSerie>();
        m_serie->LoadXML(pXML);
        pXML->LeaveNode();
    } catch (const NvError& e) {
        xmlform::raiseReported(e, QStringLiteral("clsDetSerie.LoadXML"));
    }
    return 0;
}

qint16 clsDetSeries::SaveXML(XmlNode* pXML) const
{
    return xmlform::reported(pXML, QStringLiteral("clsDetseries.SaveXML"),
                             [this](XmlNode& xml) { xmlform::saveList(xml, QStringLiteral("clsDetseries"), *this); });
}

// Loading adds to the list and does not clear it, so loading twice into the same object lists the
// serials twice.
qint16 clsDetSeries::LoadXML(XmlNode* pXML)
{
    return xmlform::reported(pXML, QStringLiteral("clsDetseries.LoadXML"), [this](XmlNode& xml) {
        xmlform::loadList<clsDetSerie>(xml, QStringLiteral("clsDetseries"), *this);
    });
}

qint16 clsDetRangoSerie::SaveXML(XmlNode* pXML) const
{
    return xmlform::reported(pXML, QStringLiteral("clsDetRangoSerie.SaveXML"), [this](XmlNode& xml) {
        xml.CreateNode(QStringLiteral("clsDetRangoSerie"));
        xml.EnterNode(QStringLiteral("clsDetRangoSerie"));
        xml.WriteValue(QStringLiteral("ID_DETRANGOSERIE"), QString::number(m_id));
        xml.WriteValue(QStringLiteral("TAG_FOR_DELETE"), fieldValue(m_tagForDelete).textOr());
        xml.WriteValue(QStringLiteral("SerieInicial"), m_inicial);
        xml.WriteValue(QStringLiteral("SerieFinal"), m_final);
        xml.LeaveNode();
    });
}

qint16 clsDetRangoSerie::LoadXML(XmlNode* pXML)
{
    return xmlform::reported(pXML, QStringLiteral("clsDetRangoSerie.LoadXML"), [this](XmlNode& xml) {
        xml.EnterNode(QStringLiteral("clsDetRangoSerie"));
        // This return leaves only the lambda, with identifier, mark and bounds unchanged.
        if (xml.NodeName() != QStringLiteral("clsDetRangoSerie"))
            return;
        assignField(m_id, Value(xml.ReadValue(QStringLiteral("ID_DETRANGOSERIE"))));
        assignField(m_tagForDelete, Value(xml.ReadValue(QStringLiteral("TAG_FOR_DELETE"))));
        m_inicial = xml.ReadValue(QStringLiteral("SerieInicial"));
        m_final = xml.ReadValue(QStringLiteral("SerieFinal"));
        xml.LeaveNode();
    });
}

qint16 clsDetRangoSeries::SaveXML(XmlNode* pXML) const
{
    return xmlform::reported(pXML, QStringLiteral("clsDetRangoSeries.SaveXML"), [this](XmlNode& xml) {
        xmlform::saveList(xml, QStringLiteral("clsDetRangoSeries"), *this);
    });
}

qint16 clsDetRangoSeries::LoadXML(XmlNode* pXML)
{
    return xmlform::reported(pXML, QStringLiteral("clsDetRangoSeries.LoadXML"), [this](XmlNode& xml) {
        xmlform::loadList<clsDetRangoSerie>(xml, QStringLiteral("clsDetRangoSeries"), *this);
    });
}

}  // namespace nv
