#pragma once

#include "runtime/NvError.h"

#include <QString>
#include <functional>

namespace nv {

class XmlNode;

// What the item XML forms of the stock classes share.
namespace xmlform {

// A failure of SaveXML or LoadXML: reported under `procedure`, raised again with it as source.
[[noreturn]] void raiseReported(const NvError& error, const QString& procedure);

// Hands each child element of the current node to `load`, one at a time, as
// the whole document of a node object of its own.
void forEachChild(const XmlNode& list, const std::function<void(XmlNode&)>& load);

}  // namespace xmlform

}  // namespace nv
