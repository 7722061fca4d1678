/*
 * Saves and loads an article's stock rows as XML nodes and keeps them in a keyed list. The list's
 * LoadXML turns each child node into a row through the row's own LoadXML and then hands it to add,
 * which needs the row's warehouse and article code already set to build the key. Errors met during
 * XML work leave through xmlform::raiseReported under the method's name.
 */
#include "datalayer/stock/clsArticuloBodega.h"

#include "datalayer/frame/DataItem.h"
#include "datalayer/frame/XmlNode.h"
#include "datalayer/stock/XmlForms.h"
#include "datalayer/stock/clsBodegas.h"
#include "platform/errors/ErrorReporter.h"


namespace nv {

qint16 clsArticuloBodega::SaveXML(XmlNode* pXML) const
{
    if (!pXML)
        return 0;
    try {
        pXML->CreateNode(QStringLiteral("clsArticuloBodega"));
        pXML->EnterNode(QStringLiteral("clsArticuloBodega"));
        pXML->WriteValue(QStringLiteral("CodigoArticulo"), m_codigoArticulo);
        pXML->WriteValue(QStringLiteral("Existencia"), m_existencia.toString());
        pXML->WriteValue(QStringLiteral("Bookmark"), m_bookmark.textOr());
        if (!m_bodega)
            throw NvError::runtime(rt::ObjectNotSet);
        m_bodega->SaveXML(pXML);
        pXML->LeaveNode();
    } catch (const NvError& e) {
        xmlform::raiseReported(e, QStringLiteral("clsArticuloBodega.SaveXML"));
    }
    return 0;
}

qint16 clsArticuloBodega::LoadXML(XmlNode* pXML)
{
    if (!pXML)
        return 0;
    try {
        pXML->EnterNode(QStringLiteral("clsArticuloBodega"));
        // The name is compared to learn whether the node was entered; on any other node the row
        // keeps its values and the answer is still 0.
        if (pXML->NodeName() != QStringLiteral("clsArticuloBodega"))
            return 0;
        m_codigoArticulo = pXML->ReadValue(QStringLiteral("CodigoArticulo"));
        assignField(m_existencia, Value(pXML->ReadValue(QStringLiteral("Existencia"))));
        const QString bookmark = pXML->ReadValue(QStringLiteral("Bookmark"));
        // Empty text becomes an empty Value, because converting it would give 0, which reads like
        // a real bookmark.
        m_bookmark = bookmark.isEmpty() ? Value() : Value(bookmark.toLongLong());
        pXML->EnterNode(QStringLiteral("clsBodega"));
        // Entering only tests that a warehouse node is there. The step is taken back so that the
        // warehouse's LoadXML starts from the row's node. Without that node m_bodega stays as it
        // was.
        if (pXML->NodeName() == QStringLiteral("clsBodega")) {
            pXML->LeaveNode();
            auto bodega = std::make_shared<clsBodega>();
            bodega->LoadXML(pXML);
            m_bodega = std::move(bodega);
        }
        pXML->LeaveNode();
    } catch (const NvError& e) {
        xmlform::raiseReported(e, QStringLiteral("clsArticuloBodega.LoadXML"));
    }
    return 0;
}

ArticuloBodegaPtr clsArticuloBodegas::add(const ArticuloBodegaPtr& xItem)
{
    if (!xItem || !xItem->Bodega())
        throw NvError::runtime(rt::ObjectNotSet);
    // The codes are joined without a separator: warehouse "01" and article "A5" give the key
    // "01A5".
    m_rows.add(xItem, xItem->Bodega()->Bodega() + xItem->CodigoArticulo());
    return xItem;
}

ArticuloBodegaPtr clsArticuloBodegas::Item(const QString& key) const
{
    try {
        return m_rows.find(key);
    } catch (const NvError& e) {
        errorReporter()->report(e, QStringLiteral("clsArticuloBodegas.item"), true);
        // Only InvalidArgument, the unknown key, is answered with null; other errors go on to the
        // caller.
        if (e.number() == rt::InvalidArgument)
            return nullptr;
        throw;
    }
}

ArticuloBodegaPtr clsArticuloBodegas::Item(int position) const
{
    try {
        return m_rows.at(position);
    } catch (const NvError& e) {
        errorReporter()->report(e, QStringLiteral("clsArticuloBodegas.item"), true);
        throw;
    }
}

qint16 clsArticuloBodegas::LoadXML(XmlNode* pXML)
{
    if (!pXML)
        return 0;
    try {
        pXML->EnterNode(QStringLiteral("clsArticuloBodegas"));
        if (pXML->NodeName() != QStringLiteral("clsArticuloBodegas"))
            return 0;
        xmlform::forEachChild(*pXML, [this](XmlNode& node) {
            auto row = std::make_shared<clsArticuloBodega>();
            row->LoadXML(&node);
            add(row);
        });
        pXML->LeaveNode();
    } catch (const NvError& e) {
        xmlform::raiseReported(e, QStringLiteral("clsArticuloBodegas.LoadXML"));
    }
    return 0;
}

}  // namespace nv
