#pragma once

namespace nv {

// Registers the cash document editor as the editor of the browser's cash view.
void registerCashWindows();

}  // namespace nv
