#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace nv::cp1252 {

// The workstation's single-byte code page (Windows-1252), used for digests,
// INI files, the log files and bar-code classification. A character the code
// page cannot hold becomes "?".
QByteArray encode(QStringView text);
QString decode(const QByteArray& bytes);
// True when every character of the text has a Windows-1252 byte.
bool canEncode(QStringView text);

}  // namespace nv::cp1252
