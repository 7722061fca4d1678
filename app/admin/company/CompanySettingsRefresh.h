#pragma once

#include <memory>

namespace nv {

class clsEmpresa;

// After a company's settings were stored: the posting-template store and the
// document collections of its open years read again what they copied at
// company open, so that the new settings hold at once.
void refreshCompanySettings(const std::shared_ptr<clsEmpresa>& company);

}  // namespace nv
