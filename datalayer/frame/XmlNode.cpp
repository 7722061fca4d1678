#include "datalayer/frame/XmlNode.h"

#include "library/clsLibraryXML.h"
#include "runtime/NvError.h"

#include <QDomElement>
#include <QTextStream>
#include <algorithm>

namespace nv {

namespace {

QDomElement lastChildNamed(const QDomNode& parent, const QString& name)
{
    for (QDomNode n = parent.lastChild(); !n.isNull(); n = n.previousSibling())
        if (n.isElement() && n.nodeName() == name)
            return n.toElement();
    return {};
}

int depthOf(QDomNode node)
{
    int depth = 0;
    for (; node.isElement(); node = node.parentNode())
        ++depth;
    return depth;
}

// The levels of elements from `root` down, walked without recursion.
int treeDepth(const QDomNode& root)
{
    int deepest = 0;
    int depth = 1;
    QDomNode node = root;
    while (!node.isNull()) {
        deepest = std::max(deepest, depth);
        if (const QDomElement child = node.firstChildElement(); !child.isNull()) {
            node = child;
            ++depth;
            continue;
        }
        while (node != root && node.nextSiblingElement().isNull()) {
            node = node.parentNode();
            --depth;
        }
        node = node == root ? QDomNode() : node.nextSiblingElement();
    }
    return deepest;
}

NvError tooDeep(const QString& source)
{
    return NvError(rt::InvalidArgument,
                   QStringLiteral("El XML anida los elementos más de %1 niveles").arg(MaxXmlDepth), source);
}

}  // namespace

XmlNode::XmlNode()
{
    NewDocument();
}

void XmlNode::NewDocument()
{
    m_document = QDomDocument();
    m_current = QDomNode();
}

void XmlNode::CreateNode(const QString& name)
{
    if (atDocument() && !m_document.documentElement().isNull())
        throw NvError::runtime(rt::InvalidArgument, QStringLiteral("XmlNode.CreateNode"));
    // Every reader refuses deeper documents: none is built here either.
    if (depthOf(node()) >= MaxXmlDepth)
        throw tooDeep(QStringLiteral("XmlNode.CreateNode"));
    // Creating the element first brings a new document to life.
    const QDomElement element = m_document.createElement(name);
    node().appendChild(element);
}

void XmlNode::EnterNode(const QString& name)
{
    if (atDocument()) {
        const QDomElement root = m_document.documentElement();
        if (!root.isNull() && root.tagName() == name)
            m_current = root;
        return;
    }
    const QDomElement child = lastChildNamed(m_current, name);
    if (!child.isNull())
        m_current = child;
}

void XmlNode::LeaveNode()
{
    if (!atDocument())
        m_current = m_current.parentNode().isElement() ? m_current.parentNode() : QDomNode();
}

void XmlNode::WriteValue(const QString& name, const QString& text)
{
    QDomElement value = m_document.createElement(name);
    value.appendChild(m_document.createTextNode(text));
    node().appendChild(value);
}

QString XmlNode::ReadValue(const QString& name) const
{
    return node().firstChildElement(name).text();
}

QString XmlNode::NodeName() const
{
    return atDocument() ? QString() : m_current.nodeName();
}

QString XmlNode::NodeXml() const
{
    if (atDocument())
        return m_document.toString(-1);
    QString text;
    QTextStream stream(&text);
    m_current.save(stream, -1);
    return text;
}

void XmlNode::SetNodeXml(const QString& xml)
{
    QDomDocument parsed;
    QString reason;
    if (!readXmlDocument(parsed, xml, &reason))
        throw NvError(rt::InvalidArgument,
                      QStringLiteral("%1: %2").arg(NvError::runtimeText(rt::InvalidArgument), reason),
                      QStringLiteral("XmlNode.SetNodeXml"));
    // The element replacing the current one must keep the whole document within the limit.
    if (!atDocument() && depthOf(m_current.parentNode()) + treeDepth(parsed.documentElement()) > MaxXmlDepth)
        throw tooDeep(QStringLiteral("XmlNode.SetNodeXml"));
    if (atDocument()) {
        m_document = parsed;
        return;
    }
    const QDomNode replacement = m_document.importNode(parsed.documentElement(), true);
    m_current.parentNode().replaceChild(replacement, m_current);
    m_current = replacement;
}

}  // namespace nv
