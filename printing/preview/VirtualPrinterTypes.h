#pragma once

#include <QString>
#include <QtGlobal>

#include <cmath>
#include <memory>

namespace nv {

enum EnumVPScaleMode : qint32 { VPScaleTwips = 0, VPScaleInchs = 1, VPScaleCent = 2, VPScaleCols = 3 };
enum EnumVPOrientation : qint32 { VPOrientationPortrait = 1, VPOrientationLandscape = 2 };
enum EnumVPAlignment : qint16 { VPLeftAlignment = 1, VPRigthAlignment = 2, VPCenterAlignment = 3 };
enum EnumVPPageSize : qint32 { VPUserSize = 0, VPLetterSize = 1, VPOfficeSize = 2 };

// The standard font object of the page model; callers share it by reference.
struct StdFont {
    QString Name = QStringLiteral("Arial");
    double Size = 8;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strikethrough = false;
    qint16 Weight = 400;
    qint16 Charset = 0;

    bool operator==(const StdFont&) const = default;
};
using FontRef = std::shared_ptr<StdFont>;

// One positioned item of the page model: a text (TypeLine 0) or a rule (1).
// X is the vertical position on the strip of pages, Y the horizontal one.
struct clsVirtualPrinterItem {
    QString text;
    qint32 X = 0;
    qint32 Y = 0;
    FontRef Font = std::make_shared<StdFont>();
    qint16 TypeLine = 0;
    qint32 LineCols = 0;
    qint16 LinePen = 0;
    qint32 TextWidth = 0;
    qint32 TextHeight = 0;
};
using ItemRef = std::shared_ptr<clsVirtualPrinterItem>;

namespace twip {
constexpr qint32 PerInch = 1440;
constexpr qint32 LetterLong = 15840;
constexpr qint32 OfficeLong = 18720;
constexpr qint32 ShortSide = 12240;
constexpr qint32 NoPrinterMargin = 720;

// The workstation keeps its report margins in millimetres.
inline qint32 ofMillimetres(qint32 mm)
{
    return qint32(qRound64(mm * double(PerInch) / 25.4));
}
}  // namespace twip

// The run time's conversion to a whole number: halves go to the even neighbour.
inline double roundHalfEven(double value)
{
    const double down = std::floor(value);
    const double fraction = value - down;
    if (fraction > 0.5)
        return down + 1;
    if (fraction < 0.5)
        return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

// The run time's Int: the largest whole number not above the value.
inline double wholeFloor(double value)
{
    return std::floor(value);
}

}  // namespace nv
