#include "datalayer/frame/XmlNode.h"

#include "runtime/NvError.h"

#include <QDomElement>
#include <QTextStream>

namespace nv {

namespace {

QDomElement lastChildNamed(const QDomNode& parent, const QString& name)
{
    for (QDomNode n = parent.lastChild(); !n.isNull(); n = n.previousSibling())
        if (n.isElement() && n.nodeName() == name)
            return n.toElement();
    return {};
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
    if (!parsed.setContent(xml))
        throw NvError::runtime(rt::InvalidArgument, QStringLiteral("XmlNode.SetNodeXml"));
    if (atDocument()) {
        m_document = parsed;
        return;
    }
    const QDomNode replacement = m_document.importNode(parsed.documentElement(), true);
    m_current.parentNode().replaceChild(replacement, m_current);
    m_current = replacement;
}

}  // namespace nv
