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
// An export without a code, saying where the code is given.
inline const QString BlankText = QStringLiteral(
    "codigo de sucursal no puede estar en blanco (se da en Herramientas > Opciones, pestaña Generales, \"ID:\")");

// True for an empty code too: blank is a separate question for each caller.
bool isValid(const QString& code);

}  // namespace branchcode
}  // namespace nv
