/*
 * Reports and re-raises failures of the XML forms, and hands a list's child elements out one by
 * one as separate documents.
 */
#include "datalayer/stock/XmlForms.h"

#include "datalayer/frame/XmlNode.h"
#include "platform/errors/ErrorReporter.h"

#include <QDomDocument>
#include <QTextStream>

namespace nv::xmlform {

void raiseReported(const NvError& error, const QString& procedure)
{
    errorReporter()->report(error, procedure, true);
    throw NvError(error.number(), error.description(), procedure);
}

void forEachChild(const XmlNode& list, const std::function<void(XmlNode&)>& load)
{
    QDomDocument document;
    document.setContent(list.NodeXml());
    // A list without child elements gives a null first child, so `load` is never called.
    for (QDomElement child = document.documentElement().firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        QString text;
        QTextStream stream(&text);
        // Indent -1 adds no whitespace to the child's text.
        child.save(stream, -1);
        XmlNode node;
        node.NewDocument();
        node.SetNodeXml(text);
        load(node);
    }
}

}  // namespace nv::xmlform
