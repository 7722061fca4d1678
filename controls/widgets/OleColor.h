#pragma once

#include <QColor>

namespace nv {

// Colour numbers as the windows give them: red in the lowest byte, green in the
// next, blue in the third; with the high bit set, the low byte names a system
// colour instead (0x80000005 window background, 0x80000008 window text, ...).
namespace olecolor {
constexpr quint32 SystemFlag = 0x80000000u;
constexpr quint32 WindowBackground = 0x80000005u;
constexpr quint32 WindowText = 0x80000008u;
constexpr quint32 AppWorkspace = 0x8000000Cu;
constexpr quint32 Highlight3D = 0x80000014u;
constexpr quint32 InfoBackground = 0x80000018u;
constexpr quint32 LightGrey = 0xC0C0C0u;  // 12632256
}  // namespace olecolor

// The colour a colour number stands for; system colours come from the
// application's palette, so they follow the desktop theme.
QColor oleColor(quint32 value);

}  // namespace nv
