#pragma once

namespace nv {

// Registers the inventory editor as the editor of the browser's inventory view.
void registerStockEditor();

}  // namespace nv
