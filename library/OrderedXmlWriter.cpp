#include "library/OrderedXmlWriter.h"

#include <QDomDocument>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <limits>

namespace nv {

namespace {

class DomWriter {
public:
    DomWriter(QByteArray* out, const QHash<QString, int>& rank) : m_xml(out), m_rank(rank)
    {
        m_xml.setAutoFormatting(true);
        m_xml.setAutoFormattingIndent(2);
    }

    void writeChildren(const QDomNode& parent)
    {
        for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling())
            writeNode(node);
    }

private:
    void writeNode(const QDomNode& node)
    {
        switch (node.nodeType()) {
        case QDomNode::ElementNode:
            writeElement(node.toElement());
            break;
        case QDomNode::TextNode:
            m_xml.writeCharacters(node.nodeValue());
            break;
        case QDomNode::CDATASectionNode:
            m_xml.writeCDATA(node.nodeValue());
            break;
        case QDomNode::CommentNode:
            m_xml.writeComment(node.nodeValue());
            break;
        case QDomNode::ProcessingInstructionNode:
            m_xml.writeProcessingInstruction(node.nodeName(), node.nodeValue());
            break;
        case QDomNode::EntityReferenceNode:
            m_xml.writeEntityReference(node.nodeName());
            break;
        default:
            break;
        }
    }

    void writeElement(const QDomElement& element)
    {
        m_xml.writeStartElement(element.tagName());
        const QDomNamedNodeMap attributes = element.attributes();
        std::vector<QDomAttr> ordered;
        for (int i = 0; i < attributes.count(); ++i)
            ordered.push_back(attributes.item(i).toAttr());
        std::sort(ordered.begin(), ordered.end(), [this](const QDomAttr& a, const QDomAttr& b) {
            const int ra = rankOf(a.name());
            const int rb = rankOf(b.name());
            return ra != rb ? ra < rb : a.name() < b.name();
        });
        for (const QDomAttr& attribute : ordered)
            m_xml.writeAttribute(attribute.name(), attribute.value());
        writeChildren(element);
        m_xml.writeEndElement();
    }

    // Names never met go last, in alphabetical order.
    int rankOf(const QString& name) const { return m_rank.value(name, std::numeric_limits<int>::max()); }

    QXmlStreamWriter m_xml;
    const QHash<QString, int>& m_rank;
};

}  // namespace

void OrderedXmlWriter::learn(const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement)
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                note(attribute.qualifiedName().toString());
}

void OrderedXmlWriter::note(const QString& attributeName)
{
    if (!m_rank.contains(attributeName))
        m_rank.insert(attributeName, static_cast<int>(m_rank.size()));
}

QByteArray OrderedXmlWriter::write(const QDomDocument& document) const
{
    QByteArray out;
    {
        DomWriter writer(&out, m_rank);
        writer.writeChildren(document);
    }
    // Formatting puts a line break before the first top-level node.
    while (out.startsWith('\n'))
        out.remove(0, 1);
    if (!out.endsWith('\n'))
        out.append('\n');
    return out;
}

}  // namespace nv
