/*
 * Turns the model's font objects into Qt fonts, measures text with them, and paints texts and
 * rules given in twips. The measurer and the painter surface both build their fonts in qtFont, so
 * a width measured for a layout belongs to the same font that is drawn later. Measuring uses a
 * one-pixel image set to 1440 dpi, while painting scales each position by the device's own
 * resolution.
 */
#include "printing/preview/QtPainting.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>

#include <algorithm>

namespace nv {

namespace {

void registerSubstitutions()
{
    static const bool done = [] {
        QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
        QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
        QFont::insertSubstitution(QStringLiteral("Courier"), QStringLiteral("Liberation Mono"));
        QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
        return true;
    }();
    (void)done;
}

// Qt takes an image's resolution in dots per metre: 1440 / 0.0254 is about 56692.9, which the
// constructor rounds to 56693.
constexpr double DotsPerMeterAt1440 = 1440 / 0.0254;

}  // namespace

QFont qtFont(const StdFont& font)
{
    registerSubstitutions();
    QFont result(font.Name);
    // Qt needs a positive point size; 0 or less falls back to 8, the StdFont default.
    result.setPointSizeF(font.Size > 0 ? font.Size : 8);
    result.setWeight(QFont::Weight(std::clamp<int>(font.Weight, 100, 900)));
    // Weight 400 with Bold becomes 700, but a weight of 600 or more is kept, since setBold would
    // pull 900 back to 700.
    if (font.Bold && font.Weight < QFont::DemiBold)
        result.setBold(true);
    result.setItalic(font.Italic);
    result.setUnderline(font.Underline);
    result.setStrikeOut(font.Strikethrough);
    // Unhinted outlines scale linearly, so screen, PDF and printer agree.
    result.setHintingPreference(QFont::PreferNoHinting);
    return result;
}

QtTextMeasurer::QtTextMeasurer()
    : m_reference(1, 1, QImage::Format_ARGB32)
{
    m_reference.setDotsPerMeterX(qRound(DotsPerMeterAt1440));
    m_reference.setDotsPerMeterY(qRound(DotsPerMeterAt1440));
}

double QtTextMeasurer::width(const StdFont& font, const QString& text) const
{
    return QFontMetricsF(qtFont(font), &m_reference).horizontalAdvance(text);
}

double QtTextMeasurer::height(const StdFont& font, const QString&) const
{
    return QFontMetricsF(qtFont(font), &m_reference).height();
}

// The painter must already be active, because its device gives the scales: at 600 dpi, 1440 twips
// become 600 dots.
PainterSurface::PainterSurface(QPainter& painter, qint32 leftMargin, qint32 topMargin)
    : m_painter(painter),
      m_scaleX(painter.device()->logicalDpiX() / 1440.0),
      m_scaleY(painter.device()->logicalDpiY() / 1440.0),
      m_leftMargin(leftMargin),
      m_topMargin(topMargin)
{
    m_painter.setPen(Qt::black);
}

void PainterSurface::setMargins(qint32 leftMargin, qint32 topMargin)
{
    m_leftMargin = leftMargin;
    m_topMargin = topMargin;
}

double PainterSurface::deviceX(qint32 across) const
{
    return (double(m_leftMargin) + across) * m_scaleX;
}

double PainterSurface::deviceY(qint32 down) const
{
    return (double(m_topMargin) + down) * m_scaleY;
}

void PainterSurface::setFont(const StdFont& font)
{
    // Consecutive items in one font skip the lookup; this holds only while nothing else sets a
    // font on the painter.
    if (m_font && *m_font == font)
        return;
    const QFont qfont = qtFont(font);
    m_painter.setFont(qfont);
    m_ascent = QFontMetricsF(qfont, m_painter.device()).ascent();
    m_font = font;
}

void PainterSurface::text(qint32 across, qint32 down, const QString& text)
{
    // Drawn from the baseline, one ascent below the text's top edge.
    m_painter.drawText(QPointF(deviceX(across), deviceY(down) + m_ascent), text);
}

void PainterSurface::rule(qint32 across, qint32 down, qint32 width, qint32 height)
{
    // A rule of no thickness still shows, one device dot thick.
    const double w = width == 0 ? 1.0 : width * m_scaleX;
    const double h = height == 0 ? 1.0 : height * m_scaleY;
    m_painter.fillRect(QRectF(deviceX(across), deviceY(down), w, h).normalized(), Qt::black);
}

}  // namespace nv
