#pragma once

#include <QDomDocument>
#include <QDomNode>
#include <QString>

namespace nv {

// The XML node object the items write themselves to and read themselves from
// (SaveXML, LoadXML): a document and a current node that moves as nodes are
// created, entered and left. Values are child elements holding text.
//
//     XmlNode xml;                      // a new empty document
//     marca->SaveXML(&xml);             // <clsMarca><Marca>01</Marca>...</clsMarca>
//     QString text = xml.NodeXml();
class XmlNode {
public:
    XmlNode();

    // Starts a new empty document; the current node is the document.
    void NewDocument();
    // Appends an element to the current node (at the document level it becomes
    // the root; a second root raises run-time error 5). The current node stays.
    void CreateNode(const QString& name);
    // Moves into the last child element of that name (at the document level:
    // into the root when it has that name); with none, the current node stays.
    void EnterNode(const QString& name);
    // Moves to the parent of the current node (the document level stays).
    void LeaveNode();
    // Appends to the current node an element `name` holding `text`.
    void WriteValue(const QString& name, const QString& text);
    // The text of the current node's first child element of that name; empty when there is none.
    QString ReadValue(const QString& name) const;
    // The current element's name; empty at the document level.
    QString NodeName() const;
    // The current node as XML text (the whole document at the document level).
    QString NodeXml() const;
    // Replaces the current node by the element the text holds (at the document
    // level: the whole document). Text that is not well-formed XML raises
    // run-time error 5 and changes nothing.
    void SetNodeXml(const QString& xml);

private:
    // The document level is kept as no current element: a document made by
    // default comes to life only when it is first written to.
    bool atDocument() const { return m_current.isNull(); }
    QDomNode node() const { return atDocument() ? QDomNode(m_document) : m_current; }

    QDomDocument m_document;
    QDomNode m_current;  // an element, or null at the document level
};

}  // namespace nv
