#pragma once

#include "printing/preview/PageSurface.h"
#include "printing/preview/TextMeasurer.h"

#include <QFont>
#include <QImage>

#include <optional>

class QPainter;

namespace nv {

// The Qt font of a font object. "Arial", "Times New Roman" and "Courier" are
// drawn with their metric-compatible Liberation fonts.
QFont qtFont(const StdFont& font);

// Measures at a 1440-dpi reference, so that one unit is one twip on every device.
class QtTextMeasurer : public TextMeasurer {
public:
    QtTextMeasurer();
    double width(const StdFont& font, const QString& text) const override;
    double height(const StdFont& font, const QString& text) const override;

private:
    QImage m_reference;
};

// Draws on a painter whose device has its own resolution: twips convert at
// that resolution and fonts stay in points. (across, down) = (0, 0) lies
// `leftMargin` and `topMargin` twips from the device's top-left corner.
class PainterSurface : public PageSurface {
public:
    PainterSurface(QPainter& painter, qint32 leftMargin, qint32 topMargin);
    void setMargins(qint32 leftMargin, qint32 topMargin);

    void setFont(const StdFont& font) override;
    void text(qint32 across, qint32 down, const QString& text) override;
    void rule(qint32 across, qint32 down, qint32 width, qint32 height) override;

private:
    double deviceX(qint32 across) const;
    double deviceY(qint32 down) const;

    QPainter& m_painter;
    double m_scaleX;
    double m_scaleY;
    qint32 m_leftMargin;
    qint32 m_topMargin;
    std::optional<StdFont> m_font;
    double m_ascent = 0;
};

}  // namespace nv
