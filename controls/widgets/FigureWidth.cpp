/*
 * Measures a sample text in the line edit's own font and sets the result, with margins and frame,
 * as the box's minimum width. The width is worked out once per call, so a later change of font,
 * margins or frame needs another call.
 */
#include "controls/widgets/FigureWidth.h"

#include "controls/widgets/PatternFormat.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace nv {

void fitTextWidth(QLineEdit& box, const QString& widest)
{
    const QMargins margins = box.textMargins();
    // The line edit's own inner margin on each side, as Qt lays its text out.
    constexpr int InnerMargin = 2;
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    // A box without a frame counts a line width of 0.
    frame.lineWidth = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
    const QSize text(box.fontMetrics().horizontalAdvance(widest) + margins.left() + margins.right() + 2 * InnerMargin,
                     box.fontMetrics().height());
    box.setMinimumWidth(box.style()->sizeFromContents(QStyle::CT_LineEdit, &frame, text, &box).width());
}

void fitFigureWidth(QLineEdit& box, const QString& pattern)
{
    fitTextWidth(box, formatByPattern(QStringLiteral("-999999999.99999999"), pattern));
}

void fitNumberWidth(QLineEdit& box, int digits)
{
    // For 4 digits the sample is "9999".
    fitTextWidth(box, QString(digits, u'9'));
}

}  // namespace nv
