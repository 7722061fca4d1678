#include "controls/widgets/OleColor.h"

#include <QApplication>
#include <QPalette>

namespace nv {

namespace {

// The palette role that plays the part of each system colour index.
QPalette::ColorRole systemRole(quint32 index)
{
    switch (index) {
    case 0x04: return QPalette::Window;           // menu background
    case 0x05: return QPalette::Base;             // window background
    case 0x06: return QPalette::Shadow;           // window frame
    case 0x07: return QPalette::WindowText;       // menu text
    case 0x08: return QPalette::Text;             // window text
    case 0x0C: return QPalette::Dark;             // application workspace
    case 0x0D: return QPalette::Highlight;
    case 0x0E: return QPalette::HighlightedText;
    case 0x0F: return QPalette::Button;           // 3-D face
    case 0x10: return QPalette::Mid;              // 3-D shadow
    case 0x11: return QPalette::PlaceholderText;  // grey text
    case 0x12: return QPalette::ButtonText;
    case 0x14: return QPalette::Light;            // 3-D highlight
    case 0x15: return QPalette::Dark;             // 3-D dark shadow
    case 0x16: return QPalette::Midlight;         // 3-D light
    case 0x17: return QPalette::ToolTipText;      // info text
    case 0x18: return QPalette::ToolTipBase;      // info background
    default: return QPalette::Window;
    }
}

}  // namespace

QColor oleColor(quint32 value)
{
    if (value & olecolor::SystemFlag)
        return QColor(QApplication::palette().color(QPalette::Active, systemRole(value & 0xFFu)).rgb());
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

}  // namespace nv
