#pragma once

#include <QDomNode>
#include <QString>

class QDomDocument;
class QDomNodeList;

namespace nv {

// Three small operations on XML documents. Names compare exactly, letter case
// included. Failures reach the caller as NvError.
class clsLibraryXML {
public:
    // The text of the node's attribute of that name, "" when it has none.
    // A missing node, or one that cannot carry attributes, raises 91.
    static QString XMLGetAttribute(const QDomNode& pNode, const QString& pAttributeName);
    // The first element of the list with that name (child nodes are not
    // searched); a null node when there is none.
    static QDomNode XMLGetNode(const QString& pNodeName, const QDomNodeList& pParentNOdeList);
    // Sets the attribute, replacing one of the same name: 0, or -1 without a
    // node. A name that is no XML name raises 5; a node that cannot carry
    // attributes raises 91.
    static qint16 XMLAddAttribute(const QString& pAttribute, const QString& pValue, const QDomNode& pNode);
};

// The deepest nesting of elements any reader of the program accepts: deeper
// documents would take minutes to read and end the program when written back.
constexpr int MaxXmlDepth = 256;

// Parses the text into `document`. Answers false, with the reason in
// `error`, when it is not well-formed or nests elements deeper than
// MaxXmlDepth; the depth is checked first, in one linear pass.
bool readXmlDocument(QDomDocument& document, const QByteArray& xml, QString* error = nullptr);
bool readXmlDocument(QDomDocument& document, const QString& xml, QString* error = nullptr);

// True when the text is a valid XML element or attribute name.
bool isXmlName(QStringView name);

}  // namespace nv
