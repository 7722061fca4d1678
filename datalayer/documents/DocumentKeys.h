#pragma once

#include <QString>

namespace nv {

class clsTransacciones;

// True when a stored document of the year has the control key `control`
// (a blank key names none).
bool documentExists(const clsTransacciones& documents, const QString& control);

}  // namespace nv
