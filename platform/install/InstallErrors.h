#pragma once

#include <QtGlobal>

namespace nv::installerr {

// The run time's numbers for the failures of the installation's own files.
constexpr qint32 FileAccess = 75;          // the file cannot be read or written
constexpr qint32 InvalidFileFormat = 321;  // the file is there but its content is not valid

}  // namespace nv::installerr
