#pragma once

namespace nv {

class frmOpenEmpresa;

// The one company setup window, made on its first use.
frmOpenEmpresa& companySetupWindow();

// Registers the company setup window for its menu command.
void registerCompanyWindows();

}  // namespace nv
