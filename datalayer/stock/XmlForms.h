#pragma once

#include "datalayer/frame/XmlNode.h"
#include "runtime/NvError.h"

#include <QString>
#include <functional>
#include <memory>

namespace nv {

// What the item XML forms of the stock classes share.
namespace xmlform {

// A failure of SaveXML or LoadXML: reported under `procedure`, raised again with it as source.
[[noreturn]] void raiseReported(const NvError& error, const QString& procedure);

// Hands each child element of the current node to `load`, one at a time, as
// the whole document of a node object of its own.
void forEachChild(const XmlNode& list, const std::function<void(XmlNode&)>& load);

// Runs `body` on the node object; nothing when there is none. A failure is
// reported under `procedure` and raised again with it as source. Always 0.
template <class Body>
qint16 reported(XmlNode* pXML, const QString& procedure, Body&& body)
{
    if (!pXML)
        return 0;
    try {
        body(*pXML);
    } catch (const NvError& e) {
        raiseReported(e, procedure);
    }
    return 0;
}

// Writes the node `name` holding the node of each item, in list order.
template <class List>
void saveList(XmlNode& xml, const QString& name, const List& list)
{
    xml.CreateNode(name);
    xml.EnterNode(name);
    for (const auto& item : list)
        item->SaveXML(&xml);
    xml.LeaveNode();
}

// Appends to `list` one new item per child of the node `name`, each read from
// its own node; nothing when the current node holds no such node (the node
// object then stays where it was).
template <class Item, class List>
void loadList(XmlNode& xml, const QString& name, List& list)
{
    xml.EnterNode(name);
    if (xml.NodeName() != name)
        return;
    forEachChild(xml, [&list](XmlNode& node) {
        auto item = std::make_shared<Item>();
        item->LoadXML(&node);
        list.add(item);
    });
    xml.LeaveNode();
}

}  // namespace xmlform

}  // namespace nv
