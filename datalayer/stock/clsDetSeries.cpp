#include "datalayer/stock/clsDetSeries.h"

#include "datalayer/frame/DataItem.h"
#include "datalayer/frame/XmlNode.h"
#include "datalayer/stock/XmlForms.h"


namespace nv {

clsDetSerie::clsDetSerie() : m_serie(std::make_shared<clsSerie>()) {}

qint16 clsDetSerie::SaveXML(XmlNode* pXML) const
{
    if (!pXML)
        return 0;
    try {
        pXML->CreateNode(QStringLiteral("clsDetSerie"));
        pXML->EnterNode(QStringLiteral("clsDetSerie"));
        pXML->WriteValue(QStringLiteral("ID_DETSERIE"), QString::number(m_id));
        pXML->WriteValue(QStringLiteral("TAG_FOR_DELETE"), fieldValue(m_tagForDelete).textOr());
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
        if (pXML->NodeName() != QStringLiteral("clsDetSerie"))
            return 0;
        assignField(m_id, Value(pXML->ReadValue(QStringLiteral("ID_DETSERIE"))));
        assignField(m_tagForDelete, Value(pXML->ReadValue(QStringLiteral("TAG_FOR_DELETE"))));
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
    if (!pXML)
        return 0;
    try {
        pXML->CreateNode(QStringLiteral("clsDetseries"));
        pXML->EnterNode(QStringLiteral("clsDetseries"));
        for (const auto& item : *this)
            item->SaveXML(pXML);
        pXML->LeaveNode();
    } catch (const NvError& e) {
        xmlform::raiseReported(e, QStringLiteral("clsDetseries.SaveXML"));
    }
    return 0;
}

qint16 clsDetSeries::LoadXML(XmlNode* pXML)
{
    if (!pXML)
        return 0;
    try {
        pXML->EnterNode(QStringLiteral("clsDetseries"));
        if (pXML->NodeName() != QStringLiteral("clsDetseries"))
            return 0;
        xmlform::forEachChild(*pXML, [this](XmlNode& node) {
            auto item = std::make_shared<clsDetSerie>();
            item->LoadXML(&node);
            add(item);
        });
        pXML->LeaveNode();
    } catch (const NvError& e) {
        xmlform::raiseReported(e, QStringLiteral("clsDetseries.LoadXML"));
    }
    return 0;
}

}  // namespace nv
