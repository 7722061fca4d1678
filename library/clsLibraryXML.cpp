#include "library/clsLibraryXML.h"

#include "runtime/NvError.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>
#include <QXmlStreamReader>

namespace nv {

namespace {

QDomElement elementOrRaise(const QDomNode& node, const char* member)
{
    if (!node.isElement())
        throw NvError::runtime(rt::ObjectNotSet, QStringLiteral("clsLibraryXML.") + QLatin1String(member));
    return node.toElement();
}

bool inRanges(char16_t c, std::initializer_list<std::pair<char16_t, char16_t>> ranges)
{
    for (const auto& [low, high] : ranges)
        if (c >= low && c <= high)
            return true;
    return false;
}

// The name-start characters of XML 1.0; characters beyond the 16-bit range
// arrive as surrogate pairs and are accepted.
bool isNameStart(char16_t c)
{
    return inRanges(c, {{u'A', u'Z'}, {u'a', u'z'}, {u'_', u'_'}, {u':', u':'}, {0xC0, 0xD6}, {0xD8, 0xF6},
                        {0xF8, 0x2FF}, {0x370, 0x37D}, {0x37F, 0x1FFF}, {0x200C, 0x200D}, {0x2070, 0x218F},
                        {0x2C00, 0x2FEF}, {0x3001, 0xD7FF}, {0xD800, 0xDFFF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}});
}

bool isNameChar(char16_t c)
{
    return isNameStart(c)
        || inRanges(c, {{u'-', u'-'}, {u'.', u'.'}, {u'0', u'9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}});
}

// Empty when the nesting stays within MaxXmlDepth, else the reason.
template <class Text>
QString depthRefusal(const Text& xml)
{
    QXmlStreamReader reader(xml);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > MaxXmlDepth)
                return QStringLiteral("los elementos anidan más de %1 niveles (línea %2)")
                    .arg(MaxXmlDepth)
                    .arg(reader.lineNumber());
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return {};  // malformed text is left to the document's own parser and message
}

template <class Text>
bool readBounded(QDomDocument& document, const Text& xml, QString* error)
{
    QString reason = depthRefusal(xml);
    if (reason.isEmpty()) {
        QDomDocument parsed;
        int line = 0;
        if (parsed.setContent(xml, &reason, &line)) {
            document = parsed;
            return true;
        }
        reason = QStringLiteral("%1 (línea %2)").arg(reason).arg(line);
    }
    if (error)
        *error = reason;
    return false;
}

}  // namespace

bool readXmlDocument(QDomDocument& document, const QByteArray& xml, QString* error)
{
    return readBounded(document, xml, error);
}

bool readXmlDocument(QDomDocument& document, const QString& xml, QString* error)
{
    return readBounded(document, xml, error);
}

bool isXmlName(QStringView name)
{
    if (name.isEmpty() || !isNameStart(name.front().unicode()))
        return false;
    for (const QChar c : name)
        if (!isNameChar(c.unicode()))
            return false;
    return true;
}

QString clsLibraryXML::XMLGetAttribute(const QDomNode& pNode, const QString& pAttributeName)
{
    return elementOrRaise(pNode, "XMLGetAttribute").attribute(pAttributeName);
}

QDomNode clsLibraryXML::XMLGetNode(const QString& pNodeName, const QDomNodeList& pParentNOdeList)
{
    for (int i = 0; i < pParentNOdeList.count(); ++i) {
        const QDomNode node = pParentNOdeList.at(i);
        if (node.isElement() && node.nodeName() == pNodeName)
            return node;
    }
    return {};
}

qint16 clsLibraryXML::XMLAddAttribute(const QString& pAttribute, const QString& pValue, const QDomNode& pNode)
{
    if (pNode.isNull())
        return -1;
    QDomElement element = elementOrRaise(pNode, "XMLAddAttribute");
    if (!isXmlName(pAttribute))
        throw NvError::runtime(rt::InvalidArgument, QStringLiteral("clsLibraryXML.XMLAddAttribute"));
    element.setAttribute(pAttribute, pValue);
    return 0;
}

}  // namespace nv
