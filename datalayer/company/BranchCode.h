#pragma once

#include <QString>

namespace nv {

// The site's branch code: company setting "System" / "ID". It names the
// exchange files and marks the control keys they carry, so it holds letters
// and digits only (blanks around it are kept as stored and do not count).
namespace branchcode {

inline const QString Section = QStringLiteral("System");
inline const QString Property = QStringLiteral("ID");
inline const QString InvalidText = QStringLiteral("ID de sucursal no valido");

// True for an empty code too: blank is a separate question for each caller.
bool isValid(const QString& code);

}  // namespace branchcode
}  // namespace nv
